/*
 * Passes the parent to QWidget, which deletes the widget with it.
 */
#include "scheduler/AlertWindow.h"

namespace kelvory {

AlertWindow::AlertWindow(QWidget* parent) : QWidget(parent) {}

} // namespace kelvory
