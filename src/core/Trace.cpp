#include "core/Trace.h"

#include "core/Warnings.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QtGlobal>

namespace kelvory {

void trace(const char* event)
{
    static const bool on = qEnvironmentVariableIntValue("KELVORY_TRACE") == 1;
    if (!on)
        return;
    QElapsedTimer mono;
    mono.start();
    writeDiagnosticLine(QByteArray("kelvory-trace ") + event +
                        " wall=" + QByteArray::number(QDateTime::currentMSecsSinceEpoch()) +
                        " mono=" + QByteArray::number(mono.msecsSinceReference()));
}

} // namespace kelvory
