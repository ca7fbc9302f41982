// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Kelvory developers

#include "ui/AlertWindow.h"

#include "host/Artwork.h"

#include <QAbstractButton>
#include <QEnterEvent>
#include <QGuiApplication>
#include <QHideEvent>
#include <QLabel>
#include <QLinearGradient>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>

#include <algorithm>
#include <utility>

namespace kelvory {

namespace {

// Shows a small frameless alert that fades in, stays a while and fades out, paging through a list
// of messages without taking the focus. Messages are stored as packed bytes in m_entries, and
// m_shown is the index of the one on view, or -1 while hidden. ShowAlert() opens the window;
// m_fadeTimer then drives m_state from FadingIn to Shown, m_displayTimer starts FadingOut, and
// hideNow() ends it. The pointer over the window halts this and makes it opaque. After a change to
// the list or the index, updateView() must run so that labels and buttons match.
QColor rgb(unsigned value)
{
    // QColor ignores the alpha byte of a QRgb, so six hex digits are enough for an opaque colour.
    return QColor(QRgb(value));
}

const QColor kBorder = rgb(0x002D96);

QLinearGradient verticalGradient(const QRectF& r, const QColor& top, const QColor& bottom)
{
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, top);
    g.setColorAt(1, bottom);
    return g;
}

/// A caption button drawn as a small glyph, lit while the pointer is over it or it is held down.
class CaptionButton : public QAbstractButton
{
  public:
    CaptionButton(Artwork::CaptionGlyph glyph, const QString& hint, const char* name, QWidget* parent)
        : QAbstractButton(parent), m_glyph(glyph)
    {
        setObjectName(QLatin1String(name));
        setToolTip(hint);
        setAccessibleName(hint);
        // A click must not move the keyboard focus, as the alert itself never takes it.
        setFocusPolicy(Qt::NoFocus);
        // The hover look needs a repaint on entering and leaving.
        setAttribute(Qt::WA_Hover);
        setFixedSize(16, 16);
    }

  protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        // The half-pixel inset centres the one-pixel outline on pixels, which keeps it sharp under
        // antialiasing.
        const QRectF r = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
        const bool lit = isEnabled() && (isDown() || underMouse());
        if (lit) {
            const QLinearGradient fill = isDown() ? verticalGradient(r, rgb(0xE87F08), rgb(0xF7DA7C))
                                                  : verticalGradient(r, rgb(0xFFFFDC), rgb(0xF7C05B));
            p.setPen(kBorder);
            p.setBrush(fill);
            p.drawRoundedRect(r, 2, 2);
        }
        QColor ink = lit ? kBorder : QColor(Qt::white);
        if (!isEnabled())
            ink.setAlpha(90);
        Artwork::drawCaptionGlyph(p, m_glyph, r, ink);
    }

  private:
    Artwork::CaptionGlyph m_glyph;
};

} // namespace

