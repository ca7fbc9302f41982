<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>AdvanceWarnings</name>
    <message>
        <source>1 day</source>
        <translation>1 giorno</translation>
    </message>
    <message>
        <source>%1 days</source>
        <translation>%1 giorni</translation>
    </message>
    <message>
        <source>1 hour</source>
        <translation>1 ora</translation>
    </message>
    <message>
        <source>%1 hours</source>
        <translation>%1 ore</translation>
    </message>
    <message>
        <source>1 minute</source>
        <translation>1 minuto</translation>
    </message>
    <message>
        <source>%1 minutes</source>
        <translation>%1 minuti</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>A duration of two parts: &quot;1 hour 30 minutes&quot;, &quot;2 days 3 hours&quot;.</extracomment>
        <translation>%1 e %2</translation>
    </message>
    <message>
        <source>in %1: %2 at %3, %4</source>
        <extracomment>A warning before an event of another day: &quot;in 1 day: Dentist at 10:00, 05.01.2027&quot;.</extracomment>
        <translation>tra %1: %2 alle %3, il %4</translation>
    </message>
    <message>
        <source>in %1: %2 at %3</source>
        <extracomment>A warning before an event: &quot;in 15 minutes: Dentist at 10:00&quot;.</extracomment>
        <translation>tra %1: %2 alle %3</translation>
    </message>
</context>
<context>
    <name>AlertEvent</name>
    <message>
        <source>Subject: %1 Event: %2 Time: %3</source>
        <translation>Oggetto: %1 Azione: %2 Ora: %3</translation>
    </message>
</context>
<context>
    <name>DesktopEntry</name>
    <message>
        <source>Reminder</source>
        <translation>Promemoria</translation>
    </message>
    <message>
        <source>Alerts, sounds and actions at each event&apos;s minute</source>
        <translation>Avvisi, suoni e azioni al minuto di ogni evento</translation>
    </message>
    <message>
        <source>reminder;alarm;alert;schedule;timer;event;</source>
        <extracomment>Search words for the menu, each ended by a semicolon; English ones may stay beside the translated ones.</extracomment>
        <translation>promemoria;sveglia;allarme;avviso;agenda;timer;evento;reminder;alarm;alert;schedule;timer;event;</translation>
    </message>
    <message>
        <source>Add event</source>
        <extracomment>The launcher&apos;s right-click action.</extracomment>
        <translation>Aggiungi evento</translation>
    </message>
</context>
<context>
    <name>DueTexts</name>
    <message>
        <source>it has no due day</source>
        <translation>non ha un giorno di scadenza</translation>
    </message>
    <message>
        <source>the day &quot;%1&quot; does not read as a date (the clock writes days like &quot;%2&quot;)</source>
        <translation>il giorno «%1» non si legge come data (l’orologio scrive i giorni come «%2»)</translation>
    </message>
    <message>
        <source>the day &quot;%1&quot; is not written as the clock writes it (&quot;%2&quot;)</source>
        <translation>il giorno «%1» non è scritto come lo scrive l’orologio («%2»)</translation>
    </message>
    <message>
        <source>it has no due minute</source>
        <translation>non ha un minuto di scadenza</translation>
    </message>
    <message>
        <source>the minute &quot;%1&quot; does not read as a time (the clock writes minutes like &quot;%2&quot;)</source>
        <translation>il minuto «%1» non si legge come ora (l’orologio scrive i minuti come «%2»)</translation>
    </message>
    <message>
        <source>the minute &quot;%1&quot; is not written as the clock writes it (&quot;%2&quot;)</source>
        <translation>il minuto «%1» non è scritto come lo scrive l’orologio («%2»)</translation>
    </message>
    <message>
        <source>Never falls due: %1.</source>
        <translation>Non scade mai: %1.</translation>
    </message>
</context>
<context>
    <name>EventKind</name>
    <message>
        <source>Run Program</source>
        <translation>Avvia programma</translation>
    </message>
    <message>
        <source>Open Website</source>
        <translation>Apri sito web</translation>
    </message>
    <message>
        <source>Only Alarm</source>
        <translation>Solo allarme</translation>
    </message>
    <message>
        <source>Shutdown</source>
        <translation>Spegni</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Riavvia</translation>
    </message>
    <message>
        <source>Kill Program</source>
        <translation>Chiudi programma</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Scarica</translation>
    </message>
</context>
<context>
    <name>Metainfo</name>
    <message>
        <source>Alerts, sounds and actions at each event’s minute</source>
        <translation>Avvisi, suoni e azioni al minuto di ogni evento</translation>
    </message>
    <message>
        <source>Kelvory is a desktop reminder. You keep a list of scheduled events; at each event’s minute Kelvory shows a desktop alert, plays a sound and performs the event’s action.</source>
        <translation>Kelvory è un promemoria per il desktop. Tieni un elenco di eventi pianificati; al minuto di ogni evento Kelvory mostra un avviso sul desktop, riproduce un suono ed esegue l’azione dell’evento.</translation>
    </message>
    <message>
        <source>Run a program, open a web page or a document, end a program’s processes or download a file</source>
        <translation>Avviare un programma, aprire una pagina web o un documento, terminare i processi di un programma o scaricare un file</translation>
    </message>
    <message>
        <source>Power off or restart the computer, or just sound the alarm</source>
        <translation>Spegnere o riavviare il computer, o semplicemente far suonare l’allarme</translation>
    </message>
    <message>
        <source>Repeat an event daily, on weekdays, weekly, monthly or yearly</source>
        <translation>Ripetere un evento ogni giorno, nei giorni feriali, ogni settimana, ogni mese o ogni anno</translation>
    </message>
    <message>
        <source>Offers to clean up the events whose moment passed while it was not running</source>
        <translation>Propone di fare pulizia degli eventi il cui momento è passato mentre non era in esecuzione</translation>
    </message>
    <message>
        <source>kelvory-ctl adds, lists and removes events from a terminal or a script</source>
        <translation>kelvory-ctl aggiunge, elenca e rimuove eventi da un terminale o da uno script</translation>
    </message>
</context>
<context>
    <name>NeverDueNotes</name>
    <message>
        <source>&quot;%1&quot; (%2 %3): %4</source>
        <translation>«%1» (%2 %3): %4</translation>
    </message>
</context>
<context>
    <name>NextEvent</name>
    <message>
        <source>No events</source>
        <translation>Nessun evento</translation>
    </message>
    <message>
        <source>Next: %1, %2 today</source>
        <translation>Prossimo: %1, oggi alle %2</translation>
    </message>
    <message>
        <source>Next: %1, %2 tomorrow</source>
        <translation>Prossimo: %1, domani alle %2</translation>
    </message>
    <message>
        <source>Next: %1, %2 %3</source>
        <translation>Prossimo: %1, %3 alle %2</translation>
    </message>
</context>
<context>
    <name>Project1</name>
    <message>
        <source>%1 more events will not fire either; the list marks them.</source>
        <translation>Altri %1 eventi non scatteranno neanche loro; l’elenco li segna.</translation>
    </message>
    <message>
        <source>The event file %1 was replaced by another file: its events are the ones that fire from now on.</source>
        <translation>Il file degli eventi %1 è stato sostituito da un altro file: d’ora in poi scattano i suoi eventi.</translation>
    </message>
    <message>
        <source>The event file %1 is gone (deleted, or its folder moved or renamed): the events read before go on; a file put back in its place is read at once.</source>
        <translation>Il file degli eventi %1 non c’è più (eliminato, o la sua cartella è stata spostata o rinominata): gli eventi già letti continuano; un file rimesso al suo posto viene letto subito.</translation>
    </message>
</context>
<context>
    <name>Recurrence</name>
    <message>
        <source>Never</source>
        <translation>Mai</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>Ogni giorno</translation>
    </message>
    <message>
        <source>Weekdays</source>
        <translation>Giorni feriali</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>Ogni settimana</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>Ogni mese</translation>
    </message>
    <message>
        <source>Yearly</source>
        <translation>Ogni anno</translation>
    </message>
    <message>
        <source>Subject: %1 Event: %2 Time: %3 and %4 more missed while the clock jumped</source>
        <translation>Oggetto: %1 Azione: %2 Ora: %3 e altri %4 persi mentre l’orologio saltava</translation>
    </message>
    <message>
        <source>Subject: %1 Event: %2 Time: %3 and %4 more missed while Kelvory was not running</source>
        <translation>Oggetto: %1 Azione: %2 Ora: %3 e altri %4 persi mentre Kelvory non era in esecuzione</translation>
    </message>
    <message>
        <source>Subject: %1 Event: %2 Time: %3 missed while the clock jumped</source>
        <translation>Oggetto: %1 Azione: %2 Ora: %3 perso mentre l’orologio saltava</translation>
    </message>
    <message>
        <source>Subject: %1 Event: %2 Time: %3 missed while Kelvory was not running</source>
        <translation>Oggetto: %1 Azione: %2 Ora: %3 perso mentre Kelvory non era in esecuzione</translation>
    </message>
