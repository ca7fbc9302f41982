<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>AlertEvent</name>
    <message>
        <source>Subject: %1 Event: %2 Time: %3</source>
        <translation>件名：%1 動作：%2 日時：%3</translation>
    </message>
</context>
<context>
    <name>DueTexts</name>
    <message>
        <source>it has no due day</source>
        <translation>期日がありません</translation>
    </message>
    <message>
        <source>the day &quot;%1&quot; does not read as a date (the clock writes days like &quot;%2&quot;)</source>
        <translation>日付「%1」を日付として読めません (時計の日付の書き方は「%2」です)</translation>
    </message>
    <message>
        <source>the day &quot;%1&quot; is not written as the clock writes it (&quot;%2&quot;)</source>
        <translation>日付「%1」が時計の書き方 (「%2」) で書かれていません</translation>
    </message>
    <message>
        <source>it has no due minute</source>
        <translation>時刻がありません</translation>
    </message>
    <message>
        <source>the minute &quot;%1&quot; does not read as a time (the clock writes minutes like &quot;%2&quot;)</source>
        <translation>時刻「%1」を時刻として読めません (時計の時刻の書き方は「%2」です)</translation>
    </message>
    <message>
        <source>the minute &quot;%1&quot; is not written as the clock writes it (&quot;%2&quot;)</source>
        <translation>時刻「%1」が時計の書き方 (「%2」) で書かれていません</translation>
    </message>
    <message>
        <source>Never falls due: %1.</source>
        <translation>この予定は実行されません：%1。</translation>
    </message>
</context>
<context>
    <name>EventKind</name>
    <message>
        <source>Run Program</source>
        <translation>プログラム実行</translation>
    </message>
    <message>
        <source>Open Website</source>
        <translation>Web ページを開く</translation>
    </message>
    <message>
        <source>Only Alarm</source>
        <translation>アラームのみ</translation>
    </message>
    <message>
        <source>Shutdown</source>
        <translation>シャットダウン</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>再起動</translation>
    </message>
    <message>
        <source>Kill Program</source>
        <translation>プロセス終了</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>ダウンロード</translation>
    </message>
</context>
<context>
    <name>NeverDueNotes</name>
    <message>
        <source>&quot;%1&quot; (%2 %3): %4</source>
        <translation>「%1」(%2 %3)：%4</translation>
    </message>
</context>
<context>
    <name>NextEvent</name>
    <message>
        <source>No events</source>
        <translation>予定はありません</translation>
    </message>
    <message>
        <source>Next: %1, %2 today</source>
        <translation>次の予定：%1、今日 %2</translation>
    </message>
    <message>
        <source>Next: %1, %2 tomorrow</source>
        <translation>次の予定：%1、明日 %2</translation>
    </message>
    <message>
        <source>Next: %1, %2 %3</source>
        <translation>次の予定：%1、%3 %2</translation>
    </message>
</context>
<context>
    <name>Project1</name>
    <message>
        <source>The event file %1 was replaced by another file: its events are the ones that fire from now on.</source>
        <translation>予定ファイル %1 が別のファイルに置き換えられました。今後はそのファイルの予定が実行されます。</translation>
    </message>
    <message>
        <source>The event file %1 is gone (deleted, or its folder moved or renamed): the events read before go on; a file put back in its place is read at once.</source>
        <translation>予定ファイル %1 が見つかりません (削除されたか、フォルダーが移動または名前変更されました)。読み込み済みの予定は引き続き有効です。元の場所にファイルを戻すとすぐに読み込みます。</translation>
    </message>
    <message>
        <source>%1 more events will not fire either; the list marks them.</source>
        <translation>ほかに %1 件の予定も実行されません。一覧に印が付いています。</translation>
    </message>
</context>
<context>
    <name>Recurrence</name>
    <message>
        <source>Never</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>毎日</translation>
    </message>
    <message>
        <source>Weekdays</source>
        <translation>平日</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>毎週</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>毎月</translation>
    </message>
    <message>
        <source>Yearly</source>
        <translation>毎年</translation>
    </message>
    <message>
        <source>Subject: %1 Event: %2 Time: %3 and %4 more missed while Kelvory was not running</source>
        <translation>件名：%1 動作：%2 日時：%3 ほか %4 件 — Kelvory の停止中に見逃しました</translation>
    </message>
    <message>
        <source>Subject: %1 Event: %2 Time: %3 missed while Kelvory was not running</source>
        <translation>件名：%1 動作：%2 日時：%3 — Kelvory の停止中に見逃しました</translation>
    </message>
    <message>
        <source>Subject: %1 Event: %2 Time: %3 and %4 more missed while the clock jumped</source>
        <translation>件名：%1 動作：%2 日時：%3 ほか %4 件 — 時計が飛んだため見逃しました</translation>
    </message>
    <message>
        <source>Subject: %1 Event: %2 Time: %3 missed while the clock jumped</source>
        <translation>件名：%1 動作：%2 日時：%3 — 時計が飛んだため見逃しました</translation>
    </message>
