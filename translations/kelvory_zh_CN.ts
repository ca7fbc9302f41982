<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>AdvanceWarnings</name>
    <message>
        <source>1 day</source>
        <translation>1 天</translation>
    </message>
    <message>
        <source>%1 days</source>
        <translation>%1 天</translation>
    </message>
    <message>
        <source>1 hour</source>
        <translation>1 小时</translation>
    </message>
    <message>
        <source>%1 hours</source>
        <translation>%1 小时</translation>
    </message>
    <message>
        <source>1 minute</source>
        <translation>1 分钟</translation>
    </message>
    <message>
        <source>%1 minutes</source>
        <translation>%1 分钟</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>A duration of two parts: &quot;1 hour 30 minutes&quot;, &quot;2 days 3 hours&quot;.</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>in %1: %2 at %3, %4</source>
        <extracomment>A warning before an event of another day: &quot;in 1 day: Dentist at 10:00, 05.01.2027&quot;.</extracomment>
        <translation>%1后：%2，%4 %3</translation>
    </message>
    <message>
        <source>in %1: %2 at %3</source>
        <extracomment>A warning before an event: &quot;in 15 minutes: Dentist at 10:00&quot;.</extracomment>
        <translation>%1后：%2，%3</translation>
    </message>
</context>
<context>
    <name>AlertEvent</name>
    <message>
        <source>Subject: %1 Event: %2 Time: %3</source>
        <translation>主题：%1 动作：%2 时间：%3</translation>
    </message>
</context>
<context>
    <name>DesktopEntry</name>
    <message>
        <source>Reminder</source>
        <translation>提醒</translation>
    </message>
    <message>
        <source>Alerts, sounds and actions at each event&apos;s minute</source>
        <translation>在每个事件的时刻发出提醒、播放声音并执行动作</translation>
    </message>
    <message>
        <source>reminder;alarm;alert;schedule;timer;event;</source>
        <extracomment>Search words for the menu, each ended by a semicolon; English ones may stay beside the translated ones.</extracomment>
        <translation>提醒;闹钟;闹铃;警报;日程;计时器;事件;reminder;alarm;alert;schedule;timer;event;</translation>
    </message>
    <message>
        <source>Add event</source>
        <extracomment>The launcher&apos;s right-click action.</extracomment>
        <translation>添加事件</translation>
    </message>
</context>
<context>
    <name>DueTexts</name>
    <message>
        <source>it has no due day</source>
        <translation>没有到期日</translation>
    </message>
    <message>
        <source>the day &quot;%1&quot; does not read as a date (the clock writes days like &quot;%2&quot;)</source>
        <translation>日期“%1”无法识别为日期（时钟的日期写法如“%2”）</translation>
    </message>
    <message>
        <source>the day &quot;%1&quot; is not written as the clock writes it (&quot;%2&quot;)</source>
        <translation>日期“%1”的写法与时钟的写法（“%2”）不同</translation>
    </message>
    <message>
        <source>it has no due minute</source>
        <translation>没有到期时间</translation>
    </message>
    <message>
        <source>the minute &quot;%1&quot; does not read as a time (the clock writes minutes like &quot;%2&quot;)</source>
        <translation>时间“%1”无法识别为时间（时钟的时间写法如“%2”）</translation>
    </message>
    <message>
        <source>the minute &quot;%1&quot; is not written as the clock writes it (&quot;%2&quot;)</source>
        <translation>时间“%1”的写法与时钟的写法（“%2”）不同</translation>
    </message>
    <message>
        <source>Never falls due: %1.</source>
        <translation>永远不会到期：%1。</translation>
    </message>
</context>
<context>
    <name>EventKind</name>
    <message>
        <source>Run Program</source>
        <translation>运行程序</translation>
    </message>
    <message>
        <source>Open Website</source>
        <translation>打开网站</translation>
    </message>
    <message>
        <source>Only Alarm</source>
        <translation>仅闹铃</translation>
    </message>
    <message>
        <source>Shutdown</source>
        <translation>关机</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>重新启动</translation>
    </message>
    <message>
        <source>Kill Program</source>
        <translation>结束进程</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>下载</translation>
    </message>
</context>
<context>
    <name>Metainfo</name>
    <message>
        <source>Alerts, sounds and actions at each event’s minute</source>
        <translation>在每个事件的时刻发出提醒、播放声音并执行动作</translation>
    </message>
    <message>
        <source>Kelvory is a desktop reminder. You keep a list of scheduled events; at each event’s minute Kelvory shows a desktop alert, plays a sound and performs the event’s action.</source>
        <translation>Kelvory 是一款桌面提醒工具。您维护一份计划事件列表；在每个事件的时刻，Kelvory 会在桌面上显示提醒、播放声音并执行该事件的动作。</translation>
    </message>
    <message>
        <source>Run a program, open a web page or a document, end a program’s processes or download a file</source>
        <translation>运行程序、打开网页或文档、结束程序的进程或下载文件</translation>
    </message>
    <message>
        <source>Power off or restart the computer, or just sound the alarm</source>
        <translation>关闭或重新启动计算机，或者只响起闹铃</translation>
    </message>
    <message>
        <source>Repeat an event daily, on weekdays, weekly, monthly or yearly</source>
        <translation>按每天、工作日、每周、每月或每年重复事件</translation>
    </message>
    <message>
        <source>Offers to clean up the events whose moment passed while it was not running</source>
        <translation>提议清理在其未运行期间已过时刻的事件</translation>
    </message>
    <message>
        <source>kelvory-ctl adds, lists and removes events from a terminal or a script</source>
        <translation>kelvory-ctl 可在终端或脚本中添加、列出和删除事件</translation>
    </message>
</context>
<context>
    <name>NeverDueNotes</name>
    <message>
        <source>&quot;%1&quot; (%2 %3): %4</source>
        <translation>“%1”（%2 %3）：%4</translation>
    </message>
</context>
<context>
    <name>NextEvent</name>
    <message>
        <source>No events</source>
        <translation>没有事件</translation>
    </message>
    <message>
        <source>Next: %1, %2 today</source>
        <translation>下一个：%1，今天 %2</translation>
    </message>
    <message>
        <source>Next: %1, %2 tomorrow</source>
        <translation>下一个：%1，明天 %2</translation>
    </message>
    <message>
        <source>Next: %1, %2 %3</source>
        <translation>下一个：%1，%3 %2</translation>
    </message>
</context>
<context>
    <name>Project1</name>
    <message>
        <source>The event file %1 was replaced by another file: its events are the ones that fire from now on.</source>
        <translation>事件文件 %1 已被另一个文件替换：从现在起按该文件中的事件提醒。</translation>
    </message>
    <message>
        <source>The event file %1 is gone (deleted, or its folder moved or renamed): the events read before go on; a file put back in its place is read at once.</source>
        <translation>事件文件 %1 已不存在（被删除，或其文件夹被移动或重命名）：之前读取的事件继续有效；文件放回原处后会立即读取。</translation>
    </message>
    <message>
        <source>%1 more events will not fire either; the list marks them.</source>
        <translation>另有 %1 个事件也不会触发；列表中已标出。</translation>
    </message>
</context>
<context>
    <name>Recurrence</name>
    <message>
        <source>Never</source>
        <translation>从不</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>每天</translation>
    </message>
    <message>
        <source>Weekdays</source>
        <translation>工作日</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>每周</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>每月</translation>
    </message>
    <message>
        <source>Yearly</source>
        <translation>每年</translation>
    </message>
    <message>
        <source>Subject: %1 Event: %2 Time: %3 and %4 more missed while Kelvory was not running</source>
        <translation>主题：%1 动作：%2 时间：%3 及另外 %4 个——在 Kelvory 未运行时错过</translation>
    </message>
    <message>
        <source>Subject: %1 Event: %2 Time: %3 missed while Kelvory was not running</source>
        <translation>主题：%1 动作：%2 时间：%3——在 Kelvory 未运行时错过</translation>
    </message>
    <message>
        <source>Subject: %1 Event: %2 Time: %3 and %4 more missed while the clock jumped</source>
        <translation>主题：%1 动作：%2 时间：%3 及另外 %4 个——因时钟跳变而错过</translation>
    </message>
    <message>
        <source>Subject: %1 Event: %2 Time: %3 missed while the clock jumped</source>
        <translation>主题：%1 动作：%2 时间：%3——因时钟跳变而错过</translation>
    </message>
