<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
<context>
    <name>AdvanceWarnings</name>
    <message>
        <source>1 day</source>
        <translation>1 dag</translation>
    </message>
    <message>
        <source>%1 days</source>
        <translation>%1 dagen</translation>
    </message>
    <message>
        <source>1 hour</source>
        <translation>1 uur</translation>
    </message>
    <message>
        <source>%1 hours</source>
        <translation>%1 uur</translation>
    </message>
    <message>
        <source>1 minute</source>
        <translation>1 minuut</translation>
    </message>
    <message>
        <source>%1 minutes</source>
        <translation>%1 minuten</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>A duration of two parts: &quot;1 hour 30 minutes&quot;, &quot;2 days 3 hours&quot;.</extracomment>
        <translation>%1 en %2</translation>
    </message>
    <message>
        <source>in %1: %2 at %3, %4</source>
        <extracomment>A warning before an event of another day: &quot;in 1 day: Dentist at 10:00, 05.01.2027&quot;.</extracomment>
        <translation>over %1: %2 om %3, %4</translation>
    </message>
    <message>
        <source>in %1: %2 at %3</source>
        <extracomment>A warning before an event: &quot;in 15 minutes: Dentist at 10:00&quot;.</extracomment>
        <translation>over %1: %2 om %3</translation>
    </message>
</context>
<context>
    <name>AlertEvent</name>
    <message>
        <source>Subject: %1 Event: %2 Time: %3</source>
        <translation>Titel: %1 Actie: %2 Tijd: %3</translation>
    </message>
</context>
<context>
    <name>DesktopEntry</name>
    <message>
        <source>Reminder</source>
        <translation>Herinnering</translation>
    </message>
    <message>
        <source>Alerts, sounds and actions at each event&apos;s minute</source>
        <translation>Meldingen, geluiden en acties op de minuut van elke afspraak</translation>
    </message>
    <message>
        <source>reminder;alarm;alert;schedule;timer;event;</source>
        <extracomment>Search words for the menu, each ended by a semicolon; English ones may stay beside the translated ones.</extracomment>
        <translation>herinnering;wekker;alarm;melding;agenda;timer;afspraak;reminder;alarm;alert;schedule;timer;event;</translation>
    </message>
    <message>
        <source>Add event</source>
        <extracomment>The launcher&apos;s right-click action.</extracomment>
        <translation>Afspraak toevoegen</translation>
    </message>
</context>
<context>
    <name>DueTexts</name>
    <message>
        <source>it has no due day</source>
        <translation>er is geen vervaldag</translation>
    </message>
    <message>
        <source>the day &quot;%1&quot; does not read as a date (the clock writes days like &quot;%2&quot;)</source>
        <translation>de dag ‘%1’ is niet als datum te lezen (de klok schrijft dagen als ‘%2’)</translation>
    </message>
    <message>
        <source>the day &quot;%1&quot; is not written as the clock writes it (&quot;%2&quot;)</source>
        <translation>de dag ‘%1’ is niet geschreven zoals de klok die schrijft (‘%2’)</translation>
    </message>
    <message>
        <source>it has no due minute</source>
        <translation>er is geen vervalminuut</translation>
    </message>
    <message>
        <source>the minute &quot;%1&quot; does not read as a time (the clock writes minutes like &quot;%2&quot;)</source>
        <translation>de minuut ‘%1’ is niet als tijd te lezen (de klok schrijft minuten als ‘%2’)</translation>
    </message>
    <message>
        <source>the minute &quot;%1&quot; is not written as the clock writes it (&quot;%2&quot;)</source>
        <translation>de minuut ‘%1’ is niet geschreven zoals de klok die schrijft (‘%2’)</translation>
    </message>
    <message>
        <source>Never falls due: %1.</source>
        <translation>Wordt nooit uitgevoerd: %1.</translation>
    </message>
</context>
<context>
    <name>EventKind</name>
    <message>
        <source>Run Program</source>
        <translation>Programma starten</translation>
    </message>
    <message>
        <source>Open Website</source>
        <translation>Website openen</translation>
    </message>
    <message>
        <source>Only Alarm</source>
        <translation>Alleen alarm</translation>
    </message>
    <message>
        <source>Shutdown</source>
        <translation>Afsluiten</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Herstarten</translation>
    </message>
    <message>
        <source>Kill Program</source>
        <translation>Programma stoppen</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Downloaden</translation>
    </message>
</context>
<context>
    <name>Metainfo</name>
    <message>
        <source>Alerts, sounds and actions at each event’s minute</source>
        <translation>Meldingen, geluiden en acties op de minuut van elke afspraak</translation>
    </message>
    <message>
        <source>Kelvory is a desktop reminder. You keep a list of scheduled events; at each event’s minute Kelvory shows a desktop alert, plays a sound and performs the event’s action.</source>
        <translation>Kelvory is een herinneringsprogramma voor het bureaublad. U houdt een lijst van geplande afspraken bij; op de minuut van elke afspraak toont Kelvory een melding op het bureaublad, speelt een geluid af en voert de actie van de afspraak uit.</translation>
    </message>
    <message>
        <source>Run a program, open a web page or a document, end a program’s processes or download a file</source>
        <translation>Een programma starten, een webpagina of document openen, de processen van een programma stoppen of een bestand downloaden</translation>
    </message>
    <message>
        <source>Power off or restart the computer, or just sound the alarm</source>
        <translation>De computer uitschakelen of herstarten, of gewoon het alarm laten klinken</translation>
    </message>
    <message>
        <source>Repeat an event daily, on weekdays, weekly, monthly or yearly</source>
        <translation>Een afspraak dagelijks, op werkdagen, wekelijks, maandelijks of jaarlijks herhalen</translation>
    </message>
    <message>
        <source>Offers to clean up the events whose moment passed while it was not running</source>
        <translation>Biedt aan de afspraken op te ruimen waarvan het moment voorbijging terwijl het niet draaide</translation>
    </message>
    <message>
        <source>kelvory-ctl adds, lists and removes events from a terminal or a script</source>
        <translation>kelvory-ctl voegt afspraken toe vanuit een terminal of script, toont ze en verwijdert ze</translation>
    </message>
</context>
<context>
    <name>NeverDueNotes</name>
    <message>
        <source>&quot;%1&quot; (%2 %3): %4</source>
        <translation>‘%1’ (%2 %3): %4</translation>
    </message>
</context>
<context>
    <name>NextEvent</name>
    <message>
        <source>No events</source>
        <translation>Geen afspraken</translation>
    </message>
    <message>
        <source>Next: %1, %2 today</source>
        <translation>Volgende: %1, vandaag %2</translation>
    </message>
    <message>
        <source>Next: %1, %2 tomorrow</source>
        <translation>Volgende: %1, morgen %2</translation>
    </message>
    <message>
        <source>Next: %1, %2 %3</source>
        <translation>Volgende: %1, %3 %2</translation>
    </message>
</context>
<context>
    <name>Project1</name>
    <message>
        <source>%1 more events will not fire either; the list marks them.</source>
        <translation>Nog %1 afspraken gaan ook niet af; de lijst markeert ze.</translation>
    </message>
    <message>
        <source>The event file %1 was replaced by another file: its events are the ones that fire from now on.</source>
        <translation>Het afsprakenbestand %1 is door een ander bestand vervangen: vanaf nu gaan de afspraken daarvan af.</translation>
    </message>
    <message>
        <source>The event file %1 is gone (deleted, or its folder moved or renamed): the events read before go on; a file put back in its place is read at once.</source>
        <translation>Het afsprakenbestand %1 is weg (verwijderd, of de map is verplaatst of hernoemd): de al gelezen afspraken blijven gelden; een bestand dat terug op zijn plaats komt, wordt meteen gelezen.</translation>
    </message>
</context>
<context>
    <name>Recurrence</name>
    <message>
        <source>Never</source>
        <translation>Nooit</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>Dagelijks</translation>
    </message>
    <message>
        <source>Weekdays</source>
        <translation>Werkdagen</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>Wekelijks</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>Maandelijks</translation>
    </message>
    <message>
        <source>Yearly</source>
        <translation>Jaarlijks</translation>
    </message>
    <message>
        <source>Subject: %1 Event: %2 Time: %3 and %4 more missed while the clock jumped</source>
        <translation>Titel: %1 Actie: %2 Tijd: %3 en nog %4 gemist terwijl de klok versprong</translation>
    </message>
    <message>
        <source>Subject: %1 Event: %2 Time: %3 and %4 more missed while Kelvory was not running</source>
        <translation>Titel: %1 Actie: %2 Tijd: %3 en nog %4 gemist terwijl Kelvory niet draaide</translation>
    </message>
    <message>
        <source>Subject: %1 Event: %2 Time: %3 missed while the clock jumped</source>
        <translation>Titel: %1 Actie: %2 Tijd: %3 gemist terwijl de klok versprong</translation>
    </message>
    <message>
        <source>Subject: %1 Event: %2 Time: %3 missed while Kelvory was not running</source>
        <translation>Titel: %1 Actie: %2 Tijd: %3 gemist terwijl Kelvory niet draaide</translation>
    </message>
