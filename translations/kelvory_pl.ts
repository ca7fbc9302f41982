<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>AdvanceWarnings</name>
    <message>
        <source>1 day</source>
        <translation>1 dzień</translation>
    </message>
    <message>
        <source>%1 days</source>
        <translation>%1 dni</translation>
    </message>
    <message>
        <source>1 hour</source>
        <translation>1 godzinę</translation>
    </message>
    <message>
        <source>%1 hours</source>
        <translation>%1 godz.</translation>
    </message>
    <message>
        <source>1 minute</source>
        <translation>1 minutę</translation>
    </message>
    <message>
        <source>%1 minutes</source>
        <translation>%1 min</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>A duration of two parts: &quot;1 hour 30 minutes&quot;, &quot;2 days 3 hours&quot;.</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>in %1: %2 at %3, %4</source>
        <extracomment>A warning before an event of another day: &quot;in 1 day: Dentist at 10:00, 05.01.2027&quot;.</extracomment>
        <translation>za %1: %2 o %3, %4</translation>
    </message>
    <message>
        <source>in %1: %2 at %3</source>
        <extracomment>A warning before an event: &quot;in 15 minutes: Dentist at 10:00&quot;.</extracomment>
        <translation>za %1: %2 o %3</translation>
    </message>
</context>
<context>
    <name>AlertEvent</name>
    <message>
        <source>Subject: %1 Event: %2 Time: %3</source>
        <translation>Temat: %1 Akcja: %2 Termin: %3</translation>
    </message>
</context>
<context>
    <name>DesktopEntry</name>
    <message>
        <source>Reminder</source>
        <translation>Przypomnienie</translation>
    </message>
    <message>
        <source>Alerts, sounds and actions at each event&apos;s minute</source>
        <translation>Przypomnienia, dźwięki i akcje o minucie każdego wydarzenia</translation>
    </message>
    <message>
        <source>reminder;alarm;alert;schedule;timer;event;</source>
        <extracomment>Search words for the menu, each ended by a semicolon; English ones may stay beside the translated ones.</extracomment>
        <translation>przypomnienie;alarm;budzik;powiadomienie;terminarz;minutnik;wydarzenie;reminder;alarm;alert;schedule;timer;event;</translation>
    </message>
    <message>
        <source>Add event</source>
        <extracomment>The launcher&apos;s right-click action.</extracomment>
        <translation>Dodaj wydarzenie</translation>
    </message>
</context>
<context>
    <name>DueTexts</name>
    <message>
        <source>it has no due day</source>
        <translation>nie ma dnia wykonania</translation>
    </message>
    <message>
        <source>the day &quot;%1&quot; does not read as a date (the clock writes days like &quot;%2&quot;)</source>
        <translation>dzień „%1” nie jest czytelną datą (zegar zapisuje dni jak „%2”)</translation>
    </message>
    <message>
        <source>the day &quot;%1&quot; is not written as the clock writes it (&quot;%2&quot;)</source>
        <translation>dzień „%1” nie jest zapisany tak, jak zapisuje go zegar („%2”)</translation>
    </message>
    <message>
        <source>it has no due minute</source>
        <translation>nie ma godziny wykonania</translation>
    </message>
    <message>
        <source>the minute &quot;%1&quot; does not read as a time (the clock writes minutes like &quot;%2&quot;)</source>
        <translation>godzina „%1” nie jest czytelną godziną (zegar zapisuje godziny jak „%2”)</translation>
    </message>
    <message>
        <source>the minute &quot;%1&quot; is not written as the clock writes it (&quot;%2&quot;)</source>
        <translation>godzina „%1” nie jest zapisana tak, jak zapisuje ją zegar („%2”)</translation>
    </message>
    <message>
        <source>Never falls due: %1.</source>
        <translation>Nigdy nie zadziała: %1.</translation>
    </message>
</context>
<context>
    <name>EventKind</name>
    <message>
        <source>Run Program</source>
        <translation>Uruchom program</translation>
    </message>
    <message>
        <source>Open Website</source>
        <translation>Otwórz stronę</translation>
    </message>
    <message>
        <source>Only Alarm</source>
        <translation>Tylko alarm</translation>
    </message>
    <message>
        <source>Shutdown</source>
        <translation>Wyłącz komputer</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Uruchom ponownie</translation>
    </message>
    <message>
        <source>Kill Program</source>
        <translation>Zakończ proces</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Pobierz plik</translation>
    </message>
</context>
<context>
    <name>Metainfo</name>
    <message>
        <source>Alerts, sounds and actions at each event’s minute</source>
        <translation>Przypomnienia, dźwięki i akcje o minucie każdego wydarzenia</translation>
    </message>
    <message>
        <source>Kelvory is a desktop reminder. You keep a list of scheduled events; at each event’s minute Kelvory shows a desktop alert, plays a sound and performs the event’s action.</source>
        <translation>Kelvory to przypomnienie na pulpit. Prowadzisz listę zaplanowanych wydarzeń; o minucie każdego wydarzenia Kelvory pokazuje przypomnienie na pulpicie, odtwarza dźwięk i wykonuje akcję wydarzenia.</translation>
    </message>
    <message>
        <source>Run a program, open a web page or a document, end a program’s processes or download a file</source>
        <translation>Uruchomienie programu, otwarcie strony internetowej lub dokumentu, zakończenie procesów programu albo pobranie pliku</translation>
    </message>
    <message>
        <source>Power off or restart the computer, or just sound the alarm</source>
        <translation>Wyłączenie lub ponowne uruchomienie komputera albo sam alarm</translation>
    </message>
    <message>
        <source>Repeat an event daily, on weekdays, weekly, monthly or yearly</source>
        <translation>Powtarzanie wydarzenia codziennie, w dni robocze, co tydzień, co miesiąc lub co rok</translation>
    </message>
    <message>
        <source>Offers to clean up the events whose moment passed while it was not running</source>
        <translation>Proponuje uporządkowanie wydarzeń, których czas minął, gdy nie był uruchomiony</translation>
    </message>
    <message>
        <source>kelvory-ctl adds, lists and removes events from a terminal or a script</source>
        <translation>kelvory-ctl dodaje, wyświetla i usuwa wydarzenia z terminala lub skryptu</translation>
    </message>
</context>
<context>
    <name>NeverDueNotes</name>
    <message>
        <source>&quot;%1&quot; (%2 %3): %4</source>
        <translation>„%1” (%2 %3): %4</translation>
    </message>
</context>
<context>
    <name>NextEvent</name>
    <message>
        <source>No events</source>
        <translation>Brak wydarzeń</translation>
    </message>
    <message>
        <source>Next: %1, %2 today</source>
        <translation>Następne: %1, dziś %2</translation>
    </message>
    <message>
        <source>Next: %1, %2 tomorrow</source>
        <translation>Następne: %1, jutro %2</translation>
    </message>
    <message>
        <source>Next: %1, %2 %3</source>
        <translation>Następne: %1, %3 %2</translation>
    </message>
</context>
<context>
    <name>Project1</name>
    <message>
        <source>The event file %1 was replaced by another file: its events are the ones that fire from now on.</source>
        <translation>Plik wydarzeń %1 został zastąpiony innym plikiem: od teraz obowiązują jego wydarzenia.</translation>
    </message>
    <message>
        <source>The event file %1 is gone (deleted, or its folder moved or renamed): the events read before go on; a file put back in its place is read at once.</source>
        <translation>Plik wydarzeń %1 zniknął (został usunięty albo jego folder przeniesiono lub przemianowano): wczytane wcześniej wydarzenia nadal obowiązują; plik przywrócony na jego miejsce zostanie od razu wczytany.</translation>
    </message>
    <message>
        <source>%1 more events will not fire either; the list marks them.</source>
        <translation>Kolejne wydarzenia (%1) też nie zadziałają; lista je oznacza.</translation>
    </message>
</context>
<context>
    <name>Recurrence</name>
    <message>
        <source>Never</source>
        <translation>Nigdy</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>Codziennie</translation>
    </message>
    <message>
        <source>Weekdays</source>
        <translation>W dni robocze</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>Co tydzień</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>Co miesiąc</translation>
    </message>
    <message>
        <source>Yearly</source>
        <translation>Co rok</translation>
    </message>
    <message>
        <source>Subject: %1 Event: %2 Time: %3 and %4 more missed while Kelvory was not running</source>
        <translation>Temat: %1 Akcja: %2 Termin: %3 i jeszcze %4 – przegapione, gdy Kelvory nie działał</translation>
    </message>
    <message>
        <source>Subject: %1 Event: %2 Time: %3 missed while Kelvory was not running</source>
        <translation>Temat: %1 Akcja: %2 Termin: %3 – przegapione, gdy Kelvory nie działał</translation>
    </message>
    <message>
        <source>Subject: %1 Event: %2 Time: %3 and %4 more missed while the clock jumped</source>
        <translation>Temat: %1 Akcja: %2 Termin: %3 i jeszcze %4 – przegapione, gdy zegar przeskoczył</translation>
    </message>
    <message>
        <source>Subject: %1 Event: %2 Time: %3 missed while the clock jumped</source>
        <translation>Temat: %1 Akcja: %2 Termin: %3 – przegapione, gdy zegar przeskoczył</translation>
    </message>
