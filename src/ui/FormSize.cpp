// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Kelvory developers

#include "ui/FormSize.h"

#include "core/Exceptions.h"
#include "core/Guard.h"
#include "ui/IniFile.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QScreen>
#include <QWidget>

#include <algorithm>
#include <climits>
#include <pwd.h>
#include <unistd.h>

namespace kelvory {

namespace {

// Keeps a top-level window inside the screen's work area, snaps it to the edges, and stores its
// placement in an INI file between runs. The component is a child of its window and acts through
// an event filter, so moves, shows and background drags pass through eventFilter and end in
// filterPosition, which asks PlacementEnvironment for the current work area. Settings must be in
// place before Loaded, which starts the restore; saving happens when the window is destroyed. The
// flag m_correcting marks moves made here, so that their own Move events are not corrected a
// second time.
constexpr quint32 kMajor = 1, kMinor = 1, kRelease = 0, kBuild = 0;

/// How many PlacementWritesHeld exist; windows live on the one UI thread.
int g_writesHeld = 0;

QString loginName()
{
    // The effective user id decides the name; the USER variable counts only when the user database
    // has no entry for it.
    if (const passwd* pw = ::getpwuid(::geteuid()); pw && pw->pw_name)
        return QString::fromLocal8Bit(pw->pw_name);
    return qEnvironmentVariable("USER");
}

QString hostName()
{
    // The buffer starts zeroed and its last byte is kept from gethostname, so a name that fills
    // the rest still ends in a null.
    char name[257] = {};
    if (::gethostname(name, sizeof name - 1) != 0)
        return {};
    return QString::fromLocal8Bit(name);
}

} // namespace

PlacementEnvironment PlacementEnvironment::system()
{
    PlacementEnvironment env;
    // Both rectangles are looked up at each call, not captured once. Without a primary screen they
    // are null rectangles, which the callers detect with isValid and then leave the position
    // uncorrected.
    env.workArea = [] {
        const QScreen* screen = QGuiApplication::primaryScreen();
        return screen ? screen->availableGeometry() : QRect();
    };
    env.screen = [] {
        const QScreen* screen = QGuiApplication::primaryScreen();
        return screen ? screen->geometry() : QRect();
    };
    env.userName = loginName;
    env.computerName = hostName;
    return env;
}

TFormSize::TFormSize(QObject* owner) : QObject(owner)
{
    auto* form = qobject_cast<QWidget*>(owner);
    if (!form || !form->isWindow())
        throw EFormSizeError(QStringLiteral("Control parent must be a form!"));
    // The base constructor has already made this object a child of owner, so it counts itself: one
    // is the normal result, and two mean another component was there first.
    if (owner->findChildren<TFormSize*>(Qt::FindDirectChildrenOnly).size() > 1)
        throw EFormSizeError(QStringLiteral("The form already contains a TFormSize component"));
    m_form = form;
    m_saveKey = form->objectName();
    m_form->installEventFilter(this);
    // The window's destroyed() comes before its children go, while its geometry is still its own.
    connect(m_form, &QObject::destroyed, this, &TFormSize::windowDestroyed, Qt::DirectConnection);
    // The work area is asked for at each position request; a change of it between requests (a panel that
    // comes after the program, a smaller screen) is followed as well.
    if (auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        connect(app, &QGuiApplication::primaryScreenChanged, this, [this](QScreen* screen) {
            watchScreen(screen);
            guarded([this] { workAreaChanged(); });
        });
        watchScreen(QGuiApplication::primaryScreen());
    }
}

TFormSize::~TFormSize()
{
    // When the window goes first, windowDestroyed has already cleared m_form; the filter is
    // removed only when the component is deleted ahead of its window.
    if (m_form)
        m_form->removeEventFilter(this);
}

void TFormSize::Loaded()
{
    if (m_savePosition)
        RestorePlacement();
}

quint32 TFormSize::VersionNumber() const
{
    return kMajor << 24 | kMinor << 16 | kRelease << 8 | kBuild;
}

QString TFormSize::Version() const
{
    const quint32 v = VersionNumber();
    return QStringLiteral("%1.%2.%3.%4").arg(v >> 24).arg(v >> 16 & 0xFF).arg(v >> 8 & 0xFF).arg(v & 0xFF);
}

QString TFormSize::PlacementSection() const
{
    const QString user = m_environment.userName ? m_environment.userName() : QString();
    const QString computer = m_environment.computerName ? m_environment.computerName() : QString();
    // With both options on, the key Main, user ann and computer desk give Main-ann-desk. Changing
    // either option therefore reads and writes another section.
    QString section = m_saveKey;
    if (m_saveUser)
        section += QLatin1Char('-') + user;
    if (m_saveMachine)
        section += QLatin1Char('-') + computer;
    return section;
}

// Snaps to an edge when the window is nearer than distance to it or beyond it. With a work area of
// 1920 x 1040 at 0,0, distance 32 and a 400 x 300 window, the request 20,720 becomes 0,740: 20 is
// below 32, and 720 + 300 exceeds 1008. Right and bottom are tested last and win, so a window
// larger than the area lines up there and sticks out at the left and top.
QPoint TFormSize::applyMagnet(const QPoint& requested, const QSize& size, const QRect& workArea, int distance)
{
    // Wide enough that no sum of 32-bit values overflows.
    const qint64 L = workArea.x(), T = workArea.y();
    const qint64 R = L + workArea.width(), B = T + workArea.height();
    const qint64 w = size.width(), h = size.height(), D = distance;
    qint64 x = requested.x(), y = requested.y();
    if (x < L + D || x < L)
        x = L;
    if (y < T + D || y < T)
        y = T;
    if (y + h > B - D)
        y = B - h;
    if (x + w > R - D)
        x = R - w;
    return QPoint(int(x), int(y));
}

QPoint TFormSize::filterPosition(const QPoint& requested) const
{
    if (!m_magnet || !m_environment.workArea)
        return requested;
    const QRect area = m_environment.workArea();
    if (!area.isValid())
        return requested;
    return applyMagnet(requested, m_form->frameGeometry().size(), area, m_magnetDistance);
}

void TFormSize::watchScreen(QScreen* screen)
{
    // The former screen is let go first, so its later changes no longer move the window and a
    // repeated call does not connect twice.
    if (m_screen)
        disconnect(m_screen, nullptr, this, nullptr);
    m_screen = screen;
    if (!screen)
        return;
    const auto changed = [this] { guarded([this] { workAreaChanged(); }); };
    connect(screen, &QScreen::availableGeometryChanged, this, changed);
    connect(screen, &QScreen::geometryChanged, this, changed);
}

void TFormSize::workAreaChanged()
{
    // A maximised or full-screen window is the window manager's to fit; a hidden one is held when it moves or
    // shows again.
    if (!m_form || !m_form->isVisible() || m_form->isMinimized() || m_form->isMaximized() || m_form->isFullScreen())
        return;
    holdInside();
}

void TFormSize::holdInside()
{
    const QPoint corrected = filterPosition(m_form->pos());
    if (corrected == m_form->pos())
        return;
    m_correcting = true;
    m_form->move(corrected);
    m_correcting = false;
}

QRect TFormSize::normalRect() const
{
    if (m_form->isMaximized() || m_form->isFullScreen()) {
        const QRect normal = m_form->normalGeometry();
        if (normal.isValid())
            return normal;
    }
    return m_form->frameGeometry();
}

void TFormSize::setBounds(const QRect& r)
{
    // The magnet sees the request with the window's current size.
    const QPoint place = filterPosition(r.topLeft());
    // The rectangle measures the window with its frame, while resize takes the size without it, so
    // the frame's share is subtracted.
    const QSize frame = m_form->frameGeometry().size() - m_form->size();
    m_form->resize(r.size() - frame);
    m_correcting = true;
    m_form->move(place);
    m_correcting = false;
}

void TFormSize::RestorePlacement()
{
    if (m_saveName.isEmpty() || m_saveKey.isEmpty())
        return;
    const IniFile ini(m_saveName);
    const QByteArray section = PlacementSection().toUtf8();
    const QRect bounds = m_form->frameGeometry();
    // Each missing entry falls back to the window's present bounds, so a first run without a
    // stored section keeps the placement it has.
    qint64 left = ini.readInteger(section, "Left", bounds.left());
    qint64 top = ini.readInteger(section, "Top", bounds.top());
    qint64 right, bottom;
    if (m_saveSize) {
        right = ini.readInteger(section, "Right", bounds.left() + bounds.width());
        bottom = ini.readInteger(section, "Bottom", bounds.top() + bounds.height());
    } else {
        // Without SaveSize the window keeps its size and only its corner comes from the file.
        right = left + bounds.width();
        bottom = top + bounds.height();
    }
    // Read also without SaveSize: nothing writes it then, but a value put in by hand counts.
    const bool maximized = ini.readInteger(section, "Maximized", m_form->isMaximized() ? 1 : 0) != 0;

    const QRect screen = m_environment.screen ? m_environment.screen() : QRect();
    if (screen.isValid()) {
        const qint64 screenRight = qint64(screen.x()) + screen.width();
        const qint64 screenBottom = qint64(screen.y()) + screen.height();
        // The whole rectangle shifts, so its size survives: with a screen edge at 1920, a stored
        // 1700 to 2100 becomes 1520 to 1920. The left and top edges are left to the magnet in
        // setBounds.
        if (screenRight < right) {
            left -= right - screenRight;
            right = screenRight;
        }
        if (screenBottom < bottom) {
            top -= bottom - screenBottom;
            bottom = screenBottom;
        }
    }
    // Half the int range on either side keeps the width and height of the rectangle within an int,
    // whatever numbers the file holds.
    auto clamp = [](qint64 v) { return int(std::clamp<qint64>(v, INT_MIN / 2, INT_MAX / 2)); };
    // Right and bottom are stored as left plus width and top plus height, one past the last pixel,
    // but QRect takes the last pixel itself: 100 to 500 needs the corner 499 for a width of 400.
    QRect r(QPoint(clamp(left), clamp(top)), QPoint(clamp(right) - 1, clamp(bottom) - 1));
    if (maximized && screen.isValid())
        r = screen;
    setBounds(r);
    if (maximized)
        m_form->setWindowState(m_form->windowState() | Qt::WindowMaximized);
}

void TFormSize::SavePlacement()
{
    if (m_saveName.isEmpty() || m_saveKey.isEmpty())
        return;
    IniFile ini(m_saveName);
    const QByteArray section = PlacementSection().toUtf8();
    // A maximised window stores its normal bounds where Qt knows them, so that the size it had
    // before maximising is not lost.
    const QRect r = normalRect();
    ini.writeInteger(section, "Left", r.left());
    ini.writeInteger(section, "Top", r.top());
    if (m_saveSize) {
        ini.writeInteger(section, "Right", r.left() + r.width());
        ini.writeInteger(section, "Bottom", r.top() + r.height());
        ini.writeInteger(section, "Maximized", m_form->isMaximized() ? 1 : 0);
    }
    ini.updateFile();
}

void TFormSize::windowDestroyed()
{
    // At the program's end: a file that cannot be written is logged, and the end goes on. A start that failed
    // leaves the file alone.
    if (m_savePosition && !PlacementWritesHeld::active())
        guarded([this] { SavePlacement(); });
    // The component is deleted after this, as a child of the window; the null pointer keeps its
    // destructor from touching a window already half destroyed.
    m_form = nullptr;
}

bool TFormSize::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_form)
        return false;
    switch (event->type()) {
    case QEvent::Move:
        // Moves that did not come through filterPosition (by program, by the window manager) are held too.
        if (m_magnet && !m_correcting)
            holdInside();
        break;
    case QEvent::Show:
        // A window hidden while the work area changed comes back inside it.
        if (m_magnet && !m_correcting)
            workAreaChanged();
        break;
    case QEvent::MouseButtonPress: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (m_dragAlways && mouse->button() == Qt::LeftButton && m_form->rect().contains(mouse->position().toPoint())) {
            // The free background acts as the title bar: pressing there starts moving the window.
            m_dragOffset = mouse->globalPosition().toPoint() - m_form->pos();
            return true;
        }
        break;
    }
    case QEvent::MouseMove: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (m_dragOffset && (mouse->buttons() & Qt::LeftButton)) {
            m_correcting = true;
            m_form->move(filterPosition(mouse->globalPosition().toPoint() - *m_dragOffset));
            m_correcting = false;
            return true;
        }
        break;
    }
    case QEvent::MouseButtonRelease:
        // The release is consumed only if a drag began here; otherwise it goes on to the window as
        // usual.
        if (m_dragOffset && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
            m_dragOffset.reset();
            return true;
        }
        break;
    default:
        break;
    }
    return false;
}

PlacementWritesHeld::PlacementWritesHeld()
{
    // A count rather than a flag, so holds may nest: writing resumes when the last one is gone.
    ++g_writesHeld;
}

PlacementWritesHeld::~PlacementWritesHeld()
{
    --g_writesHeld;
}

bool PlacementWritesHeld::active()
{
    return g_writesHeld > 0;
}

// The window owns the result. Nothing is restored here: the caller has to call Loaded afterwards.
// With user and machine both off, the section name is the key alone, so each window sharing
// placementFile needs its own key.
TFormSize* createProgramFormSize(QWidget* window, const QString& key, const QString& placementFile)
{
    auto* formSize = new TFormSize(window);
    formSize->setObjectName(QStringLiteral("FormSize1"));
    formSize->setMagnet(true);
    formSize->setMagnetDistance(32);
    formSize->setSavePosition(true);
    formSize->setSaveSize(false);
    formSize->setSaveUser(false);
    formSize->setSaveMachine(false);
    formSize->setSaveName(placementFile);
    formSize->setSaveKey(key);
    return formSize;
}

} // namespace kelvory