</context>
<context>
    <name>ShellOpen</name>
    <message>
        <source>the opener was ended by signal %1</source>
        <translation>打开程序被信号 %1 终止</translation>
    </message>
    <message>
        <source>the opener did not understand it</source>
        <translation>打开程序无法理解它</translation>
    </message>
    <message>
        <source>no such file</source>
        <translation>没有这个文件</translation>
    </message>
    <message>
        <source>no program here opens it (xdg-open found no method)</source>
        <translation>这里没有能打开它的程序（xdg-open 找不到方法）</translation>
    </message>
    <message>
        <source>the program that opens it failed</source>
        <translation>打开它的程序失败了</translation>
    </message>
    <message>
        <source>no permission to read it</source>
        <translation>没有读取权限</translation>
    </message>
    <message>
        <source>the opener ended with status %1</source>
        <translation>打开程序以状态 %1 结束</translation>
    </message>
</context>
<context>
    <name>SoundOutput</name>
    <message>
        <source>no such file</source>
        <translation>没有此文件</translation>
    </message>
    <message>
        <source>no permission to read it</source>
        <translation>没有读取权限</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>是文件夹</translation>
    </message>
    <message>
        <source>a device</source>
        <translation>是设备</translation>
    </message>
    <message>
        <source>a pipe</source>
        <translation>是管道</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>是套接字</translation>
    </message>
    <message>
        <source>no regular file</source>
        <translation>不是普通文件</translation>
    </message>
    <message>
        <source>no WAV, MP3, OGG or FLAC sound</source>
        <translation>不是 WAV、MP3、OGG 或 FLAC 声音</translation>
    </message>
    <message>
        <source>the sound libraries could not be loaded</source>
        <translation>无法加载声音库</translation>
    </message>
    <message>
        <source>a sound of a form that cannot be played</source>
        <translation>是无法播放的声音格式</translation>
    </message>
    <message>
        <source>damaged or of an unknown form</source>
        <translation>已损坏或格式未知</translation>
    </message>
    <message>
        <source>it holds no sound</source>
        <translation>不含声音</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>Application Error</source>
        <translation>应用程序错误</translation>
    </message>
    <message>
        <source>Exception %1: %2</source>
        <translation>异常 %1：%2</translation>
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
        <translation>用法：kelvory [-C 文件夹 | --default-folder] [--add]
桌面提醒工具：在每个事件的时刻显示提醒、播放声音并执行该事件的动作。

选项：
  -C 文件夹, --directory 文件夹
                           先进入该文件夹；程序在其工作文件夹中运行，其中有 qrd.mdb（事件；用 kelvory-init
                           创建）、alarm.wav 和 FORM.INI
  --default-folder         在 ~/.local/share/kelvory（$XDG_DATA_HOME/kelvory）中运行，并先像 kelvory-init
                           那样准备好那里缺少的内容（菜单项即以此方式启动）
  --add                    打开新事件向导：在该文件夹中正在运行的副本里打开，否则在主窗口显示后打开
                           （即菜单项的“添加事件”）
  -h, --help               显示此帮助并退出
  --version                显示版本和许可证并退出

设置：~/.config/kelvory/kelvory.conf（[General] DownloadFolder=...、HomePage=...）。
环境变量：KELVORY_TRACE=1 会将计时信息写到标准错误输出。

每个登录会话只运行一个副本。退出码：正常结束以及第二个副本为 0；程序无法启动（没有 qrd.mdb、qrd.mdb
已损坏、没有 alarm.wav）为 1；未知选项（或 -C 与 --default-folder 同时使用）为 2。
</translation>
    </message>
    <message>
        <source>%1 needs a folder</source>
        <translation>%1 需要一个文件夹</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>未知选项 %1</translation>
    </message>
    <message>
        <source>-C and --default-folder exclude each other</source>
        <translation>-C 与 --default-folder 不能同时使用</translation>
    </message>
</context>
<context>
    <name>kelvory-ctl</name>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 需要一个值</translation>
    </message>
    <message>
        <source>%1 is given twice</source>
        <translation>%1 指定了两次</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>未知选项 %1</translation>
    </message>
    <message>
        <source>%1 is busy: gave up after waiting %2 ms for another program&apos;s lock; not done</source>
        <translation>%1 正被占用：等待其他程序的锁 %2 毫秒后放弃；未执行</translation>
    </message>
    <message>
        <source>%1 does not exist (create it with kelvory-init)</source>
        <translation>%1 不存在（请用 kelvory-init 创建）</translation>
    </message>
    <message>
        <source>this minute</source>
        <translation>就在这一分钟</translation>
    </message>
    <message>
        <source>in %1 min</source>
        <translation>%1 分钟后</translation>
    </message>
    <message>
        <source>in %1 h %2 min</source>
        <translation>%1 小时 %2 分钟后</translation>
    </message>
    <message>
        <source>in %1 d %2 h</source>
        <translation>%1 天 %2 小时后</translation>
    </message>
    <message>
        <source>--priority must be lowest, low, normal, high or highest, not &apos;%1&apos;</source>
        <translation>--priority 必须是 lowest、low、normal、high 或 highest，而不是“%1”</translation>
    </message>
    <message>
        <source>add needs a SUBJECT</source>
        <translation>add 需要一个主题</translation>
    </message>
    <message>
        <source>add takes one SUBJECT (quote it): %1</source>
        <translation>add 只接受一个主题（请加引号）：%1</translation>
    </message>
    <message>
        <source>add needs --at WHEN</source>
        <translation>add 需要 --at 时间</translation>
    </message>
    <message>
        <source>%1 needs a non-empty value</source>
        <translation>%1 需要一个非空值</translation>
    </message>
    <message>
        <source>one action only, not %1</source>
        <translation>只能有一个动作，而不是 %1</translation>
    </message>
    <message>
        <source> and </source>
        <translation> 和 </translation>
    </message>
    <message>
        <source>--kill needs a program&apos;s file name</source>
        <translation>--kill 需要程序的文件名</translation>
    </message>
    <message>
        <source>no readable sound file %1</source>
        <translation>没有可读的声音文件 %1</translation>
    </message>
    <message>
        <source>--at %1</source>
        <translation>--at %1</translation>
    </message>
    <message>
        <source>, then %1</source>
        <translation>，之后 %1</translation>
    </message>
    <message>
        <source>list takes no arguments: %1</source>
        <translation>list 不接受参数：%1</translation>
    </message>
    <message>
        <source>event %1: %2
</source>
        <translation>事件 %1：%2
</translation>
    </message>
    <message>
        <source>event %1: the repeat rule &quot;%2&quot; is none of daily, weekdays, weekly, monthly or yearly: it fires once
</source>
        <translation>事件 %1：重复规则“%2”不是 daily、weekdays、weekly、monthly 或 yearly 之一：只触发一次
</translation>
    </message>
    <message>
        <source>export takes no arguments: %1</source>
        <translation>export 不接受参数：%1</translation>
    </message>
    <message>
        <source>-o is given twice</source>
        <translation>-o 指定了两次</translation>
    </message>
    <message>
        <source>the events&apos; UIDs are not kept in %1: %2
</source>
        <translation>事件的 UID 未保存在 %1 中：%2
</translation>
    </message>
    <message>
        <source>event %1 left out: %2
</source>
        <translation>已略去事件 %1：%2
</translation>
    </message>
    <message>
        <source>exported %1 events
</source>
        <translation>已导出 %1 个事件
</translation>
    </message>
    <message>
        <source>cannot write %1: %2 (nothing written)</source>
        <translation>无法写入 %1：%2（未写入任何内容）</translation>
    </message>
    <message>
        <source>exported %1 events to %2
