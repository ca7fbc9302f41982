<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>AdvanceWarnings</name>
    <message>
        <source>1 day</source>
        <translation>1 日</translation>
    </message>
    <message>
        <source>%1 days</source>
        <translation>%1 日</translation>
    </message>
    <message>
        <source>1 hour</source>
        <translation>1 時間</translation>
    </message>
    <message>
        <source>%1 hours</source>
        <translation>%1 時間</translation>
    </message>
    <message>
        <source>1 minute</source>
        <translation>1 分</translation>
    </message>
    <message>
        <source>%1 minutes</source>
        <translation>%1 分</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>A duration of two parts: &quot;1 hour 30 minutes&quot;, &quot;2 days 3 hours&quot;.</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>in %1: %2 at %3, %4</source>
        <extracomment>A warning before an event of another day: &quot;in 1 day: Dentist at 10:00, 05.01.2027&quot;.</extracomment>
        <translation>%1後：%2 (%4 %3)</translation>
    </message>
    <message>
        <source>in %1: %2 at %3</source>
        <extracomment>A warning before an event: &quot;in 15 minutes: Dentist at 10:00&quot;.</extracomment>
        <translation>%1後：%2 (%3)</translation>
    </message>
</context>
<context>
    <name>AlertEvent</name>
    <message>
        <source>Subject: %1 Event: %2 Time: %3</source>
        <translation>件名：%1 動作：%2 日時：%3</translation>
    </message>
</context>
<context>
    <name>DesktopEntry</name>
    <message>
        <source>Reminder</source>
        <translation>リマインダー</translation>
    </message>
    <message>
        <source>Alerts, sounds and actions at each event&apos;s minute</source>
        <translation>予定ごとの時刻にアラート、サウンド、動作</translation>
    </message>
    <message>
        <source>reminder;alarm;alert;schedule;timer;event;</source>
        <extracomment>Search words for the menu, each ended by a semicolon; English ones may stay beside the translated ones.</extracomment>
        <translation>リマインダー;アラーム;アラート;予定;スケジュール;タイマー;通知;reminder;alarm;alert;schedule;timer;event;</translation>
    </message>
    <message>
        <source>Add event</source>
        <extracomment>The launcher&apos;s right-click action.</extracomment>
        <translation>予定の追加</translation>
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
    <name>Metainfo</name>
    <message>
        <source>Alerts, sounds and actions at each event’s minute</source>
        <translation>予定ごとの時刻にアラート、サウンド、動作</translation>
    </message>
    <message>
        <source>Kelvory is a desktop reminder. You keep a list of scheduled events; at each event’s minute Kelvory shows a desktop alert, plays a sound and performs the event’s action.</source>
        <translation>Kelvory はデスクトップ用のリマインダーです。予定の一覧を管理し、各予定の時刻になると、Kelvory がデスクトップにアラートを表示し、サウンドを鳴らし、その予定の動作を実行します。</translation>
    </message>
    <message>
        <source>Run a program, open a web page or a document, end a program’s processes or download a file</source>
        <translation>プログラムの実行、Web ページや文書を開く、プログラムのプロセスの終了、ファイルのダウンロード</translation>
    </message>
    <message>
        <source>Power off or restart the computer, or just sound the alarm</source>
        <translation>コンピューターのシャットダウンや再起動、またはアラームを鳴らすだけ</translation>
    </message>
    <message>
        <source>Repeat an event daily, on weekdays, weekly, monthly or yearly</source>
        <translation>予定を毎日、平日、毎週、毎月、毎年繰り返す</translation>
    </message>
    <message>
        <source>Offers to clean up the events whose moment passed while it was not running</source>
        <translation>起動していない間に時刻が過ぎた予定の片付けを提案</translation>
    </message>
    <message>
        <source>kelvory-ctl adds, lists and removes events from a terminal or a script</source>
        <translation>kelvory-ctl で端末やスクリプトから予定の追加、一覧表示、削除</translation>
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
        <translation>使い方: kelvory [-C フォルダー | --default-folder] [--add]
デスクトップ用のリマインダー: 各予定の時刻にアラートを表示し、サウンドを鳴らし、その予定の動作を実行します。

オプション:
  -C フォルダー, --directory フォルダー
                           最初にフォルダーへ移動します。プログラムは作業フォルダーで動作し、そこに
                           qrd.mdb (予定。kelvory-init で作成)、alarm.wav、FORM.INI があります
  --default-folder         ~/.local/share/kelvory ($XDG_DATA_HOME/kelvory) で動作します。足りないものは
                           kelvory-init と同じように先に用意します (メニュー項目はこれで起動します)
  --add                    新しい予定のウィザードを開きます: フォルダーで動作中のコピーで、なければメイン
                           ウィンドウが表示されたときに (メニュー項目の「予定の追加」)
  -h, --help               このヘルプを表示して終了します
  --version                バージョンとライセンスを表示して終了します

設定: ~/.config/kelvory/kelvory.conf ([General] DownloadFolder=..., HomePage=...)。
環境変数: KELVORY_TRACE=1 で時間計測の行を標準エラー出力に書き出します。