AlertWindow::AlertWindow(QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::WindowDoesNotAcceptFocus)
{
    setAttribute(Qt::WA_ShowWithoutActivating);
    // The alert is never the active window, and hints are otherwise shown only for active ones.
    setAttribute(Qt::WA_AlwaysShowToolTips);
    setFocusPolicy(Qt::NoFocus);
    setFixedSize(kWidth, kHeight);
    setWindowTitle(tr("Kelvory alert"));

    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPixelSize(11);
    font.setStyleHint(QFont::SansSerif);
    setFont(font);

    m_positionLabel = new QLabel(this);
    m_positionLabel->setObjectName(QStringLiteral("positionLabel"));
    m_positionLabel->setTextFormat(Qt::PlainText);
    m_positionLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // Presses on the caption text start a drag of the window.
    m_positionLabel->setAttribute(Qt::WA_TransparentForMouseEvents);
    QPalette captionPalette = m_positionLabel->palette();
    captionPalette.setColor(QPalette::WindowText, Qt::white);
    m_positionLabel->setPalette(captionPalette);

    m_messageLabel = new QLabel(this);
    m_messageLabel->setObjectName(QStringLiteral("messageLabel"));
    m_messageLabel->setTextFormat(Qt::PlainText);
    m_messageLabel->setWordWrap(true);
    m_messageLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_messageLabel->setContentsMargins(4, 1, 4, 1);
    m_messageLabel->setAttribute(Qt::WA_TransparentForMouseEvents);
    QPalette bodyPalette = m_messageLabel->palette();
    bodyPalette.setColor(QPalette::WindowText, Qt::black);
    m_messageLabel->setPalette(bodyPalette);
    m_messageLabel->setGeometry(1, kCaptionHeight, kWidth - 2, kHeight - kCaptionHeight - 1);

    m_previousButton = new CaptionButton(Artwork::CaptionGlyph::Previous, tr("Previous"), "previousButton", this);
    m_nextButton = new CaptionButton(Artwork::CaptionGlyph::Next, tr("Next"), "nextButton", this);
    m_deleteButton = new CaptionButton(Artwork::CaptionGlyph::Delete, tr("Delete"), "deleteButton", this);
    m_closeButton = new CaptionButton(Artwork::CaptionGlyph::Close, tr("Close"), "closeButton", this);
    m_snoozeButton = new CaptionButton(Artwork::CaptionGlyph::Snooze, tr("Snooze"), "snoozeButton", this);
    m_snoozeButton->setAccessibleDescription(tr("Snoozes for five minutes; its menu has the other lengths"));
    // The buttons are laid out from the right edge, 16 pixels wide with one between: close starts
    // at kWidth - 18, delete at kWidth - 35, and previous comes last at kWidth - 86.
    int x = kWidth - 2;
    for (QAbstractButton* b : {m_closeButton, m_deleteButton, m_snoozeButton, m_nextButton, m_previousButton}) {
        x -= b->width();
        b->move(x, (kCaptionHeight - b->height()) / 2);
        x -= 1;
    }
    // The label starts at 5 and its width leaves 4 pixels free before the leftmost button, so this
    // has to follow the loop that places the buttons.
    m_positionLabel->setGeometry(5, 0, m_previousButton->x() - 9, kCaptionHeight);

    // Every button is an answer: the ring stops.
    for (QAbstractButton* b : {m_closeButton, m_deleteButton, m_snoozeButton, m_nextButton, m_previousButton})
        connect(b, &QAbstractButton::pressed, this, &AlertWindow::answered);
    connect(m_previousButton, &QAbstractButton::clicked, this, &AlertWindow::showPrevious);
    connect(m_nextButton, &QAbstractButton::clicked, this, &AlertWindow::showNext);
    connect(m_deleteButton, &QAbstractButton::clicked, this, &AlertWindow::deleteShown);
    connect(m_closeButton, &QAbstractButton::clicked, this, &AlertWindow::hideNow);
    // A plain click takes the first of snoozeChoices(), so the order of that list decides the
    // default length.
    connect(m_snoozeButton, &QAbstractButton::clicked, this, [this] { snoozeShown(snoozeChoices().first()); });
    // The other lengths are on the button's menu.
    m_snoozeMenu = new QMenu(this);
    m_snoozeMenu->setObjectName(QStringLiteral("snoozeMenu"));
    for (int minutes : snoozeChoices()) {
        QAction* action = m_snoozeMenu->addAction(tr("%1 minutes").arg(minutes));
        connect(action, &QAction::triggered, this, [this, minutes] { snoozeShown(minutes); });
    }
    m_snoozeButton->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_snoozeButton, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { m_snoozeMenu->popup(m_snoozeButton->mapToGlobal(at)); });

    m_fadeTimer.setObjectName(QStringLiteral("fadeTimer"));
    m_fadeTimer.setTimerType(Qt::PreciseTimer);
    m_fadeTimer.setInterval(kDefaultFadeInterval);
    connect(&m_fadeTimer, &QTimer::timeout, this, &AlertWindow::fadeStep);

    m_displayTimer.setObjectName(QStringLiteral("displayTimer"));
    m_displayTimer.setSingleShot(true);
    m_displayTimer.setInterval(m_displayTime);
    connect(&m_displayTimer, &QTimer::timeout, this, &AlertWindow::displayTimeOut);

    updateView();
}

