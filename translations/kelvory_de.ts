<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AdvanceWarnings</name>
    <message>
        <source>1 day</source>
        <translation>1 Tag</translation>
    </message>
    <message>
        <source>%1 days</source>
        <translation>%1 Tagen</translation>
    </message>
    <message>
        <source>1 hour</source>
        <translation>1 Stunde</translation>
    </message>
    <message>
        <source>%1 hours</source>
        <translation>%1 Stunden</translation>
    </message>
    <message>
        <source>1 minute</source>
        <translation>1 Minute</translation>
    </message>
    <message>
        <source>%1 minutes</source>
        <translation>%1 Minuten</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>A duration of two parts: &quot;1 hour 30 minutes&quot;, &quot;2 days 3 hours&quot;.</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>in %1: %2 at %3, %4</source>
        <extracomment>A warning before an event of another day: &quot;in 1 day: Dentist at 10:00, 05.01.2027&quot;.</extracomment>
        <translation>in %1: %2 um %3, %4</translation>
    </message>
    <message>
        <source>in %1: %2 at %3</source>
        <extracomment>A warning before an event: &quot;in 15 minutes: Dentist at 10:00&quot;.</extracomment>
        <translation>in %1: %2 um %3</translation>
    </message>
</context>
<context>
    <name>AlertEvent</name>
    <message>
        <source>Subject: %1 Event: %2 Time: %3</source>
        <translation>Betreff: %1 Ereignis: %2 Zeit: %3</translation>
    </message>
</context>
<context>
    <name>DesktopEntry</name>
    <message>
        <source>Reminder</source>
        <translation>Erinnerung</translation>
    </message>
    <message>
        <source>Alerts, sounds and actions at each event&apos;s minute</source>
        <translation>Erinnerungen, Klänge und Aktionen zur Minute jedes Termins</translation>
    </message>
    <message>
        <source>reminder;alarm;alert;schedule;timer;event;</source>
        <extracomment>Search words for the menu, each ended by a semicolon; English ones may stay beside the translated ones.</extracomment>
        <translation>Erinnerung;Wecker;Alarm;Termin;Zeitplan;Timer;reminder;alarm;alert;schedule;timer;event;</translation>
    </message>
    <message>
        <source>Add event</source>
        <extracomment>The launcher&apos;s right-click action.</extracomment>
        <translation>Termin hinzufügen</translation>
    </message>
</context>
<context>
    <name>DueTexts</name>
    <message>
        <source>it has no due day</source>
        <translation>es hat keinen Fälligkeitstag</translation>
    </message>
    <message>
        <source>the day &quot;%1&quot; does not read as a date (the clock writes days like &quot;%2&quot;)</source>
        <translation>der Tag „%1“ ist kein lesbares Datum (die Uhr schreibt Tage wie „%2“)</translation>
    </message>
    <message>
        <source>the day &quot;%1&quot; is not written as the clock writes it (&quot;%2&quot;)</source>
        <translation>der Tag „%1“ ist nicht so geschrieben, wie die Uhr ihn schreibt („%2“)</translation>
    </message>
    <message>
        <source>it has no due minute</source>
        <translation>es hat keine Fälligkeitsminute</translation>
    </message>
    <message>
        <source>the minute &quot;%1&quot; does not read as a time (the clock writes minutes like &quot;%2&quot;)</source>
        <translation>die Minute „%1“ ist keine lesbare Uhrzeit (die Uhr schreibt Minuten wie „%2“)</translation>
    </message>
    <message>
        <source>the minute &quot;%1&quot; is not written as the clock writes it (&quot;%2&quot;)</source>
        <translation>die Minute „%1“ ist nicht so geschrieben, wie die Uhr sie schreibt („%2“)</translation>
    </message>
    <message>
        <source>Never falls due: %1.</source>
        <translation>Wird nie fällig: %1.</translation>
    </message>
</context>
<context>
    <name>EventKind</name>
    <message>
        <source>Run Program</source>
        <translation>Programm starten</translation>
    </message>
    <message>
        <source>Open Website</source>
        <translation>Webseite öffnen</translation>
    </message>
    <message>
        <source>Only Alarm</source>
        <translation>Nur Alarm</translation>
    </message>
    <message>
        <source>Shutdown</source>
        <translation>Herunterfahren</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Neu starten</translation>
    </message>
    <message>
        <source>Kill Program</source>
        <translation>Prozess beenden</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Herunterladen</translation>
    </message>
</context>
<context>
    <name>Metainfo</name>
    <message>
        <source>Alerts, sounds and actions at each event’s minute</source>
        <translation>Erinnerungen, Klänge und Aktionen zur Minute jedes Termins</translation>
    </message>
    <message>
        <source>Kelvory is a desktop reminder. You keep a list of scheduled events; at each event’s minute Kelvory shows a desktop alert, plays a sound and performs the event’s action.</source>
        <translation>Kelvory ist eine Erinnerung für den Desktop. Sie führen eine Liste geplanter Termine; zur Minute jedes Termins zeigt Kelvory eine Erinnerung auf dem Desktop, spielt einen Klang und führt die Aktion des Termins aus.</translation>
    </message>
    <message>
        <source>Run a program, open a web page or a document, end a program’s processes or download a file</source>
        <translation>Ein Programm starten, eine Webseite oder ein Dokument öffnen, die Prozesse eines Programms beenden oder eine Datei herunterladen</translation>
    </message>
    <message>
        <source>Power off or restart the computer, or just sound the alarm</source>
        <translation>Den Rechner ausschalten oder neu starten, oder einfach den Alarm ertönen lassen</translation>
    </message>
    <message>
        <source>Repeat an event daily, on weekdays, weekly, monthly or yearly</source>
        <translation>Einen Termin täglich, werktags, wöchentlich, monatlich oder jährlich wiederholen</translation>
    </message>
    <message>
        <source>Offers to clean up the events whose moment passed while it was not running</source>
        <translation>Bietet an, die Termine aufzuräumen, deren Zeitpunkt verstrichen ist, während es nicht lief</translation>
    </message>
    <message>
        <source>kelvory-ctl adds, lists and removes events from a terminal or a script</source>
        <translation>kelvory-ctl fügt Termine in einem Terminal oder Skript hinzu, listet und entfernt sie</translation>
    </message>
</context>
<context>
    <name>NeverDueNotes</name>
    <message>
        <source>&quot;%1&quot; (%2 %3): %4</source>
        <translation>„%1“ (%2 %3): %4</translation>
    </message>
</context>
<context>
    <name>NextEvent</name>
    <message>
        <source>No events</source>
        <translation>Keine Termine</translation>
    </message>
    <message>
        <source>Next: %1, %2 today</source>
        <translation>Als Nächstes: %1, heute %2</translation>
    </message>
    <message>
        <source>Next: %1, %2 tomorrow</source>
        <translation>Als Nächstes: %1, morgen %2</translation>
    </message>
    <message>
        <source>Next: %1, %2 %3</source>
        <translation>Als Nächstes: %1, %3 %2</translation>
    </message>
</context>
<context>
    <name>Project1</name>
    <message>
        <source>The event file %1 was replaced by another file: its events are the ones that fire from now on.</source>
        <translation>Die Termindatei %1 wurde durch eine andere Datei ersetzt: Ab jetzt gelten deren Termine.</translation>
    </message>
    <message>
        <source>The event file %1 is gone (deleted, or its folder moved or renamed): the events read before go on; a file put back in its place is read at once.</source>
        <translation>Die Termindatei %1 ist nicht mehr da (gelöscht, oder ihr Ordner wurde verschoben oder umbenannt): Die bisher gelesenen Termine gelten weiter; eine Datei, die wieder an ihre Stelle kommt, wird sofort gelesen.</translation>
    </message>
    <message>
        <source>%1 more events will not fire either; the list marks them.</source>
        <translation>%1 weitere Termine werden auch nicht ausgelöst; die Liste markiert sie.</translation>
    </message>
</context>
<context>
    <name>Recurrence</name>
    <message>
        <source>Never</source>
        <translation>Nie</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>Täglich</translation>
    </message>
    <message>
        <source>Weekdays</source>
        <translation>Werktags</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>Wöchentlich</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>Monatlich</translation>
    </message>
    <message>
        <source>Yearly</source>
        <translation>Jährlich</translation>
    </message>
    <message>
        <source>Subject: %1 Event: %2 Time: %3 and %4 more missed while Kelvory was not running</source>
        <translation>Betreff: %1 Ereignis: %2 Zeit: %3 und %4 weitere verpasst, während Kelvory nicht lief</translation>
    </message>
    <message>
        <source>Subject: %1 Event: %2 Time: %3 missed while Kelvory was not running</source>
        <translation>Betreff: %1 Ereignis: %2 Zeit: %3 verpasst, während Kelvory nicht lief</translation>
    </message>
    <message>
        <source>Subject: %1 Event: %2 Time: %3 and %4 more missed while the clock jumped</source>
        <translation>Betreff: %1 Ereignis: %2 Zeit: %3 und %4 weitere verpasst, während die Uhr sprang</translation>
    </message>
    <message>
        <source>Subject: %1 Event: %2 Time: %3 missed while the clock jumped</source>
        <translation>Betreff: %1 Ereignis: %2 Zeit: %3 verpasst, während die Uhr sprang</translation>
    </message>