ログインセッションごとに動作するのは 1 つのコピーだけです。終了コード: 正常終了時と 2 つ目のコピーは 0、
プログラムを起動できないとき (qrd.mdb がない、qrd.mdb が壊れている、alarm.wav がない) は 1、
不明なオプション (または -C と --default-folder の併用) は 2。
</translation>
    </message>
    <message>
        <source>%1 needs a folder</source>
        <translation>%1 にはフォルダーが必要です</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>不明なオプション %1</translation>
    </message>
    <message>
        <source>-C and --default-folder exclude each other</source>
        <translation>-C と --default-folder は同時に使えません</translation>
    </message>
</context>
<context>
    <name>kelvory-ctl</name>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 には値が必要です</translation>
    </message>
    <message>
        <source>%1 is given twice</source>
        <translation>%1 が 2 回指定されています</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>不明なオプション %1</translation>
    </message>
    <message>
        <source>%1 is busy: gave up after waiting %2 ms for another program&apos;s lock; not done</source>
        <translation>%1 は使用中です: 他のプログラムのロックを %2 ミリ秒待ってあきらめました。実行していません</translation>
    </message>
    <message>
        <source>%1 does not exist (create it with kelvory-init)</source>
        <translation>%1 がありません (kelvory-init で作成してください)</translation>
    </message>
    <message>
        <source>this minute</source>
        <translation>この分</translation>
    </message>
    <message>
        <source>in %1 min</source>
        <translation>%1 分後</translation>
    </message>
    <message>
        <source>in %1 h %2 min</source>
        <translation>%1 時間 %2 分後</translation>
    </message>
    <message>
        <source>in %1 d %2 h</source>
        <translation>%1 日 %2 時間後</translation>
    </message>
    <message>
        <source>--priority must be lowest, low, normal, high or highest, not &apos;%1&apos;</source>
        <translation>--priority は lowest、low、normal、high、highest のいずれかです。「%1」は使えません</translation>
    </message>
    <message>
        <source>add needs a SUBJECT</source>
        <translation>add には件名が必要です</translation>
    </message>
    <message>
        <source>add takes one SUBJECT (quote it): %1</source>
        <translation>add の件名は 1 つだけです (引用符で囲んでください): %1</translation>
    </message>
    <message>
        <source>add needs --at WHEN</source>
        <translation>add には --at 時刻 が必要です</translation>
    </message>
    <message>
        <source>%1 needs a non-empty value</source>
        <translation>%1 には空でない値が必要です</translation>
    </message>
    <message>
        <source>one action only, not %1</source>
        <translation>動作は 1 つだけです。%1 は同時に使えません</translation>
    </message>
    <message>
        <source> and </source>
        <translation> と </translation>
    </message>
    <message>
        <source>--kill needs a program&apos;s file name</source>
        <translation>--kill にはプログラムのファイル名が必要です</translation>
    </message>
    <message>
        <source>no readable sound file %1</source>
        <translation>読み取れるサウンドファイル %1 がありません</translation>
    </message>
    <message>
        <source>--at %1</source>
        <translation>--at %1</translation>
    </message>
    <message>
        <source>, then %1</source>
        <translation>、その後 %1</translation>
    </message>
    <message>
        <source>list takes no arguments: %1</source>
        <translation>list は引数を取りません: %1</translation>
    </message>
    <message>
        <source>event %1: %2
</source>
        <translation>予定 %1: %2
</translation>
    </message>
    <message>
        <source>event %1: the repeat rule &quot;%2&quot; is none of daily, weekdays, weekly, monthly or yearly: it fires once
</source>
        <translation>予定 %1: 繰り返し規則「%2」は daily、weekdays、weekly、monthly、yearly のどれでもありません。1 回だけ実行されます
</translation>
    </message>
    <message>
        <source>export takes no arguments: %1</source>
        <translation>export は引数を取りません: %1</translation>
    </message>
    <message>
        <source>-o is given twice</source>
        <translation>-o が 2 回指定されています</translation>
    </message>
    <message>
        <source>the events&apos; UIDs are not kept in %1: %2
</source>
        <translation>予定の UID を %1 に保存できません: %2
</translation>
    </message>
    <message>
        <source>event %1 left out: %2
</source>
        <translation>予定 %1 を除きました: %2
</translation>
    </message>
    <message>
        <source>exported %1 events
</source>
        <translation>%1 件の予定を書き出しました
</translation>
    </message>
    <message>
        <source>cannot write %1: %2 (nothing written)</source>
        <translation>%1 に書き込めません: %2 (何も書き込んでいません)</translation>
    </message>
    <message>
        <source>exported %1 events to %2
</source>
        <translation>%1 件の予定を %2 に書き出しました
</translation>
    </message>
    <message>
        <source>cannot read standard input</source>
        <translation>標準入力を読めません</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>%1 を読めません: %2</translation>
    </message>
    <message>
        <source>line %1 %2 &quot;%3&quot;</source>
        <translation>%1 行目 %2「%3」</translation>
    </message>
    <message>
        <source>import needs one FILE (or - for standard input)</source>
        <translation>import にはファイルが 1 つ必要です (標準入力なら -)</translation>
    </message>
    <message>
        <source>standard input</source>
        <translation>標準入力</translation>
    </message>
    <message>
        <source>%1:%2: %3; nothing imported</source>
        <translation>%1:%2: %3。何も取り込んでいません</translation>
    </message>
    <message>
        <source>%1: %2; nothing imported</source>
        <translation>%1: %2。何も取り込んでいません</translation>
    </message>
    <message>
        <source>%1 skipped: %2