</context>
<context>
    <name>ShellOpen</name>
    <message>
        <source>the opener was ended by signal %1</source>
        <translation>het openprogramma is beëindigd door signaal %1</translation>
    </message>
    <message>
        <source>the opener did not understand it</source>
        <translation>het openprogramma begreep het niet</translation>
    </message>
    <message>
        <source>no such file</source>
        <translation>bestand bestaat niet</translation>
    </message>
    <message>
        <source>no program here opens it (xdg-open found no method)</source>
        <translation>geen programma hier opent het (xdg-open vond geen methode)</translation>
    </message>
    <message>
        <source>the program that opens it failed</source>
        <translation>het programma dat het opent, is mislukt</translation>
    </message>
    <message>
        <source>no permission to read it</source>
        <translation>geen toestemming om het te lezen</translation>
    </message>
    <message>
        <source>the opener ended with status %1</source>
        <translation>het openprogramma eindigde met status %1</translation>
    </message>
</context>
<context>
    <name>SoundOutput</name>
    <message>
        <source>no such file</source>
        <translation>bestand bestaat niet</translation>
    </message>
    <message>
        <source>no permission to read it</source>
        <translation>geen toestemming om het te lezen</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>een map</translation>
    </message>
    <message>
        <source>a device</source>
        <translation>een apparaat</translation>
    </message>
    <message>
        <source>a pipe</source>
        <translation>een pipe</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>een socket</translation>
    </message>
    <message>
        <source>no regular file</source>
        <translation>geen gewoon bestand</translation>
    </message>
    <message>
        <source>no WAV, MP3, OGG or FLAC sound</source>
        <translation>geen WAV-, MP3-, OGG- of FLAC-geluid</translation>
    </message>
    <message>
        <source>the sound libraries could not be loaded</source>
        <translation>de geluidsbibliotheken konden niet worden geladen</translation>
    </message>
    <message>
        <source>a sound of a form that cannot be played</source>
        <translation>een geluid in een vorm die niet kan worden afgespeeld</translation>
    </message>
    <message>
        <source>damaged or of an unknown form</source>
        <translation>beschadigd of in een onbekende vorm</translation>
    </message>
    <message>
        <source>it holds no sound</source>
        <translation>het bevat geen geluid</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>Application Error</source>
        <translation>Toepassingsfout</translation>
    </message>
    <message>
        <source>Exception %1: %2</source>
        <translation>Uitzondering %1: %2</translation>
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
        <translation>Gebruik: kelvory [-C MAP | --default-folder] [--add]
Een herinneringsprogramma voor het bureaublad: toont een melding, speelt een geluid af en voert de actie
van elke afspraak uit op haar minuut.

Opties:
  -C MAP, --directory MAP  eerst naar MAP gaan; het programma werkt in zijn werkmap, met qrd.mdb (de
                           afspraken; maak het aan met kelvory-init), alarm.wav en FORM.INI
  --default-folder         werken in ~/.local/share/kelvory ($XDG_DATA_HOME/kelvory) en daar eerst
                           aanmaken wat ontbreekt, zoals kelvory-init doet (zo start het menu-item)
  --add                    de assistent voor een nieuwe afspraak openen: in het exemplaar dat in de map
                           draait, anders zodra het hoofdvenster verschijnt (‘Afspraak toevoegen’ van
                           het menu-item)
  -h, --help               deze hulp tonen en afsluiten
  --version                versie en licentie tonen en afsluiten

Instellingen: ~/.config/kelvory/kelvory.conf ([General] DownloadFolder=..., HomePage=...).
Omgeving: KELVORY_TRACE=1 schrijft tijdmetingen naar standaardfout.

Per sessie draait maar één exemplaar. Afsluitcodes: 0 bij een normaal einde en voor een tweede
exemplaar, 1 als het programma niet kan starten (geen qrd.mdb, een beschadigd qrd.mdb, geen alarm.wav),
2 bij een onbekende optie (of -C samen met --default-folder).
</translation>
    </message>
    <message>
        <source>%1 needs a folder</source>
        <translation>%1 vraagt om een map</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>onbekende optie %1</translation>
    </message>
    <message>
        <source>-C and --default-folder exclude each other</source>
        <translation>-C en --default-folder sluiten elkaar uit</translation>
    </message>
</context>
<context>
    <name>kelvory-ctl</name>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 vraagt om een waarde</translation>
    </message>
    <message>
        <source>%1 is given twice</source>
        <translation>%1 is twee keer gegeven</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>onbekende optie %1</translation>
    </message>
    <message>
        <source>%1 is busy: gave up after waiting %2 ms for another program&apos;s lock; not done</source>
        <translation>%1 is bezet: opgegeven na %2 ms wachten op de vergrendeling van een ander programma; niet gedaan</translation>
    </message>
    <message>
        <source>%1 does not exist (create it with kelvory-init)</source>
        <translation>%1 bestaat niet (maak het aan met kelvory-init)</translation>
    </message>
    <message>
        <source>this minute</source>
        <translation>deze minuut</translation>
    </message>
    <message>
        <source>in %1 min</source>
        <translation>over %1 min</translation>
    </message>
    <message>
        <source>in %1 h %2 min</source>
        <translation>over %1 u %2 min</translation>
    </message>
    <message>
        <source>in %1 d %2 h</source>
        <translation>over %1 d %2 u</translation>
    </message>
    <message>
        <source>--priority must be lowest, low, normal, high or highest, not &apos;%1&apos;</source>
        <translation>--priority moet lowest, low, normal, high of highest zijn, niet ‘%1’</translation>
    </message>
    <message>
        <source>add needs a SUBJECT</source>
        <translation>add vraagt om een TITEL</translation>
    </message>
    <message>
        <source>add takes one SUBJECT (quote it): %1</source>
        <translation>add neemt één TITEL (zet het tussen aanhalingstekens): %1</translation>
    </message>
    <message>
        <source>add needs --at WHEN</source>
        <translation>add vraagt om --at WANNEER</translation>
    </message>
    <message>
        <source>%1 needs a non-empty value</source>
        <translation>%1 vraagt om een niet-lege waarde</translation>
    </message>
    <message>
        <source>one action only, not %1</source>
        <translation>maar één actie, niet %1</translation>
    </message>
    <message>
        <source> and </source>
        <translation> en </translation>
    </message>
    <message>
        <source>--kill needs a program&apos;s file name</source>
        <translation>--kill vraagt om de bestandsnaam van een programma</translation>
    </message>
    <message>
        <source>no readable sound file %1</source>
        <translation>geen leesbaar geluidsbestand %1</translation>
    </message>
    <message>
        <source>--at %1</source>
        <translation>--at %1</translation>
    </message>
    <message>
        <source>, then %1</source>
        <translation>, daarna %1</translation>
    </message>
    <message>
        <source>list takes no arguments: %1</source>
        <translation>list neemt geen argumenten: %1</translation>
    </message>
    <message>
        <source>event %1: %2
</source>
        <translation>afspraak %1: %2
</translation>
    </message>
    <message>
        <source>event %1: the repeat rule &quot;%2&quot; is none of daily, weekdays, weekly, monthly or yearly: it fires once
</source>
        <translation>afspraak %1: de herhaalregel ‘%2’ is geen van daily, weekdays, weekly, monthly of yearly: ze gaat één keer af
</translation>
    </message>
    <message>
        <source>export takes no arguments: %1</source>
        <translation>export neemt geen argumenten: %1</translation>
    </message>
    <message>
        <source>-o is given twice</source>
        <translation>-o is twee keer gegeven</translation>
    </message>
    <message>
        <source>the events&apos; UIDs are not kept in %1: %2
</source>
        <translation>de UID’s van de afspraken worden niet bewaard in %1: %2
</translation>
    </message>
    <message>
        <source>event %1 left out: %2
</source>
        <translation>afspraak %1 weggelaten: %2
</translation>
    </message>
    <message>
        <source>exported %1 events
</source>
        <translation>%1 afspraken geëxporteerd
</translation>
    </message>
    <message>
        <source>cannot write %1: %2 (nothing written)</source>
        <translation>kan %1 niet schrijven: %2 (niets geschreven)</translation>
    </message>
    <message>
        <source>exported %1 events to %2
</source>
        <translation>%1 afspraken geëxporteerd naar %2