</source>
        <translation>已将 %1 个事件导出到 %2
</translation>
    </message>
    <message>
        <source>cannot read standard input</source>
        <translation>无法读取标准输入</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>无法读取 %1：%2</translation>
    </message>
    <message>
        <source>line %1 %2 &quot;%3&quot;</source>
        <translation>第 %1 行 %2“%3”</translation>
    </message>
    <message>
        <source>import needs one FILE (or - for standard input)</source>
        <translation>import 需要一个文件（或用 - 表示标准输入）</translation>
    </message>
    <message>
        <source>standard input</source>
        <translation>标准输入</translation>
    </message>
    <message>
        <source>%1:%2: %3; nothing imported</source>
        <translation>%1:%2：%3；未导入任何内容</translation>
    </message>
    <message>
        <source>%1: %2; nothing imported</source>
        <translation>%1：%2；未导入任何内容</translation>
    </message>
    <message>
        <source>%1 skipped: %2
</source>
        <translation>已跳过 %1：%2
</translation>
    </message>
    <message>
        <source>%1 skipped: its UID %2 came before in this file
</source>
        <translation>已跳过 %1：其 UID %2 在此文件中已出现过
</translation>
    </message>
    <message>
        <source>%1 skipped: %2 (--once-for-unsupported imports it once)
</source>
        <translation>已跳过 %1：%2（--once-for-unsupported 会将其导入一次）
</translation>
    </message>
    <message>
        <source>%1 imported once: %2
</source>
        <translation>已将 %1 导入一次：%2
</translation>
    </message>
    <message>
        <source>%1: its action &quot;%2&quot; is not imported, it only alarms (--with-actions keeps it)
</source>
        <translation>%1：其动作“%2”未导入，只响起闹铃（--with-actions 会保留动作）
</translation>
    </message>
    <message>
        <source>%1 has no UID: importing it again adds it again
</source>
        <translation>%1 没有 UID：再次导入会再次添加
</translation>
    </message>
    <message>
        <source>%1: event %2 changed meanwhile; left as it is
</source>
        <translation>%1：事件 %2 在此期间已更改；保持原样
</translation>
    </message>
    <message>
        <source>imported %1 new, %2 updated, %3 unchanged; skipped %4 passed (--all imports them), %5 others
</source>
        <translation>已导入：新增 %1，更新 %2，未变 %3；已跳过：已过 %4（--all 会导入它们），其他 %5
</translation>
    </message>
    <message>
        <source>sync takes no arguments: %1</source>
        <translation>sync 不接受参数：%1</translation>
    </message>
    <message>
        <source>no calendar to sync with: %1 has no [Sync] Url=</source>
        <translation>没有可同步的日历：%1 中没有 [Sync] Url=</translation>
    </message>
    <message>
        <source>not brought in: %1
</source>
        <translation>未导入：%1
</translation>
    </message>
    <message>
        <source>%1 events the calendar no longer lists are kept here; &quot;kelvory-ctl sync --accept-deletions&quot; deletes them
</source>
        <translation>日历不再列出的 %1 个事件保留在这里；“kelvory-ctl sync --accept-deletions”会删除它们
</translation>
    </message>
    <message>
        <source>sync with %1: %2 (%3 so far)</source>
        <translation>与 %1 同步：%2（到目前为止 %3）</translation>
    </message>
    <message>
        <source>synced with %1: %2
</source>
        <translation>已与 %1 同步：%2
</translation>
    </message>
    <message>
        <source>%1 needs at least one ID</source>
        <translation>%1 至少需要一个编号</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not an event id (ids are whole numbers from 1)</source>
        <translation>“%1”不是事件编号（编号是从 1 开始的整数）</translation>
    </message>
    <message>
        <source>removed %1</source>
        <translation>已删除 %1</translation>
    </message>
    <message>
        <source>refused %1</source>
        <translation>已拒绝 %1</translation>
    </message>
    <message>
        <source>unrefused %1</source>
        <translation>已取消拒绝 %1</translation>
    </message>
    <message>
        <source>no event with id %1
</source>
        <translation>没有编号为 %1 的事件
</translation>
    </message>
    <message>
        <source>event %1 was changed by another program meanwhile; left as it is
</source>
        <translation>事件 %1 在此期间已被其他程序更改；保持原样
</translation>
    </message>
    <message>
        <source>try &apos;kelvory-ctl --help&apos;
</source>
        <translation>请尝试“kelvory-ctl --help”
</translation>
    </message>
    <message>
        <source>%1 needs a folder</source>
        <translation>%1 需要一个文件夹</translation>
    </message>
    <message>
        <source>no command given (add, list, remove, refuse, unrefuse, export, import or sync)</source>
        <translation>未指定命令（add、list、remove、refuse、unrefuse、export、import 或 sync）</translation>
    </message>
    <message>
        <source>unknown command &apos;%1&apos; (add, list, remove, refuse, unrefuse, export, import or sync)</source>
        <translation>未知命令“%1”（add、list、remove、refuse、unrefuse、export、import 或 sync）</translation>
    </message>
    <message>
        <source>cannot change into %1</source>
        <translation>无法进入 %1</translation>
    </message>
    <message>
        <source>the program&apos;s formats recorded in clock-formats (%1) are not installed here; this command&apos;s own are used
</source>
        <translation>clock-formats 中记录的程序格式（%1）未在此安装；改用此命令自己的格式
</translation>
    </message>
    <message>
        <source>&apos;YYYY-MM-DD HH:MM&apos;, &apos;YYYY-MM-DDTHH:MM&apos;, &apos;HH:MM&apos;, &apos;tomorrow HH:MM&apos;, &apos;+Nm&apos; or &apos;+Nh&apos;</source>
        <translation>“YYYY-MM-DD HH:MM”、“YYYY-MM-DDTHH:MM”、“HH:MM”、“tomorrow HH:MM”、“+Nm”或“+Nh”</translation>
    </message>
    <message>
        <source>no time given: use %1</source>
        <translation>未指定时间：请使用 %1</translation>
    </message>
    <message>
        <source>&apos;%1&apos;: the count must be at least 1</source>
        <translation>“%1”：数量至少为 1</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is too far ahead</source>
        <translation>“%1”太远了</translation>
    </message>
    <message>
        <source>&apos;%1&apos;: there is no day %2-%3-%4</source>
        <translation>“%1”：没有 %2-%3-%4 这一天</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a time: use %2</source>
        <translation>“%1”不是时间：请使用 %2</translation>
    </message>
    <message>
        <source>&apos;%1&apos;: the hour must be 00 to 23</source>
        <translation>“%1”：小时必须在 00 到 23 之间</translation>
    </message>
    <message>
        <source>&apos;%1&apos;: the minute must be 00 to 59</source>
        <translation>“%1”：分钟必须在 00 到 59 之间</translation>
    </message>
    <message>
        <source>&apos;%1&apos;: %2 does not occur on %3 (the clock skips it)</source>
        <translation>“%1”：%3 没有 %2（时钟跳过了它）</translation>
    </message>
    <message>
        <source>&apos;%1&apos; has passed: %2 is before now (%3)</source>
        <translation>“%1”已过：%2 早于现在（%3）</translation>
    </message>
    <message>
        <source>--advance must be whole minutes from 1 to %1, not &apos;%2&apos;</source>
        <translation>--advance 必须是 1 到 %1 之间的整数分钟，而不是“%2”</translation>
    </message>
    <message>
        <source>--repeat %1: it ends (UNTIL) before --at</source>
        <translation>--repeat %1：它在 --at 之前就已结束（UNTIL）</translation>
    </message>
    <message>
        <source>added %1: fires %2 %3 (%4, %5)%6%7
</source>
        <translation>已添加 %1：触发时间 %2 %3（%4，%5）%6%7