</source>
        <translation>%1 を飛ばしました: %2
</translation>
    </message>
    <message>
        <source>%1 skipped: its UID %2 came before in this file
</source>
        <translation>%1 を飛ばしました: その UID %2 はこのファイルの前の方に出ています
</translation>
    </message>
    <message>
        <source>%1 skipped: %2 (--once-for-unsupported imports it once)
</source>
        <translation>%1 を飛ばしました: %2 (--once-for-unsupported で 1 回だけ取り込みます)
</translation>
    </message>
    <message>
        <source>%1 imported once: %2
</source>
        <translation>%1 を 1 回だけ取り込みました: %2
</translation>
    </message>
    <message>
        <source>%1: its action &quot;%2&quot; is not imported, it only alarms (--with-actions keeps it)
</source>
        <translation>%1: その動作「%2」は取り込まず、アラームだけにします (--with-actions で動作を残します)
</translation>
    </message>
    <message>
        <source>%1 has no UID: importing it again adds it again
</source>
        <translation>%1 には UID がありません: 再び取り込むと再び追加されます
</translation>
    </message>
    <message>
        <source>%1: event %2 changed meanwhile; left as it is
</source>
        <translation>%1: 予定 %2 が途中で変更されました。そのままにします
</translation>
    </message>
    <message>
        <source>imported %1 new, %2 updated, %3 unchanged; skipped %4 passed (--all imports them), %5 others
</source>
        <translation>取り込み: 新規 %1、更新 %2、変更なし %3。飛ばしたもの: 過ぎた予定 %4 (--all で取り込みます)、その他 %5
</translation>
    </message>
    <message>
        <source>sync takes no arguments: %1</source>
        <translation>sync は引数を取りません: %1</translation>
    </message>
    <message>
        <source>no calendar to sync with: %1 has no [Sync] Url=</source>
        <translation>同期するカレンダーがありません: %1 に [Sync] Url= がありません</translation>
    </message>
    <message>
        <source>not brought in: %1
</source>
        <translation>取り込みませんでした: %1
</translation>
    </message>
    <message>
        <source>%1 events the calendar no longer lists are kept here; &quot;kelvory-ctl sync --accept-deletions&quot; deletes them
</source>
        <translation>カレンダーの一覧から消えた予定 %1 件をここに残しています。「kelvory-ctl sync --accept-deletions」で削除します
</translation>
    </message>
    <message>
        <source>sync with %1: %2 (%3 so far)</source>
        <translation>%1 との同期: %2 (ここまで %3)</translation>
    </message>
    <message>
        <source>synced with %1: %2
</source>
        <translation>%1 と同期しました: %2
</translation>
    </message>
    <message>
        <source>%1 needs at least one ID</source>
        <translation>%1 には番号が 1 つ以上必要です</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not an event id (ids are whole numbers from 1)</source>
        <translation>「%1」は予定の番号ではありません (番号は 1 以上の整数です)</translation>
    </message>
    <message>
        <source>removed %1</source>
        <translation>%1 を削除しました</translation>
    </message>
    <message>
        <source>refused %1</source>
        <translation>%1 を拒否しました</translation>
    </message>
    <message>
        <source>unrefused %1</source>
        <translation>%1 の拒否を解除しました</translation>
    </message>
    <message>
        <source>no event with id %1
</source>
        <translation>番号 %1 の予定はありません
</translation>
    </message>
    <message>
        <source>event %1 was changed by another program meanwhile; left as it is
</source>
        <translation>予定 %1 は途中で他のプログラムに変更されました。そのままにします
</translation>
    </message>
    <message>
        <source>try &apos;kelvory-ctl --help&apos;
</source>
        <translation>「kelvory-ctl --help」を参照してください
</translation>
    </message>
    <message>
        <source>%1 needs a folder</source>
        <translation>%1 にはフォルダーが必要です</translation>
    </message>
    <message>
        <source>no command given (add, list, remove, refuse, unrefuse, export, import or sync)</source>
        <translation>コマンドがありません (add、list、remove、refuse、unrefuse、export、import、sync)</translation>
    </message>
    <message>
        <source>unknown command &apos;%1&apos; (add, list, remove, refuse, unrefuse, export, import or sync)</source>
        <translation>不明なコマンド「%1」(add、list、remove、refuse、unrefuse、export、import、sync)</translation>
    </message>
    <message>
        <source>cannot change into %1</source>
        <translation>%1 に移動できません</translation>
    </message>
    <message>
        <source>the program&apos;s formats recorded in clock-formats (%1) are not installed here; this command&apos;s own are used
</source>
        <translation>clock-formats に記録されたプログラムの形式 (%1) はここにインストールされていません。このコマンド自身の形式を使います
