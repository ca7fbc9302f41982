// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Kelvory developers

#pragma once

#include "events/NextEvent.h"
#include "host/Artwork.h"
#include "platform/InstanceLock.h"
#include "platform/RaiseChannel.h"
#include "platform/RegionalFormats.h"
#include "store/Snapshot.h"

#include <QLabel>
#include <QPixmap>
#include <QPoint>
#include <QSystemTrayIcon>
#include <QTimer>
#include <QWidget>

#include <memory>
#include <optional>

class QMenu;
class QKeyEvent;
class QTableView;
class QToolButton;

namespace kelvory {

class ClockTexts;
class Cursor;
class EventListModel;
class ShellOpen;
class StoreRefresh;
class TFormSize;
class WindowDrag;

/// The main window: frameless, cut to the shape of its picture; the event list, the clock line, the buttons
/// and the tray icon. Closing it ends the program.
class TForm4 : public QWidget
{
    Q_OBJECT

  public:
    /// When the tray icon is made: with the window, or by startTray() once the window is on the screen.
    enum class Tray
    {
        WithWindow,
        Later,
    };
    /// Runs the single-instance check; throws SecondCopy after the user confirmed the message, or at once when
    /// the running copy took a second start's AddEvent. The window's place is kept in placementFile.
    TForm4(InstanceLock& lock, const QString& placementFile, Tray tray = Tray::WithWindow,
           RaiseChannel::Request secondStart = RaiseChannel::Request::Raise, QWidget* parent = nullptr);
    ~TForm4() override;

    /// Binds the event list to the ListCursor and takes what the window works with; called once the data host
    /// and the controller exist, which are created after this window.
    void bindStore(StoreRefresh& refresh, const ClockTexts& clock, const QList<QPixmap>& images);
    /// The address the web button opens (the HomePage setting).
    void setHomePage(const QString& address) { m_homePage = address; }
    /// The working folder "Start at login" starts.
    void setWorkFolder(const QString& folder) { m_workFolder = folder; }

    /// The start-up check timer, 2000 ms, armed at creation.
    QTimer Timer1;
    /// The clock line: "Loading..." until the clock's first tick.
    QLabel* Label2;
    QLabel* Label3;
    QToolButton* RzToolButton1; ///< close
    QToolButton* RzToolButton2; ///< minimise
    QToolButton* RzToolButton3; ///< "Add"
    QToolButton* RzToolButton4; ///< "Edit"
    QToolButton* RzToolButton5; ///< web page
    QToolButton* RzToolButton6; ///< "Refuse" / "Unrefuse"
    QTableView* DBTodoList1;
    QSystemTrayIcon* RzTrayIcon1 = nullptr;
    /// Remembers the window's place in FORM.INI and holds it inside the work area.
    TFormSize* FormSize1;
    EventListModel* model() const { return m_model; }

    void DBTodoList1ItemSelect(int row);
    void RzToolButton6Click();
    /// Skip next on the selected series: it moves to the occurrence after its next one, told in the status line.
    void skipNext();
    /// The selected row's menu (Edit, Refuse/Unrefuse, Delete, and Skip next for a series) at a point of the
    /// list's viewport, or under the current row for the keyboard.
    void showRowMenu(const QPoint& at, bool byKeyboard);
    QMenu* rowMenu() const { return m_rowMenu; }
    /// The line above the list that tells what a command did; it clears itself after a while.
    QLabel* StatusLine;
    void setStatus(const QString& text);
    void RzToolButton3Click();
    void RzToolButton4Click();
    void RzToolButton1Click();
    void RzToolButton2Click();
    void RzToolButton5Click();
    void RzTrayIcon1LButtonDblClick();
    /// The tray icon's activation: a click or a double-click restores the window, on every kind of tray.
    void RzTrayIcon1Activated(QSystemTrayIcon::ActivationReason reason);
    /// The tray icon's menu: Show, Show alerts, Add event..., Start at login, Quit.
    QMenu* trayMenu() const { return m_trayMenu; }
    /// The tray menu's check of the autostart entry: checked while an entry there starts this folder.
    QAction* startAtLogin() const { return m_startAtLogin; }
    /// The tray icon's tool tip: the event that fires next, or that none is due.
    QString trayToolTip() const { return m_trayTip; }
    /// Shows the window and opens the wizard for a new event (the tray's Add event..., a start with --add).
    void addEvent();
    /// Whether the icon sits in a StatusNotifierItem tray; found when the icon is shown, set by tests.
    bool singleActivationTray() const { return m_singleActivationTray; }
    void setSingleActivationTray(bool on) { m_singleActivationTray = on; }
    /// Makes and shows the tray icon of a window made with Tray::Later; once.
    void startTray();
    /// The start-up check (2000 ms after creation, and again after a long gap in the clock).
    void Timer1Timer();

