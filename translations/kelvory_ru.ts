<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>AdvanceWarnings</name>
    <message>
        <source>1 day</source>
        <translation>1 день</translation>
    </message>
    <message>
        <source>%1 days</source>
        <translation>%1 дн.</translation>
    </message>
    <message>
        <source>1 hour</source>
        <translation>1 час</translation>
    </message>
    <message>
        <source>%1 hours</source>
        <translation>%1 ч</translation>
    </message>
    <message>
        <source>1 minute</source>
        <translation>1 минуту</translation>
    </message>
    <message>
        <source>%1 minutes</source>
        <translation>%1 мин</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>A duration of two parts: &quot;1 hour 30 minutes&quot;, &quot;2 days 3 hours&quot;.</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>in %1: %2 at %3, %4</source>
        <extracomment>A warning before an event of another day: &quot;in 1 day: Dentist at 10:00, 05.01.2027&quot;.</extracomment>
        <translation>через %1: %2 в %3, %4</translation>
    </message>
    <message>
        <source>in %1: %2 at %3</source>
        <extracomment>A warning before an event: &quot;in 15 minutes: Dentist at 10:00&quot;.</extracomment>
        <translation>через %1: %2 в %3</translation>
    </message>
</context>
<context>
    <name>AlertEvent</name>
    <message>
        <source>Subject: %1 Event: %2 Time: %3</source>
        <translation>Тема: %1 Тип: %2 Время: %3</translation>
    </message>
</context>
<context>
    <name>DesktopEntry</name>
    <message>
        <source>Reminder</source>
        <translation>Напоминания</translation>
    </message>
    <message>
        <source>Alerts, sounds and actions at each event&apos;s minute</source>
        <translation>Напоминания, звуки и действия в минуту каждого события</translation>
    </message>
    <message>
        <source>reminder;alarm;alert;schedule;timer;event;</source>
        <extracomment>Search words for the menu, each ended by a semicolon; English ones may stay beside the translated ones.</extracomment>
        <translation>напоминание;будильник;сигнал;оповещение;расписание;таймер;событие;reminder;alarm;alert;schedule;timer;event;</translation>
    </message>
    <message>
        <source>Add event</source>
        <extracomment>The launcher&apos;s right-click action.</extracomment>
        <translation>Добавить событие</translation>
    </message>
</context>
<context>
    <name>DueTexts</name>
    <message>
        <source>it has no due day</source>
        <translation>у него нет дня срабатывания</translation>
    </message>
    <message>
        <source>the day &quot;%1&quot; does not read as a date (the clock writes days like &quot;%2&quot;)</source>
        <translation>день «%1» не читается как дата (часы пишут дни так: «%2»)</translation>
    </message>
    <message>
        <source>the day &quot;%1&quot; is not written as the clock writes it (&quot;%2&quot;)</source>
        <translation>день «%1» записан не так, как его пишут часы («%2»)</translation>
    </message>
    <message>
        <source>it has no due minute</source>
        <translation>у него нет минуты срабатывания</translation>
    </message>
    <message>
        <source>the minute &quot;%1&quot; does not read as a time (the clock writes minutes like &quot;%2&quot;)</source>
        <translation>минута «%1» не читается как время (часы пишут минуты так: «%2»)</translation>
    </message>
    <message>
        <source>the minute &quot;%1&quot; is not written as the clock writes it (&quot;%2&quot;)</source>
        <translation>минута «%1» записана не так, как её пишут часы («%2»)</translation>
    </message>
    <message>
        <source>Never falls due: %1.</source>
        <translation>Никогда не сработает: %1.</translation>
    </message>
</context>
<context>
    <name>EventKind</name>
    <message>
        <source>Run Program</source>
        <translation>Запуск программы</translation>
    </message>
    <message>
        <source>Open Website</source>
        <translation>Открытие сайта</translation>
    </message>
    <message>
        <source>Only Alarm</source>
        <translation>Только сигнал</translation>
    </message>
    <message>
        <source>Shutdown</source>
        <translation>Выключение</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Перезагрузка</translation>
    </message>
    <message>
        <source>Kill Program</source>
        <translation>Снятие процесса</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Загрузка файла</translation>
    </message>
</context>
<context>
    <name>Metainfo</name>
    <message>
        <source>Alerts, sounds and actions at each event’s minute</source>
        <translation>Напоминания, звуки и действия в минуту каждого события</translation>
    </message>
    <message>
        <source>Kelvory is a desktop reminder. You keep a list of scheduled events; at each event’s minute Kelvory shows a desktop alert, plays a sound and performs the event’s action.</source>
        <translation>Kelvory — программа напоминаний для рабочего стола. Вы ведёте список запланированных событий; в минуту каждого события Kelvory показывает напоминание на рабочем столе, проигрывает звук и выполняет действие события.</translation>
    </message>
    <message>
        <source>Run a program, open a web page or a document, end a program’s processes or download a file</source>
        <translation>Запуск программы, открытие веб-страницы или документа, завершение процессов программы или загрузка файла</translation>
    </message>
    <message>
        <source>Power off or restart the computer, or just sound the alarm</source>
        <translation>Выключение или перезагрузка компьютера либо просто сигнал будильника</translation>
    </message>
    <message>
        <source>Repeat an event daily, on weekdays, weekly, monthly or yearly</source>
        <translation>Повторение события ежедневно, по будням, еженедельно, ежемесячно или ежегодно</translation>
    </message>
    <message>
        <source>Offers to clean up the events whose moment passed while it was not running</source>
        <translation>Предлагает разобрать события, время которых прошло, пока программа не работала</translation>
    </message>
    <message>
        <source>kelvory-ctl adds, lists and removes events from a terminal or a script</source>
        <translation>kelvory-ctl добавляет, показывает и удаляет события из терминала или скрипта</translation>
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
        <translation>Нет событий</translation>
    </message>
    <message>
        <source>Next: %1, %2 today</source>
        <translation>Следующее: %1, сегодня в %2</translation>
    </message>
    <message>
        <source>Next: %1, %2 tomorrow</source>
        <translation>Следующее: %1, завтра в %2</translation>
    </message>
    <message>
        <source>Next: %1, %2 %3</source>
        <translation>Следующее: %1, %3 в %2</translation>
    </message>
</context>
<context>
    <name>Project1</name>
    <message>
        <source>The event file %1 was replaced by another file: its events are the ones that fire from now on.</source>
        <translation>Файл событий %1 заменён другим файлом: теперь срабатывают его события.</translation>
    </message>
    <message>
        <source>The event file %1 is gone (deleted, or its folder moved or renamed): the events read before go on; a file put back in its place is read at once.</source>
        <translation>Файл событий %1 исчез (удалён, либо его папка перемещена или переименована): прочитанные ранее события продолжают действовать; файл, возвращённый на своё место, будет сразу прочитан.</translation>
    </message>
    <message>
        <source>%1 more events will not fire either; the list marks them.</source>
        <translation>Не сработают и другие события (%1); они отмечены в списке.</translation>
    </message>
</context>
<context>
    <name>Recurrence</name>
    <message>
        <source>Never</source>
        <translation>Никогда</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>Ежедневно</translation>
    </message>
    <message>
        <source>Weekdays</source>
        <translation>По будням</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>Еженедельно</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>Ежемесячно</translation>
    </message>
    <message>
        <source>Yearly</source>
        <translation>Ежегодно</translation>
    </message>
    <message>
        <source>Subject: %1 Event: %2 Time: %3 and %4 more missed while Kelvory was not running</source>
        <translation>Тема: %1 Тип: %2 Время: %3 и ещё %4 — пропущены, пока Kelvory не работал</translation>
    </message>
    <message>
        <source>Subject: %1 Event: %2 Time: %3 missed while Kelvory was not running</source>
        <translation>Тема: %1 Тип: %2 Время: %3 — пропущено, пока Kelvory не работал</translation>
    </message>
    <message>
        <source>Subject: %1 Event: %2 Time: %3 and %4 more missed while the clock jumped</source>
        <translation>Тема: %1 Тип: %2 Время: %3 и ещё %4 — пропущены при скачке часов</translation>
    </message>
    <message>
        <source>Subject: %1 Event: %2 Time: %3 missed while the clock jumped</source>
        <translation>Тема: %1 Тип: %2 Время: %3 — пропущено при скачке часов</translation>
    </message>