</translation>
    </message>
    <message>
        <source>&apos;YYYY-MM-DD HH:MM&apos;, &apos;YYYY-MM-DDTHH:MM&apos;, &apos;HH:MM&apos;, &apos;tomorrow HH:MM&apos;, &apos;+Nm&apos; or &apos;+Nh&apos;</source>
        <translation>「YYYY-MM-DD HH:MM」、「YYYY-MM-DDTHH:MM」、「HH:MM」、「tomorrow HH:MM」、「+Nm」、「+Nh」</translation>
    </message>
    <message>
        <source>no time given: use %1</source>
        <translation>時刻が指定されていません: %1 を使ってください</translation>
    </message>
    <message>
        <source>&apos;%1&apos;: the count must be at least 1</source>
        <translation>「%1」: 数は 1 以上です</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is too far ahead</source>
        <translation>「%1」は先すぎます</translation>
    </message>
    <message>
        <source>&apos;%1&apos;: there is no day %2-%3-%4</source>
        <translation>「%1」: %2-%3-%4 という日はありません</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a time: use %2</source>
        <translation>「%1」は時刻ではありません: %2 を使ってください</translation>
    </message>
    <message>
        <source>&apos;%1&apos;: the hour must be 00 to 23</source>
        <translation>「%1」: 時は 00 から 23 です</translation>
    </message>
    <message>
        <source>&apos;%1&apos;: the minute must be 00 to 59</source>
        <translation>「%1」: 分は 00 から 59 です</translation>
    </message>
    <message>
        <source>&apos;%1&apos;: %2 does not occur on %3 (the clock skips it)</source>
        <translation>「%1」: %3 に %2 はありません (時計が飛ばします)</translation>
    </message>
    <message>
        <source>&apos;%1&apos; has passed: %2 is before now (%3)</source>
        <translation>「%1」は過ぎています: %2 は現在 (%3) より前です</translation>
    </message>
    <message>
        <source>--advance must be whole minutes from 1 to %1, not &apos;%2&apos;</source>
        <translation>--advance は 1 から %1 までの整数 (分) です。「%2」は使えません</translation>
    </message>
    <message>
        <source>--repeat %1: it ends (UNTIL) before --at</source>
        <translation>--repeat %1: --at より前に終わります (UNTIL)</translation>
    </message>
    <message>
        <source>added %1: fires %2 %3 (%4, %5)%6%7
</source>
        <translation>%1 を追加しました: 実行 %2 %3 (%4、%5)%6%7
</translation>
    </message>
    <message>
        <source>, warns %1 minutes before</source>
        <translation>、%1 分前に事前通知</translation>
    </message>
    <message>
        <source>--repeat must be daily, weekdays, weekly, monthly, yearly or an RFC 5545 rule (FREQ=...), not &apos;%1&apos;</source>
        <translation>--repeat は daily、weekdays、weekly、monthly、yearly、または RFC 5545 の規則 (FREQ=...) です。「%1」は使えません</translation>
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
        <translation>使い方: kelvory-ctl [-C フォルダー] コマンド [引数]
端末やスクリプトから Kelvory の予定を追加、一覧表示、拒否、削除します。kelvory が動作中かどうかに関係なく
使えます。動作中の kelvory は、このコマンドが書き込んだものを実行します。