AlertWindow::~AlertWindow() = default;

namespace {

// The texts of an event, each as its UTF-8 length (7 bits a byte, low first) and its bytes.
void putText(QByteArray& out, const QString& text)
{
    const QByteArray bytes = text.toUtf8();
    auto length = quint32(bytes.size());
    // The high bit marks that more length bytes follow. A length of 300 is written as 0xAC 0x02:
    // its low 7 bits are 44, or 0x2C, plus the mark, then 2. An empty text still writes one zero
    // byte, so every field keeps its place.
    do {
        const auto low = char(length & 0x7F);
        length >>= 7;
        out.append(length ? char(low | 0x80) : low);
    } while (length);
    out.append(bytes);
}

// Reads one text starting at the offset and moves the offset past it, so calls in a row yield the
// fields in the order putText() wrote them.
QString takeText(const QByteArray& in, qsizetype& at)
{
    quint32 length = 0;
    for (int shift = 0; at < in.size(); shift += 7) {
        const auto byte = quint8(in.at(at++));
        length |= quint32(byte & 0x7F) << shift;
        if (!(byte & 0x80))
            break;
    }
    // A length larger than the bytes left is cut to what is there, so the text comes out short or
    // empty and the offset stops at the end.
    const qsizetype size = std::min<qsizetype>(length, in.size() - at);
    const QString text = QString::fromUtf8(in.constData() + at, size);
    at += size;
    return text;
}

} // namespace

// The fields carry no names, only their order. This list and the one in unpack() must match
// exactly; a field added to one has to be added at the same place in the other.
AlertWindow::Entry AlertWindow::pack(const AlertEvent& event)
{
    Entry entry;
    for (const QString* text : {&event.subject, &event.kind, &event.time, &event.date, &event.path, &event.sound,
                                &event.priority, &event.notes})
        putText(entry.packed, *text);
    // Gives back the spare capacity left by appending, since entries stay in memory until they are
    // removed.
    entry.packed.squeeze();
    return entry;
}

AlertEvent AlertWindow::unpack(const Entry& entry)
{
    AlertEvent event;
    // A notice holds bare UTF-8 without length bytes, so it cannot be read as fields and yields a
    // default event.
    if (entry.notice)
        return event;
    qsizetype at = 0;
    for (QString* text : {&event.subject, &event.kind, &event.time, &event.date, &event.path, &event.sound,
                          &event.priority, &event.notes})
        *text = takeText(entry.packed, at);
    return event;
}

QString AlertWindow::messageOf(const Entry& entry)
{
    return entry.notice ? QString::fromUtf8(entry.packed) : unpack(entry).message();
}

QStringList AlertWindow::messages() const
{
    QStringList out;
    out.reserve(m_entries.size());
    for (const Entry& entry : m_entries)
        out.append(messageOf(entry));
    return out;
}

// Notices come out as default events and are not skipped, so positions agree with those of
// messages().
QList<AlertEvent> AlertWindow::events() const
{
    QList<AlertEvent> out;
    out.reserve(m_entries.size());
    for (const Entry& entry : m_entries)
        out.append(unpack(entry));
    return out;
}

void AlertWindow::AddAlertMessage(const QString& subject, const QString& kind, const QString& time, const QString& date)
{
    AlertEvent event;
    event.subject = subject;
    event.kind = kind;
    event.time = time;
    event.date = date;
    AddAlertMessage(event);
}

void AlertWindow::AddAlertMessage(const AlertEvent& event)
{
    m_entries.append(pack(event));
    // Off screen the entry is only stored; ShowAlert() refreshes the view when the window opens.
    if (isOnScreen())
        updateView();
}