</context>
<context>
    <name>ShellOpen</name>
    <message>
        <source>the opener was ended by signal %1</source>
        <translation>программа открытия завершена сигналом %1</translation>
    </message>
    <message>
        <source>the opener did not understand it</source>
        <translation>программа открытия не поняла это</translation>
    </message>
    <message>
        <source>no such file</source>
        <translation>нет такого файла</translation>
    </message>
    <message>
        <source>no program here opens it (xdg-open found no method)</source>
        <translation>здесь нет программы, которая это открывает (xdg-open не нашёл способа)</translation>
    </message>
    <message>
        <source>the program that opens it failed</source>
        <translation>программа, открывающая это, завершилась с ошибкой</translation>
    </message>
    <message>
        <source>no permission to read it</source>
        <translation>нет прав на чтение</translation>
    </message>
    <message>
        <source>the opener ended with status %1</source>
        <translation>программа открытия завершилась с кодом %1</translation>
    </message>
</context>
<context>
    <name>SoundOutput</name>
    <message>
        <source>no such file</source>
        <translation>нет такого файла</translation>
    </message>
    <message>
        <source>no permission to read it</source>
        <translation>нет прав на чтение</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>это папка</translation>
    </message>
    <message>
        <source>a device</source>
        <translation>это устройство</translation>
    </message>
    <message>
        <source>a pipe</source>
        <translation>это канал</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>это сокет</translation>
    </message>
    <message>
        <source>no regular file</source>
        <translation>не обычный файл</translation>
    </message>
    <message>
        <source>no WAV, MP3, OGG or FLAC sound</source>
        <translation>не звук WAV, MP3, OGG или FLAC</translation>
    </message>
    <message>
        <source>the sound libraries could not be loaded</source>
        <translation>не удалось загрузить звуковые библиотеки</translation>
    </message>
    <message>
        <source>a sound of a form that cannot be played</source>
        <translation>звук в формате, который нельзя воспроизвести</translation>
    </message>
    <message>
        <source>damaged or of an unknown form</source>
        <translation>повреждён или в неизвестном формате</translation>
    </message>
    <message>
        <source>it holds no sound</source>
        <translation>в нём нет звука</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>Application Error</source>
        <translation>Ошибка приложения</translation>
    </message>
    <message>
        <source>Exception %1: %2</source>
        <translation>Исключение %1: %2</translation>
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
        <translation>Использование: kelvory [-C ПАПКА | --default-folder] [--add]
Напоминания на рабочем столе: в минуту каждого события показывает напоминание, проигрывает звук и
выполняет его действие.

Параметры:
  -C ПАПКА, --directory ПАПКА
                           сначала перейти в ПАПКУ; программа работает в своей рабочей папке, с qrd.mdb
                           (события; создайте его командой kelvory-init), alarm.wav и FORM.INI
  --default-folder         работать в ~/.local/share/kelvory ($XDG_DATA_HOME/kelvory), сначала подготовив
                           там недостающее, как это делает kelvory-init (так запускает пункт меню)
  --add                    открыть мастер нового события: в копии, работающей в папке, а иначе как только
                           появится главное окно («Добавить событие» пункта меню)
  -h, --help               показать эту справку и выйти
  --version                показать версию и лицензию и выйти

Настройки: ~/.config/kelvory/kelvory.conf ([General] DownloadFolder=..., HomePage=...).
Окружение: KELVORY_TRACE=1 выводит строки с замерами времени в стандартный поток ошибок.

В одном сеансе работает только одна копия. Коды возврата: 0 при обычном завершении и для второй копии,
1 если программа не может запуститься (нет qrd.mdb, повреждённый qrd.mdb, нет alarm.wav), 2 при
неизвестном параметре (или -C вместе с --default-folder).
</translation>
    </message>
    <message>
        <source>%1 needs a folder</source>
        <translation>%1 требует папку</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>неизвестный параметр %1</translation>
    </message>
    <message>
        <source>-C and --default-folder exclude each other</source>
        <translation>-C и --default-folder исключают друг друга</translation>
    </message>
</context>
<context>
    <name>kelvory-ctl</name>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 требует значение</translation>
    </message>
    <message>
        <source>%1 is given twice</source>
        <translation>%1 указан дважды</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>неизвестный параметр %1</translation>
    </message>
    <message>
        <source>%1 is busy: gave up after waiting %2 ms for another program&apos;s lock; not done</source>
        <translation>%1 занят: прекращено после %2 мс ожидания блокировки другой программы; не сделано</translation>
    </message>
    <message>
        <source>%1 does not exist (create it with kelvory-init)</source>
        <translation>%1 не существует (создайте его командой kelvory-init)</translation>
    </message>
    <message>
        <source>this minute</source>
        <translation>в эту минуту</translation>
    </message>
    <message>
        <source>in %1 min</source>
        <translation>через %1 мин</translation>
    </message>
    <message>
        <source>in %1 h %2 min</source>
        <translation>через %1 ч %2 мин</translation>
    </message>
    <message>
        <source>in %1 d %2 h</source>
        <translation>через %1 д %2 ч</translation>
    </message>
    <message>
        <source>--priority must be lowest, low, normal, high or highest, not &apos;%1&apos;</source>
        <translation>--priority должен быть lowest, low, normal, high или highest, а не «%1»</translation>
    </message>
    <message>
        <source>add needs a SUBJECT</source>
        <translation>add требует ТЕМУ</translation>
    </message>
    <message>
        <source>add takes one SUBJECT (quote it): %1</source>
        <translation>add принимает одну ТЕМУ (заключите её в кавычки): %1</translation>
    </message>
    <message>
        <source>add needs --at WHEN</source>
        <translation>add требует --at КОГДА</translation>
    </message>
    <message>
        <source>%1 needs a non-empty value</source>
        <translation>%1 требует непустое значение</translation>
    </message>
    <message>
        <source>one action only, not %1</source>
        <translation>только одно действие, а не %1</translation>
    </message>
    <message>
        <source> and </source>
        <translation> и </translation>
    </message>
    <message>
        <source>--kill needs a program&apos;s file name</source>
        <translation>--kill требует имя файла программы</translation>
    </message>
    <message>
        <source>no readable sound file %1</source>
        <translation>нет читаемого звукового файла %1</translation>
    </message>
    <message>
        <source>--at %1</source>
        <translation>--at %1</translation>
    </message>
    <message>
        <source>, then %1</source>
        <translation>, затем %1</translation>
    </message>
    <message>
        <source>list takes no arguments: %1</source>
        <translation>list не принимает аргументов: %1</translation>
    </message>
    <message>
        <source>event %1: %2
</source>
        <translation>событие %1: %2
</translation>
    </message>
    <message>
        <source>event %1: the repeat rule &quot;%2&quot; is none of daily, weekdays, weekly, monthly or yearly: it fires once
</source>
        <translation>событие %1: правило повтора «%2» не является ни daily, ни weekdays, ни weekly, ни monthly, ни yearly: оно сработает один раз
</translation>
    </message>
    <message>
        <source>export takes no arguments: %1</source>
        <translation>export не принимает аргументов: %1</translation>
    </message>
    <message>
        <source>-o is given twice</source>
        <translation>-o указан дважды</translation>
    </message>
    <message>
        <source>the events&apos; UIDs are not kept in %1: %2
</source>
        <translation>UID событий не сохраняются в %1: %2
</translation>
    </message>
    <message>
        <source>event %1 left out: %2
</source>
        <translation>событие %1 пропущено: %2
</translation>
    </message>
    <message>
        <source>exported %1 events
</source>
        <translation>экспортировано событий: %1
</translation>
    </message>
    <message>
        <source>cannot write %1: %2 (nothing written)</source>
        <translation>невозможно записать %1: %2 (ничего не записано)</translation>
    </message>
    <message>
        <source>exported %1 events to %2
</source>
        <translation>экспортировано событий: %1, в %2
