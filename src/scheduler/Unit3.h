// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Kelvory developers

#pragma once

#include "host/Settings.h"
#include "platform/DesktopNotifications.h"
#include "platform/MediaPlayer.h"
#include "scheduler/AlertSurfaces.h"
#include "scheduler/ClockTexts.h"
#include "scheduler/Dispatcher.h"
#include "scheduler/WinExit.h"
#include "store/Cursor.h"

#include <QHash>
#include <QList>
#include <QStringList>
#include <QTimer>
#include <QWidget>

#include <memory>

namespace kelvory {

class ProcessTable;
class ProgramStart;
class ShellOpen;
class StoreRefresh;

/// The hidden controller: the ControllerCursor, the dispatch timer and the components due events use.
class TForm3 : public QWidget, public DispatchActions
{
    Q_OBJECT

  public:
    /// Works on the ControllerCursor, which it opens; writes are told to the store's refresh. What fires is
    /// told in alerts (the alert window) and downloads go to downloads, both the ui's.
    TForm3(StoreRefresh& refresh, ClockTexts& clock, const QString& alarmSound, const Settings& settings,
           AlertList& alerts, Downloads& downloads, QWidget* parent = nullptr);
    ~TForm3() override;

    /// The ControllerCursor, on the data host's connection.
    Cursor& ADOTable1;
    /// The dispatch timer, 1000 ms, off until the minute text first changes.
    QTimer Timer1;
    MediaPlayer MediaPlayer1;
    /// The desktop alert and its message list, which lives as long as the program.
    AlertList& AdvAlertWindow1;
    /// alarm.wav of the working folder.
    QString defaultSoundFile;
    /// Edit1, Edit2, Edit3: the clock texts.
    ClockTexts& Clock;

    /// The download component; its folder is the download folder setting.
    Downloads& WebCopy1;
    /// Power off, for "Shutdown".
    TWinExit WinExit1;
    /// Restart, for "Restart".
    TWinExit WinExit2;
    Dispatcher dispatcher;

    /// Adds the alert message of a due row: "Subject: ... Event: ... Time: ...,date".
    void AddAlertMessage(const AlertEvent& event) override;
    /// Adds why an action failed to the alert list.
    void AddAlertNote(const QString& text) override;
    /// Shows the alert on its oldest message; nothing when the list is empty.
    void ShowAlert() override;
    /// Rings the file, or ./alarm.wav of the start-up folder for an empty text, as the ring settings say; why it
    /// cannot, if it cannot. Alarms due together ring once: a later one takes the ring over.
    QString PlayAlarmSound(const QString& fileName, const QString& subject) override;
    /// The user answered an alert (a button or key of the window, a notification's action): the ring stops.
    void silence();
    /// How long a ring lasts and rises (RingMinutes, RingRise).
    void setRing(int minutes, int riseSeconds);
    /// Starts the command line's program detached, never through a shell; the reason when it cannot.
    QString RunProgram(const QString& commandLine) override;
    /// Hands the path or address to the desktop's opener; an opener that cannot open it is told in the alert.
    void OpenWebsite(const QString& path, const QString& subject) override;
    /// Ends every process of that program; false when none matched.
    bool KillProgram(const QString& name) override;
    /// Starts downloading the address into the download folder in its own window; a failure is logged and
    /// stays in that window.
    void DownloadFile(const QString& address) override;
    /// The reason when the system refuses the request.
    QString Shutdown() override;
    QString Restart() override;

    /// Puts an alert's event off: a once-row with its texts at now + minutes, then the cursors refresh (at once,
    /// or by the dispatch run going on, which refreshes after each row).
    void snooze(const AlertEvent& event, int minutes);
    /// The user snoozed or deleted the event's message in the alert window: its notification goes, so it cannot
    /// be put off a second time there.
    void answeredInWindow(const AlertEvent& event);
    /// Tells in the alert of a repeating row's occurrences that passed while the program was not running; no
    /// action runs and no sound plays for them.
    void reportMissed(const QString& text);

    /// Where alerts show: the window, the desktop's notifications, or both (the Alerts setting).
    void setAlerts(Settings::Alerts alerts) { m_alerts = alerts; }
    Settings::Alerts alerts() const { return m_alerts; }
    DesktopNotifications& notifications() { return *m_notifications; }
    /// Tests talk to a server of their own.
    void setNotifications(std::unique_ptr<DesktopNotifications> notifications);

    /// Tests replace the system layers with fakes.
    void setSystem(std::unique_ptr<ProcessTable> processes, std::unique_ptr<ProgramStart> programs,
                   std::unique_ptr<ShellOpen> shell);

    /// The minute text changed: arm the dispatcher (an armed timer keeps its interval).
    void Edit3Change();
    /// The dispatch run.
    void Timer1Timer();

  signals:
    /// The clock skipped more minutes than are dispatched late.
    void longGap();

  private:
    /// An alert waiting for ShowAlert, or handed to the notification server.
    struct Pending
    {
        AlertEvent event;
        QString note; ///< a notice's text
        bool notice = false;
    };

    /// ShowAlert without its trace: what a dispatch run shows is traced, notices outside a run are not.
    void presentAlerts();
    void sendNotifications();
    void notificationFailed(quint64 ticket, const QString& reason);
    void addToWindow(const Pending& pending);

    StoreRefresh& m_refresh;
    Settings::Alerts m_alerts = Settings::Alerts::Window;
    std::unique_ptr<DesktopNotifications> m_notifications;
    QList<Pending> m_unsent;
    QHash<quint64, Pending> m_sent;
    bool m_noServerLogged = false;
    Ring m_ring;
    QStringList m_ringing;         ///< the subjects the sound rings for
    bool m_ringingEarlier = false; ///< the ring went on for more subjects than m_ringing keeps
    std::unique_ptr<ProcessTable> m_processes;
    std::unique_ptr<ProgramStart> m_programs;
    std::unique_ptr<ShellOpen> m_shell;
};

} // namespace kelvory
