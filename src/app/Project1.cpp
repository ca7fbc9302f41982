// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Kelvory developers

#include "app/Project1.h"

#include "core/Clock.h"
#include "core/Quitting.h"
#include "core/SaveWhole.h"
#include "core/Warnings.h"
#include "host/Artwork.h"
#include "host/ExceptionLog.h"
#include "host/Startup.h"
#include "host/Unit1.h"
#include "scheduler/ClockTexts.h"
#include "scheduler/Unit3.h"
#include "store/StoreRefresh.h"
#include "sync/SyncState.h"
#include "sync/SyncTimer.h"
#include "ui/AlertWindow.h"
#include "ui/FormSize.h"
#include "ui/Unit2.h"
#include "ui/Unit4.h"
#include "ui/Unit5.h"
#include "ui/WebCopy.h"

#include <QApplication>
#include <QFile>
#include <QIcon>
#include <QSettings>
#include <QTimer>

#include <algorithm>
#include <malloc.h>

namespace kelvory {

Project1::Project1(WorkFolder folder, EarlyRead* early, RaiseChannel::Request ask)
    : m_folder(std::move(folder)), m_early(early), m_ask(ask)
{
}

Project1::~Project1()
{
    // The wizard writes its place as the program ends, opened or not: one never opened is made for that now.
    if (m_startFinished && m_form4 && !m_form2) {
        try {
            wizard();
        } catch (...) {
            reportError(reportFromCurrentException());
        }
    }
    destroyWindows();
}

void Project1::destroyWindows()
{
    // Reverse order of creation: the controller's cursor goes before the data host's connection.
    m_sync.reset();
    m_form5.reset();
    m_form3.reset();
    m_downloads.reset();
    m_alert.reset();
    m_form2.reset();
    m_refresh.reset();
    m_controllerCursor.reset();
    m_form1.reset();
    m_form4.reset();
    m_clock.reset();
    windows = {};
    // Errors after the windows are gone go to standard error only.
    setErrorHandler({});
    m_log.reset();
}

void Project1::failStart(const std::exception_ptr& error)
{
    try {
        std::rethrow_exception(error);
    } catch (...) {
        failure = reportFromCurrentException();
    }
    if (failure.className.isEmpty())
        failure = {QStringLiteral("EAbort"), QStringLiteral("Operation aborted")};
    // Windows that go here write no FORM.INI: a failed start leaves it as it was.
    const PlacementWritesHeld placementHeld;
    // Nothing of a half-made start may run behind the box: the timers of windows made so far stop here.
    destroyWindows();
    // The lock stays held behind the box: a copy started meanwhile is still the second one.
    showApplicationError(failure.className, failure.message);
}

void Project1::createWindows()
{
    m_log = std::make_unique<ExceptionLog>();
    windows.log = m_log.get();
    windows.wizard = [this]() -> TForm2& { return wizard(); };
    windows.dialog = [this]() -> TForm5& { return dialog(); };

    // The order is the program's: main window (which takes the single-instance lock), data host (connection,
    // ListCursor, clock timer), controller (ControllerCursor, alarm.wav). The missed-events dialog follows the
    // main window's first paint; the wizard is made at the first Add or Edit, so a start without them does not
    // hold it.
    m_settings = Settings::load();
    // Everything made here reads the time from the program's clock.
    const Clock& clock = programClock();
    m_clock = std::make_unique<ClockTexts>(clock);
    m_form4 = std::make_unique<TForm4>(m_lock, m_folder.placementFile(), TForm4::Tray::Later, m_ask);
    windows.Form4 = m_form4.get();
    m_form1 = std::make_unique<TForm1>(m_folder.eventFile(), clock, m_early);
    windows.Form1 = m_form1.get();
    m_controllerCursor = std::make_unique<Cursor>(m_form1->ADOConnection1, QStringLiteral("ADOTable1"));
    m_refresh = std::make_unique<StoreRefresh>(m_form1->ADOConnection1, m_form1->ADOTable1, *m_controllerCursor);
    windows.refresh = m_refresh.get();
    m_alert = std::make_unique<AlertWindow>();
    windows.alert = m_alert.get();
    m_downloads = std::make_unique<WebCopy>();
    m_downloads->setDownloadFolder(m_settings.downloadFolder);
    windows.downloads = m_downloads.get();
    m_form3 = std::make_unique<TForm3>(*m_refresh, *m_clock, m_folder.alarmSound(), m_settings, *m_alert, *m_downloads);
    windows.Form3 = m_form3.get();
    // Once the first windows stand, an error that escapes a handler lands in the log: two lines, nothing shown.
    // Before, the start-up boxes show it.
    setErrorHandler([log = m_log.get()](const ErrorReport& report) { log->add(report.className, report.message); });
}

void Project1::createWizard()
{
    m_form2 = std::make_unique<TForm2>(*m_refresh, *m_clock, m_form1->ImageList1, m_folder.placementFile());
    windows.Form2 = m_form2.get();
    QObject::connect(m_form2.get(), &TForm2::closed, m_form4.get(), &TForm4::showAgain);
}

void Project1::createDialog()
{
    m_form5 = std::make_unique<TForm5>(*m_refresh, *m_clock, m_form1->ImageList1);
    windows.Form5 = m_form5.get();
}

TForm5& Project1::dialog()
{
    if (!m_form5)
        createDialog();
    return *m_form5;
}

TForm2& Project1::wizard()
{
    if (!m_form2)
        createWizard();
    return *m_form2;
}

TForm2* Project1::wizardOrEnd()
{
    try {
        return &wizard();
    } catch (...) {
        endFailedStart(std::current_exception());
        return nullptr;
    }
}

void Project1::endFailedStart(const std::exception_ptr& error)
{
    // The loop runs and the handler that called here is still on the stack: the windows go once it has
    // returned, and the loop ends as a failed create() ends the program.
    QTimer::singleShot(0, qApp, [this, error] {
        failStart(error);
        QApplication::exit(1);
    });
}

void Project1::finishStart()
{
    if (m_startFinished || !m_form4)
        return;
    m_startFinished = true;
    // Ties the windows to the menu entry's icon from the theme (taskbars, window lists).
    QApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral(KELVORY_APP_ID), Artwork::logoIcon()));
    try {
        dialog();
    } catch (...) {
        endFailedStart(std::current_exception());
        return;
    }
    m_form4->startTray();
    if (m_ask == RaiseChannel::Request::AddEvent)
        m_form4->addEvent();
    recordClockFormats();
    // What stood in the file at start is the start-up check's and the list's to tell; what appears later is told.
    m_neverDue.newOnes(m_form1->ADOTable1, m_clock->formats(), m_clock->today());
}