</context>
<context>
    <name>ShellOpen</name>
    <message>
        <source>the opener was ended by signal %1</source>
        <translation>program otwierający zakończył się sygnałem %1</translation>
    </message>
    <message>
        <source>the opener did not understand it</source>
        <translation>program otwierający tego nie zrozumiał</translation>
    </message>
    <message>
        <source>no such file</source>
        <translation>nie ma takiego pliku</translation>
    </message>
    <message>
        <source>no program here opens it (xdg-open found no method)</source>
        <translation>żaden program tutaj tego nie otwiera (xdg-open nie znalazł sposobu)</translation>
    </message>
    <message>
        <source>the program that opens it failed</source>
        <translation>program, który to otwiera, zawiódł</translation>
    </message>
    <message>
        <source>no permission to read it</source>
        <translation>brak uprawnień do odczytu</translation>
    </message>
    <message>
        <source>the opener ended with status %1</source>
        <translation>program otwierający zakończył się ze stanem %1</translation>
    </message>
</context>
<context>
    <name>SoundOutput</name>
    <message>
        <source>no such file</source>
        <translation>nie ma takiego pliku</translation>
    </message>
    <message>
        <source>no permission to read it</source>
        <translation>brak uprawnień do odczytu</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>to folder</translation>
    </message>
    <message>
        <source>a device</source>
        <translation>to urządzenie</translation>
    </message>
    <message>
        <source>a pipe</source>
        <translation>to potok</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>to gniazdo</translation>
    </message>
    <message>
        <source>no regular file</source>
        <translation>to nie jest zwykły plik</translation>
    </message>
    <message>
        <source>no WAV, MP3, OGG or FLAC sound</source>
        <translation>to nie jest dźwięk WAV, MP3, OGG ani FLAC</translation>
    </message>
    <message>
        <source>the sound libraries could not be loaded</source>
        <translation>nie udało się wczytać bibliotek dźwięku</translation>
    </message>
    <message>
        <source>a sound of a form that cannot be played</source>
        <translation>dźwięk w formacie, którego nie można odtworzyć</translation>
    </message>
    <message>
        <source>damaged or of an unknown form</source>
        <translation>uszkodzony lub w nieznanym formacie</translation>
    </message>
    <message>
        <source>it holds no sound</source>
        <translation>nie zawiera dźwięku</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>Application Error</source>
        <translation>Błąd aplikacji</translation>
    </message>
    <message>
        <source>Exception %1: %2</source>
        <translation>Wyjątek %1: %2</translation>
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
        <translation>Użycie: kelvory [-C KATALOG | --default-folder] [--add]
Przypomnienie na pulpit: o minucie każdego wydarzenia pokazuje przypomnienie, odtwarza dźwięk i wykonuje
jego akcję.

Opcje:
  -C KATALOG, --directory KATALOG
                           najpierw przejdź do KATALOGU; program pracuje w swoim katalogu roboczym, z plikami
                           qrd.mdb (wydarzenia; utwórz go poleceniem kelvory-init), alarm.wav i FORM.INI
  --default-folder         pracuj w ~/.local/share/kelvory ($XDG_DATA_HOME/kelvory), najpierw przygotowując
                           tam to, czego brakuje, tak jak kelvory-init (tak uruchamia go pozycja menu)
  --add                    otwórz kreator nowego wydarzenia: w kopii działającej w katalogu, a jeśli jej nie
                           ma, gdy tylko pojawi się okno główne („Dodaj wydarzenie” z pozycji menu)
  -h, --help               pokaż tę pomoc i zakończ
  --version                pokaż wersję i licencję i zakończ

Ustawienia: ~/.config/kelvory/kelvory.conf ([General] DownloadFolder=..., HomePage=...).
Środowisko: KELVORY_TRACE=1 wypisuje wiersze z pomiarami czasu na standardowe wyjście błędów.

W jednej sesji działa tylko jedna kopia. Kody wyjścia: 0 przy zwykłym zakończeniu i dla drugiej kopii,
1 gdy program nie może wystartować (brak qrd.mdb, uszkodzony qrd.mdb, brak alarm.wav), 2 przy nieznanej
opcji (lub -C razem z --default-folder).
</translation>
    </message>
    <message>
        <source>%1 needs a folder</source>
        <translation>%1 wymaga katalogu</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>nieznana opcja %1</translation>
    </message>
    <message>
        <source>-C and --default-folder exclude each other</source>
        <translation>-C i --default-folder wykluczają się nawzajem</translation>
    </message>
</context>
<context>
    <name>kelvory-ctl</name>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 wymaga wartości</translation>
    </message>
    <message>
        <source>%1 is given twice</source>
        <translation>%1 podano dwa razy</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>nieznana opcja %1</translation>
    </message>
    <message>
        <source>%1 is busy: gave up after waiting %2 ms for another program&apos;s lock; not done</source>
        <translation>%1 jest zajęty: zrezygnowano po %2 ms czekania na blokadę innego programu; nie wykonano</translation>
    </message>
    <message>
        <source>%1 does not exist (create it with kelvory-init)</source>
        <translation>%1 nie istnieje (utwórz go poleceniem kelvory-init)</translation>
    </message>
    <message>
        <source>this minute</source>
        <translation>w tej minucie</translation>
    </message>
    <message>
        <source>in %1 min</source>
        <translation>za %1 min</translation>
    </message>
    <message>
        <source>in %1 h %2 min</source>
        <translation>za %1 godz. %2 min</translation>
    </message>
    <message>
        <source>in %1 d %2 h</source>
        <translation>za %1 d %2 godz.</translation>
    </message>
    <message>
        <source>--priority must be lowest, low, normal, high or highest, not &apos;%1&apos;</source>
        <translation>--priority musi być lowest, low, normal, high lub highest, a nie „%1”</translation>
    </message>
    <message>
        <source>add needs a SUBJECT</source>
        <translation>add wymaga TEMATU</translation>
    </message>
    <message>
        <source>add takes one SUBJECT (quote it): %1</source>
        <translation>add przyjmuje jeden TEMAT (ujmij go w cudzysłów): %1</translation>
    </message>
    <message>
        <source>add needs --at WHEN</source>
        <translation>add wymaga --at KIEDY</translation>
    </message>
    <message>
        <source>%1 needs a non-empty value</source>
        <translation>%1 wymaga niepustej wartości</translation>
    </message>
    <message>
        <source>one action only, not %1</source>
        <translation>tylko jedna akcja, nie %1</translation>
    </message>
    <message>
        <source> and </source>
        <translation> i </translation>
    </message>
    <message>
        <source>--kill needs a program&apos;s file name</source>
        <translation>--kill wymaga nazwy pliku programu</translation>
    </message>
    <message>
        <source>no readable sound file %1</source>
        <translation>brak czytelnego pliku dźwiękowego %1</translation>
    </message>
    <message>
        <source>--at %1</source>
        <translation>--at %1</translation>
    </message>
    <message>
        <source>, then %1</source>
        <translation>, potem %1</translation>
    </message>
    <message>
        <source>list takes no arguments: %1</source>
        <translation>list nie przyjmuje argumentów: %1</translation>
    </message>
    <message>
        <source>event %1: %2
</source>
        <translation>wydarzenie %1: %2
</translation>
    </message>
    <message>
        <source>event %1: the repeat rule &quot;%2&quot; is none of daily, weekdays, weekly, monthly or yearly: it fires once
</source>
        <translation>wydarzenie %1: reguła powtarzania „%2” nie jest żadną z daily, weekdays, weekly, monthly ani yearly: zadziała raz
</translation>
    </message>
    <message>
        <source>export takes no arguments: %1</source>
        <translation>export nie przyjmuje argumentów: %1</translation>
    </message>
    <message>
        <source>-o is given twice</source>
        <translation>-o podano dwa razy</translation>
    </message>
    <message>
        <source>the events&apos; UIDs are not kept in %1: %2
</source>
        <translation>UID wydarzeń nie są zachowywane w %1: %2
</translation>
    </message>
    <message>
        <source>event %1 left out: %2
</source>
        <translation>pominięto wydarzenie %1: %2
</translation>
    </message>
    <message>
        <source>exported %1 events
</source>
        <translation>wyeksportowano wydarzenia: %1
</translation>
    </message>
    <message>
        <source>cannot write %1: %2 (nothing written)</source>
        <translation>nie można zapisać %1: %2 (nic nie zapisano)</translation>
    </message>
    <message>
        <source>exported %1 events to %2
</source>
        <translation>wyeksportowano wydarzenia: %1, do %2