</context>
<context>
    <name>ShellOpen</name>
    <message>
        <source>the opener was ended by signal %1</source>
        <translation>das Öffnungsprogramm wurde durch Signal %1 beendet</translation>
    </message>
    <message>
        <source>the opener did not understand it</source>
        <translation>das Öffnungsprogramm hat es nicht verstanden</translation>
    </message>
    <message>
        <source>no such file</source>
        <translation>keine solche Datei</translation>
    </message>
    <message>
        <source>no program here opens it (xdg-open found no method)</source>
        <translation>kein Programm hier öffnet es (xdg-open fand keinen Weg)</translation>
    </message>
    <message>
        <source>the program that opens it failed</source>
        <translation>das Programm, das es öffnet, ist gescheitert</translation>
    </message>
    <message>
        <source>no permission to read it</source>
        <translation>keine Berechtigung, es zu lesen</translation>
    </message>
    <message>
        <source>the opener ended with status %1</source>
        <translation>das Öffnungsprogramm endete mit Status %1</translation>
    </message>
</context>
<context>
    <name>SoundOutput</name>
    <message>
        <source>no such file</source>
        <translation>keine solche Datei</translation>
    </message>
    <message>
        <source>no permission to read it</source>
        <translation>keine Berechtigung zum Lesen</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>ein Ordner</translation>
    </message>
    <message>
        <source>a device</source>
        <translation>ein Gerät</translation>
    </message>
    <message>
        <source>a pipe</source>
        <translation>eine Pipe</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>ein Socket</translation>
    </message>
    <message>
        <source>no regular file</source>
        <translation>keine normale Datei</translation>
    </message>
    <message>
        <source>no WAV, MP3, OGG or FLAC sound</source>
        <translation>kein WAV-, MP3-, OGG- oder FLAC-Klang</translation>
    </message>
    <message>
        <source>the sound libraries could not be loaded</source>
        <translation>die Klangbibliotheken konnten nicht geladen werden</translation>
    </message>
    <message>
        <source>a sound of a form that cannot be played</source>
        <translation>ein Klang in einem Format, das nicht abgespielt werden kann</translation>
    </message>
    <message>
        <source>damaged or of an unknown form</source>
        <translation>beschädigt oder in einem unbekannten Format</translation>
    </message>
    <message>
        <source>it holds no sound</source>
        <translation>sie enthält keinen Klang</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>Application Error</source>
        <translation>Anwendungsfehler</translation>
    </message>
    <message>
        <source>Exception %1: %2</source>
        <translation>Ausnahme %1: %2</translation>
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
        <translation>Aufruf: kelvory [-C ORDNER | --default-folder] [--add]
Eine Erinnerung für den Desktop: zeigt zur Minute jedes Termins eine Erinnerung, spielt einen Klang und führt
seine Aktion aus.

Optionen:
  -C ORDNER, --directory ORDNER
                           zuerst nach ORDNER wechseln; das Programm arbeitet in seinem Arbeitsordner, mit
                           qrd.mdb (die Termine; mit kelvory-init anlegen), alarm.wav und FORM.INI
  --default-folder         in ~/.local/share/kelvory ($XDG_DATA_HOME/kelvory) arbeiten und dort zuerst
                           anlegen, was fehlt, wie kelvory-init es tut (so startet der Menüeintrag)
  --add                    den Assistenten für einen neuen Termin öffnen: in dem Exemplar, das im Ordner
                           läuft, sonst sobald das Hauptfenster erscheint („Termin hinzufügen“ des Menüeintrags)
  -h, --help               diese Hilfe zeigen und beenden
  --version                Version und Lizenz zeigen und beenden

Einstellungen: ~/.config/kelvory/kelvory.conf ([General] DownloadFolder=..., HomePage=...).
Umgebung: KELVORY_TRACE=1 schreibt Zeitmessungen in die Standardfehlerausgabe.

Pro Sitzung läuft nur ein Exemplar. Rückgabewerte: 0 bei normalem Ende und für ein zweites Exemplar,
1 wenn das Programm nicht starten kann (kein qrd.mdb, ein beschädigtes qrd.mdb, kein alarm.wav), 2 bei einer
unbekannten Option (oder -C zusammen mit --default-folder).
</translation>
    </message>
    <message>
        <source>%1 needs a folder</source>
        <translation>%1 braucht einen Ordner</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>unbekannte Option %1</translation>
    </message>
    <message>
        <source>-C and --default-folder exclude each other</source>
        <translation>-C und --default-folder schließen einander aus</translation>
    </message>
</context>
<context>
    <name>kelvory-ctl</name>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 braucht einen Wert</translation>
    </message>
    <message>
        <source>%1 is given twice</source>
        <translation>%1 ist zweimal angegeben</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>unbekannte Option %1</translation>
    </message>
    <message>
        <source>%1 is busy: gave up after waiting %2 ms for another program&apos;s lock; not done</source>
        <translation>%1 ist belegt: nach %2 ms Warten auf die Sperre eines anderen Programms aufgegeben; nicht erledigt</translation>
    </message>
    <message>
        <source>%1 does not exist (create it with kelvory-init)</source>
        <translation>%1 ist nicht vorhanden (mit kelvory-init anlegen)</translation>
    </message>
    <message>
        <source>this minute</source>
        <translation>in dieser Minute</translation>
    </message>
    <message>
        <source>in %1 min</source>
        <translation>in %1 min</translation>
    </message>
    <message>
        <source>in %1 h %2 min</source>
        <translation>in %1 h %2 min</translation>
    </message>
    <message>
        <source>in %1 d %2 h</source>
        <translation>in %1 T %2 h</translation>
    </message>
    <message>
        <source>--priority must be lowest, low, normal, high or highest, not &apos;%1&apos;</source>
        <translation>--priority muss lowest, low, normal, high oder highest sein, nicht „%1“</translation>
    </message>
    <message>
        <source>add needs a SUBJECT</source>
        <translation>add braucht einen BETREFF</translation>
    </message>
    <message>
        <source>add takes one SUBJECT (quote it): %1</source>
        <translation>add nimmt einen BETREFF (in Anführungszeichen setzen): %1</translation>
    </message>
    <message>
        <source>add needs --at WHEN</source>
        <translation>add braucht --at WANN</translation>
    </message>
    <message>
        <source>%1 needs a non-empty value</source>
        <translation>%1 braucht einen nicht leeren Wert</translation>
    </message>
    <message>
        <source>one action only, not %1</source>
        <translation>nur eine Aktion, nicht %1</translation>
    </message>
    <message>
        <source> and </source>
        <translation> und </translation>
    </message>
    <message>
        <source>--kill needs a program&apos;s file name</source>
        <translation>--kill braucht den Dateinamen eines Programms</translation>
    </message>
    <message>
        <source>no readable sound file %1</source>
        <translation>keine lesbare Klangdatei %1</translation>
    </message>
    <message>
        <source>--at %1</source>
        <translation>--at %1</translation>
    </message>
    <message>
        <source>, then %1</source>
        <translation>, dann %1</translation>
    </message>
    <message>
        <source>list takes no arguments: %1</source>
        <translation>list nimmt keine Argumente: %1</translation>
    </message>
    <message>
        <source>event %1: %2
</source>
        <translation>Termin %1: %2
</translation>
    </message>
    <message>
        <source>event %1: the repeat rule &quot;%2&quot; is none of daily, weekdays, weekly, monthly or yearly: it fires once
</source>
        <translation>Termin %1: die Wiederholungsregel „%2“ ist keine von daily, weekdays, weekly, monthly oder yearly: er wird einmal ausgelöst
</translation>
    </message>
    <message>
        <source>export takes no arguments: %1</source>
        <translation>export nimmt keine Argumente: %1</translation>
    </message>
    <message>
        <source>-o is given twice</source>
        <translation>-o ist zweimal angegeben</translation>
    </message>
    <message>
        <source>the events&apos; UIDs are not kept in %1: %2
</source>
        <translation>die UIDs der Termine werden nicht in %1 festgehalten: %2
</translation>
    </message>
    <message>
        <source>event %1 left out: %2
</source>
        <translation>Termin %1 ausgelassen: %2
</translation>
    </message>
    <message>
        <source>exported %1 events
</source>
        <translation>%1 Termine exportiert
</translation>
    </message>
    <message>
        <source>cannot write %1: %2 (nothing written)</source>
        <translation>%1 kann nicht geschrieben werden: %2 (nichts geschrieben)</translation>
    </message>
    <message>
        <source>exported %1 events to %2
</source>
        <translation>%1 Termine nach %2 exportiert