コマンド:
  add 件名 --at 時刻 [動作] [--repeat 規則] [--advance MIN] [--sound ファイル] [--priority P] [--notes テキスト]
      予定を 1 つ追加し、その番号と実行される時刻を表示します。動作がなければアラームだけです。
      動作は次のいずれかです:
        --run コマンド      プログラムを実行 (シェルの単語規則で分割したコマンドライン。シェルは使いません)
        --open アドレス     Web アドレスまたは文書を開く
        --kill 名前         そのプログラムのプロセスをすべて終了 (ファイル名。フォルダー部分は除かれます)
        --download アドレス ファイルをダウンロードフォルダーにダウンロード
        --shutdown          コンピューターをシャットダウン
        --restart           コンピューターを再起動
      --repeat 規則         実行のたびに再度実行: daily (毎日)、weekdays (月曜から金曜)、weekly (毎週)、
                            monthly (同じ日。その日がない月は月末)、yearly (毎年。2 月 29 日はほかの年には
                            2 月 28 日)、または FREQ=WEEKLY;INTERVAL=2;BYDAY=MO,WE;UNTIL=20270331T235959
                            のような RFC 5545 の規則 (UNTIL は現地時刻。--at の時刻が最初の回で、COUNT は
                            それも数えます)。指定しなければ 1 回だけ
      --advance MIN         各回の MIN 分前に事前通知 (アラートと音のみ。動作は実行しません)
      --sound ファイル      alarm.wav の代わりにファイルを再生 (存在すること。フルパスで保存されます)
      --priority P          lowest、low、normal、high、highest (または 0 から 4)
      --notes テキスト      自由なメモ
  list [--all] [--json]
      予定を時刻順に表示します: 番号、時刻 (あなたの日付と時刻の形式)、繰り返し規則 (カレンダーの規則は
      言葉で)、種類、状態、件名、パス。列に収まらない長いテキストは切り詰められ「…」で終わります。
      過ぎた予定は --all がなければ表示しません。繰り返す予定は常に表示されます (kelvory が起動時に次の
      回へ進めます)。日付や時刻が時計の書き方で書かれていない予定は常に一覧に出て「never due」
      と示されます (理由は標準エラー出力へ)。これらは決して実行されません。--json はスクリプト向けに各予
      定のすべての列をそのまま出力します。&quot;state&quot; は upcoming、passed、never、&quot;due&quot; は YYYY-MM-DDTHH:MM
      (never なら null)、&quot;problem&quot;、&quot;repeat&quot; (保存された REPEAT のテキスト)、&quot;rule&quot; (once、daily、...、
      カレンダーの規則は custom。規則でないテキストは null: 1 回だけ実行されます)、&quot;words&quot;
      (一覧での規則の言い方:「2 週間ごと 月曜日と水曜日、31.03.2027 まで」) を含みます。
  export [--all] [-o ファイル]
      予定を iCalendar ファイル (RFC 5545) として標準出力またはファイルに書き出します: 一覧に表示される
      予定で、--all なら過ぎた予定も含みます。決して実行されない予定は除かれ、標準エラー出力に示されます。
  import [--all] [--once-for-unsupported] [--with-actions] ファイル|-
      iCalendar ファイル (- なら標準入力) の予定 (VEVENT) と ToDo (VTODO) を、開始または期限の時刻に現地
      時刻で追加します。開始の整数分前のアラームは事前通知になります (ほかのアラームなら、
      代わりにその時刻に実行します)。アラームのない終日の予定は 09:00 です。取り込み済みの予定 (同じ
      UID) は変わったところが更新されるので、同じファイルを再び取り込んでも何も増えません。過ぎた予定は
      --all がなければ飛ばします。規則、その例外 (EXDATE)、開始前のアラーム (事前通知) は取り込まれま
      す。移動された回 (RECURRENCE-ID) は独立した予定として取り込まれます。Kelvory が従えない繰り返し規
      則 (複数の RRULE、RDATE、毎秒など) の予定は、その予定と理由を示して飛ばすか、
      --once-for-unsupported で 1 回だけ取り込みます。kelvory-ctl export が書いた動作 (実行、開く、
      終了、ダウンロード、シャットダウン、再起動) は --with-actions のときだけ取り込みます。
      指定しなければ、その予定はアラームだけになります。読めないファイルはその行を示して拒否し、
      何も書き込みません。
  sync [--accept-deletions]
      設定ファイルの [Sync] セクションの CalDAV カレンダー (Url、User。パスワードは Secret Service または
      ~/.netrc から) と予定を 1 回同期します: ここで変わったものを送り、向こうで変わったものを書き込み、
      どちらかで削除されたものを削除します。サーバーに接続できない、拒否される、または一覧が不完全な
      ときは理由を示して終了コード 1。それまでに済んだことは済んだままで、次の同期はそこから続けます。
      カレンダーが同期済みの予定の半分より多くを一度に落としたときは、--accept-deletions を指定するか
      カレンダーが再び一覧に載せるまで、ここに残します。
  remove 番号...            予定を削除します
  refuse 番号...            予定を拒否済みにします (取り消し線付き。時刻になればそれでも実行されます)
  unrefuse 番号...          その印を外します

時刻は次のいずれかです:
  2026-12-24 09:00   2026-12-24T09:00   日付と時刻
  09:00              今日。その時刻が過ぎていれば明日
  today 09:00        今日だけ
  tomorrow 09:00     明日
  +15m  +2h          今から何分後または何時間後
現在の分はまだ過ぎていないものとみなします。それより前の時刻は拒否されます。

オプション:
  -C フォルダー, --directory フォルダー
                           最初にフォルダーへ移動します (qrd.mdb のあるフォルダー。kelvory -C と同じ)
  --own-formats            日付と時刻を、フォルダーで動作するプログラムではなく、このコマンドの LC_TIME の
                           書き方で読み書きします
  -h, --help               このヘルプを表示して終了します
  --version                バージョンとライセンスを表示して終了します

予定ファイル qrd.mdb はここでは作成しません (kelvory-init が作成します)。日付と時刻は、動作中の kelvory が
比較に使い、フォルダーの clock-formats に記録した形式で書き込みます。そのファイルがない (または
--own-formats の) ときは LC_TIME ロケール (LC_ALL、次に LC_TIME、次に LANG) の形式です。書き込みは
どれも他のプログラムのロックを最大 3 秒待ち、1 つのトランザクションで行い、このコマンドが読んだ内容を
まだ保っている予定だけを変更します。番号は SQLite の行 ID です。予定を削除した後に同じ番号が再び使われる
ことがあります。

終了コード: 0 完了、1 拒否 (過ぎた時刻、その番号がない、qrd.mdb がない、ファイルが使用中または途中で
変更された、読めない iCalendar ファイル、同期の失敗)、2 理解できないコマンドライン。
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
        <translation>使い方: kelvory-init [フォルダー]
kelvory の作業フォルダーを用意します: フォルダー (既定は ~/.local/share/kelvory)、
空の予定ファイル qrd.mdb (あなただけが読めます)、内蔵のアラーム音 alarm.wav を作成します。
既にあるファイルはそのままにします。

オプション:
  -h, --help  このヘルプを表示して終了します
  --version   バージョンとライセンスを表示して終了します
  --          オプションの終わり: 以降は「-」で始まっていてもフォルダーです