</translation>
    </message>
    <message>
        <source>cannot read standard input</source>
        <translation>kan standaardinvoer niet lezen</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>kan %1 niet lezen: %2</translation>
    </message>
    <message>
        <source>line %1 %2 &quot;%3&quot;</source>
        <translation>regel %1 %2 ‘%3’</translation>
    </message>
    <message>
        <source>import needs one FILE (or - for standard input)</source>
        <translation>import vraagt om één BESTAND (of - voor standaardinvoer)</translation>
    </message>
    <message>
        <source>standard input</source>
        <translation>standaardinvoer</translation>
    </message>
    <message>
        <source>%1:%2: %3; nothing imported</source>
        <translation>%1:%2: %3; niets geïmporteerd</translation>
    </message>
    <message>
        <source>%1: %2; nothing imported</source>
        <translation>%1: %2; niets geïmporteerd</translation>
    </message>
    <message>
        <source>%1 skipped: %2
</source>
        <translation>%1 overgeslagen: %2
</translation>
    </message>
    <message>
        <source>%1 skipped: its UID %2 came before in this file
</source>
        <translation>%1 overgeslagen: de UID %2 kwam al eerder voor in dit bestand
</translation>
    </message>
    <message>
        <source>%1 skipped: %2 (--once-for-unsupported imports it once)
</source>
        <translation>%1 overgeslagen: %2 (--once-for-unsupported importeert het één keer)
</translation>
    </message>
    <message>
        <source>%1 imported once: %2
</source>
        <translation>%1 één keer geïmporteerd: %2
</translation>
    </message>
    <message>
        <source>%1: its action &quot;%2&quot; is not imported, it only alarms (--with-actions keeps it)
</source>
        <translation>%1: de actie ‘%2’ wordt niet geïmporteerd, alleen het alarm klinkt (--with-actions behoudt haar)
</translation>
    </message>
    <message>
        <source>%1 has no UID: importing it again adds it again
</source>
        <translation>%1 heeft geen UID: opnieuw importeren voegt het opnieuw toe
</translation>
    </message>
    <message>
        <source>%1: event %2 changed meanwhile; left as it is
</source>
        <translation>%1: afspraak %2 is intussen gewijzigd; gelaten zoals ze is
</translation>
    </message>
    <message>
        <source>imported %1 new, %2 updated, %3 unchanged; skipped %4 passed (--all imports them), %5 others
</source>
        <translation>geïmporteerd: %1 nieuw, %2 bijgewerkt, %3 ongewijzigd; overgeslagen: %4 voorbij (--all importeert ze), %5 andere
</translation>
    </message>
    <message>
        <source>sync takes no arguments: %1</source>
        <translation>sync neemt geen argumenten: %1</translation>
    </message>
    <message>
        <source>no calendar to sync with: %1 has no [Sync] Url=</source>
        <translation>geen agenda om mee te synchroniseren: %1 heeft geen [Sync] Url=</translation>
    </message>
    <message>
        <source>not brought in: %1
</source>
        <translation>niet overgenomen: %1
</translation>
    </message>
    <message>
        <source>%1 events the calendar no longer lists are kept here; &quot;kelvory-ctl sync --accept-deletions&quot; deletes them
</source>
        <translation>%1 afspraken die de agenda niet meer toont, blijven hier; ‘kelvory-ctl sync --accept-deletions’ verwijdert ze
</translation>
    </message>
    <message>
        <source>sync with %1: %2 (%3 so far)</source>
        <translation>synchronisatie met %1: %2 (%3 tot dan toe)</translation>
    </message>
    <message>
        <source>synced with %1: %2
</source>
        <translation>gesynchroniseerd met %1: %2
</translation>
    </message>
    <message>
        <source>%1 needs at least one ID</source>
        <translation>%1 vraagt om ten minste één NUMMER</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not an event id (ids are whole numbers from 1)</source>
        <translation>‘%1’ is geen afspraaknummer (nummers zijn gehele getallen vanaf 1)</translation>
    </message>
    <message>
        <source>removed %1</source>
        <translation>%1 verwijderd</translation>
    </message>
    <message>
        <source>refused %1</source>
        <translation>%1 geweigerd</translation>
    </message>
    <message>
        <source>unrefused %1</source>
        <translation>%1 weer geaccepteerd</translation>
    </message>
    <message>
        <source>no event with id %1
</source>
        <translation>geen afspraak met nummer %1
</translation>
    </message>
    <message>
        <source>event %1 was changed by another program meanwhile; left as it is
</source>
        <translation>afspraak %1 is intussen door een ander programma gewijzigd; gelaten zoals ze is
</translation>
    </message>
    <message>
        <source>try &apos;kelvory-ctl --help&apos;
</source>
        <translation>probeer ‘kelvory-ctl --help’
</translation>
    </message>
    <message>
        <source>%1 needs a folder</source>
        <translation>%1 vraagt om een map</translation>
    </message>
    <message>
        <source>no command given (add, list, remove, refuse, unrefuse, export, import or sync)</source>
        <translation>geen opdracht gegeven (add, list, remove, refuse, unrefuse, export, import of sync)</translation>
    </message>
    <message>
        <source>unknown command &apos;%1&apos; (add, list, remove, refuse, unrefuse, export, import or sync)</source>
        <translation>onbekende opdracht ‘%1’ (add, list, remove, refuse, unrefuse, export, import of sync)</translation>
    </message>
    <message>
        <source>cannot change into %1</source>
        <translation>kan niet naar %1 gaan</translation>
    </message>
    <message>
        <source>the program&apos;s formats recorded in clock-formats (%1) are not installed here; this command&apos;s own are used
</source>
        <translation>de notatie van het programma die in clock-formats is vastgelegd (%1), is hier niet geïnstalleerd; die van deze opdracht wordt gebruikt
</translation>
    </message>
    <message>
        <source>&apos;YYYY-MM-DD HH:MM&apos;, &apos;YYYY-MM-DDTHH:MM&apos;, &apos;HH:MM&apos;, &apos;tomorrow HH:MM&apos;, &apos;+Nm&apos; or &apos;+Nh&apos;</source>
        <translation>‘YYYY-MM-DD HH:MM’, ‘YYYY-MM-DDTHH:MM’, ‘HH:MM’, ‘tomorrow HH:MM’, ‘+Nm’ of ‘+Nh’</translation>
    </message>
    <message>
        <source>no time given: use %1</source>
        <translation>geen tijd gegeven: gebruik %1</translation>
    </message>
    <message>
        <source>&apos;%1&apos;: the count must be at least 1</source>
        <translation>‘%1’: het aantal moet ten minste 1 zijn</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is too far ahead</source>
        <translation>‘%1’ ligt te ver vooruit</translation>
    </message>
    <message>
        <source>&apos;%1&apos;: there is no day %2-%3-%4</source>
        <translation>‘%1’: er is geen dag %2-%3-%4</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a time: use %2</source>
        <translation>‘%1’ is geen tijd: gebruik %2</translation>
    </message>
    <message>
        <source>&apos;%1&apos;: the hour must be 00 to 23</source>
        <translation>‘%1’: het uur moet 00 tot 23 zijn</translation>
    </message>
    <message>
        <source>&apos;%1&apos;: the minute must be 00 to 59</source>
        <translation>‘%1’: de minuut moet 00 tot 59 zijn</translation>
    </message>
    <message>
        <source>&apos;%1&apos;: %2 does not occur on %3 (the clock skips it)</source>
        <translation>‘%1’: %2 bestaat niet op %3 (de klok slaat die over)</translation>
    </message>
    <message>
        <source>&apos;%1&apos; has passed: %2 is before now (%3)</source>
        <translation>‘%1’ is voorbij: %2 ligt vóór nu (%3)</translation>
    </message>
    <message>
        <source>--advance must be whole minutes from 1 to %1, not &apos;%2&apos;</source>
        <translation>--advance moet een geheel aantal minuten van 1 tot %1 zijn, niet ‘%2’</translation>
    </message>
    <message>
        <source>--repeat %1: it ends (UNTIL) before --at</source>
        <translation>--repeat %1: eindigt (UNTIL) vóór --at</translation>
    </message>
    <message>
        <source>added %1: fires %2 %3 (%4, %5)%6%7
</source>
        <translation>%1 toegevoegd: gaat af %2 %3 (%4, %5)%6%7
</translation>
    </message>
    <message>
        <source>, warns %1 minutes before</source>
        <translation>, waarschuwt %1 minuten vooraf</translation>
    </message>
    <message>
        <source>--repeat must be daily, weekdays, weekly, monthly, yearly or an RFC 5545 rule (FREQ=...), not &apos;%1&apos;</source>
        <translation>--repeat moet daily, weekdays, weekly, monthly, yearly of een RFC 5545-regel (FREQ=...) zijn, niet ‘%1’</translation>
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
        <translation>Gebruik: kelvory-ctl [-C MAP] OPDRACHT [ARGUMENTEN]
Voegt de afspraken van Kelvory toe vanuit een terminal of script, toont, weigert en verwijdert ze.
Werkt of kelvory nu draait of niet; een draaiende kelvory voert uit wat deze opdracht schrijft.