</translation>
    </message>
    <message>
        <source>cannot read standard input</source>
        <translation>die Standardeingabe kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>%1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>line %1 %2 &quot;%3&quot;</source>
        <translation>Zeile %1 %2 „%3“</translation>
    </message>
    <message>
        <source>import needs one FILE (or - for standard input)</source>
        <translation>import braucht eine DATEI (oder - für die Standardeingabe)</translation>
    </message>
    <message>
        <source>standard input</source>
        <translation>Standardeingabe</translation>
    </message>
    <message>
        <source>%1:%2: %3; nothing imported</source>
        <translation>%1:%2: %3; nichts importiert</translation>
    </message>
    <message>
        <source>%1: %2; nothing imported</source>
        <translation>%1: %2; nichts importiert</translation>
    </message>
    <message>
        <source>%1 skipped: %2
</source>
        <translation>%1 übersprungen: %2
</translation>
    </message>
    <message>
        <source>%1 skipped: its UID %2 came before in this file
</source>
        <translation>%1 übersprungen: seine UID %2 kam in dieser Datei schon vor
</translation>
    </message>
    <message>
        <source>%1 skipped: %2 (--once-for-unsupported imports it once)
</source>
        <translation>%1 übersprungen: %2 (--once-for-unsupported importiert ihn einmalig)
</translation>
    </message>
    <message>
        <source>%1 imported once: %2
</source>
        <translation>%1 einmalig importiert: %2
</translation>
    </message>
    <message>
        <source>%1: its action &quot;%2&quot; is not imported, it only alarms (--with-actions keeps it)
</source>
        <translation>%1: seine Aktion „%2“ wird nicht importiert, er gibt nur den Alarm (--with-actions behält sie)
</translation>
    </message>
    <message>
        <source>%1 has no UID: importing it again adds it again
</source>
        <translation>%1 hat keine UID: ein erneuter Import fügt ihn erneut hinzu
</translation>
    </message>
    <message>
        <source>%1: event %2 changed meanwhile; left as it is
</source>
        <translation>%1: Termin %2 wurde inzwischen geändert; bleibt, wie er ist
</translation>
    </message>
    <message>
        <source>imported %1 new, %2 updated, %3 unchanged; skipped %4 passed (--all imports them), %5 others
</source>
        <translation>%1 neu, %2 aktualisiert, %3 unverändert importiert; übersprungen: %4 vergangene (--all importiert sie), %5 andere
</translation>
    </message>
    <message>
        <source>sync takes no arguments: %1</source>
        <translation>sync nimmt keine Argumente: %1</translation>
    </message>
    <message>
        <source>no calendar to sync with: %1 has no [Sync] Url=</source>
        <translation>kein Kalender zum Abgleichen: %1 hat kein [Sync] Url=</translation>
    </message>
    <message>
        <source>not brought in: %1
</source>
        <translation>nicht übernommen: %1
</translation>
    </message>
    <message>
        <source>%1 events the calendar no longer lists are kept here; &quot;kelvory-ctl sync --accept-deletions&quot; deletes them
</source>
        <translation>%1 Termine, die der Kalender nicht mehr nennt, bleiben hier; „kelvory-ctl sync --accept-deletions“ löscht sie
</translation>
    </message>
    <message>
        <source>sync with %1: %2 (%3 so far)</source>
        <translation>Abgleich mit %1: %2 (%3 bis dahin)</translation>
    </message>
    <message>
        <source>synced with %1: %2
</source>
        <translation>abgeglichen mit %1: %2
</translation>
    </message>
    <message>
        <source>%1 needs at least one ID</source>
        <translation>%1 braucht mindestens eine NUMMER</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not an event id (ids are whole numbers from 1)</source>
        <translation>„%1“ ist keine Terminnummer (Nummern sind ganze Zahlen ab 1)</translation>
    </message>
    <message>
        <source>removed %1</source>
        <translation>%1 entfernt</translation>
    </message>
    <message>
        <source>refused %1</source>
        <translation>%1 abgelehnt</translation>
    </message>
    <message>
        <source>unrefused %1</source>
        <translation>%1 wieder angenommen</translation>
    </message>
    <message>
        <source>no event with id %1
</source>
        <translation>kein Termin mit der Nummer %1
</translation>
    </message>
    <message>
        <source>event %1 was changed by another program meanwhile; left as it is
</source>
        <translation>Termin %1 wurde inzwischen von einem anderen Programm geändert; bleibt, wie er ist
</translation>
    </message>
    <message>
        <source>try &apos;kelvory-ctl --help&apos;
</source>
        <translation>siehe „kelvory-ctl --help“
</translation>
    </message>
    <message>
        <source>%1 needs a folder</source>
        <translation>%1 braucht einen Ordner</translation>
    </message>
    <message>
        <source>no command given (add, list, remove, refuse, unrefuse, export, import or sync)</source>
        <translation>kein Befehl angegeben (add, list, remove, refuse, unrefuse, export, import oder sync)</translation>
    </message>
    <message>
        <source>unknown command &apos;%1&apos; (add, list, remove, refuse, unrefuse, export, import or sync)</source>
        <translation>unbekannter Befehl „%1“ (add, list, remove, refuse, unrefuse, export, import oder sync)</translation>
    </message>
    <message>
        <source>cannot change into %1</source>
        <translation>kann nicht nach %1 wechseln</translation>
    </message>
    <message>
        <source>the program&apos;s formats recorded in clock-formats (%1) are not installed here; this command&apos;s own are used
</source>
        <translation>die in clock-formats festgehaltenen Formate des Programms (%1) sind hier nicht installiert; die eigenen dieses Befehls gelten
</translation>
    </message>
    <message>
        <source>&apos;YYYY-MM-DD HH:MM&apos;, &apos;YYYY-MM-DDTHH:MM&apos;, &apos;HH:MM&apos;, &apos;tomorrow HH:MM&apos;, &apos;+Nm&apos; or &apos;+Nh&apos;</source>
        <translation>„YYYY-MM-DD HH:MM“, „YYYY-MM-DDTHH:MM“, „HH:MM“, „tomorrow HH:MM“, „+Nm“ oder „+Nh“</translation>
    </message>
    <message>
        <source>no time given: use %1</source>
        <translation>keine Zeit angegeben: %1 verwenden</translation>
    </message>
    <message>
        <source>&apos;%1&apos;: the count must be at least 1</source>
        <translation>„%1“: die Anzahl muss mindestens 1 sein</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is too far ahead</source>
        <translation>„%1“ liegt zu weit in der Zukunft</translation>
    </message>
    <message>
        <source>&apos;%1&apos;: there is no day %2-%3-%4</source>
        <translation>„%1“: es gibt keinen Tag %2-%3-%4</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a time: use %2</source>
        <translation>„%1“ ist keine Zeit: %2 verwenden</translation>
    </message>
    <message>
        <source>&apos;%1&apos;: the hour must be 00 to 23</source>
        <translation>„%1“: die Stunde muss 00 bis 23 sein</translation>
    </message>
    <message>
        <source>&apos;%1&apos;: the minute must be 00 to 59</source>
        <translation>„%1“: die Minute muss 00 bis 59 sein</translation>
    </message>
    <message>
        <source>&apos;%1&apos;: %2 does not occur on %3 (the clock skips it)</source>
        <translation>„%1“: %2 kommt am %3 nicht vor (die Uhr überspringt es)</translation>
    </message>
    <message>
        <source>&apos;%1&apos; has passed: %2 is before now (%3)</source>
        <translation>„%1“ ist vorbei: %2 liegt vor jetzt (%3)</translation>
    </message>
    <message>
        <source>--advance must be whole minutes from 1 to %1, not &apos;%2&apos;</source>
        <translation>--advance muss eine ganze Minutenzahl von 1 bis %1 sein, nicht „%2“</translation>
    </message>
    <message>
        <source>--repeat %1: it ends (UNTIL) before --at</source>
        <translation>--repeat %1: die Regel endet (UNTIL) vor --at</translation>
    </message>
    <message>
        <source>added %1: fires %2 %3 (%4, %5)%6%7
</source>
        <translation>%1 hinzugefügt: wird ausgelöst %2 %3 (%4, %5)%6%7
</translation>
    </message>
    <message>
        <source>, warns %1 minutes before</source>
        <translation>, warnt %1 Minuten vorher</translation>
    </message>
    <message>
        <source>--repeat must be daily, weekdays, weekly, monthly, yearly or an RFC 5545 rule (FREQ=...), not &apos;%1&apos;</source>
        <translation>--repeat muss daily, weekdays, weekly, monthly, yearly oder eine Regel nach RFC 5545 (FREQ=...) sein, nicht „%1“</translation>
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
        <translation>Aufruf: kelvory-ctl [-C ORDNER] BEFEHL [ARGUMENTE]
Fügt Kelvorys Termine in einem Terminal oder Skript hinzu, listet, lehnt ab und entfernt sie. Funktioniert,
ob kelvory läuft oder nicht; ein laufendes kelvory löst aus, was dieser Befehl schreibt.

