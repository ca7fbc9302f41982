// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Kelvory developers

#pragma once

namespace kelvory {

/// Set once the user has asked the program to end: work that is under way (a dispatch run waiting on a
/// download) stops instead of carrying on behind a closed window.
bool quitting();
void setQuitting(bool on = true);

} // namespace kelvory