Opdrachten:
  add TITEL --at WANNEER [ACTIE] [--repeat REGEL] [--advance MIN] [--sound BESTAND] [--priority P] [--notes TEKST]
      Voegt één afspraak toe en toont haar nummer en wanneer ze afgaat. Zonder actie klinkt alleen
      het alarm.
      ACTIE is een van:
        --run OPDRACHT      een programma starten (een opdrachtregel, gesplitst volgens de woordregels
                            van de shell, zonder shell)
        --open ADRES        een webadres of document openen
        --kill NAAM         elk proces van dat programma stoppen (zijn bestandsnaam; een map valt weg)
        --download ADRES    het bestand downloaden naar de downloadmap
        --shutdown          de computer uitschakelen
        --restart           de computer herstarten
      --repeat REGEL        na elke keer opnieuw afgaan: daily (dagelijks), weekdays (maandag tot en
                            met vrijdag), weekly (wekelijks), monthly (op dezelfde dag; de laatste dag
                            van een maand die hem niet heeft), yearly (jaarlijks; 29 februari valt
                            in andere jaren op 28 februari) of een RFC 5545-regel zoals
                            FREQ=WEEKLY;INTERVAL=2;BYDAY=MO,WE;UNTIL=20270331T235959 (UNTIL in lokale
                            tijd; WANNEER is de eerste keer, COUNT telt die mee); zonder deze optie
                            één keer
      --advance MIN         MIN minuten vooraf waarschuwen (melding en geluid, geen actie), bij elke keer
      --sound BESTAND       BESTAND afspelen in plaats van alarm.wav (het moet bestaan; opgeslagen met
                            het volledige pad)
      --priority P          lowest, low, normal, high of highest (of 0 tot 4)
      --notes TEKST         vrije notities
  list [--all] [--json]
      De afspraken in volgorde van vervallen: nummer, wanneer (in uw datum- en tijdnotatie),
      herhaalregel (een kalenderregel in woorden), soort, toestand, titel, pad; een tekst die te lang
      is voor zijn kolom wordt ingekort en eindigt op ‘…’. Voorbije afspraken ontbreken, tenzij --all
      is gegeven; een herhalende afspraak staat er altijd (kelvory zet haar bij het starten door naar
      haar volgende keer). Afspraken waarvan de datum of tijd niet geschreven is zoals de klok die
      schrijft, staan er altijd, gemarkeerd als ‘never due’ (de redenen gaan naar standaardfout): ze
      kunnen nooit afgaan. --json toont voor scripts elke kolom van elke afspraak volledig, met &quot;state&quot;
      upcoming, passed of never, &quot;due&quot; als YYYY-MM-DDTHH:MM (null bij never), &quot;problem&quot;, &quot;repeat&quot; (de
      opgeslagen REPEAT-tekst), &quot;rule&quot; (once, daily, ..., custom voor een kalenderregel; null voor een
      tekst die geen regel is: ze gaat één keer af) en &quot;words&quot; (de regel zoals de lijst hem toont: ‘Om
      de 2 weken op maandag en woensdag, tot 31-03-2027’).
  export [--all] [-o BESTAND]
      Schrijft de afspraken als iCalendar-bestand (RFC 5545) naar standaarduitvoer of naar BESTAND:
      die de lijst toont, met --all ook de voorbije. Afspraken die nooit kunnen afgaan, ontbreken en
      worden op standaardfout genoemd.
  import [--all] [--once-for-unsupported] [--with-actions] BESTAND|-
      Voegt de afspraken (VEVENT) en taken (VTODO) van een iCalendar-bestand toe, of van
      standaardinvoer bij -, op hun begin- of vervaltijd in lokale tijd, met een alarm hele minuten
      vóór het begin als hun waarschuwing (een ander alarm geeft in plaats daarvan de minuut);
      afspraken van een hele dag zonder alarm om 09:00. Al geïmporteerde afspraken (met dezelfde UID)
      worden bijgewerkt waar ze veranderd zijn, dus een bestand opnieuw importeren voegt niets toe.
      Voorbije afspraken worden overgeslagen, tenzij --all. Regels, hun uitzonderingen (EXDATE) en
      alarmen vóór het begin (een waarschuwing) komen mee; een verplaatste keer (RECURRENCE-ID) komt
      binnen als eigen afspraak. Een herhaalregel die Kelvory niet kan volgen (meerdere RRULEs, RDATE,
      elke seconde, ...) slaat de afspraak over en noemt haar met de reden, of importeert haar één
      keer met --once-for-unsupported. Acties (starten, openen, stoppen, downloaden, uitschakelen,
      herstarten) die kelvory-ctl export schreef, worden alleen met --with-actions geïmporteerd;
      zonder die optie klinkt bij zulke afspraken alleen het alarm. Een bestand dat niet te lezen is,
      wordt met zijn regel geweigerd, en er wordt niets geschreven.
  sync [--accept-deletions]
      Synchroniseert de afspraken één keer met de CalDAV-agenda van de sectie [Sync] van het
      instellingenbestand (Url, User; het wachtwoord uit de Secret Service of ~/.netrc): stuurt wat
      hier veranderd is, schrijft wat daar veranderd is, verwijdert wat aan een van beide kanten
      verwijderd is. Afsluitcode 1 met de reden als de server onbereikbaar is of weigert, of zijn lijst
      niet volledig is; wat al gedaan is, blijft gedaan, en de volgende synchronisatie gaat daar
      verder. Laat de agenda in één keer meer dan de helft van de gesynchroniseerde afspraken vallen,
      dan blijven ze hier tot --accept-deletions wordt gegeven of de agenda ze weer toont.
  remove NUMMER...          verwijdert de afspraken
  refuse NUMMER...          markeert de afspraken als geweigerd (doorgestreept; ze gaan nog steeds af
                            op hun minuut)
  unrefuse NUMMER...        haalt die markering weer weg

WANNEER is een van:
  2026-12-24 09:00   2026-12-24T09:00   een dag en een minuut
  09:00              vandaag, of morgen als die minuut voorbij is
  today 09:00        alleen vandaag
  tomorrow 09:00     morgen
  +15m  +2h          over zoveel minuten of uren
De huidige minuut telt als nog niet voorbij; een eerdere minuut wordt geweigerd.

Opties:
  -C MAP, --directory MAP  eerst naar MAP gaan (de map met qrd.mdb, zoals kelvory -C MAP)
  --own-formats            datums en tijden schrijven en lezen in de LC_TIME-teksten van deze opdracht,
                           niet in die van het programma dat in de map draait
  -h, --help               deze hulp tonen en afsluiten
  --version                versie en licentie tonen en afsluiten

Het afsprakenbestand qrd.mdb wordt hier nooit aangemaakt (dat doet kelvory-init). Datums en tijden
worden geschreven in de notatie waarmee de draaiende kelvory vergelijkt en die het vastlegt in het
bestand clock-formats van de map; zonder dat bestand (of met --own-formats) in die van de
LC_TIME-locale (LC_ALL, dan LC_TIME, dan LANG). Elke schrijfactie wacht tot 3 s op de vergrendeling
van een ander programma, is één transactie en wijzigt een afspraak alleen als die nog bevat wat deze
opdracht las. Nummers zijn rij-id’s van SQLite; een nummer kan terugkomen nadat zijn afspraak is
verwijderd.

Afsluitcodes: 0 gedaan, 1 geweigerd (een moment dat voorbij is, geen zulk nummer, geen qrd.mdb, het
bestand bezet of intussen gewijzigd, een iCalendar-bestand dat niet te lezen is, een mislukte
synchronisatie), 2 een opdrachtregel die niet begrepen wordt.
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
        <translation>Gebruik: kelvory-init [MAP]
Bereidt een werkmap voor kelvory voor: maakt MAP aan (standaard ~/.local/share/kelvory),
een leeg afsprakenbestand qrd.mdb (alleen door u leesbaar) en het ingebouwde alarmgeluid alarm.wav.
Bestaande bestanden blijven zoals ze zijn.

Opties:
  -h, --help  deze hulp tonen en afsluiten
  --version   versie en licentie tonen en afsluiten
  --          beëindigt de opties: wat volgt is MAP, ook als het met ‘-’ begint

Afsluitcodes: 0 gedaan (ook als de bestanden er al waren), 1 een map of bestand dat niet kan worden
aangemaakt, 2 een opdrachtregel die niet begrepen wordt.
</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>onbekende optie %1</translation>
    </message>
    <message>
        <source>one DIR only, not %1</source>
        <translation>maar één MAP, niet %1</translation>
    </message>
