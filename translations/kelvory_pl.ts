<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>AlertEvent</name>
    <message>
        <source>Subject: %1 Event: %2 Time: %3</source>
        <translation>Temat: %1 Akcja: %2 Termin: %3</translation>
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
        <source>Return or F2: edit; Insert or Ctrl+N: add; Space: refuse or unrefuse; Delete: delete; F6: the alert</source>
        <translation>Enter lub F2: edytuj; Insert lub Ctrl+N: dodaj; Spacja: odrzuć lub przywróć; Delete: usuń; F6: przypomnienie</translation>
    </message>
    <message>
        <source>Show alerts</source>
        <translation>Pokaż przypomnienia</translation>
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