</context>
<context>
    <name>ShellOpen</name>
    <message>
        <source>the opener was ended by signal %1</source>
        <translation>オープナーがシグナル %1 で終了しました</translation>
    </message>
    <message>
        <source>the opener did not understand it</source>
        <translation>オープナーが理解できませんでした</translation>
    </message>
    <message>
        <source>no such file</source>
        <translation>ファイルがありません</translation>
    </message>
    <message>
        <source>no program here opens it (xdg-open found no method)</source>
        <translation>これを開くプログラムがありません (xdg-open に方法がありません)</translation>
    </message>
    <message>
        <source>the program that opens it failed</source>
        <translation>これを開くプログラムが失敗しました</translation>
    </message>
    <message>
        <source>no permission to read it</source>
        <translation>読み取り権限がありません</translation>
    </message>
    <message>
        <source>the opener ended with status %1</source>
        <translation>オープナーが状態 %1 で終了しました</translation>
    </message>
</context>
<context>
    <name>SoundOutput</name>
    <message>
        <source>no such file</source>
        <translation>ファイルがありません</translation>
    </message>
    <message>
        <source>no permission to read it</source>
        <translation>読み取り権限がありません</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>フォルダーです</translation>
    </message>
    <message>
        <source>a device</source>
        <translation>デバイスです</translation>
    </message>
    <message>
        <source>a pipe</source>
        <translation>パイプです</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>ソケットです</translation>
    </message>
    <message>
        <source>no regular file</source>
        <translation>通常のファイルではありません</translation>
    </message>
    <message>
        <source>no WAV, MP3, OGG or FLAC sound</source>
        <translation>WAV、MP3、OGG、FLAC のいずれのサウンドでもありません</translation>
    </message>
    <message>
        <source>the sound libraries could not be loaded</source>
        <translation>サウンド ライブラリを読み込めませんでした</translation>
    </message>
    <message>
        <source>a sound of a form that cannot be played</source>
        <translation>再生できない形式のサウンドです</translation>
    </message>
    <message>
        <source>damaged or of an unknown form</source>
        <translation>破損しているか、不明な形式です</translation>
    </message>
    <message>
        <source>it holds no sound</source>
        <translation>サウンドが含まれていません</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>Application Error</source>
        <translation>アプリケーション エラー</translation>
    </message>
    <message>
        <source>Exception %1: %2</source>
        <translation>例外 %1：%2</translation>
    </message>
</context>
<context>
    <name>kelvory::AlertWindow</name>
    <message>
        <source>Kelvory alert</source>
        <translation>Kelvory のアラート</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>前へ</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>次へ</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Snooze</source>
        <translation>スヌーズ</translation>
    </message>
    <message>
        <source>%1 minutes</source>
        <translation>%1 分</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <source>Kelvory alert %1</source>
        <translation>Kelvory のアラート %1</translation>
    </message>
    <message>
        <source>Snoozes for five minutes; its menu (Menu key or Shift+F10) has the other lengths</source>
        <translation>5 分間スヌーズします。ほかの長さはメニュー（メニューキーまたは Shift+F10）から選べます</translation>
    </message>
</context>
<context>
    <name>kelvory::ClockPicker</name>
    <message>
        <source>Left click: hour, right click: minute</source>
        <translation>左クリック：時、右クリック：分</translation>
    </message>
    <message>
        <source>Arrow keys: a minute; Page Up and Page Down: an hour</source>
        <translation>矢印キー：1 分、Page Up と Page Down：1 時間</translation>
    </message>
    <message>
        <source>Morning or afternoon: %1</source>
        <translation>午前または午後：%1</translation>
    </message>
</context>
<context>
    <name>kelvory::DatePicker</name>
    <message>
        <source>Previous month</source>
        <translation>前の月</translation>
    </message>
    <message>
        <source>Next month</source>
        <translation>次の月</translation>
    </message>
    <message>
        <source>Open the calendar</source>
        <translation>カレンダーを開く</translation>
    </message>
