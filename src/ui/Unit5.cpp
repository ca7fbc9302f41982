// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Kelvory developers

#include "ui/Unit5.h"

#include "ui/Accessibility.h"
#include "ui/Controls.h"
#include "ui/WindowDrag.h"

#include "core/Exceptions.h"
#include "core/Guard.h"
#include "core/Trace.h"
#include "events/MissedEvents.h"
#include "host/MessageBox.h"
#include "host/Startup.h"
#include "platform/X11Window.h"
#include "scheduler/ClockTexts.h"
#include "store/StoreRefresh.h"
#include "ui/GradientPanel.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QShowEvent>
#include <QToolButton>

#include <algorithm>

namespace kelvory {

namespace {

const QString kNeverShown = QStringLiteral("Edit1");
const QString kMarked = QStringLiteral("2");
const QString kDeleted = QStringLiteral("1");

} // namespace

TForm5::TForm5(StoreRefresh& refresh, const ClockTexts& clock, const QList<QPixmap>& images, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint), m_refresh(refresh), m_clock(clock)
{
    setAccessibleRole(this, QAccessible::Dialog);
    setObjectName(QStringLiteral("Form5"));
    setWindowTitle(tr("Incomplete Work"));
    setFixedSize(518, 69);
    setFont(pixelFont(QStringLiteral("MS Sans Serif"), 11));

    auto* panel = new GradientPanel(this);
    panel->setColors(Qt::white, QColor(0xA6, 0xCA, 0xF0)); // shading to clSkyBlue
    AdvPanel1 = panel;
    AdvPanel1->setObjectName(QStringLiteral("AdvPanel1"));
    AdvPanel1->setGeometry(rect());
    AdvPanel1->setFont(pixelFont(QStringLiteral("Tahoma"), 11));

    Label1 = new QLabel(tr("Timeout or Unwanted"), AdvPanel1);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setFont(pixelFont(QStringLiteral("Verdana"), 15, true));
    Label1->setStyleSheet(QStringLiteral("color: #335ea8; background: transparent;"));
    Label1->setGeometry(18, 3, 177, 18);
    const int titleGrown = fitLabel(Label1).height();

    Label2 = new QLabel(
        tr("There are some unnecessary events which are unwanted or timeout event.What do you want to do?"), AdvPanel1);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setTextFormat(Qt::PlainText);
    Label2->setStyleSheet(QStringLiteral("color: black; background: transparent;"));
    Label2->setGeometry(12, 26 + titleGrown, 484, 13);
    Label2->setAttribute(Qt::WA_TransparentForMouseEvents);
    // A font wider than the described one takes the question onto more lines; what lies below moves down by
    // what the texts grew, and the dialog grows with them.
    Label2->setWordWrap(true);
    const int grown = titleGrown + fitLabel(Label2).height();
    setFixedSize(width(), height() + grown);
    AdvPanel1->setGeometry(rect());

    RzToolButton4 = textButton(AdvPanel1, "RzToolButton4", tr("Show"), {22, 46 + grown, 43, 17});
    fitTextButton(RzToolButton4, {RzToolButton4->text()});
    RzToolButton2 = textButton(AdvPanel1, "RzToolButton2", tr("Delete all"), {72, 46 + grown, 57, 17});
    RzToolButton2->move(std::max(72, RzToolButton4->geometry().right() + 8), RzToolButton2->y());
    fitTextButton(RzToolButton2, {RzToolButton2->text()});

    m_closeIcon = QIcon(images.value(2));
    m_closeIcon.addPixmap(images.value(3), QIcon::Disabled);
    m_closePressedIcon = QIcon(images.value(3));
    RzToolButton1 = new QToolButton(AdvPanel1);
    RzToolButton1->setObjectName(QStringLiteral("RzToolButton1"));
    RzToolButton1->setGeometry(497, 4, 18, 18);
    RzToolButton1->setIconSize(QSize(16, 16));
    RzToolButton1->setAutoRaise(true);
    RzToolButton1->setIcon(m_closeIcon);
    RzToolButton1->setToolTip(tr("Close"));
    RzToolButton1->setAccessibleName(tr("Close"));
    RzToolButton1->setAccessibleDescription(tr("Closes the dialog (Escape)"));
    RzToolButton4->setAccessibleName(tr("Show"));
    RzToolButton4->setAccessibleDescription(tr("Marks the events whose moment has passed as refused"));
    RzToolButton2->setAccessibleName(tr("Delete all"));
    RzToolButton2->setAccessibleDescription(tr("Deletes the marked events"));
    setTabOrder(RzToolButton4, RzToolButton2);
    setTabOrder(RzToolButton2, RzToolButton1);
    connect(RzToolButton1, &QToolButton::pressed, this, [this] { RzToolButton1->setIcon(m_closePressedIcon); });
    connect(RzToolButton1, &QToolButton::released, this, [this] { RzToolButton1->setIcon(m_closeIcon); });

    // The state text lies below the dialog's bottom edge: never seen, read back as text.
    Edit1 = new QLineEdit(kNeverShown, this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setGeometry(184, 112 + grown, 121, 21);
    Edit1->setFocusPolicy(Qt::NoFocus);
    Edit1->setAccessibleName(tr("Dialog state"));

    // Pressing on the panel or the title and moving the mouse drags the dialog.
    auto* drag = new WindowDrag(this);
    drag->addHandle(AdvPanel1);
    drag->addHandle(Label1);

    connect(RzToolButton4, &QToolButton::clicked, this, [this] { guarded([this] { RzToolButton4Click(); }); });
    connect(RzToolButton2, &QToolButton::clicked, this, [this] { guarded([this] { RzToolButton2Click(); }); });
    connect(RzToolButton1, &QToolButton::clicked, this, [this] { guarded([this] { RzToolButton1Click(); }); });
    Timer1.setInterval(500);
    connect(&Timer1, &QTimer::timeout, this, [this] { guarded([this] { Timer1Timer(); }); });
}

TForm5::~TForm5() = default;

void TForm5::showMissed()
{
    trace("missed-offered");
    if (isVisible()) {
        raise();
        activateWindow();
        return;
    }
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->geometry().center() - rect().center());
    show();
    raise();
    // The keyboard reaches the question at once: Tab to its buttons, Escape to close it.
    activateWindow();
    RzToolButton4->setFocus(Qt::OtherFocusReason);
}

void TForm5::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        guarded([this] { RzToolButton1Click(); });
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

void TForm5::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (event->spontaneous())
        return;
    guarded([this] { FormShow(); });
    setSkipTaskbar(this, true);
    // Once mapped, ask again: a window manager may rewrite the state at mapping.
    QTimer::singleShot(100, this, [this] { setSkipTaskbar(this, true); });
}