</context>
<context>
    <name>ShellOpen</name>
    <message>
        <source>the opener was ended by signal %1</source>
        <translation>il programma di apertura è stato terminato dal segnale %1</translation>
    </message>
    <message>
        <source>the opener did not understand it</source>
        <translation>il programma di apertura non l’ha capito</translation>
    </message>
    <message>
        <source>no such file</source>
        <translation>il file non esiste</translation>
    </message>
    <message>
        <source>no program here opens it (xdg-open found no method)</source>
        <translation>nessun programma qui lo apre (xdg-open non ha trovato alcun metodo)</translation>
    </message>
    <message>
        <source>the program that opens it failed</source>
        <translation>il programma che lo apre non è riuscito</translation>
    </message>
    <message>
        <source>no permission to read it</source>
        <translation>nessun permesso di leggerlo</translation>
    </message>
    <message>
        <source>the opener ended with status %1</source>
        <translation>il programma di apertura è terminato con lo stato %1</translation>
    </message>
</context>
<context>
    <name>SoundOutput</name>
    <message>
        <source>no such file</source>
        <translation>il file non esiste</translation>
    </message>
    <message>
        <source>no permission to read it</source>
        <translation>nessun permesso di leggerlo</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>una cartella</translation>
    </message>
    <message>
        <source>a device</source>
        <translation>un dispositivo</translation>
    </message>
    <message>
        <source>a pipe</source>
        <translation>una pipe</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>un socket</translation>
    </message>
    <message>
        <source>no regular file</source>
        <translation>non è un file normale</translation>
    </message>
    <message>
        <source>no WAV, MP3, OGG or FLAC sound</source>
        <translation>non è un suono WAV, MP3, OGG o FLAC</translation>
    </message>
    <message>
        <source>the sound libraries could not be loaded</source>
        <translation>non è stato possibile caricare le librerie audio</translation>
    </message>
    <message>
        <source>a sound of a form that cannot be played</source>
        <translation>un suono in un formato che non si può riprodurre</translation>
    </message>
    <message>
        <source>damaged or of an unknown form</source>
        <translation>danneggiato o in un formato sconosciuto</translation>
    </message>
    <message>
        <source>it holds no sound</source>
        <translation>non contiene alcun suono</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>Application Error</source>
        <translation>Errore dell’applicazione</translation>
    </message>
    <message>
        <source>Exception %1: %2</source>
        <translation>Eccezione %1: %2</translation>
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
        <translation>Uso: kelvory [-C CARTELLA | --default-folder] [--add]
Un promemoria per il desktop: mostra un avviso, riproduce un suono ed esegue l’azione di ogni evento al
suo minuto.

Opzioni:
  -C CARTELLA, --directory CARTELLA
                           passare prima a CARTELLA; il programma lavora nella sua cartella di lavoro,
                           con qrd.mdb (gli eventi; crealo con kelvory-init), alarm.wav e FORM.INI
  --default-folder         lavorare in ~/.local/share/kelvory ($XDG_DATA_HOME/kelvory), preparando prima
                           ciò che vi manca come fa kelvory-init (così si avvia la voce del menu)
  --add                    aprire la procedura guidata per un nuovo evento: nella copia in esecuzione
                           nella cartella, altrimenti appena compare la finestra principale («Aggiungi
                           evento» della voce del menu)
  -h, --help               mostrare questo aiuto e uscire
  --version                mostrare la versione e la licenza e uscire

Impostazioni: ~/.config/kelvory/kelvory.conf ([General] DownloadFolder=..., HomePage=...).
Ambiente: KELVORY_TRACE=1 scrive righe di tempi sullo standard error.

Per ogni sessione è in esecuzione una sola copia. Codici di uscita: 0 a una fine normale e per una
seconda copia, 1 quando il programma non può avviarsi (nessun qrd.mdb, un qrd.mdb danneggiato, nessun
alarm.wav), 2 per un’opzione sconosciuta (o -C con --default-folder).
</translation>
    </message>
    <message>
        <source>%1 needs a folder</source>
        <translation>%1 richiede una cartella</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>opzione sconosciuta %1</translation>
    </message>
    <message>
        <source>-C and --default-folder exclude each other</source>
        <translation>-C e --default-folder si escludono a vicenda</translation>
    </message>
</context>
<context>
    <name>kelvory-ctl</name>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 richiede un valore</translation>
    </message>
    <message>
        <source>%1 is given twice</source>
        <translation>%1 è dato due volte</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>opzione sconosciuta %1</translation>
    </message>
    <message>
        <source>%1 is busy: gave up after waiting %2 ms for another program&apos;s lock; not done</source>
        <translation>%1 è occupato: abbandonato dopo %2 ms di attesa del blocco di un altro programma; non fatto</translation>
    </message>
    <message>
        <source>%1 does not exist (create it with kelvory-init)</source>
        <translation>%1 non esiste (crealo con kelvory-init)</translation>
    </message>
    <message>
        <source>this minute</source>
        <translation>in questo minuto</translation>
    </message>
    <message>
        <source>in %1 min</source>
        <translation>tra %1 min</translation>
    </message>
    <message>
        <source>in %1 h %2 min</source>
        <translation>tra %1 h %2 min</translation>
    </message>
    <message>
        <source>in %1 d %2 h</source>
        <translation>tra %1 g %2 h</translation>
    </message>
    <message>
        <source>--priority must be lowest, low, normal, high or highest, not &apos;%1&apos;</source>
        <translation>--priority deve essere lowest, low, normal, high o highest, non «%1»</translation>
    </message>
    <message>
        <source>add needs a SUBJECT</source>
        <translation>add richiede un OGGETTO</translation>
    </message>
    <message>
        <source>add takes one SUBJECT (quote it): %1</source>
        <translation>add accetta un solo OGGETTO (mettilo tra virgolette): %1</translation>
    </message>
    <message>
        <source>add needs --at WHEN</source>
        <translation>add richiede --at QUANDO</translation>
    </message>
    <message>
        <source>%1 needs a non-empty value</source>
        <translation>%1 richiede un valore non vuoto</translation>
    </message>
    <message>
        <source>one action only, not %1</source>
        <translation>una sola azione, non %1</translation>
    </message>
    <message>
        <source> and </source>
        <translation> e </translation>
    </message>
    <message>
        <source>--kill needs a program&apos;s file name</source>
        <translation>--kill richiede il nome di file di un programma</translation>
    </message>
    <message>
        <source>no readable sound file %1</source>
        <translation>nessun file audio leggibile %1</translation>
    </message>
    <message>
        <source>--at %1</source>
        <translation>--at %1</translation>
    </message>
    <message>
        <source>, then %1</source>
        <translation>, poi %1</translation>
    </message>
    <message>
        <source>list takes no arguments: %1</source>
        <translation>list non accetta argomenti: %1</translation>
    </message>
    <message>
        <source>event %1: %2
</source>
        <translation>evento %1: %2
</translation>
    </message>
    <message>
        <source>event %1: the repeat rule &quot;%2&quot; is none of daily, weekdays, weekly, monthly or yearly: it fires once
</source>
        <translation>evento %1: la regola di ripetizione «%2» non è né daily, né weekdays, né weekly, né monthly, né yearly: scatta una volta
</translation>
    </message>
    <message>
        <source>export takes no arguments: %1</source>
        <translation>export non accetta argomenti: %1</translation>
    </message>
    <message>
        <source>-o is given twice</source>
        <translation>-o è dato due volte</translation>
    </message>
    <message>
        <source>the events&apos; UIDs are not kept in %1: %2
</source>
        <translation>gli UID degli eventi non sono conservati in %1: %2
</translation>
    </message>
    <message>
        <source>event %1 left out: %2
</source>
        <translation>evento %1 omesso: %2
</translation>
    </message>
    <message>
        <source>exported %1 events
</source>
        <translation>%1 eventi esportati
</translation>
    </message>
    <message>
        <source>cannot write %1: %2 (nothing written)</source>
        <translation>impossibile scrivere %1: %2 (nulla scritto)</translation>
    </message>
    <message>
        <source>exported %1 events to %2