</translation>
    </message>
    <message>
        <source>cannot read standard input</source>
        <translation>nie można odczytać standardowego wejścia</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>nie można odczytać %1: %2</translation>
    </message>
    <message>
        <source>line %1 %2 &quot;%3&quot;</source>
        <translation>wiersz %1 %2 „%3”</translation>
    </message>
    <message>
        <source>import needs one FILE (or - for standard input)</source>
        <translation>import wymaga jednego PLIKU (lub - dla standardowego wejścia)</translation>
    </message>
    <message>
        <source>standard input</source>
        <translation>standardowe wejście</translation>
    </message>
    <message>
        <source>%1:%2: %3; nothing imported</source>
        <translation>%1:%2: %3; nic nie zaimportowano</translation>
    </message>
    <message>
        <source>%1: %2; nothing imported</source>
        <translation>%1: %2; nic nie zaimportowano</translation>
    </message>
    <message>
        <source>%1 skipped: %2
</source>
        <translation>pominięto %1: %2
</translation>
    </message>
    <message>
        <source>%1 skipped: its UID %2 came before in this file
</source>
        <translation>pominięto %1: jego UID %2 wystąpił już wcześniej w tym pliku
</translation>
    </message>
    <message>
        <source>%1 skipped: %2 (--once-for-unsupported imports it once)
</source>
        <translation>pominięto %1: %2 (--once-for-unsupported importuje je raz)
</translation>
    </message>
    <message>
        <source>%1 imported once: %2
</source>
        <translation>zaimportowano raz %1: %2
</translation>
    </message>
    <message>
        <source>%1: its action &quot;%2&quot; is not imported, it only alarms (--with-actions keeps it)
</source>
        <translation>%1: jego akcja „%2” nie jest importowana, tylko włącza alarm (--with-actions ją zachowuje)
</translation>
    </message>
    <message>
        <source>%1 has no UID: importing it again adds it again
</source>
        <translation>%1 nie ma UID: ponowny import doda je ponownie
</translation>
    </message>
    <message>
        <source>%1: event %2 changed meanwhile; left as it is
</source>
        <translation>%1: wydarzenie %2 zmieniło się w międzyczasie; pozostawiono bez zmian
</translation>
    </message>
    <message>
        <source>imported %1 new, %2 updated, %3 unchanged; skipped %4 passed (--all imports them), %5 others
</source>
        <translation>zaimportowano: nowe %1, zaktualizowane %2, bez zmian %3; pominięto: minione %4 (--all je importuje), inne %5
</translation>
    </message>
    <message>
        <source>sync takes no arguments: %1</source>
        <translation>sync nie przyjmuje argumentów: %1</translation>
    </message>
    <message>
        <source>no calendar to sync with: %1 has no [Sync] Url=</source>
        <translation>brak kalendarza do synchronizacji: %1 nie ma [Sync] Url=</translation>
    </message>
    <message>
        <source>not brought in: %1
</source>
        <translation>nie przeniesiono: %1
</translation>
    </message>
    <message>
        <source>%1 events the calendar no longer lists are kept here; &quot;kelvory-ctl sync --accept-deletions&quot; deletes them
</source>
        <translation>wydarzenia, których kalendarz już nie wyświetla (%1), zostają tutaj; „kelvory-ctl sync --accept-deletions” je usuwa
</translation>
    </message>
    <message>
        <source>sync with %1: %2 (%3 so far)</source>
        <translation>synchronizacja z %1: %2 (%3 do tej pory)</translation>
    </message>
    <message>
        <source>synced with %1: %2
</source>
        <translation>zsynchronizowano z %1: %2
</translation>
    </message>
    <message>
        <source>%1 needs at least one ID</source>
        <translation>%1 wymaga co najmniej jednego NUMERU</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not an event id (ids are whole numbers from 1)</source>
        <translation>„%1” nie jest numerem wydarzenia (numery to liczby całkowite od 1)</translation>
    </message>
    <message>
        <source>removed %1</source>
        <translation>usunięto %1</translation>
    </message>
    <message>
        <source>refused %1</source>
        <translation>odrzucono %1</translation>
    </message>
    <message>
        <source>unrefused %1</source>
        <translation>przywrócono %1</translation>
    </message>
    <message>
        <source>no event with id %1
</source>
        <translation>brak wydarzenia o numerze %1
</translation>
    </message>
    <message>
        <source>event %1 was changed by another program meanwhile; left as it is
</source>
        <translation>wydarzenie %1 zostało w międzyczasie zmienione przez inny program; pozostawiono bez zmian
</translation>
    </message>
    <message>
        <source>try &apos;kelvory-ctl --help&apos;
</source>
        <translation>spróbuj „kelvory-ctl --help”
</translation>
    </message>
    <message>
        <source>%1 needs a folder</source>
        <translation>%1 wymaga katalogu</translation>
    </message>
    <message>
        <source>no command given (add, list, remove, refuse, unrefuse, export, import or sync)</source>
        <translation>nie podano polecenia (add, list, remove, refuse, unrefuse, export, import lub sync)</translation>
    </message>
    <message>
        <source>unknown command &apos;%1&apos; (add, list, remove, refuse, unrefuse, export, import or sync)</source>
        <translation>nieznane polecenie „%1” (add, list, remove, refuse, unrefuse, export, import lub sync)</translation>
    </message>
    <message>
        <source>cannot change into %1</source>
        <translation>nie można przejść do %1</translation>
    </message>
    <message>
        <source>the program&apos;s formats recorded in clock-formats (%1) are not installed here; this command&apos;s own are used
</source>
        <translation>formaty programu zapisane w clock-formats (%1) nie są tu zainstalowane; używane są formaty tego polecenia
</translation>
    </message>
    <message>
        <source>&apos;YYYY-MM-DD HH:MM&apos;, &apos;YYYY-MM-DDTHH:MM&apos;, &apos;HH:MM&apos;, &apos;tomorrow HH:MM&apos;, &apos;+Nm&apos; or &apos;+Nh&apos;</source>
        <translation>„YYYY-MM-DD HH:MM”, „YYYY-MM-DDTHH:MM”, „HH:MM”, „tomorrow HH:MM”, „+Nm” lub „+Nh”</translation>
    </message>
    <message>
        <source>no time given: use %1</source>
        <translation>nie podano czasu: użyj %1</translation>
    </message>
    <message>
        <source>&apos;%1&apos;: the count must be at least 1</source>
        <translation>„%1”: liczba musi wynosić co najmniej 1</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is too far ahead</source>
        <translation>„%1” jest zbyt daleko w przyszłości</translation>
    </message>
    <message>
        <source>&apos;%1&apos;: there is no day %2-%3-%4</source>
        <translation>„%1”: nie ma dnia %2-%3-%4</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a time: use %2</source>
        <translation>„%1” nie jest czasem: użyj %2</translation>
    </message>
    <message>
        <source>&apos;%1&apos;: the hour must be 00 to 23</source>
        <translation>„%1”: godzina musi wynosić od 00 do 23</translation>
    </message>
    <message>
        <source>&apos;%1&apos;: the minute must be 00 to 59</source>
        <translation>„%1”: minuta musi wynosić od 00 do 59</translation>
    </message>
    <message>
        <source>&apos;%1&apos;: %2 does not occur on %3 (the clock skips it)</source>
        <translation>„%1”: %2 nie występuje w dniu %3 (zegar ją pomija)</translation>
    </message>
    <message>
        <source>&apos;%1&apos; has passed: %2 is before now (%3)</source>
        <translation>„%1” minęło: %2 jest przed chwilą obecną (%3)</translation>
    </message>
    <message>
        <source>--advance must be whole minutes from 1 to %1, not &apos;%2&apos;</source>
        <translation>--advance musi być całkowitą liczbą minut od 1 do %1, a nie „%2”</translation>
    </message>
    <message>
        <source>--repeat %1: it ends (UNTIL) before --at</source>
        <translation>--repeat %1: kończy się (UNTIL) przed --at</translation>
    </message>
    <message>
        <source>added %1: fires %2 %3 (%4, %5)%6%7
</source>
        <translation>dodano %1: zadziała %2 %3 (%4, %5)%6%7
</translation>
    </message>
    <message>
        <source>, warns %1 minutes before</source>
        <translation>, ostrzega %1 min wcześniej</translation>
    </message>
    <message>
        <source>--repeat must be daily, weekdays, weekly, monthly, yearly or an RFC 5545 rule (FREQ=...), not &apos;%1&apos;</source>
        <translation>--repeat musi być daily, weekdays, weekly, monthly, yearly lub regułą RFC 5545 (FREQ=...), a nie „%1”</translation>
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
        <translation>Użycie: kelvory-ctl [-C KATALOG] POLECENIE [ARGUMENTY]
Dodaje, wyświetla, odrzuca i usuwa wydarzenia Kelvory z terminala lub skryptu. Działa niezależnie od tego,
czy kelvory jest uruchomiony; działający kelvory wykonuje to, co zapisze to polecenie.