</translation>
    </message>
    <message>
        <source>, warns %1 minutes before</source>
        <translation>，提前 %1 分钟预先提醒</translation>
    </message>
    <message>
        <source>--repeat must be daily, weekdays, weekly, monthly, yearly or an RFC 5545 rule (FREQ=...), not &apos;%1&apos;</source>
        <translation>--repeat 必须是 daily、weekdays、weekly、monthly、yearly 或 RFC 5545 规则（FREQ=...），而不是“%1”</translation>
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
        <translation>用法：kelvory-ctl [-C 文件夹] 命令 [参数]
在终端或脚本中添加、列出、拒绝和删除 Kelvory 的事件。无论 kelvory 是否正在运行都可使用；正在运行的
kelvory 会执行此命令写入的内容。

命令：
  add 主题 --at 时间 [动作] [--repeat 规则] [--advance MIN] [--sound 文件] [--priority P] [--notes 文本]
      添加一个事件，并显示其编号及触发时间。没有动作时只响起闹铃。
      动作为以下之一：
        --run 命令          运行程序（按 shell 的分词规则拆分的命令行，不经过 shell）
        --open 地址         打开网址或文档
        --kill 名称         结束该程序的所有进程（其文件名；文件夹部分会被去掉）
        --download 地址     将文件下载到下载文件夹
        --shutdown          关闭计算机
        --restart           重新启动计算机
      --repeat 规则         每次触发后再次触发：daily（每天）、weekdays（周一至周五）、weekly（每周）、
                            monthly（同一天；没有这一天的月份为月末）、yearly（每年；2 月 29 日在其他
                            年份为 2 月 28 日）或 RFC 5545 规则，例如
                            FREQ=WEEKLY;INTERVAL=2;BYDAY=MO,WE;UNTIL=20270331T235959（UNTIL 为本地时间；
                            --at 的时间是第一次，COUNT 也计入这一次）；不指定则只触发一次
      --advance MIN         每一次都提前 MIN 分钟预先提醒（提醒和声音，不执行动作）
      --sound 文件          播放该文件而不是 alarm.wav（文件必须存在；以完整路径保存）
      --priority P          lowest、low、normal、high 或 highest（或 0 到 4）
      --notes 文本          自由备注
  list [--all] [--json]
      按到期顺序列出事件：编号、时间（使用您的日期和时间格式）、重复规则（日历规则用文字表述）、类型、
      状态、主题、路径；超出列宽的文本会被截断并以“…”结尾。已过的事件不显示，除非指定 --all；
      重复的事件总是显示（kelvory 启动时会将其移到下一次）。日期或时间的写法与时钟不同的事件总会列出，
      并标为“never due”（原因写到标准错误输出）：它们永远不会触发。--json 为脚本完整输出每个事件的每一
      列，其中 &quot;state&quot; 为 upcoming、passed 或 never，&quot;due&quot; 为 YYYY-MM-DDTHH:MM（never 时为 null），以及
      &quot;problem&quot;、&quot;repeat&quot;（保存的 REPEAT 文本）、&quot;rule&quot;（once、daily……，日历规则为 custom；
      不是规则的文本为 null：只触发一次）和 &quot;words&quot;（列表中表述规则的文字：“每 2 周的星期一和星期三，
      直到 31.03.2027”）。
  export [--all] [-o 文件]
      将事件作为 iCalendar 文件（RFC 5545）写到标准输出或该文件：即列表显示的事件，指定 --all 时也包括
      已过的事件。永远不会触发的事件会被略去，并在标准错误输出中列出。
  import [--all] [--once-for-unsupported] [--with-actions] 文件|-
      添加 iCalendar 文件（- 表示标准输入）中的事件（VEVENT）和待办（VTODO），时间为其开始或截止时间，
      按本地时间；开始前整数分钟的提醒作为其预先提醒（其他提醒则改为在该提醒的时刻触发）；
      没有提醒的全天事件为 09:00。已导入的事件（相同 UID）会在有变化处更新，因此再次导入同一文件不会增加
      任何内容。已过的事件会被跳过，除非指定 --all。规则、规则的例外（EXDATE）以及开始前的提醒（预先提
      醒）都会导入；被移动的某一次（RECURRENCE-ID）作为单独的事件导入。Kelvory 无法遵循的重复规则（多个
      RRULE、RDATE、每秒等）会使事件被跳过并指出该事件及原因，或在指定 --once-for-unsupported
      时只导入一次。kelvory-ctl export 写入的动作（运行、打开、结束、下载、关机、重新启动）只有指定
      --with-actions 才会导入；否则这些事件只响起闹铃。无法读取的文件会连同出错的行一起被拒绝，
      并且不写入任何内容。
  sync [--accept-deletions]
      将事件与设置文件 [Sync] 节中的 CalDAV 日历同步一次（Url、User；密码来自 Secret Service 或
      ~/.netrc）：发送这里的更改，写入那边的更改，删除任一侧已删除的内容。服务器无法连接、拒绝请求或
      列表不完整时，以退出码 1 并说明原因；之前完成的仍然有效，下次同步从那里继续。如果日历一次丢失
      超过一半已同步的事件，这些事件会保留在这里，直到指定 --accept-deletions 或日历再次列出它们。
  remove 编号...            删除事件
  refuse 编号...            将事件标为已拒绝（带删除线；到时间仍会触发）
  unrefuse 编号...          去掉该标记

时间为以下之一：
  2026-12-24 09:00   2026-12-24T09:00   某天的某一分钟
  09:00              今天，若该分钟已过则为明天
  today 09:00        仅今天
  tomorrow 09:00     明天
  +15m  +2h          从现在起若干分钟或小时后
当前这一分钟视为尚未过去；更早的时间会被拒绝。

选项：
  -C 文件夹, --directory 文件夹
                           先进入该文件夹（含 qrd.mdb 的文件夹，与 kelvory -C 相同）
  --own-formats            按此命令的 LC_TIME 格式读写日期和时间，而不是按在该文件夹中运行的程序的格式
  -h, --help               显示此帮助并退出
  --version                显示版本和许可证并退出

这里从不创建事件文件 qrd.mdb（由 kelvory-init 创建）。日期和时间按正在运行的 kelvory 用来比较的格式写入，
它把这些格式记录在文件夹的 clock-formats 中；没有该文件（或指定 --own-formats）时，使用 LC_TIME 区域设置
（LC_ALL，然后 LC_TIME，然后 LANG）的格式。每次写入最多等待 3 秒其他程序的锁，作为一个事务完成，并且只
修改仍保持此命令读取时内容的事件。编号是 SQLite 的行 ID；删除事件后，编号可能会再次出现。

退出码：0 完成；1 拒绝（时间已过、没有该编号、没有 qrd.mdb、文件被占用或期间被修改、无法读取的 iCalendar
文件、同步失败）；2 无法理解的命令行。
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
        <translation>用法：kelvory-init [文件夹]
为 kelvory 准备工作文件夹：创建该文件夹（默认为 ~/.local/share/kelvory）、
空的事件文件 qrd.mdb（只有您可读）以及内置的闹铃声音 alarm.wav。
已有的文件保持不变。

选项：
  -h, --help  显示此帮助并退出
  --version   显示版本和许可证并退出
  --          结束选项：其后即使以“-”开头也视为文件夹

退出码：0 完成（文件已存在时也是）；1 无法创建的文件夹或文件；2 无法理解的命令行。
</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>未知选项 %1</translation>
    </message>
    <message>
        <source>one DIR only, not %1</source>
        <translation>只能有一个文件夹，而不是 %1</translation>
    </message>
</context>
<context>
    <name>kelvory::AlertWindow</name>
    <message>
        <source>Kelvory alert</source>
        <translation>Kelvory 提醒</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>上一个</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>下一个</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Snooze</source>
        <translation>稍后提醒</translation>
    </message>
    <message>
        <source>%1 minutes</source>
        <translation>%1 分钟</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <source>Kelvory alert %1</source>
        <translation>Kelvory 提醒 %1</translation>
    </message>
    <message>
        <source>Snoozes for five minutes; its menu (Menu key or Shift+F10) has the other lengths</source>
        <translation>5 分钟后再提醒；其他时长在菜单中（菜单键或 Shift+F10）</translation>
    </message>
