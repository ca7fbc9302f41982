// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Kelvory developers

#pragma once

#include <QString>
#include <QtGlobal>

namespace kelvory {

/// A module of the program's own (a shared library such as kelvory-net.so), loaded at its first use so that a
/// start that never needs it maps none of its libraries. It is looked for beside the running program (the build
/// tree) and then in the package's private library folder. Returns the symbol, or null with the reason in
/// *error; a module once loaded stays loaded. Safe from any thread.
QFunctionPointer moduleSymbol(const char* module, const char* symbol, QString* error);
/// The same for a library of the system, by its soname (libical.so.3), where the dynamic linker finds it.
QFunctionPointer librarySymbol(const char* soname, const char* symbol, QString* error);

} // namespace kelvory