</source>
        <translation>%1 eventi esportati in %2
</translation>
    </message>
    <message>
        <source>cannot read standard input</source>
        <translation>impossibile leggere lo standard input</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>impossibile leggere %1: %2</translation>
    </message>
    <message>
        <source>line %1 %2 &quot;%3&quot;</source>
        <translation>riga %1 %2 «%3»</translation>
    </message>
    <message>
        <source>import needs one FILE (or - for standard input)</source>
        <translation>import richiede un FILE (o - per lo standard input)</translation>
    </message>
    <message>
        <source>standard input</source>
        <translation>standard input</translation>
    </message>
    <message>
        <source>%1:%2: %3; nothing imported</source>
        <translation>%1:%2: %3; nulla importato</translation>
    </message>
    <message>
        <source>%1: %2; nothing imported</source>
        <translation>%1: %2; nulla importato</translation>
    </message>
    <message>
        <source>%1 skipped: %2
</source>
        <translation>%1 saltato: %2
</translation>
    </message>
    <message>
        <source>%1 skipped: its UID %2 came before in this file
</source>
        <translation>%1 saltato: il suo UID %2 è già comparso in questo file
</translation>
    </message>
    <message>
        <source>%1 skipped: %2 (--once-for-unsupported imports it once)
</source>
        <translation>%1 saltato: %2 (--once-for-unsupported lo importa una volta)
</translation>
    </message>
    <message>
        <source>%1 imported once: %2
</source>
        <translation>%1 importato una volta: %2
</translation>
    </message>
    <message>
        <source>%1: its action &quot;%2&quot; is not imported, it only alarms (--with-actions keeps it)
</source>
        <translation>%1: la sua azione «%2» non viene importata, suona solo l’allarme (--with-actions la mantiene)
</translation>
    </message>
    <message>
        <source>%1 has no UID: importing it again adds it again
</source>
        <translation>%1 non ha UID: importarlo di nuovo lo aggiunge di nuovo
</translation>
    </message>
    <message>
        <source>%1: event %2 changed meanwhile; left as it is
</source>
        <translation>%1: l’evento %2 è cambiato nel frattempo; lasciato com’è
</translation>
    </message>
    <message>
        <source>imported %1 new, %2 updated, %3 unchanged; skipped %4 passed (--all imports them), %5 others
</source>
        <translation>importati %1 nuovi, %2 aggiornati, %3 invariati; saltati %4 passati (--all li importa), %5 altri
</translation>
    </message>
    <message>
        <source>sync takes no arguments: %1</source>
        <translation>sync non accetta argomenti: %1</translation>
    </message>
    <message>
        <source>no calendar to sync with: %1 has no [Sync] Url=</source>
        <translation>nessun calendario con cui sincronizzare: %1 non ha [Sync] Url=</translation>
    </message>
    <message>
        <source>not brought in: %1
</source>
        <translation>non acquisito: %1
</translation>
    </message>
    <message>
        <source>%1 events the calendar no longer lists are kept here; &quot;kelvory-ctl sync --accept-deletions&quot; deletes them
</source>
        <translation>%1 eventi che il calendario non elenca più restano qui; «kelvory-ctl sync --accept-deletions» li elimina
</translation>
    </message>
    <message>
        <source>sync with %1: %2 (%3 so far)</source>
        <translation>sincronizzazione con %1: %2 (%3 fin lì)</translation>
    </message>
    <message>
        <source>synced with %1: %2
</source>
        <translation>sincronizzato con %1: %2
</translation>
    </message>
    <message>
        <source>%1 needs at least one ID</source>
        <translation>%1 richiede almeno un NUMERO</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not an event id (ids are whole numbers from 1)</source>
        <translation>«%1» non è un numero di evento (i numeri sono interi da 1)</translation>
    </message>
    <message>
        <source>removed %1</source>
        <translation>%1 rimosso</translation>
    </message>
    <message>
        <source>refused %1</source>
        <translation>%1 rifiutato</translation>
    </message>
    <message>
        <source>unrefused %1</source>
        <translation>%1 di nuovo accettato</translation>
    </message>
    <message>
        <source>no event with id %1
</source>
        <translation>nessun evento con numero %1
</translation>
    </message>
    <message>
        <source>event %1 was changed by another program meanwhile; left as it is
</source>
        <translation>l’evento %1 è stato cambiato nel frattempo da un altro programma; lasciato com’è
</translation>
    </message>
    <message>
        <source>try &apos;kelvory-ctl --help&apos;
</source>
        <translation>prova «kelvory-ctl --help»
</translation>
    </message>
    <message>
        <source>%1 needs a folder</source>
        <translation>%1 richiede una cartella</translation>
    </message>
    <message>
        <source>no command given (add, list, remove, refuse, unrefuse, export, import or sync)</source>
        <translation>nessun comando dato (add, list, remove, refuse, unrefuse, export, import o sync)</translation>
    </message>
    <message>
        <source>unknown command &apos;%1&apos; (add, list, remove, refuse, unrefuse, export, import or sync)</source>
        <translation>comando sconosciuto «%1» (add, list, remove, refuse, unrefuse, export, import o sync)</translation>
    </message>
    <message>
        <source>cannot change into %1</source>
        <translation>impossibile passare a %1</translation>
    </message>
    <message>
        <source>the program&apos;s formats recorded in clock-formats (%1) are not installed here; this command&apos;s own are used
</source>
        <translation>i formati del programma annotati in clock-formats (%1) non sono installati qui; si usano quelli di questo comando
</translation>
    </message>
    <message>
        <source>&apos;YYYY-MM-DD HH:MM&apos;, &apos;YYYY-MM-DDTHH:MM&apos;, &apos;HH:MM&apos;, &apos;tomorrow HH:MM&apos;, &apos;+Nm&apos; or &apos;+Nh&apos;</source>
        <translation>«YYYY-MM-DD HH:MM», «YYYY-MM-DDTHH:MM», «HH:MM», «tomorrow HH:MM», «+Nm» o «+Nh»</translation>
    </message>
    <message>
        <source>no time given: use %1</source>
        <translation>nessuna ora data: usa %1</translation>
    </message>
    <message>
        <source>&apos;%1&apos;: the count must be at least 1</source>
        <translation>«%1»: il numero deve essere almeno 1</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is too far ahead</source>
        <translation>«%1» è troppo avanti nel tempo</translation>
    </message>
    <message>
        <source>&apos;%1&apos;: there is no day %2-%3-%4</source>
        <translation>«%1»: non esiste il giorno %2-%3-%4</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a time: use %2</source>
        <translation>«%1» non è un’ora: usa %2</translation>
    </message>
    <message>
        <source>&apos;%1&apos;: the hour must be 00 to 23</source>
        <translation>«%1»: l’ora deve essere da 00 a 23</translation>
    </message>
    <message>
        <source>&apos;%1&apos;: the minute must be 00 to 59</source>
        <translation>«%1»: il minuto deve essere da 00 a 59</translation>
    </message>
    <message>
        <source>&apos;%1&apos;: %2 does not occur on %3 (the clock skips it)</source>
        <translation>«%1»: %2 non esiste il %3 (l’orologio la salta)</translation>
    </message>
    <message>
        <source>&apos;%1&apos; has passed: %2 is before now (%3)</source>
        <translation>«%1» è passato: %2 è prima di adesso (%3)</translation>
    </message>
    <message>
        <source>--advance must be whole minutes from 1 to %1, not &apos;%2&apos;</source>
        <translation>--advance deve essere un numero intero di minuti da 1 a %1, non «%2»</translation>
    </message>
    <message>
        <source>--repeat %1: it ends (UNTIL) before --at</source>
        <translation>--repeat %1: la regola finisce (UNTIL) prima di --at</translation>
    </message>
    <message>
        <source>added %1: fires %2 %3 (%4, %5)%6%7
</source>
        <translation>%1 aggiunto: scatta %2 %3 (%4, %5)%6%7
</translation>
    </message>
    <message>
        <source>, warns %1 minutes before</source>
        <translation>, avvisa %1 minuti prima</translation>
    </message>
    <message>
        <source>--repeat must be daily, weekdays, weekly, monthly, yearly or an RFC 5545 rule (FREQ=...), not &apos;%1&apos;</source>
        <translation>--repeat deve essere daily, weekdays, weekly, monthly, yearly o una regola RFC 5545 (FREQ=...), non «%1»</translation>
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
        <translation>Uso: kelvory-ctl [-C CARTELLA] COMANDO [ARGOMENTI]
