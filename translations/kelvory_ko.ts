<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR">
<context>
    <name>AdvanceWarnings</name>
    <message>
        <source>1 day</source>
        <translation>1일</translation>
    </message>
    <message>
        <source>%1 days</source>
        <translation>%1일</translation>
    </message>
    <message>
        <source>1 hour</source>
        <translation>1시간</translation>
    </message>
    <message>
        <source>%1 hours</source>
        <translation>%1시간</translation>
    </message>
    <message>
        <source>1 minute</source>
        <translation>1분</translation>
    </message>
    <message>
        <source>%1 minutes</source>
        <translation>%1분</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>A duration of two parts: &quot;1 hour 30 minutes&quot;, &quot;2 days 3 hours&quot;.</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>in %1: %2 at %3, %4</source>
        <extracomment>A warning before an event of another day: &quot;in 1 day: Dentist at 10:00, 05.01.2027&quot;.</extracomment>
        <translation>%1 후: %2, %4 %3</translation>
    </message>
    <message>
        <source>in %1: %2 at %3</source>
        <extracomment>A warning before an event: &quot;in 15 minutes: Dentist at 10:00&quot;.</extracomment>
        <translation>%1 후: %2, %3</translation>
    </message>
</context>
<context>
    <name>AlertEvent</name>
    <message>
        <source>Subject: %1 Event: %2 Time: %3</source>
        <translation>제목: %1 동작: %2 시간: %3</translation>
    </message>
</context>
<context>
    <name>DesktopEntry</name>
    <message>
        <source>Reminder</source>
        <translation>알림 도우미</translation>
    </message>
    <message>
        <source>Alerts, sounds and actions at each event&apos;s minute</source>
        <translation>일정마다 정해진 시각에 알림, 소리, 동작</translation>
    </message>
    <message>
        <source>reminder;alarm;alert;schedule;timer;event;</source>
        <extracomment>Search words for the menu, each ended by a semicolon; English ones may stay beside the translated ones.</extracomment>
        <translation>알림;알람;경보;일정;스케줄;타이머;이벤트;reminder;alarm;alert;schedule;timer;event;</translation>
    </message>
    <message>
        <source>Add event</source>
        <extracomment>The launcher&apos;s right-click action.</extracomment>
        <translation>일정 추가</translation>
    </message>
</context>
<context>
    <name>DueTexts</name>
    <message>
        <source>it has no due day</source>
        <translation>기한 날짜가 없음</translation>
    </message>
    <message>
        <source>the day &quot;%1&quot; does not read as a date (the clock writes days like &quot;%2&quot;)</source>
        <translation>날짜 “%1”을(를) 날짜로 읽을 수 없음(시계는 날짜를 “%2”처럼 씀)</translation>
    </message>
    <message>
        <source>the day &quot;%1&quot; is not written as the clock writes it (&quot;%2&quot;)</source>
        <translation>날짜 “%1”이(가) 시계의 표기(“%2”)와 다름</translation>
    </message>
    <message>
        <source>it has no due minute</source>
        <translation>기한 시각이 없음</translation>
    </message>
    <message>
        <source>the minute &quot;%1&quot; does not read as a time (the clock writes minutes like &quot;%2&quot;)</source>
        <translation>시각 “%1”을(를) 시각으로 읽을 수 없음(시계는 시각을 “%2”처럼 씀)</translation>
    </message>
    <message>
        <source>the minute &quot;%1&quot; is not written as the clock writes it (&quot;%2&quot;)</source>
        <translation>시각 “%1”이(가) 시계의 표기(“%2”)와 다름</translation>
    </message>
    <message>
        <source>Never falls due: %1.</source>
        <translation>실행되지 않는 일정: %1.</translation>
    </message>
</context>
<context>
    <name>EventKind</name>
    <message>
        <source>Run Program</source>
        <translation>프로그램 실행</translation>
    </message>
    <message>
        <source>Open Website</source>
        <translation>웹사이트 열기</translation>
    </message>
    <message>
        <source>Only Alarm</source>
        <translation>알람만</translation>
    </message>
    <message>
        <source>Shutdown</source>
        <translation>시스템 종료</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>다시 시작</translation>
    </message>
    <message>
        <source>Kill Program</source>
        <translation>프로세스 종료</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>다운로드</translation>
    </message>
</context>
<context>
    <name>Metainfo</name>
    <message>
        <source>Alerts, sounds and actions at each event’s minute</source>
        <translation>일정마다 정해진 시각에 알림, 소리, 동작</translation>
    </message>
    <message>
        <source>Kelvory is a desktop reminder. You keep a list of scheduled events; at each event’s minute Kelvory shows a desktop alert, plays a sound and performs the event’s action.</source>
        <translation>Kelvory는 데스크톱 알림 도우미입니다. 예정된 일정 목록을 관리하면, 각 일정의 시각에 Kelvory가 데스크톱 알림을 표시하고 소리를 재생하며 일정의 동작을 실행합니다.</translation>
    </message>
    <message>
        <source>Run a program, open a web page or a document, end a program’s processes or download a file</source>
        <translation>프로그램 실행, 웹 페이지나 문서 열기, 프로그램의 프로세스 종료, 파일 다운로드</translation>
    </message>
    <message>
        <source>Power off or restart the computer, or just sound the alarm</source>
        <translation>컴퓨터 끄기나 다시 시작, 또는 알람만 울리기</translation>
    </message>
    <message>
        <source>Repeat an event daily, on weekdays, weekly, monthly or yearly</source>
        <translation>일정을 매일, 평일, 매주, 매월, 매년 반복</translation>
    </message>
    <message>
        <source>Offers to clean up the events whose moment passed while it was not running</source>
        <translation>실행되지 않은 동안 시각이 지난 일정의 정리를 제안</translation>
    </message>
    <message>
        <source>kelvory-ctl adds, lists and removes events from a terminal or a script</source>
        <translation>kelvory-ctl로 터미널이나 스크립트에서 일정 추가, 목록 보기, 삭제</translation>
    </message>
</context>
<context>
    <name>NeverDueNotes</name>
    <message>
        <source>&quot;%1&quot; (%2 %3): %4</source>
        <translation>“%1”(%2 %3): %4</translation>
    </message>
</context>
<context>
    <name>NextEvent</name>
    <message>
        <source>No events</source>
        <translation>일정 없음</translation>
    </message>
    <message>
        <source>Next: %1, %2 today</source>
        <translation>다음: %1, 오늘 %2</translation>
    </message>
    <message>
        <source>Next: %1, %2 tomorrow</source>
        <translation>다음: %1, 내일 %2</translation>
    </message>
    <message>
        <source>Next: %1, %2 %3</source>
        <translation>다음: %1, %3 %2</translation>
    </message>
</context>
<context>
    <name>Project1</name>
    <message>
        <source>The event file %1 was replaced by another file: its events are the ones that fire from now on.</source>
        <translation>일정 파일 %1이(가) 다른 파일로 바뀌었습니다. 이제부터 그 파일의 일정이 실행됩니다.</translation>
    </message>
    <message>
        <source>The event file %1 is gone (deleted, or its folder moved or renamed): the events read before go on; a file put back in its place is read at once.</source>
        <translation>일정 파일 %1이(가) 없어졌습니다(삭제되었거나 폴더가 이동되었거나 이름이 바뀜). 이전에 읽은 일정은 계속 유효하며, 파일을 제자리에 다시 놓으면 바로 읽습니다.</translation>
    </message>
    <message>
        <source>%1 more events will not fire either; the list marks them.</source>
        <translation>다른 일정 %1개도 실행되지 않습니다. 목록에 표시되어 있습니다.</translation>
    </message>
</context>
<context>
    <name>Recurrence</name>
    <message>
        <source>Never</source>
        <translation>안 함</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>매일</translation>
    </message>
    <message>
        <source>Weekdays</source>
        <translation>평일</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>매주</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>매월</translation>
    </message>
    <message>
        <source>Yearly</source>
        <translation>매년</translation>
    </message>
    <message>
        <source>Subject: %1 Event: %2 Time: %3 and %4 more missed while Kelvory was not running</source>
        <translation>제목: %1 동작: %2 시간: %3 외 %4개 — Kelvory가 실행되지 않는 동안 놓침</translation>
    </message>
    <message>
        <source>Subject: %1 Event: %2 Time: %3 missed while Kelvory was not running</source>
        <translation>제목: %1 동작: %2 시간: %3 — Kelvory가 실행되지 않는 동안 놓침</translation>
    </message>
    <message>
        <source>Subject: %1 Event: %2 Time: %3 and %4 more missed while the clock jumped</source>
        <translation>제목: %1 동작: %2 시간: %3 외 %4개 — 시계가 건너뛰어 놓침</translation>
    </message>
    <message>
        <source>Subject: %1 Event: %2 Time: %3 missed while the clock jumped</source>
        <translation>제목: %1 동작: %2 시간: %3 — 시계가 건너뛰어 놓침</translation>
    </message>