終了コード: 0 完了 (ファイルが既にあったときも)、1 作成できないフォルダーまたはファイル、
2 理解できないコマンドライン。
</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>不明なオプション %1</translation>
    </message>
    <message>
        <source>one DIR only, not %1</source>
        <translation>フォルダーは 1 つだけです。%1 は使えません</translation>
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
    <message>
        <source>Kelvory&apos;s network module cannot be loaded (%1)</source>
        <translation>Kelvory のネットワークモジュールを読み込めません (%1)</translation>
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
    <name>kelvory::RepeatWords</name>
    <message>
        <source>Monday</source>
        <translation>月曜日</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>火曜日</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>水曜日</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>木曜日</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>金曜日</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>土曜日</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>日曜日</translation>
    </message>
    <message>
        <source>January</source>
        <translation>1 月</translation>
    </message>
    <message>
        <source>February</source>
        <translation>2 月</translation>
    </message>
    <message>
        <source>March</source>
        <translation>3 月</translation>
    </message>
    <message>
        <source>April</source>
        <translation>4 月</translation>
    </message>
    <message>
        <source>May</source>
        <translation>5 月</translation>
    </message>
    <message>
        <source>June</source>
        <translation>6 月</translation>
    </message>
    <message>
        <source>July</source>
        <translation>7 月</translation>
    </message>
    <message>
        <source>August</source>
        <translation>8 月</translation>
    </message>
    <message>
        <source>September</source>
        <translation>9 月</translation>
    </message>
    <message>
        <source>October</source>
        <translation>10 月</translation>
    </message>
    <message>
        <source>November</source>
        <translation>11 月</translation>
    </message>
    <message>
        <source>December</source>
        <translation>12 月</translation>
    </message>
    <message>
        <source>month %1</source>
        <translation>%1 月</translation>
    </message>
    <message>
        <source>%1 and %2 more</source>
        <translation>%1 ほか %2 件</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <comment>the last two items of a list</comment>
        <translation>%1と%2</translation>
    </message>
    <message>
        <source>first</source>
        <translation>1 番目</translation>
    </message>
    <message>
        <source>second</source>
        <translation>2 番目</translation>
    </message>
    <message>
        <source>third</source>
        <translation>3 番目</translation>
    </message>
    <message>
        <source>fourth</source>
        <translation>4 番目</translation>
    </message>
    <message>
        <source>fifth</source>
        <translation>5 番目</translation>
    </message>
    <message>
        <source>last</source>
        <translation>最後</translation>
    </message>
    <message>
        <source>second to last</source>
        <translation>最後から 2 番目</translation>
    </message>
    <message>
        <source>third to last</source>
        <translation>最後から 3 番目</translation>
    </message>
    <message>
        <source>number %1</source>
        <translation>%1 番目</translation>
    </message>
    <message>
        <source>number %1 from the end</source>
        <translation>最後から %1 番目</translation>
    </message>
    <message>
        <source>the first %1</source>
        <comment>a weekday</comment>
        <translation>第 1 %1</translation>
    </message>
    <message>
        <source>the second %1</source>
        <comment>a weekday</comment>
        <translation>第 2 %1</translation>
    </message>
    <message>
        <source>the third %1</source>
        <comment>a weekday</comment>
        <translation>第 3 %1</translation>
    </message>
    <message>
        <source>the fourth %1</source>
        <comment>a weekday</comment>
        <translation>第 4 %1</translation>
    </message>
    <message>
        <source>the fifth %1</source>
        <comment>a weekday</comment>
        <translation>第 5 %1</translation>
    </message>
    <message>
        <source>the last %1</source>
        <comment>a weekday</comment>
        <translation>最終%1</translation>
    </message>
    <message>
        <source>the second to last %1</source>
        <comment>a weekday</comment>
        <translation>最後から 2 番目の%1</translation>
    </message>
    <message>
        <source>%1 number %2</source>
        <comment>a weekday and its place</comment>
        <translation>第 %2 %1</translation>
    </message>
    <message>
        <source>%1 number %2 from the end</source>
        <comment>a weekday and its place</comment>
        <translation>最後から %2 番目の%1</translation>
    </message>
    <message>
        <source>%1 from the end</source>
        <translation>最後から %1</translation>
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
        <translation>「%1」(日付ではありません)</translation>
    </message>
    <message>
        <source>except %1</source>
        <translation>%1 を除く</translation>
    </message>
    <message>
        <source>Every %1 seconds</source>
        <translation>%1 秒ごと</translation>
    </message>
    <message>
        <source>Every second</source>
        <translation>毎秒</translation>
    </message>
    <message>
        <source>Every %1 minutes</source>
        <translation>%1 分ごと</translation>
    </message>
    <message>
        <source>Every minute</source>
        <translation>毎分</translation>
    </message>
    <message>
        <source>Every %1 hours</source>
        <translation>%1 時間ごと</translation>
    </message>
    <message>
        <source>Every hour</source>
        <translation>毎時</translation>
    </message>
    <message>
        <source>Hourly</source>
        <translation>毎時</translation>
    </message>
    <message>
        <source>Every %1 days</source>
        <translation>%1 日ごと</translation>
    </message>
    <message>
        <source>Every day</source>
        <translation>毎日</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>毎日</translation>
    </message>
    <message>
        <source>Every %1 weeks</source>
        <translation>%1 週間ごと</translation>
    </message>
    <message>
        <source>Every week</source>
        <translation>毎週</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>毎週</translation>
    </message>
    <message>
        <source>Every %1 months</source>
        <translation>%1 か月ごと</translation>
    </message>
    <message>
        <source>Every month</source>
        <translation>毎月</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>毎月</translation>
    </message>
    <message>
        <source>Every %1 years</source>
        <translation>%1 年ごと</translation>
    </message>
    <message>
        <source>Every year</source>
        <translation>毎年</translation>
    </message>
    <message>
        <source>Yearly</source>
        <translation>毎年</translation>
    </message>
    <message>
        <source>only the %1 of these in each week</source>
        <translation>各週のうち %1のみ</translation>
    </message>
    <message>
        <source>only the %1 of these in each month</source>
        <translation>各月のうち %1のみ</translation>
    </message>
    <message>
        <source>only the %1 of these in each year</source>
        <translation>各年のうち %1のみ</translation>
    </message>
    <message>
        <source>only the %1 of these in each day</source>
        <translation>各日のうち %1のみ</translation>
    </message>
    <message>
        <source>only the %1 of these in each period</source>
        <translation>各期間のうち %1のみ</translation>
    </message>
    <message>
        <source>in the %1 calendar</source>
        <translation>%1 暦で</translation>
    </message>
    <message>
        <source>%1 (leap month)</source>
        <translation>閏 %1</translation>
    </message>
    <message>
        <source>in %1</source>
        <comment>months</comment>
        <translation>%1</translation>
    </message>
    <message>
        <source>in week %1 of the year</source>
        <translation>年の週番号 %1</translation>
    </message>
    <message>
        <source>on day %1 of the year</source>
        <translation>年の通算日 %1</translation>
    </message>
    <message>
        <source>on day %1</source>
        <comment>of the month</comment>
        <translation>%1 日</translation>
    </message>
    <message>
        <source>the last day</source>
        <translation>最終日</translation>
    </message>
    <message>
        <source>day %1 from the end</source>
        <translation>最後から %1 日目</translation>
    </message>
    <message>
        <source>day %1</source>
        <translation>%1 日</translation>
    </message>
    <message>
        <source>on %1</source>
        <comment>days of the month</comment>
        <translation>%1</translation>
    </message>
    <message>
        <source>(months without day %1 are left out)</source>
        <translation>(%1 日がない月は除外)</translation>
    </message>
    <message>
        <source>on Monday to Friday</source>
        <translation>月曜日から金曜日</translation>
    </message>
    <message>
        <source>on %1</source>
        <comment>weekdays</comment>
        <translation>%1</translation>
    </message>
    <message>
        <source>at hour %1</source>
        <translation>%1 時</translation>
    </message>
    <message>
        <source>at minute %1</source>
        <translation>%1 分</translation>
    </message>
    <message>
        <source>at second %1</source>
        <translation>%1 秒</translation>
    </message>
    <message>
        <source>(weeks start on %1)</source>
        <translation>(週の始まりは%1)</translation>
    </message>
    <message>
        <source>a day a month lacks falls on the day before</source>
        <translation>月にない日は前日に移動</translation>
    </message>
    <message>
        <source>a day a month lacks falls on the day after</source>
        <translation>月にない日は翌日に移動</translation>
    </message>
    <message>
        <source>once</source>
        <translation>1 回</translation>
    </message>
    <message>
        <source>%1 times</source>
        <translation>%1 回</translation>
    </message>
    <message>
        <source>until %1</source>
        <translation>%1 まで</translation>
    </message>
    <message>
        <source>with &quot;%1&quot;, which Kelvory does not read</source>
        <translation>Kelvory が読み取らない「%1」付き</translation>
    </message>
    <message>
        <source>Once: &quot;%1&quot; is no repeat rule Kelvory reads</source>
        <translation>1 回のみ：「%1」は Kelvory が読み取れる繰り返しルールではありません</translation>
    </message>
    <message>
        <source>Once: Kelvory does not follow the rule &quot;%1&quot;</source>
        <translation>1 回のみ：Kelvory はルール「%1」に従いません</translation>
    </message>
