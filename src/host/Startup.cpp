#include "host/Startup.h"

#include "host/MessageBox.h"
#include "core/Guard.h"

#include <QApplication>
#include <QMessageBox>

#include <cstdio>

namespace kelvory {

void installStartupErrorHandler()
{
    setErrorHandler([](const ErrorReport& report) {
        std::fprintf(stderr, "kelvory: %s: %s\n", qPrintable(report.className), qPrintable(report.message));
        MessageBox::show(QMessageBox::Critical, kApplicationTitle, report.message);
    });
}

void showApplicationError(const QString& className, const QString& message)
{
    std::fprintf(stderr, "kelvory: Application Error: %s: %s\n", qPrintable(className), qPrintable(message));
    MessageBox::show(QMessageBox::Critical, QStringLiteral("Application Error"),
                     QStringLiteral("Exception %1: %2").arg(className, message));
}

} // namespace kelvory
