<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR">
<context>
    <name>AlertEvent</name>
    <message>
        <source>Subject: %1 Event: %2 Time: %3</source>
        <translation>제목: %1 동작: %2 시간: %3</translation>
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
        <translation>'%1'을(를) 열지 못함: %2</translation>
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
        <source>Return or F2: edit; Insert or Ctrl+N: add; Space: refuse or unrefuse; Delete: delete; F6: the alert</source>
        <translation>Enter 또는 F2: 편집, Insert 또는 Ctrl+N: 추가, Space: 거부 또는 거부 취소, Delete: 삭제, F6: 알림으로</translation>
    </message>
    <message>
        <source>Show alerts</source>
        <translation>알림 보기</translation>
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