Polecenia:
  add TEMAT --at KIEDY [AKCJA] [--repeat REGUŁA] [--advance MIN] [--sound PLIK] [--priority P] [--notes TEKST]
      Dodaje jedno wydarzenie i wypisuje jego numer oraz to, kiedy zadziała. Bez akcji tylko włącza alarm.
      AKCJA to jedno z:
        --run POLECENIE     uruchom program (wiersz poleceń dzielony według reguł słów powłoki, bez powłoki)
        --open ADRES        otwórz adres internetowy lub dokument
        --kill NAZWA        zakończ każdy proces tego programu (jego nazwa pliku; katalog jest pomijany)
        --download ADRES    pobierz plik do katalogu pobranych plików
        --shutdown          wyłącz komputer
        --restart           uruchom komputer ponownie
      --repeat REGUŁA       zadziałaj ponownie po każdym razie: daily (codziennie), weekdays (od poniedziałku
                            do piątku), weekly (co tydzień), monthly (tego samego dnia; ostatniego dnia
                            miesiąca, który go nie ma), yearly (co rok; 29 lutego wypada 28 lutego w innych
                            latach) lub reguła RFC 5545, np.
                            FREQ=WEEKLY;INTERVAL=2;BYDAY=MO,WE;UNTIL=20270331T235959 (UNTIL w czasie
                            lokalnym; KIEDY to jej pierwsze wystąpienie, COUNT je wlicza); bez niej jeden raz
      --advance MIN         ostrzeż MIN minut wcześniej (alert i dźwięk, bez akcji), przy każdym wystąpieniu
      --sound PLIK          odtwórz PLIK zamiast alarm.wav (musi istnieć; zapisywany z pełną ścieżką)
      --priority P          lowest, low, normal, high lub highest (albo 0 do 4)
      --notes TEKST         dowolne notatki
  list [--all] [--json]
      Wydarzenia w kolejności terminów: numer, kiedy (w Twoich formatach daty i godziny), reguła
      powtarzania (reguła kalendarzowa słowami), rodzaj, stan, temat, ścieżka; tekst za długi na swoją
      kolumnę jest przycinany i kończy się na „…”. Minione wydarzenia są pomijane, chyba że podano --all;
      powtarzające się wydarzenie jest zawsze widoczne (kelvory przesuwa je przy starcie na następny
      raz). Wydarzenia, których data lub godzina nie jest zapisana tak, jak zapisuje ją zegar, są zawsze
      wyświetlane z oznaczeniem „never due” (powody trafiają na standardowe wyjście błędów): nigdy nie
      zadziałają. --json wypisuje dla skryptów każdą kolumnę każdego wydarzenia w całości, z &quot;state&quot;
      upcoming, passed lub never, &quot;due&quot; jako YYYY-MM-DDTHH:MM (null dla never), &quot;problem&quot;, &quot;repeat&quot;
      (zapisany tekst REPEAT), &quot;rule&quot; (once, daily, ..., custom dla reguły kalendarzowej; null dla tekstu,
      który nie jest regułą: zadziała raz) i &quot;words&quot; (reguła tak, jak podaje ją lista: „Co 2 tygodnie
      w poniedziałki i środy, do 31.03.2027”).
  export [--all] [-o PLIK]
      Zapisuje wydarzenia jako plik iCalendar (RFC 5545) na standardowe wyjście lub do PLIKU: te, które
      pokazuje lista, z --all także minione. Wydarzenia, które nigdy nie zadziałają, są pomijane i
      wymieniane na standardowym wyjściu błędów.
  import [--all] [--once-for-unsupported] [--with-actions] PLIK|-
      Dodaje wydarzenia (VEVENT) i zadania (VTODO) z pliku iCalendar, albo ze standardowego wejścia dla -,
      o godzinie ich początku lub terminu w czasie lokalnym, z alarmem o pełną liczbę minut przed
      początkiem jako ostrzeżeniem (inny alarm wyznacza zamiast tego minutę); wydarzenia całodniowe bez
      alarmu o 09:00. Już zaimportowane wydarzenia (ten sam UID) są aktualizowane tam, gdzie się
      zmieniły, więc ponowny import pliku niczego nie dodaje. Minione wydarzenia są pomijane, chyba że
      podano --all. Reguły, ich wyjątki (EXDATE) i alarmy przed początkiem (ostrzeżenie) są importowane;
      przeniesione wystąpienie (RECURRENCE-ID) trafia jako osobne wydarzenie. Reguła powtarzania, której
      Kelvory nie potrafi obsłużyć (kilka RRULE, RDATE, co sekundę, ...), pomija wydarzenie, podając je
      i powód, albo importuje je raz z --once-for-unsupported. Akcje (uruchom, otwórz, zakończ, pobierz,
      wyłącz, uruchom ponownie) zapisane przez kelvory-ctl export są importowane tylko z --with-actions;
      bez tej opcji takie wydarzenia tylko włączają alarm. Plik, którego nie da się odczytać, jest
      odrzucany z numerem wiersza i nic nie jest zapisywane.
  sync [--accept-deletions]
      Synchronizuje raz wydarzenia z kalendarzem CalDAV z sekcji [Sync] pliku ustawień (Url, User; hasło z
      Secret Service lub ~/.netrc): wysyła to, co zmieniło się tutaj, zapisuje to, co zmieniło się tam,
      usuwa to, co usunięto po którejkolwiek stronie. Kod wyjścia 1 z powodem, gdy serwer jest
      nieosiągalny lub odmawia albo jego lista nie jest pełna; to, co zrobiono wcześniej, zostaje, a
      następna synchronizacja zaczyna od tego miejsca. Gdy kalendarz naraz traci ponad połowę
      zsynchronizowanych wydarzeń, zostają one tutaj, dopóki nie podano --accept-deletions albo kalendarz
      znów ich nie wyświetli.
  remove NUMER...           usuwa wydarzenia
  refuse NUMER...           oznacza wydarzenia jako odrzucone (przekreślone; nadal działają o swojej minucie)
  unrefuse NUMER...         zdejmuje to oznaczenie

KIEDY to jedno z:
  2026-12-24 09:00   2026-12-24T09:00   dzień i minuta
  09:00              dziś albo jutro, gdy ta minuta już minęła
  today 09:00        tylko dziś
  tomorrow 09:00     jutro
  +15m  +2h          za tyle minut lub godzin
Bieżąca minuta liczy się jako jeszcze nieminiona; wcześniejsza minuta jest odrzucana.

Opcje:
  -C KATALOG, --directory KATALOG
                           najpierw przejdź do KATALOGU (katalog z qrd.mdb, jak kelvory -C KATALOG)
  --own-formats            zapisuj i czytaj daty i godziny w tekstach LC_TIME tego polecenia, a nie w tych
                           programu działającego w katalogu
  -h, --help               pokaż tę pomoc i zakończ
  --version                pokaż wersję i licencję i zakończ

Plik wydarzeń qrd.mdb nigdy nie jest tu tworzony (tworzy go kelvory-init). Daty i godziny są zapisywane w
formatach, z którymi porównuje działający kelvory i które zapisuje w pliku clock-formats katalogu; bez
tego pliku (lub z --own-formats) w formatach ustawień regionalnych LC_TIME (LC_ALL, potem LC_TIME, potem
LANG). Każdy zapis czeka do 3 s na blokadę innego programu, jest jedną transakcją i zmienia wydarzenie
tylko wtedy, gdy nadal zawiera ono to, co odczytało to polecenie. Numery to identyfikatory wierszy SQLite;
numer może wrócić po usunięciu jego wydarzenia.

Kody wyjścia: 0 wykonano, 1 odrzucono (miniony czas, brak takiego numeru, brak qrd.mdb, plik zajęty lub
w międzyczasie zmieniony, nieczytelny plik iCalendar, nieudana synchronizacja), 2 niezrozumiały wiersz
poleceń.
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
        <translation>Użycie: kelvory-init [KATALOG]
Przygotowuje katalog roboczy dla kelvory: tworzy KATALOG (domyślnie ~/.local/share/kelvory),
pusty plik wydarzeń qrd.mdb (czytelny tylko dla Ciebie) i wbudowany dźwięk alarmu alarm.wav.
Istniejące pliki pozostają bez zmian.

Opcje:
  -h, --help  pokaż tę pomoc i zakończ
  --version   pokaż wersję i licencję i zakończ
  --          kończy opcje: to, co następuje, jest KATALOGIEM, nawet jeśli zaczyna się od „-”

Kody wyjścia: 0 wykonano (także gdy pliki już istniały), 1 katalog lub plik, którego nie można
utworzyć, 2 niezrozumiały wiersz poleceń.
</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>nieznana opcja %1</translation>
    </message>
    <message>
        <source>one DIR only, not %1</source>
        <translation>tylko jeden KATALOG, nie %1</translation>
    </message>
