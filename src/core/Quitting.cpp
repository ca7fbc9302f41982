/*
 * Keeps one flag for the whole process; setQuitting(false) clears it again.
 */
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