Aggiunge, elenca, rifiuta e rimuove gli eventi di Kelvory da un terminale o da uno script. Funziona sia
che kelvory sia in esecuzione sia che non lo sia; un kelvory in esecuzione fa scattare ciò che questo
comando scrive.

Comandi:
  add OGGETTO --at QUANDO [AZIONE] [--repeat REGOLA] [--advance MIN] [--sound FILE] [--priority P] [--notes TESTO]
      Aggiunge un evento e ne mostra il numero e quando scatta. Senza un’azione suona solo l’allarme.
      AZIONE è una di:
        --run COMANDO       avviare un programma (una riga di comando, divisa secondo le regole delle
                            parole della shell, senza shell)
        --open INDIRIZZO    aprire un indirizzo web o un documento
        --kill NOME         terminare ogni processo di quel programma (il suo nome di file; una cartella
                            viene tolta)
        --download INDIRIZZO
                            scaricare il file nella cartella dei download
        --shutdown          spegnere il computer
        --restart           riavviare il computer
      --repeat REGOLA       scattare di nuovo dopo ogni volta: daily (ogni giorno), weekdays (da lunedì a
                            venerdì), weekly (ogni settimana), monthly (lo stesso giorno; l’ultimo giorno
                            di un mese che non lo ha) o yearly (ogni anno; il 29 febbraio cade il 28
                            febbraio negli altri anni), o una regola RFC 5545 come
                            FREQ=WEEKLY;INTERVAL=2;BYDAY=MO,WE;UNTIL=20270331T235959 (UNTIL in ora
                            locale; QUANDO è la sua prima ricorrenza, COUNT la conta); senza, una
                            sola volta
      --advance MIN         avvisare MIN minuti prima di ogni ricorrenza (avviso e suono, senza azione)
      --sound FILE          riprodurre FILE al posto di alarm.wav (deve esistere; salvato con il percorso
                            completo)
      --priority P          lowest, low, normal, high o highest (o da 0 a 4)
      --notes TESTO         note libere
  list [--all] [--json]
      Gli eventi in ordine di scadenza: numero, quando (nei tuoi formati di data e ora), regola di
      ripetizione (una regola di calendario a parole), tipo, stato, oggetto, percorso; un testo troppo
      lungo per la sua colonna viene tagliato e finisce con «…». Gli eventi passati sono omessi salvo
      con --all; un evento che si ripete compare sempre (kelvory lo porta alla sua prossima ricorrenza
      all’avvio). Gli eventi la cui data o ora non è scritta come la scrive l’orologio sono sempre
      elencati, segnati «never due» (i motivi vanno sullo standard error): non possono mai scattare.
      --json mostra per intero ogni colonna di ogni evento, per gli script, con &quot;state&quot; upcoming, passed
      o never, &quot;due&quot; come YYYY-MM-DDTHH:MM (null per never), &quot;problem&quot;, &quot;repeat&quot; (il testo REPEAT
      salvato), &quot;rule&quot; (once, daily, ..., custom per una regola di calendario; null per un testo che non
      è una regola: scatta una volta) e &quot;words&quot; (la regola come la dice l’elenco: «Ogni 2 settimane
      lunedì e mercoledì, fino al 31/03/2027»).
  export [--all] [-o FILE]
      Scrive gli eventi come file iCalendar (RFC 5545) sullo standard output o in FILE: quelli che
      l’elenco mostra, con --all anche quelli passati. Gli eventi che non possono mai scattare sono
      omessi e nominati sullo standard error.
  import [--all] [--once-for-unsupported] [--with-actions] FILE|-
      Aggiunge gli eventi (VEVENT) e le attività (VTODO) di un file iCalendar, o dello standard input
      per -, all’ora del loro inizio o della scadenza in ora locale, con un allarme un numero intero di
      minuti prima dell’inizio come loro preavviso (un altro allarme dà invece il minuto); gli eventi di
      un giorno intero senza allarme alle 09:00. Gli eventi già importati (stesso UID) vengono
      aggiornati dove sono cambiati, quindi importare di nuovo un file non aggiunge nulla. Gli eventi
      passati sono saltati salvo con --all. Le regole, le loro eccezioni (EXDATE) e gli allarmi prima
      dell’inizio (un preavviso) vengono importati; una ricorrenza spostata (RECURRENCE-ID) diventa un
      evento a sé. Una regola di ripetizione che Kelvory non può seguire (più RRULE, RDATE, ogni
      secondo, ...) fa saltare l’evento, nominandolo con il motivo, o lo importa una volta con
      --once-for-unsupported. Le azioni (avviare, aprire, terminare, scaricare, spegnere, riavviare)
      scritte da kelvory-ctl export sono importate solo con --with-actions; senza, questi eventi fanno
      solo suonare l’allarme. Un file che non si legge viene rifiutato con la sua riga, e nulla viene
      scritto.
  sync [--accept-deletions]
      Sincronizza una volta gli eventi con il calendario CalDAV della sezione [Sync] del file delle
      impostazioni (Url, User; la password dal Secret Service o da ~/.netrc): invia ciò che è cambiato
      qui, scrive ciò che è cambiato là, elimina ciò che è stato eliminato da una delle due parti.
      Codice 1 con il motivo quando il server non è raggiungibile o rifiuta, o il suo elenco non è
      completo; ciò che è stato fatto resta fatto, e la sincronizzazione successiva riprende da lì.
      Quando il calendario perde in una volta più della metà degli eventi sincronizzati, questi restano
      qui finché non si dà --accept-deletions o il calendario non li elenca di nuovo.
  remove NUMERO...          elimina gli eventi
  refuse NUMERO...          segna gli eventi come rifiutati (barrati; scattano comunque al loro minuto)
  unrefuse NUMERO...        toglie di nuovo il segno

QUANDO è uno di:
  2026-12-24 09:00   2026-12-24T09:00   un giorno e un minuto
  09:00              oggi, o domani se quel minuto è passato
  today 09:00        solo oggi
  tomorrow 09:00     domani
  +15m  +2h          tra tanti minuti o ore
Il minuto corrente conta come non ancora passato; un minuto precedente viene rifiutato.

Opzioni:
  -C CARTELLA, --directory CARTELLA
                           passare prima a CARTELLA (la cartella con qrd.mdb, come kelvory -C CARTELLA)
  --own-formats            scrivere e leggere date e ore nei testi LC_TIME di questo comando, non in
                           quelli del programma in esecuzione nella cartella
  -h, --help               mostrare questo aiuto e uscire
  --version                mostrare la versione e la licenza e uscire

Il file degli eventi qrd.mdb non viene mai creato qui (lo crea kelvory-init). Date e ore sono scritte
nei formati con cui confronta il kelvory in esecuzione, che li annota nel file clock-formats della
cartella; senza quel file (o con --own-formats) in quelli della localizzazione LC_TIME (LC_ALL, poi
LC_TIME, poi LANG). Ogni scrittura attende fino a 3 s il blocco di un altro programma, è una sola
transazione e cambia un evento solo se contiene ancora ciò che questo comando ha letto. I numeri sono
gli id di riga di SQLite; un numero può tornare dopo che il suo evento è stato rimosso.

Codici di uscita: 0 fatto, 1 rifiutato (un momento già passato, nessun numero simile, nessun qrd.mdb,
il file occupato o cambiato nel frattempo, un file iCalendar che non si legge, una sincronizzazione
fallita), 2 una riga di comando non compresa.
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
        <translation>Uso: kelvory-init [CARTELLA]
Prepara una cartella di lavoro per kelvory: crea CARTELLA (predefinita ~/.local/share/kelvory),
un file degli eventi vuoto qrd.mdb (leggibile solo da te) e il suono di allarme incorporato alarm.wav.
I file esistenti restano come sono.

Opzioni:
  -h, --help  mostrare questo aiuto e uscire
  --version   mostrare la versione e la licenza e uscire
  --          termina le opzioni: ciò che segue è CARTELLA, anche se comincia con «-»

Codici di uscita: 0 fatto (anche quando i file c’erano già), 1 una cartella o un file che non si può
creare, 2 una riga di comando non compresa.
</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>opzione sconosciuta %1</translation>
    </message>
    <message>
        <source>one DIR only, not %1</source>
        <translation>una sola CARTELLA, non %1</translation>
    </message>
