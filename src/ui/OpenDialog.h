// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Kelvory developers

#pragma once

#include <QString>

#include <functional>
#include <optional>

class QWidget;

namespace kelvory {

/// An open-file dialog that remembers its last chosen file. A cancelled run keeps the previous name.
class OpenDialog
{
  public:
    /// Runs the dialog; true when a file was chosen. FileName is the last file chosen (empty before any).
    bool Execute(QWidget* parent);
    QString FileName;
    QString Title = QStringLiteral("Open");

    /// Tests answer dialogs through this hook instead of a modal loop: it returns the chosen file name, or
    /// nothing for a cancel. An empty hook restores the real dialog.
    using Hook = std::function<std::optional<QString>(const QString& title)>;
    static void setTestHook(Hook hook);
};

} // namespace kelvory