</context>
<context>
    <name>kelvory::AlertWindow</name>
    <message>
        <source>Kelvory alert</source>
        <translation>Przypomnienie Kelvory</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Poprzednie</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Następne</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Snooze</source>
        <translation>Drzemka</translation>
    </message>
    <message>
        <source>%1 minutes</source>
        <translation>%1 minut</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 z %2</translation>
    </message>
    <message>
        <source>Kelvory alert %1</source>
        <translation>Przypomnienie Kelvory %1</translation>
    </message>
    <message>
        <source>Snoozes for five minutes; its menu (Menu key or Shift+F10) has the other lengths</source>
        <translation>Drzemka na pięć minut; inne długości są w menu (klawisz Menu lub Shift+F10)</translation>
    </message>
</context>
<context>
    <name>kelvory::ClockPicker</name>
    <message>
        <source>Left click: hour, right click: minute</source>
        <translation>Lewy przycisk: godzina, prawy przycisk: minuta</translation>
    </message>
    <message>
        <source>Arrow keys: a minute; Page Up and Page Down: an hour</source>
        <translation>Strzałki: minuta; Page Up i Page Down: godzina</translation>
    </message>
    <message>
        <source>Morning or afternoon: %1</source>
        <translation>Przed południem lub po południu: %1</translation>
    </message>
</context>
<context>
    <name>kelvory::DatePicker</name>
    <message>
        <source>Previous month</source>
        <translation>Poprzedni miesiąc</translation>
    </message>
    <message>
        <source>Next month</source>
        <translation>Następny miesiąc</translation>
    </message>
    <message>
        <source>Open the calendar</source>
        <translation>Otwórz kalendarz</translation>
    </message>
</context>
<context>
    <name>kelvory::DesktopNotifications</name>
    <message>
        <source>Dismiss</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Snooze %1 minutes</source>
        <translation>Drzemka %1 minut</translation>
    </message>
</context>
<context>
    <name>kelvory::Dispatcher</name>
    <message>
        <source>&apos;%1&apos;: %2. Alarms still fire, but fired events cannot be removed from it; each fires once while the program runs.</source>
        <translation>„%1”: %2. Alarmy nadal działają, ale nie można z niego usuwać wykonanych wydarzeń; każde zadziała raz, dopóki program działa.</translation>
    </message>
    <message>
        <source>Sound not played: %1 (%2).</source>
        <translation>Nie odtworzono dźwięku: %1 (%2).</translation>
    </message>
    <message>
        <source>Sound not played: %1 (%2); %3 instead.</source>
        <translation>Nie odtworzono dźwięku: %1 (%2); zamiast niego %3.</translation>
    </message>
    <message>
        <source>Sound not played: %1 (%2), nor %3 (%4).</source>
        <translation>Nie odtworzono dźwięku: %1 (%2) ani %3 (%4).</translation>
    </message>
    <message>
        <source>&quot;%1&quot; came from the calendar with the action &quot;%2&quot;, which this computer did not give it: here it only alerts. Edit it here to let it run here.</source>
        <translation>„%1” przyszło z kalendarza z akcją „%2”, której ten komputer mu nie nadał: tutaj tylko przypomina. Edytuj je tutaj, aby akcja działała tutaj.</translation>
    </message>
</context>
<context>
    <name>kelvory::Download</name>
    <message>
        <source>no data for %1 s</source>
        <translation>brak danych od %1 s</translation>
    </message>
    <message>
        <source>not a web address</source>
        <translation>to nie jest adres internetowy</translation>
    </message>
    <message>
        <source>the address names no file</source>
        <translation>adres nie wskazuje pliku</translation>
    </message>
    <message>
        <source>too many redirects (%1)</source>
        <translation>zbyt wiele przekierowań (%1)</translation>
    </message>
    <message>
        <source>cannot create the folder &apos;%1&apos;</source>
        <translation>nie można utworzyć folderu „%1”</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is a link; nothing is written through it</source>
        <translation>„%1” to dowiązanie; nic nie jest przez nie zapisywane</translation>
    </message>
    <message>
        <source>cannot create &apos;%1&apos;: %2</source>
        <translation>nie można utworzyć „%1”: %2</translation>
    </message>
    <message>
        <source>I/O error: %1</source>
        <translation>Błąd wejścia/wyjścia: %1</translation>
    </message>
    <message>
        <source>%1 (download of &apos;%2&apos;)</source>
        <translation>%1 (pobieranie „%2”)</translation>
    </message>
    <message>
        <source>Download of &apos;%1&apos; failed: %2</source>
        <translation>Pobieranie „%1” nie powiodło się: %2</translation>
    </message>
    <message>
        <source>Kelvory&apos;s network module cannot be loaded (%1)</source>
        <translation>nie można załadować modułu sieciowego Kelvory (%1)</translation>
    </message>
</context>
<context>
    <name>kelvory::DownloadProgress</name>
    <message>
        <source>%1 bytes</source>
        <translation>%1 B</translation>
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
        <translation>Pobieranie</translation>
    </message>
    <message>
        <source>File :</source>
        <translation>Plik:</translation>
    </message>
    <message>
        <source>Progress :</source>
        <translation>Postęp:</translation>
    </message>
    <message>
        <source>Transfer rate :</source>
        <translation>Szybkość przesyłania:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>File : %1 from %2</source>
        <translation>Plik: %1 z %2</translation>
    </message>
    <message>
        <source>Progress : %1 of %2</source>
        <translation>Postęp: %1 z %2</translation>
    </message>
    <message>
        <source>Progress : %1</source>
        <translation>Postęp: %1</translation>
    </message>
    <message>
        <source>Transfer rate : %1/s</source>
        <translation>Szybkość przesyłania: %1/s</translation>
    </message>
    <message>
        <source>Transfer rate : no data for %1 s</source>
        <translation>Szybkość przesyłania: brak danych od %1 s</translation>
    </message>
    <message>
        <source>Download failed</source>
        <translation>Pobieranie nie powiodło się</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
</context>
<context>
    <name>kelvory::EventListModel</name>
    <message>
        <source>None</source>
        <translation>Brak</translation>
    </message>
    <message>
        <source>Subject</source>
        <translation>Temat</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Akcja</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Godzina</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Repeats</source>
        <translation>Powtarza się</translation>
    </message>
    <message>
        <source>Once</source>
        <translation>Jednorazowo</translation>
    </message>
    <message>
        <source>Refused</source>
        <translation>Odrzucone</translation>
    </message>
    <message>
        <source>Not refused</source>
        <translation>Nieodrzucone</translation>
    </message>