</context>
<context>
    <name>kelvory::AlertWindow</name>
    <message>
        <source>Kelvory alert</source>
        <translation>Avviso di Kelvory</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Precedente</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Successivo</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Snooze</source>
        <translation>Posticipa</translation>
    </message>
    <message>
        <source>%1 minutes</source>
        <translation>%1 minuti</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 di %2</translation>
    </message>
    <message>
        <source>Kelvory alert %1</source>
        <translation>Avviso di Kelvory %1</translation>
    </message>
    <message>
        <source>Snoozes for five minutes; its menu (Menu key or Shift+F10) has the other lengths</source>
        <translation>Posticipa di cinque minuti; il menu (tasto Menu o Maiusc+F10) ha le altre durate</translation>
    </message>
</context>
<context>
    <name>kelvory::ClockPicker</name>
    <message>
        <source>Left click: hour, right click: minute</source>
        <translation>Clic sinistro: ora, clic destro: minuto</translation>
    </message>
    <message>
        <source>Arrow keys: a minute; Page Up and Page Down: an hour</source>
        <translation>Frecce: un minuto; Pag su e Pag giù: un’ora</translation>
    </message>
    <message>
        <source>Morning or afternoon: %1</source>
        <translation>Mattina o pomeriggio: %1</translation>
    </message>
</context>
<context>
    <name>kelvory::DatePicker</name>
    <message>
        <source>Previous month</source>
        <translation>Mese precedente</translation>
    </message>
    <message>
        <source>Next month</source>
        <translation>Mese successivo</translation>
    </message>
    <message>
        <source>Open the calendar</source>
        <translation>Apri il calendario</translation>
    </message>
</context>
<context>
    <name>kelvory::DesktopNotifications</name>
    <message>
        <source>Dismiss</source>
        <translation>Ignora</translation>
    </message>
    <message>
        <source>Snooze %1 minutes</source>
        <translation>Posticipa di %1 minuti</translation>
    </message>
</context>
<context>
    <name>kelvory::Dispatcher</name>
    <message>
        <source>&apos;%1&apos;: %2. Alarms still fire, but fired events cannot be removed from it; each fires once while the program runs.</source>
        <translation>«%1»: %2. Gli allarmi scattano ancora, ma gli eventi scattati non possono esserne rimossi; ognuno scatta una volta finché il programma è in esecuzione.</translation>
    </message>
    <message>
        <source>Sound not played: %1 (%2).</source>
        <translation>Suono non riprodotto: %1 (%2).</translation>
    </message>
    <message>
        <source>Sound not played: %1 (%2); %3 instead.</source>
        <translation>Suono non riprodotto: %1 (%2); al suo posto %3.</translation>
    </message>
    <message>
        <source>Sound not played: %1 (%2), nor %3 (%4).</source>
        <translation>Suono non riprodotto: %1 (%2), né %3 (%4).</translation>
    </message>
    <message>
        <source>&quot;%1&quot; came from the calendar with the action &quot;%2&quot;, which this computer did not give it: here it only alerts. Edit it here to let it run here.</source>
        <translation>«%1» è arrivato dal calendario con l’azione «%2», che questo computer non gli ha dato: qui dà solo l’avviso. Modificalo qui perché l’azione venga eseguita qui.</translation>
    </message>
</context>
<context>
    <name>kelvory::Download</name>
    <message>
        <source>no data for %1 s</source>
        <translation>nessun dato da %1 s</translation>
    </message>
    <message>
        <source>not a web address</source>
        <translation>non è un indirizzo web</translation>
    </message>
    <message>
        <source>the address names no file</source>
        <translation>l’indirizzo non indica alcun file</translation>
    </message>
    <message>
        <source>too many redirects (%1)</source>
        <translation>troppi reindirizzamenti (%1)</translation>
    </message>
    <message>
        <source>cannot create the folder &apos;%1&apos;</source>
        <translation>impossibile creare la cartella «%1»</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is a link; nothing is written through it</source>
        <translation>«%1» è un collegamento; nulla viene scritto attraverso di esso</translation>
    </message>
    <message>
        <source>cannot create &apos;%1&apos;: %2</source>
        <translation>impossibile creare «%1»: %2</translation>
    </message>
    <message>
        <source>I/O error: %1</source>
        <translation>errore di input/output: %1</translation>
    </message>
    <message>
        <source>%1 (download of &apos;%2&apos;)</source>
        <translation>%1 (download di «%2»)</translation>
    </message>
    <message>
        <source>Download of &apos;%1&apos; failed: %2</source>
        <translation>Download di «%1» non riuscito: %2</translation>
    </message>
    <message>
        <source>Kelvory&apos;s network module cannot be loaded (%1)</source>
        <translation>impossibile caricare il modulo di rete di Kelvory (%1)</translation>
    </message>
</context>
<context>
    <name>kelvory::DownloadProgress</name>
    <message>
        <source>%1 bytes</source>
        <translation>%1 byte</translation>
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
        <translation>Download in corso</translation>
    </message>
    <message>
        <source>File :</source>
        <translation>File:</translation>
    </message>
    <message>
        <source>Progress :</source>
        <translation>Avanzamento:</translation>
    </message>
    <message>
        <source>Transfer rate :</source>
        <translation>Velocità:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>File : %1 from %2</source>
        <translation>File: %1 da %2</translation>
    </message>
    <message>
        <source>Progress : %1 of %2</source>
        <translation>Avanzamento: %1 di %2</translation>
    </message>
    <message>
        <source>Progress : %1</source>
        <translation>Avanzamento: %1</translation>
    </message>
    <message>
        <source>Transfer rate : %1/s</source>
        <translation>Velocità: %1/s</translation>
    </message>
    <message>
        <source>Transfer rate : no data for %1 s</source>
        <translation>Velocità: nessun dato da %1 s</translation>
    </message>
    <message>
        <source>Download failed</source>
        <translation>Download non riuscito</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
</context>
<context>
    <name>kelvory::EventListModel</name>
    <message>
        <source>None</source>
        <translation>Nessuna</translation>
    </message>
    <message>
        <source>Repeats</source>
        <translation>Si ripete</translation>
    </message>
    <message>
        <source>Once</source>
        <translation>Una volta</translation>
    </message>
    <message>
        <source>Refused</source>
        <translation>Rifiutato</translation>
    </message>
    <message>
        <source>Not refused</source>
        <translation>Non rifiutato</translation>
    </message>
    <message>
        <source>Subject</source>
        <translation>Oggetto</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Azione</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Ora</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