</context>
<context>
    <name>kelvory::DesktopNotifications</name>
    <message>
        <source>Dismiss</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Snooze %1 minutes</source>
        <translation>%1 分間スヌーズ</translation>
    </message>
</context>
<context>
    <name>kelvory::Dispatcher</name>
    <message>
        <source>&apos;%1&apos;: %2. Alarms still fire, but fired events cannot be removed from it; each fires once while the program runs.</source>
        <translation>「%1」：%2。アラームは引き続き鳴りますが、実行済みの予定をこのファイルから削除できません。各予定はプログラムの実行中に 1 回ずつ実行されます。</translation>
    </message>
    <message>
        <source>Sound not played: %1 (%2).</source>
        <translation>サウンドを再生しませんでした：%1 (%2)。</translation>
    </message>
    <message>
        <source>Sound not played: %1 (%2); %3 instead.</source>
        <translation>サウンドを再生しませんでした：%1 (%2)。代わりに %3 を再生します。</translation>
    </message>
    <message>
        <source>Sound not played: %1 (%2), nor %3 (%4).</source>
        <translation>サウンドを再生しませんでした：%1 (%2)。%3 (%4) も再生できませんでした。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; came from the calendar with the action &quot;%2&quot;, which this computer did not give it: here it only alerts. Edit it here to let it run here.</source>
        <translation>「%1」は、このコンピューターが設定していない動作「%2」付きでカレンダーから届きました。ここではアラートのみ表示します。ここで動作を実行させるには、ここで編集してください。</translation>
    </message>
</context>
<context>
    <name>kelvory::Download</name>
    <message>
        <source>no data for %1 s</source>
        <translation>%1 秒間データがありません</translation>
    </message>
    <message>
        <source>not a web address</source>
        <translation>Web アドレスではありません</translation>
    </message>
    <message>
        <source>the address names no file</source>
        <translation>アドレスがファイルを指していません</translation>
    </message>
    <message>
        <source>too many redirects (%1)</source>
        <translation>リダイレクトが多すぎます (%1)</translation>
    </message>
    <message>
        <source>cannot create the folder &apos;%1&apos;</source>
        <translation>フォルダー「%1」を作成できません</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is a link; nothing is written through it</source>
        <translation>「%1」はリンクです。リンクを通しては何も書き込みません</translation>
    </message>
    <message>
        <source>cannot create &apos;%1&apos;: %2</source>
        <translation>「%1」を作成できません：%2</translation>
    </message>
    <message>
        <source>I/O error: %1</source>
        <translation>入出力エラー：%1</translation>
    </message>
    <message>
        <source>%1 (download of &apos;%2&apos;)</source>
        <translation>%1 (「%2」のダウンロード)</translation>
    </message>
    <message>
        <source>Download of &apos;%1&apos; failed: %2</source>
        <translation>「%1」のダウンロードに失敗しました：%2</translation>
    </message>
</context>
<context>
    <name>kelvory::DownloadProgress</name>
    <message>
        <source>%1 bytes</source>
        <translation>%1 バイト</translation>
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
        <translation>ダウンロード中</translation>
    </message>
    <message>
        <source>File :</source>
        <translation>ファイル：</translation>
    </message>
    <message>
        <source>Progress :</source>
        <translation>進行状況：</translation>
    </message>
    <message>
        <source>Transfer rate :</source>
        <translation>転送速度：</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>File : %1 from %2</source>
        <translation>ファイル：%1 (%2 から)</translation>
    </message>
    <message>
        <source>Progress : %1 of %2</source>
        <translation>進行状況：%1 / %2</translation>
    </message>
    <message>
        <source>Progress : %1</source>
        <translation>進行状況：%1</translation>
    </message>
    <message>
        <source>Transfer rate : %1/s</source>
        <translation>転送速度：%1/秒</translation>
    </message>
    <message>
        <source>Transfer rate : no data for %1 s</source>
        <translation>転送速度：%1 秒間データがありません</translation>
    </message>
    <message>
        <source>Download failed</source>
        <translation>ダウンロードに失敗しました</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
</context>
<context>
    <name>kelvory::EventListModel</name>
    <message>
        <source>None</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>Subject</source>
        <translation>件名</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>動作</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>時刻</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>日付</translation>
    </message>
    <message>
        <source>Repeats</source>
        <translation>繰り返し</translation>
    </message>
    <message>
        <source>Once</source>
        <translation>1 回のみ</translation>
    </message>
    <message>
        <source>Refused</source>
        <translation>拒否済み</translation>
    </message>
    <message>
        <source>Not refused</source>
        <translation>未拒否</translation>
    </message>