</context>
<context>
    <name>ShellOpen</name>
    <message>
        <source>the opener was ended by signal %1</source>
        <translation>여는 프로그램이 신호 %1(으)로 종료됨</translation>
    </message>
    <message>
        <source>the opener did not understand it</source>
        <translation>여는 프로그램이 이해하지 못함</translation>
    </message>
    <message>
        <source>no such file</source>
        <translation>파일이 없음</translation>
    </message>
    <message>
        <source>no program here opens it (xdg-open found no method)</source>
        <translation>이것을 여는 프로그램이 없음 (xdg-open이 방법을 찾지 못함)</translation>
    </message>
    <message>
        <source>the program that opens it failed</source>
        <translation>이것을 여는 프로그램이 실패함</translation>
    </message>
    <message>
        <source>no permission to read it</source>
        <translation>읽기 권한이 없음</translation>
    </message>
    <message>
        <source>the opener ended with status %1</source>
        <translation>여는 프로그램이 상태 %1(으)로 끝남</translation>
    </message>
</context>
<context>
    <name>SoundOutput</name>
    <message>
        <source>no such file</source>
        <translation>파일이 없음</translation>
    </message>
    <message>
        <source>no permission to read it</source>
        <translation>읽기 권한이 없음</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>폴더임</translation>
    </message>
    <message>
        <source>a device</source>
        <translation>장치임</translation>
    </message>
    <message>
        <source>a pipe</source>
        <translation>파이프임</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>소켓임</translation>
    </message>
    <message>
        <source>no regular file</source>
        <translation>일반 파일이 아님</translation>
    </message>
    <message>
        <source>no WAV, MP3, OGG or FLAC sound</source>
        <translation>WAV, MP3, OGG, FLAC 소리가 아님</translation>
    </message>
    <message>
        <source>the sound libraries could not be loaded</source>
        <translation>소리 라이브러리를 불러올 수 없음</translation>
    </message>
    <message>
        <source>a sound of a form that cannot be played</source>
        <translation>재생할 수 없는 형식의 소리임</translation>
    </message>
    <message>
        <source>damaged or of an unknown form</source>
        <translation>손상되었거나 알 수 없는 형식임</translation>
    </message>
    <message>
        <source>it holds no sound</source>
        <translation>소리가 들어 있지 않음</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>Application Error</source>
        <translation>응용 프로그램 오류</translation>
    </message>
    <message>
        <source>Exception %1: %2</source>
        <translation>예외 %1: %2</translation>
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
        <translation>사용법: kelvory [-C 폴더 | --default-folder] [--add]
데스크톱 알림 도우미: 각 일정의 시각에 알림을 표시하고 소리를 재생하며 일정의 동작을 실행합니다.

옵션:
  -C 폴더, --directory 폴더
                           먼저 폴더로 이동합니다. 프로그램은 작업 폴더에서 실행되며, 그 안에 qrd.mdb
                           (일정, kelvory-init으로 만듦), alarm.wav, FORM.INI가 있습니다
  --default-folder         ~/.local/share/kelvory ($XDG_DATA_HOME/kelvory)에서 실행하며, 없는 것은
                           kelvory-init처럼 먼저 준비합니다 (메뉴 항목이 이렇게 시작합니다)
  --add                    새 일정 마법사를 엽니다: 폴더에서 실행 중인 사본에서, 없으면 주 창이 표시되는
                           즉시 (메뉴 항목의 &quot;일정 추가&quot;)
  -h, --help               이 도움말을 표시하고 끝냅니다
  --version                버전과 라이선스를 표시하고 끝냅니다

설정: ~/.config/kelvory/kelvory.conf ([General] DownloadFolder=..., HomePage=...).
환경 변수: KELVORY_TRACE=1이면 시간 측정 줄을 표준 오류로 씁니다.

로그인 세션마다 사본 하나만 실행됩니다. 종료 코드: 정상 종료와 두 번째 사본은 0, 프로그램을 시작할 수
없을 때 (qrd.mdb 없음, 손상된 qrd.mdb, alarm.wav 없음) 1, 알 수 없는 옵션 (또는 -C와
--default-folder를 함께 사용) 2.
</translation>
    </message>
    <message>
        <source>%1 needs a folder</source>
        <translation>%1에는 폴더가 필요합니다</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>알 수 없는 옵션 %1</translation>
    </message>
    <message>
        <source>-C and --default-folder exclude each other</source>
        <translation>-C와 --default-folder는 함께 쓸 수 없습니다</translation>
    </message>
</context>
<context>
    <name>kelvory-ctl</name>
    <message>
        <source>%1 needs a value</source>
        <translation>%1에는 값이 필요합니다</translation>
    </message>
    <message>
        <source>%1 is given twice</source>
        <translation>%1이(가) 두 번 주어졌습니다</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>알 수 없는 옵션 %1</translation>
    </message>
    <message>
        <source>%1 is busy: gave up after waiting %2 ms for another program&apos;s lock; not done</source>
        <translation>%1 사용 중: 다른 프로그램의 잠금을 %2ms 기다린 뒤 포기했습니다. 실행하지 않았습니다</translation>
    </message>
    <message>
        <source>%1 does not exist (create it with kelvory-init)</source>
        <translation>%1이(가) 없습니다 (kelvory-init으로 만드십시오)</translation>
    </message>
    <message>
        <source>this minute</source>
        <translation>이번 분</translation>
    </message>
    <message>
        <source>in %1 min</source>
        <translation>%1분 뒤</translation>
    </message>
    <message>
        <source>in %1 h %2 min</source>
        <translation>%1시간 %2분 뒤</translation>
    </message>
    <message>
        <source>in %1 d %2 h</source>
        <translation>%1일 %2시간 뒤</translation>
    </message>
    <message>
        <source>--priority must be lowest, low, normal, high or highest, not &apos;%1&apos;</source>
        <translation>--priority는 lowest, low, normal, high, highest 중 하나여야 합니다. &quot;%1&quot;은(는) 안 됩니다</translation>
    </message>
    <message>
        <source>add needs a SUBJECT</source>
        <translation>add에는 제목이 필요합니다</translation>
    </message>
    <message>
        <source>add takes one SUBJECT (quote it): %1</source>
        <translation>add는 제목을 하나만 받습니다 (따옴표로 묶으십시오): %1</translation>
    </message>
    <message>
        <source>add needs --at WHEN</source>
        <translation>add에는 --at 시각이 필요합니다</translation>
    </message>
    <message>
        <source>%1 needs a non-empty value</source>
        <translation>%1에는 비어 있지 않은 값이 필요합니다</translation>
    </message>
    <message>
        <source>one action only, not %1</source>
        <translation>동작은 하나만 됩니다. %1은(는) 안 됩니다</translation>
    </message>
    <message>
        <source> and </source>
        <translation> 및 </translation>
    </message>
    <message>
        <source>--kill needs a program&apos;s file name</source>
        <translation>--kill에는 프로그램의 파일 이름이 필요합니다</translation>
    </message>
    <message>
        <source>no readable sound file %1</source>
        <translation>읽을 수 있는 소리 파일 %1이(가) 없습니다</translation>
    </message>
    <message>
        <source>--at %1</source>
        <translation>--at %1</translation>
    </message>
    <message>
        <source>, then %1</source>
        <translation>, 그다음 %1</translation>
    </message>
    <message>
        <source>list takes no arguments: %1</source>
        <translation>list는 인수를 받지 않습니다: %1</translation>
    </message>
    <message>
        <source>event %1: %2
</source>
        <translation>일정 %1: %2
</translation>
    </message>
    <message>
        <source>event %1: the repeat rule &quot;%2&quot; is none of daily, weekdays, weekly, monthly or yearly: it fires once
</source>
        <translation>일정 %1: 반복 규칙 &quot;%2&quot;은(는) daily, weekdays, weekly, monthly, yearly 중 어느 것도 아닙니다. 한 번 실행됩니다
</translation>
    </message>
    <message>
        <source>export takes no arguments: %1</source>
        <translation>export는 인수를 받지 않습니다: %1</translation>
    </message>
    <message>
        <source>-o is given twice</source>
        <translation>-o가 두 번 주어졌습니다</translation>
    </message>
    <message>
        <source>the events&apos; UIDs are not kept in %1: %2
</source>
        <translation>일정의 UID를 %1에 보관하지 못합니다: %2
</translation>
    </message>
    <message>
        <source>event %1 left out: %2
</source>
        <translation>일정 %1 빠짐: %2
</translation>
    </message>
    <message>
        <source>exported %1 events
</source>
        <translation>일정 %1개를 내보냈습니다
</translation>
    </message>
    <message>
        <source>cannot write %1: %2 (nothing written)</source>
        <translation>%1에 쓸 수 없음: %2 (아무것도 쓰지 않음)</translation>
    </message>
    <message>
        <source>exported %1 events to %2
</source>
        <translation>일정 %1개를 %2(으)로 내보냈습니다