void Project1::recordClockFormats()
{
    // kelvory-ctl, import and sync run by others (cron with LANG=C) write in these texts unless told otherwise.
    const QByteArray name = TimeFormats::environmentName() + '\n';
    QFile recorded(m_folder.clockFormatsFile());
    if (recorded.open(QIODevice::ReadOnly) && recorded.read(256) == name)
        return;
    recorded.close();
    if (const QString why = saveWhole(m_folder.clockFormatsFile(), name); !why.isEmpty())
        warn(QStringLiteral("cannot record the clock's formats in %1: %2").arg(m_folder.clockFormatsFile(), why));
}

void Project1::tellNeverDue()
{
    // Told where the user looks, once each: the list's mark alone is seen only by whoever looks at the list.
    const QStringList rows = m_neverDue.newOnes(m_form1->ADOTable1, m_clock->formats(), m_clock->today());
    constexpr int kTold = 5;
    for (int i = 0; i < std::min<int>(rows.size(), kTold); ++i) {
        reportError({QStringLiteral("ENeverDue"), rows[i]});
        m_form3->AddAlertNote(rows[i]);
    }
    if (rows.size() > kTold)
        m_form3->AddAlertNote(
            QCoreApplication::translate("Project1", "%1 more events will not fire either; the list marks them.")
                .arg(rows.size() - kTold));
    if (!rows.isEmpty())
        m_form3->ShowAlert();
}

