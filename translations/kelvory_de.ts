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
