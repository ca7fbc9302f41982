#include "scheduler/Unit3.h"

#include "host/Unit1.h"
#include "host/Settings.h"
#include "core/Guard.h"
#include "core/Trace.h"
#include "scheduler/DueSounds.h"
#include "platform/ProcessTable.h"
#include "platform/ProgramStart.h"
#include "platform/ShellOpen.h"

#include <QDir>

#include <cstdio>

namespace kelvory {

TForm3::TForm3(Windows& windows, QWidget* parent)
    : QWidget(parent), ADOTable1(windows.Form1->ADOConnection1, QStringLiteral("ADOTable1"), this),
      MediaPlayer1(this), defaultSoundFile(QDir::current().absoluteFilePath(QStringLiteral("alarm.wav"))),
      WebCopy1(this), WinExit1(this), WinExit2(this),
      dispatcher(windows.Form1->ADOTable1, ADOTable1, *this, Timer1, defaultSoundFile, this),
      m_windows(windows), m_processes(std::make_unique<LinuxProcessTable>()),
      m_programs(std::make_unique<LinuxProgramStart>()), m_shell(std::make_unique<XdgShellOpen>())
{
    m_windows.Form3 = this;
    setObjectName(QStringLiteral("Form3"));
    setWindowTitle(QStringLiteral("Controller"));
    resize(510, 356);

    ADOTable1.Open();

    // Precise: a coarse timer may fire up to 5 % off, and the run should follow the minute closely.
    Timer1.setTimerType(Qt::PreciseTimer);
    Timer1.setInterval(1000);
    WinExit1.setObjectName(QStringLiteral("WinExit1"));
    WinExit1.setExitWinType(TWinExit::ewpowshut);
    WinExit2.setObjectName(QStringLiteral("WinExit2"));
    WinExit2.setExitWinType(TWinExit::ewReboot);
    WebCopy1.setDownloadFolder(Settings::load().downloadFolder);
    dispatcher.setFormats(Clock.formats());
    dispatcher.setClock([this] { return Clock.source().now(); });
    connect(&dispatcher, &Dispatcher::longGap, this, &TForm3::longGap);
    connect(&Timer1, &QTimer::timeout, this, [this] { guarded([this] { Timer1Timer(); }); });
    connect(&Clock.Edit3, &TextField::changed, this, [this] { guarded([this] { Edit3Change(); }); });
    connect(&Clock, &ClockTexts::clockLine, this, &TForm3::clockLineChanged);
    connect(m_windows.Form1, &TForm1::clockTick, this, [this] { Clock.tick(); });

    MediaPlayer1.Open(defaultSoundFile);
    MediaPlayer1.reportMissingOutput();
}

void TForm3::AddAlertMessage(const QString& subject, const QString& kind, const QString& time, const QString& date)
{
    AdvAlertWindow1.AddAlertMessage(subject, kind, time, date);
}

void TForm3::ShowAlert()
{
    AdvAlertWindow1.ShowAlert();
    trace("alert-shown");
}

void TForm3::PlayAlarmSound(const QString& fileName)
{
    MediaPlayer1.PlayAlarmSound(fileName.isEmpty() ? defaultSoundFile : fileName);
    trace("sound-started");
}

void TForm3::RunProgram(const QString& commandLine)
{
    m_programs->start(commandLine);
}

void TForm3::OpenWebsite(const QString& path)
{
    m_shell->open(path);
}

bool TForm3::KillProgram(const QString& name)
{
    return m_processes->killMatching(name);
}

void TForm3::DownloadFile(const QString& address)
{
    WebCopy1.DownloadFile(address);
}

bool TForm3::Shutdown()
{
    return WinExit1.Execute();
}

bool TForm3::Restart()
{
    return WinExit2.Execute();
}

void TForm3::setSystem(std::unique_ptr<ProcessTable> processes, std::unique_ptr<ProgramStart> programs,
                       std::unique_ptr<ShellOpen> shell)
{
    m_processes = std::move(processes);
    m_programs = std::move(programs);
    m_shell = std::move(shell);
}

void TForm3::Edit3Change()
{
    trace("minute-changed");
    dispatcher.setFormats(Clock.formats());
    dispatcher.minuteChanged(Clock.previousTick(), Clock.lastTick(), Clock.Edit2.text(), Clock.Edit3.text());
    // The run comes a second later: the sounds of the rows due then are made ready now.
    MediaPlayer1.prepare(dueSoundFiles(ADOTable1.connection(), dispatcher.queued(), defaultSoundFile));
}

void TForm3::Timer1Timer()
{
    dispatcher.run();
}

TForm3::~TForm3()
{
    Timer1.stop();
    ADOTable1.Close();
}

} // namespace kelvory