</translation>
    </message>
    <message>
        <source>cannot read standard input</source>
        <translation>표준 입력을 읽을 수 없습니다</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>%1을(를) 읽을 수 없음: %2</translation>
    </message>
    <message>
        <source>line %1 %2 &quot;%3&quot;</source>
        <translation>%1번째 줄 %2 &quot;%3&quot;</translation>
    </message>
    <message>
        <source>import needs one FILE (or - for standard input)</source>
        <translation>import에는 파일이 하나 필요합니다 (표준 입력은 -)</translation>
    </message>
    <message>
        <source>standard input</source>
        <translation>표준 입력</translation>
    </message>
    <message>
        <source>%1:%2: %3; nothing imported</source>
        <translation>%1:%2: %3. 아무것도 가져오지 않음</translation>
    </message>
    <message>
        <source>%1: %2; nothing imported</source>
        <translation>%1: %2. 아무것도 가져오지 않음</translation>
    </message>
    <message>
        <source>%1 skipped: %2
</source>
        <translation>%1 건너뜀: %2
</translation>
    </message>
    <message>
        <source>%1 skipped: its UID %2 came before in this file
</source>
        <translation>%1 건너뜀: UID %2이(가) 이 파일에 이미 나왔습니다
</translation>
    </message>
    <message>
        <source>%1 skipped: %2 (--once-for-unsupported imports it once)
</source>
        <translation>%1 건너뜀: %2 (--once-for-unsupported이면 한 번 가져옴)
</translation>
    </message>
    <message>
        <source>%1 imported once: %2
</source>
        <translation>%1 한 번 가져옴: %2
</translation>
    </message>
    <message>
        <source>%1: its action &quot;%2&quot; is not imported, it only alarms (--with-actions keeps it)
</source>
        <translation>%1: 동작 &quot;%2&quot;은(는) 가져오지 않고 알람만 울립니다 (--with-actions이면 동작을 유지)
</translation>
    </message>
    <message>
        <source>%1 has no UID: importing it again adds it again
</source>
        <translation>%1에 UID가 없음: 다시 가져오면 다시 추가됩니다
</translation>
    </message>
    <message>
        <source>%1: event %2 changed meanwhile; left as it is
</source>
        <translation>%1: 일정 %2이(가) 그사이 바뀌었습니다. 그대로 둡니다
</translation>
    </message>
    <message>
        <source>imported %1 new, %2 updated, %3 unchanged; skipped %4 passed (--all imports them), %5 others
</source>
        <translation>가져옴: 새 일정 %1, 갱신 %2, 변경 없음 %3. 건너뜀: 지난 일정 %4 (--all이면 가져옴), 기타 %5
</translation>
    </message>
    <message>
        <source>sync takes no arguments: %1</source>
        <translation>sync는 인수를 받지 않습니다: %1</translation>
    </message>
    <message>
        <source>no calendar to sync with: %1 has no [Sync] Url=</source>
        <translation>동기화할 캘린더가 없음: %1에 [Sync] Url=이 없습니다</translation>
    </message>
    <message>
        <source>not brought in: %1
</source>
        <translation>가져오지 않음: %1
</translation>
    </message>
    <message>
        <source>%1 events the calendar no longer lists are kept here; &quot;kelvory-ctl sync --accept-deletions&quot; deletes them
</source>
        <translation>캘린더에서 더 이상 보이지 않는 일정 %1개를 여기에 남겨 둡니다. &quot;kelvory-ctl sync --accept-deletions&quot;로 삭제합니다
</translation>
    </message>
    <message>
        <source>sync with %1: %2 (%3 so far)</source>
        <translation>%1과(와) 동기화: %2 (지금까지 %3)</translation>
    </message>
    <message>
        <source>synced with %1: %2
</source>
        <translation>%1과(와) 동기화함: %2
</translation>
    </message>
    <message>
        <source>%1 needs at least one ID</source>
        <translation>%1에는 번호가 하나 이상 필요합니다</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not an event id (ids are whole numbers from 1)</source>
        <translation>&quot;%1&quot;은(는) 일정 번호가 아닙니다 (번호는 1부터의 정수)</translation>
    </message>
    <message>
        <source>removed %1</source>
        <translation>%1 삭제됨</translation>
    </message>
    <message>
        <source>refused %1</source>
        <translation>%1 거부됨</translation>
    </message>
    <message>
        <source>unrefused %1</source>
        <translation>%1 거부 취소됨</translation>
    </message>
    <message>
        <source>no event with id %1
</source>
        <translation>번호가 %1인 일정이 없습니다
</translation>
    </message>
    <message>
        <source>event %1 was changed by another program meanwhile; left as it is
</source>
        <translation>일정 %1을(를) 그사이 다른 프로그램이 바꿨습니다. 그대로 둡니다
</translation>
    </message>
    <message>
        <source>try &apos;kelvory-ctl --help&apos;
</source>
        <translation>&quot;kelvory-ctl --help&quot;를 참고하십시오
</translation>
    </message>
    <message>
        <source>%1 needs a folder</source>
        <translation>%1에는 폴더가 필요합니다</translation>
    </message>
    <message>
        <source>no command given (add, list, remove, refuse, unrefuse, export, import or sync)</source>
        <translation>명령이 없습니다 (add, list, remove, refuse, unrefuse, export, import, sync)</translation>
    </message>
    <message>
        <source>unknown command &apos;%1&apos; (add, list, remove, refuse, unrefuse, export, import or sync)</source>
        <translation>알 수 없는 명령 &quot;%1&quot; (add, list, remove, refuse, unrefuse, export, import, sync)</translation>
    </message>
    <message>
        <source>cannot change into %1</source>
        <translation>%1(으)로 이동할 수 없습니다</translation>
    </message>
    <message>
        <source>the program&apos;s formats recorded in clock-formats (%1) are not installed here; this command&apos;s own are used
</source>
        <translation>clock-formats에 기록된 프로그램의 형식 (%1)이 여기에 설치되어 있지 않습니다. 이 명령 자신의 형식을 씁니다
</translation>
    </message>
    <message>
        <source>&apos;YYYY-MM-DD HH:MM&apos;, &apos;YYYY-MM-DDTHH:MM&apos;, &apos;HH:MM&apos;, &apos;tomorrow HH:MM&apos;, &apos;+Nm&apos; or &apos;+Nh&apos;</source>
        <translation>&quot;YYYY-MM-DD HH:MM&quot;, &quot;YYYY-MM-DDTHH:MM&quot;, &quot;HH:MM&quot;, &quot;tomorrow HH:MM&quot;, &quot;+Nm&quot; 또는 &quot;+Nh&quot;</translation>
    </message>
    <message>
        <source>no time given: use %1</source>
        <translation>시각이 없습니다: %1을(를) 쓰십시오</translation>
    </message>
    <message>
        <source>&apos;%1&apos;: the count must be at least 1</source>
        <translation>&quot;%1&quot;: 수는 1 이상이어야 합니다</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is too far ahead</source>
        <translation>&quot;%1&quot;은(는) 너무 먼 미래입니다</translation>
    </message>
    <message>
        <source>&apos;%1&apos;: there is no day %2-%3-%4</source>
        <translation>&quot;%1&quot;: %2-%3-%4라는 날은 없습니다</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a time: use %2</source>
        <translation>&quot;%1&quot;은(는) 시각이 아닙니다: %2을(를) 쓰십시오</translation>
    </message>
    <message>
        <source>&apos;%1&apos;: the hour must be 00 to 23</source>
        <translation>&quot;%1&quot;: 시는 00~23이어야 합니다</translation>
    </message>
    <message>
        <source>&apos;%1&apos;: the minute must be 00 to 59</source>
        <translation>&quot;%1&quot;: 분은 00~59여야 합니다</translation>
    </message>
    <message>
        <source>&apos;%1&apos;: %2 does not occur on %3 (the clock skips it)</source>
        <translation>&quot;%1&quot;: %3에는 %2이(가) 없습니다 (시계가 건너뜀)</translation>
    </message>
    <message>
        <source>&apos;%1&apos; has passed: %2 is before now (%3)</source>
        <translation>&quot;%1&quot;은(는) 지났습니다: %2은(는) 지금 (%3)보다 이전입니다</translation>
    </message>
    <message>
        <source>--advance must be whole minutes from 1 to %1, not &apos;%2&apos;</source>
        <translation>--advance는 1에서 %1 사이의 정수 분이어야 합니다. &quot;%2&quot;은(는) 안 됩니다</translation>
    </message>
    <message>
        <source>--repeat %1: it ends (UNTIL) before --at</source>
        <translation>--repeat %1: --at보다 먼저 끝납니다 (UNTIL)</translation>
    </message>
    <message>
        <source>added %1: fires %2 %3 (%4, %5)%6%7
</source>
        <translation>%1 추가됨: 실행 %2 %3 (%4, %5)%6%7
</translation>
    </message>
    <message>
        <source>, warns %1 minutes before</source>
        <translation>, %1분 전에 미리 알림</translation>
    </message>
    <message>
        <source>--repeat must be daily, weekdays, weekly, monthly, yearly or an RFC 5545 rule (FREQ=...), not &apos;%1&apos;</source>
        <translation>--repeat는 daily, weekdays, weekly, monthly, yearly 또는 RFC 5545 규칙 (FREQ=...)이어야 합니다. &quot;%1&quot;은(는) 안 됩니다</translation>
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
        <translation>사용법: kelvory-ctl [-C 폴더] 명령 [인수]
