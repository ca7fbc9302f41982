// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Kelvory developers

#include "host/MessageBox.h"

namespace kelvory::MessageBox {

namespace {

// Shows modal boxes unless a hook is set, in which case show() and ask() hand the call to it and
// open nothing; both hooks live in function-local statics that the setters overwrite through a
// reference.
Hook& testHook()
{
    static Hook hook;
    return hook;
}

AskHook& askHook()
{
    static AskHook hook;
    return hook;
}

} // namespace

void show(QMessageBox::Icon icon, const QString& title, const QString& text)
{
    if (testHook()) {
        testHook()(icon, title, text);
        return;
    }
    QMessageBox box(icon, title, text, QMessageBox::Ok);
    box.exec();
}

void setTestHook(Hook hook)
{
    testHook() = std::move(hook);
}

bool ask(const QString& title, const QString& text)
{
    if (askHook())
        return askHook()(title, text);
    QMessageBox box(QMessageBox::Question, title, text, QMessageBox::Yes | QMessageBox::No);
    // A stray Return keeps what was asked about.
    box.setDefaultButton(QMessageBox::No);
    // Escape and the window's close button count as No, so a real box gives true just for Yes.
    box.setEscapeButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

void setAskHook(AskHook hook)
{
    askHook() = std::move(hook);
}

} // namespace kelvory::MessageBox
