<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>AdvanceWarnings</name>
    <message>
        <source>1 day</source>
        <translation>1 jour</translation>
    </message>
    <message>
        <source>%1 days</source>
        <translation>%1 jours</translation>
    </message>
    <message>
        <source>1 hour</source>
        <translation>1 heure</translation>
    </message>
    <message>
        <source>%1 hours</source>
        <translation>%1 heures</translation>
    </message>
    <message>
        <source>1 minute</source>
        <translation>1 minute</translation>
    </message>
    <message>
        <source>%1 minutes</source>
        <translation>%1 minutes</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>A duration of two parts: &quot;1 hour 30 minutes&quot;, &quot;2 days 3 hours&quot;.</extracomment>
        <translation>%1 et %2</translation>
    </message>
    <message>
        <source>in %1: %2 at %3, %4</source>
        <extracomment>A warning before an event of another day: &quot;in 1 day: Dentist at 10:00, 05.01.2027&quot;.</extracomment>
        <translation>dans %1 : %2 à %3, le %4</translation>
    </message>
    <message>
        <source>in %1: %2 at %3</source>
        <extracomment>A warning before an event: &quot;in 15 minutes: Dentist at 10:00&quot;.</extracomment>
        <translation>dans %1 : %2 à %3</translation>
    </message>
</context>
<context>
    <name>AlertEvent</name>
    <message>
        <source>Subject: %1 Event: %2 Time: %3</source>
        <translation>Objet&#xa0;: %1 Action&#xa0;: %2 Heure&#xa0;: %3</translation>
    </message>
</context>
<context>
    <name>DesktopEntry</name>
    <message>
        <source>Reminder</source>
        <translation>Rappel</translation>
    </message>
    <message>
        <source>Alerts, sounds and actions at each event&apos;s minute</source>
        <translation>Alertes, sons et actions à la minute de chaque événement</translation>
    </message>
    <message>
        <source>reminder;alarm;alert;schedule;timer;event;</source>
        <extracomment>Search words for the menu, each ended by a semicolon; English ones may stay beside the translated ones.</extracomment>
        <translation>rappel;alarme;alerte;agenda;minuteur;événement;reminder;alarm;alert;schedule;timer;event;</translation>
    </message>
    <message>
        <source>Add event</source>
        <extracomment>The launcher&apos;s right-click action.</extracomment>
        <translation>Ajouter un événement</translation>
    </message>
</context>
<context>
    <name>DueTexts</name>
    <message>
        <source>it has no due day</source>
        <translation>il n’a pas de jour d’échéance</translation>
    </message>
    <message>
        <source>the day &quot;%1&quot; does not read as a date (the clock writes days like &quot;%2&quot;)</source>
        <translation>le jour «&#xa0;%1&#xa0;» ne se lit pas comme une date (l’horloge écrit les jours comme «&#xa0;%2&#xa0;»)</translation>
    </message>
    <message>
        <source>the day &quot;%1&quot; is not written as the clock writes it (&quot;%2&quot;)</source>
        <translation>le jour «&#xa0;%1&#xa0;» n’est pas écrit comme l’horloge l’écrit («&#xa0;%2&#xa0;»)</translation>
    </message>
    <message>
        <source>it has no due minute</source>
        <translation>il n’a pas de minute d’échéance</translation>
    </message>
    <message>
        <source>the minute &quot;%1&quot; does not read as a time (the clock writes minutes like &quot;%2&quot;)</source>
        <translation>la minute «&#xa0;%1&#xa0;» ne se lit pas comme une heure (l’horloge écrit les minutes comme «&#xa0;%2&#xa0;»)</translation>
    </message>
    <message>
        <source>the minute &quot;%1&quot; is not written as the clock writes it (&quot;%2&quot;)</source>
        <translation>la minute «&#xa0;%1&#xa0;» n’est pas écrite comme l’horloge l’écrit («&#xa0;%2&#xa0;»)</translation>
    </message>
    <message>
        <source>Never falls due: %1.</source>
        <translation>N’arrive jamais à échéance&#xa0;: %1.</translation>
    </message>
</context>
<context>
    <name>EventKind</name>
    <message>
        <source>Run Program</source>
        <translation>Lancer un logiciel</translation>
    </message>
    <message>
        <source>Open Website</source>
        <translation>Ouvrir un site web</translation>
    </message>
    <message>
        <source>Only Alarm</source>
        <translation>Alarme seule</translation>
    </message>
    <message>
        <source>Shutdown</source>
        <translation>Éteindre</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Redémarrer</translation>
    </message>
    <message>
        <source>Kill Program</source>
        <translation>Arrêter un logiciel</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Télécharger</translation>
    </message>
</context>
<context>
    <name>Metainfo</name>
    <message>
        <source>Alerts, sounds and actions at each event’s minute</source>
        <translation>Alertes, sons et actions à la minute de chaque événement</translation>
    </message>
    <message>
        <source>Kelvory is a desktop reminder. You keep a list of scheduled events; at each event’s minute Kelvory shows a desktop alert, plays a sound and performs the event’s action.</source>
        <translation>Kelvory est un pense-bête pour le bureau. Vous tenez une liste d’événements planifiés&#xa0;; à la minute de chaque événement, Kelvory affiche une alerte sur le bureau, joue un son et exécute l’action de l’événement.</translation>
    </message>
    <message>
        <source>Run a program, open a web page or a document, end a program’s processes or download a file</source>
        <translation>Lancer un programme, ouvrir une page web ou un document, arrêter les processus d’un programme ou télécharger un fichier</translation>
    </message>
    <message>
        <source>Power off or restart the computer, or just sound the alarm</source>
        <translation>Éteindre ou redémarrer l’ordinateur, ou simplement faire sonner l’alarme</translation>
    </message>
    <message>
        <source>Repeat an event daily, on weekdays, weekly, monthly or yearly</source>
        <translation>Répéter un événement chaque jour, en semaine, chaque semaine, chaque mois ou chaque année</translation>
    </message>
    <message>
        <source>Offers to clean up the events whose moment passed while it was not running</source>
        <translation>Propose de faire le ménage dans les événements dont le moment est passé pendant qu’il ne tournait pas</translation>
    </message>
    <message>
        <source>kelvory-ctl adds, lists and removes events from a terminal or a script</source>
        <translation>kelvory-ctl ajoute, liste et supprime des événements depuis un terminal ou un script</translation>
    </message>
</context>
<context>
    <name>NeverDueNotes</name>
    <message>
        <source>&quot;%1&quot; (%2 %3): %4</source>
        <translation>«&#xa0;%1&#xa0;» (%2 %3)&#xa0;: %4</translation>
    </message>
</context>
<context>
    <name>NextEvent</name>
    <message>
        <source>No events</source>
        <translation>Aucun événement</translation>
    </message>
    <message>
        <source>Next: %1, %2 today</source>
        <translation>Prochain&#xa0;: %1, aujourd’hui à %2</translation>
    </message>
    <message>
        <source>Next: %1, %2 tomorrow</source>
        <translation>Prochain&#xa0;: %1, demain à %2</translation>
    </message>
    <message>
        <source>Next: %1, %2 %3</source>
        <translation>Prochain&#xa0;: %1, %3 à %2</translation>
    </message>
</context>
<context>
    <name>Project1</name>
    <message>
        <source>%1 more events will not fire either; the list marks them.</source>
        <translation>%1 autres événements ne se déclencheront pas non plus&#xa0;; la liste les signale.</translation>
    </message>
    <message>
        <source>The event file %1 was replaced by another file: its events are the ones that fire from now on.</source>
        <translation>Le fichier d’événements %1 a été remplacé par un autre fichier&#xa0;: ce sont ses événements qui se déclenchent désormais.</translation>
    </message>
    <message>
        <source>The event file %1 is gone (deleted, or its folder moved or renamed): the events read before go on; a file put back in its place is read at once.</source>
        <translation>Le fichier d’événements %1 a disparu (supprimé, ou son dossier a été déplacé ou renommé)&#xa0;: les événements déjà lus continuent&#xa0;; un fichier remis à sa place est lu aussitôt.</translation>
    </message>
</context>
<context>
    <name>Recurrence</name>
    <message>
        <source>Never</source>
        <translation>Jamais</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>Chaque jour</translation>
    </message>
    <message>
        <source>Weekdays</source>
        <translation>En semaine</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>Chaque semaine</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>Chaque mois</translation>
    </message>
    <message>
        <source>Yearly</source>
        <translation>Chaque année</translation>
    </message>
    <message>
        <source>Subject: %1 Event: %2 Time: %3 and %4 more missed while the clock jumped</source>
        <translation>Objet&#xa0;: %1 Action&#xa0;: %2 Heure&#xa0;: %3 et %4 autres manqués pendant que l’horloge a sauté</translation>
    </message>
    <message>
        <source>Subject: %1 Event: %2 Time: %3 and %4 more missed while Kelvory was not running</source>
        <translation>Objet&#xa0;: %1 Action&#xa0;: %2 Heure&#xa0;: %3 et %4 autres manqués pendant que Kelvory ne tournait pas</translation>
    </message>
    <message>
        <source>Subject: %1 Event: %2 Time: %3 missed while the clock jumped</source>
        <translation>Objet&#xa0;: %1 Action&#xa0;: %2 Heure&#xa0;: %3 manqué pendant que l’horloge a sauté</translation>
    </message>
    <message>
        <source>Subject: %1 Event: %2 Time: %3 missed while Kelvory was not running</source>
        <translation>Objet&#xa0;: %1 Action&#xa0;: %2 Heure&#xa0;: %3 manqué pendant que Kelvory ne tournait pas</translation>
    </message>