터미널이나 스크립트에서 Kelvory의 일정을 추가하고, 목록을 보고, 거부하고, 삭제합니다. kelvory가 실행
중이든 아니든 동작하며, 실행 중인 kelvory는 이 명령이 쓴 내용을 실행합니다.

명령:
  add 제목 --at 시각 [동작] [--repeat 규칙] [--advance MIN] [--sound 파일] [--priority P] [--notes 텍스트]
      일정을 하나 추가하고 번호와 실행 시각을 표시합니다. 동작이 없으면 알람만 울립니다.
      동작은 다음 중 하나입니다:
        --run 명령          프로그램 실행 (셸 단어 규칙으로 나눈 명령줄, 셸은 쓰지 않음)
        --open 주소         웹 주소나 문서 열기
        --kill 이름         그 프로그램의 모든 프로세스 종료 (파일 이름, 폴더 부분은 버림)
        --download 주소     파일을 다운로드 폴더로 다운로드
        --shutdown          컴퓨터 끄기
        --restart           컴퓨터 다시 시작
      --repeat 규칙         실행할 때마다 다시 실행: daily (매일), weekdays (월요일부터 금요일), weekly
                            (매주), monthly (같은 날, 그날이 없는 달은 말일), yearly (매년, 2월 29일은
                            다른 해에 2월 28일) 또는
                            FREQ=WEEKLY;INTERVAL=2;BYDAY=MO,WE;UNTIL=20270331T235959 같은 RFC 5545 규칙
                            (UNTIL은 현지 시간, --at의 시각이 첫 회차이며 COUNT는 그것도 셈); 없으면 한 번
      --advance MIN         회차마다 MIN분 전에 미리 알림 (알림과 소리만, 동작은 하지 않음)
      --sound 파일          alarm.wav 대신 파일 재생 (있어야 함, 전체 경로로 저장)
      --priority P          lowest, low, normal, high, highest (또는 0~4)
      --notes 텍스트        자유 메모
  list [--all] [--json]
      일정을 시각 순으로 표시합니다: 번호, 시각 (사용자의 날짜와 시간 형식), 반복 규칙 (캘린더 규칙은
      말로), 종류, 상태, 제목, 경로. 열보다 긴 텍스트는 잘리고 &quot;…&quot;로 끝납니다. 지난 일정은 --all이
      없으면 빠지며, 반복 일정은 항상 표시됩니다 (kelvory가 시작할 때 다음 회차로 옮김). 날짜나 시간이
      시계가 쓰는 방식으로 쓰이지 않은 일정은 항상 &quot;never due&quot;로 표시됩니다 (이유는 표준 오류로): 절대
      실행되지 않습니다. --json은 스크립트용으로 각 일정의 모든 열을 그대로 출력하며, &quot;state&quot;는
      upcoming, passed 또는 never, &quot;due&quot;는 YYYY-MM-DDTHH:MM (never이면 null), &quot;problem&quot;, &quot;repeat&quot;
      (저장된 REPEAT 텍스트), &quot;rule&quot; (once, daily, ..., 캘린더 규칙은 custom; 규칙이 아닌 텍스트는 null:
      한 번 실행됨), &quot;words&quot; (목록에 표시되는 규칙의 말: &quot;2주마다 월요일과 수요일, 31.03.2027까지&quot;)를
      담습니다.
  export [--all] [-o 파일]
      일정을 iCalendar 파일 (RFC 5545)로 표준 출력이나 파일에 씁니다: 목록에 보이는 일정이며, --all이면
      지난 일정도 포함합니다. 절대 실행되지 않는 일정은 빠지고 표준 오류에 표시됩니다.
  import [--all] [--once-for-unsupported] [--with-actions] 파일|-
      iCalendar 파일 (-이면 표준 입력)의 일정 (VEVENT)과 할 일 (VTODO)을 시작이나 마감 시각에 현지
      시간으로 추가하며, 시작보다 정수 분만큼 앞선 알람은 미리 알림이 됩니다 (다른 알람이면 대신 그
      알람의 시각에 실행). 알람이 없는 종일 일정은 09:00입니다. 이미 가져온 일정 (같은 UID)은 바뀐
      부분이 갱신되므로, 같은 파일을 다시 가져와도 아무것도 늘지 않습니다. 지난 일정은 --all이 없으면
      건너뜁니다. 규칙, 그 예외 (EXDATE), 시작 전 알람 (미리 알림)은 가져오며, 옮겨진 회차
      (RECURRENCE-ID)는 별도의 일정으로 가져옵니다. Kelvory가 따를 수 없는 반복 규칙 (여러 RRULE, RDATE,
      매초 등)의 일정은 그 일정과 이유를 밝히고 건너뛰거나, --once-for-unsupported이면 한 번만
      가져옵니다. kelvory-ctl export가 쓴 동작 (실행, 열기, 종료, 다운로드, 끄기, 다시 시작)은
      --with-actions일 때만 가져오며, 없으면 그 일정은 알람만 울립니다. 읽을 수 없는 파일은 해당 줄과
      함께 거부하고 아무것도 쓰지 않습니다.
  sync [--accept-deletions]
      설정 파일 [Sync] 절의 CalDAV 캘린더 (Url, User; 암호는 Secret Service나 ~/.netrc에서)와 일정을 한 번
      동기화합니다: 여기서 바뀐 것을 보내고, 저쪽에서 바뀐 것을 쓰고, 어느 쪽에서든 삭제된 것을
      삭제합니다. 서버에 연결할 수 없거나 거부하거나 목록이 불완전하면 이유와 함께 종료 코드 1입니다.
      먼저 한 일은 그대로 남고, 다음 동기화는 거기서부터 이어집니다. 캘린더가 동기화된 일정의 절반
      넘게를 한꺼번에 빼면, --accept-deletions를 주거나 캘린더가 다시 목록에 올릴 때까지 여기에 남깁니다.
  remove 번호...            일정을 삭제합니다
  refuse 번호...            일정을 거부됨으로 표시합니다 (취소선, 시각이 되면 그래도 실행됨)
  unrefuse 번호...          그 표시를 없앱니다

시각은 다음 중 하나입니다:
  2026-12-24 09:00   2026-12-24T09:00   날짜와 분
  09:00              오늘, 그 분이 지났으면 내일
  today 09:00        오늘만
  tomorrow 09:00     내일
  +15m  +2h          지금부터 몇 분 또는 몇 시간 뒤
현재 분은 아직 지나지 않은 것으로 봅니다. 그보다 이른 분은 거부됩니다.

옵션:
  -C 폴더, --directory 폴더
                           먼저 폴더로 이동합니다 (qrd.mdb가 있는 폴더, kelvory -C와 같음)
  --own-formats            폴더에서 실행되는 프로그램이 아니라 이 명령의 LC_TIME 형식으로 날짜와 시간을
                           읽고 씁니다
  -h, --help               이 도움말을 표시하고 끝냅니다
  --version                버전과 라이선스를 표시하고 끝냅니다

일정 파일 qrd.mdb는 여기서 만들지 않습니다 (kelvory-init이 만듦). 날짜와 시간은 실행 중인 kelvory가 비교에
쓰고 폴더의 clock-formats에 기록한 형식으로 씁니다. 그 파일이 없으면 (또는 --own-formats이면) LC_TIME
로캘 (LC_ALL, 다음 LC_TIME, 다음 LANG)의 형식입니다. 쓰기는 모두 다른 프로그램의 잠금을 최대 3초 기다리고,
하나의 트랜잭션이며, 이 명령이 읽은 내용을 아직 지닌 일정만 바꿉니다. 번호는 SQLite 행 ID이며, 일정이
삭제된 뒤 같은 번호가 다시 쓰일 수 있습니다.

종료 코드: 0 완료, 1 거부 (지난 시각, 그런 번호 없음, qrd.mdb 없음, 파일이 사용 중이거나 그사이 바뀜, 읽을
수 없는 iCalendar 파일, 동기화 실패), 2 이해할 수 없는 명령줄.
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
        <translation>사용법: kelvory-init [폴더]
kelvory의 작업 폴더를 준비합니다: 폴더 (기본값 ~/.local/share/kelvory),
빈 일정 파일 qrd.mdb (본인만 읽을 수 있음), 내장 알람 소리 alarm.wav를 만듭니다.
이미 있는 파일은 그대로 둡니다.

옵션:
  -h, --help  이 도움말을 표시하고 끝냅니다
  --version   버전과 라이선스를 표시하고 끝냅니다
  --          옵션의 끝: 뒤에 오는 것은 &quot;-&quot;로 시작해도 폴더입니다

종료 코드: 0 완료 (파일이 이미 있었을 때도), 1 만들 수 없는 폴더나 파일, 2 이해할 수 없는 명령줄.
</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>알 수 없는 옵션 %1</translation>
    </message>
    <message>
        <source>one DIR only, not %1</source>
        <translation>폴더는 하나만 됩니다. %1은(는) 안 됩니다</translation>
    </message>
