// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Kelvory developers

#include "core/Quitting.h"

#include <atomic>

namespace kelvory {

namespace {
// Read by the sync's thread too.
std::atomic<bool> g_quitting{false};
} // namespace

bool quitting()
{
    return g_quitting.load(std::memory_order_relaxed);
}

void setQuitting(bool on)
{
    g_quitting.store(on, std::memory_order_relaxed);
}

} // namespace kelvory
