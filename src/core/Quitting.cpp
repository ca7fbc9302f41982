// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Kelvory developers

#include "core/Quitting.h"

namespace kelvory {

namespace {
bool g_quitting = false;
} // namespace

bool quitting()
{
    return g_quitting;
}

void setQuitting(bool on)
{
    g_quitting = on;
}

} // namespace kelvory