</context>
<context>
    <name>kelvory::AlertWindow</name>
    <message>
        <source>Kelvory alert</source>
        <translation>Kelvory-melding</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Vorige</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Volgende</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Snooze</source>
        <translation>Sluimeren</translation>
    </message>
    <message>
        <source>%1 minutes</source>
        <translation>%1 minuten</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 van %2</translation>
    </message>
    <message>
        <source>Kelvory alert %1</source>
        <translation>Kelvory-melding %1</translation>
    </message>
    <message>
        <source>Snoozes for five minutes; its menu (Menu key or Shift+F10) has the other lengths</source>
        <translation>Sluimert vijf minuten; het menu (menutoets of Shift+F10) biedt de andere duren</translation>
    </message>
</context>
<context>
    <name>kelvory::ClockPicker</name>
    <message>
        <source>Left click: hour, right click: minute</source>
        <translation>Linksklik: uur, rechtsklik: minuut</translation>
    </message>
    <message>
        <source>Arrow keys: a minute; Page Up and Page Down: an hour</source>
        <translation>Pijltoetsen: een minuut; Page Up en Page Down: een uur</translation>
    </message>
    <message>
        <source>Morning or afternoon: %1</source>
        <translation>Ochtend of middag: %1</translation>
    </message>
</context>
<context>
    <name>kelvory::DatePicker</name>
    <message>
        <source>Previous month</source>
        <translation>Vorige maand</translation>
    </message>
    <message>
        <source>Next month</source>
        <translation>Volgende maand</translation>
    </message>
    <message>
        <source>Open the calendar</source>
        <translation>Kalender openen</translation>
    </message>
</context>
<context>
    <name>kelvory::DesktopNotifications</name>
    <message>
        <source>Dismiss</source>
        <translation>Negeren</translation>
    </message>
    <message>
        <source>Snooze %1 minutes</source>
        <translation>%1 minuten sluimeren</translation>
    </message>
</context>
<context>
    <name>kelvory::Dispatcher</name>
    <message>
        <source>&apos;%1&apos;: %2. Alarms still fire, but fired events cannot be removed from it; each fires once while the program runs.</source>
        <translation>‘%1’: %2. Alarmen gaan nog af, maar afgegane afspraken kunnen er niet uit worden verwijderd; elk gaat één keer af zolang het programma draait.</translation>
    </message>
    <message>
        <source>Sound not played: %1 (%2).</source>
        <translation>Geluid niet afgespeeld: %1 (%2).</translation>
    </message>
    <message>
        <source>Sound not played: %1 (%2); %3 instead.</source>
        <translation>Geluid niet afgespeeld: %1 (%2); in plaats daarvan %3.</translation>
    </message>
    <message>
        <source>Sound not played: %1 (%2), nor %3 (%4).</source>
        <translation>Geluid niet afgespeeld: %1 (%2), ook niet %3 (%4).</translation>
    </message>
    <message>
        <source>&quot;%1&quot; came from the calendar with the action &quot;%2&quot;, which this computer did not give it: here it only alerts. Edit it here to let it run here.</source>
        <translation>‘%1’ kwam uit de agenda met de actie ‘%2’, die deze computer er niet aan gaf: hier geeft het alleen een melding. Bewerk het hier om de actie hier te laten uitvoeren.</translation>
    </message>
</context>
<context>
    <name>kelvory::Download</name>
    <message>
        <source>no data for %1 s</source>
        <translation>al %1 s geen gegevens</translation>
    </message>
    <message>
        <source>not a web address</source>
        <translation>geen webadres</translation>
    </message>
    <message>
        <source>the address names no file</source>
        <translation>het adres noemt geen bestand</translation>
    </message>
    <message>
        <source>too many redirects (%1)</source>
        <translation>te veel omleidingen (%1)</translation>
    </message>
    <message>
        <source>cannot create the folder &apos;%1&apos;</source>
        <translation>kan de map ‘%1’ niet aanmaken</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is a link; nothing is written through it</source>
        <translation>‘%1’ is een koppeling; er wordt niets via geschreven</translation>
    </message>
    <message>
        <source>cannot create &apos;%1&apos;: %2</source>
        <translation>kan ‘%1’ niet aanmaken: %2</translation>
    </message>
    <message>
        <source>I/O error: %1</source>
        <translation>invoer-/uitvoerfout: %1</translation>
    </message>
    <message>
        <source>%1 (download of &apos;%2&apos;)</source>
        <translation>%1 (download van ‘%2’)</translation>
    </message>
    <message>
        <source>Download of &apos;%1&apos; failed: %2</source>
        <translation>Download van ‘%1’ mislukt: %2</translation>
    </message>
    <message>
        <source>Kelvory&apos;s network module cannot be loaded (%1)</source>
        <translation>de netwerkmodule van Kelvory kan niet worden geladen (%1)</translation>
    </message>
</context>
<context>
    <name>kelvory::DownloadProgress</name>
    <message>
        <source>%1 bytes</source>
        <translation>%1 bytes</translation>
    </message>
    <message>
        <source>%1 KB</source>
        <translation>%1 kB</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 MB</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>Bezig met downloaden</translation>
    </message>
    <message>
        <source>File :</source>
        <translation>Bestand:</translation>
    </message>
    <message>
        <source>Progress :</source>
        <translation>Voortgang:</translation>
    </message>
    <message>
        <source>Transfer rate :</source>
        <translation>Overdrachtssnelheid:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>File : %1 from %2</source>
        <translation>Bestand: %1 van %2</translation>
    </message>
    <message>
        <source>Progress : %1 of %2</source>
        <translation>Voortgang: %1 van %2</translation>
    </message>
    <message>
        <source>Progress : %1</source>
        <translation>Voortgang: %1</translation>
    </message>
    <message>
        <source>Transfer rate : %1/s</source>
        <translation>Overdrachtssnelheid: %1/s</translation>
    </message>
    <message>
        <source>Transfer rate : no data for %1 s</source>
        <translation>Overdrachtssnelheid: al %1 s geen gegevens</translation>
    </message>
    <message>
        <source>Download failed</source>
        <translation>Downloaden mislukt</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
</context>
<context>
    <name>kelvory::EventListModel</name>
    <message>
        <source>None</source>
        <translation>Geen</translation>
    </message>
    <message>
        <source>Repeats</source>
        <translation>Herhaalt</translation>
    </message>
    <message>
        <source>Once</source>
        <translation>Eenmalig</translation>
    </message>
    <message>
        <source>Refused</source>
        <translation>Geweigerd</translation>
    </message>
    <message>
        <source>Not refused</source>
        <translation>Niet geweigerd</translation>
    </message>
    <message>
        <source>Subject</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Actie</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tijd</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
