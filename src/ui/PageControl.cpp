// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Kelvory developers

#include "ui/PageControl.h"

#include "ui/Controls.h"

#include <QPainter>
#include <QPainterPath>
#include <QStyleOptionTab>

#include <algorithm>

namespace kelvory {

// Draws a column of page tabs with level captions on the left edge and gives the pages one ground
// colour. The page control installs the bar in its constructor; Qt then asks the bar for tab sizes
// and has it paint itself, and the bar measures captions in the bold font it uses for the current
// tab, so a change of tab moves nothing.
SideTabBar::SideTabBar(int stripWidth, QWidget* parent) : QTabBar(parent), m_strip(stripWidth)
{
    setDrawBase(false);
    setExpanding(false);
    setUsesScrollButtons(false);
}

QSize SideTabBar::tabSizeHint(int) const
{
    // A caption wider than the strip, drawn bold when current (another language's), widens every tab alike.
    QFont bold = font();
    bold.setBold(true);
    // Starting from the strip width, a widest bold caption of 60 pixels gives 68 for each tab,
    // while one of 30 leaves a strip of 52 as it is.
    int width = m_strip;
    for (int i = 0; i < count(); ++i)
        width = std::max(width, textWidth(bold, tabText(i)) + 8);
    return {width, 26};
}

// Paints the tabs without QTabBar's own painting, which would turn the captions on a West bar.
void SideTabBar::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    for (int i = 0; i < count(); ++i) {
        const bool current = i == currentIndex();
        const bool enabled = isTabEnabled(i);
        // The current tab reaches the page; the others stand back a little.
        QRectF r = QRectF(tabRect(i)).adjusted(current ? 0.5 : 3.5, 1.5, current ? 2.0 : -0.5, -1.5);
        QPainterPath shape;
        shape.addRoundedRect(r, 5, 5);
        QLinearGradient shade(r.topLeft(), r.topRight());
        shade.setColorAt(0, current ? QColor(255, 255, 255) : QColor(236, 240, 246));
        shade.setColorAt(1, current ? QColor(247, 246, 245) : QColor(214, 222, 234));
        p.setPen(QPen(QColor(127, 157, 185), 1));
        p.setBrush(shade);
        p.drawPath(shape);
        QFont f = font();
        f.setBold(current);
        p.setFont(f);
        p.setPen(enabled ? QColor(0, 0, 0) : QColor(160, 160, 160));
        p.drawText(r, Qt::AlignCenter, tabText(i));
        if (current && hasFocus()) {
            p.setPen(QPen(QColor(80, 80, 80), 1, Qt::DotLine));
            p.setBrush(Qt::NoBrush);
            p.drawRoundedRect(r.adjusted(3, 3, -3, -3), 3, 3);
        }
    }
}

PageControl::PageControl(QWidget* parent, int stripWidth) : QTabWidget(parent), m_bar(new SideTabBar(stripWidth, this))
{
    // Qt wants its tab bar replaced before the first page is added.
    setTabBar(m_bar);
    setTabPosition(QTabWidget::West);
    setDocumentMode(false);
    setPageColor(QColor(247, 246, 245));
}

// Each call replaces the whole style sheet, so any further rule belongs in this string.
void PageControl::setPageColor(const QColor& color)
{
    setStyleSheet(QStringLiteral("QTabWidget::pane { border: 1px solid #7f9db9; border-radius: 4px; background: %1; }"
                                 "QTabWidget::tab-bar { left: 0px; }"
                                 // The page's own texts stay dark on its light ground under any palette.
                                 "QLabel { color: black; }")
                      .arg(color.name()));
}

// The bar counts from its own corner, so the corner is mapped and the size kept.
QRect PageControl::tabRectHere(int index) const
{
    return QRect(m_bar->mapTo(this, m_bar->tabRect(index).topLeft()), m_bar->tabRect(index).size());
}

} // namespace kelvory
