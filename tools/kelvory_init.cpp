// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Kelvory developers

#include "core/Licence.h"
#include "core/Translations.h"
#include "store/WorkFolderInit.h"

#include <QCoreApplication>
#include <QStandardPaths>

#include <cstdio>

namespace {

//: The option words stay as they are typed.
const char* const kHelp = QT_TRANSLATE_NOOP("kelvory-init", R"(Usage: kelvory-init [DIR]
Prepares a working folder for kelvory: creates DIR (default ~/.local/share/kelvory),
an empty event file qrd.mdb (readable by you only) and the built-in alarm sound alarm.wav.
Existing files are kept as they are.

Options:
  -h, --help  show this help and exit
  --version   show the version and licence and exit
  --          ends the options: what follows is DIR, even when it begins with "-"

Exit codes: 0 done (also when the files were there already), 1 a folder or file that cannot be
made, 2 a command line that is not understood.
)");

// Looks up at run time what QT_TRANSLATE_NOOP only marked for extraction. The context must stay
// the one kHelp is marked with; where no translation is found, Qt returns the English text itself.
QString translate(const char* text)
{
    return QCoreApplication::translate("kelvory-init", text);
}

// A non-empty error outranks the other fields, which may then be only partly filled.
struct Options
{
    QStringList folders;
    bool help = false;
    bool version = false;
    QString error;
};

// Needs the translations installed first, as its error texts are translated while parsing.
Options parseOptions(const QStringList& args)
{
    Options options;
    bool optionsEnd = false;
    for (const QString& arg : args) {
        // After "--" even "-h" or a second "--" is a folder; before it, a lone "-" is an unknown
        // option.
        if (optionsEnd || !arg.startsWith(u'-')) {
            options.folders << arg;
        } else if (arg == QLatin1String("--")) {
            optionsEnd = true;
        } else if (arg == QLatin1String("-h") || arg == QLatin1String("--help")) {
            options.help = true;
        } else if (arg == QLatin1String("--version")) {
            options.version = true;
        } else {
            // Never taken for a folder: "kelvory-init --verbose" would make one of that name.
            options.error = QCoreApplication::translate("kelvory-init", "unknown option %1").arg(arg);
            return options;
        }
    }
    // Checked after the loop so that the message can name them all: "a b" gives "one DIR only, not
    // a b".
    if (options.folders.size() > 1)
        options.error =
            QCoreApplication::translate("kelvory-init", "one DIR only, not %1").arg(options.folders.join(u' '));
    return options;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    kelvory::installTranslations(app);
    const Options options = parseOptions(app.arguments().mid(1));
    // Errors come before help: "--help --bad" exits 2 with the usage on stderr, while "--help a"
    // prints help and creates nothing.
    if (!options.error.isEmpty()) {
        std::fprintf(stderr, "kelvory-init: %s\n%s", qPrintable(options.error), qPrintable(translate(kHelp)));
        return 2;
    }
    if (options.help) {
        std::fputs(qPrintable(translate(kHelp)), stdout);
        return 0;
    }
    if (options.version) {
        std::puts("kelvory-init " KELVORY_VERSION);
        std::fputs(kelvory::kLicenceNotice, stdout);
        return 0;
    }
    // GenericDataLocation adds no application name, so "/kelvory" is appended here. A given DIR is
    // passed on as typed.
    const QString folder =
        options.folders.isEmpty()
            ? QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/kelvory")
            : options.folders.front();
    QStringList report;
    const int rc = kelvory::initWorkingFolder(folder, &report);
    // The literal prefix "error" picks the stream, so the report's wording matters here.
    for (const QString& line : report)
        std::fprintf(line.startsWith(QStringLiteral("error")) ? stderr : stdout, "kelvory-init: %s\n",
                     qPrintable(line));
    // Becomes the exit status unchanged, so initWorkingFolder's results must match the codes
    // listed in kHelp.
    return rc;
}