</context>
<context>
    <name>kelvory::RepeatWords</name>
    <message>
        <source>Monday</source>
        <translation>maandag</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>dinsdag</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>woensdag</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>donderdag</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>vrijdag</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>zaterdag</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>zondag</translation>
    </message>
    <message>
        <source>January</source>
        <translation>januari</translation>
    </message>
    <message>
        <source>February</source>
        <translation>februari</translation>
    </message>
    <message>
        <source>March</source>
        <translation>maart</translation>
    </message>
    <message>
        <source>April</source>
        <translation>april</translation>
    </message>
    <message>
        <source>May</source>
        <translation>mei</translation>
    </message>
    <message>
        <source>June</source>
        <translation>juni</translation>
    </message>
    <message>
        <source>July</source>
        <translation>juli</translation>
    </message>
    <message>
        <source>August</source>
        <translation>augustus</translation>
    </message>
    <message>
        <source>September</source>
        <translation>september</translation>
    </message>
    <message>
        <source>October</source>
        <translation>oktober</translation>
    </message>
    <message>
        <source>November</source>
        <translation>november</translation>
    </message>
    <message>
        <source>December</source>
        <translation>december</translation>
    </message>
    <message>
        <source>month %1</source>
        <translation>maand %1</translation>
    </message>
    <message>
        <source>%1 and %2 more</source>
        <translation>%1 en nog %2</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <comment>the last two items of a list</comment>
        <translation>%1 en %2</translation>
    </message>
    <message>
        <source>first</source>
        <translation>eerste</translation>
    </message>
    <message>
        <source>second</source>
        <translation>tweede</translation>
    </message>
    <message>
        <source>third</source>
        <translation>derde</translation>
    </message>
    <message>
        <source>fourth</source>
        <translation>vierde</translation>
    </message>
    <message>
        <source>fifth</source>
        <translation>vijfde</translation>
    </message>
    <message>
        <source>last</source>
        <translation>laatste</translation>
    </message>
    <message>
        <source>second to last</source>
        <translation>voorlaatste</translation>
    </message>
    <message>
        <source>third to last</source>
        <translation>op twee na laatste</translation>
    </message>
    <message>
        <source>number %1</source>
        <translation>nr. %1</translation>
    </message>
    <message>
        <source>number %1 from the end</source>
        <translation>nr. %1 van achteren</translation>
    </message>
    <message>
        <source>the first %1</source>
        <comment>a weekday</comment>
        <translation>de eerste %1</translation>
    </message>
    <message>
        <source>the second %1</source>
        <comment>a weekday</comment>
        <translation>de tweede %1</translation>
    </message>
    <message>
        <source>the third %1</source>
        <comment>a weekday</comment>
        <translation>de derde %1</translation>
    </message>
    <message>
        <source>the fourth %1</source>
        <comment>a weekday</comment>
        <translation>de vierde %1</translation>
    </message>
    <message>
        <source>the fifth %1</source>
        <comment>a weekday</comment>
        <translation>de vijfde %1</translation>
    </message>
    <message>
        <source>the last %1</source>
        <comment>a weekday</comment>
        <translation>de laatste %1</translation>
    </message>
    <message>
        <source>the second to last %1</source>
        <comment>a weekday</comment>
        <translation>de voorlaatste %1</translation>
    </message>
    <message>
        <source>%1 number %2</source>
        <comment>a weekday and its place</comment>
        <translation>%1 nr. %2</translation>
    </message>
    <message>
        <source>%1 number %2 from the end</source>
        <comment>a weekday and its place</comment>
        <translation>%1 nr. %2 van achteren</translation>
    </message>
    <message>
        <source>%1 from the end</source>
        <translation>%1 van achteren</translation>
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
        <translation>‘%1’ (geen datum)</translation>
    </message>
    <message>
        <source>except %1</source>
        <translation>behalve %1</translation>
    </message>
    <message>
        <source>Every %1 seconds</source>
        <translation>Elke %1 seconden</translation>
    </message>
    <message>
        <source>Every second</source>
        <translation>Elke seconde</translation>
    </message>
    <message>
        <source>Every %1 minutes</source>
        <translation>Elke %1 minuten</translation>
    </message>
    <message>
        <source>Every minute</source>
        <translation>Elke minuut</translation>
    </message>
    <message>
        <source>Every %1 hours</source>
        <translation>Elke %1 uur</translation>
    </message>
    <message>
        <source>Every hour</source>
        <translation>Elk uur</translation>
    </message>
    <message>
        <source>Hourly</source>
        <translation>Elk uur</translation>
    </message>
    <message>
        <source>Every %1 days</source>
        <translation>Elke %1 dagen</translation>
    </message>
    <message>
        <source>Every day</source>
        <translation>Elke dag</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>Dagelijks</translation>
    </message>
    <message>
        <source>Every %1 weeks</source>
        <translation>Elke %1 weken</translation>
    </message>
    <message>
        <source>Every week</source>
        <translation>Elke week</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>Wekelijks</translation>
    </message>
    <message>
        <source>Every %1 months</source>
        <translation>Elke %1 maanden</translation>
    </message>
    <message>
        <source>Every month</source>
        <translation>Elke maand</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>Maandelijks</translation>
    </message>
    <message>
        <source>Every %1 years</source>
        <translation>Elke %1 jaar</translation>
    </message>
    <message>
        <source>Every year</source>
        <translation>Elk jaar</translation>
    </message>
    <message>
        <source>Yearly</source>
        <translation>Jaarlijks</translation>
    </message>
    <message>
        <source>only the %1 of these in each week</source>
        <translation>daarvan alleen de %1 in elke week</translation>
    </message>
    <message>
        <source>only the %1 of these in each month</source>
        <translation>daarvan alleen de %1 in elke maand</translation>
    </message>
    <message>
        <source>only the %1 of these in each year</source>
        <translation>daarvan alleen de %1 in elk jaar</translation>
    </message>
    <message>
        <source>only the %1 of these in each day</source>
        <translation>daarvan alleen de %1 op elke dag</translation>
    </message>
    <message>
        <source>only the %1 of these in each period</source>
        <translation>daarvan alleen de %1 in elke periode</translation>
    </message>
    <message>
        <source>in the %1 calendar</source>
        <translation>in de kalender %1</translation>
    </message>
    <message>
        <source>%1 (leap month)</source>
        <translation>%1 (schrikkelmaand)</translation>
    </message>
    <message>
        <source>in %1</source>
        <comment>months</comment>
        <translation>in %1</translation>
    </message>
    <message>
        <source>in week %1 of the year</source>
        <translation>in week %1 van het jaar</translation>
    </message>
    <message>
        <source>on day %1 of the year</source>
        <translation>op dag %1 van het jaar</translation>
    </message>
    <message>
        <source>on day %1</source>
        <comment>of the month</comment>
        <translation>op dag %1</translation>
    </message>
    <message>
        <source>the last day</source>
        <translation>de laatste dag</translation>
    </message>
    <message>
        <source>day %1 from the end</source>
        <translation>dag %1 van achteren</translation>
    </message>
    <message>
        <source>day %1</source>
        <translation>dag %1</translation>
    </message>
    <message>
        <source>on %1</source>
        <comment>days of the month</comment>
        <translation>op %1</translation>
    </message>
    <message>
        <source>(months without day %1 are left out)</source>
        <translation>(maanden zonder dag %1 vallen weg)</translation>
    </message>
    <message>
        <source>on Monday to Friday</source>
        <translation>van maandag tot en met vrijdag</translation>
    </message>
    <message>
        <source>on %1</source>
        <comment>weekdays</comment>
        <translation>op %1</translation>
    </message>
    <message>
        <source>at hour %1</source>
        <translation>om %1 uur</translation>
    </message>
    <message>
        <source>at minute %1</source>
        <translation>op minuut %1</translation>
    </message>
    <message>
        <source>at second %1</source>
        <translation>op seconde %1</translation>
    </message>
    <message>
        <source>(weeks start on %1)</source>
        <translation>(weken beginnen op %1)</translation>
    </message>
    <message>
        <source>a day a month lacks falls on the day before</source>
        <translation>een dag die een maand niet heeft, valt op de dag ervoor</translation>
    </message>
    <message>
        <source>a day a month lacks falls on the day after</source>
        <translation>een dag die een maand niet heeft, valt op de dag erna</translation>
    </message>
    <message>
        <source>once</source>
        <translation>één keer</translation>
    </message>
    <message>
        <source>%1 times</source>
        <translation>%1 keer</translation>
    </message>
    <message>
        <source>until %1</source>
        <translation>tot en met %1</translation>
    </message>
    <message>
        <source>with &quot;%1&quot;, which Kelvory does not read</source>
        <translation>met ‘%1’, dat Kelvory niet leest</translation>
    </message>
    <message>
        <source>Once: &quot;%1&quot; is no repeat rule Kelvory reads</source>
        <translation>Eenmalig: ‘%1’ is geen herhaalregel die Kelvory leest</translation>
    </message>
    <message>
        <source>Once: Kelvory does not follow the rule &quot;%1&quot;</source>
        <translation>Eenmalig: Kelvory volgt de regel ‘%1’ niet</translation>
    </message>
</context>
<context>
    <name>kelvory::RuleEditor</name>
    <message>
        <source>Custom repeat</source>
        <translation>Eigen herhaling</translation>
    </message>
    <message>
        <source>Every</source>
        <translation>Om de</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Eenheid</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Op</translation>
    </message>
    <message>
        <source>Mo</source>
        <translation>ma</translation>
    </message>
    <message>
        <source>Tu</source>
        <translation>di</translation>
    </message>
    <message>
        <source>We</source>
        <translation>wo</translation>
    </message>
    <message>
        <source>Th</source>
        <translation>do</translation>
    </message>
    <message>
        <source>Fr</source>
        <translation>vr</translation>
    </message>
    <message>
        <source>Sa</source>
        <translation>za</translation>
    </message>
    <message>
        <source>Su</source>
        <translation>zo</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>maandag</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>dinsdag</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>woensdag</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>donderdag</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>vrijdag</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>zaterdag</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>zondag</translation>
    </message>
    <message>
        <source>On day</source>
        <translation>Op dag</translation>
    </message>
    <message>
        <source>Day of the month</source>
        <translation>Dag van de maand</translation>
    </message>
    <message>
        <source>On the</source>
        <translation>Op de</translation>
    </message>
    <message>
        <source>first</source>
        <translation>eerste</translation>
    </message>
    <message>
        <source>second</source>
        <translation>tweede</translation>
    </message>
    <message>
        <source>third</source>
        <translation>derde</translation>
    </message>
    <message>
        <source>fourth</source>
        <translation>vierde</translation>
    </message>
    <message>
        <source>last</source>
        <translation>laatste</translation>
    </message>
    <message>
        <source>Which weekday of the month</source>
        <translation>Welke weekdag van de maand</translation>
    </message>
    <message>
        <source>Weekday</source>
        <translation>Weekdag</translation>
    </message>
    <message>
        <source>Ends</source>
        <translation>Eindigt</translation>
    </message>
    <message>
        <source>never</source>
        <translation>nooit</translation>
    </message>
    <message>
        <source>on</source>
        <translation>op</translation>
    </message>
    <message>
        <source>after</source>
        <translation>na</translation>
    </message>
    <message>
        <source>Last day</source>
        <translation>Laatste dag</translation>
    </message>
    <message>
        <source>Times</source>
        <translation>Aantal keer</translation>
    </message>
    <message>
        <source>times</source>
        <translation>keer</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>day</source>
        <translation>dag</translation>
    </message>
    <message>
        <source>week</source>
        <translation>week</translation>
    </message>
    <message>
        <source>month</source>
        <translation>maand</translation>
    </message>
    <message>
        <source>year</source>
        <translation>jaar</translation>
    </message>
    <message>
        <source>days</source>
        <translation>dagen</translation>
    </message>
    <message>
        <source>weeks</source>
        <translation>weken</translation>
    </message>
    <message>
        <source>months</source>
        <translation>maanden</translation>
    </message>
    <message>
        <source>years</source>
        <translation>jaar</translation>
    </message>
    <message>
        <source>Ends on: &quot;%1&quot; is no date.</source>
        <translation>Eindigt op: ‘%1’ is geen datum.</translation>
    </message>
    <message>
        <source>No day of this rule falls on or after %1.</source>
        <translation>Geen dag van deze regel valt op of na %1.</translation>
    </message>
    <message>
        <source>The event moves to its first day, %1.</source>
        <translation>De afspraak schuift naar haar eerste dag, %1.</translation>
    </message>
    <message>
        <source>OK replaces: %1</source>
        <translation>OK vervangt: %1</translation>
    </message>