</context>
<context>
    <name>ShellOpen</name>
    <message>
        <source>the opener was ended by signal %1</source>
        <translation>le programme d’ouverture a été arrêté par le signal %1</translation>
    </message>
    <message>
        <source>the opener did not understand it</source>
        <translation>le programme d’ouverture ne l’a pas compris</translation>
    </message>
    <message>
        <source>no such file</source>
        <translation>fichier introuvable</translation>
    </message>
    <message>
        <source>no program here opens it (xdg-open found no method)</source>
        <translation>aucun programme ici ne l’ouvre (xdg-open n’a trouvé aucune méthode)</translation>
    </message>
    <message>
        <source>the program that opens it failed</source>
        <translation>le programme qui l’ouvre a échoué</translation>
    </message>
    <message>
        <source>no permission to read it</source>
        <translation>pas le droit de le lire</translation>
    </message>
    <message>
        <source>the opener ended with status %1</source>
        <translation>le programme d’ouverture s’est terminé avec le code %1</translation>
    </message>
</context>
<context>
    <name>SoundOutput</name>
    <message>
        <source>no such file</source>
        <translation>fichier introuvable</translation>
    </message>
    <message>
        <source>no permission to read it</source>
        <translation>pas le droit de le lire</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>un dossier</translation>
    </message>
    <message>
        <source>a device</source>
        <translation>un périphérique</translation>
    </message>
    <message>
        <source>a pipe</source>
        <translation>un tube</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>une socket</translation>
    </message>
    <message>
        <source>no regular file</source>
        <translation>pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>no WAV, MP3, OGG or FLAC sound</source>
        <translation>pas un son WAV, MP3, OGG ou FLAC</translation>
    </message>
    <message>
        <source>the sound libraries could not be loaded</source>
        <translation>les bibliothèques de son n’ont pas pu être chargées</translation>
    </message>
    <message>
        <source>a sound of a form that cannot be played</source>
        <translation>un son d’un format qui ne peut pas être joué</translation>
    </message>
    <message>
        <source>damaged or of an unknown form</source>
        <translation>endommagé ou d’un format inconnu</translation>
    </message>
    <message>
        <source>it holds no sound</source>
        <translation>il ne contient aucun son</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>Application Error</source>
        <translation>Erreur de l’application</translation>
    </message>
    <message>
        <source>Exception %1: %2</source>
        <translation>Exception %1&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>kelvory</name>
    <message>
        <source>Usage: kelvory [-C DIR | --default-folder] [--add]
A desktop reminder: shows an alert, plays a sound and performs each event&apos;s action at its minute.

Options:
  -C DIR, --directory DIR  change into DIR first; the program works in its working directory, with
                           qrd.mdb (the events; create it with kelvory-init), alarm.wav and FORM.INI
  --default-folder         work in ~/.local/share/kelvory ($XDG_DATA_HOME/kelvory), first preparing
                           what is missing there as kelvory-init does (the menu entry starts so)
  --add                    open the wizard for a new event: in the copy that runs in the folder, else
                           once the main window is shown (the menu entry&apos;s &quot;Add event&quot;)
  -h, --help               show this help and exit
  --version                show the version and licence and exit

Settings: ~/.config/kelvory/kelvory.conf ([General] DownloadFolder=..., HomePage=...).
Environment: KELVORY_TRACE=1 writes timing lines to standard error.

Only one copy runs per login session. Exit codes: 0 on a normal end and for a second copy,
1 when the program cannot start (no qrd.mdb, a damaged qrd.mdb, no alarm.wav), 2 for an unknown option
(or -C with --default-folder).
</source>
        <extracomment>The option words stay as they are typed.</extracomment>
        <translation>Usage&#xa0;: kelvory [-C DOSSIER | --default-folder] [--add]
Un pense-bête pour le bureau&#xa0;: affiche une alerte, joue un son et exécute l’action de chaque événement
à sa minute.