</context>
<context>
    <name>kelvory::AlertWindow</name>
    <message>
        <source>Kelvory alert</source>
        <translation>Kelvory 알림</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>이전</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>다음</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>Snooze</source>
        <translation>다시 알림</translation>
    </message>
    <message>
        <source>%1 minutes</source>
        <translation>%1분</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <source>Kelvory alert %1</source>
        <translation>Kelvory 알림 %1</translation>
    </message>
    <message>
        <source>Snoozes for five minutes; its menu (Menu key or Shift+F10) has the other lengths</source>
        <translation>5분 후에 다시 알립니다. 다른 시간은 메뉴(메뉴 키 또는 Shift+F10)에 있습니다</translation>
    </message>
</context>
<context>
    <name>kelvory::ClockPicker</name>
    <message>
        <source>Left click: hour, right click: minute</source>
        <translation>왼쪽 클릭: 시, 오른쪽 클릭: 분</translation>
    </message>
    <message>
        <source>Arrow keys: a minute; Page Up and Page Down: an hour</source>
        <translation>화살표 키: 1분, Page Up과 Page Down: 1시간</translation>
    </message>
    <message>
        <source>Morning or afternoon: %1</source>
        <translation>오전 또는 오후: %1</translation>
    </message>
</context>
<context>
    <name>kelvory::DatePicker</name>
    <message>
        <source>Previous month</source>
        <translation>이전 달</translation>
    </message>
    <message>
        <source>Next month</source>
        <translation>다음 달</translation>
    </message>
    <message>
        <source>Open the calendar</source>
        <translation>달력 열기</translation>
    </message>
</context>
<context>
    <name>kelvory::DesktopNotifications</name>
    <message>
        <source>Dismiss</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>Snooze %1 minutes</source>
        <translation>%1분 후 다시 알림</translation>
    </message>
</context>
<context>
    <name>kelvory::Dispatcher</name>
    <message>
        <source>&apos;%1&apos;: %2. Alarms still fire, but fired events cannot be removed from it; each fires once while the program runs.</source>
        <translation>“%1”: %2. 알람은 계속 울리지만 실행된 일정을 파일에서 제거할 수 없습니다. 프로그램이 실행되는 동안 각 일정은 한 번씩 실행됩니다.</translation>
    </message>
    <message>
        <source>Sound not played: %1 (%2).</source>
        <translation>소리를 재생하지 못했습니다: %1 (%2).</translation>
    </message>
    <message>
        <source>Sound not played: %1 (%2); %3 instead.</source>
        <translation>소리를 재생하지 못했습니다: %1 (%2). 대신 %3을(를) 재생합니다.</translation>
    </message>
    <message>
        <source>Sound not played: %1 (%2), nor %3 (%4).</source>
        <translation>소리를 재생하지 못했습니다: %1 (%2), %3 (%4)도 재생하지 못했습니다.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; came from the calendar with the action &quot;%2&quot;, which this computer did not give it: here it only alerts. Edit it here to let it run here.</source>
        <translation>“%1”은(는) 이 컴퓨터가 지정하지 않은 동작 “%2”과(와) 함께 캘린더에서 왔습니다. 여기서는 알림만 표시합니다. 여기서 동작이 실행되게 하려면 여기서 편집하십시오.</translation>
    </message>
</context>
<context>
    <name>kelvory::Download</name>
    <message>
        <source>no data for %1 s</source>
        <translation>%1초 동안 데이터 없음</translation>
    </message>
    <message>
        <source>not a web address</source>
        <translation>웹 주소가 아님</translation>
    </message>
    <message>
        <source>the address names no file</source>
        <translation>주소가 파일을 가리키지 않음</translation>
    </message>
    <message>
        <source>too many redirects (%1)</source>
        <translation>리디렉션이 너무 많음(%1)</translation>
    </message>
    <message>
        <source>cannot create the folder &apos;%1&apos;</source>
        <translation>폴더 “%1”을(를) 만들 수 없음</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is a link; nothing is written through it</source>
        <translation>“%1”은(는) 링크이므로 이를 통해 아무것도 쓰지 않음</translation>
    </message>
    <message>
        <source>cannot create &apos;%1&apos;: %2</source>
        <translation>“%1”을(를) 만들 수 없음: %2</translation>
    </message>
    <message>
        <source>I/O error: %1</source>
        <translation>입출력 오류: %1</translation>
    </message>
    <message>
        <source>%1 (download of &apos;%2&apos;)</source>
        <translation>%1(“%2” 다운로드)</translation>
    </message>
    <message>
        <source>Download of &apos;%1&apos; failed: %2</source>
        <translation>“%1” 다운로드 실패: %2</translation>
    </message>
    <message>
        <source>Kelvory&apos;s network module cannot be loaded (%1)</source>
        <translation>Kelvory의 네트워크 모듈을 불러올 수 없습니다 (%1)</translation>
    </message>
</context>
<context>
    <name>kelvory::DownloadProgress</name>
    <message>
        <source>%1 bytes</source>
        <translation>%1바이트</translation>
    </message>
    <message>
        <source>%1 KB</source>
        <translation>%1KB</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1MB</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>다운로드 중</translation>
    </message>
    <message>
        <source>File :</source>
        <translation>파일:</translation>
    </message>
    <message>
        <source>Progress :</source>
        <translation>진행률:</translation>
    </message>
    <message>
        <source>Transfer rate :</source>
        <translation>전송 속도:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>File : %1 from %2</source>
        <translation>파일: %2의 %1</translation>
    </message>
    <message>
        <source>Progress : %1 of %2</source>
        <translation>진행률: %1 / %2</translation>
    </message>
    <message>
        <source>Progress : %1</source>
        <translation>진행률: %1</translation>
    </message>
    <message>
        <source>Transfer rate : %1/s</source>
        <translation>전송 속도: %1/초</translation>
    </message>
    <message>
        <source>Transfer rate : no data for %1 s</source>
        <translation>전송 속도: %1초 동안 데이터 없음</translation>
    </message>
    <message>
        <source>Download failed</source>
        <translation>다운로드 실패</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
</context>
<context>
    <name>kelvory::EventListModel</name>
    <message>
        <source>None</source>
        <translation>없음</translation>
    </message>
    <message>
        <source>Subject</source>
        <translation>제목</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>동작</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>시간</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>날짜</translation>
    </message>
    <message>
        <source>Repeats</source>
        <translation>반복</translation>
    </message>
    <message>
        <source>Once</source>
        <translation>한 번</translation>
    </message>
    <message>
        <source>Refused</source>
        <translation>거부됨</translation>
    </message>
    <message>
        <source>Not refused</source>
        <translation>거부 안 됨</translation>
    </message>