</context>
<context>
    <name>kelvory::RepeatWords</name>
    <message>
        <source>Monday</source>
        <translation>lunedì</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>martedì</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>mercoledì</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>giovedì</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>venerdì</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>sabato</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>domenica</translation>
    </message>
    <message>
        <source>January</source>
        <translation>gennaio</translation>
    </message>
    <message>
        <source>February</source>
        <translation>febbraio</translation>
    </message>
    <message>
        <source>March</source>
        <translation>marzo</translation>
    </message>
    <message>
        <source>April</source>
        <translation>aprile</translation>
    </message>
    <message>
        <source>May</source>
        <translation>maggio</translation>
    </message>
    <message>
        <source>June</source>
        <translation>giugno</translation>
    </message>
    <message>
        <source>July</source>
        <translation>luglio</translation>
    </message>
    <message>
        <source>August</source>
        <translation>agosto</translation>
    </message>
    <message>
        <source>September</source>
        <translation>settembre</translation>
    </message>
    <message>
        <source>October</source>
        <translation>ottobre</translation>
    </message>
    <message>
        <source>November</source>
        <translation>novembre</translation>
    </message>
    <message>
        <source>December</source>
        <translation>dicembre</translation>
    </message>
    <message>
        <source>month %1</source>
        <translation>mese %1</translation>
    </message>
    <message>
        <source>%1 and %2 more</source>
        <translation>%1 e altri %2</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <comment>the last two items of a list</comment>
        <translation>%1 e %2</translation>
    </message>
    <message>
        <source>first</source>
        <translation>primo</translation>
    </message>
    <message>
        <source>second</source>
        <translation>secondo</translation>
    </message>
    <message>
        <source>third</source>
        <translation>terzo</translation>
    </message>
    <message>
        <source>fourth</source>
        <translation>quarto</translation>
    </message>
    <message>
        <source>fifth</source>
        <translation>quinto</translation>
    </message>
    <message>
        <source>last</source>
        <translation>ultimo</translation>
    </message>
    <message>
        <source>second to last</source>
        <translation>penultimo</translation>
    </message>
    <message>
        <source>third to last</source>
        <translation>terzultimo</translation>
    </message>
    <message>
        <source>number %1</source>
        <translation>n. %1</translation>
    </message>
    <message>
        <source>number %1 from the end</source>
        <translation>n. %1 dalla fine</translation>
    </message>
    <message>
        <source>the first %1</source>
        <comment>a weekday</comment>
        <translation>la prima ricorrenza di %1</translation>
    </message>
    <message>
        <source>the second %1</source>
        <comment>a weekday</comment>
        <translation>la seconda ricorrenza di %1</translation>
    </message>
    <message>
        <source>the third %1</source>
        <comment>a weekday</comment>
        <translation>la terza ricorrenza di %1</translation>
    </message>
    <message>
        <source>the fourth %1</source>
        <comment>a weekday</comment>
        <translation>la quarta ricorrenza di %1</translation>
    </message>
    <message>
        <source>the fifth %1</source>
        <comment>a weekday</comment>
        <translation>la quinta ricorrenza di %1</translation>
    </message>
    <message>
        <source>the last %1</source>
        <comment>a weekday</comment>
        <translation>l’ultima ricorrenza di %1</translation>
    </message>
    <message>
        <source>the second to last %1</source>
        <comment>a weekday</comment>
        <translation>la penultima ricorrenza di %1</translation>
    </message>
    <message>
        <source>%1 number %2</source>
        <comment>a weekday and its place</comment>
        <translation>la ricorrenza n. %2 di %1</translation>
    </message>
    <message>
        <source>%1 number %2 from the end</source>
        <comment>a weekday and its place</comment>
        <translation>la ricorrenza n. %2 dalla fine di %1</translation>
    </message>
    <message>
        <source>%1 from the end</source>
        <translation>%1 dalla fine</translation>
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
        <translation>«%1» (non è una data)</translation>
    </message>
    <message>
        <source>except %1</source>
        <translation>tranne %1</translation>
    </message>
    <message>
        <source>Every %1 seconds</source>
        <translation>Ogni %1 secondi</translation>
    </message>
    <message>
        <source>Every second</source>
        <translation>Ogni secondo</translation>
    </message>
    <message>
        <source>Every %1 minutes</source>
        <translation>Ogni %1 minuti</translation>
    </message>
    <message>
        <source>Every minute</source>
        <translation>Ogni minuto</translation>
    </message>
    <message>
        <source>Every %1 hours</source>
        <translation>Ogni %1 ore</translation>
    </message>
    <message>
        <source>Every hour</source>
        <translation>Ogni ora</translation>
    </message>
    <message>
        <source>Hourly</source>
        <translation>Ogni ora</translation>
    </message>
    <message>
        <source>Every %1 days</source>
        <translation>Ogni %1 giorni</translation>
    </message>
    <message>
        <source>Every day</source>
        <translation>Ogni giorno</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>Ogni giorno</translation>
    </message>
    <message>
        <source>Every %1 weeks</source>
        <translation>Ogni %1 settimane</translation>
    </message>
    <message>
        <source>Every week</source>
        <translation>Ogni settimana</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>Ogni settimana</translation>
    </message>
    <message>
        <source>Every %1 months</source>
        <translation>Ogni %1 mesi</translation>
    </message>
    <message>
        <source>Every month</source>
        <translation>Ogni mese</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>Ogni mese</translation>
    </message>
    <message>
        <source>Every %1 years</source>
        <translation>Ogni %1 anni</translation>
    </message>
    <message>
        <source>Every year</source>
        <translation>Ogni anno</translation>
    </message>
    <message>
        <source>Yearly</source>
        <translation>Ogni anno</translation>
    </message>
    <message>
        <source>only the %1 of these in each week</source>
        <translation>di questi solo il %1 in ogni settimana</translation>
    </message>
    <message>
        <source>only the %1 of these in each month</source>
        <translation>di questi solo il %1 in ogni mese</translation>
    </message>
    <message>
        <source>only the %1 of these in each year</source>
        <translation>di questi solo il %1 in ogni anno</translation>
    </message>
    <message>
        <source>only the %1 of these in each day</source>
        <translation>di questi solo il %1 in ogni giorno</translation>
    </message>
    <message>
        <source>only the %1 of these in each period</source>
        <translation>di questi solo il %1 in ogni periodo</translation>
    </message>
    <message>
        <source>in the %1 calendar</source>
        <translation>nel calendario %1</translation>
    </message>
    <message>
        <source>%1 (leap month)</source>
        <translation>%1 (mese intercalare)</translation>
    </message>
    <message>
        <source>in %1</source>
        <comment>months</comment>
        <translation>in %1</translation>
    </message>
    <message>
        <source>in week %1 of the year</source>
        <translation>nella settimana %1 dell’anno</translation>
    </message>
    <message>
        <source>on day %1 of the year</source>
        <translation>il giorno %1 dell’anno</translation>
    </message>
    <message>
        <source>on day %1</source>
        <comment>of the month</comment>
        <translation>il giorno %1</translation>
    </message>
    <message>
        <source>the last day</source>
        <translation>l’ultimo giorno</translation>
    </message>
    <message>
        <source>day %1 from the end</source>
        <translation>il giorno %1 dalla fine</translation>
    </message>
    <message>
        <source>day %1</source>
        <translation>il giorno %1</translation>
    </message>
    <message>
        <source>on %1</source>
        <comment>days of the month</comment>
        <translation>%1</translation>
    </message>
    <message>
        <source>(months without day %1 are left out)</source>
        <translation>(i mesi senza giorno %1 sono saltati)</translation>
    </message>
    <message>
        <source>on Monday to Friday</source>
        <translation>dal lunedì al venerdì</translation>
    </message>
    <message>
        <source>on %1</source>
        <comment>weekdays</comment>
        <translation>%1</translation>
    </message>
    <message>
        <source>at hour %1</source>
        <translation>all’ora %1</translation>
    </message>
    <message>
        <source>at minute %1</source>
        <translation>al minuto %1</translation>
    </message>
    <message>
        <source>at second %1</source>
        <translation>al secondo %1</translation>
    </message>
    <message>
        <source>(weeks start on %1)</source>
        <translation>(le settimane iniziano di %1)</translation>
    </message>
    <message>
        <source>a day a month lacks falls on the day before</source>
        <translation>un giorno che manca in un mese cade il giorno prima</translation>
    </message>
    <message>
        <source>a day a month lacks falls on the day after</source>
        <translation>un giorno che manca in un mese cade il giorno dopo</translation>
    </message>
    <message>
        <source>once</source>
        <translation>una volta</translation>
    </message>
    <message>
        <source>%1 times</source>
        <translation>%1 volte</translation>
    </message>
    <message>
        <source>until %1</source>
        <translation>fino al %1</translation>
    </message>
    <message>
        <source>with &quot;%1&quot;, which Kelvory does not read</source>
        <translation>con «%1», che Kelvory non legge</translation>
    </message>
    <message>
        <source>Once: &quot;%1&quot; is no repeat rule Kelvory reads</source>
        <translation>Una volta: «%1» non è una regola di ripetizione che Kelvory legga</translation>
    </message>
    <message>
        <source>Once: Kelvory does not follow the rule &quot;%1&quot;</source>
        <translation>Una volta: Kelvory non segue la regola «%1»</translation>
    </message>
</context>
<context>
    <name>kelvory::RuleEditor</name>
    <message>
        <source>Custom repeat</source>
        <translation>Ripetizione personalizzata</translation>
    </message>
    <message>
        <source>Every</source>
        <translation>Ogni</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unità</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Giorni</translation>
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
        <translation>Gi</translation>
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
        <translation>Do</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>lunedì</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>martedì</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>mercoledì</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>giovedì</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>venerdì</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>sabato</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>domenica</translation>
    </message>
    <message>
        <source>On day</source>
        <translation>Il giorno</translation>
    </message>
    <message>
        <source>Day of the month</source>
        <translation>Giorno del mese</translation>
    </message>
    <message>
        <source>On the</source>
        <translation>Il/la</translation>
    </message>
    <message>
        <source>first</source>
        <translation>primo/a</translation>
    </message>
    <message>
        <source>second</source>
        <translation>secondo/a</translation>
    </message>
    <message>
        <source>third</source>
        <translation>terzo/a</translation>
    </message>
    <message>
        <source>fourth</source>
        <translation>quarto/a</translation>
    </message>
    <message>
        <source>last</source>
        <translation>ultimo/a</translation>
    </message>
    <message>
        <source>Which weekday of the month</source>
        <translation>Quale giorno della settimana nel mese</translation>
    </message>
    <message>
        <source>Weekday</source>
        <translation>Giorno della settimana</translation>
    </message>
    <message>
        <source>Ends</source>
        <translation>Termina</translation>
    </message>
    <message>
        <source>never</source>
        <translation>mai</translation>
    </message>
    <message>
        <source>on</source>
        <translation>il</translation>
    </message>
    <message>
        <source>after</source>
        <translation>dopo</translation>
    </message>
    <message>
        <source>Last day</source>
        <translation>Ultimo giorno</translation>
    </message>
    <message>
        <source>Times</source>
        <translation>Numero di volte</translation>
    </message>
    <message>
        <source>times</source>
        <translation>volte</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>day</source>
        <translation>giorno</translation>
    </message>
    <message>
        <source>week</source>
        <translation>settimana</translation>
    </message>
    <message>
        <source>month</source>
        <translation>mese</translation>
    </message>
    <message>
        <source>year</source>
        <translation>anno</translation>
    </message>
    <message>
        <source>days</source>
        <translation>giorni</translation>
    </message>
    <message>
        <source>weeks</source>
        <translation>settimane</translation>
    </message>
    <message>
        <source>months</source>
        <translation>mesi</translation>
    </message>
    <message>
        <source>years</source>
        <translation>anni</translation>
    </message>
    <message>
        <source>Ends on: &quot;%1&quot; is no date.</source>
        <translation>Termina il: «%1» non è una data.</translation>
    </message>
    <message>
        <source>No day of this rule falls on or after %1.</source>
        <translation>Nessun giorno di questa regola cade il %1 o dopo.</translation>
    </message>
    <message>
        <source>The event moves to its first day, %1.</source>
        <translation>L’evento passa al suo primo giorno, il %1.</translation>
    </message>
    <message>
        <source>OK replaces: %1</source>
        <translation>OK sostituisce: %1</translation>
    </message>
