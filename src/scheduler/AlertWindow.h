/*
 * Declares a bare QWidget subclass; without a parent it is top-level.
 */
#pragma once

#include <QWidget>

namespace kelvory {

class AlertWindow : public QWidget
{
    Q_OBJECT

public:
    explicit AlertWindow(QWidget* parent = nullptr);
};

} // namespace kelvory