</context>
<context>
    <name>kelvory::RepeatWords</name>
    <message>
        <source>Monday</source>
        <translation>월요일</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>화요일</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>수요일</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>목요일</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>금요일</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>토요일</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>일요일</translation>
    </message>
    <message>
        <source>January</source>
        <translation>1월</translation>
    </message>
    <message>
        <source>February</source>
        <translation>2월</translation>
    </message>
    <message>
        <source>March</source>
        <translation>3월</translation>
    </message>
    <message>
        <source>April</source>
        <translation>4월</translation>
    </message>
    <message>
        <source>May</source>
        <translation>5월</translation>
    </message>
    <message>
        <source>June</source>
        <translation>6월</translation>
    </message>
    <message>
        <source>July</source>
        <translation>7월</translation>
    </message>
    <message>
        <source>August</source>
        <translation>8월</translation>
    </message>
    <message>
        <source>September</source>
        <translation>9월</translation>
    </message>
    <message>
        <source>October</source>
        <translation>10월</translation>
    </message>
    <message>
        <source>November</source>
        <translation>11월</translation>
    </message>
    <message>
        <source>December</source>
        <translation>12월</translation>
    </message>
    <message>
        <source>month %1</source>
        <translation>%1번째 달</translation>
    </message>
    <message>
        <source>%1 and %2 more</source>
        <translation>%1 외 %2개</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <comment>the last two items of a list</comment>
        <translation>%1 및 %2</translation>
    </message>
    <message>
        <source>first</source>
        <translation>첫째</translation>
    </message>
    <message>
        <source>second</source>
        <translation>둘째</translation>
    </message>
    <message>
        <source>third</source>
        <translation>셋째</translation>
    </message>
    <message>
        <source>fourth</source>
        <translation>넷째</translation>
    </message>
    <message>
        <source>fifth</source>
        <translation>다섯째</translation>
    </message>
    <message>
        <source>last</source>
        <translation>마지막</translation>
    </message>
    <message>
        <source>second to last</source>
        <translation>끝에서 둘째</translation>
    </message>
    <message>
        <source>third to last</source>
        <translation>끝에서 셋째</translation>
    </message>
    <message>
        <source>number %1</source>
        <translation>%1번째</translation>
    </message>
    <message>
        <source>number %1 from the end</source>
        <translation>끝에서 %1번째</translation>
    </message>
    <message>
        <source>the first %1</source>
        <comment>a weekday</comment>
        <translation>첫째 %1</translation>
    </message>
    <message>
        <source>the second %1</source>
        <comment>a weekday</comment>
        <translation>둘째 %1</translation>
    </message>
    <message>
        <source>the third %1</source>
        <comment>a weekday</comment>
        <translation>셋째 %1</translation>
    </message>
    <message>
        <source>the fourth %1</source>
        <comment>a weekday</comment>
        <translation>넷째 %1</translation>
    </message>
    <message>
        <source>the fifth %1</source>
        <comment>a weekday</comment>
        <translation>다섯째 %1</translation>
    </message>
    <message>
        <source>the last %1</source>
        <comment>a weekday</comment>
        <translation>마지막 %1</translation>
    </message>
    <message>
        <source>the second to last %1</source>
        <comment>a weekday</comment>
        <translation>끝에서 둘째 %1</translation>
    </message>
    <message>
        <source>%1 number %2</source>
        <comment>a weekday and its place</comment>
        <translation>%2번째 %1</translation>
    </message>
    <message>
        <source>%1 number %2 from the end</source>
        <comment>a weekday and its place</comment>
        <translation>끝에서 %2번째 %1</translation>
    </message>
    <message>
        <source>%1 from the end</source>
        <translation>끝에서 %1</translation>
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
        <translation>“%1”(날짜 아님)</translation>
    </message>
    <message>
        <source>except %1</source>
        <translation>%1 제외</translation>
    </message>
    <message>
        <source>Every %1 seconds</source>
        <translation>%1초마다</translation>
    </message>
    <message>
        <source>Every second</source>
        <translation>매초</translation>
    </message>
    <message>
        <source>Every %1 minutes</source>
        <translation>%1분마다</translation>
    </message>
    <message>
        <source>Every minute</source>
        <translation>매분</translation>
    </message>
    <message>
        <source>Every %1 hours</source>
        <translation>%1시간마다</translation>
    </message>
    <message>
        <source>Every hour</source>
        <translation>매시간</translation>
    </message>
    <message>
        <source>Hourly</source>
        <translation>매시간</translation>
    </message>
    <message>
        <source>Every %1 days</source>
        <translation>%1일마다</translation>
    </message>
    <message>
        <source>Every day</source>
        <translation>매일</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>매일</translation>
    </message>
    <message>
        <source>Every %1 weeks</source>
        <translation>%1주마다</translation>
    </message>
    <message>
        <source>Every week</source>
        <translation>매주</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>매주</translation>
    </message>
    <message>
        <source>Every %1 months</source>
        <translation>%1개월마다</translation>
    </message>
    <message>
        <source>Every month</source>
        <translation>매월</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>매월</translation>
    </message>
    <message>
        <source>Every %1 years</source>
        <translation>%1년마다</translation>
    </message>
    <message>
        <source>Every year</source>
        <translation>매년</translation>
    </message>
    <message>
        <source>Yearly</source>
        <translation>매년</translation>
    </message>
    <message>
        <source>only the %1 of these in each week</source>
        <translation>그중 각 주의 %1만</translation>
    </message>
    <message>
        <source>only the %1 of these in each month</source>
        <translation>그중 각 달의 %1만</translation>
    </message>
    <message>
        <source>only the %1 of these in each year</source>
        <translation>그중 각 해의 %1만</translation>
    </message>
    <message>
        <source>only the %1 of these in each day</source>
        <translation>그중 각 날의 %1만</translation>
    </message>
    <message>
        <source>only the %1 of these in each period</source>
        <translation>그중 각 기간의 %1만</translation>
    </message>
    <message>
        <source>in the %1 calendar</source>
        <translation>%1 역법 기준</translation>
    </message>
    <message>
        <source>%1 (leap month)</source>
        <translation>%1(윤달)</translation>
    </message>
    <message>
        <source>in %1</source>
        <comment>months</comment>
        <translation>%1에</translation>
    </message>
    <message>
        <source>in week %1 of the year</source>
        <translation>연중 %1번째 주에</translation>
    </message>
    <message>
        <source>on day %1 of the year</source>
        <translation>연중 %1번째 날에</translation>
    </message>
    <message>
        <source>on day %1</source>
        <comment>of the month</comment>
        <translation>%1일에</translation>
    </message>
    <message>
        <source>the last day</source>
        <translation>마지막 날</translation>
    </message>
    <message>
        <source>day %1 from the end</source>
        <translation>끝에서 %1번째 날</translation>
    </message>
    <message>
        <source>day %1</source>
        <translation>%1일</translation>
    </message>
    <message>
        <source>on %1</source>
        <comment>days of the month</comment>
        <translation>%1에</translation>
    </message>
    <message>
        <source>(months without day %1 are left out)</source>
        <translation>(%1일이 없는 달은 건너뜀)</translation>
    </message>
    <message>
        <source>on Monday to Friday</source>
        <translation>월요일부터 금요일까지</translation>
    </message>
    <message>
        <source>on %1</source>
        <comment>weekdays</comment>
        <translation>%1에</translation>
    </message>
    <message>
        <source>at hour %1</source>
        <translation>%1시에</translation>
    </message>
    <message>
        <source>at minute %1</source>
        <translation>%1분에</translation>
    </message>
    <message>
        <source>at second %1</source>
        <translation>%1초에</translation>
    </message>
    <message>
        <source>(weeks start on %1)</source>
        <translation>(한 주는 %1부터 시작)</translation>
    </message>
    <message>
        <source>a day a month lacks falls on the day before</source>
        <translation>달에 없는 날짜는 전날로 옮김</translation>
    </message>
    <message>
        <source>a day a month lacks falls on the day after</source>
        <translation>달에 없는 날짜는 다음 날로 옮김</translation>
    </message>
    <message>
        <source>once</source>
        <translation>1회</translation>
    </message>
    <message>
        <source>%1 times</source>
        <translation>%1회</translation>
    </message>
    <message>
        <source>until %1</source>
        <translation>%1까지</translation>
    </message>
    <message>
        <source>with &quot;%1&quot;, which Kelvory does not read</source>
        <translation>Kelvory가 읽지 않는 “%1” 포함</translation>
    </message>
    <message>
        <source>Once: &quot;%1&quot; is no repeat rule Kelvory reads</source>
        <translation>한 번: “%1”은(는) Kelvory가 읽을 수 있는 반복 규칙이 아닙니다</translation>
    </message>
    <message>
        <source>Once: Kelvory does not follow the rule &quot;%1&quot;</source>
        <translation>한 번: Kelvory는 “%1” 규칙을 따르지 않습니다</translation>
    </message>
</context>
<context>
    <name>kelvory::RuleEditor</name>
    <message>
        <source>Custom repeat</source>
        <translation>사용자 지정 반복</translation>
    </message>
    <message>
        <source>Every</source>
        <translation>간격</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>단위</translation>
    </message>
    <message>
        <source>On</source>
        <translation>요일</translation>
    </message>
    <message>
        <source>Mo</source>
        <translation>월</translation>
    </message>
    <message>
        <source>Tu</source>
        <translation>화</translation>
    </message>
    <message>
        <source>We</source>
        <translation>수</translation>
    </message>
    <message>
        <source>Th</source>
        <translation>목</translation>
    </message>
    <message>
        <source>Fr</source>
        <translation>금</translation>
    </message>
    <message>
        <source>Sa</source>
        <translation>토</translation>
    </message>
    <message>
        <source>Su</source>
        <translation>일</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>월요일</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>화요일</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>수요일</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>목요일</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>금요일</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>토요일</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>일요일</translation>
    </message>
    <message>
        <source>On day</source>
        <translation>날짜</translation>
    </message>
    <message>
        <source>Day of the month</source>
        <translation>매월 날짜</translation>
    </message>
    <message>
        <source>On the</source>
        <translation>요일</translation>
    </message>
    <message>
        <source>first</source>
        <translation>첫째</translation>
    </message>
    <message>
        <source>second</source>
        <translation>둘째</translation>
    </message>
    <message>
        <source>third</source>
        <translation>셋째</translation>
    </message>
    <message>
        <source>fourth</source>
        <translation>넷째</translation>
    </message>
    <message>
        <source>last</source>
        <translation>마지막</translation>
    </message>
    <message>
        <source>Which weekday of the month</source>
        <translation>매월 몇째 요일</translation>
    </message>
    <message>
        <source>Weekday</source>
        <translation>요일</translation>
    </message>
    <message>
        <source>Ends</source>
        <translation>종료</translation>
    </message>
    <message>
        <source>never</source>
        <translation>안 함</translation>
    </message>
    <message>
        <source>on</source>
        <translation>날짜</translation>
    </message>
    <message>
        <source>after</source>
        <translation>반복</translation>
    </message>
    <message>
        <source>Last day</source>
        <translation>마지막 날</translation>
    </message>
    <message>
        <source>Times</source>
        <translation>횟수</translation>
    </message>
    <message>
        <source>times</source>
        <translation>회 후</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>day</source>
        <translation>일</translation>
    </message>
    <message>
        <source>week</source>
        <translation>주</translation>
    </message>
    <message>
        <source>month</source>
        <translation>개월</translation>
    </message>
    <message>
        <source>year</source>
        <translation>년</translation>
    </message>
    <message>
        <source>days</source>
        <translation>일</translation>
    </message>
    <message>
        <source>weeks</source>
        <translation>주</translation>
    </message>
    <message>
        <source>months</source>
        <translation>개월</translation>
    </message>
    <message>
        <source>years</source>
        <translation>년</translation>
    </message>
    <message>
        <source>Ends on: &quot;%1&quot; is no date.</source>
        <translation>종료 날짜: “%1”은(는) 날짜가 아닙니다.</translation>
    </message>
    <message>
        <source>No day of this rule falls on or after %1.</source>
        <translation>%1 당일이나 그 이후에 해당하는 이 규칙의 날이 없습니다.</translation>
    </message>
    <message>
        <source>The event moves to its first day, %1.</source>
        <translation>일정이 첫날인 %1(으)로 옮겨집니다.</translation>
    </message>
    <message>
        <source>OK replaces: %1</source>
        <translation>확인 시 대체: %1</translation>
    </message>
