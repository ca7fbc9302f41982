// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Kelvory developers

#pragma once

#include <QColor>
#include <QTabBar>
#include <QTabWidget>

namespace kelvory {

/// Tabs on the left edge with upright text: round-cornered, the current one in bold, a fixed strip width.
class SideTabBar : public QTabBar
{
    Q_OBJECT

  public:
    explicit SideTabBar(int stripWidth, QWidget* parent = nullptr);

  protected:
    QSize tabSizeHint(int index) const override;
    QSize minimumTabSizeHint(int index) const override { return tabSizeHint(index); }
    void paintEvent(QPaintEvent* event) override;

  private:
    int m_strip;
};

/// A page control with its tabs on the left edge (52 pixels wide by default) and pages of one colour.
class PageControl : public QTabWidget
{
    Q_OBJECT

  public:
    explicit PageControl(QWidget* parent = nullptr, int stripWidth = 52);
    void setPageColor(const QColor& color);
    SideTabBar* sideTabBar() const { return m_bar; }
    /// The rectangle of a tab in this widget's coordinates.
    QRect tabRectHere(int index) const;

  private:
    SideTabBar* m_bar;
};

} // namespace kelvory