void AlertWindow::AddAlertNote(const QString& text)
{
    // The flag tells messageOf() and unpack() that the bytes are the message itself, not packed
    // fields.
    Entry entry{text.toUtf8(), true};
    entry.packed.squeeze();
    m_entries.append(std::move(entry));
    if (isOnScreen())
        updateView();
}

void AlertWindow::snoozeShown(int minutes)
{
    // Notices cannot be snoozed, as there is no event behind them to pass on.
    if (m_shown < 0 || m_shown >= m_entries.size() || m_entries.at(m_shown).notice)
        return;
    // The event is unpacked before its entry is removed, because the signal needs it afterwards.
    const AlertEvent event = unpack(m_entries.at(m_shown));
    // The message leaves first: a handler that fails still leaves no second snooze of it on screen.
    removeShown();
    emit snoozeRequested(event, minutes);
}

void AlertWindow::ShowAlert()
{
    if (m_entries.isEmpty())
        return;
    // Each call goes back to the first message, even when the window is already open on another
    // one.
    m_shown = 0;
    updateView();
    if (isOnScreen()) {
        // A new alert during the fade-out cancels it and restores the full level at once, without
        // fading in again.
        if (m_state == State::FadingOut) {
            m_fadeTimer.stop();
            m_state = State::Shown;
            applyLevel(kOpacityLevel);
        }
        // While fading in, the display time starts once the fade completes.
        if (m_state == State::Shown)
            startDisplayTime();
        raise();
        return;
    }
    // A key on any of its parts is an answer too; parts added since are watched as well.
    installEventFilter(this);
    // Installing the same filter on an object again only moves it, so after several openings a key
    // press is still reported once per object.
    for (QWidget* part : findChildren<QWidget*>())
        part->installEventFilter(this);
    move(openingPosition());
    m_state = State::FadingIn;
    // The window is made fully transparent before show(), or it would flash at its previous
    // opacity before the fade begins.
    applyLevel(0);
    show();
    raise();
    m_fadeTimer.start();
}

qreal AlertWindow::targetOpacity() const
{
    return m_hovered ? 1.0 : kOpacityLevel / 255.0;
}

void AlertWindow::setDisplayTime(int ms)
{
    // Negative times count as 0, which makes the alert start fading out as soon as the event loop
    // runs the timer.
    m_displayTime = std::max(0, ms);
    m_displayTimer.setInterval(m_displayTime);
}

void AlertWindow::setFadeInterval(int ms)
{
    m_fadeTimer.setInterval(std::max(0, ms));
}

QPoint AlertWindow::openingPosition() const
{
    // A place the user dragged the window to wins over the corner for as long as this object
    // lives.
    if (m_dropped)
        return *m_dropped;
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return pos();
    const QRect area = screen->availableGeometry();
    // This puts the window flush in the bottom right of the area left free by task bars. Adding x
    // and width avoids QRect::right(), which is one pixel less.
    return QPoint(area.x() + area.width() - width(), area.y() + area.height() - height());
}

void AlertWindow::showPrevious()
{
    if (m_shown > 0) {
        --m_shown;
        updateView();
    }
}

void AlertWindow::showNext()
{
    if (m_shown >= 0 && m_shown < m_entries.size() - 1) {
        ++m_shown;
        updateView();
    }
}

void AlertWindow::deleteShown()
{
    if (m_shown < 0 || m_shown >= m_entries.size())
        return;
    // Both the flag and the event are read before the removal, after which m_shown points at
    // another entry or is -1.
    const bool notice = m_entries.at(m_shown).notice;
    const AlertEvent event = notice ? AlertEvent{} : unpack(m_entries.at(m_shown));
    removeShown();
    if (!notice)
        emit eventDeleted(event);
}