</translation>
    </message>
    <message>
        <source>cannot read standard input</source>
        <translation>невозможно прочитать стандартный ввод</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>невозможно прочитать %1: %2</translation>
    </message>
    <message>
        <source>line %1 %2 &quot;%3&quot;</source>
        <translation>строка %1 %2 «%3»</translation>
    </message>
    <message>
        <source>import needs one FILE (or - for standard input)</source>
        <translation>import требует один ФАЙЛ (или - для стандартного ввода)</translation>
    </message>
    <message>
        <source>standard input</source>
        <translation>стандартный ввод</translation>
    </message>
    <message>
        <source>%1:%2: %3; nothing imported</source>
        <translation>%1:%2: %3; ничего не импортировано</translation>
    </message>
    <message>
        <source>%1: %2; nothing imported</source>
        <translation>%1: %2; ничего не импортировано</translation>
    </message>
    <message>
        <source>%1 skipped: %2
</source>
        <translation>%1 пропущено: %2
</translation>
    </message>
    <message>
        <source>%1 skipped: its UID %2 came before in this file
</source>
        <translation>%1 пропущено: его UID %2 уже встречался в этом файле
</translation>
    </message>
    <message>
        <source>%1 skipped: %2 (--once-for-unsupported imports it once)
</source>
        <translation>%1 пропущено: %2 (--once-for-unsupported импортирует его один раз)
</translation>
    </message>
    <message>
        <source>%1 imported once: %2
</source>
        <translation>%1 импортировано один раз: %2
</translation>
    </message>
    <message>
        <source>%1: its action &quot;%2&quot; is not imported, it only alarms (--with-actions keeps it)
</source>
        <translation>%1: его действие «%2» не импортируется, оно только подаёт сигнал (--with-actions сохраняет действие)
</translation>
    </message>
    <message>
        <source>%1 has no UID: importing it again adds it again
</source>
        <translation>%1 не имеет UID: повторный импорт добавит его снова
</translation>
    </message>
    <message>
        <source>%1: event %2 changed meanwhile; left as it is
</source>
        <translation>%1: событие %2 тем временем изменилось; оставлено как есть
</translation>
    </message>
    <message>
        <source>imported %1 new, %2 updated, %3 unchanged; skipped %4 passed (--all imports them), %5 others
</source>
        <translation>импортировано: новых %1, обновлено %2, без изменений %3; пропущено: прошедших %4 (--all их импортирует), других %5
</translation>
    </message>
    <message>
        <source>sync takes no arguments: %1</source>
        <translation>sync не принимает аргументов: %1</translation>
    </message>
    <message>
        <source>no calendar to sync with: %1 has no [Sync] Url=</source>
        <translation>нет календаря для синхронизации: в %1 нет [Sync] Url=</translation>
    </message>
    <message>
        <source>not brought in: %1
</source>
        <translation>не перенесено: %1
</translation>
    </message>
    <message>
        <source>%1 events the calendar no longer lists are kept here; &quot;kelvory-ctl sync --accept-deletions&quot; deletes them
</source>
        <translation>события, которых календарь больше не показывает (%1), сохраняются здесь; «kelvory-ctl sync --accept-deletions» удаляет их
</translation>
    </message>
    <message>
        <source>sync with %1: %2 (%3 so far)</source>
        <translation>синхронизация с %1: %2 (%3 к этому моменту)</translation>
    </message>
    <message>
        <source>synced with %1: %2
</source>
        <translation>синхронизировано с %1: %2
</translation>
    </message>
    <message>
        <source>%1 needs at least one ID</source>
        <translation>%1 требует хотя бы один НОМЕР</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not an event id (ids are whole numbers from 1)</source>
        <translation>«%1» не является номером события (номера — целые числа от 1)</translation>
    </message>
    <message>
        <source>removed %1</source>
        <translation>удалено %1</translation>
    </message>
    <message>
        <source>refused %1</source>
        <translation>отклонено %1</translation>
    </message>
    <message>
        <source>unrefused %1</source>
        <translation>возвращено %1</translation>
    </message>
    <message>
        <source>no event with id %1
</source>
        <translation>нет события с номером %1
</translation>
    </message>
    <message>
        <source>event %1 was changed by another program meanwhile; left as it is
</source>
        <translation>событие %1 тем временем изменено другой программой; оставлено как есть
</translation>
    </message>
    <message>
        <source>try &apos;kelvory-ctl --help&apos;
</source>
        <translation>попробуйте «kelvory-ctl --help»
</translation>
    </message>
    <message>
        <source>%1 needs a folder</source>
        <translation>%1 требует папку</translation>
    </message>
    <message>
        <source>no command given (add, list, remove, refuse, unrefuse, export, import or sync)</source>
        <translation>команда не указана (add, list, remove, refuse, unrefuse, export, import или sync)</translation>
    </message>
    <message>
        <source>unknown command &apos;%1&apos; (add, list, remove, refuse, unrefuse, export, import or sync)</source>
        <translation>неизвестная команда «%1» (add, list, remove, refuse, unrefuse, export, import или sync)</translation>
    </message>
    <message>
        <source>cannot change into %1</source>
        <translation>невозможно перейти в %1</translation>
    </message>
    <message>
        <source>the program&apos;s formats recorded in clock-formats (%1) are not installed here; this command&apos;s own are used
</source>
        <translation>форматы программы, записанные в clock-formats (%1), здесь не установлены; используются форматы этой команды
</translation>
    </message>
    <message>
        <source>&apos;YYYY-MM-DD HH:MM&apos;, &apos;YYYY-MM-DDTHH:MM&apos;, &apos;HH:MM&apos;, &apos;tomorrow HH:MM&apos;, &apos;+Nm&apos; or &apos;+Nh&apos;</source>
        <translation>«YYYY-MM-DD HH:MM», «YYYY-MM-DDTHH:MM», «HH:MM», «tomorrow HH:MM», «+Nm» или «+Nh»</translation>
    </message>
    <message>
        <source>no time given: use %1</source>
        <translation>время не указано: используйте %1</translation>
    </message>
    <message>
        <source>&apos;%1&apos;: the count must be at least 1</source>
        <translation>«%1»: число должно быть не меньше 1</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is too far ahead</source>
        <translation>«%1» слишком далеко в будущем</translation>
    </message>
    <message>
        <source>&apos;%1&apos;: there is no day %2-%3-%4</source>
        <translation>«%1»: нет дня %2-%3-%4</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a time: use %2</source>
        <translation>«%1» не является временем: используйте %2</translation>
    </message>
    <message>
        <source>&apos;%1&apos;: the hour must be 00 to 23</source>
        <translation>«%1»: час должен быть от 00 до 23</translation>
    </message>
    <message>
        <source>&apos;%1&apos;: the minute must be 00 to 59</source>
        <translation>«%1»: минута должна быть от 00 до 59</translation>
    </message>
    <message>
        <source>&apos;%1&apos;: %2 does not occur on %3 (the clock skips it)</source>
        <translation>«%1»: %2 не бывает %3 (часы её пропускают)</translation>
    </message>
    <message>
        <source>&apos;%1&apos; has passed: %2 is before now (%3)</source>
        <translation>«%1» уже прошло: %2 раньше текущего момента (%3)</translation>
    </message>
    <message>
        <source>--advance must be whole minutes from 1 to %1, not &apos;%2&apos;</source>
        <translation>--advance должен быть целым числом минут от 1 до %1, а не «%2»</translation>
    </message>
    <message>
        <source>--repeat %1: it ends (UNTIL) before --at</source>
        <translation>--repeat %1: заканчивается (UNTIL) раньше --at</translation>
    </message>
    <message>
        <source>added %1: fires %2 %3 (%4, %5)%6%7
</source>
        <translation>добавлено %1: сработает %2 %3 (%4, %5)%6%7
</translation>
    </message>
    <message>
        <source>, warns %1 minutes before</source>
        <translation>, предупреждает за %1 мин</translation>
    </message>
    <message>
        <source>--repeat must be daily, weekdays, weekly, monthly, yearly or an RFC 5545 rule (FREQ=...), not &apos;%1&apos;</source>
        <translation>--repeat должен быть daily, weekdays, weekly, monthly, yearly или правилом RFC 5545 (FREQ=...), а не «%1»</translation>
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
        <translation>Использование: kelvory-ctl [-C ПАПКА] КОМАНДА [АРГУМЕНТЫ]
Добавляет, показывает, отклоняет и удаляет события Kelvory из терминала или скрипта. Работает независимо
от того, запущен ли kelvory; запущенный kelvory выполняет то, что записывает эта команда.

