// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Kelvory developers

#include "scheduler/Unit3.h"

#include "store/EventWrites.h"

#include "core/Exceptions.h"
#include "core/Guard.h"
#include "core/Trace.h"
#include "core/Warnings.h"
#include "events/Repeats.h"
#include "host/Settings.h"
#include "platform/ProcessTable.h"
#include "platform/ProgramStart.h"
#include "platform/ShellOpen.h"
#include "scheduler/AlarmTexts.h"
#include "scheduler/DueSounds.h"
#include "store/StoreRefresh.h"

#include <QPointer>
#include <QTimer>

#include <algorithm>

namespace kelvory {

namespace {

/// How long a program asked to end by Kill Program may take before it is ended for good.
constexpr int kKillGraceMs = 3000;

} // namespace

TForm3::TForm3(StoreRefresh& refresh, ClockTexts& clock, const QString& alarmSound, const Settings& settings,
               AlertList& alerts, Downloads& downloads, QWidget* parent)
    : QWidget(parent), ADOTable1(refresh.controllerCursor()), MediaPlayer1(this), AdvAlertWindow1(alerts),
      defaultSoundFile(alarmSound), Clock(clock), WebCopy1(downloads), WinExit1(this), WinExit2(this),
      dispatcher(refresh, *this, Timer1, defaultSoundFile, clock.clock(), this), m_refresh(refresh),
      m_processes(std::make_unique<LinuxProcessTable>()), m_programs(std::make_unique<LinuxProgramStart>()),
      m_shell(std::make_unique<XdgShellOpen>())
{
    m_alerts = settings.alerts;
    setRing(settings.ringMinutes, settings.ringRiseSeconds);
    setNotifications(std::make_unique<DesktopNotifications>());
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
    dispatcher.setFormats(Clock.formats());
    connect(&dispatcher, &Dispatcher::longGap, this, &TForm3::longGap);
    connect(&Timer1, &QTimer::timeout, this, [this] { guarded([this] { Timer1Timer(); }); });
    connect(&Clock.Edit3, &TextField::changed, this, [this] { guarded([this] { Edit3Change(); }); });
    connect(&Clock, &ClockTexts::ticked, this, [this] {
        // A row written into the current minute after its run still fires in it.
        guarded([this] { dispatcher.recheck(Clock.Edit2.text(), Clock.Edit3.text()); });
    });
    // Once the event loop runs, the exception log is in place.
    QTimer::singleShot(0, this, [this] { guarded([this] { dispatcher.checkWritable(); }); });

    MediaPlayer1.Open(defaultSoundFile);
    MediaPlayer1.reportMissingOutput();
}

void TForm3::setNotifications(std::unique_ptr<DesktopNotifications> notifications)
{
    m_notifications = std::move(notifications);
    m_sent.clear();
    connect(m_notifications.get(), &DesktopNotifications::delivered, this, [this] {
        trace("notification-shown");
        m_noServerLogged = false;
    });
    connect(m_notifications.get(), &DesktopNotifications::failed, this,
            [this](quint64 ticket, const QString& reason) { guarded([&] { notificationFailed(ticket, reason); }); });
    connect(m_notifications.get(), &DesktopNotifications::closed, this,
            [this](quint64 ticket) { m_sent.remove(ticket); });
    connect(m_notifications.get(), &DesktopNotifications::dismissedOnServer, this, [this](quint64 ticket) {
        if (m_sent.contains(ticket) && !m_sent.value(ticket).notice)
            silence();
    });
    connect(m_notifications.get(), &DesktopNotifications::snoozeInvoked, this, [this](quint64 ticket, int minutes) {
        // The notification's snooze is the alert's: the same row, written the same way.
        const auto it = m_sent.constFind(ticket);
        if (it == m_sent.constEnd() || it->notice)
            return;
        const Pending pending = *it;
        m_sent.erase(it);
        silence();
        guarded([&] {
            snooze(pending.event, minutes);
            // Put off once: the window's message of it goes too.
            if (Settings::inWindow(m_alerts))
                AdvAlertWindow1.withdraw(pending.event);
        });
    });
    connect(m_notifications.get(), &DesktopNotifications::dismissInvoked, this, [this](quint64 ticket) {
        const auto it = m_sent.constFind(ticket);
        if (it == m_sent.constEnd() || it->notice)
            return;
        const Pending pending = *it;
        m_sent.erase(it);
        silence();
        if (Settings::inWindow(m_alerts))
            AdvAlertWindow1.withdraw(pending.event);
    });
}

void TForm3::answeredInWindow(const AlertEvent& event)
{
    silence();
    for (auto it = m_sent.begin(); it != m_sent.end(); ++it) {
        if (it->notice || it->event != event)
            continue;
        m_notifications->close(it.key());
        m_sent.erase(it);
        return;
    }
}

void TForm3::AddAlertMessage(const AlertEvent& event)
{
    if (Settings::inWindow(m_alerts))
        AdvAlertWindow1.AddAlertMessage(event);
    if (Settings::asNotifications(m_alerts))
        m_unsent.append({event, {}, false});
}

void TForm3::AddAlertNote(const QString& text)
{
    if (Settings::inWindow(m_alerts))
        AdvAlertWindow1.AddAlertNote(text);
    if (Settings::asNotifications(m_alerts))
        m_unsent.append({{}, text, true});
}

void TForm3::ShowAlert()
{
    presentAlerts();
    if (Settings::inWindow(m_alerts))
        trace("alert-shown");
}

void TForm3::presentAlerts()
{
    if (Settings::inWindow(m_alerts))
        AdvAlertWindow1.ShowAlert();
    sendNotifications();
}

void TForm3::sendNotifications()
{
    // One notification for each event and each notice since the last ShowAlert; the server's answer comes
    // later, so the dispatch run goes on at once.
    for (const Pending& pending : std::exchange(m_unsent, {})) {
        DesktopNotifications::Note note;
        // Kelvory's own ring is the alarm's sound; the server's would sound over it.
        note.suppressSound = !m_ringing.isEmpty();
        if (!pending.notice) {
            note.summary = pending.event.subject;
            note.body = notificationBody(pending.event);
            note.snoozeMinutes = snoozeChoices();
            const QString priority = pending.event.priority.trimmed();
            note.urgency = priority == QLatin1String("4")   ? DesktopNotifications::Urgency::Critical
                           : priority == QLatin1String("0") ? DesktopNotifications::Urgency::Low
                                                            : DesktopNotifications::Urgency::Normal;
        } else {
            note.summary = QStringLiteral("Kelvory");
            note.body = pending.note;
        }
        m_sent.insert(m_notifications->send(note), pending);
    }
}

void TForm3::notificationFailed(quint64 ticket, const QString& reason)
{
    const auto it = m_sent.constFind(ticket);
    if (it == m_sent.constEnd())
        return;
    const Pending pending = *it;
    m_sent.erase(it);
    if (!m_noServerLogged) {
        m_noServerLogged = true;
        warn(QStringLiteral("no desktop notification server answered (%1); alerts show in Kelvory's window")
                 .arg(reason));
    }
    // With Alerts=both the window has it already.
    if (Settings::inWindow(m_alerts))
        return;
    // The window is shown directly rather than through presentAlerts, which would also send
    // whatever is queued for the server that has just failed.
    addToWindow(pending);
    AdvAlertWindow1.ShowAlert();
    trace("alert-shown");
}

void TForm3::addToWindow(const Pending& pending)
{
    if (!pending.notice)
        AdvAlertWindow1.AddAlertMessage(pending.event);
    else
        AdvAlertWindow1.AddAlertNote(pending.note);
}

QString TForm3::PlayAlarmSound(const QString& fileName, const QString& subject)
{
    // A ring going on is taken over: the events due together ring once, under their names.
    const bool goingOn = MediaPlayer1.sounding();
    bool earlier = goingOn && m_ringingEarlier;
    const QStringList subjects = ringJoined(goingOn ? m_ringing : QStringList(), subject, &earlier);
    Ring ring = m_ring;
    ring.name = ringName(subjects, earlier);
    const QString problem = MediaPlayer1.PlayAlarmSound(fileName.isEmpty() ? defaultSoundFile : fileName, ring);
    if (problem.isEmpty()) {
        m_ringing = subjects;
        m_ringingEarlier = earlier;
        trace("sound-started");
    }
    return problem;
}

void TForm3::silence()
{
    const bool sounding = MediaPlayer1.sounding();
    m_ringing.clear();
    m_ringingEarlier = false;
    if (!sounding)
        return;
    MediaPlayer1.stop();
    trace("ring-stopped");
}

void TForm3::setRing(int minutes, int riseSeconds)
{
    m_ring.lastsMs = minutes * 60000;
    m_ring.riseMs = riseSeconds * 1000;
}

// The start is tried first, and the reason is worked out from the same text only after it fails.
// The checks run from the text to the system: an open quote gives no word list at all, a blank
// line gives an empty one, and only then is the program looked up, to tell one that would not
// start from one not found.
QString TForm3::RunProgram(const QString& commandLine)
{
    if (m_programs->start(commandLine))
        return {};
    const auto words = LinuxProgramStart::splitCommandLine(commandLine);
    if (!words)
        return tr("the command line '%1' has a quote that is not closed").arg(commandLine);
    if (words->isEmpty())
        return tr("the command line is empty");
    if (const auto invocation = LinuxProgramStart::resolve(commandLine))
        return tr("'%1' could not be started").arg(invocation->program);
    return tr("no program to start in '%1' (not found, or not executable)").arg(commandLine);
}

void TForm3::OpenWebsite(const QString& path, const QString& subject)
{
    const QPointer<TForm3> self(this);
    auto note = [path, subject](const QString& reason) {
        const QString message =
            QStringLiteral("\"%1\": %2").arg(subject, tr("'%1' was not opened: %2").arg(path, reason));
        reportError({QStringLiteral("EActionError"), message});
        return message;
    };
    // The opener's answer comes when it ends; the dispatch run goes on meanwhile, and the alert it shows then
    // is shown again with the reason.
    const bool started = m_shell->open(path, [self, note](const QString& reason) {
        if (self)
            guarded([&] {
                self->AddAlertNote(note(reason));
                self->presentAlerts();
            });
    });
    if (!started)
        AddAlertNote(note(tr("the desktop's opener (xdg-open) could not be started")));
}

bool TForm3::KillProgram(const QString& name)
{
    const bool asked = m_processes->killMatching(name);
    // A program that ignores SIGTERM is ended for good after a short grace.
    if (asked)
        QTimer::singleShot(kKillGraceMs, this, [this] { m_processes->endThoseLeft(); });
    return asked;
}

void TForm3::DownloadFile(const QString& address)
{
    WebCopy1.startDownload(address);
}

QString TForm3::Shutdown()
{
    if (WinExit1.Execute())
        return {};
    return tr("the system refused to power off (%1)").arg(WinExit1.LastError());
}

QString TForm3::Restart()
{
    if (WinExit2.Execute())
        return {};
    return tr("the system refused to restart (%1)").arg(WinExit2.LastError());
}

void TForm3::snooze(const AlertEvent& event, int minutes)
{
    const QDateTime at = Clock.clock().now().addSecs(60 * qint64(minutes));
    try {
        EventWrites::insert(ADOTable1.connection(), snoozeDraft(event, at, Clock.formats()));
    } catch (const Exception& e) {
        // The alert says so: a snooze that was not written would never ring.
        AddAlertNote(QStringLiteral("\"%1\" could not be put off: %2").arg(event.subject, e.message()));
        presentAlerts();
        throw;
    }
    trace("snoozed");
    m_refresh.wrote();
}

void TForm3::reportMissed(const QString& text)
{
    AddAlertNote(text);
    presentAlerts();
    trace("missed-told");
}

// All three must be non-null, since the actions call through them without a check.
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
    // The formats go in before the minute's texts, so both follow the same settings. The sounds
    // are looked up after minuteChanged, because they come from what the dispatcher has queued by
    // then.
    dispatcher.setFormats(Clock.formats());
    dispatcher.minuteChanged(Clock.previousTick(), Clock.lastTick(), Clock.Edit2.text(), Clock.Edit3.text());
    // The run comes a second later: the sounds of the rows due then are made ready now, and the default sound
    // with them, which plays where a row's own sound cannot.
    std::vector<QString> sounds = dueSoundFiles(ADOTable1.connection(), dispatcher.queued(), defaultSoundFile);
    // With one row sound the list becomes that file and the default; a list that already holds the
    // default gets no second copy, and an empty one stays empty.
    if (!sounds.empty() && std::find(sounds.begin(), sounds.end(), defaultSoundFile) == sounds.end())
        sounds.push_back(defaultSoundFile);
    MediaPlayer1.prepare(sounds);
}

void TForm3::Timer1Timer()
{
    dispatcher.run();
}

TForm3::~TForm3()
{
    Timer1.stop();
    // The cursor is only referenced here, so destroying the form would not close it; the timer is
    // stopped first so that no run is pending on a closed cursor.
    ADOTable1.Close();
}

} // namespace kelvory