void TForm5::FormShow()
{
    Edit1->setText(QString());
    Timer1.start();
}

void TForm5::RzToolButton4Click()
{
    // Each mark is a guarded write of its own; the next tick shows them in the list by one reconnection. The
    // check that showed the dialog has told of every record it could not read: they are passed over quietly.
    const auto report = [](const Exception&) {};
    try {
        MissedEvents::markMissed(
            m_refresh.connection(), m_clock.Edit3.text(), m_clock.today(), m_clock.formats(),
            [this] {
                Edit1->setText(kMarked);
                m_marksToShow = true;
            },
            report, m_clock.current());
    } catch (const Exception& e) {
        // The marks made so far stay and show; the user learns why the others are not.
        told(tr("The events could not be marked: %1").arg(e.message()));
        throw;
    }
}

void TForm5::RzToolButton2Click()
{
    const QString before = Edit1->text();
    MissedEvents::DeleteOutcome outcome;
    try {
        outcome = MissedEvents::deleteMarked(m_refresh.connection(), [this] { Edit1->setText(kDeleted); });
    } catch (const Exception& e) {
        // Nothing closes as if it had worked: the dialog stays with what is left.
        Edit1->setText(before);
        m_marksToShow = true;
        told(tr("The marked events could not be deleted: %1").arg(e.message()));
        throw;
    }
    if (outcome.deleted < outcome.marked) {
        Edit1->setText(before);
        m_marksToShow = true;
        told(tr("%1 of the %2 marked events were changed by another program meanwhile and are kept.")
                 .arg(outcome.marked - outcome.deleted)
                 .arg(outcome.marked));
    }
}

void TForm5::told(const QString& text)
{
    MessageBox::show(QMessageBox::Warning, kApplicationTitle, text);
}

void TForm5::RzToolButton1Click()
{
    close();
}

void TForm5::Timer1Timer()
{
    if (Edit1->text() == kDeleted) {
        Timer1.stop();
        m_marksToShow = false;
        reconnect();
        close();
    }
    // Marks reach the main list once; later ticks leave the store, and the wizard's work, alone.
    if (Edit1->text() == kMarked && m_marksToShow) {
        reconnect();
        m_marksToShow = false;
    }
}

void TForm5::reconnect()
{
    ++m_reconnections;
    m_refresh.reconnect();
}

} // namespace kelvory