Команды:
  add ТЕМА --at КОГДА [ДЕЙСТВИЕ] [--repeat ПРАВИЛО] [--advance MIN] [--sound ФАЙЛ] [--priority P] [--notes ТЕКСТ]
      Добавляет одно событие и выводит его номер и время срабатывания. Без действия только подаёт сигнал.
      ДЕЙСТВИЕ — одно из:
        --run КОМАНДА       запустить программу (командная строка, разбитая по правилам слов оболочки, без
                            оболочки)
        --open АДРЕС        открыть веб-адрес или документ
        --kill ИМЯ          завершить все процессы этой программы (имя её файла; папка отбрасывается)
        --download АДРЕС    загрузить файл в папку загрузок
        --shutdown          выключить компьютер
        --restart           перезагрузить компьютер
      --repeat ПРАВИЛО      срабатывать снова после каждого раза: daily (ежедневно), weekdays (с понедельника
                            по пятницу), weekly (еженедельно), monthly (в тот же день; в последний день
                            месяца, где его нет), yearly (ежегодно; 29 февраля в другие годы приходится на
                            28 февраля) или правило RFC 5545, например
                            FREQ=WEEKLY;INTERVAL=2;BYDAY=MO,WE;UNTIL=20270331T235959 (UNTIL по местному
                            времени; КОГДА — первое повторение, COUNT учитывает и его); без него один раз
      --advance MIN         предупреждать за MIN минут (оповещение и звук, без действия), при каждом повторении
      --sound ФАЙЛ          проиграть ФАЙЛ вместо alarm.wav (он должен существовать; хранится с полным путём)
      --priority P          lowest, low, normal, high или highest (или от 0 до 4)
      --notes ТЕКСТ         произвольные заметки
  list [--all] [--json]
      События в порядке наступления: номер, когда (в ваших форматах даты и времени), правило повтора
      (календарное правило словами), тип, состояние, тема, путь; слишком длинный для своего столбца текст
      обрезается и заканчивается на «…». Прошедшие события не показываются без --all; повторяющееся
      событие показывается всегда (kelvory при запуске переносит его на следующий раз). События, дата
      или время которых записаны не так, как их пишут часы, показываются всегда с пометкой «never due»
      (причины идут в стандартный поток ошибок): они никогда не сработают. --json выводит для скриптов
      каждый столбец каждого события целиком, с &quot;state&quot; upcoming, passed или never, &quot;due&quot; в виде
      YYYY-MM-DDTHH:MM (null для never), &quot;problem&quot;, &quot;repeat&quot; (записанный текст REPEAT), &quot;rule&quot; (once,
      daily, ..., custom для календарного правила; null для текста, который не является правилом: оно
      сработает один раз) и &quot;words&quot; (правило так, как его называет список: «Каждые 2 нед. по
      понедельникам и средам, до 31.03.2027»).
  export [--all] [-o ФАЙЛ]
      Записывает события в файл iCalendar (RFC 5545) в стандартный вывод или в ФАЙЛ: те, что показывает
      список, с --all также прошедшие. События, которые никогда не сработают, пропускаются и называются в
      стандартном потоке ошибок.
  import [--all] [--once-for-unsupported] [--with-actions] ФАЙЛ|-
      Добавляет события (VEVENT) и задачи (VTODO) из файла iCalendar или из стандартного ввода для -, на
      время их начала или срока по местному времени, а сигнал за целое число минут до начала — как их
      предупреждение (другой сигнал вместо этого задаёт минуту); события на весь день без сигнала — в
      09:00. Уже импортированные события (тот же UID) обновляются там, где они изменились, поэтому
      повторный импорт файла ничего не добавляет. Прошедшие события пропускаются без --all. Правила, их
      исключения (EXDATE) и сигналы до начала (предупреждение) импортируются; перенесённое повторение
      (RECURRENCE-ID) становится отдельным событием. Правило повтора, которому Kelvory не может следовать
      (несколько RRULE, RDATE, каждую секунду, ...), пропускает событие с указанием его и причины или
      импортирует его один раз с --once-for-unsupported. Действия (запуск, открытие, завершение, загрузка,
      выключение, перезагрузка), записанные kelvory-ctl export, импортируются только с --with-actions;
      без него такие события только подают сигнал. Нечитаемый файл отклоняется с указанием строки, и
      ничего не записывается.
  sync [--accept-deletions]
      Один раз синхронизирует события с календарём CalDAV из раздела [Sync] файла настроек (Url, User;
      пароль из Secret Service или ~/.netrc): отправляет то, что изменилось здесь, записывает то, что
      изменилось там, удаляет то, что удалено на любой из сторон. Код возврата 1 с причиной, если сервер
      недоступен или отказывает либо его список неполон; сделанное раньше остаётся сделанным, и следующая
      синхронизация продолжает с этого места. Если календарь разом теряет больше половины
      синхронизированных событий, они сохраняются здесь, пока не указан --accept-deletions или календарь
      снова их не покажет.
  remove НОМЕР...           удаляет события
  refuse НОМЕР...           помечает события как отклонённые (зачёркнуты; всё равно срабатывают в свою минуту)
  unrefuse НОМЕР...         снимает эту пометку

КОГДА — одно из:
  2026-12-24 09:00   2026-12-24T09:00   день и минута
  09:00              сегодня, или завтра, если эта минута прошла
  today 09:00        только сегодня
  tomorrow 09:00     завтра
  +15m  +2h          через столько минут или часов
Текущая минута считается ещё не прошедшей; более ранняя минута отклоняется.

Параметры:
  -C ПАПКА, --directory ПАПКА
                           сначала перейти в ПАПКУ (папка с qrd.mdb, как kelvory -C ПАПКА)
  --own-formats            писать и читать даты и время в текстах LC_TIME этой команды, а не программы,
                           работающей в папке
  -h, --help               показать эту справку и выйти
  --version                показать версию и лицензию и выйти

Файл событий qrd.mdb здесь никогда не создаётся (его создаёт kelvory-init). Даты и время записываются в
форматах, с которыми сравнивает запущенный kelvory и которые он сохраняет в файле clock-formats папки; без
этого файла (или с --own-formats) — в форматах локали LC_TIME (LC_ALL, затем LC_TIME, затем LANG). Каждая
запись ждёт до 3 с блокировку другой программы, является одной транзакцией и меняет событие, только если
оно всё ещё содержит то, что прочитала эта команда. Номера — это идентификаторы строк SQLite; номер может
вернуться после удаления его события.

Коды возврата: 0 сделано, 1 отклонено (прошедший момент, нет такого номера, нет qrd.mdb, файл занят или
изменён тем временем, нечитаемый файл iCalendar, неудачная синхронизация), 2 непонятная командная строка.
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
        <translation>Использование: kelvory-init [ПАПКА]
Готовит рабочую папку для kelvory: создаёт ПАПКУ (по умолчанию ~/.local/share/kelvory),
пустой файл событий qrd.mdb (доступный для чтения только вам) и встроенный звук сигнала alarm.wav.
Существующие файлы остаются как есть.

Параметры:
  -h, --help  показать эту справку и выйти
  --version   показать версию и лицензию и выйти
  --          завершает параметры: дальше идёт ПАПКА, даже если она начинается с «-»

Коды возврата: 0 сделано (также если файлы уже были), 1 папка или файл, которые невозможно создать,
2 непонятная командная строка.
</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>неизвестный параметр %1</translation>
    </message>
    <message>
        <source>one DIR only, not %1</source>
        <translation>только одна ПАПКА, а не %1</translation>
    </message>
</context>
<context>
    <name>kelvory::AlertWindow</name>
    <message>
        <source>Kelvory alert</source>
        <translation>Напоминание Kelvory</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Предыдущее</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Следующее</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Snooze</source>
        <translation>Отложить</translation>
    </message>
    <message>
        <source>%1 minutes</source>
        <translation>%1 минут</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 из %2</translation>
    </message>
    <message>
        <source>Kelvory alert %1</source>
        <translation>Напоминание Kelvory %1</translation>
    </message>
    <message>
        <source>Snoozes for five minutes; its menu (Menu key or Shift+F10) has the other lengths</source>
        <translation>Откладывает на пять минут; другие интервалы — в меню кнопки (клавиша меню или Shift+F10)</translation>
    </message>
