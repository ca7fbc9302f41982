#include "ui/Unit4.h"

#include "core/Exceptions.h"
#include "core/Guard.h"
#include "core/Quitting.h"
#include "core/Trace.h"
#include "core/Warnings.h"
#include "events/EventKinds.h"
#include "events/MissedEvents.h"
#include "events/TimeTexts.h"
#include "host/Artwork.h"
#include "host/MessageBox.h"
#include "host/Settings.h"
#include "host/Startup.h"
#include "platform/ShellOpen.h"
#include "platform/StatusNotifierTray.h"
#include "platform/X11Window.h"
#include "scheduler/ClockTexts.h"
#include "store/Cursor.h"
#include "store/EventWrites.h"
#include "store/StoreRefresh.h"
#include "ui/Controls.h"
#include "ui/EventListModel.h"
#include "ui/FormSize.h"
#include "ui/WindowDrag.h"

#include <QApplication>
#include <QCloseEvent>
#include <QHeaderView>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QSystemTrayIcon>
#include <QTableView>
#include <QToolButton>

#include <algorithm>
#include <functional>
#include <vector>

namespace kelvory {

namespace {

QFont tahoma(int pixels)
{
    return pixelFont(QStringLiteral("Tahoma"), pixels);
}

QToolButton* imageButton(QWidget* parent, const char* name, const QRect& place, const QString& tip)
{
    auto* b = new QToolButton(parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setIconSize(QSize(16, 16));
    b->setAutoRaise(true);
    b->setFocusPolicy(Qt::NoFocus);
    b->setToolTip(tip);
    b->setGeometry(place);
    return b;
}

QToolButton* mainTextButton(QWidget* parent, const char* name, const QString& text, const QRect& place)
{
    QToolButton* b = textButton(parent, name, text, place);
    b->setFocusPolicy(Qt::NoFocus);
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

} // namespace

TForm4::TForm4(InstanceLock& lock, const QString& placementFile, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint), m_lock(lock), m_shell(std::make_unique<XdgShellOpen>())
{
    setObjectName(QStringLiteral("Form4"));
    setWindowTitle(QStringLiteral("Main"));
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
    m_picture = Artwork::windowPicture();
    setMask(Artwork::windowMask(m_picture, size()));

    Label2 = new QLabel(QStringLiteral("Loading..."), this);
    Label2->setObjectName(QStringLiteral("Label2"));
    QFont clockFont = tahoma(11);
    clockFont.setFixedPitch(true);
    Label2->setFont(clockFont);
    Label2->setTextFormat(Qt::PlainText);
    Label2->setStyleSheet(QStringLiteral("color: black; background: transparent;"));
    Label2->setGeometry(333, 267, 49, 13);
    Label2->adjustSize();
    Label2->setAttribute(Qt::WA_TransparentForMouseEvents);

    RzToolButton1 = imageButton(this, "RzToolButton1", {446, 8, 18, 18}, QStringLiteral("Close"));
    RzToolButton3 = mainTextButton(this, "RzToolButton3", QStringLiteral("Add"), {21, 265, 36, 17});
    Label3 = new QLabel(QStringLiteral("|"), this);
    Label3->setObjectName(QStringLiteral("Label3"));
    Label3->setFont(tahoma(15));
    Label3->setStyleSheet(QStringLiteral("background: transparent;"));
    Label3->setGeometry(57, 263, 6, 18);
    Label3->setAttribute(Qt::WA_TransparentForMouseEvents);
    RzToolButton4 = mainTextButton(this, "RzToolButton4", QStringLiteral("Edit"), {63, 265, 33, 17});
    RzToolButton4->setEnabled(false);
    RzToolButton5 = imageButton(this, "RzToolButton5", {400, 8, 18, 18}, QStringLiteral("Home page"));
    RzToolButton2 = imageButton(this, "RzToolButton2", {429, 8, 18, 18}, QStringLiteral("Minimise"));
    RzToolButton6 = mainTextButton(this, "RzToolButton6", QStringLiteral("Refuse"), {95, 265, 50, 17});
    // It switches between the two captions: sized for the wider.
    fitTextButton(RzToolButton6, {QStringLiteral("Refuse"), QStringLiteral("Unrefuse")});
    RzToolButton6->setEnabled(false);

    DBTodoList1 = new EventTable(this);
    DBTodoList1->setObjectName(QStringLiteral("DBTodoList1"));
    DBTodoList1->setGeometry(13, 39, 450, 221);
    DBTodoList1->setFocusPolicy(Qt::ClickFocus);
    DBTodoList1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBTodoList1->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBTodoList1->setSelectionMode(QAbstractItemView::SingleSelection);
    DBTodoList1->setSortingEnabled(false);
    DBTodoList1->setDragEnabled(false);
    DBTodoList1->setContextMenuPolicy(Qt::NoContextMenu);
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
        "QTableView { background: white; gridline-color: #b4b4b4; selection-background-color: palette(highlight);"
        " selection-color: palette(highlighted-text); }"
        "QHeaderView::section { border: 0px; border-right: 1px solid #80a2d9; padding-left: 3px;"
        " background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #c9d8ef, stop:1 #80a2d9); }"));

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
    case InstanceLock::Result::Acquired:
        break;
    case InstanceLock::Result::HeldElsewhere: {
        Timer1.stop();
        MessageBox::show(QMessageBox::NoIcon, kApplicationTitle, QStringLiteral("Program still running..."));
        throw SecondCopy{};
    }
    case InstanceLock::Result::Unavailable:
        // Without a lock file a second copy cannot be detected; running is better than refusing to start.
        warn(QStringLiteral("single-instance check unavailable: ") + m_lock.error());
        break;
    }