    /// The record the user selected last, by the store's identity, or -1.
    qint64 selectedRowId() const { return m_selectedRowId; }
    /// Tests replace the opener of the web button.
    void setShell(std::unique_ptr<ShellOpen> shell);
    /// Where a drag asks the window to go; the placement component adjusts it.
    void setMoveFilter(std::function<QPoint(const QPoint&)> filter);

  public slots:
    /// The clock writes its line here.
    void setClockLine(const QString& line);
    /// The wizard closed: the main window is shown again, in front.
    void showAgain();
    /// Arms the start-up check again (after the clock skipped more minutes than are dispatched late).
    void restartStartupCheck();

  signals:
    /// "Add": the wizard opens for a new event.
    void addRequested();
    /// "Edit": the wizard opens on the selected event, as it was read.
    void editRequested(qint64 rowid, const kelvory::RowTexts& texts);
    /// F6 or the tray's Show alerts: the alert is to take the keyboard.
    void alertsRequested();
    /// The window's first paint has drawn its picture (once); its controls follow in the same pass.
    void firstPaintDone();
    /// The start-up check found at least one missed event (once per check).
    void missedEventsFound();
    /// The start-up check moved a repeating event on past occurrences that passed unseen; the text tells which.
    void occurrencesMissed(const QString& text);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

  private:
    void selectedGone();
    /// Delete on the list: the selected event goes after the user confirmed it.
    void deleteSelected();
    bool listKey(QKeyEvent* key);
    bool selectCurrentRow();
    void setRefuseCaption(const QString& caption);
    void setMnemonics();
    int selectedVisibleIndex(const Cursor& cursor) const;
    void reselect();
    void keepKeyboardRow();
    void setUpTray();
    void showTrayIcon();
    /// Names the next event in the tray's tool tip; the rows changed, or the day did.
    void updateNextEvent();
    /// Sets the check of Start at login from the entry there now.
    void showAutostart();
    void toggleAutostart(bool on);
    void setColumnWidths(const TimeFormats& formats);
    /// The width a column needs to show the widest of the texts whole in every font its cells are drawn in.
    int cellWidth(const QStringList& texts) const;
    bool trayIconShown() const;

    InstanceLock& m_lock;
    StoreRefresh* m_refresh = nullptr;
    Cursor* m_list = nullptr;
    const ClockTexts* m_clock = nullptr;
    Artwork::PictureRows m_picture;
    EventListModel* m_model = nullptr;
    bool m_singleActivationTray = false;
    bool m_trayLater = false;
    bool m_painted = false;
    bool m_activatedOnce = false;
    QMenu* m_trayMenu = nullptr;
    QMenu* m_rowMenu = nullptr;
    QTimer m_statusTimer;
    QAction* m_startAtLogin = nullptr;
    RaiseChannel::Request m_secondStart;
    std::optional<NextEvent> m_next;
    QString m_trayTip;
    QString m_workFolder;
    qint64 m_selectedRowId = -1;
    bool m_restoringSelection = false;
    int m_keyboardRow = -1; ///< the list's current row before a rebuild
    /// The start-up check ran; later checks follow a gap in the clock.
    bool m_startupChecked = false;
    RowTexts m_selectedTexts; ///< the selected row as it was read: a reused row id is another event
    std::unique_ptr<ShellOpen> m_shell;
    QString m_homePage;
    WindowDrag* m_drag = nullptr;
};

} // namespace kelvory