</context>
<context>
    <name>kelvory::ClockPicker</name>
    <message>
        <source>Left click: hour, right click: minute</source>
        <translation>左键单击：小时，右键单击：分钟</translation>
    </message>
    <message>
        <source>Arrow keys: a minute; Page Up and Page Down: an hour</source>
        <translation>方向键：1 分钟；Page Up 和 Page Down：1 小时</translation>
    </message>
    <message>
        <source>Morning or afternoon: %1</source>
        <translation>上午或下午：%1</translation>
    </message>
</context>
<context>
    <name>kelvory::DatePicker</name>
    <message>
        <source>Previous month</source>
        <translation>上个月</translation>
    </message>
    <message>
        <source>Next month</source>
        <translation>下个月</translation>
    </message>
    <message>
        <source>Open the calendar</source>
        <translation>打开日历</translation>
    </message>
</context>
<context>
    <name>kelvory::DesktopNotifications</name>
    <message>
        <source>Dismiss</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Snooze %1 minutes</source>
        <translation>%1 分钟后再提醒</translation>
    </message>
</context>
<context>
    <name>kelvory::Dispatcher</name>
    <message>
        <source>&apos;%1&apos;: %2. Alarms still fire, but fired events cannot be removed from it; each fires once while the program runs.</source>
        <translation>“%1”：%2。闹铃仍会响起，但已触发的事件无法从中删除；程序运行期间每个事件只触发一次。</translation>
    </message>
    <message>
        <source>Sound not played: %1 (%2).</source>
        <translation>未播放声音：%1（%2）。</translation>
    </message>
    <message>
        <source>Sound not played: %1 (%2); %3 instead.</source>
        <translation>未播放声音：%1（%2）；改为播放 %3。</translation>
    </message>
    <message>
        <source>Sound not played: %1 (%2), nor %3 (%4).</source>
        <translation>未播放声音：%1（%2），%3（%4）也未播放。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; came from the calendar with the action &quot;%2&quot;, which this computer did not give it: here it only alerts. Edit it here to let it run here.</source>
        <translation>“%1”来自日历，带有动作“%2”，但该动作不是本机设置的：在此只提醒。在此编辑后，该动作即可在此运行。</translation>
    </message>
</context>
<context>
    <name>kelvory::Download</name>
    <message>
        <source>no data for %1 s</source>
        <translation>%1 秒内没有数据</translation>
    </message>
    <message>
        <source>not a web address</source>
        <translation>不是网址</translation>
    </message>
    <message>
        <source>the address names no file</source>
        <translation>该地址未指明文件</translation>
    </message>
    <message>
        <source>too many redirects (%1)</source>
        <translation>重定向次数过多（%1）</translation>
    </message>
    <message>
        <source>cannot create the folder &apos;%1&apos;</source>
        <translation>无法创建文件夹“%1”</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is a link; nothing is written through it</source>
        <translation>“%1”是链接；不会通过它写入任何内容</translation>
    </message>
    <message>
        <source>cannot create &apos;%1&apos;: %2</source>
        <translation>无法创建“%1”：%2</translation>
    </message>
    <message>
        <source>I/O error: %1</source>
        <translation>输入/输出错误：%1</translation>
    </message>
    <message>
        <source>%1 (download of &apos;%2&apos;)</source>
        <translation>%1（下载“%2”）</translation>
    </message>
    <message>
        <source>Download of &apos;%1&apos; failed: %2</source>
        <translation>下载“%1”失败：%2</translation>
    </message>
    <message>
        <source>Kelvory&apos;s network module cannot be loaded (%1)</source>
        <translation>无法加载 Kelvory 的网络模块 (%1)</translation>
    </message>
</context>
<context>
    <name>kelvory::DownloadProgress</name>
    <message>
        <source>%1 bytes</source>
        <translation>%1 字节</translation>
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
        <translation>正在下载</translation>
    </message>
    <message>
        <source>File :</source>
        <translation>文件：</translation>
    </message>
    <message>
        <source>Progress :</source>
        <translation>进度：</translation>
    </message>
    <message>
        <source>Transfer rate :</source>
        <translation>传输速率：</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>File : %1 from %2</source>
        <translation>文件：%1，来自 %2</translation>
    </message>
    <message>
        <source>Progress : %1 of %2</source>
        <translation>进度：%1 / %2</translation>
    </message>
    <message>
        <source>Progress : %1</source>
        <translation>进度：%1</translation>
    </message>
    <message>
        <source>Transfer rate : %1/s</source>
        <translation>传输速率：%1/秒</translation>
    </message>
    <message>
        <source>Transfer rate : no data for %1 s</source>
        <translation>传输速率：%1 秒内没有数据</translation>
    </message>
    <message>
        <source>Download failed</source>
        <translation>下载失败</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>kelvory::EventListModel</name>
    <message>
        <source>None</source>
        <translation>无</translation>
    </message>
    <message>
        <source>Subject</source>
        <translation>主题</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>动作</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>时间</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>日期</translation>
    </message>
    <message>
        <source>Repeats</source>
        <translation>重复</translation>
    </message>
    <message>
        <source>Once</source>
        <translation>一次</translation>
    </message>
    <message>
        <source>Refused</source>
        <translation>已拒绝</translation>
    </message>
    <message>
        <source>Not refused</source>
        <translation>未拒绝</translation>
    </message>
