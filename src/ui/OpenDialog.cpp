// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Kelvory developers

#include "ui/OpenDialog.h"

#include <QFileDialog>
#include <QFileInfo>

namespace kelvory {

namespace {

// Asks for a file to open, from the test hook if one is set and otherwise from Qt's dialog. Both
// answers meet in one optional, so FileName changes only when a file was chosen.
OpenDialog::Hook& testHook()
{
    static OpenDialog::Hook hook;
    return hook;
}

} // namespace

bool OpenDialog::Execute(QWidget* parent)
{
    std::optional<QString> chosen;
    if (testHook()) {
        chosen = testHook()(Title);
    } else {
        // Starts in the last file's folder; before any choice Qt picks the place.
        const QString folder = FileName.isEmpty() ? QString() : QFileInfo(FileName).absolutePath();
        const QString name = QFileDialog::getOpenFileName(parent, Title, folder);
        // Qt reports a cancel as an empty name.
        if (!name.isEmpty())
            chosen = name;
    }
    if (!chosen)
        return false;
    FileName = *chosen;
    return true;
}

void OpenDialog::setTestHook(Hook hook)
{
    testHook() = std::move(hook);
}

} // namespace kelvory