</context>
<context>
    <name>kelvory::ClockPicker</name>
    <message>
        <source>Left click: hour, right click: minute</source>
        <translation>Левый щелчок: час, правый щелчок: минута</translation>
    </message>
    <message>
        <source>Arrow keys: a minute; Page Up and Page Down: an hour</source>
        <translation>Стрелки: минута; Page Up и Page Down: час</translation>
    </message>
    <message>
        <source>Morning or afternoon: %1</source>
        <translation>До полудня или после полудня: %1</translation>
    </message>
</context>
<context>
    <name>kelvory::DatePicker</name>
    <message>
        <source>Previous month</source>
        <translation>Предыдущий месяц</translation>
    </message>
    <message>
        <source>Next month</source>
        <translation>Следующий месяц</translation>
    </message>
    <message>
        <source>Open the calendar</source>
        <translation>Открыть календарь</translation>
    </message>
</context>
<context>
    <name>kelvory::DesktopNotifications</name>
    <message>
        <source>Dismiss</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Snooze %1 minutes</source>
        <translation>Отложить на %1 минут</translation>
    </message>
</context>
<context>
    <name>kelvory::Dispatcher</name>
    <message>
        <source>&apos;%1&apos;: %2. Alarms still fire, but fired events cannot be removed from it; each fires once while the program runs.</source>
        <translation>«%1»: %2. Сигналы по-прежнему срабатывают, но сработавшие события нельзя удалить из него; каждое срабатывает один раз, пока работает программа.</translation>
    </message>
    <message>
        <source>Sound not played: %1 (%2).</source>
        <translation>Звук не воспроизведён: %1 (%2).</translation>
    </message>
    <message>
        <source>Sound not played: %1 (%2); %3 instead.</source>
        <translation>Звук не воспроизведён: %1 (%2); вместо него %3.</translation>
    </message>
    <message>
        <source>Sound not played: %1 (%2), nor %3 (%4).</source>
        <translation>Звук не воспроизведён: %1 (%2), и %3 (%4) тоже.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; came from the calendar with the action &quot;%2&quot;, which this computer did not give it: here it only alerts. Edit it here to let it run here.</source>
        <translation>«%1» пришло из календаря с действием «%2», которое этот компьютер ему не назначал: здесь будет только напоминание. Измените его здесь, чтобы действие выполнялось здесь.</translation>
    </message>
</context>
<context>
    <name>kelvory::Download</name>
    <message>
        <source>no data for %1 s</source>
        <translation>нет данных уже %1 с</translation>
    </message>
    <message>
        <source>not a web address</source>
        <translation>не веб-адрес</translation>
    </message>
    <message>
        <source>the address names no file</source>
        <translation>адрес не указывает на файл</translation>
    </message>
    <message>
        <source>too many redirects (%1)</source>
        <translation>слишком много перенаправлений (%1)</translation>
    </message>
    <message>
        <source>cannot create the folder &apos;%1&apos;</source>
        <translation>не удаётся создать папку «%1»</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is a link; nothing is written through it</source>
        <translation>«%1» — ссылка; через неё ничего не записывается</translation>
    </message>
    <message>
        <source>cannot create &apos;%1&apos;: %2</source>
        <translation>не удаётся создать «%1»: %2</translation>
    </message>
    <message>
        <source>I/O error: %1</source>
        <translation>Ошибка ввода-вывода: %1</translation>
    </message>
    <message>
        <source>%1 (download of &apos;%2&apos;)</source>
        <translation>%1 (загрузка «%2»)</translation>
    </message>
    <message>
        <source>Download of &apos;%1&apos; failed: %2</source>
        <translation>Не удалось загрузить «%1»: %2</translation>
    </message>
    <message>
        <source>Kelvory&apos;s network module cannot be loaded (%1)</source>
        <translation>не удаётся загрузить сетевой модуль Kelvory (%1)</translation>
    </message>
</context>
<context>
    <name>kelvory::DownloadProgress</name>
    <message>
        <source>%1 bytes</source>
        <translation>%1 Б</translation>
    </message>
    <message>
        <source>%1 KB</source>
        <translation>%1 КБ</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 МБ</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>Загрузка</translation>
    </message>
    <message>
        <source>File :</source>
        <translation>Файл:</translation>
    </message>
    <message>
        <source>Progress :</source>
        <translation>Ход загрузки:</translation>
    </message>
    <message>
        <source>Transfer rate :</source>
        <translation>Скорость:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>File : %1 from %2</source>
        <translation>Файл: %1 с %2</translation>
    </message>
    <message>
        <source>Progress : %1 of %2</source>
        <translation>Ход загрузки: %1 из %2</translation>
    </message>
    <message>
        <source>Progress : %1</source>
        <translation>Ход загрузки: %1</translation>
    </message>
    <message>
        <source>Transfer rate : %1/s</source>
        <translation>Скорость: %1/с</translation>
    </message>
    <message>
        <source>Transfer rate : no data for %1 s</source>
        <translation>Скорость: нет данных уже %1 с</translation>
    </message>
    <message>
        <source>Download failed</source>
        <translation>Не удалось загрузить</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
</context>
<context>
    <name>kelvory::EventListModel</name>
    <message>
        <source>None</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Subject</source>
        <translation>Тема</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Тип</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Время</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Дата</translation>
    </message>
    <message>
        <source>Repeats</source>
        <translation>Повторяется</translation>
    </message>
    <message>
        <source>Once</source>
        <translation>Однократно</translation>
    </message>
    <message>
        <source>Refused</source>
        <translation>Отклонено</translation>
    </message>
    <message>
        <source>Not refused</source>
        <translation>Не отклонено</translation>
    </message>