Befehle:
  add BETREFF --at WANN [AKTION] [--repeat REGEL] [--advance MIN] [--sound DATEI] [--priority P] [--notes TEXT]
      Fügt einen Termin hinzu und gibt seine Nummer aus und wann er ausgelöst wird. Ohne Aktion gibt
      es nur den Alarm.
      AKTION ist eine von:
        --run BEFEHL        ein Programm starten (eine Befehlszeile, nach Shell-Wortregeln geteilt, ohne Shell)
        --open ADRESSE      eine Webadresse oder ein Dokument öffnen
        --kill NAME         jeden Prozess dieses Programms beenden (sein Dateiname; ein Ordner fällt weg)
        --download ADRESSE  die Datei in den Download-Ordner herunterladen
        --shutdown          den Rechner ausschalten
        --restart           den Rechner neu starten
      --repeat REGEL        nach jedem Auslösen erneut auslösen: daily (täglich), weekdays (Montag bis
                            Freitag), weekly (wöchentlich), monthly (am selben Tag; der letzte Tag eines
                            Monats, der ihn nicht hat) oder yearly (jährlich; der 29. Februar fällt in
                            anderen Jahren auf den 28. Februar), oder eine Regel nach RFC 5545 wie
                            FREQ=WEEKLY;INTERVAL=2;BYDAY=MO,WE;UNTIL=20270331T235959 (UNTIL in
                            Ortszeit; WANN ist ihr erstes Auftreten, COUNT zählt es); ohne sie einmal
      --advance MIN         MIN Minuten vor jedem Auftreten warnen (Hinweis und Ton, keine Aktion)
      --sound DATEI         DATEI statt alarm.wav spielen (sie muss vorhanden sein; mit vollem Pfad gespeichert)
      --priority P          lowest, low, normal, high oder highest (oder 0 bis 4)
      --notes TEXT          freie Notizen
  list [--all] [--json]
      Die Termine in der Reihenfolge ihrer Fälligkeit: Nummer, wann (in Ihren Datums- und Zeitformaten),
      Wiederholungsregel (eine Kalenderregel in Worten), Art, Zustand, Betreff, Pfad; ein Text, der für
      seine Spalte zu lang ist, wird gekürzt und endet auf „…“. Vergangene Termine fehlen, außer mit
      --all; ein sich wiederholender Termin erscheint immer (kelvory rückt ihn beim Start auf sein
      nächstes Auftreten vor). Termine, deren Datum oder Uhrzeit nicht so geschrieben ist, wie die Uhr
      schreibt, erscheinen immer, als „never due“ markiert (die Gründe gehen in die
      Standardfehlerausgabe): Sie können nie ausgelöst werden. --json gibt für Skripte jede Spalte jedes
      Termins vollständig aus, mit &quot;state&quot; upcoming, passed oder never, &quot;due&quot; als YYYY-MM-DDTHH:MM (null
      bei never), &quot;problem&quot;, &quot;repeat&quot; (der gespeicherte REPEAT-Text), &quot;rule&quot; (once, daily, ..., custom
      für eine Kalenderregel; null für einen Text, der keine Regel ist: er wird einmal ausgelöst) und
      &quot;words&quot; (die Regel, wie die Liste sie nennt: „Alle 2 Wochen am Montag und Mittwoch, bis
      31.03.2027“).
  export [--all] [-o DATEI]
      Schreibt die Termine als iCalendar-Datei (RFC 5545) in die Standardausgabe oder nach DATEI: die,
      die die Liste zeigt, mit --all auch vergangene. Termine, die nie ausgelöst werden können, fehlen und
      werden in der Standardfehlerausgabe genannt.
  import [--all] [--once-for-unsupported] [--with-actions] DATEI|-
      Fügt die Termine (VEVENT) und Aufgaben (VTODO) einer iCalendar-Datei hinzu, oder der
      Standardeingabe bei -, zu ihrer Anfangs- oder Fälligkeitszeit in Ortszeit, mit einem Alarm ganze
      Minuten vor dem Anfang als Vorwarnung (ein anderer Alarm bestimmt stattdessen die Minute);
      ganztägige Termine ohne Alarm um 09:00. Schon importierte Termine (dieselbe UID) werden
      aktualisiert, wo sie sich geändert haben, daher fügt ein erneuter Import nichts hinzu. Vergangene
      Termine werden übersprungen, außer mit --all. Regeln, ihre Ausnahmen (EXDATE) und Alarme vor dem
      Anfang (eine Vorwarnung) werden übernommen; ein verschobenes Auftreten (RECURRENCE-ID) wird ein
      eigener Termin. Eine Wiederholungsregel, der Kelvory nicht folgen kann (mehrere RRULEs, RDATE,
      jede Sekunde, ...), überspringt den Termin und nennt ihn und den Grund, oder er wird mit
      --once-for-unsupported einmalig importiert. Aktionen (starten, öffnen, beenden, herunterladen,
      ausschalten, neu starten), die kelvory-ctl export geschrieben hat, werden nur mit --with-actions
      importiert; ohne es geben solche Termine nur den Alarm. Eine Datei, die sich nicht lesen lässt,
      wird mit ihrer Zeile abgelehnt, und nichts wird geschrieben.
  sync [--accept-deletions]
      Gleicht die Termine einmal mit dem CalDAV-Kalender des Abschnitts [Sync] der Einstellungsdatei ab
      (Url, User; das Passwort aus dem Secret Service oder ~/.netrc): sendet, was sich hier geändert hat,
      schreibt, was sich dort geändert hat, löscht, was auf einer Seite gelöscht wurde. Rückgabewert 1 mit
      dem Grund, wenn der Server nicht erreichbar ist oder ablehnt oder seine Liste nicht vollständig ist;
      was vorher getan wurde, bleibt getan, und der nächste Abgleich macht dort weiter. Lässt der Kalender
      auf einmal mehr als die Hälfte der abgeglichenen Termine fallen, bleiben sie hier, bis
      --accept-deletions gegeben wird oder der Kalender sie wieder nennt.
  remove NUMMER...          löscht die Termine
  refuse NUMMER...          markiert die Termine als abgelehnt (durchgestrichen; sie werden weiter zu ihrer
                            Minute ausgelöst)
  unrefuse NUMMER...        nimmt die Markierung wieder weg

WANN ist eines von:
  2026-12-24 09:00   2026-12-24T09:00   ein Tag und eine Minute
  09:00              heute, oder morgen, wenn diese Minute vorbei ist
  today 09:00        nur heute
  tomorrow 09:00     morgen
  +15m  +2h          Minuten oder Stunden ab jetzt
Die aktuelle Minute gilt als noch nicht vorbei; eine frühere Minute wird abgelehnt.

Optionen:
  -C ORDNER, --directory ORDNER
                           zuerst nach ORDNER wechseln (der Ordner mit qrd.mdb, wie kelvory -C ORDNER)
  --own-formats            Datum und Uhrzeit in den LC_TIME-Texten dieses Befehls schreiben und lesen,
                           nicht in denen des Programms, das im Ordner läuft
  -h, --help               diese Hilfe zeigen und beenden
  --version                Version und Lizenz zeigen und beenden

Die Termindatei qrd.mdb wird hier nie angelegt (das tut kelvory-init). Datum und Uhrzeit werden in den
Formaten geschrieben, mit denen das laufende kelvory vergleicht und die es in der Datei clock-formats des
Ordners festhält; ohne diese Datei (oder mit --own-formats) in denen der LC_TIME-Locale (LC_ALL, dann
LC_TIME, dann LANG). Jeder Schreibvorgang wartet bis zu 3 s auf die Sperre eines anderen Programms, ist
eine Transaktion und ändert einen Termin nur, wenn er noch enthält, was dieser Befehl gelesen hat. Die
Nummern sind SQLite-Zeilennummern; eine Nummer kann wiederkehren, nachdem ihr Termin entfernt wurde.

Rückgabewerte: 0 erledigt, 1 abgelehnt (ein vergangener Zeitpunkt, keine solche Nummer, kein qrd.mdb,
die Datei belegt oder inzwischen geändert, eine iCalendar-Datei, die sich nicht lesen lässt, ein
fehlgeschlagener Abgleich), 2 eine Befehlszeile, die nicht verstanden wird.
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
        <translation>Aufruf: kelvory-init [ORDNER]
Bereitet einen Arbeitsordner für kelvory vor: legt ORDNER an (Vorgabe ~/.local/share/kelvory),
eine leere Termindatei qrd.mdb (nur für Sie lesbar) und den eingebauten Alarmklang alarm.wav.
Vorhandene Dateien bleiben, wie sie sind.

Optionen:
  -h, --help  diese Hilfe zeigen und beenden
  --version   Version und Lizenz zeigen und beenden
  --          beendet die Optionen: was folgt, ist ORDNER, auch wenn es mit „-“ beginnt

Rückgabewerte: 0 erledigt (auch wenn die Dateien schon da waren), 1 ein Ordner oder eine Datei, die
sich nicht anlegen lässt, 2 eine Befehlszeile, die nicht verstanden wird.
</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>unbekannte Option %1</translation>
    </message>
    <message>
        <source>one DIR only, not %1</source>
        <translation>nur ein ORDNER, nicht %1</translation>
    </message>
