// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Kelvory developers

#include "app/Application.h"

#include "core/Guard.h"

namespace kelvory {

// Wraps Qt's event delivery in a catch-all, so a throwing handler ends in a report and a normal
// return.
Application::Application(int& argc, char** argv) : QApplication(argc, argv) {}

bool Application::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        reportCurrentException();
        // The sender gets the same answer as for an event nobody handled.
        return false;
    }
}

} // namespace kelvory