</context>
<context>
    <name>kelvory::RepeatWords</name>
    <message>
        <source>Monday</source>
        <translation>понедельникам</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>вторникам</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>средам</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>четвергам</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>пятницам</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>субботам</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>воскресеньям</translation>
    </message>
    <message>
        <source>January</source>
        <translation>январе</translation>
    </message>
    <message>
        <source>February</source>
        <translation>феврале</translation>
    </message>
    <message>
        <source>March</source>
        <translation>марте</translation>
    </message>
    <message>
        <source>April</source>
        <translation>апреле</translation>
    </message>
    <message>
        <source>May</source>
        <translation>мае</translation>
    </message>
    <message>
        <source>June</source>
        <translation>июне</translation>
    </message>
    <message>
        <source>July</source>
        <translation>июле</translation>
    </message>
    <message>
        <source>August</source>
        <translation>августе</translation>
    </message>
    <message>
        <source>September</source>
        <translation>сентябре</translation>
    </message>
    <message>
        <source>October</source>
        <translation>октябре</translation>
    </message>
    <message>
        <source>November</source>
        <translation>ноябре</translation>
    </message>
    <message>
        <source>December</source>
        <translation>декабре</translation>
    </message>
    <message>
        <source>month %1</source>
        <translation>месяце %1</translation>
    </message>
    <message>
        <source>%1 and %2 more</source>
        <translation>%1 и ещё %2</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <comment>the last two items of a list</comment>
        <translation>%1 и %2</translation>
    </message>
    <message>
        <source>first</source>
        <translation>первый</translation>
    </message>
    <message>
        <source>second</source>
        <translation>второй</translation>
    </message>
    <message>
        <source>third</source>
        <translation>третий</translation>
    </message>
    <message>
        <source>fourth</source>
        <translation>четвёртый</translation>
    </message>
    <message>
        <source>fifth</source>
        <translation>пятый</translation>
    </message>
    <message>
        <source>last</source>
        <translation>последний</translation>
    </message>
    <message>
        <source>second to last</source>
        <translation>предпоследний</translation>
    </message>
    <message>
        <source>third to last</source>
        <translation>третий с конца</translation>
    </message>
    <message>
        <source>number %1</source>
        <translation>№ %1</translation>
    </message>
    <message>
        <source>number %1 from the end</source>
        <translation>№ %1 с конца</translation>
    </message>
    <message>
        <source>the first %1</source>
        <comment>a weekday</comment>
        <translation>первым %1</translation>
    </message>
    <message>
        <source>the second %1</source>
        <comment>a weekday</comment>
        <translation>вторым %1</translation>
    </message>
    <message>
        <source>the third %1</source>
        <comment>a weekday</comment>
        <translation>третьим %1</translation>
    </message>
    <message>
        <source>the fourth %1</source>
        <comment>a weekday</comment>
        <translation>четвёртым %1</translation>
    </message>
    <message>
        <source>the fifth %1</source>
        <comment>a weekday</comment>
        <translation>пятым %1</translation>
    </message>
    <message>
        <source>the last %1</source>
        <comment>a weekday</comment>
        <translation>последним %1</translation>
    </message>
    <message>
        <source>the second to last %1</source>
        <comment>a weekday</comment>
        <translation>предпоследним %1</translation>
    </message>
    <message>
        <source>%1 number %2</source>
        <comment>a weekday and its place</comment>
        <translation>%2-м %1</translation>
    </message>
    <message>
        <source>%1 number %2 from the end</source>
        <comment>a weekday and its place</comment>
        <translation>%2-м с конца %1</translation>
    </message>
    <message>
        <source>%1 from the end</source>
        <translation>%1 с конца</translation>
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
        <translation>«%1» (не дата)</translation>
    </message>
    <message>
        <source>except %1</source>
        <translation>кроме %1</translation>
    </message>
    <message>
        <source>Every %1 seconds</source>
        <translation>Каждые %1 с</translation>
    </message>
    <message>
        <source>Every second</source>
        <translation>Каждую секунду</translation>
    </message>
    <message>
        <source>Every %1 minutes</source>
        <translation>Каждые %1 мин</translation>
    </message>
    <message>
        <source>Every minute</source>
        <translation>Каждую минуту</translation>
    </message>
    <message>
        <source>Every %1 hours</source>
        <translation>Каждые %1 ч</translation>
    </message>
    <message>
        <source>Every hour</source>
        <translation>Каждый час</translation>
    </message>
    <message>
        <source>Hourly</source>
        <translation>Ежечасно</translation>
    </message>
    <message>
        <source>Every %1 days</source>
        <translation>Каждые %1 дн.</translation>
    </message>
    <message>
        <source>Every day</source>
        <translation>Каждый день</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>Ежедневно</translation>
    </message>
    <message>
        <source>Every %1 weeks</source>
        <translation>Каждые %1 нед.</translation>
    </message>
    <message>
        <source>Every week</source>
        <translation>Каждую неделю</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>Еженедельно</translation>
    </message>
    <message>
        <source>Every %1 months</source>
        <translation>Каждые %1 мес.</translation>
    </message>
    <message>
        <source>Every month</source>
        <translation>Каждый месяц</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>Ежемесячно</translation>
    </message>
    <message>
        <source>Every %1 years</source>
        <translation>Каждые %1 г.</translation>
    </message>
    <message>
        <source>Every year</source>
        <translation>Каждый год</translation>
    </message>
    <message>
        <source>Yearly</source>
        <translation>Ежегодно</translation>
    </message>
    <message>
        <source>only the %1 of these in each week</source>
        <translation>из них только %1 на каждой неделе</translation>
    </message>
    <message>
        <source>only the %1 of these in each month</source>
        <translation>из них только %1 в каждом месяце</translation>
    </message>
    <message>
        <source>only the %1 of these in each year</source>
        <translation>из них только %1 в каждом году</translation>
    </message>
    <message>
        <source>only the %1 of these in each day</source>
        <translation>из них только %1 в течение каждого дня</translation>
    </message>
    <message>
        <source>only the %1 of these in each period</source>
        <translation>из них только %1 в каждом периоде</translation>
    </message>
    <message>
        <source>in the %1 calendar</source>
        <translation>в календаре %1</translation>
    </message>
    <message>
        <source>%1 (leap month)</source>
        <translation>%1 (високосном)</translation>
    </message>
    <message>
        <source>in %1</source>
        <comment>months</comment>
        <translation>в %1</translation>
    </message>
    <message>
        <source>in week %1 of the year</source>
        <translation>на неделе года № %1</translation>
    </message>
    <message>
        <source>on day %1 of the year</source>
        <translation>в день года № %1</translation>
    </message>
    <message>
        <source>on day %1</source>
        <comment>of the month</comment>
        <translation>%1-го числа</translation>
    </message>
    <message>
        <source>the last day</source>
        <translation>последний день</translation>
    </message>
    <message>
        <source>day %1 from the end</source>
        <translation>%1-й день с конца</translation>
    </message>
    <message>
        <source>day %1</source>
        <translation>%1-е число</translation>
    </message>
    <message>
        <source>on %1</source>
        <comment>days of the month</comment>
        <translation>по %1</translation>
    </message>
    <message>
        <source>(months without day %1 are left out)</source>
        <translation>(месяцы без %1-го числа пропускаются)</translation>
    </message>
    <message>
        <source>on Monday to Friday</source>
        <translation>с понедельника по пятницу</translation>
    </message>
    <message>
        <source>on %1</source>
        <comment>weekdays</comment>
        <translation>по %1</translation>
    </message>
    <message>
        <source>at hour %1</source>
        <translation>в %1 ч</translation>
    </message>
    <message>
        <source>at minute %1</source>
        <translation>на %1-й минуте</translation>
    </message>
    <message>
        <source>at second %1</source>
        <translation>на %1-й секунде</translation>
    </message>
    <message>
        <source>(weeks start on %1)</source>
        <translation>(недели начинаются по %1)</translation>
    </message>
    <message>
        <source>a day a month lacks falls on the day before</source>
        <translation>день, которого нет в месяце, переносится на день раньше</translation>
    </message>
    <message>
        <source>a day a month lacks falls on the day after</source>
        <translation>день, которого нет в месяце, переносится на день позже</translation>
    </message>
    <message>
        <source>once</source>
        <translation>один раз</translation>
    </message>
    <message>
        <source>%1 times</source>
        <translation>срабатываний: %1</translation>
    </message>
    <message>
        <source>until %1</source>
        <translation>до %1</translation>
    </message>
    <message>
        <source>with &quot;%1&quot;, which Kelvory does not read</source>
        <translation>со строкой «%1», которую Kelvory не читает</translation>
    </message>
    <message>
        <source>Once: &quot;%1&quot; is no repeat rule Kelvory reads</source>
        <translation>Однократно: Kelvory не читает «%1» как правило повтора</translation>
    </message>
    <message>
        <source>Once: Kelvory does not follow the rule &quot;%1&quot;</source>
        <translation>Однократно: Kelvory не следует правилу «%1»</translation>
    </message>
</context>
<context>
    <name>kelvory::RuleEditor</name>
    <message>
        <source>Custom repeat</source>
        <translation>Свой повтор</translation>
    </message>
    <message>
        <source>Every</source>
        <translation>Раз в</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Единица</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Дни</translation>
    </message>
    <message>
        <source>Mo</source>
        <translation>Пн</translation>
    </message>
    <message>
        <source>Tu</source>
        <translation>Вт</translation>
    </message>
    <message>
        <source>We</source>
        <translation>Ср</translation>
    </message>
    <message>
        <source>Th</source>
        <translation>Чт</translation>
    </message>
    <message>
        <source>Fr</source>
        <translation>Пт</translation>
    </message>
    <message>
        <source>Sa</source>
        <translation>Сб</translation>
    </message>
    <message>
        <source>Su</source>
        <translation>Вс</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Понедельник</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Вторник</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Среда</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Четверг</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Пятница</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Суббота</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Воскресенье</translation>
    </message>
    <message>
        <source>On day</source>
        <translation>Число</translation>
    </message>
    <message>
        <source>Day of the month</source>
        <translation>День месяца</translation>
    </message>
    <message>
        <source>On the</source>
        <translation>В</translation>
    </message>
    <message>
        <source>first</source>
        <translation>первый</translation>
    </message>
    <message>
        <source>second</source>
        <translation>второй</translation>
    </message>
    <message>
        <source>third</source>
        <translation>третий</translation>
    </message>
    <message>
        <source>fourth</source>
        <translation>четвёртый</translation>
    </message>
    <message>
        <source>last</source>
        <translation>последний</translation>
    </message>
    <message>
        <source>Which weekday of the month</source>
        <translation>Какой по счёту день недели в месяце</translation>
    </message>
    <message>
        <source>Weekday</source>
        <translation>День недели</translation>
    </message>
    <message>
        <source>Ends</source>
        <translation>Конец</translation>
    </message>
    <message>
        <source>never</source>
        <translation>нет</translation>
    </message>
    <message>
        <source>on</source>
        <translation>дата</translation>
    </message>
    <message>
        <source>after</source>
        <translation>после</translation>
    </message>
    <message>
        <source>Last day</source>
        <translation>Последний день</translation>
    </message>
    <message>
        <source>Times</source>
        <translation>Количество раз</translation>
    </message>
    <message>
        <source>times</source>
        <translation>раз</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>day</source>
        <translation>день</translation>
    </message>
    <message>
        <source>week</source>
        <translation>неделю</translation>
    </message>
    <message>
        <source>month</source>
        <translation>месяц</translation>
    </message>
    <message>
        <source>year</source>
        <translation>год</translation>
    </message>
    <message>
        <source>days</source>
        <translation>дн.</translation>
    </message>
    <message>
        <source>weeks</source>
        <translation>нед.</translation>
    </message>
    <message>
        <source>months</source>
        <translation>мес.</translation>
    </message>
    <message>
        <source>years</source>
        <translation>г.</translation>
    </message>
    <message>
        <source>Ends on: &quot;%1&quot; is no date.</source>
        <translation>Конец: «%1» — не дата.</translation>
    </message>
    <message>
        <source>No day of this rule falls on or after %1.</source>
        <translation>Ни один день этого правила не приходится на %1 или позже.</translation>
    </message>
    <message>
        <source>The event moves to its first day, %1.</source>
        <translation>Событие переносится на свой первый день, %1.</translation>
    </message>
    <message>
        <source>OK replaces: %1</source>
        <translation>OK заменит: %1</translation>
    </message>