</context>
<context>
    <name>kelvory::TForm2</name>
    <message>
        <source>If you want to finish wizard, you should fill Step-1.</source>
        <translation>Per completare la procedura guidata, compila il passo 1.</translation>
    </message>
    <message>
        <source>This moment has passed: choose a later date or time.</source>
        <translation>Questo momento è passato: scegli una data o un’ora successiva.</translation>
    </message>
    <message>
        <source>This event fell due or was deleted while you were editing it, so it can no longer be saved. Close the wizard and add it again.</source>
        <translation>Questo evento è scaduto o è stato eliminato mentre lo modificavi, quindi non può più essere salvato. Chiudi la procedura guidata e aggiungilo di nuovo.</translation>
    </message>
    <message>
        <source>Add Event</source>
        <translation>Aggiungi evento</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Closes the wizard without saving (Escape)</source>
        <translation>Chiude la procedura guidata senza salvare (Esc)</translation>
    </message>
    <message>
        <source>Wizard steps</source>
        <translation>Passi della procedura guidata</translation>
    </message>
    <message>
        <source>Step 1</source>
        <translation>Passo 1</translation>
    </message>
    <message>
        <source>Step 2</source>
        <translation>Passo 2</translation>
    </message>
    <message>
        <source>Quick</source>
        <translation>Rapido</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Fine</translation>
    </message>
    <message>
        <source>Choose the program or file</source>
        <translation>Scegli il programma o il file</translation>
    </message>
    <message>
        <source>Choose the sound file</source>
        <translation>Scegli il file audio</translation>
    </message>
    <message>
        <source>Subject</source>
        <translation>Oggetto</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Ora</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Azione</translation>
    </message>
    <message>
        <source>Program, address or file</source>
        <translation>Programma, indirizzo o file</translation>
    </message>
    <message>
        <source>Clock face</source>
        <translation>Quadrante</translation>
    </message>
    <message>
        <source>Priority</source>
        <translation>Priorità</translation>
    </message>
    <message>
        <source>Lowest</source>
        <translation>Minima</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Bassa</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normale</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Alta</translation>
    </message>
    <message>
        <source>Highest</source>
        <translation>Massima</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>Ripeti</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Suono</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>* You don&apos;t have to fill this step.</source>
        <translation>* Questo passo è facoltativo.</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Oggi</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fatto</translation>
    </message>
    <message>
        <source>Don&apos;t fill other step</source>
        <translation>Non compilare gli altri passi</translation>
    </message>
    <message>
        <source>If you don&apos;t select event, alarm will be started.</source>
        <translation>Se non scegli un’azione, suonerà solo l’allarme.</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Sfoglia</translation>
    </message>
    <message>
        <source>Browse for the sound file</source>
        <translation>Cerca il file audio</translation>
    </message>
    <message>
        <source>Browse for the program or file</source>
        <translation>Cerca il programma o il file</translation>
    </message>
    <message>
        <source>%1 is now &quot;%2&quot;</source>
        <translation>%1 ora è «%2»</translation>
    </message>
    <message>
        <source>This event was changed elsewhere: %1. Choose Finish again to save yours.</source>
        <translation>Questo evento è stato cambiato altrove: %1. Scegli di nuovo Fine per salvare la tua versione.</translation>
    </message>
    <message>
        <source>Not saved: %1</source>
        <translation>Non salvato: %1</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nessuno</translation>
    </message>
    <message>
        <source>1 day before</source>
        <translation>1 giorno prima</translation>
    </message>
    <message>
        <source>%1 days before</source>
        <translation>%1 giorni prima</translation>
    </message>
    <message>
        <source>1 hour before</source>
        <translation>1 ora prima</translation>
    </message>
    <message>
        <source>%1 hours before</source>
        <translation>%1 ore prima</translation>
    </message>
    <message>
        <source>1 minute before</source>
        <translation>1 minuto prima</translation>
    </message>
    <message>
        <source>%1 minutes before</source>
        <translation>%1 minuti prima</translation>
    </message>
    <message>
        <source>Custom…</source>
        <translation>Personalizzata…</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Preavviso</translation>
    </message>
    <message>
        <source>Warning before the event</source>
        <translation>Preavviso prima dell’evento</translation>
    </message>
    <message>
        <source>No day of the repeat rule falls on or after the event&apos;s date: choose another rule or date.</source>
        <translation>Nessun giorno della regola di ripetizione cade nella data dell’evento o dopo: scegli un’altra regola o un’altra data.</translation>
    </message>
</context>
<context>
    <name>kelvory::TForm3</name>
    <message>
        <source>the command line &apos;%1&apos; has a quote that is not closed</source>
        <translation>la riga di comando «%1» ha una virgoletta non chiusa</translation>
    </message>
    <message>
        <source>the command line is empty</source>
        <translation>la riga di comando è vuota</translation>
    </message>
    <message>
        <source>&apos;%1&apos; could not be started</source>
        <translation>impossibile avviare «%1»</translation>
    </message>
    <message>
        <source>no program to start in &apos;%1&apos; (not found, or not executable)</source>
        <translation>nessun programma da avviare in «%1» (non trovato o non eseguibile)</translation>
    </message>
    <message>
        <source>the system refused to power off (%1)</source>
        <translation>il sistema ha rifiutato di spegnersi (%1)</translation>
    </message>
    <message>
        <source>the system refused to restart (%1)</source>
        <translation>il sistema ha rifiutato di riavviarsi (%1)</translation>
    </message>
    <message>
        <source>&apos;%1&apos; was not opened: %2</source>
        <translation>«%1» non è stato aperto: %2</translation>
    </message>
    <message>
        <source>the desktop&apos;s opener (xdg-open) could not be started</source>
        <translation>impossibile avviare il programma di apertura del desktop (xdg-open)</translation>
    </message>