</context>
<context>
    <name>kelvory::TForm2</name>
    <message>
        <source>If you want to finish wizard, you should fill Step-1.</source>
        <translation>ウィザードを完了するには、ステップ 1 を入力してください。</translation>
    </message>
    <message>
        <source>This moment has passed: choose a later date or time.</source>
        <translation>この時刻は過ぎています。後の日付または時刻を選んでください。</translation>
    </message>
    <message>
        <source>This event fell due or was deleted while you were editing it, so it can no longer be saved. Close the wizard and add it again.</source>
        <translation>編集中に予定の時刻になったか削除されたため、保存できません。もう一度追加してください。</translation>
    </message>
    <message>
        <source>Add Event</source>
        <translation>予定の追加</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Step 1</source>
        <translation>ステップ 1</translation>
    </message>
    <message>
        <source>Step 2</source>
        <translation>ステップ 2</translation>
    </message>
    <message>
        <source>Quick</source>
        <translation>クイック</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>完了</translation>
    </message>
    <message>
        <source>Choose the program or file</source>
        <translation>プログラムまたはファイルを選択</translation>
    </message>
    <message>
        <source>Choose the sound file</source>
        <translation>サウンド ファイルを選択</translation>
    </message>
    <message>
        <source>Subject</source>
        <translation>件名</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>日付</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>時刻</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>動作</translation>
    </message>
    <message>
        <source>Priority</source>
        <translation>優先度</translation>
    </message>
    <message>
        <source>Lowest</source>
        <translation>最低</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>低</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>標準</translation>
    </message>
    <message>
        <source>High</source>
        <translation>高</translation>
    </message>
    <message>
        <source>Highest</source>
        <translation>最高</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>繰り返し</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>サウンド</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>メモ</translation>
    </message>
    <message>
        <source>* You don&apos;t have to fill this step.</source>
        <translation>* この手順は入力しなくてもかまいません。</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>今日</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>決定</translation>
    </message>
    <message>
        <source>Don&apos;t fill other step</source>
        <translation>ほかの手順は入力不要です</translation>
    </message>
    <message>
        <source>If you don&apos;t select event, alarm will be started.</source>
        <translation>動作を選ばない場合は、アラームだけが鳴ります。</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>参照</translation>
    </message>
    <message>
        <source>%1 is now &quot;%2&quot;</source>
        <translation>%1 は現在「%2」です</translation>
    </message>
    <message>
        <source>This event was changed elsewhere: %1. Choose Finish again to save yours.</source>
        <translation>この予定はほかの場所で変更されました：%1。自分の変更を保存するには、もう一度「完了」を選んでください。</translation>
    </message>
    <message>
        <source>Not saved: %1</source>
        <translation>保存されませんでした：%1</translation>
    </message>
    <message>
        <source>Closes the wizard without saving (Escape)</source>
        <translation>保存せずにウィザードを閉じます (Esc)</translation>
    </message>
    <message>
        <source>Wizard steps</source>
        <translation>ウィザードの手順</translation>
    </message>
    <message>
        <source>Program, address or file</source>
        <translation>プログラム、アドレスまたはファイル</translation>
    </message>
    <message>
        <source>Clock face</source>
        <translation>文字盤</translation>
    </message>
    <message>
        <source>Browse for the sound file</source>
        <translation>サウンド ファイルを参照</translation>
    </message>
    <message>
        <source>Browse for the program or file</source>
        <translation>プログラムまたはファイルを参照</translation>
    </message>
</context>
<context>
    <name>kelvory::TForm3</name>
    <message>
        <source>the command line &apos;%1&apos; has a quote that is not closed</source>
        <translation>コマンドライン「%1」に閉じていない引用符があります</translation>
    </message>
    <message>
        <source>the command line is empty</source>
        <translation>コマンドラインが空です</translation>
    </message>
    <message>
        <source>&apos;%1&apos; could not be started</source>
        <translation>「%1」を起動できませんでした</translation>
    </message>
    <message>
        <source>no program to start in &apos;%1&apos; (not found, or not executable)</source>
        <translation>「%1」に起動できるプログラムがありません (見つからないか、実行可能ではありません)</translation>
    </message>
    <message>
        <source>the system refused to power off (%1)</source>
        <translation>システムが電源オフを拒否しました (%1)</translation>
    </message>
    <message>
        <source>the system refused to restart (%1)</source>
        <translation>システムが再起動を拒否しました (%1)</translation>
    </message>
    <message>
        <source>&apos;%1&apos; was not opened: %2</source>
        <translation>「%1」を開けませんでした: %2</translation>
    </message>
    <message>
        <source>the desktop&apos;s opener (xdg-open) could not be started</source>
        <translation>デスクトップのオープナー (xdg-open) を起動できませんでした</translation>
    </message>