</context>
<context>
    <name>kelvory::TForm2</name>
    <message>
        <source>If you want to finish wizard, you should fill Step-1.</source>
        <translation>Чтобы завершить работу мастера, заполните шаг 1.</translation>
    </message>
    <message>
        <source>This moment has passed: choose a later date or time.</source>
        <translation>Это время уже прошло: выберите более позднюю дату или время.</translation>
    </message>
    <message>
        <source>This event fell due or was deleted while you were editing it, so it can no longer be saved. Close the wizard and add it again.</source>
        <translation>Событие наступило или было удалено во время правки и уже не может быть сохранено. Добавьте его заново.</translation>
    </message>
    <message>
        <source>Add Event</source>
        <translation>Добавить событие</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Step 1</source>
        <translation>Шаг 1</translation>
    </message>
    <message>
        <source>Step 2</source>
        <translation>Шаг 2</translation>
    </message>
    <message>
        <source>Quick</source>
        <translation>Быстро</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Готово</translation>
    </message>
    <message>
        <source>Choose the program or file</source>
        <translation>Выберите программу или файл</translation>
    </message>
    <message>
        <source>Choose the sound file</source>
        <translation>Выберите звуковой файл</translation>
    </message>
    <message>
        <source>Subject</source>
        <translation>Тема</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Дата</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Время</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Тип</translation>
    </message>
    <message>
        <source>Priority</source>
        <translation>Важность</translation>
    </message>
    <message>
        <source>Lowest</source>
        <translation>Самая низкая</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Низкая</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Обычная</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Высокая</translation>
    </message>
    <message>
        <source>Highest</source>
        <translation>Самая высокая</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>Повтор</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Звук</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Заметки</translation>
    </message>
    <message>
        <source>* You don&apos;t have to fill this step.</source>
        <translation>* Этот шаг заполнять не обязательно.</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Сегодня</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Создать</translation>
    </message>
    <message>
        <source>Don&apos;t fill other step</source>
        <translation>Остальные шаги заполнять не нужно</translation>
    </message>
    <message>
        <source>If you don&apos;t select event, alarm will be started.</source>
        <translation>Если действие не выбрано, прозвучит только сигнал.</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Обзор</translation>
    </message>
    <message>
        <source>%1 is now &quot;%2&quot;</source>
        <translation>%1 теперь «%2»</translation>
    </message>
    <message>
        <source>This event was changed elsewhere: %1. Choose Finish again to save yours.</source>
        <translation>Это событие изменено в другом месте: %1. Снова выберите «Готово», чтобы сохранить свою версию.</translation>
    </message>
    <message>
        <source>Not saved: %1</source>
        <translation>Не сохранено: %1</translation>
    </message>
    <message>
        <source>Closes the wizard without saving (Escape)</source>
        <translation>Закрывает мастер без сохранения (Esc)</translation>
    </message>
    <message>
        <source>Wizard steps</source>
        <translation>Шаги мастера</translation>
    </message>
    <message>
        <source>Program, address or file</source>
        <translation>Программа, адрес или файл</translation>
    </message>
    <message>
        <source>Clock face</source>
        <translation>Циферблат</translation>
    </message>
    <message>
        <source>Browse for the sound file</source>
        <translation>Выбрать звуковой файл</translation>
    </message>
    <message>
        <source>Browse for the program or file</source>
        <translation>Выбрать программу или файл</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>1 day before</source>
        <translation>За 1 день</translation>
    </message>
    <message>
        <source>%1 days before</source>
        <translation>За %1 дн.</translation>
    </message>
    <message>
        <source>1 hour before</source>
        <translation>За 1 час</translation>
    </message>
    <message>
        <source>%1 hours before</source>
        <translation>За %1 ч</translation>
    </message>
    <message>
        <source>1 minute before</source>
        <translation>За 1 минуту</translation>
    </message>
    <message>
        <source>%1 minutes before</source>
        <translation>За %1 мин</translation>
    </message>
    <message>
        <source>Custom…</source>
        <translation>Свой…</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Заранее</translation>
    </message>
    <message>
        <source>Warning before the event</source>
        <translation>Предупреждение перед событием</translation>
    </message>
    <message>
        <source>No day of the repeat rule falls on or after the event&apos;s date: choose another rule or date.</source>
        <translation>Ни один день правила повтора не приходится на дату события или позже: выберите другое правило или дату.</translation>
    </message>
</context>
<context>
    <name>kelvory::TForm3</name>
    <message>
        <source>the command line &apos;%1&apos; has a quote that is not closed</source>
        <translation>в командной строке «%1» не закрыта кавычка</translation>
    </message>
    <message>
        <source>the command line is empty</source>
        <translation>командная строка пуста</translation>
    </message>
    <message>
        <source>&apos;%1&apos; could not be started</source>
        <translation>не удалось запустить «%1»</translation>
    </message>
    <message>
        <source>no program to start in &apos;%1&apos; (not found, or not executable)</source>
        <translation>в «%1» нет программы для запуска (не найдена или не исполняемая)</translation>
    </message>
    <message>
        <source>the system refused to power off (%1)</source>
        <translation>система отказалась выключиться (%1)</translation>
    </message>
    <message>
        <source>the system refused to restart (%1)</source>
        <translation>система отказалась перезагрузиться (%1)</translation>
    </message>
    <message>
        <source>&apos;%1&apos; was not opened: %2</source>
        <translation>«%1» не открыто: %2</translation>
    </message>
    <message>
        <source>the desktop&apos;s opener (xdg-open) could not be started</source>
        <translation>не удалось запустить программу открытия рабочего стола (xdg-open)</translation>
    </message>