</context>
<context>
    <name>kelvory::RepeatWords</name>
    <message>
        <source>Monday</source>
        <translation>poniedziałek</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>wtorek</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>środę</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>czwartek</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>piątek</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>sobotę</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>niedzielę</translation>
    </message>
    <message>
        <source>January</source>
        <translation>styczniu</translation>
    </message>
    <message>
        <source>February</source>
        <translation>lutym</translation>
    </message>
    <message>
        <source>March</source>
        <translation>marcu</translation>
    </message>
    <message>
        <source>April</source>
        <translation>kwietniu</translation>
    </message>
    <message>
        <source>May</source>
        <translation>maju</translation>
    </message>
    <message>
        <source>June</source>
        <translation>czerwcu</translation>
    </message>
    <message>
        <source>July</source>
        <translation>lipcu</translation>
    </message>
    <message>
        <source>August</source>
        <translation>sierpniu</translation>
    </message>
    <message>
        <source>September</source>
        <translation>wrześniu</translation>
    </message>
    <message>
        <source>October</source>
        <translation>październiku</translation>
    </message>
    <message>
        <source>November</source>
        <translation>listopadzie</translation>
    </message>
    <message>
        <source>December</source>
        <translation>grudniu</translation>
    </message>
    <message>
        <source>month %1</source>
        <translation>miesiącu %1</translation>
    </message>
    <message>
        <source>%1 and %2 more</source>
        <translation>%1 i jeszcze %2</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <comment>the last two items of a list</comment>
        <translation>%1 i %2</translation>
    </message>
    <message>
        <source>first</source>
        <translation>pierwsze</translation>
    </message>
    <message>
        <source>second</source>
        <translation>drugie</translation>
    </message>
    <message>
        <source>third</source>
        <translation>trzecie</translation>
    </message>
    <message>
        <source>fourth</source>
        <translation>czwarte</translation>
    </message>
    <message>
        <source>fifth</source>
        <translation>piąte</translation>
    </message>
    <message>
        <source>last</source>
        <translation>ostatnie</translation>
    </message>
    <message>
        <source>second to last</source>
        <translation>przedostatnie</translation>
    </message>
    <message>
        <source>third to last</source>
        <translation>trzecie od końca</translation>
    </message>
    <message>
        <source>number %1</source>
        <translation>nr %1</translation>
    </message>
    <message>
        <source>number %1 from the end</source>
        <translation>nr %1 od końca</translation>
    </message>
    <message>
        <source>the first %1</source>
        <comment>a weekday</comment>
        <translation>1. %1</translation>
    </message>
    <message>
        <source>the second %1</source>
        <comment>a weekday</comment>
        <translation>2. %1</translation>
    </message>
    <message>
        <source>the third %1</source>
        <comment>a weekday</comment>
        <translation>3. %1</translation>
    </message>
    <message>
        <source>the fourth %1</source>
        <comment>a weekday</comment>
        <translation>4. %1</translation>
    </message>
    <message>
        <source>the fifth %1</source>
        <comment>a weekday</comment>
        <translation>5. %1</translation>
    </message>
    <message>
        <source>the last %1</source>
        <comment>a weekday</comment>
        <translation>ostatni(-ą) %1</translation>
    </message>
    <message>
        <source>the second to last %1</source>
        <comment>a weekday</comment>
        <translation>2. od końca %1</translation>
    </message>
    <message>
        <source>%1 number %2</source>
        <comment>a weekday and its place</comment>
        <translation>%1 nr %2</translation>
    </message>
    <message>
        <source>%1 number %2 from the end</source>
        <comment>a weekday and its place</comment>
        <translation>%1 nr %2 od końca</translation>
    </message>
    <message>
        <source>%1 from the end</source>
        <translation>%1 od końca</translation>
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
        <translation>„%1” (nie jest datą)</translation>
    </message>
    <message>
        <source>except %1</source>
        <translation>z wyjątkiem %1</translation>
    </message>
    <message>
        <source>Every %1 seconds</source>
        <translation>Co %1. sekundę</translation>
    </message>
    <message>
        <source>Every second</source>
        <translation>Co sekundę</translation>
    </message>
    <message>
        <source>Every %1 minutes</source>
        <translation>Co %1. minutę</translation>
    </message>
    <message>
        <source>Every minute</source>
        <translation>Co minutę</translation>
    </message>
    <message>
        <source>Every %1 hours</source>
        <translation>Co %1. godzinę</translation>
    </message>
    <message>
        <source>Every hour</source>
        <translation>Co godzinę</translation>
    </message>
    <message>
        <source>Hourly</source>
        <translation>Co godzinę</translation>
    </message>
    <message>
        <source>Every %1 days</source>
        <translation>Co %1 dni</translation>
    </message>
    <message>
        <source>Every day</source>
        <translation>Co dzień</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>Codziennie</translation>
    </message>
    <message>
        <source>Every %1 weeks</source>
        <translation>Co %1. tydzień</translation>
    </message>
    <message>
        <source>Every week</source>
        <translation>Co tydzień</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>Co tydzień</translation>
    </message>
    <message>
        <source>Every %1 months</source>
        <translation>Co %1. miesiąc</translation>
    </message>
    <message>
        <source>Every month</source>
        <translation>Co miesiąc</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>Co miesiąc</translation>
    </message>
    <message>
        <source>Every %1 years</source>
        <translation>Co %1. rok</translation>
    </message>
    <message>
        <source>Every year</source>
        <translation>Co rok</translation>
    </message>
    <message>
        <source>Yearly</source>
        <translation>Co rok</translation>
    </message>
    <message>
        <source>only the %1 of these in each week</source>
        <translation>tylko %1 z nich w każdym tygodniu</translation>
    </message>
    <message>
        <source>only the %1 of these in each month</source>
        <translation>tylko %1 z nich w każdym miesiącu</translation>
    </message>
    <message>
        <source>only the %1 of these in each year</source>
        <translation>tylko %1 z nich w każdym roku</translation>
    </message>
    <message>
        <source>only the %1 of these in each day</source>
        <translation>tylko %1 z nich w każdym dniu</translation>
    </message>
    <message>
        <source>only the %1 of these in each period</source>
        <translation>tylko %1 z nich w każdym okresie</translation>
    </message>
    <message>
        <source>in the %1 calendar</source>
        <translation>w kalendarzu %1</translation>
    </message>
    <message>
        <source>%1 (leap month)</source>
        <translation>%1 (miesiąc przestępny)</translation>
    </message>
    <message>
        <source>in %1</source>
        <comment>months</comment>
        <translation>w %1</translation>
    </message>
    <message>
        <source>in week %1 of the year</source>
        <translation>w tygodniu nr %1 roku</translation>
    </message>
    <message>
        <source>on day %1 of the year</source>
        <translation>w dniu nr %1 roku</translation>
    </message>
    <message>
        <source>on day %1</source>
        <comment>of the month</comment>
        <translation>w dniu %1</translation>
    </message>
    <message>
        <source>the last day</source>
        <translation>ostatni dzień</translation>
    </message>
    <message>
        <source>day %1 from the end</source>
        <translation>dzień %1 od końca</translation>
    </message>
    <message>
        <source>day %1</source>
        <translation>dzień %1</translation>
    </message>
    <message>
        <source>on %1</source>
        <comment>days of the month</comment>
        <translation>w %1</translation>
    </message>
    <message>
        <source>(months without day %1 are left out)</source>
        <translation>(miesiące bez dnia %1 są pomijane)</translation>
    </message>
    <message>
        <source>on Monday to Friday</source>
        <translation>od poniedziałku do piątku</translation>
    </message>
    <message>
        <source>on %1</source>
        <comment>weekdays</comment>
        <translation>w %1</translation>
    </message>
    <message>
        <source>at hour %1</source>
        <translation>o godzinie %1</translation>
    </message>
    <message>
        <source>at minute %1</source>
        <translation>w minucie %1</translation>
    </message>
    <message>
        <source>at second %1</source>
        <translation>w sekundzie %1</translation>
    </message>
    <message>
        <source>(weeks start on %1)</source>
        <translation>(tydzień zaczyna się w %1)</translation>
    </message>
    <message>
        <source>a day a month lacks falls on the day before</source>
        <translation>dzień, którego brak w miesiącu, przypada dzień wcześniej</translation>
    </message>
    <message>
        <source>a day a month lacks falls on the day after</source>
        <translation>dzień, którego brak w miesiącu, przypada dzień później</translation>
    </message>
    <message>
        <source>once</source>
        <translation>jeden raz</translation>
    </message>
    <message>
        <source>%1 times</source>
        <translation>%1 razy</translation>
    </message>
    <message>
        <source>until %1</source>
        <translation>do %1</translation>
    </message>
    <message>
        <source>with &quot;%1&quot;, which Kelvory does not read</source>
        <translation>z „%1”, czego Kelvory nie odczytuje</translation>
    </message>
    <message>
        <source>Once: &quot;%1&quot; is no repeat rule Kelvory reads</source>
        <translation>Jednorazowo: „%1” nie jest regułą powtarzania, którą Kelvory odczytuje</translation>
    </message>
    <message>
        <source>Once: Kelvory does not follow the rule &quot;%1&quot;</source>
        <translation>Jednorazowo: Kelvory nie stosuje reguły „%1”</translation>
    </message>
</context>
<context>
    <name>kelvory::RuleEditor</name>
    <message>
        <source>Custom repeat</source>
        <translation>Własne powtarzanie</translation>
    </message>
    <message>
        <source>Every</source>
        <translation>Co</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Jednostka</translation>
    </message>
    <message>
        <source>On</source>
        <translation>W dni</translation>
    </message>
    <message>
        <source>Mo</source>
        <translation>Pn</translation>
    </message>
    <message>
        <source>Tu</source>
        <translation>Wt</translation>
    </message>
    <message>
        <source>We</source>
        <translation>Śr</translation>
    </message>
    <message>
        <source>Th</source>
        <translation>Cz</translation>
    </message>
    <message>
        <source>Fr</source>
        <translation>Pt</translation>
    </message>
    <message>
        <source>Sa</source>
        <translation>So</translation>
    </message>
    <message>
        <source>Su</source>
        <translation>Nd</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>poniedziałek</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>wtorek</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>środa</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>czwartek</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>piątek</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>sobota</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>niedziela</translation>
    </message>
    <message>
        <source>On day</source>
        <translation>W dniu</translation>
    </message>
    <message>
        <source>Day of the month</source>
        <translation>Dzień miesiąca</translation>
    </message>
    <message>
        <source>On the</source>
        <translation>Dzień tyg.</translation>
    </message>
    <message>
        <source>first</source>
        <translation>1.</translation>
    </message>
    <message>
        <source>second</source>
        <translation>2.</translation>
    </message>
    <message>
        <source>third</source>
        <translation>3.</translation>
    </message>
    <message>
        <source>fourth</source>
        <translation>4.</translation>
    </message>
    <message>
        <source>last</source>
        <translation>ostatni(-a)</translation>
    </message>
    <message>
        <source>Which weekday of the month</source>
        <translation>Który dzień tygodnia w miesiącu</translation>
    </message>
    <message>
        <source>Weekday</source>
        <translation>Dzień tygodnia</translation>
    </message>
    <message>
        <source>Ends</source>
        <translation>Koniec</translation>
    </message>
    <message>
        <source>never</source>
        <translation>nigdy</translation>
    </message>
    <message>
        <source>on</source>
        <translation>w dniu</translation>
    </message>
    <message>
        <source>after</source>
        <translation>po</translation>
    </message>
    <message>
        <source>Last day</source>
        <translation>Ostatni dzień</translation>
    </message>
    <message>
        <source>Times</source>
        <translation>Liczba razy</translation>
    </message>
    <message>
        <source>times</source>
        <translation>razach</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>day</source>
        <translation>dzień</translation>
    </message>
    <message>
        <source>week</source>
        <translation>tydzień</translation>
    </message>
    <message>
        <source>month</source>
        <translation>miesiąc</translation>
    </message>
    <message>
        <source>year</source>
        <translation>rok</translation>
    </message>
    <message>
        <source>days</source>
        <translation>dni</translation>
    </message>
    <message>
        <source>weeks</source>
        <translation>tyg.</translation>
    </message>
    <message>
        <source>months</source>
        <translation>mies.</translation>
    </message>
    <message>
        <source>years</source>
        <translation>lata</translation>
    </message>
    <message>
        <source>Ends on: &quot;%1&quot; is no date.</source>
        <translation>Koniec w dniu: „%1” nie jest datą.</translation>
    </message>
    <message>
        <source>No day of this rule falls on or after %1.</source>
        <translation>Żaden dzień tej reguły nie przypada w dniu %1 ani później.</translation>
    </message>
    <message>
        <source>The event moves to its first day, %1.</source>
        <translation>Wydarzenie przesuwa się na swój pierwszy dzień, %1.</translation>
    </message>
    <message>
        <source>OK replaces: %1</source>
        <translation>OK zastępuje: %1</translation>
    </message>
