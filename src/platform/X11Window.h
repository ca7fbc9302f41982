// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Kelvory developers

#pragma once

class QWidget;

namespace kelvory {

/// Asks the window manager to keep a mapped top-level window out of the taskbar (EWMH skip-taskbar state).
/// Returns false when the program does not run on X11.
bool setSkipTaskbar(QWidget* window, bool skip);

} // namespace kelvory