</context>
<context>
    <name>kelvory::TForm4</name>
    <message>
        <source>Main</source>
        <translation>Главное окно</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Загрузка…</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Изменить</translation>
    </message>
    <message>
        <source>Home page</source>
        <translation>Домашняя страница</translation>
    </message>
    <message>
        <source>Minimise</source>
        <translation>Свернуть</translation>
    </message>
    <message>
        <source>Refuse</source>
        <translation>Отклонить</translation>
    </message>
    <message>
        <source>Unrefuse</source>
        <translation>Вернуть</translation>
    </message>
    <message>
        <source>Program still running...</source>
        <translation>Программа уже запущена…</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was changed by another program meanwhile and is not refused; the list shows it as it is now.</source>
        <translation>«%1» тем временем изменено другой программой и не отклонено; в списке показано его текущее состояние.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was changed by another program meanwhile and is not restored; the list shows it as it is now.</source>
        <translation>«%1» тем временем изменено другой программой и не возвращено; в списке показано его текущее состояние.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be refused: %2</source>
        <translation>Не удалось отклонить «%1»: %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be restored: %2</source>
        <translation>Не удалось вернуть «%1»: %2</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Показать</translation>
    </message>
    <message>
        <source>Add event…</source>
        <translation>Добавить событие…</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>События</translation>
    </message>
    <message>
        <source>Delete the event &quot;%1&quot;?</source>
        <translation>Удалить событие «%1»?</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was changed by another program meanwhile and is not deleted; the list shows it as it is now.</source>
        <translation>«%1» тем временем изменено другой программой и не удалено; в списке показано его текущее состояние.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be deleted: %2</source>
        <translation>Не удалось удалить «%1»: %2</translation>
    </message>
    <message>
        <source>Start at login</source>
        <translation>Запускать при входе в систему</translation>
    </message>
    <message>
        <source>Kelvory cannot be set to start at login: %1 (%2)</source>
        <translation>Не удаётся настроить запуск Kelvory при входе в систему: %1 (%2)</translation>
    </message>
    <message>
        <source>Kelvory still starts at login: %1 cannot be removed (%2)</source>
        <translation>Kelvory по-прежнему запускается при входе в систему: не удаётся удалить %1 (%2)</translation>
    </message>
    <message>
        <source>Show alerts</source>
        <translation>Показать напоминания</translation>
    </message>
    <message>
        <source>Return or F2: edit; Insert or Ctrl+N: add; Space: refuse or unrefuse; Delete: delete; F6: the alert; menu key or Shift+F10: the row&apos;s menu, with Skip next for a series</source>
        <translation>Enter или F2: изменить; Insert или Ctrl+N: добавить; Пробел: отклонить или вернуть; Delete: удалить; F6: к напоминанию; клавиша меню или Shift+F10: меню строки (у повторяющегося события — с «Пропустить следующее»)</translation>
    </message>
    <message>
        <source>Delete…</source>
        <translation>Удалить…</translation>
    </message>
    <message>
        <source>Skip next</source>
        <translation>Пропустить следующее</translation>
    </message>
    <message>
        <source>Moves the event to the occurrence after its next one</source>
        <translation>Переносит событие на повторение после ближайшего</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has no occurrence after %2 %3: Skip next leaves it as it is.</source>
        <translation>У «%1» нет повторений после %2 %3: «Пропустить следующее» оставляет его без изменений.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not skipped: %2</source>
        <translation>«%1» не пропущено: %2</translation>
    </message>
    <message>
        <source>Skipped &quot;%1&quot; on %2 %3; next: %4 %5</source>
        <translation>Пропущено: «%1», %2 %3; следующее: %4 %5</translation>
    </message>
</context>
<context>
    <name>kelvory::TForm5</name>
    <message>
        <source>Incomplete Work</source>
        <translation>Незавершённые события</translation>
    </message>
    <message>
        <source>Timeout or Unwanted</source>
        <translation>Пропущенные или ненужные</translation>
    </message>
    <message>
        <source>There are some unnecessary events which are unwanted or timeout event.What do you want to do?</source>
        <translation>Есть события, время которых прошло или которые больше не нужны. Что вы хотите сделать?</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Показать</translation>
    </message>
    <message>
        <source>Delete all</source>
        <translation>Удалить все</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>The events could not be marked: %1</source>
        <translation>Не удалось отметить события: %1</translation>
    </message>
    <message>
        <source>The marked events could not be deleted: %1</source>
        <translation>Не удалось удалить отмеченные события: %1</translation>
    </message>
    <message>
        <source>%1 of the %2 marked events were changed by another program meanwhile and are kept.</source>
        <translation>Другая программа тем временем изменила часть отмеченных событий (%1 из %2); они сохранены.</translation>
    </message>
    <message>
        <source>Closes the dialog (Escape)</source>
        <translation>Закрывает окно (Esc)</translation>
    </message>
    <message>
        <source>Marks the events whose moment has passed as refused</source>
        <translation>Отмечает события, время которых прошло, как отклонённые</translation>
    </message>
    <message>
        <source>Deletes the marked events</source>
        <translation>Удаляет отмеченные события</translation>
    </message>
    <message>
        <source>Dialog state</source>
        <translation>Состояние окна</translation>
    </message>
</context>
<context>
    <name>kelvory::sync::RunResult</name>
    <message>
        <source>sent %1, received %2, deleted %3 here and %4 in the calendar, %5 marked shown, %6 conflicts kept</source>
        <translation>отправлено: %1, получено: %2, удалено: %3 здесь и %4 в календаре, отмечено показанными: %5, сохранено конфликтов: %6</translation>
    </message>
</context>
<context>
    <name>kelvory::sync::Runner</name>
    <message>
        <source>fetching %1</source>
        <translation>получение %1</translation>
    </message>
    <message>
        <source>sending &quot;%1&quot;</source>
        <translation>отправка «%1»</translation>
    </message>
    <message>
        <source>deleting %1</source>
        <translation>удаление %1</translation>
    </message>
    <message>
        <source>marking %1 shown</source>
        <translation>пометка %1 как показанного</translation>
    </message>
    <message>
        <source>Kept from this computer: &quot;%1&quot; was changed here and in the calendar since the last sync; the calendar&apos;s version is the other event.</source>
        <translation>Сохранено с этого компьютера: «%1» изменено и здесь, и в календаре после последней синхронизации; версия календаря — другое событие.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was changed on this computer and in the calendar: the calendar&apos;s version is kept, this computer&apos;s stands beside it, refused.</source>
        <translation>«%1» изменено на этом компьютере и в календаре: версия календаря сохранена, версия этого компьютера стоит рядом как отклонённая.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was deleted in the calendar but changed on this computer: it is kept and sent again.</source>
        <translation>«%1» удалено в календаре, но изменено на этом компьютере: оно сохранено и будет отправлено снова.</translation>
    </message>
    <message>
        <source>Url=%1 is no http or https address</source>
        <translation>Url=%1 — не адрес http или https</translation>
    </message>
    <message>
        <source>Url=%1: a password is sent over https only (http to this machine itself)</source>
        <translation>Url=%1: пароль отправляется только по https (по http — только на этот же компьютер)</translation>
    </message>
    <message>
        <source>no %1 here</source>
        <translation>здесь нет %1</translation>
    </message>
    <message>
        <source>it does not read: %1</source>
        <translation>не читается: %1</translation>
    </message>
    <message>
        <source>its repetition is none Kelvory has: %1</source>
        <translation>такого повторения в Kelvory нет: %1</translation>
    </message>
    <message>
        <source>it has no UID</source>
        <translation>у него нет UID</translation>
    </message>
    <message>
        <source>it holds no event</source>
        <translation>в нём нет события</translation>
    </message>
    <message>
        <source>&quot;%1&quot; (%2): %3</source>
        <translation>«%1» (%2): %3</translation>
    </message>
    <message>
        <source>The calendar lists %1, which lies outside it: not followed.</source>
        <translation>Календарь ссылается на %1 за его пределами: не загружено.</translation>
    </message>
    <message>
        <source>The record of %1 lies outside the calendar: forgotten.</source>
        <translation>Запись о %1 лежит за пределами календаря: забыта.</translation>
    </message>
    <message>
        <source>The calendar no longer lists %1 of the %2 synced events: they are kept here until the calendar lists them again or &quot;kelvory-ctl sync --accept-deletions&quot; deletes them here.</source>
        <translation>Календарь больше не содержит часть синхронизированных событий (%1 из %2): они остаются здесь, пока календарь снова их не покажет или «kelvory-ctl sync --accept-deletions» не удалит их здесь.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; (%2): its occurrence moved to %3 is left out of the series here, not added as an event of its own</source>
        <translation>«%1» (%2): его повторение, перенесённое на %3, здесь исключено из серии и не добавлено как отдельное событие</translation>
    </message>
</context>
<context>
    <name>kelvory::sync::SyncTimer</name>
    <message>
        <source>Calendar sync works again: %1</source>
        <translation>Синхронизация календаря снова работает: %1</translation>
    </message>
    <message>
        <source>Calendar sync failed: %1. Alarms fire as before; the sync is tried again by itself.</source>
        <translation>Не удалось синхронизировать календарь: %1. Напоминания срабатывают как прежде; синхронизация будет повторена автоматически.</translation>
    </message>
    <message>
        <source>Not brought in from the calendar: %1</source>
        <translation>Не перенесено из календаря: %1</translation>
    </message>
</context>
</TS>