</context>
<context>
    <name>kelvory::TForm4</name>
    <message>
        <source>Main</source>
        <translation>メイン ウィンドウ</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>読み込み中…</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>追加</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>編集</translation>
    </message>
    <message>
        <source>Home page</source>
        <translation>ホームページ</translation>
    </message>
    <message>
        <source>Minimise</source>
        <translation>最小化</translation>
    </message>
    <message>
        <source>Refuse</source>
        <translation>拒否</translation>
    </message>
    <message>
        <source>Unrefuse</source>
        <translation>拒否解除</translation>
    </message>
    <message>
        <source>Program still running...</source>
        <translation>プログラムは既に実行中です…</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was changed by another program meanwhile and is not refused; the list shows it as it is now.</source>
        <translation>「%1」はその間に別のプログラムによって変更されたため、拒否していません。一覧には現在の状態が表示されています。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was changed by another program meanwhile and is not restored; the list shows it as it is now.</source>
        <translation>「%1」はその間に別のプログラムによって変更されたため、拒否を解除していません。一覧には現在の状態が表示されています。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be refused: %2</source>
        <translation>「%1」を拒否できませんでした：%2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be restored: %2</source>
        <translation>「%1」の拒否を解除できませんでした：%2</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>表示</translation>
    </message>
    <message>
        <source>Add event…</source>
        <translation>予定を追加…</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>予定</translation>
    </message>
    <message>
        <source>Delete the event &quot;%1&quot;?</source>
        <translation>予定「%1」を削除しますか?</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was changed by another program meanwhile and is not deleted; the list shows it as it is now.</source>
        <translation>「%1」はその間に別のプログラムによって変更されたため、削除していません。一覧には現在の状態が表示されています。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be deleted: %2</source>
        <translation>「%1」を削除できませんでした：%2</translation>
    </message>
    <message>
        <source>Start at login</source>
        <translation>ログイン時に起動</translation>
    </message>
    <message>
        <source>Kelvory cannot be set to start at login: %1 (%2)</source>
        <translation>Kelvory をログイン時に起動するよう設定できません：%1 (%2)</translation>
    </message>
    <message>
        <source>Kelvory still starts at login: %1 cannot be removed (%2)</source>
        <translation>Kelvory は引き続きログイン時に起動します：%1 を削除できません (%2)</translation>
    </message>
    <message>
        <source>Return or F2: edit; Insert or Ctrl+N: add; Space: refuse or unrefuse; Delete: delete; F6: the alert</source>
        <translation>Enter または F2：編集、Insert または Ctrl+N：追加、Space：拒否または拒否解除、Delete：削除、F6：アラートへ</translation>
    </message>
    <message>
        <source>Show alerts</source>
        <translation>アラートを表示</translation>
    </message>
</context>
<context>
    <name>kelvory::TForm5</name>
    <message>
        <source>Incomplete Work</source>
        <translation>未処理の予定</translation>
    </message>
    <message>
        <source>Timeout or Unwanted</source>
        <translation>期限切れまたは不要</translation>
    </message>
    <message>
        <source>There are some unnecessary events which are unwanted or timeout event.What do you want to do?</source>
        <translation>時刻を過ぎた予定や、不要になった予定があります。どうしますか?</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>表示</translation>
    </message>
    <message>
        <source>Delete all</source>
        <translation>すべて削除</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>The events could not be marked: %1</source>
        <translation>予定に印を付けられませんでした：%1</translation>
    </message>
    <message>
        <source>The marked events could not be deleted: %1</source>
        <translation>印を付けた予定を削除できませんでした：%1</translation>
    </message>
    <message>
        <source>%1 of the %2 marked events were changed by another program meanwhile and are kept.</source>
        <translation>印を付けた予定 %2 件のうち %1 件は、その間に別のプログラムによって変更されたため残しました。</translation>
    </message>
    <message>
        <source>Closes the dialog (Escape)</source>
        <translation>ダイアログを閉じます (Esc)</translation>
    </message>
    <message>
        <source>Marks the events whose moment has passed as refused</source>
        <translation>時刻を過ぎた予定に拒否済みの印を付けます</translation>
    </message>
    <message>
        <source>Deletes the marked events</source>
        <translation>印を付けた予定を削除します</translation>
    </message>
    <message>
        <source>Dialog state</source>
        <translation>ダイアログの状態</translation>
    </message>
