// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Kelvory developers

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

/// Asks a yes-or-no question in a modal box whose default answer is No; true when the user chose Yes.
bool ask(const QString& title, const QString& text);
/// Tests answer questions through this hook instead of a modal loop; an empty hook restores real boxes.
using AskHook = std::function<bool(const QString& title, const QString& text)>;
void setAskHook(AskHook hook);

} // namespace kelvory::MessageBox