</context>
<context>
    <name>kelvory::TForm2</name>
    <message>
        <source>If you want to finish wizard, you should fill Step-1.</source>
        <translation>마법사를 마치려면 1단계를 채우십시오.</translation>
    </message>
    <message>
        <source>This moment has passed: choose a later date or time.</source>
        <translation>이미 지난 시각입니다. 더 늦은 날짜나 시간을 선택하십시오.</translation>
    </message>
    <message>
        <source>This event fell due or was deleted while you were editing it, so it can no longer be saved. Close the wizard and add it again.</source>
        <translation>편집하는 동안 일정의 시각이 되었거나 일정이 삭제되어 저장할 수 없습니다. 마법사를 닫고 다시 추가하십시오.</translation>
    </message>
    <message>
        <source>Add Event</source>
        <translation>일정 추가</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>Step 1</source>
        <translation>1단계</translation>
    </message>
    <message>
        <source>Step 2</source>
        <translation>2단계</translation>
    </message>
    <message>
        <source>Quick</source>
        <translation>빠른 알림</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>마침</translation>
    </message>
    <message>
        <source>Choose the program or file</source>
        <translation>프로그램 또는 파일 선택</translation>
    </message>
    <message>
        <source>Choose the sound file</source>
        <translation>소리 파일 선택</translation>
    </message>
    <message>
        <source>Subject</source>
        <translation>제목</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>날짜</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>시간</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>동작</translation>
    </message>
    <message>
        <source>Priority</source>
        <translation>우선순위</translation>
    </message>
    <message>
        <source>Lowest</source>
        <translation>가장 낮음</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>낮음</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>보통</translation>
    </message>
    <message>
        <source>High</source>
        <translation>높음</translation>
    </message>
    <message>
        <source>Highest</source>
        <translation>가장 높음</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>반복</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>소리</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>메모</translation>
    </message>
    <message>
        <source>* You don&apos;t have to fill this step.</source>
        <translation>* 이 단계는 채우지 않아도 됩니다.</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>오늘</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>완료</translation>
    </message>
    <message>
        <source>Don&apos;t fill other step</source>
        <translation>다른 단계는 채우지 않아도 됩니다</translation>
    </message>
    <message>
        <source>If you don&apos;t select event, alarm will be started.</source>
        <translation>동작을 선택하지 않으면 알람만 울립니다.</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>찾아보기</translation>
    </message>
    <message>
        <source>%1 is now &quot;%2&quot;</source>
        <translation>%1 값이 이제 “%2”입니다</translation>
    </message>
    <message>
        <source>This event was changed elsewhere: %1. Choose Finish again to save yours.</source>
        <translation>이 일정이 다른 곳에서 변경되었습니다: %1. 변경 내용을 저장하려면 “마침”을 다시 선택하십시오.</translation>
    </message>
    <message>
        <source>Not saved: %1</source>
        <translation>저장하지 못함: %1</translation>
    </message>
    <message>
        <source>Closes the wizard without saving (Escape)</source>
        <translation>저장하지 않고 마법사를 닫습니다(Esc)</translation>
    </message>
    <message>
        <source>Wizard steps</source>
        <translation>마법사 단계</translation>
    </message>
    <message>
        <source>Program, address or file</source>
        <translation>프로그램, 주소 또는 파일</translation>
    </message>
    <message>
        <source>Clock face</source>
        <translation>시계 문자판</translation>
    </message>
    <message>
        <source>Browse for the sound file</source>
        <translation>소리 파일 찾아보기</translation>
    </message>
    <message>
        <source>Browse for the program or file</source>
        <translation>프로그램 또는 파일 찾아보기</translation>
    </message>
    <message>
        <source>None</source>
        <translation>없음</translation>
    </message>
    <message>
        <source>1 day before</source>
        <translation>1일 전</translation>
    </message>
    <message>
        <source>%1 days before</source>
        <translation>%1일 전</translation>
    </message>
    <message>
        <source>1 hour before</source>
        <translation>1시간 전</translation>
    </message>
    <message>
        <source>%1 hours before</source>
        <translation>%1시간 전</translation>
    </message>
    <message>
        <source>1 minute before</source>
        <translation>1분 전</translation>
    </message>
    <message>
        <source>%1 minutes before</source>
        <translation>%1분 전</translation>
    </message>
    <message>
        <source>Custom…</source>
        <translation>사용자 지정…</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>미리 알림</translation>
    </message>
    <message>
        <source>Warning before the event</source>
        <translation>일정 전 미리 알림</translation>
    </message>
    <message>
        <source>No day of the repeat rule falls on or after the event&apos;s date: choose another rule or date.</source>
        <translation>일정 날짜 당일이나 그 이후에 해당하는 반복 규칙의 날이 없습니다. 다른 규칙이나 날짜를 선택하십시오.</translation>
    </message>
</context>
<context>
    <name>kelvory::TForm3</name>
    <message>
        <source>the command line &apos;%1&apos; has a quote that is not closed</source>
        <translation>명령줄 “%1”에 닫히지 않은 따옴표가 있음</translation>
    </message>
    <message>
        <source>the command line is empty</source>
        <translation>명령줄이 비어 있음</translation>
    </message>
    <message>
        <source>&apos;%1&apos; could not be started</source>
        <translation>“%1”을(를) 시작할 수 없음</translation>
    </message>
    <message>
        <source>no program to start in &apos;%1&apos; (not found, or not executable)</source>
        <translation>“%1”에 시작할 프로그램이 없음(찾을 수 없거나 실행할 수 없음)</translation>
    </message>
    <message>
        <source>the system refused to power off (%1)</source>
        <translation>시스템이 전원 끄기를 거부함(%1)</translation>
    </message>
    <message>
        <source>the system refused to restart (%1)</source>
        <translation>시스템이 다시 시작을 거부함(%1)</translation>
    </message>
    <message>
        <source>&apos;%1&apos; was not opened: %2</source>
        <translation>&apos;%1&apos;을(를) 열지 못함: %2</translation>
    </message>
    <message>
        <source>the desktop&apos;s opener (xdg-open) could not be started</source>
        <translation>데스크톱의 여는 프로그램(xdg-open)을 시작할 수 없음</translation>
    </message>