Options&#xa0;:
  -C DOSSIER, --directory DOSSIER
                           aller d’abord dans DOSSIER&#xa0;; le programme travaille dans son dossier de travail,
                           avec qrd.mdb (les événements&#xa0;; créez-le avec kelvory-init), alarm.wav et FORM.INI
  --default-folder         travailler dans ~/.local/share/kelvory ($XDG_DATA_HOME/kelvory), en y préparant
                           d’abord ce qui manque, comme kelvory-init (l’entrée du menu démarre ainsi)
  --add                    ouvrir l’assistant pour un nouvel événement&#xa0;: dans l’exemplaire qui tourne dans
                           le dossier, sinon dès que la fenêtre principale s’affiche («&#xa0;Ajouter un
                           événement&#xa0;» de l’entrée du menu)
  -h, --help               afficher cette aide et quitter
  --version                afficher la version et la licence et quitter

Réglages&#xa0;: ~/.config/kelvory/kelvory.conf ([General] DownloadFolder=..., HomePage=...).
Environnement&#xa0;: KELVORY_TRACE=1 écrit des lignes de chronométrage sur la sortie d’erreur.

Un seul exemplaire tourne par session. Codes de sortie&#xa0;: 0 à une fin normale et pour un second
exemplaire, 1 quand le programme ne peut pas démarrer (pas de qrd.mdb, un qrd.mdb endommagé, pas
d’alarm.wav), 2 pour une option inconnue (ou -C avec --default-folder).
</translation>
    </message>
    <message>
        <source>%1 needs a folder</source>
        <translation>%1 demande un dossier</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>option inconnue %1</translation>
    </message>
    <message>
        <source>-C and --default-folder exclude each other</source>
        <translation>-C et --default-folder s’excluent l’un l’autre</translation>
    </message>
</context>
<context>
    <name>kelvory-ctl</name>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 demande une valeur</translation>
    </message>
    <message>
        <source>%1 is given twice</source>
        <translation>%1 est donné deux fois</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>option inconnue %1</translation>
    </message>
    <message>
        <source>%1 is busy: gave up after waiting %2 ms for another program&apos;s lock; not done</source>
        <translation>%1 est occupé&#xa0;: abandon après %2 ms d’attente du verrou d’un autre programme&#xa0;; rien n’est fait</translation>
    </message>
    <message>
        <source>%1 does not exist (create it with kelvory-init)</source>
        <translation>%1 n’existe pas (créez-le avec kelvory-init)</translation>
    </message>
    <message>
        <source>this minute</source>
        <translation>à cette minute</translation>
    </message>
    <message>
        <source>in %1 min</source>
        <translation>dans %1 min</translation>
    </message>
    <message>
        <source>in %1 h %2 min</source>
        <translation>dans %1 h %2 min</translation>
    </message>
    <message>
        <source>in %1 d %2 h</source>
        <translation>dans %1 j %2 h</translation>
    </message>
    <message>
        <source>--priority must be lowest, low, normal, high or highest, not &apos;%1&apos;</source>
        <translation>--priority doit être lowest, low, normal, high ou highest, et non «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>add needs a SUBJECT</source>
        <translation>add demande un OBJET</translation>
    </message>
    <message>
        <source>add takes one SUBJECT (quote it): %1</source>
        <translation>add prend un seul OBJET (mettez-le entre guillemets)&#xa0;: %1</translation>
    </message>
    <message>
        <source>add needs --at WHEN</source>
        <translation>add demande --at QUAND</translation>
    </message>
    <message>
        <source>%1 needs a non-empty value</source>
        <translation>%1 demande une valeur non vide</translation>
    </message>
    <message>
        <source>one action only, not %1</source>
        <translation>une seule action, pas %1</translation>
    </message>
    <message>
        <source> and </source>
        <translation> et </translation>
    </message>
    <message>
        <source>--kill needs a program&apos;s file name</source>
        <translation>--kill demande le nom de fichier d’un programme</translation>
    </message>
    <message>
        <source>no readable sound file %1</source>
        <translation>pas de fichier son lisible %1</translation>
    </message>
    <message>
        <source>--at %1</source>
        <translation>--at %1</translation>
    </message>
    <message>
        <source>, then %1</source>
        <translation>, puis %1</translation>
    </message>
    <message>
        <source>list takes no arguments: %1</source>
        <translation>list ne prend pas d’argument&#xa0;: %1</translation>
    </message>
    <message>
        <source>event %1: %2
</source>
        <translation>événement %1&#xa0;: %2
</translation>
    </message>
    <message>
        <source>event %1: the repeat rule &quot;%2&quot; is none of daily, weekdays, weekly, monthly or yearly: it fires once
</source>
        <translation>événement %1&#xa0;: la règle de répétition «&#xa0;%2&#xa0;» n’est ni daily, ni weekdays, ni weekly, ni monthly, ni yearly&#xa0;: il se déclenche une fois
</translation>
    </message>
    <message>
        <source>export takes no arguments: %1</source>
        <translation>export ne prend pas d’argument&#xa0;: %1</translation>
    </message>
    <message>
        <source>-o is given twice</source>
        <translation>-o est donné deux fois</translation>
    </message>
    <message>
        <source>the events&apos; UIDs are not kept in %1: %2
</source>
        <translation>les UID des événements ne sont pas conservés dans %1&#xa0;: %2
</translation>
    </message>
    <message>
        <source>event %1 left out: %2
</source>
        <translation>événement %1 omis&#xa0;: %2
</translation>
    </message>
    <message>
        <source>exported %1 events
</source>
        <translation>%1 événements exportés
</translation>
    </message>
    <message>
        <source>cannot write %1: %2 (nothing written)</source>
        <translation>impossible d’écrire %1&#xa0;: %2 (rien n’est écrit)</translation>
    </message>
    <message>
        <source>exported %1 events to %2
</source>
        <translation>%1 événements exportés vers %2
</translation>
    </message>
    <message>
        <source>cannot read standard input</source>
        <translation>impossible de lire l’entrée standard</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>impossible de lire %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>line %1 %2 &quot;%3&quot;</source>
        <translation>ligne %1 %2 «&#xa0;%3&#xa0;»</translation>
    </message>
    <message>
        <source>import needs one FILE (or - for standard input)</source>
        <translation>import demande un seul FICHIER (ou - pour l’entrée standard)</translation>
    </message>
    <message>
        <source>standard input</source>
        <translation>entrée standard</translation>
    </message>
    <message>
        <source>%1:%2: %3; nothing imported</source>
        <translation>%1:%2&#xa0;: %3&#xa0;; rien n’est importé</translation>
    </message>
    <message>
        <source>%1: %2; nothing imported</source>
        <translation>%1&#xa0;: %2&#xa0;; rien n’est importé</translation>
    </message>
    <message>
        <source>%1 skipped: %2
</source>
        <translation>%1 ignoré&#xa0;: %2
</translation>
    </message>
    <message>
        <source>%1 skipped: its UID %2 came before in this file
</source>
        <translation>%1 ignoré&#xa0;: son UID %2 est déjà apparu dans ce fichier
</translation>
    </message>
    <message>
        <source>%1 skipped: %2 (--once-for-unsupported imports it once)
</source>
        <translation>%1 ignoré&#xa0;: %2 (--once-for-unsupported l’importe une fois)
</translation>
    </message>
    <message>
        <source>%1 imported once: %2
</source>
        <translation>%1 importé une fois&#xa0;: %2
</translation>
    </message>
    <message>
        <source>%1: its action &quot;%2&quot; is not imported, it only alarms (--with-actions keeps it)
</source>
        <translation>%1&#xa0;: son action «&#xa0;%2&#xa0;» n’est pas importée, il ne fait que sonner l’alarme (--with-actions la garde)
</translation>
    </message>
    <message>
        <source>%1 has no UID: importing it again adds it again
</source>
        <translation>%1 n’a pas d’UID&#xa0;: l’importer de nouveau l’ajoute de nouveau
</translation>
    </message>
    <message>
        <source>%1: event %2 changed meanwhile; left as it is
</source>
        <translation>%1&#xa0;: l’événement %2 a changé entre-temps&#xa0;; laissé tel quel
</translation>
    </message>
    <message>
        <source>imported %1 new, %2 updated, %3 unchanged; skipped %4 passed (--all imports them), %5 others
</source>
        <translation>importés&#xa0;: %1 nouveaux, %2 mis à jour, %3 inchangés&#xa0;; ignorés&#xa0;: %4 passés (--all les importe), %5 autres
</translation>
    </message>
    <message>
        <source>sync takes no arguments: %1</source>
        <translation>sync ne prend pas d’argument&#xa0;: %1</translation>
    </message>
    <message>
        <source>no calendar to sync with: %1 has no [Sync] Url=</source>
        <translation>pas de calendrier avec lequel synchroniser&#xa0;: %1 n’a pas de [Sync] Url=</translation>
    </message>
    <message>
        <source>not brought in: %1
</source>
        <translation>non repris&#xa0;: %1
</translation>
    </message>
    <message>
        <source>%1 events the calendar no longer lists are kept here; &quot;kelvory-ctl sync --accept-deletions&quot; deletes them
</source>
        <translation>%1 événements que le calendrier ne liste plus sont gardés ici&#xa0;; «&#xa0;kelvory-ctl sync --accept-deletions&#xa0;» les supprime
</translation>
    </message>
    <message>
        <source>sync with %1: %2 (%3 so far)</source>
        <translation>synchronisation avec %1&#xa0;: %2 (%3 jusque-là)</translation>
    </message>
    <message>
        <source>synced with %1: %2
</source>
        <translation>synchronisé avec %1&#xa0;: %2
</translation>
    </message>
    <message>
        <source>%1 needs at least one ID</source>
        <translation>%1 demande au moins un NUMÉRO</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not an event id (ids are whole numbers from 1)</source>
        <translation>«&#xa0;%1&#xa0;» n’est pas un numéro d’événement (les numéros sont des entiers à partir de 1)</translation>
    </message>
    <message>
        <source>removed %1</source>
        <translation>%1 supprimé</translation>
    </message>
    <message>
        <source>refused %1</source>
        <translation>%1 refusé</translation>
    </message>
    <message>
        <source>unrefused %1</source>
        <translation>%1 accepté de nouveau</translation>
    </message>
    <message>
        <source>no event with id %1
</source>
        <translation>aucun événement de numéro %1
</translation>
    </message>
    <message>
        <source>event %1 was changed by another program meanwhile; left as it is
</source>
        <translation>l’événement %1 a été modifié entre-temps par un autre programme&#xa0;; laissé tel quel
</translation>
    </message>
    <message>
        <source>try &apos;kelvory-ctl --help&apos;
</source>
        <translation>essayez «&#xa0;kelvory-ctl --help&#xa0;»
</translation>
    </message>
    <message>
        <source>%1 needs a folder</source>
        <translation>%1 demande un dossier</translation>
    </message>
    <message>
        <source>no command given (add, list, remove, refuse, unrefuse, export, import or sync)</source>
        <translation>aucune commande donnée (add, list, remove, refuse, unrefuse, export, import ou sync)</translation>
    </message>
    <message>
        <source>unknown command &apos;%1&apos; (add, list, remove, refuse, unrefuse, export, import or sync)</source>
        <translation>commande inconnue «&#xa0;%1&#xa0;» (add, list, remove, refuse, unrefuse, export, import ou sync)</translation>
    </message>
    <message>
        <source>cannot change into %1</source>
        <translation>impossible d’aller dans %1</translation>
    </message>
    <message>
        <source>the program&apos;s formats recorded in clock-formats (%1) are not installed here; this command&apos;s own are used
</source>
        <translation>les formats du programme consignés dans clock-formats (%1) ne sont pas installés ici&#xa0;; ceux de cette commande servent
</translation>
    </message>
    <message>
        <source>&apos;YYYY-MM-DD HH:MM&apos;, &apos;YYYY-MM-DDTHH:MM&apos;, &apos;HH:MM&apos;, &apos;tomorrow HH:MM&apos;, &apos;+Nm&apos; or &apos;+Nh&apos;</source>
        <translation>«&#xa0;YYYY-MM-DD HH:MM&#xa0;», «&#xa0;YYYY-MM-DDTHH:MM&#xa0;», «&#xa0;HH:MM&#xa0;», «&#xa0;tomorrow HH:MM&#xa0;», «&#xa0;+Nm&#xa0;» ou «&#xa0;+Nh&#xa0;»</translation>
    </message>
    <message>
        <source>no time given: use %1</source>
        <translation>aucune heure donnée&#xa0;: utilisez %1</translation>
    </message>
    <message>
        <source>&apos;%1&apos;: the count must be at least 1</source>
        <translation>«&#xa0;%1&#xa0;»&#xa0;: le nombre doit valoir au moins 1</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is too far ahead</source>
        <translation>«&#xa0;%1&#xa0;» est trop loin dans le futur</translation>
    </message>
    <message>
        <source>&apos;%1&apos;: there is no day %2-%3-%4</source>
        <translation>«&#xa0;%1&#xa0;»&#xa0;: il n’y a pas de jour %2-%3-%4</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a time: use %2</source>
        <translation>«&#xa0;%1&#xa0;» n’est pas une heure&#xa0;: utilisez %2</translation>
    </message>
    <message>
        <source>&apos;%1&apos;: the hour must be 00 to 23</source>
        <translation>«&#xa0;%1&#xa0;»&#xa0;: l’heure doit aller de 00 à 23</translation>
    </message>
    <message>
        <source>&apos;%1&apos;: the minute must be 00 to 59</source>
        <translation>«&#xa0;%1&#xa0;»&#xa0;: la minute doit aller de 00 à 59</translation>
    </message>
    <message>
        <source>&apos;%1&apos;: %2 does not occur on %3 (the clock skips it)</source>
        <translation>«&#xa0;%1&#xa0;»&#xa0;: %2 n’existe pas le %3 (l’horloge la saute)</translation>
    </message>
    <message>
        <source>&apos;%1&apos; has passed: %2 is before now (%3)</source>
        <translation>«&#xa0;%1&#xa0;» est passé&#xa0;: %2 est avant maintenant (%3)</translation>
    </message>
    <message>
        <source>--advance must be whole minutes from 1 to %1, not &apos;%2&apos;</source>
        <translation>--advance doit être un nombre entier de minutes de 1 à %1, et non « %2 »</translation>
    </message>
    <message>
        <source>--repeat %1: it ends (UNTIL) before --at</source>
        <translation>--repeat %1 : la règle se termine (UNTIL) avant --at</translation>
    </message>
    <message>
        <source>added %1: fires %2 %3 (%4, %5)%6%7
</source>
        <translation>%1 ajouté : se déclenche %2 %3 (%4, %5)%6%7
</translation>
    </message>
    <message>
        <source>, warns %1 minutes before</source>
        <translation>, avertit %1 minutes avant</translation>
    </message>
    <message>
        <source>--repeat must be daily, weekdays, weekly, monthly, yearly or an RFC 5545 rule (FREQ=...), not &apos;%1&apos;</source>
        <translation>--repeat doit être daily, weekdays, weekly, monthly, yearly ou une règle RFC 5545 (FREQ=...), et non « %1 »</translation>
    </message>
    <message>
        <source>Usage: kelvory-ctl [-C DIR] COMMAND [ARGUMENTS]
Adds, lists, refuses and removes Kelvory&apos;s events from a terminal or a script. Works whether or not
kelvory is running; a running kelvory fires what this writes.

Commands:
  add SUBJECT --at WHEN [ACTION] [--repeat RULE] [--advance MIN] [--sound FILE] [--priority P] [--notes TEXT]
      Adds one event and prints its id and when it fires. Without an action it only alarms.
      ACTION is one of:
        --run CMD           run a program (a command line, split by shell word rules, no shell)
        --open ADDRESS      open a web address or a document
        --kill NAME         end every process of that program (its file name; a folder is dropped)
        --download ADDRESS  download the file into the download folder
        --shutdown          power the computer off
        --restart           restart the computer
      --repeat RULE         fire again after each firing: daily, weekdays (Monday to Friday), weekly,
                            monthly (the same day; a month&apos;s last day where it has none) or yearly
                            (29 February falls on 28 February in other years), or an RFC 5545 rule
                            such as FREQ=WEEKLY;INTERVAL=2;BYDAY=MO,WE;UNTIL=20270331T235959 (UNTIL in
                            local time; WHEN is its first occurrence, COUNT counts it); without it, once
      --advance MIN         warn MIN minutes before (alert and sound, no action), each occurrence
      --sound FILE          play FILE instead of alarm.wav (it must exist; stored as a full path)
      --priority P          lowest, low, normal, high or highest (or 0 to 4)
      --notes TEXT          free notes
  list [--all] [--json]
      The events in due order: id, when (in your date and time formats), repeat rule (a calendar rule in
      words), kind, state, subject, path; a text too long for its column is cut and ends in &quot;…&quot;. Events
      that have passed are left out unless --all is given; a repeating event always shows (kelvory
      moves it to its next occurrence when it starts). Events whose date or time is not written as the
      clock writes it are always listed, marked &quot;never due&quot; (the reasons go to standard error): they can
      never fire. --json prints every column of each event whole, for scripts, with &quot;state&quot; upcoming,
      passed or never, &quot;due&quot; as YYYY-MM-DDTHH:MM (null when never), &quot;problem&quot;, &quot;repeat&quot; (the stored
      REPEAT text), &quot;rule&quot; (once, daily, ..., custom for a calendar rule; null for a text that is no
      rule: it fires once) and &quot;words&quot; (the rule as the list says it: &quot;Every 2 weeks on Monday and
      Wednesday, until 31.03.2027&quot;).
  export [--all] [-o FILE]
      Writes the events as an iCalendar file (RFC 5545) to standard output or FILE: the events list
      shows, passed ones too with --all. Events that can never fire are left out and named on standard
      error.
  import [--all] [--once-for-unsupported] [--with-actions] FILE|-
      Adds the events (VEVENT) and to-dos (VTODO) of an iCalendar file, or of standard input for -, at
      their start or due time in local time, an alarm whole minutes before the start as their warning
      (another alarm gives the minute instead); all-day events without an alarm at 09:00. Events already
      imported (the same UID) are updated where they changed, so importing a file again adds nothing.
      Passed events are skipped unless --all. Rules, their exceptions (EXDATE) and alarms before the
      start (a warning) come in; a moved occurrence (RECURRENCE-ID) comes in as an event of its own. A
      repeat rule Kelvory cannot follow (several RRULEs, RDATE, every second, ...) skips the event,
      naming it and why, or imports it once with --once-for-unsupported. Actions (run, open, kill,
      download, shut down, restart) written by kelvory-ctl export are imported only with --with-actions;
      without it such events only alarm.
      A file that does not read is refused with its line, and nothing is written.
  sync [--accept-deletions]
      Syncs the events once with the CalDAV calendar of the settings file&apos;s [Sync] section (Url, User;
      the password from the Secret Service or ~/.netrc): sends what changed here, writes what changed
      there, deletes what was deleted on either side. Exit 1 with the reason when the server cannot be
      reached or refuses, or its listing is not whole; what was done before stays done, and the next
      sync goes on from there. When the calendar drops more than half of the synced events at once,
      they are kept here until --accept-deletions is given or the calendar lists them again.
  remove ID...              deletes the events
  refuse ID...              marks the events refused (struck out; they still fire at their minute)
  unrefuse ID...            takes the mark away again

WHEN is one of:
  2026-12-24 09:00   2026-12-24T09:00   a day and a minute
  09:00              today, or tomorrow when that minute has passed
  today 09:00        today only
  tomorrow 09:00     tomorrow
  +15m  +2h          minutes or hours from now
The current minute counts as not yet passed; an earlier minute is refused.

Options:
  -C DIR, --directory DIR  change into DIR first (the folder with qrd.mdb, as kelvory -C DIR)
  --own-formats            write and read dates and times in this command&apos;s LC_TIME texts, not in those
                           of the program that runs in the folder
  -h, --help               show this help and exit
  --version                show the version and licence and exit

The event file qrd.mdb is never created here (kelvory-init creates it). Dates and times are written in
the formats the running kelvory compares with, which it records in the folder&apos;s clock-formats; without
that file (or with --own-formats) in those of the LC_TIME locale (LC_ALL, then LC_TIME, then LANG).
Every write waits up to 3 s for another program&apos;s lock, is one transaction, and only changes an event
that still holds what this command read. Ids are SQLite row ids; an id can come back after its event
was removed.

Exit codes: 0 done, 1 refused (a moment that has passed, no such id, no qrd.mdb, the file busy or
changed meanwhile, an iCalendar file that does not read, a sync that failed), 2 a command line that is not understood.
</source>
        <extracomment>The command, option and WHEN words (add, --at, tomorrow, daily, ...) stay as they are typed.</extracomment>
        <translation>Usage : kelvory-ctl [-C DOSSIER] COMMANDE [ARGUMENTS]
Ajoute, liste, refuse et supprime les événements de Kelvory depuis un terminal ou un script. Fonctionne
que kelvory tourne ou non ; un kelvory en marche déclenche ce que cette commande écrit.

Commandes :
  add OBJET --at QUAND [ACTION] [--repeat RÈGLE] [--advance MIN] [--sound FICHIER] [--priority P] [--notes TEXTE]
      Ajoute un événement et affiche son numéro et le moment où il se déclenche. Sans action, il ne fait
      que sonner l’alarme.
      ACTION est l’une de :
        --run COMMANDE      lancer un programme (une ligne de commande, découpée selon les règles de
                            mots du shell, sans shell)
        --open ADRESSE      ouvrir une adresse web ou un document
        --kill NOM          arrêter chaque processus de ce programme (son nom de fichier ; un dossier est
                            ignoré)
        --download ADRESSE  télécharger le fichier dans le dossier de téléchargement
        --shutdown          éteindre l’ordinateur
        --restart           redémarrer l’ordinateur
      --repeat RÈGLE        se déclencher à nouveau après chaque déclenchement : daily (chaque jour),
                            weekdays (du lundi au vendredi), weekly (chaque semaine), monthly (le même
                            jour ; le dernier jour d’un mois qui n’en a pas) ou yearly (chaque année ; le
                            29 février tombe le 28 février les autres années), ou une règle RFC 5545
                            telle que FREQ=WEEKLY;INTERVAL=2;BYDAY=MO,WE;UNTIL=20270331T235959 (UNTIL
                            en heure locale ; QUAND est sa première occurrence, COUNT la compte) ;
                            sans elle, une seule fois
      --advance MIN         avertir MIN minutes avant chaque occurrence (alerte et son, sans action)
      --sound FICHIER       jouer FICHIER au lieu d’alarm.wav (il doit exister ; enregistré avec son
                            chemin complet)
      --priority P          lowest, low, normal, high ou highest (ou 0 à 4)
      --notes TEXTE         notes libres
  list [--all] [--json]
      Les événements dans l’ordre d’échéance : numéro, moment (dans vos formats de date et d’heure),
      règle de répétition (une règle de calendrier en toutes lettres), type, état, objet, chemin ; un
      texte trop long pour sa colonne est coupé et finit par « … ». Les événements passés sont omis sauf
      avec --all ; un événement répété apparaît toujours (kelvory le fait passer à sa prochaine
      occurrence au démarrage). Les événements dont la date ou l’heure n’est pas écrite comme l’horloge
      l’écrit sont toujours listés, marqués « never due » (les raisons vont sur la sortie d’erreur) :
      ils ne peuvent jamais se déclencher. --json affiche chaque colonne de chaque événement en entier,
      pour les scripts, avec &quot;state&quot; upcoming, passed ou never, &quot;due&quot; au format YYYY-MM-DDTHH:MM (null
      pour never), &quot;problem&quot;, &quot;repeat&quot; (le texte REPEAT enregistré), &quot;rule&quot; (once, daily, ..., custom
      pour une règle de calendrier ; null pour un texte qui n’est pas une règle : il se déclenche une
      fois) et &quot;words&quot; (la règle telle que la liste la formule : « Toutes les 2 semaines le lundi et
      mercredi, jusqu’au 31/03/2027 »).
  export [--all] [-o FICHIER]
      Écrit les événements dans un fichier iCalendar (RFC 5545) sur la sortie standard ou dans FICHIER :
      ceux que la liste affiche, les passés aussi avec --all. Les événements qui ne peuvent jamais se
      déclencher sont omis et nommés sur la sortie d’erreur.
  import [--all] [--once-for-unsupported] [--with-actions] FICHIER|-
      Ajoute les événements (VEVENT) et les tâches (VTODO) d’un fichier iCalendar, ou de l’entrée
      standard pour -, à leur début ou à leur échéance en heure locale, une alarme placée un nombre
      entier de minutes avant le début servant de préavis (une autre alarme donne la minute à la
      place) ; les événements d’une journée entière sans alarme à 09:00. Les événements déjà importés
      (même UID) sont mis à jour là où ils ont changé, si bien qu’importer de nouveau un fichier
      n’ajoute rien. Les événements passés sont ignorés sauf avec --all. Les règles, leurs exceptions
      (EXDATE) et les alarmes avant le début (un préavis) sont reprises ; une occurrence déplacée
      (RECURRENCE-ID) devient un événement à part entière. Une règle de répétition que Kelvory ne sait
      pas suivre (plusieurs RRULE, RDATE, chaque seconde, ...) fait ignorer l’événement, en le nommant
      avec la raison, ou l’importe une seule fois avec --once-for-unsupported. Les actions (lancer,
      ouvrir, arrêter, télécharger, éteindre, redémarrer) écrites par kelvory-ctl export ne sont
      importées qu’avec --with-actions ; sans elle, ces événements ne font que sonner l’alarme. Un
      fichier illisible est refusé avec sa ligne, et rien n’est écrit.
  sync [--accept-deletions]
      Synchronise une fois les événements avec le calendrier CalDAV de la section [Sync] du fichier de
      réglages (Url, User ; le mot de passe vient du Secret Service ou de ~/.netrc) : envoie ce qui a
      changé ici, écrit ce qui a changé là-bas, supprime ce qui a été supprimé d’un côté ou de l’autre.
      Code 1 avec la raison quand le serveur est injoignable ou refuse, ou que sa liste est incomplète ;
      ce qui a été fait reste fait, et la synchronisation suivante reprend de là. Quand le calendrier
      perd d’un coup plus de la moitié des événements synchronisés, ils sont gardés ici jusqu’à ce que
      --accept-deletions soit donné ou que le calendrier les liste de nouveau.
  remove NUMÉRO...          supprime les événements
  refuse NUMÉRO...          marque les événements comme refusés (barrés ; ils se déclenchent quand même
                            à leur minute)
  unrefuse NUMÉRO...        retire cette marque

QUAND est l’une de ces formes :
  2026-12-24 09:00   2026-12-24T09:00   un jour et une minute
  09:00              aujourd’hui, ou demain quand cette minute est passée
  today 09:00        aujourd’hui seulement
  tomorrow 09:00     demain
  +15m  +2h          dans tant de minutes ou d’heures
La minute en cours compte comme pas encore passée ; une minute antérieure est refusée.

Options :
  -C DOSSIER, --directory DOSSIER
                           aller d’abord dans DOSSIER (le dossier de qrd.mdb, comme kelvory -C DOSSIER)
  --own-formats            écrire et lire dates et heures dans les textes LC_TIME de cette commande, et
                           non dans ceux du programme qui tourne dans le dossier
  -h, --help               afficher cette aide et quitter
  --version                afficher la version et la licence et quitter

Le fichier d’événements qrd.mdb n’est jamais créé ici (kelvory-init le crée). Dates et heures sont
écrites dans les formats avec lesquels le kelvory en marche compare, qu’il consigne dans le fichier
clock-formats du dossier ; sans ce fichier (ou avec --own-formats), dans ceux de la locale LC_TIME
(LC_ALL, puis LC_TIME, puis LANG). Chaque écriture attend jusqu’à 3 s le verrou d’un autre programme,
forme une seule transaction et ne modifie un événement que s’il contient encore ce que cette commande
a lu. Les numéros sont ceux des lignes SQLite ; un numéro peut revenir après la suppression de son
événement.

Codes de sortie : 0 fait, 1 refusé (un moment passé, pas de tel numéro, pas de qrd.mdb, le fichier
occupé ou modifié entre-temps, un fichier iCalendar illisible, une synchronisation échouée), 2 une
ligne de commande incomprise.
</translation>
    </message>
</context>
<context>
    <name>kelvory-init</name>
    <message>
        <source>Usage: kelvory-init [DIR]
Prepares a working folder for kelvory: creates DIR (default ~/.local/share/kelvory),
an empty event file qrd.mdb (readable by you only) and the built-in alarm sound alarm.wav.
Existing files are kept as they are.

Options:
  -h, --help  show this help and exit
  --version   show the version and licence and exit
  --          ends the options: what follows is DIR, even when it begins with &quot;-&quot;

Exit codes: 0 done (also when the files were there already), 1 a folder or file that cannot be
made, 2 a command line that is not understood.
</source>
        <extracomment>The option words stay as they are typed.</extracomment>
        <translation>Usage&#xa0;: kelvory-init [DOSSIER]
Prépare un dossier de travail pour kelvory&#xa0;: crée DOSSIER (par défaut ~/.local/share/kelvory),
un fichier d’événements vide qrd.mdb (lisible par vous seul) et le son d’alarme intégré alarm.wav.
Les fichiers existants restent tels quels.

Options&#xa0;:
  -h, --help  afficher cette aide et quitter
  --version   afficher la version et la licence et quitter
  --          termine les options&#xa0;: ce qui suit est DOSSIER, même s’il commence par «&#xa0;-&#xa0;»

Codes de sortie&#xa0;: 0 fait (aussi quand les fichiers étaient déjà là), 1 un dossier ou un fichier qui
ne peut pas être créé, 2 une ligne de commande incomprise.
</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>option inconnue %1</translation>
    </message>
    <message>
        <source>one DIR only, not %1</source>
        <translation>un seul DOSSIER, pas %1</translation>
    </message>
</context>
<context>
    <name>kelvory::AlertWindow</name>
    <message>
        <source>Kelvory alert</source>
        <translation>Alerte Kelvory</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Précédent</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Snooze</source>
        <translation>Reporter</translation>
    </message>
    <message>
        <source>%1 minutes</source>
        <translation>%1 minutes</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 sur %2</translation>
    </message>
    <message>
        <source>Kelvory alert %1</source>
        <translation>Alerte Kelvory %1</translation>
    </message>
    <message>
        <source>Snoozes for five minutes; its menu (Menu key or Shift+F10) has the other lengths</source>
        <translation>Reporte de cinq minutes ; son menu (touche Menu ou Maj+F10) propose les autres durées</translation>
    </message>
</context>
<context>
    <name>kelvory::ClockPicker</name>
    <message>
        <source>Left click: hour, right click: minute</source>
        <translation>Clic gauche&#xa0;: heure, clic droit&#xa0;: minute</translation>
    </message>
    <message>
        <source>Arrow keys: a minute; Page Up and Page Down: an hour</source>
        <translation>Flèches&#xa0;: une minute&#xa0;; Page précédente et Page suivante&#xa0;: une heure</translation>
    </message>
    <message>
        <source>Morning or afternoon: %1</source>
        <translation>Matin ou après-midi : %1</translation>
    </message>
</context>
<context>
    <name>kelvory::DatePicker</name>
    <message>
        <source>Previous month</source>
        <translation>Mois précédent</translation>
    </message>
    <message>
        <source>Next month</source>
        <translation>Mois suivant</translation>
    </message>
    <message>
        <source>Open the calendar</source>
        <translation>Ouvrir le calendrier</translation>
    </message>
</context>
<context>
    <name>kelvory::DesktopNotifications</name>
    <message>
        <source>Dismiss</source>
        <translation>Ignorer</translation>
    </message>
    <message>
        <source>Snooze %1 minutes</source>
        <translation>Reporter de %1 minutes</translation>
    </message>
</context>
<context>
    <name>kelvory::Dispatcher</name>
    <message>
        <source>&apos;%1&apos;: %2. Alarms still fire, but fired events cannot be removed from it; each fires once while the program runs.</source>
        <translation>«&#xa0;%1&#xa0;»&#xa0;: %2. Les alarmes se déclenchent toujours, mais les événements déclenchés ne peuvent pas en être retirés&#xa0;; chacun se déclenche une fois tant que le programme tourne.</translation>
    </message>
    <message>
        <source>Sound not played: %1 (%2).</source>
        <translation>Son non joué&#xa0;: %1 (%2).</translation>
    </message>
    <message>
        <source>Sound not played: %1 (%2); %3 instead.</source>
        <translation>Son non joué&#xa0;: %1 (%2)&#xa0;; %3 à la place.</translation>
    </message>
    <message>
        <source>Sound not played: %1 (%2), nor %3 (%4).</source>
        <translation>Son non joué&#xa0;: %1 (%2), ni %3 (%4).</translation>
    </message>
    <message>
        <source>&quot;%1&quot; came from the calendar with the action &quot;%2&quot;, which this computer did not give it: here it only alerts. Edit it here to let it run here.</source>
        <translation>«&#xa0;%1&#xa0;» est venu du calendrier avec l’action «&#xa0;%2&#xa0;», que cet ordinateur ne lui a pas donnée&#xa0;: ici, il ne fait qu’alerter. Modifiez-le ici pour que l’action s’exécute ici.</translation>
    </message>
</context>
<context>
    <name>kelvory::Download</name>
    <message>
        <source>no data for %1 s</source>
        <translation>aucune donnée depuis %1 s</translation>
    </message>
    <message>
        <source>not a web address</source>
        <translation>pas une adresse web</translation>
    </message>
    <message>
        <source>the address names no file</source>
        <translation>l’adresse ne désigne aucun fichier</translation>
    </message>
    <message>
        <source>too many redirects (%1)</source>
        <translation>trop de redirections (%1)</translation>
    </message>
    <message>
        <source>cannot create the folder &apos;%1&apos;</source>
        <translation>impossible de créer le dossier «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is a link; nothing is written through it</source>
        <translation>«&#xa0;%1&#xa0;» est un lien&#xa0;; rien n’est écrit à travers lui</translation>
    </message>
    <message>
        <source>cannot create &apos;%1&apos;: %2</source>
        <translation>impossible de créer «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
    <message>
        <source>I/O error: %1</source>
        <translation>erreur d’entrée/sortie&#xa0;: %1</translation>
    </message>
    <message>
        <source>%1 (download of &apos;%2&apos;)</source>
        <translation>%1 (téléchargement de «&#xa0;%2&#xa0;»)</translation>
    </message>
    <message>
        <source>Download of &apos;%1&apos; failed: %2</source>
        <translation>Le téléchargement de «&#xa0;%1&#xa0;» a échoué&#xa0;: %2</translation>
    </message>
    <message>
        <source>Kelvory&apos;s network module cannot be loaded (%1)</source>
        <translation>le module réseau de Kelvory ne peut pas être chargé (%1)</translation>
    </message>
</context>
<context>
    <name>kelvory::DownloadProgress</name>
    <message>
        <source>%1 bytes</source>
        <translation>%1 octets</translation>
    </message>
    <message>
        <source>%1 KB</source>
        <translation>%1 Ko</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 Mo</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>Téléchargement</translation>
    </message>
    <message>
        <source>File :</source>
        <translation>Fichier&#xa0;:</translation>
    </message>
    <message>
        <source>Progress :</source>
        <translation>Progression&#xa0;:</translation>
    </message>
    <message>
        <source>Transfer rate :</source>
        <translation>Débit&#xa0;:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>File : %1 from %2</source>
        <translation>Fichier&#xa0;: %1 depuis %2</translation>
    </message>
    <message>
        <source>Progress : %1 of %2</source>
        <translation>Progression&#xa0;: %1 sur %2</translation>
    </message>
    <message>
        <source>Progress : %1</source>
        <translation>Progression&#xa0;: %1</translation>
    </message>
    <message>
        <source>Transfer rate : %1/s</source>
        <translation>Débit&#xa0;: %1/s</translation>
    </message>
    <message>
        <source>Transfer rate : no data for %1 s</source>
        <translation>Débit&#xa0;: aucune donnée depuis %1 s</translation>
    </message>
    <message>
        <source>Download failed</source>
        <translation>Échec du téléchargement</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>kelvory::EventListModel</name>
    <message>
        <source>None</source>
        <translation>Aucune</translation>
    </message>
    <message>
        <source>Repeats</source>
        <translation>Se répète</translation>
    </message>
    <message>
        <source>Once</source>
        <translation>Une fois</translation>
    </message>
    <message>
        <source>Refused</source>
        <translation>Refusé</translation>
    </message>
    <message>
        <source>Not refused</source>
        <translation>Non refusé</translation>
    </message>
    <message>
        <source>Subject</source>
        <translation>Objet</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Action</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Heure</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
</context>
<context>
    <name>kelvory::RepeatWords</name>
    <message>
        <source>Monday</source>
        <translation>lundi</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>mardi</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>mercredi</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>jeudi</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>vendredi</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>samedi</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>dimanche</translation>
    </message>
    <message>
        <source>January</source>
        <translation>janvier</translation>
    </message>
    <message>
        <source>February</source>
        <translation>février</translation>
    </message>
    <message>
        <source>March</source>
        <translation>mars</translation>
    </message>
    <message>
        <source>April</source>
        <translation>avril</translation>
    </message>
    <message>
        <source>May</source>
        <translation>mai</translation>
    </message>
    <message>
        <source>June</source>
        <translation>juin</translation>
    </message>
    <message>
        <source>July</source>
        <translation>juillet</translation>
    </message>
    <message>
        <source>August</source>
        <translation>août</translation>
    </message>
    <message>
        <source>September</source>
        <translation>septembre</translation>
    </message>
    <message>
        <source>October</source>
        <translation>octobre</translation>
    </message>
    <message>
        <source>November</source>
        <translation>novembre</translation>
    </message>
    <message>
        <source>December</source>
        <translation>décembre</translation>
    </message>
    <message>
        <source>month %1</source>
        <translation>mois %1</translation>
    </message>
    <message>
        <source>%1 and %2 more</source>
        <translation>%1 et %2 autres</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <comment>the last two items of a list</comment>
        <translation>%1 et %2</translation>
    </message>
    <message>
        <source>first</source>
        <translation>premier</translation>
    </message>
    <message>
        <source>second</source>
        <translation>deuxième</translation>
    </message>
    <message>
        <source>third</source>
        <translation>troisième</translation>
    </message>
    <message>
        <source>fourth</source>
        <translation>quatrième</translation>
    </message>
    <message>
        <source>fifth</source>
        <translation>cinquième</translation>
    </message>
    <message>
        <source>last</source>
        <translation>dernier</translation>
    </message>
    <message>
        <source>second to last</source>
        <translation>avant-dernier</translation>
    </message>
    <message>
        <source>third to last</source>
        <translation>antépénultième</translation>
    </message>
    <message>
        <source>number %1</source>
        <translation>n° %1</translation>
    </message>
    <message>
        <source>number %1 from the end</source>
        <translation>n° %1 depuis la fin</translation>
    </message>
    <message>
        <source>the first %1</source>
        <comment>a weekday</comment>
        <translation>premier %1</translation>
    </message>
    <message>
        <source>the second %1</source>
        <comment>a weekday</comment>
        <translation>deuxième %1</translation>
    </message>
    <message>
        <source>the third %1</source>
        <comment>a weekday</comment>
        <translation>troisième %1</translation>
    </message>
    <message>
        <source>the fourth %1</source>
        <comment>a weekday</comment>
        <translation>quatrième %1</translation>
    </message>
    <message>
        <source>the fifth %1</source>
        <comment>a weekday</comment>
        <translation>cinquième %1</translation>
    </message>
    <message>
        <source>the last %1</source>
        <comment>a weekday</comment>
        <translation>dernier %1</translation>
    </message>
    <message>
        <source>the second to last %1</source>
        <comment>a weekday</comment>
        <translation>avant-dernier %1</translation>
    </message>
    <message>
        <source>%1 number %2</source>
        <comment>a weekday and its place</comment>
        <translation>%1 n° %2</translation>
    </message>
    <message>
        <source>%1 number %2 from the end</source>
        <comment>a weekday and its place</comment>
        <translation>%1 n° %2 depuis la fin</translation>
    </message>
    <message>
        <source>%1 from the end</source>
        <translation>%1 depuis la fin</translation>
    </message>
    <message>
        <source>%1 %2 UTC</source>
        <comment>a date and a time</comment>
        <translation>%1 %2 UTC</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>a date and a time</comment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; (not a date)</source>
        <translation>« %1 » (pas une date)</translation>
    </message>
    <message>
        <source>except %1</source>
        <translation>sauf %1</translation>
    </message>
    <message>
        <source>Every %1 seconds</source>
        <translation>Toutes les %1 secondes</translation>
    </message>
    <message>
        <source>Every second</source>
        <translation>Chaque seconde</translation>
    </message>
    <message>
        <source>Every %1 minutes</source>
        <translation>Toutes les %1 minutes</translation>
    </message>
    <message>
        <source>Every minute</source>
        <translation>Chaque minute</translation>
    </message>
    <message>
        <source>Every %1 hours</source>
        <translation>Toutes les %1 heures</translation>
    </message>
    <message>
        <source>Every hour</source>
        <translation>Toutes les heures</translation>
    </message>
    <message>
        <source>Hourly</source>
        <translation>Toutes les heures</translation>
    </message>
    <message>
        <source>Every %1 days</source>
        <translation>Tous les %1 jours</translation>
    </message>
    <message>
        <source>Every day</source>
        <translation>Tous les jours</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>Chaque jour</translation>
    </message>
    <message>
        <source>Every %1 weeks</source>
        <translation>Toutes les %1 semaines</translation>
    </message>
    <message>
        <source>Every week</source>
        <translation>Toutes les semaines</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>Chaque semaine</translation>
    </message>
    <message>
        <source>Every %1 months</source>
        <translation>Tous les %1 mois</translation>
    </message>
    <message>
        <source>Every month</source>
        <translation>Tous les mois</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>Chaque mois</translation>
    </message>
    <message>
        <source>Every %1 years</source>
        <translation>Tous les %1 ans</translation>
    </message>
    <message>
        <source>Every year</source>
        <translation>Tous les ans</translation>
    </message>
    <message>
        <source>Yearly</source>
        <translation>Chaque année</translation>
    </message>
    <message>
        <source>only the %1 of these in each week</source>
        <translation>seulement le %1 d’entre eux dans chaque semaine</translation>
    </message>
    <message>
        <source>only the %1 of these in each month</source>
        <translation>seulement le %1 d’entre eux dans chaque mois</translation>
    </message>
    <message>
        <source>only the %1 of these in each year</source>
        <translation>seulement le %1 d’entre eux dans chaque année</translation>
    </message>
    <message>
        <source>only the %1 of these in each day</source>
        <translation>seulement le %1 d’entre eux dans chaque jour</translation>
    </message>
    <message>
        <source>only the %1 of these in each period</source>
        <translation>seulement le %1 d’entre eux dans chaque période</translation>
    </message>
    <message>
        <source>in the %1 calendar</source>
        <translation>dans le calendrier %1</translation>
    </message>
    <message>
        <source>%1 (leap month)</source>
        <translation>%1 (mois intercalaire)</translation>
    </message>
    <message>
        <source>in %1</source>
        <comment>months</comment>
        <translation>en %1</translation>
    </message>
    <message>
        <source>in week %1 of the year</source>
        <translation>dans la semaine %1 de l’année</translation>
    </message>
    <message>
        <source>on day %1 of the year</source>
        <translation>le jour %1 de l’année</translation>
    </message>
    <message>
        <source>on day %1</source>
        <comment>of the month</comment>
        <translation>le jour %1</translation>
    </message>
    <message>
        <source>the last day</source>
        <translation>dernier jour</translation>
    </message>
    <message>
        <source>day %1 from the end</source>
        <translation>jour %1 depuis la fin</translation>
    </message>
    <message>
        <source>day %1</source>
        <translation>jour %1</translation>
    </message>
    <message>
        <source>on %1</source>
        <comment>days of the month</comment>
        <translation>le %1</translation>
    </message>
    <message>
        <source>(months without day %1 are left out)</source>
        <translation>(les mois sans jour %1 sont omis)</translation>
    </message>
    <message>
        <source>on Monday to Friday</source>
        <translation>du lundi au vendredi</translation>
    </message>
    <message>
        <source>on %1</source>
        <comment>weekdays</comment>
        <translation>le %1</translation>
    </message>
    <message>
        <source>at hour %1</source>
        <translation>à l’heure %1</translation>
    </message>
    <message>
        <source>at minute %1</source>
        <translation>à la minute %1</translation>
    </message>
    <message>
        <source>at second %1</source>
        <translation>à la seconde %1</translation>
    </message>
    <message>
        <source>(weeks start on %1)</source>
        <translation>(semaines commençant le %1)</translation>
    </message>
    <message>
        <source>a day a month lacks falls on the day before</source>
        <translation>un jour qu’un mois n’a pas tombe la veille</translation>
    </message>
    <message>
        <source>a day a month lacks falls on the day after</source>
        <translation>un jour qu’un mois n’a pas tombe le lendemain</translation>
    </message>
    <message>
        <source>once</source>
        <translation>une fois</translation>
    </message>
    <message>
        <source>%1 times</source>
        <translation>%1 fois</translation>
    </message>
    <message>
        <source>until %1</source>
        <translation>jusqu’au %1</translation>
    </message>
    <message>
        <source>with &quot;%1&quot;, which Kelvory does not read</source>
        <translation>avec « %1 », que Kelvory ne lit pas</translation>
    </message>
    <message>
        <source>Once: &quot;%1&quot; is no repeat rule Kelvory reads</source>
        <translation>Une fois : « %1 » n’est pas une règle de répétition que Kelvory lit</translation>
    </message>
    <message>
        <source>Once: Kelvory does not follow the rule &quot;%1&quot;</source>
        <translation>Une fois : Kelvory ne suit pas la règle « %1 »</translation>
    </message>
</context>
<context>
    <name>kelvory::RuleEditor</name>
    <message>
        <source>Custom repeat</source>
        <translation>Répétition personnalisée</translation>
    </message>
    <message>
        <source>Every</source>
        <translation>Intervalle</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unité</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Jours</translation>
    </message>
    <message>
        <source>Mo</source>
        <translation>Lu</translation>
    </message>
    <message>
        <source>Tu</source>
        <translation>Ma</translation>
    </message>
    <message>
        <source>We</source>
        <translation>Me</translation>
    </message>
    <message>
        <source>Th</source>
        <translation>Je</translation>
    </message>
    <message>
        <source>Fr</source>
        <translation>Ve</translation>
    </message>
    <message>
        <source>Sa</source>
        <translation>Sa</translation>
    </message>
    <message>
        <source>Su</source>
        <translation>Di</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>lundi</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>mardi</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>mercredi</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>jeudi</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>vendredi</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>samedi</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>dimanche</translation>
    </message>
    <message>
        <source>On day</source>
        <translation>Le jour</translation>
    </message>
    <message>
        <source>Day of the month</source>
        <translation>Jour du mois</translation>
    </message>
    <message>
        <source>On the</source>
        <translation>Le</translation>
    </message>
    <message>
        <source>first</source>
        <translation>premier</translation>
    </message>
    <message>
        <source>second</source>
        <translation>deuxième</translation>
    </message>
    <message>
        <source>third</source>
        <translation>troisième</translation>
    </message>
    <message>
        <source>fourth</source>
        <translation>quatrième</translation>
    </message>
    <message>
        <source>last</source>
        <translation>dernier</translation>
    </message>
    <message>
        <source>Which weekday of the month</source>
        <translation>Quel jour de la semaine dans le mois</translation>
    </message>
    <message>
        <source>Weekday</source>
        <translation>Jour de la semaine</translation>
    </message>
    <message>
        <source>Ends</source>
        <translation>Fin</translation>
    </message>
    <message>
        <source>never</source>
        <translation>jamais</translation>
    </message>
    <message>
        <source>on</source>
        <translation>le</translation>
    </message>
    <message>
        <source>after</source>
        <translation>après</translation>
    </message>
    <message>
        <source>Last day</source>
        <translation>Dernier jour</translation>
    </message>
    <message>
        <source>Times</source>
        <translation>Nombre de fois</translation>
    </message>
    <message>
        <source>times</source>
        <translation>fois</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>day</source>
        <translation>jour</translation>
    </message>
    <message>
        <source>week</source>
        <translation>semaine</translation>
    </message>
    <message>
        <source>month</source>
        <translation>mois</translation>
    </message>
    <message>
        <source>year</source>
        <translation>année</translation>
    </message>
    <message>
        <source>days</source>
        <translation>jours</translation>
    </message>
    <message>
        <source>weeks</source>
        <translation>semaines</translation>
    </message>
    <message>
        <source>months</source>
        <translation>mois</translation>
    </message>
    <message>
        <source>years</source>
        <translation>années</translation>
    </message>
    <message>
        <source>Ends on: &quot;%1&quot; is no date.</source>
        <translation>Fin le : « %1 » n’est pas une date.</translation>
    </message>
    <message>
        <source>No day of this rule falls on or after %1.</source>
        <translation>Aucun jour de cette règle ne tombe le %1 ou après.</translation>
    </message>
    <message>
        <source>The event moves to its first day, %1.</source>
        <translation>L’événement passe à son premier jour, le %1.</translation>
    </message>
    <message>
        <source>OK replaces: %1</source>
        <translation>OK remplace : %1</translation>
    </message>
</context>
<context>
    <name>kelvory::TForm2</name>
    <message>
        <source>If you want to finish wizard, you should fill Step-1.</source>
        <translation>Pour terminer l’assistant, remplissez l’étape 1.</translation>
    </message>
    <message>
        <source>This moment has passed: choose a later date or time.</source>
        <translation>Ce moment est passé&#xa0;: choisissez une date ou une heure plus tardive.</translation>
    </message>
    <message>
        <source>This event fell due or was deleted while you were editing it, so it can no longer be saved. Close the wizard and add it again.</source>
        <translation>Cet événement est arrivé à échéance ou a été supprimé pendant que vous le modifiiez&#xa0;; il ne peut plus être enregistré. Fermez l’assistant et ajoutez-le de nouveau.</translation>
    </message>
    <message>
        <source>Add Event</source>
        <translation>Ajouter un événement</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Closes the wizard without saving (Escape)</source>
        <translation>Ferme l’assistant sans enregistrer (Échap)</translation>
    </message>
    <message>
        <source>Wizard steps</source>
        <translation>Étapes de l’assistant</translation>
    </message>
    <message>
        <source>Step 1</source>
        <translation>Étape 1</translation>
    </message>
    <message>
        <source>Step 2</source>
        <translation>Étape 2</translation>
    </message>
    <message>
        <source>Quick</source>
        <translation>Rapide</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Terminer</translation>
    </message>
    <message>
        <source>Choose the program or file</source>
        <translation>Choisir le programme ou le fichier</translation>
    </message>
    <message>
        <source>Choose the sound file</source>
        <translation>Choisir le fichier son</translation>
    </message>
    <message>
        <source>Subject</source>
        <translation>Objet</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Heure</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Action</translation>
    </message>
    <message>
        <source>Program, address or file</source>
        <translation>Programme, adresse ou fichier</translation>
    </message>
    <message>
        <source>Clock face</source>
        <translation>Cadran</translation>
    </message>
    <message>
        <source>Priority</source>
        <translation>Priorité</translation>
    </message>
    <message>
        <source>Lowest</source>
        <translation>Très basse</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Basse</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normale</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Haute</translation>
    </message>
    <message>
        <source>Highest</source>
        <translation>Très haute</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>Répétition</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Son</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>* You don&apos;t have to fill this step.</source>
        <translation>* Cette étape est facultative.</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Aujourd’hui</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>Don&apos;t fill other step</source>
        <translation>Ne pas remplir les autres étapes</translation>
    </message>
    <message>
        <source>If you don&apos;t select event, alarm will be started.</source>
        <translation>Sans action choisie, seule l’alarme sonne.</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Parcourir</translation>
    </message>
    <message>
        <source>Browse for the sound file</source>
        <translation>Rechercher le fichier son</translation>
    </message>
    <message>
        <source>Browse for the program or file</source>
        <translation>Rechercher le programme ou le fichier</translation>
    </message>
    <message>
        <source>%1 is now &quot;%2&quot;</source>
        <translation>%1 vaut maintenant «&#xa0;%2&#xa0;»</translation>
    </message>
    <message>
        <source>This event was changed elsewhere: %1. Choose Finish again to save yours.</source>
        <translation>Cet événement a été modifié ailleurs&#xa0;: %1. Choisissez de nouveau Terminer pour enregistrer votre version.</translation>
    </message>
    <message>
        <source>Not saved: %1</source>
        <translation>Non enregistré&#xa0;: %1</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>1 day before</source>
        <translation>1 jour avant</translation>
    </message>
    <message>
        <source>%1 days before</source>
        <translation>%1 jours avant</translation>
    </message>
    <message>
        <source>1 hour before</source>
        <translation>1 heure avant</translation>
    </message>
    <message>
        <source>%1 hours before</source>
        <translation>%1 heures avant</translation>
    </message>
    <message>
        <source>1 minute before</source>
        <translation>1 minute avant</translation>
    </message>
    <message>
        <source>%1 minutes before</source>
        <translation>%1 minutes avant</translation>
    </message>
    <message>
        <source>Custom…</source>
        <translation>Personnalisée…</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Préavis</translation>
    </message>
    <message>
        <source>Warning before the event</source>
        <translation>Préavis avant l’événement</translation>
    </message>
    <message>
        <source>No day of the repeat rule falls on or after the event&apos;s date: choose another rule or date.</source>
        <translation>Aucun jour de la règle de répétition ne tombe à la date de l’événement ou après : choisissez une autre règle ou une autre date.</translation>
    </message>
</context>
<context>
    <name>kelvory::TForm3</name>
    <message>
        <source>the command line &apos;%1&apos; has a quote that is not closed</source>
        <translation>la ligne de commande «&#xa0;%1&#xa0;» a un guillemet non fermé</translation>
    </message>
    <message>
        <source>the command line is empty</source>
        <translation>la ligne de commande est vide</translation>
    </message>
    <message>
        <source>&apos;%1&apos; could not be started</source>
        <translation>«&#xa0;%1&#xa0;» n’a pas pu être lancé</translation>
    </message>
    <message>
        <source>no program to start in &apos;%1&apos; (not found, or not executable)</source>
        <translation>aucun programme à lancer dans «&#xa0;%1&#xa0;» (introuvable ou non exécutable)</translation>
    </message>
    <message>
        <source>the system refused to power off (%1)</source>
        <translation>le système a refusé de s’éteindre (%1)</translation>
    </message>
    <message>
        <source>the system refused to restart (%1)</source>
        <translation>le système a refusé de redémarrer (%1)</translation>
    </message>
    <message>
        <source>&apos;%1&apos; was not opened: %2</source>
        <translation>«&#xa0;%1&#xa0;» n’a pas été ouvert&#xa0;: %2</translation>
    </message>
    <message>
        <source>the desktop&apos;s opener (xdg-open) could not be started</source>
        <translation>le programme d’ouverture du bureau (xdg-open) n’a pas pu être lancé</translation>
    </message>
</context>
<context>
    <name>kelvory::TForm4</name>
    <message>
        <source>Main</source>
        <translation>Fenêtre principale</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Chargement…</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Home page</source>
        <translation>Site web</translation>
    </message>
    <message>
        <source>Minimise</source>
        <translation>Réduire</translation>
    </message>
    <message>
        <source>Refuse</source>
        <translation>Refuser</translation>
    </message>
    <message>
        <source>Unrefuse</source>
        <translation>Accepter</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>Événements</translation>
    </message>
    <message>
        <source>Program still running...</source>
        <translation>Le programme tourne encore…</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Afficher</translation>
    </message>
    <message>
        <source>Add event…</source>
        <translation>Ajouter un événement…</translation>
    </message>
    <message>
        <source>Start at login</source>
        <translation>Lancer à la connexion</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Kelvory cannot be set to start at login: %1 (%2)</source>
        <translation>Kelvory ne peut pas être réglé pour se lancer à la connexion&#xa0;: %1 (%2)</translation>
    </message>
    <message>
        <source>Kelvory still starts at login: %1 cannot be removed (%2)</source>
        <translation>Kelvory se lance toujours à la connexion&#xa0;: %1 ne peut pas être supprimé (%2)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was changed by another program meanwhile and is not refused; the list shows it as it is now.</source>
        <translation>«&#xa0;%1&#xa0;» a été modifié entre-temps par un autre programme et n’est pas refusé&#xa0;; la liste le montre tel qu’il est maintenant.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was changed by another program meanwhile and is not restored; the list shows it as it is now.</source>
        <translation>«&#xa0;%1&#xa0;» a été modifié entre-temps par un autre programme et n’est pas accepté de nouveau&#xa0;; la liste le montre tel qu’il est maintenant.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be refused: %2</source>
        <translation>«&#xa0;%1&#xa0;» n’a pas pu être refusé&#xa0;: %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be restored: %2</source>
        <translation>«&#xa0;%1&#xa0;» n’a pas pu être accepté de nouveau&#xa0;: %2</translation>
    </message>
    <message>
        <source>Delete the event &quot;%1&quot;?</source>
        <translation>Supprimer l’événement «&#xa0;%1&#xa0;»&#xa0;?</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was changed by another program meanwhile and is not deleted; the list shows it as it is now.</source>
        <translation>«&#xa0;%1&#xa0;» a été modifié entre-temps par un autre programme et n’est pas supprimé&#xa0;; la liste le montre tel qu’il est maintenant.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be deleted: %2</source>
        <translation>«&#xa0;%1&#xa0;» n’a pas pu être supprimé&#xa0;: %2</translation>
    </message>
    <message>
        <source>Return or F2: edit; Insert or Ctrl+N: add; Space: refuse or unrefuse; Delete: delete; F6: the alert; menu key or Shift+F10: the row&apos;s menu, with Skip next for a series</source>
        <translation>Entrée ou F2 : modifier ; Inser ou Ctrl+N : ajouter ; Espace : refuser ou accepter ; Suppr : supprimer ; F6 : l’alerte ; touche Menu ou Maj+F10 : le menu de la ligne, avec Sauter la prochaine pour une série</translation>
    </message>
    <message>
        <source>Show alerts</source>
        <translation>Afficher les alertes</translation>
    </message>
    <message>
        <source>Delete…</source>
        <translation>Supprimer…</translation>
    </message>
    <message>
        <source>Skip next</source>
        <translation>Sauter la prochaine</translation>
    </message>
    <message>
        <source>Moves the event to the occurrence after its next one</source>
        <translation>Fait passer l’événement à l’occurrence qui suit la prochaine</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has no occurrence after %2 %3: Skip next leaves it as it is.</source>
        <translation>« %1 » n’a pas d’occurrence après le %2 %3 : Sauter la prochaine le laisse tel quel.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not skipped: %2</source>
        <translation>« %1 » n’est pas sauté : %2</translation>
    </message>
    <message>
        <source>Skipped &quot;%1&quot; on %2 %3; next: %4 %5</source>
        <translation>Occurrence du %2 %3 de « %1 » sautée ; prochaine : %4 %5</translation>
    </message>
</context>
<context>
    <name>kelvory::TForm5</name>
    <message>
        <source>Incomplete Work</source>
        <translation>Événements en attente</translation>
    </message>
    <message>
        <source>Timeout or Unwanted</source>
        <translation>Passés ou inutiles</translation>
    </message>
    <message>
        <source>There are some unnecessary events which are unwanted or timeout event.What do you want to do?</source>
        <translation>Certains événements sont passés ou ne servent plus. Que voulez-vous faire&#xa0;?</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Afficher</translation>
    </message>
    <message>
        <source>Delete all</source>
        <translation>Tout supprimer</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Closes the dialog (Escape)</source>
        <translation>Ferme la boîte de dialogue (Échap)</translation>
    </message>
    <message>
        <source>Marks the events whose moment has passed as refused</source>
        <translation>Marque comme refusés les événements dont le moment est passé</translation>
    </message>
    <message>
        <source>Deletes the marked events</source>
        <translation>Supprime les événements marqués</translation>
    </message>
    <message>
        <source>Dialog state</source>
        <translation>État de la boîte de dialogue</translation>
    </message>
    <message>
        <source>The events could not be marked: %1</source>
        <translation>Les événements n’ont pas pu être marqués&#xa0;: %1</translation>
    </message>
    <message>
        <source>The marked events could not be deleted: %1</source>
        <translation>Les événements marqués n’ont pas pu être supprimés&#xa0;: %1</translation>
    </message>
    <message>
        <source>%1 of the %2 marked events were changed by another program meanwhile and are kept.</source>
        <translation>%1 des %2 événements marqués ont été modifiés entre-temps par un autre programme et sont gardés.</translation>
    </message>
</context>
<context>
    <name>kelvory::sync::RunResult</name>
    <message>
        <source>sent %1, received %2, deleted %3 here and %4 in the calendar, %5 marked shown, %6 conflicts kept</source>
        <translation>%1 envoyés, %2 reçus, %3 supprimés ici et %4 dans le calendrier, %5 marqués affichés, %6 conflits gardés</translation>
    </message>
</context>
<context>
    <name>kelvory::sync::Runner</name>
    <message>
        <source>fetching %1</source>
        <translation>récupération de %1</translation>
    </message>
    <message>
        <source>sending &quot;%1&quot;</source>
        <translation>envoi de «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>deleting %1</source>
        <translation>suppression de %1</translation>
    </message>
    <message>
        <source>marking %1 shown</source>
        <translation>%1 marqué affiché</translation>
    </message>
    <message>
        <source>it does not read: %1</source>
        <translation>il est illisible&#xa0;: %1</translation>
    </message>
    <message>
        <source>its repetition is none Kelvory has: %1</source>
        <translation>Kelvory n’a pas sa répétition&#xa0;: %1</translation>
    </message>
    <message>
        <source>it has no UID</source>
        <translation>il n’a pas d’UID</translation>
    </message>
    <message>
        <source>it holds no event</source>
        <translation>il ne contient aucun événement</translation>
    </message>
    <message>
        <source>&quot;%1&quot; (%2): %3</source>
        <translation>«&#xa0;%1&#xa0;» (%2)&#xa0;: %3</translation>
    </message>
    <message>
        <source>Kept from this computer: &quot;%1&quot; was changed here and in the calendar since the last sync; the calendar&apos;s version is the other event.</source>
        <translation>Gardé depuis cet ordinateur&#xa0;: «&#xa0;%1&#xa0;» a été modifié ici et dans le calendrier depuis la dernière synchronisation&#xa0;; la version du calendrier est l’autre événement.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was changed on this computer and in the calendar: the calendar&apos;s version is kept, this computer&apos;s stands beside it, refused.</source>
        <translation>«&#xa0;%1&#xa0;» a été modifié sur cet ordinateur et dans le calendrier&#xa0;: la version du calendrier est gardée, celle de cet ordinateur se trouve à côté, refusée.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was deleted in the calendar but changed on this computer: it is kept and sent again.</source>
        <translation>«&#xa0;%1&#xa0;» a été supprimé dans le calendrier mais modifié sur cet ordinateur&#xa0;: il est gardé et envoyé de nouveau.</translation>
    </message>
    <message>
        <source>Url=%1 is no http or https address</source>
        <translation>Url=%1 n’est pas une adresse http ou https</translation>
    </message>
    <message>
        <source>Url=%1: a password is sent over https only (http to this machine itself)</source>
        <translation>Url=%1&#xa0;: un mot de passe n’est envoyé que par https (http seulement vers cette machine elle-même)</translation>
    </message>
    <message>
        <source>no %1 here</source>
        <translation>pas de %1 ici</translation>
    </message>
    <message>
        <source>The calendar lists %1, which lies outside it: not followed.</source>
        <translation>Le calendrier liste %1, qui se trouve hors de lui&#xa0;: non suivi.</translation>
    </message>
    <message>
        <source>The record of %1 lies outside the calendar: forgotten.</source>
        <translation>L’enregistrement de %1 se trouve hors du calendrier&#xa0;: oublié.</translation>
    </message>
    <message>
        <source>The calendar no longer lists %1 of the %2 synced events: they are kept here until the calendar lists them again or &quot;kelvory-ctl sync --accept-deletions&quot; deletes them here.</source>
        <translation>Le calendrier ne liste plus %1 des %2 événements synchronisés&#xa0;: ils sont gardés ici jusqu’à ce que le calendrier les liste de nouveau ou que «&#xa0;kelvory-ctl sync --accept-deletions&#xa0;» les supprime ici.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; (%2): its occurrence moved to %3 is left out of the series here, not added as an event of its own</source>
        <translation>« %1 » (%2) : son occurrence déplacée au %3 est omise de la série ici, et non ajoutée comme événement distinct</translation>
    </message>
</context>
<context>
    <name>kelvory::sync::SyncTimer</name>
    <message>
        <source>Not brought in from the calendar: %1</source>
        <translation>Non repris du calendrier&#xa0;: %1</translation>
    </message>
    <message>
        <source>Calendar sync works again: %1</source>
        <translation>La synchronisation du calendrier fonctionne de nouveau&#xa0;: %1</translation>
    </message>
    <message>
        <source>Calendar sync failed: %1. Alarms fire as before; the sync is tried again by itself.</source>
        <translation>La synchronisation du calendrier a échoué&#xa0;: %1. Les alarmes se déclenchent comme avant&#xa0;; la synchronisation est retentée d’elle-même.</translation>
    </message>
</context>
</TS>
