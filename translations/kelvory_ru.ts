<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>AlertEvent</name>
    <message>
        <source>Subject: %1 Event: %2 Time: %3</source>
        <translation>Тема: %1 Тип: %2 Время: %3</translation>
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
        <source>Return or F2: edit; Insert or Ctrl+N: add; Space: refuse or unrefuse; Delete: delete; F6: the alert</source>
        <translation>Enter или F2: изменить; Insert или Ctrl+N: добавить; Пробел: отклонить или вернуть; Delete: удалить; F6: к напоминанию</translation>
    </message>
    <message>
        <source>Show alerts</source>
        <translation>Показать напоминания</translation>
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
