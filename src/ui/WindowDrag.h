// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Kelvory developers

#pragma once

#include <QList>
#include <QObject>
#include <QPoint>

#include <functional>
#include <optional>

class QWidget;

namespace kelvory {

/// Moves a frameless window by its handles (its background, a panel, a title): a left press on one and a move
/// carry the window along, each position passing the move filter first (the placement component's magnet).
class WindowDrag : public QObject
{
    Q_OBJECT

  public:
    explicit WindowDrag(QWidget* window);

    /// Pressing on this widget and moving drags the window; the widget may be the window itself.
    void addHandle(QWidget* handle);
    /// Presses on this widget (and on children that leave them) stop here: they reach no handle behind it.
    void addBarrier(QWidget* barrier);
    /// Where a drag asks the window to go is adjusted by this, when set.
    void setMoveFilter(std::function<QPoint(const QPoint&)> filter) { m_filter = std::move(filter); }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QWidget* m_window;
    QList<QObject*> m_barriers;
    std::optional<QPoint> m_offset;
    std::function<QPoint(const QPoint&)> m_filter;
};

} // namespace kelvory
