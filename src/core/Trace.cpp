#include "core/Trace.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QtGlobal>

#include <cstdio>

namespace kelvory {

void trace(const char* event)
{
    static const bool on = qEnvironmentVariableIntValue("KELVORY_TRACE") == 1;
    if (!on)
        return;
    QElapsedTimer mono;
    mono.start();
    std::fprintf(stderr, "kelvory-trace %s wall=%lld mono=%lld\n", event,
                 static_cast<long long>(QDateTime::currentMSecsSinceEpoch()),
                 static_cast<long long>(mono.msecsSinceReference()));
    std::fflush(stderr);
}

} // namespace kelvory