</context>
<context>
    <name>kelvory::RuleEditor</name>
    <message>
        <source>Custom repeat</source>
        <translation>カスタムの繰り返し</translation>
    </message>
    <message>
        <source>Every</source>
        <translation>間隔</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>単位</translation>
    </message>
    <message>
        <source>On</source>
        <translation>曜日</translation>
    </message>
    <message>
        <source>Mo</source>
        <translation>月</translation>
    </message>
    <message>
        <source>Tu</source>
        <translation>火</translation>
    </message>
    <message>
        <source>We</source>
        <translation>水</translation>
    </message>
    <message>
        <source>Th</source>
        <translation>木</translation>
    </message>
    <message>
        <source>Fr</source>
        <translation>金</translation>
    </message>
    <message>
        <source>Sa</source>
        <translation>土</translation>
    </message>
    <message>
        <source>Su</source>
        <translation>日</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>月曜日</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>火曜日</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>水曜日</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>木曜日</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>金曜日</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>土曜日</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>日曜日</translation>
    </message>
    <message>
        <source>On day</source>
        <translation>日付</translation>
    </message>
    <message>
        <source>Day of the month</source>
        <translation>月の日付</translation>
    </message>
    <message>
        <source>On the</source>
        <translation>曜日指定</translation>
    </message>
    <message>
        <source>first</source>
        <translation>第 1</translation>
    </message>
    <message>
        <source>second</source>
        <translation>第 2</translation>
    </message>
    <message>
        <source>third</source>
        <translation>第 3</translation>
    </message>
    <message>
        <source>fourth</source>
        <translation>第 4</translation>
    </message>
    <message>
        <source>last</source>
        <translation>最終</translation>
    </message>
    <message>
        <source>Which weekday of the month</source>
        <translation>月の何番目の曜日か</translation>
    </message>
    <message>
        <source>Weekday</source>
        <translation>曜日</translation>
    </message>
    <message>
        <source>Ends</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>never</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>on</source>
        <translation>指定日</translation>
    </message>
    <message>
        <source>after</source>
        <translation>回数</translation>
    </message>
    <message>
        <source>Last day</source>
        <translation>最終日</translation>
    </message>
    <message>
        <source>Times</source>
        <translation>回数</translation>
    </message>
    <message>
        <source>times</source>
        <translation>回</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>day</source>
        <translation>日</translation>
    </message>
    <message>
        <source>week</source>
        <translation>週</translation>
    </message>
    <message>
        <source>month</source>
        <translation>か月</translation>
    </message>
    <message>
        <source>year</source>
        <translation>年</translation>
    </message>
    <message>
        <source>days</source>
        <translation>日</translation>
    </message>
    <message>
        <source>weeks</source>
        <translation>週</translation>
    </message>
    <message>
        <source>months</source>
        <translation>か月</translation>
    </message>
    <message>
        <source>years</source>
        <translation>年</translation>
    </message>
    <message>
        <source>Ends on: &quot;%1&quot; is no date.</source>
        <translation>終了日：「%1」は日付ではありません。</translation>
    </message>
    <message>
        <source>No day of this rule falls on or after %1.</source>
        <translation>このルールには %1 以降の日がありません。</translation>
    </message>
    <message>
        <source>The event moves to its first day, %1.</source>
        <translation>予定は最初の日 %1 に移動します。</translation>
    </message>
    <message>
        <source>OK replaces: %1</source>
        <translation>OK で置き換え：%1</translation>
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
    <message>
        <source>None</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>1 day before</source>
        <translation>1 日前</translation>
    </message>
    <message>
        <source>%1 days before</source>
        <translation>%1 日前</translation>
    </message>
    <message>
        <source>1 hour before</source>
        <translation>1 時間前</translation>
    </message>
    <message>
        <source>%1 hours before</source>
        <translation>%1 時間前</translation>
    </message>
    <message>
        <source>1 minute before</source>
        <translation>1 分前</translation>
    </message>
    <message>
        <source>%1 minutes before</source>
        <translation>%1 分前</translation>
    </message>
    <message>
        <source>Custom…</source>
        <translation>カスタム…</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>事前通知</translation>
    </message>
    <message>
        <source>Warning before the event</source>
        <translation>予定の前の事前通知</translation>
    </message>
    <message>
        <source>No day of the repeat rule falls on or after the event&apos;s date: choose another rule or date.</source>
        <translation>繰り返しルールには予定の日付以降の日がありません。別のルールまたは日付を選んでください。</translation>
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
        <source>Show alerts</source>
        <translation>アラートを表示</translation>
    </message>
    <message>
        <source>Return or F2: edit; Insert or Ctrl+N: add; Space: refuse or unrefuse; Delete: delete; F6: the alert; menu key or Shift+F10: the row&apos;s menu, with Skip next for a series</source>
        <translation>Enter または F2：編集、Insert または Ctrl+N：追加、Space：拒否または拒否解除、Delete：削除、F6：アラートへ、メニューキーまたは Shift+F10：行のメニュー (繰り返しの予定では「次回をスキップ」付き)</translation>
    </message>
    <message>
        <source>Delete…</source>
        <translation>削除…</translation>
    </message>
    <message>
        <source>Skip next</source>
        <translation>次回をスキップ</translation>
    </message>
    <message>
        <source>Moves the event to the occurrence after its next one</source>
        <translation>予定を次回の次の実行日時に移動します</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has no occurrence after %2 %3: Skip next leaves it as it is.</source>
        <translation>「%1」には %2 %3 より後の実行日時がありません。「次回をスキップ」では変更しません。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not skipped: %2</source>
        <translation>「%1」をスキップしませんでした：%2</translation>
    </message>
    <message>
        <source>Skipped &quot;%1&quot; on %2 %3; next: %4 %5</source>
        <translation>「%1」の %2 %3 をスキップしました。次回：%4 %5</translation>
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
    <message>
        <source>&quot;%1&quot; (%2): its occurrence moved to %3 is left out of the series here, not added as an event of its own</source>
        <translation>「%1」(%2)：%3 に移動した回は、ここではシリーズから除外され、個別の予定としても追加されません</translation>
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