</context>
<context>
    <name>kelvory::AlertWindow</name>
    <message>
        <source>Kelvory alert</source>
        <translation>Kelvory-Erinnerung</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Vorherige</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Nächste</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Snooze</source>
        <translation>Schlummern</translation>
    </message>
    <message>
        <source>%1 minutes</source>
        <translation>%1 Minuten</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 von %2</translation>
    </message>
    <message>
        <source>Kelvory alert %1</source>
        <translation>Kelvory-Erinnerung %1</translation>
    </message>
    <message>
        <source>Snoozes for five minutes; its menu (Menu key or Shift+F10) has the other lengths</source>
        <translation>Schlummert fünf Minuten; das Menü (Menütaste oder Umschalt+F10) bietet die anderen Längen</translation>
    </message>
</context>
<context>
    <name>kelvory::ClockPicker</name>
    <message>
        <source>Left click: hour, right click: minute</source>
        <translation>Linksklick: Stunde, Rechtsklick: Minute</translation>
    </message>
    <message>
        <source>Arrow keys: a minute; Page Up and Page Down: an hour</source>
        <translation>Pfeiltasten: eine Minute; Bild auf und Bild ab: eine Stunde</translation>
    </message>
    <message>
        <source>Morning or afternoon: %1</source>
        <translation>Vormittag oder Nachmittag: %1</translation>
    </message>
</context>
<context>
    <name>kelvory::DatePicker</name>
    <message>
        <source>Previous month</source>
        <translation>Voriger Monat</translation>
    </message>
    <message>
        <source>Next month</source>
        <translation>Nächster Monat</translation>
    </message>
    <message>
        <source>Open the calendar</source>
        <translation>Kalender öffnen</translation>
    </message>
</context>
<context>
    <name>kelvory::DesktopNotifications</name>
    <message>
        <source>Dismiss</source>
        <translation>Verwerfen</translation>
    </message>
    <message>
        <source>Snooze %1 minutes</source>
        <translation>%1 Minuten schlummern</translation>
    </message>
</context>
<context>
    <name>kelvory::Dispatcher</name>
    <message>
        <source>&apos;%1&apos;: %2. Alarms still fire, but fired events cannot be removed from it; each fires once while the program runs.</source>
        <translation>„%1“: %2. Alarme werden weiter ausgelöst, aber ausgelöste Termine können nicht daraus entfernt werden; jeder wird einmal ausgelöst, solange das Programm läuft.</translation>
    </message>
    <message>
        <source>Sound not played: %1 (%2).</source>
        <translation>Klang nicht abgespielt: %1 (%2).</translation>
    </message>
    <message>
        <source>Sound not played: %1 (%2); %3 instead.</source>
        <translation>Klang nicht abgespielt: %1 (%2); stattdessen %3.</translation>
    </message>
    <message>
        <source>Sound not played: %1 (%2), nor %3 (%4).</source>
        <translation>Klang nicht abgespielt: %1 (%2), auch nicht %3 (%4).</translation>
    </message>
    <message>
        <source>&quot;%1&quot; came from the calendar with the action &quot;%2&quot;, which this computer did not give it: here it only alerts. Edit it here to let it run here.</source>
        <translation>„%1“ kam aus dem Kalender mit der Aktion „%2“, die dieser Rechner ihm nicht gegeben hat: Hier gibt es nur die Erinnerung. Bearbeiten Sie es hier, damit die Aktion hier läuft.</translation>
    </message>
</context>
<context>
    <name>kelvory::Download</name>
    <message>
        <source>no data for %1 s</source>
        <translation>seit %1 s keine Daten</translation>
    </message>
    <message>
        <source>not a web address</source>
        <translation>keine Webadresse</translation>
    </message>
    <message>
        <source>the address names no file</source>
        <translation>die Adresse nennt keine Datei</translation>
    </message>
    <message>
        <source>too many redirects (%1)</source>
        <translation>zu viele Weiterleitungen (%1)</translation>
    </message>
    <message>
        <source>cannot create the folder &apos;%1&apos;</source>
        <translation>der Ordner „%1“ kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is a link; nothing is written through it</source>
        <translation>„%1“ ist eine Verknüpfung; über sie wird nichts geschrieben</translation>
    </message>
    <message>
        <source>cannot create &apos;%1&apos;: %2</source>
        <translation>„%1“ kann nicht angelegt werden: %2</translation>
    </message>
    <message>
        <source>I/O error: %1</source>
        <translation>Ein-/Ausgabefehler: %1</translation>
    </message>
    <message>
        <source>%1 (download of &apos;%2&apos;)</source>
        <translation>%1 (Herunterladen von „%2“)</translation>
    </message>
    <message>
        <source>Download of &apos;%1&apos; failed: %2</source>
        <translation>Herunterladen von „%1“ fehlgeschlagen: %2</translation>
    </message>
    <message>
        <source>Kelvory&apos;s network module cannot be loaded (%1)</source>
        <translation>Kelvorys Netzwerkmodul lässt sich nicht laden (%1)</translation>
    </message>
</context>
<context>
    <name>kelvory::DownloadProgress</name>
    <message>
        <source>%1 bytes</source>
        <translation>%1 Bytes</translation>
    </message>
    <message>
        <source>%1 KB</source>
        <translation>%1 KB</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 MB</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>Wird heruntergeladen</translation>
    </message>
    <message>
        <source>File :</source>
        <translation>Datei:</translation>
    </message>
    <message>
        <source>Progress :</source>
        <translation>Fortschritt:</translation>
    </message>
    <message>
        <source>Transfer rate :</source>
        <translation>Übertragungsrate:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>File : %1 from %2</source>
        <translation>Datei: %1 von %2</translation>
    </message>
    <message>
        <source>Progress : %1 of %2</source>
        <translation>Fortschritt: %1 von %2</translation>
    </message>
    <message>
        <source>Progress : %1</source>
        <translation>Fortschritt: %1</translation>
    </message>
    <message>
        <source>Transfer rate : %1/s</source>
        <translation>Übertragungsrate: %1/s</translation>
    </message>
    <message>
        <source>Transfer rate : no data for %1 s</source>
        <translation>Übertragungsrate: seit %1 s keine Daten</translation>
    </message>
    <message>
        <source>Download failed</source>
        <translation>Herunterladen fehlgeschlagen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>kelvory::EventListModel</name>
    <message>
        <source>None</source>
        <translation>Keins</translation>
    </message>
    <message>
        <source>Subject</source>
        <translation>Betreff</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Ereignis</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Repeats</source>
        <translation>Wiederholt sich</translation>
    </message>
    <message>
        <source>Once</source>
        <translation>Einmalig</translation>
    </message>
    <message>
        <source>Refused</source>
        <translation>Abgelehnt</translation>
    </message>
    <message>
        <source>Not refused</source>
        <translation>Nicht abgelehnt</translation>
    </message>