// Takes out the first entry equal to the event and leaves any further equal ones. Unlike
// deleteShown() it emits no eventDeleted.
void AlertWindow::withdraw(const AlertEvent& event)
{
    for (int i = 0; i < m_entries.size(); ++i) {
        if (m_entries.at(i).notice || unpack(m_entries.at(i)) != event)
            continue;
        if (i == m_shown) {
            removeShown();
            return;
        }
        m_entries.removeAt(i);
        // An entry before the shown one has gone, so the index moves down to stay on the same
        // message: with index 2 shown and entry 0 removed, it becomes 1. A hidden window's -1 is
        // left alone.
        if (m_shown > i)
            --m_shown;
        if (m_entries.isEmpty())
            hideNow();
        else
            updateView();
        return;
    }
}

void AlertWindow::removeShown()
{
    if (m_shown < 0 || m_shown >= m_entries.size())
        return;
    m_entries.removeAt(m_shown);
    if (m_entries.isEmpty()) {
        hideNow();
        return;
    }
    // The next message moves into the freed place; after the last one, the previous is shown.
    m_shown = std::min<int>(m_shown, m_entries.size() - 1);
    updateView();
}

void AlertWindow::hideNow()
{
    // The state is reset before hide(), so hideEvent() finds it Hidden and does not reset a second
    // time.
    resetToHidden();
    hide();
}

// Ends the alert but keeps m_entries, so undeleted messages are there again at the next
// ShowAlert(). The place where the window was dropped is kept as well.
void AlertWindow::resetToHidden()
{
    m_fadeTimer.stop();
    m_displayTimer.stop();
    m_state = State::Hidden;
    m_shown = -1;
    // No leave event comes for a hidden window.
    m_hovered = false;
    m_dragOffset.reset();
    m_dragMoved = false;
}

void AlertWindow::fadeStep()
{
    switch (m_state) {
    case State::FadingIn:
        // The step is clamped so that the level lands exactly on kOpacityLevel even if that is no
        // multiple of kOpacityStep.
        applyLevel(std::min(m_level + kOpacityStep, kOpacityLevel));
        if (m_level >= kOpacityLevel) {
            m_fadeTimer.stop();
            m_state = State::Shown;
            startDisplayTime();
        }
        break;
    case State::FadingOut:
        applyLevel(std::max(m_level - kOpacityStep, 0));
        if (m_level <= 0)
            hideNow();
        break;
    case State::Hidden:
    case State::Shown:
        // No fade is due in these states, so a tick that still arrives stops the timer.
        m_fadeTimer.stop();
        break;
    }
}

void AlertWindow::displayTimeOut()
{
    // Only a fully shown alert without the pointer over it may begin to fade out.
    if (m_hovered || m_state != State::Shown)
        return;
    m_state = State::FadingOut;
    m_fadeTimer.start();
}

void AlertWindow::startDisplayTime()
{
    // Under the pointer the time does not run; leaveEvent() starts it once the pointer has gone.
    if (m_hovered)
        m_displayTimer.stop();
    else
        m_displayTimer.start();
}

void AlertWindow::applyLevel(int level)
{
    // The level is stored even while the pointer keeps the window opaque, since fadeStep() counts
    // on from it.
    m_level = level;
    setWindowOpacity(m_hovered ? 1.0 : level / 255.0);
}

void AlertWindow::updateView()
{
    const int count = int(m_entries.size());
    // m_shown is -1 while hidden, so the index must be checked before an entry is read; without a
    // valid one the text is blank and the buttons are disabled.
    const bool valid = m_shown >= 0 && m_shown < count;
    const bool many = count > 1;
    m_messageLabel->setText(valid ? messageOf(m_entries.at(m_shown)) : QString());
    // The index counts from 0 and the text from 1: index 1 of three entries reads as 2 of 3. A
    // single message shows no position.
    m_positionLabel->setText(valid && many ? tr("%1 of %2").arg(m_shown + 1).arg(count) : QString());
    // The title carries the position too, for window lists and screen readers.
    setWindowTitle(m_positionLabel->text().isEmpty() ? tr("Kelvory alert")
                                                     : tr("Kelvory alert %1").arg(m_positionLabel->text()));
    m_positionLabel->setVisible(many);
    m_previousButton->setVisible(many);
    m_nextButton->setVisible(many);
    m_previousButton->setEnabled(valid && m_shown > 0);
    m_nextButton->setEnabled(valid && m_shown < count - 1);
    m_deleteButton->setEnabled(valid);
    m_snoozeButton->setEnabled(valid && !m_entries.at(m_shown).notice);
}