    setUpTray();
    FormSize1->Loaded();
}

TForm4::~TForm4()
{
    if (RzTrayIcon1)
        RzTrayIcon1->hide();
    trace("main-window-destroyed");
}

void TForm4::setUpTray()
{
    // The theme's icon carries its name, which a StatusNotifierItem tray is given as IconName.
    RzTrayIcon1 = new QSystemTrayIcon(QIcon::fromTheme(QStringLiteral(KELVORY_APP_ID), Artwork::logoIcon()), this);
    RzTrayIcon1->setObjectName(QStringLiteral("RzTrayIcon1"));
    RzTrayIcon1->setToolTip(QStringLiteral("Kelvory v2.0"));
    connect(RzTrayIcon1, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason reason) {
        guarded([this, reason] { RzTrayIcon1Activated(reason); });
    });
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
    // An xembed tray reports a double-click (after the Trigger of its first click), so a single click there
    // restores nothing, as described; a StatusNotifierItem tray has only its one activation.
    if (reason == QSystemTrayIcon::DoubleClick || (reason == QSystemTrayIcon::Trigger && m_singleActivationTray))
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

    m_model = new EventListModel(listCursor, clock.formats(), this);
    DBTodoList1->setModel(m_model);
    connect(m_model, &QAbstractItemModel::modelReset, this, [this] { reselect(); });
    // Rows removed without a rebuild: the user's row is shown selected again where it stands once the rows
    // are gone; selected before, the removals above it would shift the selection onto another row.
    connect(m_model, &EventListModel::following, this, [this] { DBTodoList1->selectionModel()->clear(); });
    connect(m_model, &EventListModel::followed, this, [this] { reselect(); });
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
    QStringList dates{QStringLiteral("None")};
    for (char figure = '0'; figure <= '9'; ++figure)
        dates << QStringLiteral("dd.dd.dddd").replace(u'd', QChar::fromLatin1(figure));
    const auto needed = [this](int column, const QStringList& texts, int described) {
        return std::max({described, cellWidth(texts), DBTodoList1->horizontalHeader()->sectionSizeHint(column)});
    };
    const int time = needed(EventListModel::Time, TimeTexts::minuteTexts(formats), 40);
    const int event = needed(EventListModel::Event, kindTexts(), 85);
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
    Label2->setText(line);
    Label2->adjustSize();
    // Wide clock lines (long formats) move left so they stay on the panel.
    constexpr int panelRight = 456;
    Label2->move(std::min(333, panelRight - Label2->width()), Label2->y());
}