</context>
<context>
    <name>kelvory::TForm2</name>
    <message>
        <source>If you want to finish wizard, you should fill Step-1.</source>
        <translation>Vul stap 1 in om de assistent af te ronden.</translation>
    </message>
    <message>
        <source>This moment has passed: choose a later date or time.</source>
        <translation>Dit moment is voorbij: kies een latere datum of tijd.</translation>
    </message>
    <message>
        <source>This event fell due or was deleted while you were editing it, so it can no longer be saved. Close the wizard and add it again.</source>
        <translation>Deze afspraak is tijdens het bewerken afgegaan of verwijderd en kan niet meer worden opgeslagen. Sluit de assistent en voeg haar opnieuw toe.</translation>
    </message>
    <message>
        <source>Add Event</source>
        <translation>Afspraak toevoegen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Closes the wizard without saving (Escape)</source>
        <translation>Sluit de assistent zonder op te slaan (Escape)</translation>
    </message>
    <message>
        <source>Wizard steps</source>
        <translation>Stappen van de assistent</translation>
    </message>
    <message>
        <source>Step 1</source>
        <translation>Stap 1</translation>
    </message>
    <message>
        <source>Step 2</source>
        <translation>Stap 2</translation>
    </message>
    <message>
        <source>Quick</source>
        <translation>Snel</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Afronden</translation>
    </message>
    <message>
        <source>Choose the program or file</source>
        <translation>Kies het programma of bestand</translation>
    </message>
    <message>
        <source>Choose the sound file</source>
        <translation>Kies het geluidsbestand</translation>
    </message>
    <message>
        <source>Subject</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tijd</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Actie</translation>
    </message>
    <message>
        <source>Program, address or file</source>
        <translation>Programma, adres of bestand</translation>
    </message>
    <message>
        <source>Clock face</source>
        <translation>Wijzerplaat</translation>
    </message>
    <message>
        <source>Priority</source>
        <translation>Prioriteit</translation>
    </message>
    <message>
        <source>Lowest</source>
        <translation>Zeer laag</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Laag</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normaal</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Hoog</translation>
    </message>
    <message>
        <source>Highest</source>
        <translation>Zeer hoog</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>Herhalen</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Geluid</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notities</translation>
    </message>
    <message>
        <source>* You don&apos;t have to fill this step.</source>
        <translation>* Deze stap hoeft u niet in te vullen.</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Vandaag</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Klaar</translation>
    </message>
    <message>
        <source>Don&apos;t fill other step</source>
        <translation>De andere stappen niet invullen</translation>
    </message>
    <message>
        <source>If you don&apos;t select event, alarm will be started.</source>
        <translation>Zonder gekozen actie klinkt alleen het alarm.</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Bladeren</translation>
    </message>
    <message>
        <source>Browse for the sound file</source>
        <translation>Geluidsbestand zoeken</translation>
    </message>
    <message>
        <source>Browse for the program or file</source>
        <translation>Programma of bestand zoeken</translation>
    </message>
    <message>
        <source>%1 is now &quot;%2&quot;</source>
        <translation>%1 is nu ‘%2’</translation>
    </message>
    <message>
        <source>This event was changed elsewhere: %1. Choose Finish again to save yours.</source>
        <translation>Deze afspraak is elders gewijzigd: %1. Kies opnieuw Afronden om uw versie op te slaan.</translation>
    </message>
    <message>
        <source>Not saved: %1</source>
        <translation>Niet opgeslagen: %1</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Geen</translation>
    </message>
    <message>
        <source>1 day before</source>
        <translation>1 dag vooraf</translation>
    </message>
    <message>
        <source>%1 days before</source>
        <translation>%1 dagen vooraf</translation>
    </message>
    <message>
        <source>1 hour before</source>
        <translation>1 uur vooraf</translation>
    </message>
    <message>
        <source>%1 hours before</source>
        <translation>%1 uur vooraf</translation>
    </message>
    <message>
        <source>1 minute before</source>
        <translation>1 minuut vooraf</translation>
    </message>
    <message>
        <source>%1 minutes before</source>
        <translation>%1 minuten vooraf</translation>
    </message>
    <message>
        <source>Custom…</source>
        <translation>Eigen…</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Vooraf</translation>
    </message>
    <message>
        <source>Warning before the event</source>
        <translation>Waarschuwing vóór de afspraak</translation>
    </message>
    <message>
        <source>No day of the repeat rule falls on or after the event&apos;s date: choose another rule or date.</source>
        <translation>Geen dag van de herhaalregel valt op of na de datum van de afspraak: kies een andere regel of datum.</translation>
    </message>
</context>
<context>
    <name>kelvory::TForm3</name>
    <message>
        <source>the command line &apos;%1&apos; has a quote that is not closed</source>
        <translation>de opdrachtregel ‘%1’ heeft een aanhalingsteken dat niet gesloten is</translation>
    </message>
    <message>
        <source>the command line is empty</source>
        <translation>de opdrachtregel is leeg</translation>
    </message>
    <message>
        <source>&apos;%1&apos; could not be started</source>
        <translation>‘%1’ kon niet worden gestart</translation>
    </message>
    <message>
        <source>no program to start in &apos;%1&apos; (not found, or not executable)</source>
        <translation>geen programma om te starten in ‘%1’ (niet gevonden of niet uitvoerbaar)</translation>
    </message>
    <message>
        <source>the system refused to power off (%1)</source>
        <translation>het systeem weigerde uit te schakelen (%1)</translation>
    </message>
    <message>
        <source>the system refused to restart (%1)</source>
        <translation>het systeem weigerde te herstarten (%1)</translation>
    </message>
    <message>
        <source>&apos;%1&apos; was not opened: %2</source>
        <translation>‘%1’ is niet geopend: %2</translation>
    </message>
    <message>
        <source>the desktop&apos;s opener (xdg-open) could not be started</source>
        <translation>het openprogramma van het bureaublad (xdg-open) kon niet worden gestart</translation>
    </message>