</context>
<context>
    <name>kelvory::RepeatWords</name>
    <message>
        <source>Monday</source>
        <translation>Montag</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Dienstag</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Mittwoch</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Donnerstag</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Freitag</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Samstag</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Sonntag</translation>
    </message>
    <message>
        <source>January</source>
        <translation>Januar</translation>
    </message>
    <message>
        <source>February</source>
        <translation>Februar</translation>
    </message>
    <message>
        <source>March</source>
        <translation>März</translation>
    </message>
    <message>
        <source>April</source>
        <translation>April</translation>
    </message>
    <message>
        <source>May</source>
        <translation>Mai</translation>
    </message>
    <message>
        <source>June</source>
        <translation>Juni</translation>
    </message>
    <message>
        <source>July</source>
        <translation>Juli</translation>
    </message>
    <message>
        <source>August</source>
        <translation>August</translation>
    </message>
    <message>
        <source>September</source>
        <translation>September</translation>
    </message>
    <message>
        <source>October</source>
        <translation>Oktober</translation>
    </message>
    <message>
        <source>November</source>
        <translation>November</translation>
    </message>
    <message>
        <source>December</source>
        <translation>Dezember</translation>
    </message>
    <message>
        <source>month %1</source>
        <translation>Monat %1</translation>
    </message>
    <message>
        <source>%1 and %2 more</source>
        <translation>%1 und %2 weitere</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <comment>the last two items of a list</comment>
        <translation>%1 und %2</translation>
    </message>
    <message>
        <source>first</source>
        <translation>erste</translation>
    </message>
    <message>
        <source>second</source>
        <translation>zweite</translation>
    </message>
    <message>
        <source>third</source>
        <translation>dritte</translation>
    </message>
    <message>
        <source>fourth</source>
        <translation>vierte</translation>
    </message>
    <message>
        <source>fifth</source>
        <translation>fünfte</translation>
    </message>
    <message>
        <source>last</source>
        <translation>letzte</translation>
    </message>
    <message>
        <source>second to last</source>
        <translation>vorletzte</translation>
    </message>
    <message>
        <source>third to last</source>
        <translation>drittletzte</translation>
    </message>
    <message>
        <source>number %1</source>
        <translation>Nr. %1</translation>
    </message>
    <message>
        <source>number %1 from the end</source>
        <translation>Nr. %1 vom Ende</translation>
    </message>
    <message>
        <source>the first %1</source>
        <comment>a weekday</comment>
        <translation>ersten %1</translation>
    </message>
    <message>
        <source>the second %1</source>
        <comment>a weekday</comment>
        <translation>zweiten %1</translation>
    </message>
    <message>
        <source>the third %1</source>
        <comment>a weekday</comment>
        <translation>dritten %1</translation>
    </message>
    <message>
        <source>the fourth %1</source>
        <comment>a weekday</comment>
        <translation>vierten %1</translation>
    </message>
    <message>
        <source>the fifth %1</source>
        <comment>a weekday</comment>
        <translation>fünften %1</translation>
    </message>
    <message>
        <source>the last %1</source>
        <comment>a weekday</comment>
        <translation>letzten %1</translation>
    </message>
    <message>
        <source>the second to last %1</source>
        <comment>a weekday</comment>
        <translation>vorletzten %1</translation>
    </message>
    <message>
        <source>%1 number %2</source>
        <comment>a weekday and its place</comment>
        <translation>%1 Nr. %2</translation>
    </message>
    <message>
        <source>%1 number %2 from the end</source>
        <comment>a weekday and its place</comment>
        <translation>%1 Nr. %2 vom Ende</translation>
    </message>
    <message>
        <source>%1 from the end</source>
        <translation>%1 vom Ende</translation>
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
        <translation>„%1“ (kein Datum)</translation>
    </message>
    <message>
        <source>except %1</source>
        <translation>außer %1</translation>
    </message>
    <message>
        <source>Every %1 seconds</source>
        <translation>Alle %1 Sekunden</translation>
    </message>
    <message>
        <source>Every second</source>
        <translation>Jede Sekunde</translation>
    </message>
    <message>
        <source>Every %1 minutes</source>
        <translation>Alle %1 Minuten</translation>
    </message>
    <message>
        <source>Every minute</source>
        <translation>Jede Minute</translation>
    </message>
    <message>
        <source>Every %1 hours</source>
        <translation>Alle %1 Stunden</translation>
    </message>
    <message>
        <source>Every hour</source>
        <translation>Jede Stunde</translation>
    </message>
    <message>
        <source>Hourly</source>
        <translation>Stündlich</translation>
    </message>
    <message>
        <source>Every %1 days</source>
        <translation>Alle %1 Tage</translation>
    </message>
    <message>
        <source>Every day</source>
        <translation>Jeden Tag</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>Täglich</translation>
    </message>
    <message>
        <source>Every %1 weeks</source>
        <translation>Alle %1 Wochen</translation>
    </message>
    <message>
        <source>Every week</source>
        <translation>Jede Woche</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>Wöchentlich</translation>
    </message>
    <message>
        <source>Every %1 months</source>
        <translation>Alle %1 Monate</translation>
    </message>
    <message>
        <source>Every month</source>
        <translation>Jeden Monat</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>Monatlich</translation>
    </message>
    <message>
        <source>Every %1 years</source>
        <translation>Alle %1 Jahre</translation>
    </message>
    <message>
        <source>Every year</source>
        <translation>Jedes Jahr</translation>
    </message>
    <message>
        <source>Yearly</source>
        <translation>Jährlich</translation>
    </message>
    <message>
        <source>only the %1 of these in each week</source>
        <translation>davon nur der %1 in jeder Woche</translation>
    </message>
    <message>
        <source>only the %1 of these in each month</source>
        <translation>davon nur der %1 in jedem Monat</translation>
    </message>
    <message>
        <source>only the %1 of these in each year</source>
        <translation>davon nur der %1 in jedem Jahr</translation>
    </message>
    <message>
        <source>only the %1 of these in each day</source>
        <translation>davon nur der %1 an jedem Tag</translation>
    </message>
    <message>
        <source>only the %1 of these in each period</source>
        <translation>davon nur der %1 in jedem Zeitraum</translation>
    </message>
    <message>
        <source>in the %1 calendar</source>
        <translation>im Kalender %1</translation>
    </message>
    <message>
        <source>%1 (leap month)</source>
        <translation>%1 (Schaltmonat)</translation>
    </message>
    <message>
        <source>in %1</source>
        <comment>months</comment>
        <translation>im %1</translation>
    </message>
    <message>
        <source>in week %1 of the year</source>
        <translation>in Kalenderwoche %1</translation>
    </message>
    <message>
        <source>on day %1 of the year</source>
        <translation>am %1. Tag des Jahres</translation>
    </message>
    <message>
        <source>on day %1</source>
        <comment>of the month</comment>
        <translation>am Tag %1</translation>
    </message>
    <message>
        <source>the last day</source>
        <translation>letzten Tag</translation>
    </message>
    <message>
        <source>day %1 from the end</source>
        <translation>Tag %1 vom Ende</translation>
    </message>
    <message>
        <source>day %1</source>
        <translation>Tag %1</translation>
    </message>
    <message>
        <source>on %1</source>
        <comment>days of the month</comment>
        <translation>am %1</translation>
    </message>
    <message>
        <source>(months without day %1 are left out)</source>
        <translation>(Monate ohne Tag %1 entfallen)</translation>
    </message>
    <message>
        <source>on Monday to Friday</source>
        <translation>von Montag bis Freitag</translation>
    </message>
    <message>
        <source>on %1</source>
        <comment>weekdays</comment>
        <translation>am %1</translation>
    </message>
    <message>
        <source>at hour %1</source>
        <translation>zur Stunde %1</translation>
    </message>
    <message>
        <source>at minute %1</source>
        <translation>zur Minute %1</translation>
    </message>
    <message>
        <source>at second %1</source>
        <translation>zur Sekunde %1</translation>
    </message>
    <message>
        <source>(weeks start on %1)</source>
        <translation>(Wochen beginnen am %1)</translation>
    </message>
    <message>
        <source>a day a month lacks falls on the day before</source>
        <translation>ein Tag, den ein Monat nicht hat, fällt auf den Tag davor</translation>
    </message>
    <message>
        <source>a day a month lacks falls on the day after</source>
        <translation>ein Tag, den ein Monat nicht hat, fällt auf den Tag danach</translation>
    </message>
    <message>
        <source>once</source>
        <translation>einmal</translation>
    </message>
    <message>
        <source>%1 times</source>
        <translation>%1 Mal</translation>
    </message>
    <message>
        <source>until %1</source>
        <translation>bis %1</translation>
    </message>
    <message>
        <source>with &quot;%1&quot;, which Kelvory does not read</source>
        <translation>mit „%1“, das Kelvory nicht liest</translation>
    </message>
    <message>
        <source>Once: &quot;%1&quot; is no repeat rule Kelvory reads</source>
        <translation>Einmal: „%1“ ist keine Serienregel, die Kelvory liest</translation>
    </message>
    <message>
        <source>Once: Kelvory does not follow the rule &quot;%1&quot;</source>
        <translation>Einmal: Kelvory folgt der Regel „%1“ nicht</translation>
    </message>
</context>
<context>
    <name>kelvory::RuleEditor</name>
    <message>
        <source>Custom repeat</source>
        <translation>Eigene Serie</translation>
    </message>
    <message>
        <source>Every</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Einheit</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Am</translation>
    </message>
    <message>
        <source>Mo</source>
        <translation>Mo</translation>
    </message>
    <message>
        <source>Tu</source>
        <translation>Di</translation>
    </message>
    <message>
        <source>We</source>
        <translation>Mi</translation>
    </message>
    <message>
        <source>Th</source>
        <translation>Do</translation>
    </message>
    <message>
        <source>Fr</source>
        <translation>Fr</translation>
    </message>
    <message>
        <source>Sa</source>
        <translation>Sa</translation>
    </message>
    <message>
        <source>Su</source>
        <translation>So</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Montag</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Dienstag</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Mittwoch</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Donnerstag</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Freitag</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Samstag</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Sonntag</translation>
    </message>
    <message>
        <source>On day</source>
        <translation>Am Tag</translation>
    </message>
    <message>
        <source>Day of the month</source>
        <translation>Tag des Monats</translation>
    </message>
    <message>
        <source>On the</source>
        <translation>Am</translation>
    </message>
    <message>
        <source>first</source>
        <translation>ersten</translation>
    </message>
    <message>
        <source>second</source>
        <translation>zweiten</translation>
    </message>
    <message>
        <source>third</source>
        <translation>dritten</translation>
    </message>
    <message>
        <source>fourth</source>
        <translation>vierten</translation>
    </message>
    <message>
        <source>last</source>
        <translation>letzten</translation>
    </message>
    <message>
        <source>Which weekday of the month</source>
        <translation>Welcher Wochentag im Monat</translation>
    </message>
    <message>
        <source>Weekday</source>
        <translation>Wochentag</translation>
    </message>
    <message>
        <source>Ends</source>
        <translation>Endet</translation>
    </message>
    <message>
        <source>never</source>
        <translation>nie</translation>
    </message>
    <message>
        <source>on</source>
        <translation>am</translation>
    </message>
    <message>
        <source>after</source>
        <translation>nach</translation>
    </message>
    <message>
        <source>Last day</source>
        <translation>Letzter Tag</translation>
    </message>
    <message>
        <source>Times</source>
        <translation>Anzahl</translation>
    </message>
    <message>
        <source>times</source>
        <translation>Mal</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>day</source>
        <translation>Tag</translation>
    </message>
    <message>
        <source>week</source>
        <translation>Woche</translation>
    </message>
    <message>
        <source>month</source>
        <translation>Monat</translation>
    </message>
    <message>
        <source>year</source>
        <translation>Jahr</translation>
    </message>
    <message>
        <source>days</source>
        <translation>Tage</translation>
    </message>
    <message>
        <source>weeks</source>
        <translation>Wochen</translation>
    </message>
    <message>
        <source>months</source>
        <translation>Monate</translation>
    </message>
    <message>
        <source>years</source>
        <translation>Jahre</translation>
    </message>
    <message>
        <source>Ends on: &quot;%1&quot; is no date.</source>
        <translation>Endet am: „%1“ ist kein Datum.</translation>
    </message>
    <message>
        <source>No day of this rule falls on or after %1.</source>
        <translation>Kein Tag dieser Regel liegt am %1 oder danach.</translation>
    </message>
    <message>
        <source>The event moves to its first day, %1.</source>
        <translation>Der Termin rückt auf seinen ersten Tag, den %1.</translation>
    </message>
    <message>
        <source>OK replaces: %1</source>
        <translation>OK ersetzt: %1</translation>
    </message>
