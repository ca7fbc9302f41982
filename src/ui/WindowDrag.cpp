// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Kelvory developers

#include "ui/WindowDrag.h"

#include <QMouseEvent>
#include <QWidget>

namespace kelvory {

// The window is also the QObject parent, so this filter is destroyed along with it.
WindowDrag::WindowDrag(QWidget* window) : QObject(window), m_window(window) {}

void WindowDrag::addHandle(QWidget* handle)
{
    handle->installEventFilter(this);
}

void WindowDrag::addBarrier(QWidget* barrier)
{
    m_barriers << barrier;
    barrier->installEventFilter(this);
}

bool WindowDrag::eventFilter(QObject* watched, QEvent* event)
{
    // Tested before the drag handling, so a widget that is both barrier and handle acts as a
    // barrier. Returning true ends delivery, so the event never propagates to a parent handle.
    if (m_barriers.contains(watched)) {
        const QEvent::Type type = event->type();
        return type == QEvent::MouseButtonPress || type == QEvent::MouseMove || type == QEvent::MouseButtonRelease ||
               type == QEvent::MouseButtonDblClick;
    }
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        // Global coordinates stay valid while the window moves: a press at (150, 120) with the
        // frame at (100, 100) stores (50, 20), and moving to (160, 125) asks for (110, 105).
        if (mouse->button() == Qt::LeftButton)
            m_offset = mouse->globalPosition().toPoint() - m_window->frameGeometry().topLeft();
        break;
    }
    case QEvent::MouseMove: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        // Without a stored offset, no left press began on a handle, so the move passes through.
        if (m_offset && (mouse->buttons() & Qt::LeftButton)) {
            QPoint wanted = mouse->globalPosition().toPoint() - *m_offset;
            if (m_filter)
                wanted = m_filter(wanted);
            m_window->move(wanted);
            return true;
        }
        break;
    }
    case QEvent::MouseButtonRelease:
        m_offset.reset();
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace kelvory
