#pragma once

#include <QMessageBox>
#include <QString>

#include <functional>

namespace kelvory::MessageBox {

/// Shows a modal box with one OK button and returns when the user pressed it. Timers keep running meanwhile.
void show(QMessageBox::Icon icon, const QString& title, const QString& text);

/// Tests answer boxes through this hook instead of a modal loop; an empty hook restores real boxes.
using Hook = std::function<void(QMessageBox::Icon icon, const QString& title, const QString& text)>;
void setTestHook(Hook hook);

} // namespace kelvory::MessageBox
