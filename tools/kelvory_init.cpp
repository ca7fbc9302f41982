#include "InitTool.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>

#include <cstdio>

namespace {

void printHelp()
{
    std::puts("Usage: kelvory-init [DIR]\n"
              "Prepares a working folder for kelvory: creates DIR (default ~/.local/share/kelvory),\n"
              "an empty event file qrd.mdb (readable by you only) and the built-in alarm sound alarm.wav.\n"
              "Existing files are kept as they are.");
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    if (args.contains(QStringLiteral("--help")) || args.contains(QStringLiteral("-h"))) {
        printHelp();
        return 0;
    }
    if (args.size() > 1) {
        printHelp();
        return 2;
    }
    const QString folder = args.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
                                                QStringLiteral("/kelvory")
                                          : args.front();
    QStringList report;
    const int rc = kelvory::initWorkingFolder(folder, &report);
    for (const QString& line : report)
        std::fprintf(line.startsWith(QStringLiteral("error")) ? stderr : stdout, "kelvory-init: %s\n",
                     qPrintable(line));
    return rc;
}
