// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Kelvory developers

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
    // The box is the user's; the exception's own text stays as the layer wrote it (scripts and the log read it).
    MessageBox::show(QMessageBox::Critical, QCoreApplication::translate("Startup", "Application Error"),
                     QCoreApplication::translate("Startup", "Exception %1: %2").arg(className, message));
}

} // namespace kelvory
