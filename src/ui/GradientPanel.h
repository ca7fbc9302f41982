// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Kelvory developers

#pragma once

#include <QColor>
#include <QWidget>

namespace kelvory {

/// A panel shading from one colour to another from top to bottom, with a lowered inner bevel.
class GradientPanel : public QWidget
{
    Q_OBJECT

  public:
    explicit GradientPanel(QWidget* parent = nullptr);
    void setColors(const QColor& from, const QColor& to);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QColor m_from{Qt::white};
    QColor m_to{135, 206, 235}; // sky blue
};

} // namespace kelvory