</context>
<context>
    <name>kelvory::TForm4</name>
    <message>
        <source>Main</source>
        <translation>Finestra principale</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Caricamento…</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>Home page</source>
        <translation>Sito web</translation>
    </message>
    <message>
        <source>Minimise</source>
        <translation>Riduci</translation>
    </message>
    <message>
        <source>Refuse</source>
        <translation>Rifiuta</translation>
    </message>
    <message>
        <source>Unrefuse</source>
        <translation>Accetta</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>Eventi</translation>
    </message>
    <message>
        <source>Program still running...</source>
        <translation>Il programma è ancora in esecuzione…</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Mostra</translation>
    </message>
    <message>
        <source>Add event…</source>
        <translation>Aggiungi evento…</translation>
    </message>
    <message>
        <source>Start at login</source>
        <translation>Avvia all’accesso</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Kelvory cannot be set to start at login: %1 (%2)</source>
        <translation>Impossibile impostare Kelvory perché si avvii all’accesso: %1 (%2)</translation>
    </message>
    <message>
        <source>Kelvory still starts at login: %1 cannot be removed (%2)</source>
        <translation>Kelvory si avvia ancora all’accesso: impossibile rimuovere %1 (%2)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was changed by another program meanwhile and is not refused; the list shows it as it is now.</source>
        <translation>«%1» è stato cambiato nel frattempo da un altro programma e non è rifiutato; l’elenco lo mostra com’è ora.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was changed by another program meanwhile and is not restored; the list shows it as it is now.</source>
        <translation>«%1» è stato cambiato nel frattempo da un altro programma e non è di nuovo accettato; l’elenco lo mostra com’è ora.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be refused: %2</source>
        <translation>Impossibile rifiutare «%1»: %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be restored: %2</source>
        <translation>Impossibile accettare di nuovo «%1»: %2</translation>
    </message>
    <message>
        <source>Delete the event &quot;%1&quot;?</source>
        <translation>Eliminare l’evento «%1»?</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was changed by another program meanwhile and is not deleted; the list shows it as it is now.</source>
        <translation>«%1» è stato cambiato nel frattempo da un altro programma e non è eliminato; l’elenco lo mostra com’è ora.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be deleted: %2</source>
        <translation>Impossibile eliminare «%1»: %2</translation>
    </message>
    <message>
        <source>Return or F2: edit; Insert or Ctrl+N: add; Space: refuse or unrefuse; Delete: delete; F6: the alert; menu key or Shift+F10: the row&apos;s menu, with Skip next for a series</source>
        <translation>Invio o F2: modifica; Ins o Ctrl+N: aggiungi; Spazio: rifiuta o accetta; Canc: elimina; F6: l’avviso; tasto Menu o Maiusc+F10: il menu della riga, con Salta la prossima per una serie</translation>
    </message>
    <message>
        <source>Show alerts</source>
        <translation>Mostra avvisi</translation>
    </message>
    <message>
        <source>Delete…</source>
        <translation>Elimina…</translation>
    </message>
    <message>
        <source>Skip next</source>
        <translation>Salta la prossima</translation>
    </message>
    <message>
        <source>Moves the event to the occurrence after its next one</source>
        <translation>Porta l’evento alla ricorrenza dopo la prossima</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has no occurrence after %2 %3: Skip next leaves it as it is.</source>
        <translation>«%1» non ha ricorrenze dopo il %2 %3: Salta la prossima lo lascia com’è.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not skipped: %2</source>
        <translation>«%1» non è stato saltato: %2</translation>
    </message>
    <message>
        <source>Skipped &quot;%1&quot; on %2 %3; next: %4 %5</source>
        <translation>Saltato «%1» del %2 %3; prossimo: %4 %5</translation>
    </message>
</context>
<context>
    <name>kelvory::TForm5</name>
    <message>
        <source>Incomplete Work</source>
        <translation>Eventi in sospeso</translation>
    </message>
    <message>
        <source>Timeout or Unwanted</source>
        <translation>Scaduti o indesiderati</translation>
    </message>
    <message>
        <source>There are some unnecessary events which are unwanted or timeout event.What do you want to do?</source>
        <translation>Ci sono eventi il cui momento è passato o che non servono più. Che cosa vuoi fare?</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Mostra</translation>
    </message>
    <message>
        <source>Delete all</source>
        <translation>Elimina tutti</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Closes the dialog (Escape)</source>
        <translation>Chiude la finestra di dialogo (Esc)</translation>
    </message>
    <message>
        <source>Marks the events whose moment has passed as refused</source>
        <translation>Segna come rifiutati gli eventi il cui momento è passato</translation>
    </message>
    <message>
        <source>Deletes the marked events</source>
        <translation>Elimina gli eventi segnati</translation>
    </message>
    <message>
        <source>Dialog state</source>
        <translation>Stato della finestra di dialogo</translation>
    </message>
    <message>
        <source>The events could not be marked: %1</source>
        <translation>Impossibile segnare gli eventi: %1</translation>
    </message>
    <message>
        <source>The marked events could not be deleted: %1</source>
        <translation>Impossibile eliminare gli eventi segnati: %1</translation>
    </message>
    <message>
        <source>%1 of the %2 marked events were changed by another program meanwhile and are kept.</source>
        <translation>%1 dei %2 eventi segnati sono stati cambiati nel frattempo da un altro programma e vengono mantenuti.</translation>
    </message>
</context>
<context>
    <name>kelvory::sync::RunResult</name>
    <message>
        <source>sent %1, received %2, deleted %3 here and %4 in the calendar, %5 marked shown, %6 conflicts kept</source>
        <translation>%1 inviati, %2 ricevuti, %3 eliminati qui e %4 nel calendario, %5 segnati come mostrati, %6 conflitti mantenuti</translation>
    </message>
</context>
<context>
    <name>kelvory::sync::Runner</name>
    <message>
        <source>fetching %1</source>
        <translation>recupero di %1</translation>
    </message>
    <message>
        <source>sending &quot;%1&quot;</source>
        <translation>invio di «%1»</translation>
    </message>
    <message>
        <source>deleting %1</source>
        <translation>eliminazione di %1</translation>
    </message>
    <message>
        <source>marking %1 shown</source>
        <translation>%1 segnato come mostrato</translation>
    </message>
    <message>
        <source>it does not read: %1</source>
        <translation>non si legge: %1</translation>
    </message>
    <message>
        <source>its repetition is none Kelvory has: %1</source>
        <translation>Kelvory non ha la sua ripetizione: %1</translation>
    </message>
    <message>
        <source>it has no UID</source>
        <translation>non ha UID</translation>
    </message>
    <message>
        <source>it holds no event</source>
        <translation>non contiene alcun evento</translation>
    </message>
    <message>
        <source>&quot;%1&quot; (%2): %3</source>
        <translation>«%1» (%2): %3</translation>
    </message>
    <message>
        <source>Kept from this computer: &quot;%1&quot; was changed here and in the calendar since the last sync; the calendar&apos;s version is the other event.</source>
        <translation>Mantenuto da questo computer: «%1» è stato cambiato qui e nel calendario dall’ultima sincronizzazione; la versione del calendario è l’altro evento.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was changed on this computer and in the calendar: the calendar&apos;s version is kept, this computer&apos;s stands beside it, refused.</source>
        <translation>«%1» è stato cambiato su questo computer e nel calendario: la versione del calendario viene mantenuta, quella di questo computer le sta accanto, rifiutata.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was deleted in the calendar but changed on this computer: it is kept and sent again.</source>
        <translation>«%1» è stato eliminato nel calendario ma cambiato su questo computer: viene mantenuto e inviato di nuovo.</translation>
    </message>
    <message>
        <source>Url=%1 is no http or https address</source>
        <translation>Url=%1 non è un indirizzo http o https</translation>
    </message>
    <message>
        <source>Url=%1: a password is sent over https only (http to this machine itself)</source>
        <translation>Url=%1: una password viene inviata solo tramite https (http solo verso questo stesso computer)</translation>
    </message>
    <message>
        <source>no %1 here</source>
        <translation>nessun %1 qui</translation>
    </message>
    <message>
        <source>The calendar lists %1, which lies outside it: not followed.</source>
        <translation>Il calendario elenca %1, che si trova fuori da esso: non seguito.</translation>
    </message>
    <message>
        <source>The record of %1 lies outside the calendar: forgotten.</source>
        <translation>La registrazione di %1 si trova fuori dal calendario: dimenticata.</translation>
    </message>
    <message>
        <source>The calendar no longer lists %1 of the %2 synced events: they are kept here until the calendar lists them again or &quot;kelvory-ctl sync --accept-deletions&quot; deletes them here.</source>
        <translation>Il calendario non elenca più %1 dei %2 eventi sincronizzati: restano qui finché il calendario non li elenca di nuovo o «kelvory-ctl sync --accept-deletions» non li elimina qui.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; (%2): its occurrence moved to %3 is left out of the series here, not added as an event of its own</source>
        <translation>«%1» (%2): la sua ricorrenza spostata al %3 è omessa qui dalla serie, non aggiunta come evento a sé</translation>
    </message>
</context>
<context>
    <name>kelvory::sync::SyncTimer</name>
    <message>
        <source>Not brought in from the calendar: %1</source>
        <translation>Non acquisito dal calendario: %1</translation>
    </message>
    <message>
        <source>Calendar sync works again: %1</source>
        <translation>La sincronizzazione del calendario funziona di nuovo: %1</translation>
    </message>
    <message>
        <source>Calendar sync failed: %1. Alarms fire as before; the sync is tried again by itself.</source>
        <translation>Sincronizzazione del calendario non riuscita: %1. Gli allarmi scattano come prima; la sincronizzazione viene ritentata da sola.</translation>
    </message>
</context>
</TS>
