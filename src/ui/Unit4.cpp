#include "ui/Unit4.h"

#include "host/MessageBox.h"
#include "host/Settings.h"
#include "host/Startup.h"
#include "host/Unit1.h"
#include "core/Guard.h"
#include "core/Quitting.h"
#include "platform/ShellOpen.h"
#include "platform/X11Window.h"
#include "scheduler/Unit3.h"
#include "store/StoreOps.h"
#include "host/Artwork.h"
#include "ui/EventListModel.h"
#include "ui/Unit2.h"
#include "ui/Unit5.h"

#include <QApplication>
#include <QCloseEvent>
#include <QHeaderView>
#include <QMouseEvent>
#include <QPainter>
#include <QSystemTrayIcon>
#include <QTableView>
#include <QToolButton>

#include <algorithm>
#include <cstdio>

namespace kelvory {

namespace {

QFont tahoma(int pixels)
{
    QFont f(QStringLiteral("Tahoma"));
    f.setPixelSize(pixels);
    return f;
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

QToolButton* textButton(QWidget* parent, const char* name, const QString& text, const QRect& place)
{
    auto* b = new QToolButton(parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setText(text);
    b->setFont(tahoma(11));
    b->setFocusPolicy(Qt::NoFocus);
    b->setGeometry(place);
    b->setStyleSheet(QStringLiteral(
        "QToolButton { border: 1px solid #7f9db9; border-radius: 2px; padding: 0px;"
        " background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #ffffff, stop:1 #e0e9f5); }"
        "QToolButton:hover { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #ffffdc, stop:1 #f7c05b); }"
        "QToolButton:pressed { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #e87f08, stop:1 #f7da7c); }"
        "QToolButton:disabled { color: #a0a0a0; }"));
    return b;
}

} // namespace

TForm4::TForm4(Windows& windows, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint), m_windows(windows),
      m_shell(std::make_unique<XdgShellOpen>())
{
    m_windows.Form4 = this;
    setObjectName(QStringLiteral("Form4"));
    setWindowTitle(QStringLiteral("Main"));
    setFixedSize(472, 290);
    setFont(tahoma(11));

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
    RzToolButton3 = textButton(this, "RzToolButton3", QStringLiteral("Add"), {21, 265, 36, 17});
    Label3 = new QLabel(QStringLiteral("|"), this);
    Label3->setObjectName(QStringLiteral("Label3"));
    Label3->setFont(tahoma(15));
    Label3->setStyleSheet(QStringLiteral("background: transparent;"));
    Label3->setGeometry(57, 263, 6, 18);
    Label3->setAttribute(Qt::WA_TransparentForMouseEvents);
    RzToolButton4 = textButton(this, "RzToolButton4", QStringLiteral("Edit"), {63, 265, 33, 17});
    RzToolButton4->setEnabled(false);
    RzToolButton5 =
        imageButton(this, "RzToolButton5", {400, 8, 18, 18}, QStringLiteral("Home page"));
    RzToolButton2 = imageButton(this, "RzToolButton2", {429, 8, 18, 18}, QStringLiteral("Minimise"));
    RzToolButton6 = textButton(this, "RzToolButton6", QStringLiteral("Refuse"), {95, 265, 50, 17});
    RzToolButton6->setEnabled(false);

    DBTodoList1 = new QTableView(this);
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

    Q_ASSERT(m_windows.lock);
    InstanceLock& instance = *m_windows.lock;
    switch (instance.acquire()) {
    case InstanceLock::Result::Acquired:
        break;
    case InstanceLock::Result::HeldElsewhere: {
        Timer1.stop();
        MessageBox::show(QMessageBox::NoIcon, kApplicationTitle, QStringLiteral("Program still running..."));
        throw SecondCopy{};
    }
    case InstanceLock::Result::Unavailable:
        // Without a lock file a second copy cannot be detected; running is better than refusing to start.
        std::fprintf(stderr, "kelvory: single-instance check unavailable: %s\n", qPrintable(instance.error()));
        break;
    }

    setUpTray();
}

TForm4::~TForm4()
{
    if (RzTrayIcon1)
        RzTrayIcon1->hide();
}

void TForm4::setUpTray()
{
    if (!QSystemTrayIcon::isSystemTrayAvailable()) {
        // With no tray the taskbar entry stays, so a minimised window can always be brought back. A panel
        // that starts after the program (autostart) brings its tray later.
        auto* waiting = new QTimer(this);
        connect(waiting, &QTimer::timeout, this, [this, waiting] {
            if (!QSystemTrayIcon::isSystemTrayAvailable())
                return;
            waiting->deleteLater();
            setUpTray();
            if (isVisible())
                setSkipTaskbar(this, true);
        });
        waiting->start(5000);
        return;
    }
    RzTrayIcon1 = new QSystemTrayIcon(Artwork::logoIcon(), this);
    RzTrayIcon1->setObjectName(QStringLiteral("RzTrayIcon1"));
    RzTrayIcon1->setToolTip(QStringLiteral("Kelvory v2.0"));
    connect(RzTrayIcon1, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason reason) {
        if (reason == QSystemTrayIcon::DoubleClick)
            guarded([this] { RzTrayIcon1LButtonDblClick(); });
    });
    RzTrayIcon1->show();
}

void TForm4::bindStore()
{
    // The shared image list lives on the data host, which is created after this window.
    const QList<QPixmap>& images = m_windows.Form1->ImageList1;
    RzToolButton1->setIcon(QIcon(images.value(15)));
    RzToolButton2->setIcon(QIcon(images.value(13)));
    RzToolButton5->setIcon(QIcon(images.value(18)));

    Cursor& list = m_windows.Form1->ADOTable1;
    m_model = new EventListModel(list, m_windows.Form3 ? m_windows.Form3->Clock.formats() : TimeFormats::fromEnvironment(),
                                 this);
    DBTodoList1->setModel(m_model);
    // The list is as if rebuilt at every reopening: no row stays selected.
    connect(m_model, &EventListModel::following, DBTodoList1, [this] { DBTodoList1->selectionModel()->clear(); });
    auto* header = DBTodoList1->horizontalHeader();
    header->setMinimumSectionSize(16);
    header->setSectionResizeMode(QHeaderView::Fixed);
    header->setStretchLastSection(true);
    const int widths[] = {21, 160, 85, 40, 80, 100};
    for (int c = 0; c < EventListModel::ColumnCount; ++c)
        DBTodoList1->setColumnWidth(c, widths[c]);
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

void TForm4::setClockLine(const QString& line)
{
    Label2->setText(line);
    Label2->adjustSize();
    // Wide clock lines (long formats) move left so they stay on the panel.
    constexpr int panelRight = 456;
    Label2->move(std::min(333, panelRight - Label2->width()), Label2->y());
}

void TForm4::setShell(std::unique_ptr<ShellOpen> shell)
{
    m_shell = std::move(shell);
}

void TForm4::DBTodoList1ItemSelect(int row)
{
    Cursor& list = m_windows.Form1->ADOTable1;
    list.setRecNo(row + 1);
    m_selectedRowId = list.currentRowId();
    for (int c = 0; c < kColumnCount; ++c)
        m_selectedTexts[c] = list.fieldText(c);
    const QString complete = m_windows.Form5->DBEdit1->text();
    RzToolButton6->setText(complete == QStringLiteral("TRUE") ? QStringLiteral("Unrefuse") : QStringLiteral("Refuse"));
    RzToolButton4->setEnabled(true);
    RzToolButton6->setEnabled(true);
}

bool TForm4::moveToSelectedRecord()
{
    // Rebuilds, walks and the wizard move the ListCursor; Edit and Refuse act on the row the user selected.
    Cursor& list = m_windows.Form1->ADOTable1;
    if (m_selectedRowId < 0)
        return false;
    const int i = list.visibleIndexOf(m_selectedRowId);
    if (i < 0)
        return false;
    for (int c = 0; c < kColumnCount; ++c) {
        if (list.visibleText(i, c) != m_selectedTexts[c])
            return false; // the row id now names another event
    }
    list.setRecNo(i + 1);
    return true;
}

void TForm4::RzToolButton6Click()
{
    Cursor& list = m_windows.Form1->ADOTable1;
    if (!moveToSelectedRecord()) {
        // The selected event is gone (it fired or was deleted): nothing to refuse.
        RzToolButton4->setEnabled(false);
        RzToolButton6->setEnabled(false);
        RzToolButton6->setText(QStringLiteral("Refuse"));
        return;
    }
    DataField& complete = *m_windows.Form5->DBEdit1;
    if (RzToolButton6->text() == QStringLiteral("Refuse")) {
        list.Edit();
        complete.setText(QStringLiteral("TRUE"));
        list.Post();
    }
    if (RzToolButton6->text() == QStringLiteral("Unrefuse")) {
        list.Edit();
        complete.setText(QStringLiteral("FALSE"));
        list.Post();
    }
    RzToolButton4->setEnabled(false);
    RzToolButton6->setEnabled(false);
    RefreshCursors(list, m_windows.Form3->ADOTable1);
    RzToolButton6->setText(QStringLiteral("Refuse"));
}

void TForm4::RzToolButton3Click()
{
    Cursor& list = m_windows.Form1->ADOTable1;
    RefreshCursors(list, m_windows.Form3->ADOTable1);
    list.Insert();
    m_windows.Form2->selectFirstPage();
    m_windows.Form2->setQuickPageEnabled(true);
    m_windows.Form2->show();
}

void TForm4::RzToolButton4Click()
{
    if (!moveToSelectedRecord()) {
        RzToolButton4->setEnabled(false);
        RzToolButton6->setEnabled(false);
        return;
    }
    m_windows.Form2->selectFirstPage();
    m_windows.Form2->show();
    RzToolButton4->setEnabled(false);
    RzToolButton6->setEnabled(false);
    m_windows.Form2->setQuickPageEnabled(false);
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

void TForm4::Timer1Timer()
{
    // The start-up check runs once, two seconds after start.
    Timer1.stop();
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
    if (RzTrayIcon1) {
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

void TForm4::mousePressEvent(QMouseEvent* event)
{
    // A press on the picture (no control under it) starts moving the window.
    if (event->button() == Qt::LeftButton)
        m_dragOffset = event->globalPosition().toPoint() - frameGeometry().topLeft();
    QWidget::mousePressEvent(event);
}

void TForm4::mouseMoveEvent(QMouseEvent* event)
{
    if (m_dragOffset && (event->buttons() & Qt::LeftButton)) {
        QPoint wanted = event->globalPosition().toPoint() - *m_dragOffset;
        if (m_moveFilter)
            wanted = m_moveFilter(wanted);
        move(wanted);
    }
    QWidget::mouseMoveEvent(event);
}

void TForm4::mouseReleaseEvent(QMouseEvent* event)
{
    m_dragOffset.reset();
    QWidget::mouseReleaseEvent(event);
}

} // namespace kelvory