</context>
<context>
    <name>kelvory::RepeatWords</name>
    <message>
        <source>Monday</source>
        <translation>星期一</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>星期二</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>星期三</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>星期四</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>星期五</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>星期六</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>星期日</translation>
    </message>
    <message>
        <source>January</source>
        <translation>一月</translation>
    </message>
    <message>
        <source>February</source>
        <translation>二月</translation>
    </message>
    <message>
        <source>March</source>
        <translation>三月</translation>
    </message>
    <message>
        <source>April</source>
        <translation>四月</translation>
    </message>
    <message>
        <source>May</source>
        <translation>五月</translation>
    </message>
    <message>
        <source>June</source>
        <translation>六月</translation>
    </message>
    <message>
        <source>July</source>
        <translation>七月</translation>
    </message>
    <message>
        <source>August</source>
        <translation>八月</translation>
    </message>
    <message>
        <source>September</source>
        <translation>九月</translation>
    </message>
    <message>
        <source>October</source>
        <translation>十月</translation>
    </message>
    <message>
        <source>November</source>
        <translation>十一月</translation>
    </message>
    <message>
        <source>December</source>
        <translation>十二月</translation>
    </message>
    <message>
        <source>month %1</source>
        <translation>第 %1 个月</translation>
    </message>
    <message>
        <source>%1 and %2 more</source>
        <translation>%1 及另外 %2 个</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <comment>the last two items of a list</comment>
        <translation>%1和%2</translation>
    </message>
    <message>
        <source>first</source>
        <translation>第一个</translation>
    </message>
    <message>
        <source>second</source>
        <translation>第二个</translation>
    </message>
    <message>
        <source>third</source>
        <translation>第三个</translation>
    </message>
    <message>
        <source>fourth</source>
        <translation>第四个</translation>
    </message>
    <message>
        <source>fifth</source>
        <translation>第五个</translation>
    </message>
    <message>
        <source>last</source>
        <translation>最后一个</translation>
    </message>
    <message>
        <source>second to last</source>
        <translation>倒数第二个</translation>
    </message>
    <message>
        <source>third to last</source>
        <translation>倒数第三个</translation>
    </message>
    <message>
        <source>number %1</source>
        <translation>第 %1 个</translation>
    </message>
    <message>
        <source>number %1 from the end</source>
        <translation>倒数第 %1 个</translation>
    </message>
    <message>
        <source>the first %1</source>
        <comment>a weekday</comment>
        <translation>第一个%1</translation>
    </message>
    <message>
        <source>the second %1</source>
        <comment>a weekday</comment>
        <translation>第二个%1</translation>
    </message>
    <message>
        <source>the third %1</source>
        <comment>a weekday</comment>
        <translation>第三个%1</translation>
    </message>
    <message>
        <source>the fourth %1</source>
        <comment>a weekday</comment>
        <translation>第四个%1</translation>
    </message>
    <message>
        <source>the fifth %1</source>
        <comment>a weekday</comment>
        <translation>第五个%1</translation>
    </message>
    <message>
        <source>the last %1</source>
        <comment>a weekday</comment>
        <translation>最后一个%1</translation>
    </message>
    <message>
        <source>the second to last %1</source>
        <comment>a weekday</comment>
        <translation>倒数第二个%1</translation>
    </message>
    <message>
        <source>%1 number %2</source>
        <comment>a weekday and its place</comment>
        <translation>第 %2 个%1</translation>
    </message>
    <message>
        <source>%1 number %2 from the end</source>
        <comment>a weekday and its place</comment>
        <translation>倒数第 %2 个%1</translation>
    </message>
    <message>
        <source>%1 from the end</source>
        <translation>倒数 %1</translation>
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
        <translation>“%1”（不是日期）</translation>
    </message>
    <message>
        <source>except %1</source>
        <translation>%1 除外</translation>
    </message>
    <message>
        <source>Every %1 seconds</source>
        <translation>每 %1 秒</translation>
    </message>
    <message>
        <source>Every second</source>
        <translation>每秒</translation>
    </message>
    <message>
        <source>Every %1 minutes</source>
        <translation>每 %1 分钟</translation>
    </message>
    <message>
        <source>Every minute</source>
        <translation>每分钟</translation>
    </message>
    <message>
        <source>Every %1 hours</source>
        <translation>每 %1 小时</translation>
    </message>
    <message>
        <source>Every hour</source>
        <translation>每小时</translation>
    </message>
    <message>
        <source>Hourly</source>
        <translation>每小时</translation>
    </message>
    <message>
        <source>Every %1 days</source>
        <translation>每 %1 天</translation>
    </message>
    <message>
        <source>Every day</source>
        <translation>每天</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>每天</translation>
    </message>
    <message>
        <source>Every %1 weeks</source>
        <translation>每 %1 周</translation>
    </message>
    <message>
        <source>Every week</source>
        <translation>每周</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>每周</translation>
    </message>
    <message>
        <source>Every %1 months</source>
        <translation>每 %1 个月</translation>
    </message>
    <message>
        <source>Every month</source>
        <translation>每月</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>每月</translation>
    </message>
    <message>
        <source>Every %1 years</source>
        <translation>每 %1 年</translation>
    </message>
    <message>
        <source>Every year</source>
        <translation>每年</translation>
    </message>
    <message>
        <source>Yearly</source>
        <translation>每年</translation>
    </message>
    <message>
        <source>only the %1 of these in each week</source>
        <translation>每周仅取其中的%1</translation>
    </message>
    <message>
        <source>only the %1 of these in each month</source>
        <translation>每月仅取其中的%1</translation>
    </message>
    <message>
        <source>only the %1 of these in each year</source>
        <translation>每年仅取其中的%1</translation>
    </message>
    <message>
        <source>only the %1 of these in each day</source>
        <translation>每天仅取其中的%1</translation>
    </message>
    <message>
        <source>only the %1 of these in each period</source>
        <translation>每个周期仅取其中的%1</translation>
    </message>
    <message>
        <source>in the %1 calendar</source>
        <translation>按 %1 历法</translation>
    </message>
    <message>
        <source>%1 (leap month)</source>
        <translation>%1（闰月）</translation>
    </message>
    <message>
        <source>in %1</source>
        <comment>months</comment>
        <translation>于%1</translation>
    </message>
    <message>
        <source>in week %1 of the year</source>
        <translation>于一年中的第 %1 周</translation>
    </message>
    <message>
        <source>on day %1 of the year</source>
        <translation>于一年中的第 %1 天</translation>
    </message>
    <message>
        <source>on day %1</source>
        <comment>of the month</comment>
        <translation>于 %1 日</translation>
    </message>
    <message>
        <source>the last day</source>
        <translation>最后一天</translation>
    </message>
    <message>
        <source>day %1 from the end</source>
        <translation>倒数第 %1 天</translation>
    </message>
    <message>
        <source>day %1</source>
        <translation>%1 日</translation>
    </message>
    <message>
        <source>on %1</source>
        <comment>days of the month</comment>
        <translation>于%1</translation>
    </message>
    <message>
        <source>(months without day %1 are left out)</source>
        <translation>（没有 %1 日的月份略过）</translation>
    </message>
    <message>
        <source>on Monday to Friday</source>
        <translation>于星期一至星期五</translation>
    </message>
    <message>
        <source>on %1</source>
        <comment>weekdays</comment>
        <translation>于%1</translation>
    </message>
    <message>
        <source>at hour %1</source>
        <translation>于 %1 时</translation>
    </message>
    <message>
        <source>at minute %1</source>
        <translation>于 %1 分</translation>
    </message>
    <message>
        <source>at second %1</source>
        <translation>于 %1 秒</translation>
    </message>
    <message>
        <source>(weeks start on %1)</source>
        <translation>（每周从%1开始）</translation>
    </message>
    <message>
        <source>a day a month lacks falls on the day before</source>
        <translation>月中没有的日期改为前一天</translation>
    </message>
    <message>
        <source>a day a month lacks falls on the day after</source>
        <translation>月中没有的日期改为后一天</translation>
    </message>
    <message>
        <source>once</source>
        <translation>仅一次</translation>
    </message>
    <message>
        <source>%1 times</source>
        <translation>共 %1 次</translation>
    </message>
    <message>
        <source>until %1</source>
        <translation>直到 %1</translation>
    </message>
    <message>
        <source>with &quot;%1&quot;, which Kelvory does not read</source>
        <translation>含有 Kelvory 无法读取的“%1”</translation>
    </message>
    <message>
        <source>Once: &quot;%1&quot; is no repeat rule Kelvory reads</source>
        <translation>一次：“%1”不是 Kelvory 能读取的重复规则</translation>
    </message>
    <message>
        <source>Once: Kelvory does not follow the rule &quot;%1&quot;</source>
        <translation>一次：Kelvory 不按规则“%1”执行</translation>
    </message>
</context>
<context>
    <name>kelvory::RuleEditor</name>
    <message>
        <source>Custom repeat</source>
        <translation>自定义重复</translation>
    </message>
    <message>
        <source>Every</source>
        <translation>每</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>单位</translation>
    </message>
    <message>
        <source>On</source>
        <translation>星期</translation>
    </message>
    <message>
        <source>Mo</source>
        <translation>一</translation>
    </message>
    <message>
        <source>Tu</source>
        <translation>二</translation>
    </message>
    <message>
        <source>We</source>
        <translation>三</translation>
    </message>
    <message>
        <source>Th</source>
        <translation>四</translation>
    </message>
    <message>
        <source>Fr</source>
        <translation>五</translation>
    </message>
    <message>
        <source>Sa</source>
        <translation>六</translation>
    </message>
    <message>
        <source>Su</source>
        <translation>日</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>星期一</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>星期二</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>星期三</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>星期四</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>星期五</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>星期六</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>星期日</translation>
    </message>
    <message>
        <source>On day</source>
        <translation>按日期</translation>
    </message>
    <message>
        <source>Day of the month</source>
        <translation>每月中的日期</translation>
    </message>
    <message>
        <source>On the</source>
        <translation>按星期</translation>
    </message>
    <message>
        <source>first</source>
        <translation>第一个</translation>
    </message>
    <message>
        <source>second</source>
        <translation>第二个</translation>
    </message>
    <message>
        <source>third</source>
        <translation>第三个</translation>
    </message>
    <message>
        <source>fourth</source>
        <translation>第四个</translation>
    </message>
    <message>
        <source>last</source>
        <translation>最后一个</translation>
    </message>
    <message>
        <source>Which weekday of the month</source>
        <translation>每月的第几个星期几</translation>
    </message>
    <message>
        <source>Weekday</source>
        <translation>星期几</translation>
    </message>
    <message>
        <source>Ends</source>
        <translation>结束</translation>
    </message>
    <message>
        <source>never</source>
        <translation>永不</translation>
    </message>
    <message>
        <source>on</source>
        <translation>于日期</translation>
    </message>
    <message>
        <source>after</source>
        <translation>重复</translation>
    </message>
    <message>
        <source>Last day</source>
        <translation>最后一天</translation>
    </message>
    <message>
        <source>Times</source>
        <translation>次数</translation>
    </message>
    <message>
        <source>times</source>
        <translation>次后</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>day</source>
        <translation>天</translation>
    </message>
    <message>
        <source>week</source>
        <translation>周</translation>
    </message>
    <message>
        <source>month</source>
        <translation>个月</translation>
    </message>
    <message>
        <source>year</source>
        <translation>年</translation>
    </message>
    <message>
        <source>days</source>
        <translation>天</translation>
    </message>
    <message>
        <source>weeks</source>
        <translation>周</translation>
    </message>
    <message>
        <source>months</source>
        <translation>个月</translation>
    </message>
    <message>
        <source>years</source>
        <translation>年</translation>
    </message>
    <message>
        <source>Ends on: &quot;%1&quot; is no date.</source>
        <translation>结束日期：“%1”不是日期。</translation>
    </message>
    <message>
        <source>No day of this rule falls on or after %1.</source>
        <translation>此规则没有任何一天在 %1 当天或之后。</translation>
    </message>
    <message>
        <source>The event moves to its first day, %1.</source>
        <translation>事件移到其第一天：%1。</translation>
    </message>
    <message>
        <source>OK replaces: %1</source>
        <translation>确定将替换：%1</translation>
    </message>