</context>
<context>
    <name>kelvory::TForm2</name>
    <message>
        <source>If you want to finish wizard, you should fill Step-1.</source>
        <translation>Um den Assistenten abzuschließen, füllen Sie Schritt 1 aus.</translation>
    </message>
    <message>
        <source>This moment has passed: choose a later date or time.</source>
        <translation>Dieser Zeitpunkt ist vorbei: Wählen Sie ein späteres Datum oder eine spätere Uhrzeit.</translation>
    </message>
    <message>
        <source>This event fell due or was deleted while you were editing it, so it can no longer be saved. Close the wizard and add it again.</source>
        <translation>Der Termin wurde während der Bearbeitung fällig oder gelöscht und kann nicht gespeichert werden. Bitte neu anlegen.</translation>
    </message>
    <message>
        <source>Add Event</source>
        <translation>Termin hinzufügen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Step 1</source>
        <translation>Schritt 1</translation>
    </message>
    <message>
        <source>Step 2</source>
        <translation>Schritt 2</translation>
    </message>
    <message>
        <source>Quick</source>
        <translation>Schnell</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Abschluss</translation>
    </message>
    <message>
        <source>Choose the program or file</source>
        <translation>Programm oder Datei wählen</translation>
    </message>
    <message>
        <source>Choose the sound file</source>
        <translation>Klangdatei wählen</translation>
    </message>
    <message>
        <source>Subject</source>
        <translation>Betreff</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Ereignis</translation>
    </message>
    <message>
        <source>Priority</source>
        <translation>Priorität</translation>
    </message>
    <message>
        <source>Lowest</source>
        <translation>Sehr niedrig</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Niedrig</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Hoch</translation>
    </message>
    <message>
        <source>Highest</source>
        <translation>Sehr hoch</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>Serie</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Klang</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notizen</translation>
    </message>
    <message>
        <source>* You don&apos;t have to fill this step.</source>
        <translation>* Diesen Schritt müssen Sie nicht ausfüllen.</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Heute</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Don&apos;t fill other step</source>
        <translation>Die anderen Schritte nicht ausfüllen</translation>
    </message>
    <message>
        <source>If you don&apos;t select event, alarm will be started.</source>
        <translation>Ohne gewähltes Ereignis ertönt nur der Alarm.</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Durchsuchen</translation>
    </message>
    <message>
        <source>%1 is now &quot;%2&quot;</source>
        <translation>%1 ist jetzt „%2“</translation>
    </message>
    <message>
        <source>This event was changed elsewhere: %1. Choose Finish again to save yours.</source>
        <translation>Dieser Termin wurde anderswo geändert: %1. Wählen Sie erneut „Abschluss“, um Ihre Fassung zu speichern.</translation>
    </message>
    <message>
        <source>Not saved: %1</source>
        <translation>Nicht gespeichert: %1</translation>
    </message>
    <message>
        <source>Closes the wizard without saving (Escape)</source>
        <translation>Schließt den Assistenten ohne zu speichern (Esc)</translation>
    </message>
    <message>
        <source>Wizard steps</source>
        <translation>Schritte des Assistenten</translation>
    </message>
    <message>
        <source>Program, address or file</source>
        <translation>Programm, Adresse oder Datei</translation>
    </message>
    <message>
        <source>Clock face</source>
        <translation>Zifferblatt</translation>
    </message>
    <message>
        <source>Browse for the sound file</source>
        <translation>Klangdatei suchen</translation>
    </message>
    <message>
        <source>Browse for the program or file</source>
        <translation>Programm oder Datei suchen</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>1 day before</source>
        <translation>1 Tag vorher</translation>
    </message>
    <message>
        <source>%1 days before</source>
        <translation>%1 Tage vorher</translation>
    </message>
    <message>
        <source>1 hour before</source>
        <translation>1 Stunde vorher</translation>
    </message>
    <message>
        <source>%1 hours before</source>
        <translation>%1 Stunden vorher</translation>
    </message>
    <message>
        <source>1 minute before</source>
        <translation>1 Minute vorher</translation>
    </message>
    <message>
        <source>%1 minutes before</source>
        <translation>%1 Minuten vorher</translation>
    </message>
    <message>
        <source>Custom…</source>
        <translation>Eigene…</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnen</translation>
    </message>
    <message>
        <source>Warning before the event</source>
        <translation>Vorwarnung vor dem Termin</translation>
    </message>
    <message>
        <source>No day of the repeat rule falls on or after the event&apos;s date: choose another rule or date.</source>
        <translation>Kein Tag der Serienregel liegt am Datum des Termins oder danach: Wählen Sie eine andere Regel oder ein anderes Datum.</translation>
    </message>
</context>
<context>
    <name>kelvory::TForm3</name>
    <message>
        <source>the command line &apos;%1&apos; has a quote that is not closed</source>
        <translation>die Befehlszeile „%1“ hat ein nicht geschlossenes Anführungszeichen</translation>
    </message>
    <message>
        <source>the command line is empty</source>
        <translation>die Befehlszeile ist leer</translation>
    </message>
    <message>
        <source>&apos;%1&apos; could not be started</source>
        <translation>„%1“ konnte nicht gestartet werden</translation>
    </message>
    <message>
        <source>no program to start in &apos;%1&apos; (not found, or not executable)</source>
        <translation>kein startbares Programm in „%1“ (nicht gefunden oder nicht ausführbar)</translation>
    </message>
    <message>
        <source>the system refused to power off (%1)</source>
        <translation>das System hat das Ausschalten verweigert (%1)</translation>
    </message>
    <message>
        <source>the system refused to restart (%1)</source>
        <translation>das System hat den Neustart verweigert (%1)</translation>
    </message>
    <message>
        <source>&apos;%1&apos; was not opened: %2</source>
        <translation>„%1“ wurde nicht geöffnet: %2</translation>
    </message>
    <message>
        <source>the desktop&apos;s opener (xdg-open) could not be started</source>
        <translation>das Öffnungsprogramm der Arbeitsumgebung (xdg-open) konnte nicht gestartet werden</translation>
    </message>
