#include "host/Startup.h"

#include "core/Guard.h"
#include "core/Warnings.h"
#include "host/MessageBox.h"

#include <QApplication>
#include <QMessageBox>

namespace kelvory {

void installStartupErrorHandler()
{
    setErrorHandler([](const ErrorReport& report) {
        warn(report.className + QStringLiteral(": ") + report.message);
        MessageBox::show(QMessageBox::Critical, kApplicationTitle, report.message);
    });
}

void showApplicationError(const QString& className, const QString& message)
{
    warn(QStringLiteral("Application Error: ") + className + QStringLiteral(": ") + message);
    MessageBox::show(QMessageBox::Critical, QStringLiteral("Application Error"),
                     QStringLiteral("Exception %1: %2").arg(className, message));
}

} // namespace kelvory