</context>
<context>
    <name>kelvory::TForm2</name>
    <message>
        <source>If you want to finish wizard, you should fill Step-1.</source>
        <translation>要完成向导，请填写第 1 步。</translation>
    </message>
    <message>
        <source>This moment has passed: choose a later date or time.</source>
        <translation>该时间已过：请选择更晚的日期或时间。</translation>
    </message>
    <message>
        <source>This event fell due or was deleted while you were editing it, so it can no longer be saved. Close the wizard and add it again.</source>
        <translation>编辑期间该事件已到期或被删除，无法再保存。请关闭向导并重新添加。</translation>
    </message>
    <message>
        <source>Add Event</source>
        <translation>添加事件</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Step 1</source>
        <translation>第 1 步</translation>
    </message>
    <message>
        <source>Step 2</source>
        <translation>第 2 步</translation>
    </message>
    <message>
        <source>Quick</source>
        <translation>快速</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>Choose the program or file</source>
        <translation>选择程序或文件</translation>
    </message>
    <message>
        <source>Choose the sound file</source>
        <translation>选择声音文件</translation>
    </message>
    <message>
        <source>Subject</source>
        <translation>主题</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>日期</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>时间</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>动作</translation>
    </message>
    <message>
        <source>Priority</source>
        <translation>优先级</translation>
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
        <translation>普通</translation>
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
        <translation>重复</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>声音</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>备注</translation>
    </message>
    <message>
        <source>* You don&apos;t have to fill this step.</source>
        <translation>* 此步骤可以不填。</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>今天</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Don&apos;t fill other step</source>
        <translation>无需填写其他步骤</translation>
    </message>
    <message>
        <source>If you don&apos;t select event, alarm will be started.</source>
        <translation>如果不选择动作，则只响起闹铃。</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>浏览</translation>
    </message>
    <message>
        <source>%1 is now &quot;%2&quot;</source>
        <translation>%1 现在是“%2”</translation>
    </message>
    <message>
        <source>This event was changed elsewhere: %1. Choose Finish again to save yours.</source>
        <translation>此事件已在别处更改：%1。请再次选择“完成”以保存您的版本。</translation>
    </message>
    <message>
        <source>Not saved: %1</source>
        <translation>未保存：%1</translation>
    </message>
    <message>
        <source>Closes the wizard without saving (Escape)</source>
        <translation>不保存并关闭向导（Esc）</translation>
    </message>
    <message>
        <source>Wizard steps</source>
        <translation>向导步骤</translation>
    </message>
    <message>
        <source>Program, address or file</source>
        <translation>程序、地址或文件</translation>
    </message>
    <message>
        <source>Clock face</source>
        <translation>表盘</translation>
    </message>
    <message>
        <source>Browse for the sound file</source>
        <translation>浏览声音文件</translation>
    </message>
    <message>
        <source>Browse for the program or file</source>
        <translation>浏览程序或文件</translation>
    </message>
    <message>
        <source>None</source>
        <translation>无</translation>
    </message>
    <message>
        <source>1 day before</source>
        <translation>提前 1 天</translation>
    </message>
    <message>
        <source>%1 days before</source>
        <translation>提前 %1 天</translation>
    </message>
    <message>
        <source>1 hour before</source>
        <translation>提前 1 小时</translation>
    </message>
    <message>
        <source>%1 hours before</source>
        <translation>提前 %1 小时</translation>
    </message>
    <message>
        <source>1 minute before</source>
        <translation>提前 1 分钟</translation>
    </message>
    <message>
        <source>%1 minutes before</source>
        <translation>提前 %1 分钟</translation>
    </message>
    <message>
        <source>Custom…</source>
        <translation>自定义…</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>提前提醒</translation>
    </message>
    <message>
        <source>Warning before the event</source>
        <translation>事件前的提前提醒</translation>
    </message>
    <message>
        <source>No day of the repeat rule falls on or after the event&apos;s date: choose another rule or date.</source>
        <translation>重复规则中没有任何一天在事件日期当天或之后：请选择其他规则或日期。</translation>
    </message>
</context>
<context>
    <name>kelvory::TForm3</name>
    <message>
        <source>the command line &apos;%1&apos; has a quote that is not closed</source>
        <translation>命令行“%1”中有未闭合的引号</translation>
    </message>
    <message>
        <source>the command line is empty</source>
        <translation>命令行为空</translation>
    </message>
    <message>
        <source>&apos;%1&apos; could not be started</source>
        <translation>无法启动“%1”</translation>
    </message>
    <message>
        <source>no program to start in &apos;%1&apos; (not found, or not executable)</source>
        <translation>“%1”中没有可启动的程序（未找到或不可执行）</translation>
    </message>
    <message>
        <source>the system refused to power off (%1)</source>
        <translation>系统拒绝关机（%1）</translation>
    </message>
    <message>
        <source>the system refused to restart (%1)</source>
        <translation>系统拒绝重新启动（%1）</translation>
    </message>
    <message>
        <source>&apos;%1&apos; was not opened: %2</source>
        <translation>未能打开“%1”：%2</translation>
    </message>
    <message>
        <source>the desktop&apos;s opener (xdg-open) could not be started</source>
        <translation>无法启动桌面的打开程序（xdg-open）</translation>
    </message>