</context>
<context>
    <name>kelvory::TForm2</name>
    <message>
        <source>If you want to finish wizard, you should fill Step-1.</source>
        <translation>Aby zakończyć kreator, wypełnij krok 1.</translation>
    </message>
    <message>
        <source>This moment has passed: choose a later date or time.</source>
        <translation>Ten moment już minął: wybierz późniejszą datę lub godzinę.</translation>
    </message>
    <message>
        <source>This event fell due or was deleted while you were editing it, so it can no longer be saved. Close the wizard and add it again.</source>
        <translation>Podczas edycji nadszedł czas tego wydarzenia lub zostało ono usunięte, więc nie można go już zapisać. Zamknij kreator i dodaj je ponownie.</translation>
    </message>
    <message>
        <source>Add Event</source>
        <translation>Dodaj wydarzenie</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Step 1</source>
        <translation>Krok 1</translation>
    </message>
    <message>
        <source>Step 2</source>
        <translation>Krok 2</translation>
    </message>
    <message>
        <source>Quick</source>
        <translation>Szybki</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Zakończ</translation>
    </message>
    <message>
        <source>Choose the program or file</source>
        <translation>Wybierz program lub plik</translation>
    </message>
    <message>
        <source>Choose the sound file</source>
        <translation>Wybierz plik dźwiękowy</translation>
    </message>
    <message>
        <source>Subject</source>
        <translation>Temat</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Godzina</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Akcja</translation>
    </message>
    <message>
        <source>Priority</source>
        <translation>Priorytet</translation>
    </message>
    <message>
        <source>Lowest</source>
        <translation>Najniższy</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Niski</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normalny</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Wysoki</translation>
    </message>
    <message>
        <source>Highest</source>
        <translation>Najwyższy</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>Powtórz</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Dźwięk</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notatki</translation>
    </message>
    <message>
        <source>* You don&apos;t have to fill this step.</source>
        <translation>* Ten krok nie jest obowiązkowy.</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Dzisiaj</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Gotowe</translation>
    </message>
    <message>
        <source>Don&apos;t fill other step</source>
        <translation>Pozostałych kroków nie trzeba wypełniać</translation>
    </message>
    <message>
        <source>If you don&apos;t select event, alarm will be started.</source>
        <translation>Bez wybranej akcji włączy się tylko alarm.</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Przeglądaj</translation>
    </message>
    <message>
        <source>%1 is now &quot;%2&quot;</source>
        <translation>%1 ma teraz wartość „%2”</translation>
    </message>
    <message>
        <source>This event was changed elsewhere: %1. Choose Finish again to save yours.</source>
        <translation>To wydarzenie zmieniono gdzie indziej: %1. Wybierz ponownie „Zakończ”, aby zapisać swoją wersję.</translation>
    </message>
    <message>
        <source>Not saved: %1</source>
        <translation>Nie zapisano: %1</translation>
    </message>
    <message>
        <source>Closes the wizard without saving (Escape)</source>
        <translation>Zamyka kreator bez zapisywania (Esc)</translation>
    </message>
    <message>
        <source>Wizard steps</source>
        <translation>Kroki kreatora</translation>
    </message>
    <message>
        <source>Program, address or file</source>
        <translation>Program, adres lub plik</translation>
    </message>
    <message>
        <source>Clock face</source>
        <translation>Tarcza zegara</translation>
    </message>
    <message>
        <source>Browse for the sound file</source>
        <translation>Wyszukaj plik dźwiękowy</translation>
    </message>
    <message>
        <source>Browse for the program or file</source>
        <translation>Wyszukaj program lub plik</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Brak</translation>
    </message>
    <message>
        <source>1 day before</source>
        <translation>1 dzień wcześniej</translation>
    </message>
    <message>
        <source>%1 days before</source>
        <translation>%1 dni wcześniej</translation>
    </message>
    <message>
        <source>1 hour before</source>
        <translation>1 godz. wcześniej</translation>
    </message>
    <message>
        <source>%1 hours before</source>
        <translation>%1 godz. wcześniej</translation>
    </message>
    <message>
        <source>1 minute before</source>
        <translation>1 minutę wcześniej</translation>
    </message>
    <message>
        <source>%1 minutes before</source>
        <translation>%1 min wcześniej</translation>
    </message>
    <message>
        <source>Custom…</source>
        <translation>Własne…</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Ostrzeż</translation>
    </message>
    <message>
        <source>Warning before the event</source>
        <translation>Ostrzeżenie przed wydarzeniem</translation>
    </message>
    <message>
        <source>No day of the repeat rule falls on or after the event&apos;s date: choose another rule or date.</source>
        <translation>Żaden dzień reguły powtarzania nie przypada w dniu wydarzenia ani później: wybierz inną regułę lub datę.</translation>
    </message>
</context>
<context>
    <name>kelvory::TForm3</name>
    <message>
        <source>the command line &apos;%1&apos; has a quote that is not closed</source>
        <translation>wiersz poleceń „%1” ma niezamknięty cudzysłów</translation>
    </message>
    <message>
        <source>the command line is empty</source>
        <translation>wiersz poleceń jest pusty</translation>
    </message>
    <message>
        <source>&apos;%1&apos; could not be started</source>
        <translation>nie udało się uruchomić „%1”</translation>
    </message>
    <message>
        <source>no program to start in &apos;%1&apos; (not found, or not executable)</source>
        <translation>w „%1” nie ma programu do uruchomienia (nie znaleziono go lub nie jest wykonywalny)</translation>
    </message>
    <message>
        <source>the system refused to power off (%1)</source>
        <translation>system odmówił wyłączenia (%1)</translation>
    </message>
    <message>
        <source>the system refused to restart (%1)</source>
        <translation>system odmówił ponownego uruchomienia (%1)</translation>
    </message>
    <message>
        <source>&apos;%1&apos; was not opened: %2</source>
        <translation>Nie otwarto „%1”: %2</translation>
    </message>
    <message>
        <source>the desktop&apos;s opener (xdg-open) could not be started</source>
        <translation>nie można uruchomić programu otwierającego pulpitu (xdg-open)</translation>
    </message>
