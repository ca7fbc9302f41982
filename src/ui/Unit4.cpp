// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Kelvory developers

#include "ui/Unit4.h"

#include "core/Exceptions.h"
#include "core/Guard.h"
#include "core/Quitting.h"
#include "core/Trace.h"
#include "core/Warnings.h"
#include "events/EventKinds.h"
#include "events/MissedEvents.h"
#include "events/Recurrence.h"
#include "events/Repeats.h"
#include "events/TimeTexts.h"
#include "host/Artwork.h"
#include "host/MessageBox.h"
#include "host/Settings.h"
#include "host/Startup.h"
#include "platform/Autostart.h"
#include "platform/RaiseChannel.h"
#include "platform/ShellOpen.h"
#include "platform/StatusNotifierTray.h"
#include "platform/X11Window.h"
#include "scheduler/ClockTexts.h"
#include "store/Cursor.h"
#include "store/EventWrites.h"
#include "store/StoreRefresh.h"
#include "ui/Accessibility.h"
#include "ui/Controls.h"
#include "ui/EventListModel.h"
#include "ui/FormSize.h"
#include "ui/WindowDrag.h"

#include <QApplication>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QDir>
#include <QFontInfo>
#include <QFontMetrics>
#include <QHeaderView>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMenu>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <QShortcut>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QSystemTrayIcon>
#include <QTableView>
#include <QToolButton>

#include <algorithm>
#include <functional>
#include <optional>
#include <vector>

namespace kelvory {

namespace {

QFont tahoma(int pixels)
{
    return pixelFont(QStringLiteral("Tahoma"), pixels);
}

/// An image button that shows the keyboard focus with a dotted frame: its flat look draws none.
class ImageButton : public QToolButton
{
  public:
    using QToolButton::QToolButton;