void AlertWindow::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const QRect body(0, kCaptionHeight, width(), height() - kCaptionHeight);
    p.fillRect(body, verticalGradient(body, rgb(0xC4DAFA), rgb(0xA0BFF5)));
    const QRect caption(0, 0, width(), kCaptionHeight);
    p.fillRect(caption, verticalGradient(caption, rgb(0x5987D6), rgb(0x002D96)));
    p.setPen(kBorder);
    p.setBrush(Qt::NoBrush);
    // A one-pixel outline is drawn one pixel beyond the rectangle's width and height, so without
    // the adjustment the right and bottom edges would be cut off.
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}

void AlertWindow::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && event->position().y() < kCaptionHeight) {
        // The offset from the window's corner to the pointer stays fixed during the drag. With the
        // window at (480, 290) and a press at (500, 300) it is (20, 10), so moving the pointer to
        // (530, 310) puts the window at (510, 300).
        m_dragOffset = event->globalPosition().toPoint() - pos();
        m_dragMoved = false;
        event->accept();
        return;
    }
    QWidget::mousePressEvent(event);
}

void AlertWindow::mouseMoveEvent(QMouseEvent* event)
{
    if (m_dragOffset && (event->buttons() & Qt::LeftButton)) {
        move(event->globalPosition().toPoint() - *m_dragOffset);
        // Tells a drag from a plain click on the caption, which must not fix the place for later
        // alerts.
        m_dragMoved = true;
        event->accept();
        return;
    }
    QWidget::mouseMoveEvent(event);
}

void AlertWindow::mouseReleaseEvent(QMouseEvent* event)
{
    if (m_dragOffset && event->button() == Qt::LeftButton) {
        // Later alerts open where this one was dropped.
        if (m_dragMoved)
            m_dropped = pos();
        m_dragOffset.reset();
        m_dragMoved = false;
        event->accept();
        return;
    }
    QWidget::mouseReleaseEvent(event);
}

void AlertWindow::enterEvent(QEnterEvent* event)
{
    QWidget::enterEvent(event);
    if (m_state == State::Hidden)
        return;
    // Must be set before applyLevel() below, which makes the window opaque only while it is true.
    m_hovered = true;
    m_displayTimer.stop();
    // The pointer ends a fade in either direction. The state becomes Shown so that leaveEvent()
    // can start the display time.
    if (m_state != State::Shown) {
        m_fadeTimer.stop();
        m_state = State::Shown;
    }
    applyLevel(kOpacityLevel);
}

void AlertWindow::leaveEvent(QEvent* event)
{
    QWidget::leaveEvent(event);
    // After a reset the flag is already false, so a late leave event cannot start the timer of a
    // hidden alert.
    if (!m_hovered)
        return;
    m_hovered = false;
    if (m_state == State::Shown) {
        applyLevel(kOpacityLevel);
        // The display time starts over in full, however much of it had passed before the pointer
        // came.
        startDisplayTime();
    }
}

bool AlertWindow::eventFilter(QObject* watched, QEvent* event)
{
    // The key press is only noticed, not consumed; it still reaches the part it was meant for.
    if (event->type() == QEvent::KeyPress)
        emit answered();
    return QWidget::eventFilter(watched, event);
}

void AlertWindow::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    // A hide from outside, such as close(), ends the alert as the close button does; a spontaneous one
    // (another desktop, iconified) leaves it running.
    if (!event->spontaneous() && m_state != State::Hidden)
        resetToHidden();
}

} // namespace kelvory