</context>
<context>
    <name>kelvory::TForm4</name>
    <message>
        <source>Main</source>
        <translation>主窗口</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>正在加载…</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>编辑</translation>
    </message>
    <message>
        <source>Home page</source>
        <translation>主页</translation>
    </message>
    <message>
        <source>Minimise</source>
        <translation>最小化</translation>
    </message>
    <message>
        <source>Refuse</source>
        <translation>拒绝</translation>
    </message>
    <message>
        <source>Unrefuse</source>
        <translation>取消拒绝</translation>
    </message>
    <message>
        <source>Program still running...</source>
        <translation>程序已在运行…</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was changed by another program meanwhile and is not refused; the list shows it as it is now.</source>
        <translation>“%1”在此期间已被其他程序更改，未被拒绝；列表显示其当前状态。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was changed by another program meanwhile and is not restored; the list shows it as it is now.</source>
        <translation>“%1”在此期间已被其他程序更改，未取消拒绝；列表显示其当前状态。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be refused: %2</source>
        <translation>无法拒绝“%1”：%2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be restored: %2</source>
        <translation>无法取消拒绝“%1”：%2</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>显示</translation>
    </message>
    <message>
        <source>Add event…</source>
        <translation>添加事件…</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>事件</translation>
    </message>
    <message>
        <source>Delete the event &quot;%1&quot;?</source>
        <translation>删除事件“%1”？</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was changed by another program meanwhile and is not deleted; the list shows it as it is now.</source>
        <translation>“%1”在此期间已被其他程序更改，未被删除；列表显示其当前状态。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be deleted: %2</source>
        <translation>无法删除“%1”：%2</translation>
    </message>
    <message>
        <source>Start at login</source>
        <translation>登录时启动</translation>
    </message>
    <message>
        <source>Kelvory cannot be set to start at login: %1 (%2)</source>
        <translation>无法将 Kelvory 设置为登录时启动：%1（%2）</translation>
    </message>
    <message>
        <source>Kelvory still starts at login: %1 cannot be removed (%2)</source>
        <translation>Kelvory 仍会在登录时启动：无法删除 %1（%2）</translation>
    </message>
    <message>
        <source>Show alerts</source>
        <translation>显示提醒</translation>
    </message>
    <message>
        <source>Return or F2: edit; Insert or Ctrl+N: add; Space: refuse or unrefuse; Delete: delete; F6: the alert; menu key or Shift+F10: the row&apos;s menu, with Skip next for a series</source>
        <translation>Return 或 F2：编辑；Insert 或 Ctrl+N：添加；空格：拒绝或取消拒绝；Delete：删除；F6：提醒；菜单键或 Shift+F10：该行的菜单，重复事件含“跳过下一次”</translation>
    </message>
    <message>
        <source>Delete…</source>
        <translation>删除…</translation>
    </message>
    <message>
        <source>Skip next</source>
        <translation>跳过下一次</translation>
    </message>
    <message>
        <source>Moves the event to the occurrence after its next one</source>
        <translation>将事件移到下一次之后的那一次</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has no occurrence after %2 %3: Skip next leaves it as it is.</source>
        <translation>“%1”在 %2 %3 之后没有下一次：“跳过下一次”不作更改。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not skipped: %2</source>
        <translation>未跳过“%1”：%2</translation>
    </message>
    <message>
        <source>Skipped &quot;%1&quot; on %2 %3; next: %4 %5</source>
        <translation>已跳过 %2 %3 的“%1”；下一次：%4 %5</translation>
    </message>
</context>
<context>
    <name>kelvory::TForm5</name>
    <message>
        <source>Incomplete Work</source>
        <translation>未处理的事件</translation>
    </message>
    <message>
        <source>Timeout or Unwanted</source>
        <translation>已过期或不需要</translation>
    </message>
    <message>
        <source>There are some unnecessary events which are unwanted or timeout event.What do you want to do?</source>
        <translation>有些事件的时间已过，或已不再需要。您想怎么做？</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>显示</translation>
    </message>
    <message>
        <source>Delete all</source>
        <translation>全部删除</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>The events could not be marked: %1</source>
        <translation>无法标记事件：%1</translation>
    </message>
    <message>
        <source>The marked events could not be deleted: %1</source>
        <translation>无法删除已标记的事件：%1</translation>
    </message>
    <message>
        <source>%1 of the %2 marked events were changed by another program meanwhile and are kept.</source>
        <translation>%2 个已标记的事件中有 %1 个在此期间已被其他程序更改，已保留。</translation>
    </message>
    <message>
        <source>Closes the dialog (Escape)</source>
        <translation>关闭对话框（Esc）</translation>
    </message>
    <message>
        <source>Marks the events whose moment has passed as refused</source>
        <translation>将时间已过的事件标记为已拒绝</translation>
    </message>
    <message>
        <source>Deletes the marked events</source>
        <translation>删除已标记的事件</translation>
    </message>
    <message>
        <source>Dialog state</source>
        <translation>对话框状态</translation>
    </message>
</context>
<context>
    <name>kelvory::sync::RunResult</name>
    <message>
        <source>sent %1, received %2, deleted %3 here and %4 in the calendar, %5 marked shown, %6 conflicts kept</source>
        <translation>已发送 %1，已接收 %2，已删除本机 %3 个、日历中 %4 个，已标记为已显示 %5，保留冲突 %6</translation>
    </message>
</context>
<context>
    <name>kelvory::sync::Runner</name>
    <message>
        <source>fetching %1</source>
        <translation>正在获取 %1</translation>
    </message>
    <message>
        <source>sending &quot;%1&quot;</source>
        <translation>正在发送“%1”</translation>
    </message>
    <message>
        <source>deleting %1</source>
        <translation>正在删除 %1</translation>
    </message>
    <message>
        <source>marking %1 shown</source>
        <translation>正在将 %1 标记为已显示</translation>
    </message>
    <message>
        <source>Kept from this computer: &quot;%1&quot; was changed here and in the calendar since the last sync; the calendar&apos;s version is the other event.</source>
        <translation>已保留本机的版本：自上次同步以来，“%1”在本机和日历中都被更改；日历中的版本是另一个事件。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was changed on this computer and in the calendar: the calendar&apos;s version is kept, this computer&apos;s stands beside it, refused.</source>
        <translation>“%1”在本机和日历中都被更改：保留日历中的版本，本机的版本作为已拒绝的事件放在旁边。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was deleted in the calendar but changed on this computer: it is kept and sent again.</source>
        <translation>“%1”已在日历中删除，但在本机上被更改：将保留并重新发送。</translation>
    </message>
    <message>
        <source>Url=%1 is no http or https address</source>
        <translation>Url=%1 不是 http 或 https 地址</translation>
    </message>
    <message>
        <source>Url=%1: a password is sent over https only (http to this machine itself)</source>
        <translation>Url=%1：密码只通过 https 发送（http 仅限发往本机）</translation>
    </message>
    <message>
        <source>no %1 here</source>
        <translation>此处没有 %1</translation>
    </message>
    <message>
        <source>it does not read: %1</source>
        <translation>无法读取：%1</translation>
    </message>
    <message>
        <source>its repetition is none Kelvory has: %1</source>
        <translation>其重复方式 Kelvory 不支持：%1</translation>
    </message>
    <message>
        <source>it has no UID</source>
        <translation>没有 UID</translation>
    </message>
    <message>
        <source>it holds no event</source>
        <translation>不含事件</translation>
    </message>
    <message>
        <source>&quot;%1&quot; (%2): %3</source>
        <translation>“%1”（%2）：%3</translation>
    </message>
    <message>
        <source>The calendar lists %1, which lies outside it: not followed.</source>
        <translation>日历列出了位于其外部的 %1：未获取。</translation>
    </message>
    <message>
        <source>The record of %1 lies outside the calendar: forgotten.</source>
        <translation>%1 的记录位于日历之外：已丢弃。</translation>
    </message>
    <message>
        <source>The calendar no longer lists %1 of the %2 synced events: they are kept here until the calendar lists them again or &quot;kelvory-ctl sync --accept-deletions&quot; deletes them here.</source>
        <translation>日历不再列出 %2 个已同步事件中的 %1 个：它们会保留在此处，直到日历再次列出它们，或“kelvory-ctl sync --accept-deletions”在此处删除它们。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; (%2): its occurrence moved to %3 is left out of the series here, not added as an event of its own</source>
        <translation>“%1”（%2）：移至 %3 的那一次在此处从系列中略去，不作为单独的事件添加</translation>
    </message>
</context>
<context>
    <name>kelvory::sync::SyncTimer</name>
    <message>
        <source>Calendar sync works again: %1</source>
        <translation>日历同步已恢复：%1</translation>
    </message>
    <message>
        <source>Calendar sync failed: %1. Alarms fire as before; the sync is tried again by itself.</source>
        <translation>日历同步失败：%1。闹铃照常响起；同步会自动重试。</translation>
    </message>
    <message>
        <source>Not brought in from the calendar: %1</source>
        <translation>未从日历导入：%1</translation>
    </message>
</context>
</TS>
