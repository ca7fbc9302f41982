// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Kelvory developers

#pragma once

#include <QString>

namespace kelvory {

/// The application title: the caption of the program's own message boxes.
inline const QString kApplicationTitle = QStringLiteral("Kelvory");

/// Thrown by the main window's creation when another copy runs; the entry ends with exit code 0.
struct SecondCopy
{
};

/// Until the missed-events dialog installs its handler, an error that escapes a handler is shown in a box
/// with the application title as caption and an error icon.
void installStartupErrorHandler();

/// The box of an error raised while a window is created.
void showApplicationError(const QString& className, const QString& message);

} // namespace kelvory
