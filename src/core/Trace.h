// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Kelvory developers

#pragma once

namespace kelvory {

/// With KELVORY_TRACE=1 in the environment, writes "kelvory-trace EVENT wall=MS mono=MS" to standard error:
/// the wall clock (as the program sees it) and the monotonic clock, for whole-process measurements.
void trace(const char* event);

/// The same line with " id=VALUE" at its end: which row an event was about.
void trace(const char* event, long long id);

} // namespace kelvory
