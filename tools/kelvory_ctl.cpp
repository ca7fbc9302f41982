// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Kelvory developers

// kelvory-ctl: the events of a working folder, from a terminal or a script.

#include "CtlTool.h"
#include "core/Translations.h"

#include <QCoreApplication>
#include <QStringList>

#include <cstdio>

int main(int argc, char** argv)
{
    QStringList args;
    for (int i = 1; i < argc; ++i)
        args << QString::fromLocal8Bit(argv[i]);
    // The messages and the help in the user's language, as the windows speak it.
    QCoreApplication app(argc, argv);
    kelvory::installTranslations(app);
    kelvory::ctl::Output output;
    const int rc = kelvory::ctl::run(args, kelvory::ctl::Context{}, &output);
    std::fwrite(output.data.constData(), 1, size_t(output.data.size()), stdout);
    std::fputs(output.out.toLocal8Bit().constData(), stdout);
    std::fputs(output.err.toLocal8Bit().constData(), stderr);
    return rc;
}