</context>
<context>
    <name>kelvory::TForm4</name>
    <message>
        <source>Main</source>
        <translation>Hauptfenster</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Wird geladen …</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Ändern</translation>
    </message>
    <message>
        <source>Home page</source>
        <translation>Startseite</translation>
    </message>
    <message>
        <source>Minimise</source>
        <translation>Minimieren</translation>
    </message>
    <message>
        <source>Refuse</source>
        <translation>Ablehnen</translation>
    </message>
    <message>
        <source>Unrefuse</source>
        <translation>Annehmen</translation>
    </message>
    <message>
        <source>Program still running...</source>
        <translation>Das Programm läuft bereits …</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was changed by another program meanwhile and is not refused; the list shows it as it is now.</source>
        <translation>„%1“ wurde inzwischen von einem anderen Programm geändert und ist nicht abgelehnt; die Liste zeigt den Termin, wie er jetzt ist.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was changed by another program meanwhile and is not restored; the list shows it as it is now.</source>
        <translation>„%1“ wurde inzwischen von einem anderen Programm geändert und ist nicht wieder angenommen; die Liste zeigt den Termin, wie er jetzt ist.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be refused: %2</source>
        <translation>„%1“ konnte nicht abgelehnt werden: %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be restored: %2</source>
        <translation>„%1“ konnte nicht wieder angenommen werden: %2</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Anzeigen</translation>
    </message>
    <message>
        <source>Add event…</source>
        <translation>Termin hinzufügen…</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>Termine</translation>
    </message>
    <message>
        <source>Delete the event &quot;%1&quot;?</source>
        <translation>Den Termin „%1“ löschen?</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was changed by another program meanwhile and is not deleted; the list shows it as it is now.</source>
        <translation>„%1“ wurde inzwischen von einem anderen Programm geändert und wird nicht gelöscht; die Liste zeigt ihn, wie er jetzt ist.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be deleted: %2</source>
        <translation>„%1“ konnte nicht gelöscht werden: %2</translation>
    </message>
    <message>
        <source>Start at login</source>
        <translation>Bei der Anmeldung starten</translation>
    </message>
    <message>
        <source>Kelvory cannot be set to start at login: %1 (%2)</source>
        <translation>Kelvory kann nicht so eingestellt werden, dass es bei der Anmeldung startet: %1 (%2)</translation>
    </message>
    <message>
        <source>Kelvory still starts at login: %1 cannot be removed (%2)</source>
        <translation>Kelvory startet weiterhin bei der Anmeldung: %1 kann nicht entfernt werden (%2)</translation>
    </message>
    <message>
        <source>Show alerts</source>
        <translation>Erinnerungen zeigen</translation>
    </message>
    <message>
        <source>Delete…</source>
        <translation>Löschen…</translation>
    </message>
    <message>
        <source>Skip next</source>
        <translation>Nächsten überspringen</translation>
    </message>
    <message>
        <source>Moves the event to the occurrence after its next one</source>
        <translation>Rückt den Termin auf das Vorkommen nach dem nächsten</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has no occurrence after %2 %3: Skip next leaves it as it is.</source>
        <translation>„%1“ hat nach %2 %3 kein Vorkommen mehr: Überspringen lässt ihn, wie er ist.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not skipped: %2</source>
        <translation>„%1“ ist nicht übersprungen: %2</translation>
    </message>
    <message>
        <source>Skipped &quot;%1&quot; on %2 %3; next: %4 %5</source>
        <translation>„%1“ am %2 %3 übersprungen; nächster: %4 %5</translation>
    </message>
    <message>
        <source>Return or F2: edit; Insert or Ctrl+N: add; Space: refuse or unrefuse; Delete: delete; F6: the alert; menu key or Shift+F10: the row&apos;s menu, with Skip next for a series</source>
        <translation>Eingabe oder F2: ändern; Einfg oder Strg+N: hinzufügen; Leertaste: ablehnen oder wieder annehmen; Entf: löschen; F6: zur Erinnerung; Menütaste oder Umschalt+F10: das Menü der Zeile, bei einer Serie mit „Nächsten überspringen“</translation>
    </message>
</context>
<context>
    <name>kelvory::TForm5</name>
    <message>
        <source>Incomplete Work</source>
        <translation>Unerledigte Termine</translation>
    </message>
    <message>
        <source>Timeout or Unwanted</source>
        <translation>Verpasst oder unerwünscht</translation>
    </message>
    <message>
        <source>There are some unnecessary events which are unwanted or timeout event.What do you want to do?</source>
        <translation>Es gibt Termine, deren Zeitpunkt vorbei ist oder die nicht mehr gebraucht werden. Was möchten Sie tun?</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Zeigen</translation>
    </message>
    <message>
        <source>Delete all</source>
        <translation>Alle löschen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>The events could not be marked: %1</source>
        <translation>Die Termine konnten nicht markiert werden: %1</translation>
    </message>
    <message>
        <source>The marked events could not be deleted: %1</source>
        <translation>Die markierten Termine konnten nicht gelöscht werden: %1</translation>
    </message>
    <message>
        <source>%1 of the %2 marked events were changed by another program meanwhile and are kept.</source>
        <translation>%1 der %2 markierten Termine wurden inzwischen von einem anderen Programm geändert und bleiben erhalten.</translation>
    </message>
    <message>
        <source>Closes the dialog (Escape)</source>
        <translation>Schließt den Dialog (Esc)</translation>
    </message>
    <message>
        <source>Marks the events whose moment has passed as refused</source>
        <translation>Markiert die Termine, deren Zeitpunkt vorbei ist, als abgelehnt</translation>
    </message>
    <message>
        <source>Deletes the marked events</source>
        <translation>Löscht die markierten Termine</translation>
    </message>
    <message>
        <source>Dialog state</source>
        <translation>Zustand des Dialogs</translation>
    </message>
</context>
<context>
    <name>kelvory::sync::RunResult</name>
    <message>
        <source>sent %1, received %2, deleted %3 here and %4 in the calendar, %5 marked shown, %6 conflicts kept</source>
        <translation>%1 gesendet, %2 empfangen, %3 hier und %4 im Kalender gelöscht, %5 als angezeigt markiert, %6 Konflikte behalten</translation>
    </message>
</context>
<context>
    <name>kelvory::sync::Runner</name>
    <message>
        <source>fetching %1</source>
        <translation>%1 wird abgerufen</translation>
    </message>
    <message>
        <source>sending &quot;%1&quot;</source>
        <translation>„%1“ wird gesendet</translation>
    </message>
    <message>
        <source>deleting %1</source>
        <translation>%1 wird gelöscht</translation>
    </message>
    <message>
        <source>marking %1 shown</source>
        <translation>%1 wird als angezeigt markiert</translation>
    </message>
    <message>
        <source>Kept from this computer: &quot;%1&quot; was changed here and in the calendar since the last sync; the calendar&apos;s version is the other event.</source>
        <translation>Von diesem Rechner behalten: „%1“ wurde seit dem letzten Abgleich hier und im Kalender geändert; die Fassung des Kalenders ist der andere Termin.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was changed on this computer and in the calendar: the calendar&apos;s version is kept, this computer&apos;s stands beside it, refused.</source>
        <translation>„%1“ wurde auf diesem Rechner und im Kalender geändert: Die Fassung des Kalenders bleibt, die dieses Rechners steht abgelehnt daneben.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was deleted in the calendar but changed on this computer: it is kept and sent again.</source>
        <translation>„%1“ wurde im Kalender gelöscht, auf diesem Rechner aber geändert: Der Termin bleibt und wird erneut gesendet.</translation>
    </message>
    <message>
        <source>Url=%1 is no http or https address</source>
        <translation>Url=%1 ist keine http- oder https-Adresse</translation>
    </message>
    <message>
        <source>Url=%1: a password is sent over https only (http to this machine itself)</source>
        <translation>Url=%1: Ein Passwort wird nur über https gesendet (http nur an diesen Rechner selbst)</translation>
    </message>
    <message>
        <source>no %1 here</source>
        <translation>kein %1 vorhanden</translation>
    </message>
    <message>
        <source>it does not read: %1</source>
        <translation>es lässt sich nicht lesen: %1</translation>
    </message>
    <message>
        <source>its repetition is none Kelvory has: %1</source>
        <translation>seine Wiederholung kennt Kelvory nicht: %1</translation>
    </message>
    <message>
        <source>it has no UID</source>
        <translation>es hat keine UID</translation>
    </message>
    <message>
        <source>it holds no event</source>
        <translation>es enthält keinen Termin</translation>
    </message>
    <message>
        <source>&quot;%1&quot; (%2): %3</source>
        <translation>„%1“ (%2): %3</translation>
    </message>
    <message>
        <source>The calendar lists %1, which lies outside it: not followed.</source>
        <translation>Der Kalender nennt %1, das außerhalb von ihm liegt: nicht abgerufen.</translation>
    </message>
    <message>
        <source>The record of %1 lies outside the calendar: forgotten.</source>
        <translation>Der Eintrag zu %1 liegt außerhalb des Kalenders: vergessen.</translation>
    </message>
    <message>
        <source>The calendar no longer lists %1 of the %2 synced events: they are kept here until the calendar lists them again or &quot;kelvory-ctl sync --accept-deletions&quot; deletes them here.</source>
        <translation>Der Kalender nennt %1 der %2 abgeglichenen Termine nicht mehr: Sie bleiben hier, bis der Kalender sie wieder nennt oder „kelvory-ctl sync --accept-deletions“ sie hier löscht.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; (%2): its occurrence moved to %3 is left out of the series here, not added as an event of its own</source>
        <translation>„%1“ (%2): Der auf %3 verschobene Termin fehlt hier in der Serie und kommt nicht als eigener Termin hinzu</translation>
    </message>
</context>
<context>
    <name>kelvory::sync::SyncTimer</name>
    <message>
        <source>Calendar sync works again: %1</source>
        <translation>Der Kalenderabgleich funktioniert wieder: %1</translation>
    </message>
    <message>
        <source>Calendar sync failed: %1. Alarms fire as before; the sync is tried again by itself.</source>
        <translation>Der Kalenderabgleich ist fehlgeschlagen: %1. Die Erinnerungen kommen weiter wie gewohnt; der Abgleich wird von selbst erneut versucht.</translation>
    </message>
    <message>
        <source>Not brought in from the calendar: %1</source>
        <translation>Nicht aus dem Kalender übernommen: %1</translation>
    </message>
</context>
</TS>
