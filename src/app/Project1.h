// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Kelvory developers

#pragma once

#include "core/Guard.h"
#include "core/WorkFolder.h"
#include "events/NeverDue.h"
#include "host/Settings.h"
#include "platform/InstanceLock.h"
#include "platform/RaiseChannel.h"

#include <exception>
#include <functional>
#include <memory>

namespace kelvory {

class ClockTexts;
class EarlyRead;
class Cursor;
class ExceptionLog;
class StoreRefresh;
class TForm1;
class TForm2;
class AlertWindow;
class TForm3;
class WebCopy;
class TForm4;
class TForm5;
namespace sync {
class SyncTimer;
}

/// The five windows of the program, for the entry and for tests; the windows themselves never see it.
struct Windows
{
    TForm4* Form4 = nullptr;         ///< main window
    TForm1* Form1 = nullptr;         ///< data host
    TForm2* Form2 = nullptr;         ///< event wizard
    TForm3* Form3 = nullptr;         ///< controller
    TForm5* Form5 = nullptr;         ///< missed-events dialog
    ExceptionLog* log = nullptr;     ///< the ExceptionLog: every error that escaped a handler
    StoreRefresh* refresh = nullptr; ///< the owner of the cursors' reopening
    AlertWindow* alert = nullptr;    ///< the desktop alert, which the controller tells what fired
    WebCopy* downloads = nullptr;    ///< the download windows
    /// The wizard, made at its first use (Form2 stays null until then), and the missed-events dialog.
    std::function<TForm2&()> wizard;
    std::function<TForm5&()> dialog;
};

/// The program's frame: creates the five windows in their fixed order, hands each the objects it works on,
/// wires the calls between them, and destroys them in reverse. The main window, the data host and the
/// controller come first; the missed-events dialog, the tray icon and the windows' icon follow once the main
/// window's first paint is done (or at once when the dialog is asked for before). The wizard is made at its first
/// Add or Edit, and one never opened as the program ends, for its place in the placement file.
class Project1
{
  public:
    enum class Outcome
    {
        Running,    ///< the main window, the data host and the controller exist; the message loop may start
        SecondCopy, ///< another copy runs; the user has seen the message; exit code 0
        Failed,     ///< a window could not be created; the user has seen "Application Error"; exit code 1
    };

    /// The program works in folder: its event file, alarm sound and placement file.
    /// early: the event file read while the program started, which the data host's connection takes over.
    /// ask: AddEvent (kelvory --add) opens the wizard for a new event once the main window is shown, or in
    /// the copy that runs already.
    explicit Project1(WorkFolder folder = WorkFolder::current(), EarlyRead* early = nullptr,
                      RaiseChannel::Request ask = RaiseChannel::Request::Raise);
    ~Project1();

    Outcome create();
    /// Makes what follows the main window's first paint; nothing once done. A window that fails here, or the
    /// wizard at its first use, ends the message loop with exit code 1, after the same box as a failure in
    /// create().
    void finishStart();
    void recordClockFormats();
    void tellNeverDue();
    /// Shows the main window and runs the message loop; returns its exit code.
    int run();
    /// Ends the program as the main window's close button does (SIGTERM and its kin come here).
    void quit();

    Windows windows;
    /// What stopped the creation, when it failed.
    ErrorReport failure;

  private:
    void createWindows();
    void createWizard();
    TForm2& wizard();
    /// The wizard, or null once its failure has ended the start.
    TForm2* wizardOrEnd();
    void endFailedStart(const std::exception_ptr& error);
    void createDialog();
    TForm5& dialog();
    void wireWindows();
    void destroyWindows();
    /// Ends a start that error stopped: the report in failure, no window left running, "Application Error".
    void failStart(const std::exception_ptr& error);

    WorkFolder m_folder;
    EarlyRead* m_early;
    RaiseChannel::Request m_ask;
    NeverDueNotes m_neverDue;
    InstanceLock m_lock{QStringLiteral("PROGRAMADI"), m_folder.path()};
    std::unique_ptr<ExceptionLog> m_log;
    std::unique_ptr<ClockTexts> m_clock;
    std::unique_ptr<TForm4> m_form4;
    std::unique_ptr<TForm1> m_form1;
    /// The ControllerCursor: the controller works on it, the wizard reopens it when it closes.
    std::unique_ptr<Cursor> m_controllerCursor;
    std::unique_ptr<StoreRefresh> m_refresh;
    std::unique_ptr<TForm2> m_form2;
    /// The settings, read once at start and handed to the windows that use them.
    Settings m_settings;
    std::unique_ptr<AlertWindow> m_alert;
    std::unique_ptr<WebCopy> m_downloads;
    std::unique_ptr<TForm3> m_form3;
    std::unique_ptr<TForm5> m_form5;
    std::unique_ptr<sync::SyncTimer> m_sync;
    bool m_startFinished = false;
};

} // namespace kelvory