void Project1::wireWindows()
{
    TForm4* main = m_form4.get();
    main->bindStore(*m_refresh, *m_clock, m_form1->ImageList1);

    // The data host's timer drives the clock texts, which arm the controller and write the main window's line.
    QObject::connect(m_form1.get(), &TForm1::clockTick, m_clock.get(), &ClockTexts::tick);
    QObject::connect(m_clock.get(), &ClockTexts::clockLine, main, &TForm4::setClockLine);

    // Add and Edit open the wizard; closing the wizard brings the main window back to the front.
    QObject::connect(main, &TForm4::addRequested, main, [this] {
        if (TForm2* form = wizardOrEnd())
            form->openForAdd();
    });
    QObject::connect(main, &TForm4::editRequested, main, [this](qint64 rowid, const RowTexts& texts) {
        if (TForm2* form = wizardOrEnd())
            form->openForEdit(rowid, texts);
    });

    // Minutes that passed unseen (a long suspend, a clock jump) are for the missed-events check.
    QObject::connect(m_form3.get(), &TForm3::longGap, main, &TForm4::restartStartupCheck);
    QObject::connect(main, &TForm4::missedEventsFound, main, [this] { dialog().showMissed(); });

    // Rows other programs wrote reach the list.
    QObject::connect(m_form1.get(), &TForm1::storeChangedElsewhere, m_refresh.get(), [this] {
        guarded([this] {
            m_refresh->wrote();
            if (m_startFinished)
                tellNeverDue();
        });
    });
    // A file moved into the event file's place is the one whose events fire; one gone is told at once.
    QObject::connect(m_form1.get(), &TForm1::storeReplaced, m_refresh.get(), [this](const QString& path) {
        guarded([this, &path] {
            m_refresh->reconnect();
            const QString text =
                QCoreApplication::translate("Project1", "The event file %1 was replaced by another file: its "
                                                        "events are the ones that fire from now on.")
                    .arg(path);
            reportError({QStringLiteral("EStoreReplaced"), text});
            m_form3->AddAlertNote(text);
            m_form3->ShowAlert();
        });
    });
    QObject::connect(m_form1.get(), &TForm1::storeGone, m_form3.get(), [this](const QString& path) {
        guarded([this, &path] {
            const QString text =
                QCoreApplication::translate("Project1", "The event file %1 is gone (deleted, or its folder moved or "
                                                        "renamed): the events read before go on; a file put back in "
                                                        "its place is read at once.")
                    .arg(path);
            reportError({QStringLiteral("EStoreGone"), text});
            m_form3->AddAlertNote(text);
            m_form3->ShowAlert();
        });
    });

    // F6 and the tray's Show alerts give the alert the keyboard.
    QObject::connect(main, &TForm4::alertsRequested, m_alert.get(), [alert = m_alert.get()] { alert->takeFocus(); });
    // The alert's snooze and the downloads' failures go to the controller and the log.
    QObject::connect(m_alert.get(), &AlertWindow::snoozeRequested, m_form3.get(),
                     [form3 = m_form3.get()](const AlertEvent& event, int minutes) {
                         guarded([&] {
                             form3->snooze(event, minutes);
                             form3->answeredInWindow(event);
                         });
                     });
    QObject::connect(m_alert.get(), &AlertWindow::answered, m_form3.get(), &TForm3::silence);
    QObject::connect(
        m_alert.get(), &AlertWindow::eventDeleted, m_form3.get(),
        [form3 = m_form3.get()](const AlertEvent& event) { guarded([&] { form3->answeredInWindow(event); }); });
    QObject::connect(m_downloads.get(), &WebCopy::failed, [](const QString& className, const QString& reason) {
        reportError({className, reason});
    });
    main->setHomePage(m_settings.homePage);
    main->setWorkFolder(m_folder.path());

    // Repeating events whose occurrences passed unseen move on at the start-up check; the alert tells which.
    QObject::connect(main, &TForm4::occurrencesMissed, m_form3.get(), &TForm3::reportMissed);

    // What an event does here is decided here: an action the calendar chose only alerts.
    m_form3->dispatcher.setActionCheck([this, ids = QStringList()](qint64 rowid, const RowTexts& texts) mutable {
        if (!sync::State::actionNeedsAuthority(texts))
            return true;
        if (ids.isEmpty())
            ids = sync::ownMachineIds(m_folder.path());
        return sync::State::actionAllowed(m_form1->ADOConnection1, rowid, texts, ids);
    });

    // The calendar sync runs on its own timer and thread; what it tells goes to the alert and the log.
    QSettings settingsFile(Settings::filePath(), QSettings::IniFormat);
    QString syncProblem;
    const sync::Config syncConfig = sync::Config::read(settingsFile, &syncProblem);
    if (!syncProblem.isEmpty())
        warn(QStringLiteral("%1: %2").arg(Settings::filePath(), syncProblem));
    m_sync = std::make_unique<sync::SyncTimer>(syncConfig, m_folder.path(), m_clock->clock());
    QObject::connect(m_sync.get(), &sync::SyncTimer::logLine, [](const QString& className, const QString& text) {
        reportError({className, text});
    });
    QObject::connect(m_sync.get(), &sync::SyncTimer::notice, m_form3.get(),
                     [form3 = m_form3.get()](const QString& text) {
                         form3->AddAlertNote(text);
                         form3->ShowAlert();
                     });
    m_sync->start();
}

Project1::Outcome Project1::create()
{
    installStartupErrorHandler();
    // Until the first windows exist, windows that go write no FORM.INI: a failed start leaves it as it was.
    const PlacementWritesHeld placementHeld;
    try {
        createWindows();
    } catch (const SecondCopy&) {
        destroyWindows();
        return Outcome::SecondCopy;
    } catch (...) {
        failStart(std::current_exception());
        return Outcome::Failed;
    }
    wireWindows();
    // After the main window's first paint, or a second from now should no paint come.
    QObject::connect(
        m_form4.get(), &TForm4::firstPaintDone, m_form4.get(), [this] { finishStart(); }, Qt::QueuedConnection);
    QTimer::singleShot(1000, m_form4.get(), [this] { finishStart(); });
    // The early read's threads and the start's one-off work leave freed pages in malloc's heaps; once the
    // start-up check has run (two seconds in, after the first paint) they go back to the system.
    QObject::connect(
        &m_form4->Timer1, &QTimer::timeout, m_form4.get(), [] { malloc_trim(0); }, Qt::SingleShotConnection);
    return Outcome::Running;
}

int Project1::run()
{
    if (quitting())
        return 0; // asked to end before the loop ran
    m_form4->show();
    return QApplication::exec();
}

void Project1::quit()
{
    if (m_form4)
        m_form4->close();
    else
        QApplication::exit(0); // a start-up box is open: it closes, and the start ends as it would after OK
}

} // namespace kelvory
