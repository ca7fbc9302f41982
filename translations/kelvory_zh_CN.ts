<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>AlertEvent</name>
    <message>
        <source>Subject: %1 Event: %2 Time: %3</source>
        <translation>主题：%1 动作：%2 时间：%3</translation>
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
        <source>Return or F2: edit; Insert or Ctrl+N: add; Space: refuse or unrefuse; Delete: delete; F6: the alert</source>
        <translation>Enter 或 F2：编辑；Insert 或 Ctrl+N：添加；空格：拒绝或取消拒绝；Delete：删除；F6：转到提醒</translation>
    </message>
    <message>
        <source>Show alerts</source>
        <translation>显示提醒</translation>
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