</context>
<context>
    <name>kelvory::sync::RunResult</name>
    <message>
        <source>sent %1, received %2, deleted %3 here and %4 in the calendar, %5 marked shown, %6 conflicts kept</source>
        <translation>送信 %1、受信 %2、削除 ここで %3・カレンダーで %4、表示済みに設定 %5、保持した競合 %6</translation>
    </message>
</context>
<context>
    <name>kelvory::sync::Runner</name>
    <message>
        <source>fetching %1</source>
        <translation>%1 を取得中</translation>
    </message>
    <message>
        <source>sending &quot;%1&quot;</source>
        <translation>「%1」を送信中</translation>
    </message>
    <message>
        <source>deleting %1</source>
        <translation>%1 を削除中</translation>
    </message>
    <message>
        <source>marking %1 shown</source>
        <translation>%1 を表示済みに設定中</translation>
    </message>
    <message>
        <source>Kept from this computer: &quot;%1&quot; was changed here and in the calendar since the last sync; the calendar&apos;s version is the other event.</source>
        <translation>このコンピューターの版を残しました：「%1」は前回の同期以降、ここでもカレンダーでも変更されています。カレンダーの版はもう一方の予定です。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was changed on this computer and in the calendar: the calendar&apos;s version is kept, this computer&apos;s stands beside it, refused.</source>
        <translation>「%1」はこのコンピューターとカレンダーの両方で変更されました。カレンダーの版を残し、このコンピューターの版は拒否済みとしてその横に置きます。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was deleted in the calendar but changed on this computer: it is kept and sent again.</source>
        <translation>「%1」はカレンダーで削除されましたが、このコンピューターで変更されていました。残して再送信します。</translation>
    </message>
    <message>
        <source>Url=%1 is no http or https address</source>
        <translation>Url=%1 は http または https のアドレスではありません</translation>
    </message>
    <message>
        <source>Url=%1: a password is sent over https only (http to this machine itself)</source>
        <translation>Url=%1：パスワードは https でのみ送信します (http はこのコンピューター自身宛てのみ)</translation>
    </message>
    <message>
        <source>no %1 here</source>
        <translation>%1 がありません</translation>
    </message>
    <message>
        <source>it does not read: %1</source>
        <translation>読み取れません：%1</translation>
    </message>
    <message>
        <source>its repetition is none Kelvory has: %1</source>
        <translation>Kelvory にない繰り返しです：%1</translation>
    </message>
    <message>
        <source>it has no UID</source>
        <translation>UID がありません</translation>
    </message>
    <message>
        <source>it holds no event</source>
        <translation>予定が含まれていません</translation>
    </message>
    <message>
        <source>&quot;%1&quot; (%2): %3</source>
        <translation>「%1」(%2)：%3</translation>
    </message>
    <message>
        <source>The calendar lists %1, which lies outside it: not followed.</source>
        <translation>カレンダーがその外にある %1 を挙げています。取得しませんでした。</translation>
    </message>
    <message>
        <source>The record of %1 lies outside the calendar: forgotten.</source>
        <translation>%1 の記録はカレンダーの外にあります。破棄しました。</translation>
    </message>
    <message>
        <source>The calendar no longer lists %1 of the %2 synced events: they are kept here until the calendar lists them again or &quot;kelvory-ctl sync --accept-deletions&quot; deletes them here.</source>
        <translation>同期済みの予定 %2 件のうち %1 件がカレンダーに載っていません。カレンダーに再び載るか、「kelvory-ctl sync --accept-deletions」でここから削除するまで、ここに残します。</translation>
    </message>
</context>
<context>
    <name>kelvory::sync::SyncTimer</name>
    <message>
        <source>Calendar sync works again: %1</source>
        <translation>カレンダーの同期が再び動作しています：%1</translation>
    </message>
    <message>
        <source>Calendar sync failed: %1. Alarms fire as before; the sync is tried again by itself.</source>
        <translation>カレンダーの同期に失敗しました：%1。アラームはこれまでどおり鳴ります。同期は自動的に再試行されます。</translation>
    </message>
    <message>
        <source>Not brought in from the calendar: %1</source>
        <translation>カレンダーから取り込みませんでした：%1</translation>
    </message>
</context>
</TS>