</context>
<context>
    <name>kelvory::TForm4</name>
    <message>
        <source>Main</source>
        <translation>Okno główne</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Wczytywanie…</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Dodaj</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edytuj</translation>
    </message>
    <message>
        <source>Home page</source>
        <translation>Strona domowa</translation>
    </message>
    <message>
        <source>Minimise</source>
        <translation>Minimalizuj</translation>
    </message>
    <message>
        <source>Refuse</source>
        <translation>Odrzuć</translation>
    </message>
    <message>
        <source>Unrefuse</source>
        <translation>Przywróć</translation>
    </message>
    <message>
        <source>Program still running...</source>
        <translation>Program już działa…</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was changed by another program meanwhile and is not refused; the list shows it as it is now.</source>
        <translation>„%1” zostało w międzyczasie zmienione przez inny program i nie zostało odrzucone; lista pokazuje jego obecny stan.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was changed by another program meanwhile and is not restored; the list shows it as it is now.</source>
        <translation>„%1” zostało w międzyczasie zmienione przez inny program i nie zostało przywrócone; lista pokazuje jego obecny stan.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be refused: %2</source>
        <translation>Nie udało się odrzucić „%1”: %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be restored: %2</source>
        <translation>Nie udało się przywrócić „%1”: %2</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Pokaż</translation>
    </message>
    <message>
        <source>Add event…</source>
        <translation>Dodaj wydarzenie…</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Zakończ</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>Wydarzenia</translation>
    </message>
    <message>
        <source>Delete the event &quot;%1&quot;?</source>
        <translation>Usunąć wydarzenie „%1”?</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was changed by another program meanwhile and is not deleted; the list shows it as it is now.</source>
        <translation>„%1” zostało w międzyczasie zmienione przez inny program i nie zostało usunięte; lista pokazuje jego obecny stan.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be deleted: %2</source>
        <translation>Nie udało się usunąć „%1”: %2</translation>
    </message>
    <message>
        <source>Start at login</source>
        <translation>Uruchamiaj po zalogowaniu</translation>
    </message>
    <message>
        <source>Kelvory cannot be set to start at login: %1 (%2)</source>
        <translation>Nie można ustawić uruchamiania Kelvory po zalogowaniu: %1 (%2)</translation>
    </message>
    <message>
        <source>Kelvory still starts at login: %1 cannot be removed (%2)</source>
        <translation>Kelvory nadal uruchamia się po zalogowaniu: nie można usunąć %1 (%2)</translation>
    </message>
    <message>
        <source>Show alerts</source>
        <translation>Pokaż przypomnienia</translation>
    </message>
    <message>
        <source>Return or F2: edit; Insert or Ctrl+N: add; Space: refuse or unrefuse; Delete: delete; F6: the alert; menu key or Shift+F10: the row&apos;s menu, with Skip next for a series</source>
        <translation>Enter lub F2: edycja; Insert lub Ctrl+N: dodanie; spacja: odrzucenie lub przywrócenie; Delete: usunięcie; F6: przypomnienie; klawisz Menu lub Shift+F10: menu wiersza, z „Pomiń następne” dla serii</translation>
    </message>
    <message>
        <source>Delete…</source>
        <translation>Usuń…</translation>
    </message>
    <message>
        <source>Skip next</source>
        <translation>Pomiń następne</translation>
    </message>
    <message>
        <source>Moves the event to the occurrence after its next one</source>
        <translation>Przesuwa wydarzenie na wystąpienie po najbliższym</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has no occurrence after %2 %3: Skip next leaves it as it is.</source>
        <translation>„%1” nie ma wystąpienia po %2 %3: „Pomiń następne” pozostawia je bez zmian.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not skipped: %2</source>
        <translation>Nie pominięto „%1”: %2</translation>
    </message>
    <message>
        <source>Skipped &quot;%1&quot; on %2 %3; next: %4 %5</source>
        <translation>Pominięto „%1” (%2 %3); następne: %4 %5</translation>
    </message>
</context>
<context>
    <name>kelvory::TForm5</name>
    <message>
        <source>Incomplete Work</source>
        <translation>Zaległe wydarzenia</translation>
    </message>
    <message>
        <source>Timeout or Unwanted</source>
        <translation>Przegapione lub niechciane</translation>
    </message>
    <message>
        <source>There are some unnecessary events which are unwanted or timeout event.What do you want to do?</source>
        <translation>Są wydarzenia, których czas minął lub które nie są już potrzebne. Co chcesz zrobić?</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Pokaż</translation>
    </message>
    <message>
        <source>Delete all</source>
        <translation>Usuń wszystkie</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>The events could not be marked: %1</source>
        <translation>Nie udało się oznaczyć wydarzeń: %1</translation>
    </message>
    <message>
        <source>The marked events could not be deleted: %1</source>
        <translation>Nie udało się usunąć oznaczonych wydarzeń: %1</translation>
    </message>
    <message>
        <source>%1 of the %2 marked events were changed by another program meanwhile and are kept.</source>
        <translation>Oznaczone wydarzenia zmienione w międzyczasie przez inny program zostają zachowane: %1 z %2.</translation>
    </message>
    <message>
        <source>Closes the dialog (Escape)</source>
        <translation>Zamyka okno (Esc)</translation>
    </message>
    <message>
        <source>Marks the events whose moment has passed as refused</source>
        <translation>Oznacza wydarzenia, których czas minął, jako odrzucone</translation>
    </message>
    <message>
        <source>Deletes the marked events</source>
        <translation>Usuwa oznaczone wydarzenia</translation>
    </message>
    <message>
        <source>Dialog state</source>
        <translation>Stan okna</translation>
    </message>
</context>
<context>
    <name>kelvory::sync::RunResult</name>
    <message>
        <source>sent %1, received %2, deleted %3 here and %4 in the calendar, %5 marked shown, %6 conflicts kept</source>
        <translation>wysłano: %1, odebrano: %2, usunięto: %3 tutaj i %4 w kalendarzu, oznaczono jako pokazane: %5, zachowano konflikty: %6</translation>
    </message>
</context>
<context>
    <name>kelvory::sync::Runner</name>
    <message>
        <source>fetching %1</source>
        <translation>pobieranie %1</translation>
    </message>
    <message>
        <source>sending &quot;%1&quot;</source>
        <translation>wysyłanie „%1”</translation>
    </message>
    <message>
        <source>deleting %1</source>
        <translation>usuwanie %1</translation>
    </message>
    <message>
        <source>marking %1 shown</source>
        <translation>oznaczanie %1 jako pokazanego</translation>
    </message>
    <message>
        <source>Kept from this computer: &quot;%1&quot; was changed here and in the calendar since the last sync; the calendar&apos;s version is the other event.</source>
        <translation>Zachowano wersję z tego komputera: „%1” zmieniono tutaj i w kalendarzu od ostatniej synchronizacji; wersja z kalendarza to drugie wydarzenie.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was changed on this computer and in the calendar: the calendar&apos;s version is kept, this computer&apos;s stands beside it, refused.</source>
        <translation>„%1” zmieniono na tym komputerze i w kalendarzu: zachowano wersję z kalendarza, a wersja z tego komputera stoi obok jako odrzucona.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was deleted in the calendar but changed on this computer: it is kept and sent again.</source>
        <translation>„%1” usunięto w kalendarzu, ale zmieniono na tym komputerze: zostaje zachowane i wysłane ponownie.</translation>
    </message>
    <message>
        <source>Url=%1 is no http or https address</source>
        <translation>Url=%1 nie jest adresem http ani https</translation>
    </message>
    <message>
        <source>Url=%1: a password is sent over https only (http to this machine itself)</source>
        <translation>Url=%1: hasło jest wysyłane tylko przez https (przez http tylko do tego komputera)</translation>
    </message>
    <message>
        <source>no %1 here</source>
        <translation>brak %1</translation>
    </message>
    <message>
        <source>it does not read: %1</source>
        <translation>nie daje się odczytać: %1</translation>
    </message>
    <message>
        <source>its repetition is none Kelvory has: %1</source>
        <translation>Kelvory nie zna jego powtarzania: %1</translation>
    </message>
    <message>
        <source>it has no UID</source>
        <translation>nie ma UID</translation>
    </message>
    <message>
        <source>it holds no event</source>
        <translation>nie zawiera wydarzenia</translation>
    </message>
    <message>
        <source>&quot;%1&quot; (%2): %3</source>
        <translation>„%1” (%2): %3</translation>
    </message>
    <message>
        <source>The calendar lists %1, which lies outside it: not followed.</source>
        <translation>Kalendarz wskazuje %1, który leży poza nim: pominięto.</translation>
    </message>
    <message>
        <source>The record of %1 lies outside the calendar: forgotten.</source>
        <translation>Wpis dotyczący %1 leży poza kalendarzem: zapomniano go.</translation>
    </message>
    <message>
        <source>The calendar no longer lists %1 of the %2 synced events: they are kept here until the calendar lists them again or &quot;kelvory-ctl sync --accept-deletions&quot; deletes them here.</source>
        <translation>Kalendarz nie wymienia już części zsynchronizowanych wydarzeń (%1 z %2): pozostają tutaj, dopóki kalendarz znów ich nie wymieni albo „kelvory-ctl sync --accept-deletions” nie usunie ich tutaj.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; (%2): its occurrence moved to %3 is left out of the series here, not added as an event of its own</source>
        <translation>„%1” (%2): jego wystąpienie przeniesione na %3 jest tu pominięte w serii i nie zostaje dodane jako osobne wydarzenie</translation>
    </message>
</context>
<context>
    <name>kelvory::sync::SyncTimer</name>
    <message>
        <source>Calendar sync works again: %1</source>
        <translation>Synchronizacja kalendarza znów działa: %1</translation>
    </message>
    <message>
        <source>Calendar sync failed: %1. Alarms fire as before; the sync is tried again by itself.</source>
        <translation>Synchronizacja kalendarza nie powiodła się: %1. Alarmy działają jak dotąd; synchronizacja zostanie ponowiona automatycznie.</translation>
    </message>
    <message>
        <source>Not brought in from the calendar: %1</source>
        <translation>Nie przeniesiono z kalendarza: %1</translation>
    </message>
</context>
</TS>