  protected:
    void paintEvent(QPaintEvent* event) override
    {
        QToolButton::paintEvent(event);
        if (!hasFocus())
            return;
        QPainter p(this);
        p.setPen(QPen(Qt::black, 1, Qt::DotLine));
        p.drawRect(rect().adjusted(0, 0, -1, -1));
    }
};

QToolButton* imageButton(QWidget* parent, const char* name, const QRect& place, const QString& tip)
{
    auto* b = new ImageButton(parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setIconSize(QSize(16, 16));
    b->setAutoRaise(true);
    // Tab reaches it and Space presses it; a click leaves the keyboard focus where it was.
    b->setFocusPolicy(Qt::TabFocus);
    b->setToolTip(tip);
    b->setAccessibleName(tip);
    b->setGeometry(place);
    return b;
}

QToolButton* mainTextButton(QWidget* parent, const char* name, const QString& text, const QRect& place)
{
    QToolButton* b = textButton(parent, name, text, place);
    b->setFocusPolicy(Qt::TabFocus);
    return b;
}

// The event list; it says in the trace when its first paint with rows is done, which whole-process
// measurements take as the start's end.
class EventTable : public QTableView
{
  public:
    using QTableView::QTableView;

  protected:
    void paintEvent(QPaintEvent* event) override
    {
        QTableView::paintEvent(event);
        if (!m_rowsPainted && model() && model()->rowCount() > 0) {
            m_rowsPainted = true;
            trace("list-painted");
        }
    }

  private:
    bool m_rowsPainted = false;
};

/// The clock line: it stands on the window's picture and paints its own slice of it, so the line's change
/// each second repaints the label alone, not the window beneath.
class ClockLabel : public QLabel
{
  public:
    ClockLabel(const QString& text, const Artwork::PictureRows& backdrop, QWidget* parent)
        : QLabel(text, parent), m_backdrop(backdrop)
    {
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

    /// Shows the line with its right end inside the panel: it starts at left where it fits.
    void showLine(const QString& line, int left, int right)
    {
        if (line == text())
            return;
        // In a font of one advance for all, a line whose changed characters are as wide as the ones they
        // replace keeps its width: only the seconds' digits change in most ticks, and they need no measure.
        const bool sameWidth = fixedPitch() && sameAdvances(text(), line);
        setText(line);
        if (sameWidth)
            return;
        setMinimumSize(0, 0);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        adjustSize();
        // Of a fixed size, the label asks the window for no new layout at each new text.
        setFixedSize(size());
        move(std::min(left, right - width()), y());
    }

  protected:
    void changeEvent(QEvent* event) override
    {
        if (event->type() == QEvent::FontChange)
            m_pitch.reset();
        QLabel::changeEvent(event);
    }

    void paintEvent(QPaintEvent* event) override
    {
        {
            QPainter p(this);
            // The window's picture where the label stands, in the window's coordinates.
            p.translate(-pos());
            for (const QRect& r : event->region())
                m_backdrop.paint(p, r.translated(pos()));
        }
        QLabel::paintEvent(event);
    }

  private:
    bool fixedPitch()
    {
        if (!m_pitch)
            m_pitch = QFontInfo(font()).fixedPitch();
        return *m_pitch;
    }

    bool sameAdvances(const QString& before, const QString& after) const
    {
        if (before.size() != after.size())
            return false;
        const QFontMetrics metrics(font());
        for (qsizetype i = 0; i < before.size(); ++i) {
            const QChar a = before[i];
            const QChar b = after[i];
            if (a == b)
                continue;
            if (a.isSurrogate() || b.isSurrogate() || a.category() != b.category() ||
                metrics.horizontalAdvance(a) != metrics.horizontalAdvance(b))
                return false;
        }
        return true;
    }

    const Artwork::PictureRows& m_backdrop;
    std::optional<bool> m_pitch;
};

/// The status line: on the window's picture like the clock line, in two lines, its text cut with an ellipsis
/// where they are too short (the tool tip holds it whole).
class StatusLabel : public QLabel
{
  public:
    StatusLabel(const Artwork::PictureRows& backdrop, QWidget* parent) : QLabel(parent), m_backdrop(backdrop)
    {
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

  protected:
    void paintEvent(QPaintEvent* event) override
    {
        QPainter p(this);
        {
            p.save();
            p.translate(-pos());
            for (const QRect& r : event->region())
                m_backdrop.paint(p, r.translated(pos()));
            p.restore();
        }
        p.setPen(palette().color(QPalette::WindowText));
        p.setFont(font());
        // Two lines; what they cannot hold ends in an ellipsis.
        const int flags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap;
        QString shown = text();
        const QFontMetrics metrics = fontMetrics();
        for (int room = 2 * width(); room > 0 && metrics.boundingRect(rect(), flags, shown).height() > height();
             room -= metrics.averageCharWidth())
            shown = metrics.elidedText(text(), Qt::ElideRight, room);
        p.drawText(rect(), flags, shown);
    }

  private:
    const Artwork::PictureRows& m_backdrop;
};

} // namespace

TForm4::TForm4(InstanceLock& lock, const QString& placementFile, Tray tray, RaiseChannel::Request secondStart,
               QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint), m_lock(lock), m_trayLater(tray == Tray::Later),
      m_secondStart(secondStart), m_workFolder(QDir::currentPath()), m_shell(std::make_unique<XdgShellOpen>())
{
    setObjectName(QStringLiteral("Form4"));
    setWindowTitle(tr("Main"));
    setAccessibleRole(this, QAccessible::Window);
    setFixedSize(472, 290);
    setFont(tahoma(11));

    FormSize1 = createProgramFormSize(this, QStringLiteral("Form4"), placementFile);
    // Our own drag asks the component where the window may go.
    // A press on the picture (no control under it) starts moving the window; the placement component says
    // where it may go.
    m_drag = new WindowDrag(this);
    m_drag->addHandle(this);
    setMoveFilter([this](const QPoint& wanted) { return FormSize1->filterPosition(wanted); });

    // The window picture: the fuchsia pixels are cut away, so the corners show what lies beneath.
    {
        const QPixmap picture = Artwork::windowPicture();
        setMask(Artwork::windowMask(picture, size()));
        m_picture = Artwork::PictureRows(picture);
    }

    Label2 = new ClockLabel(tr("Loading..."), m_picture, this);
    Label2->setObjectName(QStringLiteral("Label2"));
    QFont clockFont = tahoma(11);
    clockFont.setFixedPitch(true);
    Label2->setFont(clockFont);
    Label2->setTextFormat(Qt::PlainText);
    // Black by its palette: a style sheet would paint it as a transparent widget, over a repaint of the window.
    QPalette clockColours = Label2->palette();
    clockColours.setColor(QPalette::WindowText, Qt::black);
    Label2->setPalette(clockColours);
    Label2->setGeometry(333, 267, 49, 13);
    Label2->adjustSize();
    Label2->setAttribute(Qt::WA_TransparentForMouseEvents);

    StatusLine = new StatusLabel(m_picture, this);
    StatusLine->setObjectName(QStringLiteral("StatusLine"));
    StatusLine->setFont(tahoma(11));
    QPalette statusColours = StatusLine->palette();
    statusColours.setColor(QPalette::WindowText, QColor(0x1a, 0x3a, 0x6a));
    StatusLine->setPalette(statusColours);
    StatusLine->setGeometry(124, 8, 268, 30);
    m_statusTimer.setSingleShot(true);
    m_statusTimer.setInterval(20000);
    connect(&m_statusTimer, &QTimer::timeout, this, [this] { setStatus(QString()); });

    RzToolButton1 = imageButton(this, "RzToolButton1", {446, 8, 18, 18}, tr("Close"));
    RzToolButton3 = mainTextButton(this, "RzToolButton3", tr("Add"), {21, 265, 36, 17});
    Label3 = new QLabel(QStringLiteral("|"), this);
    Label3->setObjectName(QStringLiteral("Label3"));
    Label3->setFont(tahoma(15));
    Label3->setStyleSheet(QStringLiteral("color: black; background: transparent;"));
    Label3->setGeometry(57, 263, 6, 18);
    Label3->setAttribute(Qt::WA_TransparentForMouseEvents);
    RzToolButton4 = mainTextButton(this, "RzToolButton4", tr("Edit"), {63, 265, 33, 17});
    RzToolButton4->setEnabled(false);
    RzToolButton5 = imageButton(this, "RzToolButton5", {400, 8, 18, 18}, tr("Home page"));
    RzToolButton2 = imageButton(this, "RzToolButton2", {429, 8, 18, 18}, tr("Minimise"));
    RzToolButton6 = mainTextButton(this, "RzToolButton6", tr("Refuse"), {95, 265, 50, 17});
    // A caption longer than its button (another language's) widens it and moves what follows; it switches
    // between the two captions, so it is sized for the wider.
    // Each caption keeps three pixels to its button's border: one that touches the edge reads as cut.
    constexpr int room = 3;
    const int addGrown = fitTextButton(RzToolButton3, {RzToolButton3->text()}, room);
    Label3->move(Label3->x() + addGrown, Label3->y());
    RzToolButton4->move(RzToolButton4->x() + addGrown, RzToolButton4->y());
    const int editGrown = fitTextButton(RzToolButton4, {RzToolButton4->text()}, room);
    RzToolButton6->move(RzToolButton6->x() + addGrown + editGrown, RzToolButton6->y());
    fitTextButton(RzToolButton6, {tr("Refuse"), tr("Unrefuse")}, room);
    RzToolButton6->setEnabled(false);
    RzToolButton3->setAccessibleName(tr("Add"));
    RzToolButton4->setAccessibleName(tr("Edit"));
    // Mnemonics as button shortcuts: the drawn captions stay as they are (an "&" would underline a letter),
    // and screen readers read a button's shortcut as its key binding.
    setMnemonics();

    DBTodoList1 = new EventTable(this);
    DBTodoList1->setObjectName(QStringLiteral("DBTodoList1"));
    DBTodoList1->setGeometry(13, 39, 450, 221);
    DBTodoList1->setFocusPolicy(Qt::StrongFocus);
    DBTodoList1->setTabKeyNavigation(false); // Tab leaves the list for the buttons; arrows walk the rows
    DBTodoList1->setAccessibleName(tr("Events"));
    DBTodoList1->setAccessibleDescription(
        tr("Return or F2: edit; Insert or Ctrl+N: add; Space: refuse or unrefuse; Delete: delete; F6: the alert; "
           "menu key or Shift+F10: the row's menu, with Skip next for a series"));
    DBTodoList1->installEventFilter(this);
    DBTodoList1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBTodoList1->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBTodoList1->setSelectionMode(QAbstractItemView::SingleSelection);
    DBTodoList1->setSortingEnabled(false);
    DBTodoList1->setDragEnabled(false);
    // The row menu: a right click on a row, the menu key or Shift+F10 (listKey).
    DBTodoList1->setContextMenuPolicy(Qt::DefaultContextMenu);
    DBTodoList1->viewport()->installEventFilter(this);
    DBTodoList1->setWordWrap(false);
    // The last column takes what is left of the width, so no sideways scrolling is needed.
    DBTodoList1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    DBTodoList1->verticalHeader()->hide();
    DBTodoList1->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    DBTodoList1->verticalHeader()->setDefaultSectionSize(22);
    DBTodoList1->horizontalHeader()->setFixedHeight(22);
    DBTodoList1->horizontalHeader()->setFont(tahoma(11));
    DBTodoList1->horizontalHeader()->setSectionsClickable(false);
    DBTodoList1->horizontalHeader()->setHighlightSections(false);
    DBTodoList1->setStyleSheet(QStringLiteral(
        "QTableView { background: white; color: black; gridline-color: #b4b4b4; selection-background-color: "
        "palette(highlight);"
        " selection-color: palette(highlighted-text); }"
        "QHeaderView::section { color: black; border: 0px; border-right: 1px solid #80a2d9; padding-left: 3px;"
        " background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #c9d8ef, stop:1 #80a2d9); }"));

    // The list comes first, then the buttons from left to right along the window's foot and head.
    setTabOrder(DBTodoList1, RzToolButton3);
    setTabOrder(RzToolButton3, RzToolButton4);
    setTabOrder(RzToolButton4, RzToolButton6);
    setTabOrder(RzToolButton6, RzToolButton5);
    setTabOrder(RzToolButton5, RzToolButton2);
    setTabOrder(RzToolButton2, RzToolButton1);
    DBTodoList1->setFocus(Qt::OtherFocusReason);
    // F6 takes the keyboard to the alert, which never takes it by itself.
    auto* toAlerts = new QShortcut(QKeySequence(Qt::Key_F6), this);
    connect(toAlerts, &QShortcut::activated, this, [this] { emit alertsRequested(); });

    connect(RzToolButton1, &QToolButton::clicked, this, [this] { guarded([this] { RzToolButton1Click(); }); });
    connect(RzToolButton2, &QToolButton::clicked, this, [this] { guarded([this] { RzToolButton2Click(); }); });
    connect(RzToolButton3, &QToolButton::clicked, this, [this] { guarded([this] { RzToolButton3Click(); }); });
    connect(RzToolButton4, &QToolButton::clicked, this, [this] { guarded([this] { RzToolButton4Click(); }); });
    connect(RzToolButton5, &QToolButton::clicked, this, [this] { guarded([this] { RzToolButton5Click(); }); });
    connect(RzToolButton6, &QToolButton::clicked, this, [this] { guarded([this] { RzToolButton6Click(); }); });

    Timer1.setInterval(2000);
    connect(&Timer1, &QTimer::timeout, this, [this] { guarded([this] { Timer1Timer(); }); });
    Timer1.start();

    switch (m_lock.acquire()) {
    case InstanceLock::Result::Acquired: {
        // A second start asks for the window through the lock's folder.
        if (m_lock.path().isEmpty()) {
            warn(QStringLiteral("a second start cannot bring this window forward: ") + m_lock.error());
            break;
        }
        auto* channel = new RaiseChannel(this);
        if (!channel->listen(RaiseChannel::pathBeside(m_lock.path())))
            warn(QStringLiteral("a second start cannot bring this window forward: %1 cannot be made")
                     .arg(RaiseChannel::pathBeside(m_lock.path())));
        connect(channel, &RaiseChannel::requested, this, [this](RaiseChannel::Request what) {
            if (what == RaiseChannel::Request::AddEvent) {
                trace("add-requested");
                guarded([this] { addEvent(); });
                return;
            }
            trace("raise-requested");
            guarded([this] { RzTrayIcon1LButtonDblClick(); });
        });
        break;
    }
    case InstanceLock::Result::HeldElsewhere: {
        Timer1.stop();
        const QString channel = RaiseChannel::pathBeside(m_lock.path());
        // Asked for a new event, the running copy opens its wizard: that is the answer, no message follows.
        if (m_secondStart == RaiseChannel::Request::AddEvent &&
            RaiseChannel::request(channel, RaiseChannel::Request::AddEvent, 3000)) {
            trace("add-forwarded");
            throw SecondCopy{};
        }
        // The running copy comes forward first, so the user sees which window the message means.
        if (!RaiseChannel::request(channel))
            trace("raise-unanswered");
        MessageBox::show(QMessageBox::NoIcon, kApplicationTitle, tr("Program still running..."));
        throw SecondCopy{};
    }
    case InstanceLock::Result::Unavailable:
        // Without a lock file a second copy cannot be detected; running is better than refusing to start.
        warn(QStringLiteral("single-instance check unavailable: ") + m_lock.error());
        break;
    }

    if (!m_trayLater)
        setUpTray();
    FormSize1->Loaded();
}

TForm4::~TForm4()
{
    if (RzTrayIcon1)
        RzTrayIcon1->hide();
    trace("main-window-destroyed");
}

void TForm4::startTray()
{
    if (!m_trayLater || RzTrayIcon1)
        return;
    setUpTray();
    // The window was shown without the tray icon: it leaves the taskbar now, as it would have at its map.
    if (isVisible() && trayIconShown())
        setSkipTaskbar(this, true);
}

void TForm4::setUpTray()
{
    // The theme's icon carries its name, which a StatusNotifierItem tray is given as IconName.
    RzTrayIcon1 = new QSystemTrayIcon(QIcon::fromTheme(QStringLiteral(KELVORY_APP_ID), Artwork::logoIcon()), this);
    RzTrayIcon1->setObjectName(QStringLiteral("RzTrayIcon1"));
    updateNextEvent();
    connect(RzTrayIcon1, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason reason) {
        guarded([this, reason] { RzTrayIcon1Activated(reason); });
    });
    // An xembed tray opens it on a right click; a StatusNotifierItem host gets it over the bus (dbusmenu).
    m_trayMenu = new QMenu(this);
    m_trayMenu->setObjectName(QStringLiteral("trayMenu"));
    QAction* show = m_trayMenu->addAction(tr("Show"));
    show->setObjectName(QStringLiteral("trayShow"));
    connect(show, &QAction::triggered, this, [this] { guarded([this] { RzTrayIcon1LButtonDblClick(); }); });
    QAction* alerts = m_trayMenu->addAction(tr("Show alerts"));
    alerts->setObjectName(QStringLiteral("trayAlerts"));
    connect(alerts, &QAction::triggered, this, [this] { emit alertsRequested(); });
    QAction* add = m_trayMenu->addAction(tr("Add event\u2026"));
    add->setObjectName(QStringLiteral("trayAdd"));
    connect(add, &QAction::triggered, this, [this] { guarded([this] { addEvent(); }); });
    m_startAtLogin = m_trayMenu->addAction(tr("Start at login"));
    m_startAtLogin->setObjectName(QStringLiteral("trayStartAtLogin"));
    m_startAtLogin->setCheckable(true);
    connect(m_startAtLogin, &QAction::triggered, this,
            [this](bool on) { guarded([this, on] { toggleAutostart(on); }); });
    // Another tool may write or remove the entry meanwhile: the check is read again as the menu opens.
    connect(m_trayMenu, &QMenu::aboutToShow, this, [this] { guarded([this] { showAutostart(); }); });
    showAutostart();
    m_trayMenu->addSeparator();
    QAction* quit = m_trayMenu->addAction(tr("Quit"));
    quit->setObjectName(QStringLiteral("trayQuit"));
    connect(quit, &QAction::triggered, this, [this] { guarded([this] { RzToolButton1Click(); }); });
    RzTrayIcon1->setContextMenu(m_trayMenu);
    if (QSystemTrayIcon::isSystemTrayAvailable()) {
        showTrayIcon();
        return;
    }
    // With no tray the taskbar entry stays, so a minimised window can always be brought back. A panel that
    // starts after the program (autostart) brings its tray later.
    auto* waiting = new QTimer(this);
    connect(waiting, &QTimer::timeout, this, [this, waiting] {
        if (!QSystemTrayIcon::isSystemTrayAvailable())
            return;
        waiting->deleteLater();
        showTrayIcon();
        if (isVisible())
            setSkipTaskbar(this, true);
    });
    waiting->start(5000);
}

void TForm4::addEvent()
{
    // The wizard comes back to the main window when it closes, so the main window is shown first.
    RzTrayIcon1LButtonDblClick();
    RzToolButton3Click();
}

void TForm4::showAutostart()
{
    if (m_startAtLogin)
        m_startAtLogin->setChecked(Autostart::state(m_workFolder) == Autostart::State::ThisFolder);
}

void TForm4::toggleAutostart(bool on)
{
    // Checked over another folder's entry, the user asked for this one: it is replaced. Unchecked, only an
    // entry that starts this folder goes.
    const QString why = on ? Autostart::start(m_workFolder) : Autostart::stop(m_workFolder);
    showAutostart();
    if (why.isEmpty())
        return;
    warn(QStringLiteral("%1: %2").arg(Autostart::entryPath(), why));
    MessageBox::show(QMessageBox::Warning, kApplicationTitle,
                     (on ? tr("Kelvory cannot be set to start at login: %1 (%2)")
                         : tr("Kelvory still starts at login: %1 cannot be removed (%2)"))
                         .arg(Autostart::entryPath(), why));
}

void TForm4::updateNextEvent()
{
    // Only the tray shows it, and the tray comes after the first paint: no pass over the rows before it.
    if (!RzTrayIcon1)
        return;
    if (!m_list || !m_clock) {
        m_trayTip = NextEvent::text(std::nullopt, TimeFormats(), QDate());
    } else {
        const Clock& clock = m_clock->clock();
        m_next = NextEvent::find(*m_list, m_clock->formats(), clock);
        m_trayTip = NextEvent::text(m_next, m_clock->formats(), clock.today());
    }
    if (RzTrayIcon1->toolTip() != m_trayTip)
        RzTrayIcon1->setToolTip(m_trayTip);
}

void TForm4::showTrayIcon()
{
    m_singleActivationTray = statusNotifierTray();
    RzTrayIcon1->show();
}

bool TForm4::trayIconShown() const
{
    return RzTrayIcon1 && RzTrayIcon1->isVisible();
}

void TForm4::RzTrayIcon1Activated(QSystemTrayIcon::ActivationReason reason)
{
    // A StatusNotifierItem tray has only its one activation; an xembed tray reports the Trigger of the first
    // click and then the double-click, and the second restore changes nothing.
    if (reason == QSystemTrayIcon::DoubleClick || reason == QSystemTrayIcon::Trigger)
        RzTrayIcon1LButtonDblClick();
}

void TForm4::bindStore(StoreRefresh& refresh, const ClockTexts& clock, const QList<QPixmap>& images)
{
    Cursor& listCursor = refresh.listCursor();
    m_refresh = &refresh;
    m_list = &listCursor;
    m_clock = &clock;
    RzToolButton1->setIcon(QIcon(images.value(15)));
    RzToolButton2->setIcon(QIcon(images.value(13)));
    RzToolButton5->setIcon(QIcon(images.value(18)));

    m_model = new EventListModel(listCursor, clock.formats(), clock.clock(), this);
    DBTodoList1->setModel(m_model);
    connect(&refresh, &StoreRefresh::holdBegan, m_model, [this] { m_model->setDeferred(true); });
    connect(&refresh, &StoreRefresh::holdEnded, m_model, [this] { m_model->setDeferred(false); });
    // A rebuild keeps the keyboard on the row it stood on, so the next key goes on from there.
    connect(m_model, &QAbstractItemModel::modelAboutToBeReset, this,
            [this] { m_keyboardRow = DBTodoList1->currentIndex().row(); });
    connect(m_model, &QAbstractItemModel::modelReset, this, [this] {
        keepKeyboardRow();
        reselect();
    });
    // Rows removed without a rebuild: the user's row is shown selected again where it stands once the rows
    // are gone; selected before, the removals above it would shift the selection onto another row.
    connect(m_model, &EventListModel::following, this, [this] {
        m_keyboardRow = DBTodoList1->currentIndex().row();
        DBTodoList1->selectionModel()->clear();
    });
    connect(m_model, &EventListModel::followed, this, [this] {
        keepKeyboardRow();
        reselect();
    });
    // The tray names the next event: anew when the list follows the file, and when the day changes (today,
    // tomorrow); at a new minute only once the one it names has passed without firing.
    connect(m_model, &QAbstractItemModel::modelReset, this, [this] { guarded([this] { updateNextEvent(); }); });
    connect(m_model, &EventListModel::followed, this, [this] { guarded([this] { updateNextEvent(); }); });
    connect(&clock.Edit2, &TextField::changed, this, [this] { guarded([this] { updateNextEvent(); }); });
    connect(&clock.Edit3, &TextField::changed, this, [this] {
        const QDateTime now = m_clock->clock().now();
        if (m_next && m_next->at.secsTo(now) >= 60)
            guarded([this] { updateNextEvent(); });
    });
    updateNextEvent();
    auto* header = DBTodoList1->horizontalHeader();
    header->setMinimumSectionSize(16);
    header->setSectionResizeMode(QHeaderView::Fixed);
    header->setStretchLastSection(true);
    setColumnWidths(clock.formats());
    // Pressing the row that is already selected selects it again (after Edit, say).
    connect(DBTodoList1, &QTableView::clicked, this, [this](const QModelIndex& index) {
        if (index.isValid())
            guarded([this, row = index.row()] { DBTodoList1ItemSelect(row); });
    });
    connect(DBTodoList1->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this](const QItemSelection& selected) {
                if (selected.isEmpty() || selected.indexes().isEmpty())
                    return;
                const int row = selected.indexes().first().row();
                guarded([this, row] { DBTodoList1ItemSelect(row); });
            });
}

void TForm4::setColumnWidths(const TimeFormats& formats)
{
    // The described widths (21, 160, 85, 40, 80, 100) add up to more than the list is wide, which made a click
    // on the last column scroll the list sideways, and 40 pixels cut a 12-hour minute text ("06:00 PM"). The
    // Time, Event and Date columns take what their widest texts need where the described width is too small,
    // the Subject column gives up what that and the list's own room need, and the last column takes what is
    // left.
    // A date is dd.MM.yyyy in any year: each figure repeated stands for the widest dates.
    QStringList dates{EventListModel::tr("None")};
    for (char figure = '0'; figure <= '9'; ++figure)
        dates << QStringLiteral("dd.dd.dddd").replace(u'd', QChar::fromLatin1(figure));
    const auto needed = [this](int column, const QStringList& texts, int described) {
        return std::max({described, cellWidth(texts), DBTodoList1->horizontalHeader()->sectionSizeHint(column)});
    };
    const int time = needed(EventListModel::Time, TimeTexts::minuteTexts(formats), 40);
    QStringList kinds;
    for (const QString& kind : kindTexts())
        kinds << kindLabel(kind);
    const int event = needed(EventListModel::Event, kinds, 85);
    const int date = needed(EventListModel::Date, dates, 80);
    // Room for a vertical scroll bar is kept, so the widths do not change with the number of rows.
    QStyle* style = DBTodoList1->style();
    const int inner = DBTodoList1->width() - 2 * DBTodoList1->frameWidth() -
                      style->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, DBTodoList1->verticalScrollBar());
    constexpr int handle = 21, lastAtLeast = 24, subjectAtLeast = 60;
    const int subject = std::clamp(inner - (handle + event + time + date + lastAtLeast), subjectAtLeast, 160);
    const int widths[] = {handle, subject, event, time, date, lastAtLeast};
    for (int c = 0; c < EventListModel::ColumnCount; ++c)
        DBTodoList1->setColumnWidth(c, widths[c]);
}

int TForm4::cellWidth(const QStringList& texts) const
{
    // A cell is drawn in the model's font for its row on the list's own, within the delegate's margins and
    // beside the grid line; the style measures a text as the delegate does. Only the texts widest by advance
    // need its full measure.
    QStyleOptionViewItem option;
    option.initFrom(DBTodoList1);
    option.widget = DBTodoList1;
    option.features = QStyleOptionViewItem::HasDisplay;
    option.displayAlignment = Qt::AlignLeft | Qt::AlignVCenter;
    option.textElideMode = DBTodoList1->textElideMode();
    const int grid = DBTodoList1->showGrid() ? 1 : 0;
    int width = 0;
    QList<QFont> measuredFonts;
    for (QFont font : m_model->cellFonts()) {
        // A line through or under the text takes no room of its own.
        font.setStrikeOut(false);
        font.setUnderline(false);
        font.setOverline(false);
        font = font.resolve(DBTodoList1->font());
        if (measuredFonts.contains(font))
            continue;
        measuredFonts << font;
        option.font = font;
        option.fontMetrics = QFontMetrics(option.font);
        const QFontMetricsF metrics(option.font);
        std::vector<std::pair<qreal, qsizetype>> advances;
        advances.reserve(size_t(texts.size()));
        for (qsizetype i = 0; i < texts.size(); ++i)
            advances.emplace_back(metrics.horizontalAdvance(texts[i]), i);
        std::sort(advances.begin(), advances.end(), std::greater<>());
        qreal measured = -1;
        for (const auto& [advance, i] : advances) {
            if (advance < advances.front().first - 1)
                break;
            if (advance == measured)
                continue; // the same advance takes the same room
            measured = advance;
            option.text = texts[i];
            const QSize size =
                DBTodoList1->style()->sizeFromContents(QStyle::CT_ItemViewItem, &option, QSize(), DBTodoList1);
            width = std::max(width, size.width() + grid);
        }
    }
    return width;
}

void TForm4::setClockLine(const QString& line)
{
    // Wide clock lines (long formats) move left so they stay on the panel.
    constexpr int panelRight = 456;
    static_cast<ClockLabel*>(Label2)->showLine(line, 333, panelRight);
}

void TForm4::setMoveFilter(std::function<QPoint(const QPoint&)> filter)
{
    m_drag->setMoveFilter(std::move(filter));
}

void TForm4::setShell(std::unique_ptr<ShellOpen> shell)
{
    m_shell = std::move(shell);
}

void TForm4::DBTodoList1ItemSelect(int listRow)
{
    Cursor& list = *m_list;
    // The list's row may stand elsewhere in the cursor while the list waits to follow it (a dispatch run).
    const int row = m_model ? m_model->cursorRow(listRow) : listRow;
    if (m_restoringSelection || row < 0 || row >= list.visibleCount())
        return;
    list.setRecNo(row + 1);
    m_selectedRowId = list.visibleRowId(row);
    for (int c = 0; c < kColumnCount; ++c)
        m_selectedTexts[c] = list.visibleText(row, c);
    const QString complete = m_selectedTexts[int(Column::COMPLETE)];
    setRefuseCaption(complete == QStringLiteral("TRUE") ? tr("Unrefuse") : tr("Refuse"));
    RzToolButton4->setEnabled(true);
    RzToolButton6->setEnabled(true);
}

int TForm4::selectedVisibleIndex(const Cursor& cursor) const
{
    if (m_selectedRowId < 0)
        return -1;
    const int i = cursor.visibleIndexOf(m_selectedRowId);
    if (i < 0)
        return -1;
    for (int c = 0; c < kColumnCount; ++c) {
        if (cursor.visibleText(i, c) != m_selectedTexts[c])
            return -1; // the row id now names another event
    }
    return i;
}

void TForm4::keepKeyboardRow()
{
    // Where the keyboard stood, without selecting: the next arrow key goes on from there.
    if (m_keyboardRow >= 0 && m_model->rowCount() > 0)
        DBTodoList1->selectionModel()->setCurrentIndex(
            m_model->index(std::min(m_keyboardRow, m_model->rowCount() - 1), 0), QItemSelectionModel::NoUpdate);
    m_keyboardRow = -1;
}

void TForm4::reselect()
{
    // A rebuild clears the view's selection; the user's row is shown selected again where it still is. A row
    // that left the list (it fired, another program deleted it) takes Edit and Refuse with it.
    const int i = m_model ? selectedVisibleIndex(*m_list) : -1;
    if (i < 0 || i >= m_model->rowCount()) {
        if (m_selectedRowId >= 0) {
            m_selectedRowId = -1;
            DBTodoList1->selectionModel()->clearSelection();
            selectedGone();
        }
        return;
    }
    if (!RzToolButton4->isEnabled())
        return; // nothing was highlighted (after Edit), so nothing is again
    m_restoringSelection = true;
    DBTodoList1->selectRow(i);
    m_restoringSelection = false;
}

void TForm4::selectedGone()
{
    RzToolButton4->setEnabled(false);
    RzToolButton6->setEnabled(false);
    setRefuseCaption(tr("Refuse"));
}

void TForm4::RzToolButton6Click()
{
    // The selected event, as it was read: one guarded write of COMPLETE, whatever the wizard is doing.
    if (selectedVisibleIndex(*m_list) < 0) {
        selectedGone(); // it fired or was deleted: nothing to refuse
        return;
    }
    // The button says what it does to the selected row's state, so that state decides, not the caption.
    const bool refusing = m_selectedTexts[int(Column::COMPLETE)] != QStringLiteral("TRUE");
    RowTexts texts = m_selectedTexts;
    texts[int(Column::COMPLETE)] = refusing ? QStringLiteral("TRUE") : QStringLiteral("FALSE");
    std::array<bool, kColumnCount> changed{};
    changed[int(Column::COMPLETE)] = true;
    const QString& subject = m_selectedTexts[int(Column::SUBJECT)];
    try {
        const auto update =
            EventWrites::update(m_refresh->connection(), m_selectedRowId, m_selectedTexts, texts, changed);
        if (update.result == EventWrites::Update::Result::Conflict)
            MessageBox::show(QMessageBox::Information, kApplicationTitle,
                             (refusing ? tr("\"%1\" was changed by another program meanwhile and is not refused; the "
                                            "list shows it as it is now.")
                                       : tr("\"%1\" was changed by another program meanwhile and is not restored; "
                                            "the list shows it as it is now."))
                                 .arg(subject));
    } catch (const Exception& e) {
        MessageBox::show(QMessageBox::Warning, kApplicationTitle,
                         (refusing ? tr("\"%1\" could not be refused: %2") : tr("\"%1\" could not be restored: %2"))
                             .arg(subject, e.message()));
        throw;
    }
    RzToolButton4->setEnabled(false);
    RzToolButton6->setEnabled(false);
    m_refresh->wrote();
    setRefuseCaption(tr("Refuse"));
}

void TForm4::showRowMenu(const QPoint& at, bool byKeyboard)
{
    // The menu acts on the row it opens on, as a click on the row selects it.
    QModelIndex index = byKeyboard ? DBTodoList1->currentIndex() : DBTodoList1->indexAt(at);
    if (!index.isValid() || !m_model)
        return;
    if (!byKeyboard)
        DBTodoList1->selectionModel()->setCurrentIndex(index, QItemSelectionModel::NoUpdate);
    if (!selectCurrentRow())
        return;
    if (!m_rowMenu) {
        m_rowMenu = new QMenu(this);
        m_rowMenu->setObjectName(QStringLiteral("rowMenu"));
    }
    m_rowMenu->clear();
    const auto add = [this](const char* name, const QString& text, std::function<void()> run) {
        QAction* a = m_rowMenu->addAction(text);
        a->setObjectName(QString::fromLatin1(name));
        connect(a, &QAction::triggered, this, [run] { guarded(run); });
        return a;
    };
    add("rowEdit", tr("Edit"), [this] { RzToolButton4Click(); });
    add("rowRefuse", m_selectedTexts[int(Column::COMPLETE)] == QStringLiteral("TRUE") ? tr("Unrefuse") : tr("Refuse"),
        [this] { RzToolButton6Click(); });
    add("rowDelete", tr("Delete\u2026"), [this] { deleteSelected(); });
    if (Recurrence::repeats(m_selectedTexts[int(Column::REPEAT)])) {
        m_rowMenu->addSeparator();
        QAction* skip = add("rowSkip", tr("Skip next"), [this] { skipNext(); });
        // A refused event still fires: skipping is what moves it past one occurrence.
        skip->setToolTip(tr("Moves the event to the occurrence after its next one"));
    }
    const QRect rowRect = DBTodoList1->visualRect(DBTodoList1->currentIndex());
    const QPoint where = byKeyboard ? QPoint(rowRect.left() + 24, rowRect.bottom()) : at;
    m_rowMenu->popup(DBTodoList1->viewport()->mapToGlobal(where));
}

void TForm4::skipNext()
{
    if (selectedVisibleIndex(*m_list) < 0) {
        selectedGone(); // it fired or was deleted meanwhile
        return;
    }
    const RowTexts row = m_selectedTexts;
    const QString& subject = row[int(Column::SUBJECT)];
    const QString& date = row[int(Column::COMPLETIONDATE)];
    const QString& time = row[int(Column::TIME)];
    const QString shownDate = EventListModel::dateColumnText(date, m_clock->formats(), m_clock->today());
    // The occurrence after the row's own one (or after the current minute, for a row whose moment passed).
    const auto move =
        Recurrence::afterFiring(row[int(Column::REPEAT)], date, time, m_clock->current(), m_clock->formats());
    if (!move) {
        setStatus(
            tr("\"%1\" has no occurrence after %2 %3: Skip next leaves it as it is.").arg(subject, shownDate, time));
        return;
    }
    try {
        moveToOccurrence(m_refresh->connection(), m_selectedRowId, row, *move);
    } catch (const Exception& e) {
        setStatus(tr("\"%1\" is not skipped: %2").arg(subject, e.message()));
        m_refresh->wrote();
        throw;
    }
    selectedGone();
    m_refresh->wrote();
    const QString nextDate = EventListModel::dateColumnText(move->date, m_clock->formats(), m_clock->today());
    setStatus(tr("Skipped \"%1\" on %2 %3; next: %4 %5").arg(subject, shownDate, time, nextDate, move->time));
}

void TForm4::setStatus(const QString& text)
{
    StatusLine->setText(text);
    StatusLine->setToolTip(text);
    StatusLine->setAccessibleDescription(text);
    StatusLine->update();
    if (text.isEmpty())
        m_statusTimer.stop();
    else
        m_statusTimer.start();
}

void TForm4::setRefuseCaption(const QString& caption)
{
    // A new text takes the button's mnemonic from the text, which has none: the shortcut is given again.
    RzToolButton6->setText(caption);
    setMnemonics();
}

void TForm4::setMnemonics()
{
    const std::pair<QToolButton*, Qt::Key> keys[] = {
        {RzToolButton3, Qt::Key_A}, {RzToolButton4, Qt::Key_E}, {RzToolButton6, Qt::Key_R},
        {RzToolButton5, Qt::Key_H}, {RzToolButton2, Qt::Key_M}, {RzToolButton1, Qt::Key_C},
    };
    for (const auto& [button, key] : keys) {
        if (button)
            button->setShortcut(QKeySequence(Qt::ALT | key));
    }
}

bool TForm4::selectCurrentRow()
{
    // A key acts only on the row shown highlighted. With none highlighted, the key highlights the row the
    // list stands on and does nothing else: the user sees first what the next key acts on.
    const QModelIndex current = DBTodoList1->currentIndex();
    if (!current.isValid() || !m_model)
        return false;
    if (!DBTodoList1->selectionModel()->isRowSelected(current.row(), {})) {
        DBTodoList1->selectRow(current.row());
        return false;
    }
    guarded([this, row = current.row()] { DBTodoList1ItemSelect(row); });
    return RzToolButton4->isEnabled();
}

bool TForm4::listKey(QKeyEvent* key)
{
    const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
    if (modifiers == Qt::ControlModifier && key->key() == Qt::Key_N) {
        RzToolButton3->animateClick();
        return true;
    }
    if ((modifiers == Qt::NoModifier && key->key() == Qt::Key_Menu) ||
        (modifiers == Qt::ShiftModifier && key->key() == Qt::Key_F10)) {
        guarded([this] { showRowMenu({}, true); });
        return true;
    }
    if (modifiers != Qt::NoModifier)
        return false;
    switch (key->key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
        // The first arrow key selects the row the list stands on (the first one once it has the focus).
        if (DBTodoList1->selectionModel()->hasSelection() || !DBTodoList1->currentIndex().isValid())
            return false;
        DBTodoList1->selectRow(DBTodoList1->currentIndex().row());
        return true;
    case Qt::Key_Insert:
        RzToolButton3->animateClick();
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_F2:
        if (selectCurrentRow())
            guarded([this] { RzToolButton4Click(); });
        return true;
    case Qt::Key_Space:
        if (selectCurrentRow())
            guarded([this] { RzToolButton6Click(); });
        return true;
    case Qt::Key_Delete:
        if (selectCurrentRow())
            guarded([this] { deleteSelected(); });
        return true;
    default:
        return false;
    }
}

bool TForm4::eventFilter(QObject* watched, QEvent* event)
{
    // The list's own keys only: a key typed anywhere else never reaches these.
    if (watched == DBTodoList1 && event->type() == QEvent::KeyPress && listKey(static_cast<QKeyEvent*>(event)))
        return true;
    if ((watched == DBTodoList1 || watched == DBTodoList1->viewport()) && event->type() == QEvent::ContextMenu) {
        const auto* menu = static_cast<QContextMenuEvent*>(event);
        const bool byKeyboard = menu->reason() == QContextMenuEvent::Keyboard;
        const QPoint at =
            watched == DBTodoList1 ? DBTodoList1->viewport()->mapFrom(DBTodoList1, menu->pos()) : menu->pos();
        guarded([this, at, byKeyboard] { showRowMenu(at, byKeyboard); });
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void TForm4::deleteSelected()
{
    if (selectedVisibleIndex(*m_list) < 0) {
        selectedGone(); // it fired or was deleted meanwhile
        return;
    }
    const qint64 rowid = m_selectedRowId;
    const RowTexts asRead = m_selectedTexts;
    const QString subject = asRead[int(Column::SUBJECT)];
    if (!MessageBox::ask(kApplicationTitle, tr("Delete the event \"%1\"?").arg(subject)))
        return;
    try {
        // Only the row as it was read goes: one another program changed meanwhile is kept.
        if (!EventWrites::remove(m_refresh->connection(), rowid, asRead))
            MessageBox::show(QMessageBox::Information, kApplicationTitle,
                             tr("\"%1\" was changed by another program meanwhile and is not deleted; the list "
                                "shows it as it is now.")
                                 .arg(subject));
    } catch (const Exception& e) {
        MessageBox::show(QMessageBox::Warning, kApplicationTitle,
                         tr("\"%1\" could not be deleted: %2").arg(subject, e.message()));
        throw;
    }
    selectedGone();
    m_refresh->wrote();
}

void TForm4::RzToolButton3Click()
{
    // The list reads the file again first: it may be behind another program's writes.
    m_refresh->wrote();
    emit addRequested();
}

void TForm4::RzToolButton4Click()
{
    if (selectedVisibleIndex(*m_list) < 0) {
        RzToolButton4->setEnabled(false);
        RzToolButton6->setEnabled(false);
        return;
    }
    emit editRequested(m_selectedRowId, m_selectedTexts);
    RzToolButton4->setEnabled(false);
    RzToolButton6->setEnabled(false);
    // With Edit and Refuse grey no row shows highlighted: the next key highlights one before it acts.
    DBTodoList1->selectionModel()->clearSelection();
}

void TForm4::RzToolButton1Click()
{
    close();
}

void TForm4::RzToolButton2Click()
{
    setWindowState(windowState() | Qt::WindowMinimized);
}

void TForm4::RzToolButton5Click()
{
    m_shell->open(m_homePage);
}

void TForm4::RzTrayIcon1LButtonDblClick()
{
    setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    raise();
    activateWindow();
}

void TForm4::showAgain()
{
    setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    raise();
    activateWindow();
}

void TForm4::restartStartupCheck()
{
    Timer1.start();
}

void TForm4::Timer1Timer()
{
    // The start-up check: once two seconds after start, and again after a long gap in the clock. Repeating
    // rows move on, once-rows are only read.
    const ClockTexts& clock = *m_clock;
    const auto report = [](const Exception& e) { reportError({e.className(), e.message()}); };
    const int moved = MissedEvents::moveMissedRepeats(
        m_refresh->connection(), clock.current(), clock.formats(),
        [this](const QString& text) { emit occurrencesMissed(text); }, report,
        // After the first check the program was running: what passed since, the clock jumped over.
        m_startupChecked ? Recurrence::MissedWhile::ClockJumped : Recurrence::MissedWhile::NotRunning);
    if (moved > 0)
        m_refresh->wrote();
    const bool missed =
        MissedEvents::anyMissed(*m_list, clock.Edit3.text(), clock.today(), clock.formats(), report, clock.current());
    Timer1.stop();
    m_startupChecked = true;
    trace("missed-check");
    if (missed)
        emit missedEventsFound();
}

void TForm4::closeEvent(QCloseEvent* event)
{
    event->accept();
    setQuitting();
    QApplication::quit();
}

void TForm4::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (!event->spontaneous() && !m_activatedOnce) {
        // The first showing takes the keyboard: a window manager that leaves a new window unfocused (no user
        // time known at the start) would leave Insert and Alt+A going to the desktop. Once mapped, it asks.
        m_activatedOnce = true;
        QTimer::singleShot(0, this, [this] {
            if (isVisible() && !isMinimized()) {
                raise();
                activateWindow();
            }
        });
    }
    // A tray icon still to come is shown where a tray is there now, so the window leaves the taskbar at once.
    if (trayIconShown() || (m_trayLater && !RzTrayIcon1 && QSystemTrayIcon::isSystemTrayAvailable())) {
        setSkipTaskbar(this, true);
        // Once mapped, ask again: a window manager may rewrite the state at mapping.
        QTimer::singleShot(100, this, [this] { setSkipTaskbar(this, true); });
    }
}

void TForm4::paintEvent(QPaintEvent* event)
{
    // Rectangle by rectangle: through the window's shaped clip as a whole, the painter would hand the
    // picture's rows to a pool of threads.
    QPainter p(this);
    for (const QRect& r : event->region()) {
        p.setClipRect(r);
        m_picture.paint(p, r);
    }
    if (!m_painted) {
        m_painted = true;
        emit firstPaintDone();
    }
}

} // namespace kelvory