</context>
<context>
    <name>kelvory::TForm4</name>
    <message>
        <source>Main</source>
        <translation>Hoofdvenster</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Laden…</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Nieuw</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Wijzigen</translation>
    </message>
    <message>
        <source>Home page</source>
        <translation>Startpagina</translation>
    </message>
    <message>
        <source>Minimise</source>
        <translation>Minimaliseren</translation>
    </message>
    <message>
        <source>Refuse</source>
        <translation>Weigeren</translation>
    </message>
    <message>
        <source>Unrefuse</source>
        <translation>Accepteren</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>Afspraken</translation>
    </message>
    <message>
        <source>Program still running...</source>
        <translation>Het programma draait nog…</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Tonen</translation>
    </message>
    <message>
        <source>Add event…</source>
        <translation>Afspraak toevoegen…</translation>
    </message>
    <message>
        <source>Start at login</source>
        <translation>Starten bij aanmelden</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Afsluiten</translation>
    </message>
    <message>
        <source>Kelvory cannot be set to start at login: %1 (%2)</source>
        <translation>Kelvory kan niet worden ingesteld om bij het aanmelden te starten: %1 (%2)</translation>
    </message>
    <message>
        <source>Kelvory still starts at login: %1 cannot be removed (%2)</source>
        <translation>Kelvory start nog steeds bij het aanmelden: %1 kan niet worden verwijderd (%2)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was changed by another program meanwhile and is not refused; the list shows it as it is now.</source>
        <translation>‘%1’ is intussen door een ander programma gewijzigd en is niet geweigerd; de lijst toont haar zoals ze nu is.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was changed by another program meanwhile and is not restored; the list shows it as it is now.</source>
        <translation>‘%1’ is intussen door een ander programma gewijzigd en is niet weer geaccepteerd; de lijst toont haar zoals ze nu is.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be refused: %2</source>
        <translation>‘%1’ kon niet worden geweigerd: %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be restored: %2</source>
        <translation>‘%1’ kon niet weer worden geaccepteerd: %2</translation>
    </message>
    <message>
        <source>Delete the event &quot;%1&quot;?</source>
        <translation>De afspraak ‘%1’ verwijderen?</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was changed by another program meanwhile and is not deleted; the list shows it as it is now.</source>
        <translation>‘%1’ is intussen door een ander programma gewijzigd en is niet verwijderd; de lijst toont haar zoals ze nu is.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be deleted: %2</source>
        <translation>‘%1’ kon niet worden verwijderd: %2</translation>
    </message>
    <message>
        <source>Return or F2: edit; Insert or Ctrl+N: add; Space: refuse or unrefuse; Delete: delete; F6: the alert; menu key or Shift+F10: the row&apos;s menu, with Skip next for a series</source>
        <translation>Enter of F2: wijzigen; Insert of Ctrl+N: toevoegen; spatie: weigeren of accepteren; Delete: verwijderen; F6: de melding; menutoets of Shift+F10: het menu van de rij, met Volgende overslaan voor een reeks</translation>
    </message>
    <message>
        <source>Show alerts</source>
        <translation>Meldingen tonen</translation>
    </message>
    <message>
        <source>Delete…</source>
        <translation>Verwijderen…</translation>
    </message>
    <message>
        <source>Skip next</source>
        <translation>Volgende overslaan</translation>
    </message>
    <message>
        <source>Moves the event to the occurrence after its next one</source>
        <translation>Zet de afspraak op de keer na de eerstvolgende</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has no occurrence after %2 %3: Skip next leaves it as it is.</source>
        <translation>‘%1’ heeft na %2 %3 geen volgende keer: Volgende overslaan laat haar zoals ze is.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not skipped: %2</source>
        <translation>‘%1’ is niet overgeslagen: %2</translation>
    </message>
    <message>
        <source>Skipped &quot;%1&quot; on %2 %3; next: %4 %5</source>
        <translation>‘%1’ (%2 %3) overgeslagen; volgende: %4 %5</translation>
    </message>
</context>
<context>
    <name>kelvory::TForm5</name>
    <message>
        <source>Incomplete Work</source>
        <translation>Openstaande afspraken</translation>
    </message>
    <message>
        <source>Timeout or Unwanted</source>
        <translation>Verlopen of ongewenst</translation>
    </message>
    <message>
        <source>There are some unnecessary events which are unwanted or timeout event.What do you want to do?</source>
        <translation>Er zijn afspraken die voorbij zijn of niet meer nodig zijn. Wat wilt u doen?</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Tonen</translation>
    </message>
    <message>
        <source>Delete all</source>
        <translation>Alles verwijderen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Closes the dialog (Escape)</source>
        <translation>Sluit het venster (Escape)</translation>
    </message>
    <message>
        <source>Marks the events whose moment has passed as refused</source>
        <translation>Markeert de afspraken waarvan het moment voorbij is als geweigerd</translation>
    </message>
    <message>
        <source>Deletes the marked events</source>
        <translation>Verwijdert de gemarkeerde afspraken</translation>
    </message>
    <message>
        <source>Dialog state</source>
        <translation>Toestand van het venster</translation>
    </message>
    <message>
        <source>The events could not be marked: %1</source>
        <translation>De afspraken konden niet worden gemarkeerd: %1</translation>
    </message>
    <message>
        <source>The marked events could not be deleted: %1</source>
        <translation>De gemarkeerde afspraken konden niet worden verwijderd: %1</translation>
    </message>
    <message>
        <source>%1 of the %2 marked events were changed by another program meanwhile and are kept.</source>
        <translation>%1 van de %2 gemarkeerde afspraken zijn intussen door een ander programma gewijzigd en blijven bewaard.</translation>
    </message>
</context>
<context>
    <name>kelvory::sync::RunResult</name>
    <message>
        <source>sent %1, received %2, deleted %3 here and %4 in the calendar, %5 marked shown, %6 conflicts kept</source>
        <translation>%1 verzonden, %2 ontvangen, %3 hier en %4 in de agenda verwijderd, %5 als getoond gemarkeerd, %6 conflicten bewaard</translation>
    </message>
</context>
<context>
    <name>kelvory::sync::Runner</name>
    <message>
        <source>fetching %1</source>
        <translation>%1 ophalen</translation>
    </message>
    <message>
        <source>sending &quot;%1&quot;</source>
        <translation>‘%1’ verzenden</translation>
    </message>
    <message>
        <source>deleting %1</source>
        <translation>%1 verwijderen</translation>
    </message>
    <message>
        <source>marking %1 shown</source>
        <translation>%1 als getoond markeren</translation>
    </message>
    <message>
        <source>it does not read: %1</source>
        <translation>het is niet te lezen: %1</translation>
    </message>
    <message>
        <source>its repetition is none Kelvory has: %1</source>
        <translation>Kelvory kent de herhaling ervan niet: %1</translation>
    </message>
    <message>
        <source>it has no UID</source>
        <translation>het heeft geen UID</translation>
    </message>
    <message>
        <source>it holds no event</source>
        <translation>het bevat geen afspraak</translation>
    </message>
    <message>
        <source>&quot;%1&quot; (%2): %3</source>
        <translation>‘%1’ (%2): %3</translation>
    </message>
    <message>
        <source>Kept from this computer: &quot;%1&quot; was changed here and in the calendar since the last sync; the calendar&apos;s version is the other event.</source>
        <translation>Bewaard van deze computer: ‘%1’ is sinds de laatste synchronisatie hier en in de agenda gewijzigd; de versie van de agenda is de andere afspraak.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was changed on this computer and in the calendar: the calendar&apos;s version is kept, this computer&apos;s stands beside it, refused.</source>
        <translation>‘%1’ is op deze computer en in de agenda gewijzigd: de versie van de agenda blijft, die van deze computer staat ernaast, geweigerd.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was deleted in the calendar but changed on this computer: it is kept and sent again.</source>
        <translation>‘%1’ is in de agenda verwijderd maar op deze computer gewijzigd: ze blijft bewaard en wordt opnieuw verzonden.</translation>
    </message>
    <message>
        <source>Url=%1 is no http or https address</source>
        <translation>Url=%1 is geen http- of https-adres</translation>
    </message>
    <message>
        <source>Url=%1: a password is sent over https only (http to this machine itself)</source>
        <translation>Url=%1: een wachtwoord wordt alleen via https verzonden (http alleen naar deze computer zelf)</translation>
    </message>
    <message>
        <source>no %1 here</source>
        <translation>geen %1 hier</translation>
    </message>
    <message>
        <source>The calendar lists %1, which lies outside it: not followed.</source>
        <translation>De agenda noemt %1, dat buiten de agenda ligt: niet gevolgd.</translation>
    </message>
    <message>
        <source>The record of %1 lies outside the calendar: forgotten.</source>
        <translation>Het record van %1 ligt buiten de agenda: vergeten.</translation>
    </message>
    <message>
        <source>The calendar no longer lists %1 of the %2 synced events: they are kept here until the calendar lists them again or &quot;kelvory-ctl sync --accept-deletions&quot; deletes them here.</source>
        <translation>De agenda toont %1 van de %2 gesynchroniseerde afspraken niet meer: ze blijven hier tot de agenda ze weer toont of ‘kelvory-ctl sync --accept-deletions’ ze hier verwijdert.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; (%2): its occurrence moved to %3 is left out of the series here, not added as an event of its own</source>
        <translation>‘%1’ (%2): de naar %3 verplaatste keer blijft hier buiten de reeks en komt er niet bij als eigen afspraak</translation>
    </message>
</context>
<context>
    <name>kelvory::sync::SyncTimer</name>
    <message>
        <source>Not brought in from the calendar: %1</source>
        <translation>Niet uit de agenda overgenomen: %1</translation>
    </message>
    <message>
        <source>Calendar sync works again: %1</source>
        <translation>Synchronisatie met de agenda werkt weer: %1</translation>
    </message>
    <message>
        <source>Calendar sync failed: %1. Alarms fire as before; the sync is tried again by itself.</source>
        <translation>Synchronisatie met de agenda mislukt: %1. Alarmen gaan af zoals voorheen; de synchronisatie wordt vanzelf opnieuw geprobeerd.</translation>
    </message>
</context>
</TS>