void TForm4::setMoveFilter(std::function<QPoint(const QPoint&)> filter)
{
    m_drag->setMoveFilter(std::move(filter));
}

void TForm4::setShell(std::unique_ptr<ShellOpen> shell)
{
    m_shell = std::move(shell);
}

void TForm4::DBTodoList1ItemSelect(int row)
{
    Cursor& list = *m_list;
    if (m_restoringSelection || row < 0 || row >= list.visibleCount())
        return;
    list.setRecNo(row + 1);
    m_selectedRowId = list.visibleRowId(row);
    for (int c = 0; c < kColumnCount; ++c)
        m_selectedTexts[c] = list.visibleText(row, c);
    const QString complete = m_selectedTexts[int(Column::COMPLETE)];
    RzToolButton6->setText(complete == QStringLiteral("TRUE") ? QStringLiteral("Unrefuse") : QStringLiteral("Refuse"));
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

void TForm4::reselect()
{
    // A rebuild clears the view's selection; the user's row is shown selected again where it still is.
    const int i = m_model ? selectedVisibleIndex(*m_list) : -1;
    if (i < 0 || i >= m_model->rowCount())
        return;
    m_restoringSelection = true;
    DBTodoList1->selectRow(i);
    m_restoringSelection = false;
}

void TForm4::selectedGone()
{
    RzToolButton4->setEnabled(false);
    RzToolButton6->setEnabled(false);
    RzToolButton6->setText(QStringLiteral("Refuse"));
}

void TForm4::RzToolButton6Click()
{
    // The selected event, as it was read: one guarded write of COMPLETE, whatever the wizard is doing.
    if (selectedVisibleIndex(*m_list) < 0) {
        selectedGone(); // it fired or was deleted: nothing to refuse
        return;
    }
    RowTexts texts = m_selectedTexts;
    texts[int(Column::COMPLETE)] =
        RzToolButton6->text() == QStringLiteral("Refuse") ? QStringLiteral("TRUE") : QStringLiteral("FALSE");
    std::array<bool, kColumnCount> changed{};
    changed[int(Column::COMPLETE)] = true;
    const QString verb =
        RzToolButton6->text() == QStringLiteral("Refuse") ? QStringLiteral("refused") : QStringLiteral("restored");
    try {
        const auto update =
            EventWrites::update(m_refresh->connection(), m_selectedRowId, m_selectedTexts, texts, changed);
        if (update.result == EventWrites::Update::Result::Conflict)
            MessageBox::show(QMessageBox::Information, kApplicationTitle,
                             QStringLiteral("\"%1\" was changed by another program meanwhile and is not %2; the list "
                                            "shows it as it is now.")
                                 .arg(m_selectedTexts[int(Column::SUBJECT)], verb));
    } catch (const Exception& e) {
        MessageBox::show(
            QMessageBox::Warning, kApplicationTitle,
            QStringLiteral("\"%1\" could not be %2: %3").arg(m_selectedTexts[int(Column::SUBJECT)], verb, e.message()));
        throw;
    }
    RzToolButton4->setEnabled(false);
    RzToolButton6->setEnabled(false);
    m_refresh->wrote();
    RzToolButton6->setText(QStringLiteral("Refuse"));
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
    m_shell->open(Settings::load().homePage);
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
        [this](const QString& text) { emit occurrencesMissed(text); }, report);
    if (moved > 0)
        m_refresh->wrote();
    const bool missed = MissedEvents::anyMissed(*m_list, clock.Edit3.text(), clock.today(), clock.formats(), report);
    Timer1.stop();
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
    if (trayIconShown()) {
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
        p.drawPixmap(r.topLeft(), m_picture, r);
    }
}

} // namespace kelvory