</context>
<context>
    <name>kelvory::TForm4</name>
    <message>
        <source>Main</source>
        <translation>메인 창</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>불러오는 중…</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>추가</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>편집</translation>
    </message>
    <message>
        <source>Home page</source>
        <translation>홈페이지</translation>
    </message>
    <message>
        <source>Minimise</source>
        <translation>최소화</translation>
    </message>
    <message>
        <source>Refuse</source>
        <translation>거부</translation>
    </message>
    <message>
        <source>Unrefuse</source>
        <translation>거부 취소</translation>
    </message>
    <message>
        <source>Program still running...</source>
        <translation>프로그램이 이미 실행 중입니다…</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was changed by another program meanwhile and is not refused; the list shows it as it is now.</source>
        <translation>“%1”이(가) 그동안 다른 프로그램에서 변경되어 거부하지 않았습니다. 목록에 현재 상태가 표시됩니다.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was changed by another program meanwhile and is not restored; the list shows it as it is now.</source>
        <translation>“%1”이(가) 그동안 다른 프로그램에서 변경되어 거부를 취소하지 않았습니다. 목록에 현재 상태가 표시됩니다.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be refused: %2</source>
        <translation>“%1”을(를) 거부할 수 없습니다: %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be restored: %2</source>
        <translation>“%1”의 거부를 취소할 수 없습니다: %2</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>표시</translation>
    </message>
    <message>
        <source>Add event…</source>
        <translation>일정 추가…</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>종료</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>일정</translation>
    </message>
    <message>
        <source>Delete the event &quot;%1&quot;?</source>
        <translation>일정 “%1”을(를) 삭제하시겠습니까?</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was changed by another program meanwhile and is not deleted; the list shows it as it is now.</source>
        <translation>“%1”이(가) 그동안 다른 프로그램에서 변경되어 삭제하지 않았습니다. 목록에 현재 상태가 표시됩니다.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be deleted: %2</source>
        <translation>“%1”을(를) 삭제할 수 없습니다: %2</translation>
    </message>
    <message>
        <source>Start at login</source>
        <translation>로그인할 때 시작</translation>
    </message>
    <message>
        <source>Kelvory cannot be set to start at login: %1 (%2)</source>
        <translation>Kelvory가 로그인할 때 시작되도록 설정할 수 없습니다: %1 (%2)</translation>
    </message>
    <message>
        <source>Kelvory still starts at login: %1 cannot be removed (%2)</source>
        <translation>Kelvory가 계속 로그인할 때 시작됩니다: %1을(를) 제거할 수 없습니다(%2)</translation>
    </message>
    <message>
        <source>Show alerts</source>
        <translation>알림 보기</translation>
    </message>
    <message>
        <source>Return or F2: edit; Insert or Ctrl+N: add; Space: refuse or unrefuse; Delete: delete; F6: the alert; menu key or Shift+F10: the row&apos;s menu, with Skip next for a series</source>
        <translation>Return 또는 F2: 편집; Insert 또는 Ctrl+N: 추가; Space: 거부 또는 거부 취소; Delete: 삭제; F6: 알림; 메뉴 키 또는 Shift+F10: 행 메뉴(반복 일정에는 “다음 번 건너뛰기” 포함)</translation>
    </message>
    <message>
        <source>Delete…</source>
        <translation>삭제…</translation>
    </message>
    <message>
        <source>Skip next</source>
        <translation>다음 번 건너뛰기</translation>
    </message>
    <message>
        <source>Moves the event to the occurrence after its next one</source>
        <translation>일정을 다음 회차의 그다음 회차로 옮깁니다</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has no occurrence after %2 %3: Skip next leaves it as it is.</source>
        <translation>“%1”은(는) %2 %3 이후에 회차가 없어 “다음 번 건너뛰기”로 바뀌지 않습니다.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not skipped: %2</source>
        <translation>“%1”을(를) 건너뛰지 못했습니다: %2</translation>
    </message>
    <message>
        <source>Skipped &quot;%1&quot; on %2 %3; next: %4 %5</source>
        <translation>%2 %3의 “%1”을(를) 건너뛰었습니다. 다음: %4 %5</translation>
    </message>
</context>
<context>
    <name>kelvory::TForm5</name>
    <message>
        <source>Incomplete Work</source>
        <translation>처리되지 않은 일정</translation>
    </message>
    <message>
        <source>Timeout or Unwanted</source>
        <translation>지난 일정 또는 불필요한 일정</translation>
    </message>
    <message>
        <source>There are some unnecessary events which are unwanted or timeout event.What do you want to do?</source>
        <translation>시간이 지났거나 더 이상 필요 없는 일정이 있습니다. 어떻게 하시겠습니까?</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>표시</translation>
    </message>
    <message>
        <source>Delete all</source>
        <translation>모두 삭제</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>The events could not be marked: %1</source>
        <translation>일정을 표시하지 못했습니다: %1</translation>
    </message>
    <message>
        <source>The marked events could not be deleted: %1</source>
        <translation>표시한 일정을 삭제하지 못했습니다: %1</translation>
    </message>
    <message>
        <source>%1 of the %2 marked events were changed by another program meanwhile and are kept.</source>
        <translation>표시한 일정 %2개 중 %1개는 그동안 다른 프로그램에서 변경되어 유지됩니다.</translation>
    </message>
    <message>
        <source>Closes the dialog (Escape)</source>
        <translation>대화 상자를 닫습니다(Esc)</translation>
    </message>
    <message>
        <source>Marks the events whose moment has passed as refused</source>
        <translation>시간이 지난 일정을 거부됨으로 표시합니다</translation>
    </message>
    <message>
        <source>Deletes the marked events</source>
        <translation>표시한 일정을 삭제합니다</translation>
    </message>
    <message>
        <source>Dialog state</source>
        <translation>대화 상자 상태</translation>
    </message>
</context>
<context>
    <name>kelvory::sync::RunResult</name>
    <message>
        <source>sent %1, received %2, deleted %3 here and %4 in the calendar, %5 marked shown, %6 conflicts kept</source>
        <translation>보냄 %1, 받음 %2, 삭제 여기서 %3·캘린더에서 %4, 표시됨으로 설정 %5, 유지한 충돌 %6</translation>
    </message>
</context>
<context>
    <name>kelvory::sync::Runner</name>
    <message>
        <source>fetching %1</source>
        <translation>%1 가져오는 중</translation>
    </message>
    <message>
        <source>sending &quot;%1&quot;</source>
        <translation>“%1” 보내는 중</translation>
    </message>
    <message>
        <source>deleting %1</source>
        <translation>%1 삭제하는 중</translation>
    </message>
    <message>
        <source>marking %1 shown</source>
        <translation>%1을(를) 표시됨으로 설정하는 중</translation>
    </message>
    <message>
        <source>Kept from this computer: &quot;%1&quot; was changed here and in the calendar since the last sync; the calendar&apos;s version is the other event.</source>
        <translation>이 컴퓨터의 버전을 유지함: 마지막 동기화 이후 “%1”이(가) 여기와 캘린더에서 모두 변경되었습니다. 캘린더의 버전은 다른 일정입니다.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was changed on this computer and in the calendar: the calendar&apos;s version is kept, this computer&apos;s stands beside it, refused.</source>
        <translation>“%1”이(가) 이 컴퓨터와 캘린더에서 모두 변경되었습니다. 캘린더의 버전을 유지하고, 이 컴퓨터의 버전은 거부됨 상태로 옆에 둡니다.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was deleted in the calendar but changed on this computer: it is kept and sent again.</source>
        <translation>“%1”이(가) 캘린더에서 삭제되었지만 이 컴퓨터에서 변경되었습니다. 유지하고 다시 보냅니다.</translation>
    </message>
    <message>
        <source>Url=%1 is no http or https address</source>
        <translation>Url=%1은(는) http 또는 https 주소가 아닙니다</translation>
    </message>
    <message>
        <source>Url=%1: a password is sent over https only (http to this machine itself)</source>
        <translation>Url=%1: 암호는 https로만 보냅니다(http는 이 컴퓨터 자신에게만)</translation>
    </message>
    <message>
        <source>no %1 here</source>
        <translation>%1이(가) 없음</translation>
    </message>
    <message>
        <source>it does not read: %1</source>
        <translation>읽을 수 없음: %1</translation>
    </message>
    <message>
        <source>its repetition is none Kelvory has: %1</source>
        <translation>Kelvory에 없는 반복임: %1</translation>
    </message>
    <message>
        <source>it has no UID</source>
        <translation>UID가 없음</translation>
    </message>
    <message>
        <source>it holds no event</source>
        <translation>일정이 들어 있지 않음</translation>
    </message>
    <message>
        <source>&quot;%1&quot; (%2): %3</source>
        <translation>“%1”(%2): %3</translation>
    </message>
    <message>
        <source>The calendar lists %1, which lies outside it: not followed.</source>
        <translation>캘린더가 그 바깥에 있는 %1을(를) 가리킵니다. 가져오지 않았습니다.</translation>
    </message>
    <message>
        <source>The record of %1 lies outside the calendar: forgotten.</source>
        <translation>%1의 기록이 캘린더 바깥에 있습니다. 기록을 버렸습니다.</translation>
    </message>
    <message>
        <source>The calendar no longer lists %1 of the %2 synced events: they are kept here until the calendar lists them again or &quot;kelvory-ctl sync --accept-deletions&quot; deletes them here.</source>
        <translation>동기화된 일정 %2개 중 %1개가 더 이상 캘린더에 없습니다. 캘린더에 다시 나타나거나 “kelvory-ctl sync --accept-deletions”로 여기서 삭제할 때까지 여기에 유지됩니다.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; (%2): its occurrence moved to %3 is left out of the series here, not added as an event of its own</source>
        <translation>“%1”(%2): %3(으)로 옮겨진 회차는 여기서 반복에서 빠지며 별도 일정으로 추가되지 않음</translation>
    </message>
</context>
<context>
    <name>kelvory::sync::SyncTimer</name>
    <message>
        <source>Calendar sync works again: %1</source>
        <translation>캘린더 동기화가 다시 작동합니다: %1</translation>
    </message>
    <message>
        <source>Calendar sync failed: %1. Alarms fire as before; the sync is tried again by itself.</source>
        <translation>캘린더 동기화 실패: %1. 알람은 전과 같이 울리며, 동기화는 자동으로 다시 시도됩니다.</translation>
    </message>
    <message>
        <source>Not brought in from the calendar: %1</source>
        <translation>캘린더에서 가져오지 않음: %1</translation>
    </message>
</context>
</TS>
