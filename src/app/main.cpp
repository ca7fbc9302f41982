// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Kelvory developers

// Project1: the program entry. Names the application, creates the five windows in their fixed order and
// runs the message loop until the main window closes.

#include "app/Application.h"
#include "app/Project1.h"
#include "core/Licence.h"
#include "core/Translations.h"
#include "core/Warnings.h"
#include "host/Startup.h"
#include "platform/QuitSignals.h"
#include "store/EarlyRead.h"
#include "store/WorkFolderInit.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>

#include <fontconfig/fontconfig.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <optional>
#include <thread>
#include <unistd.h>

namespace {

//: The option words stay as they are typed.
const char* const kHelp = QT_TRANSLATE_NOOP("kelvory", R"(Usage: kelvory [-C DIR | --default-folder] [--add]
A desktop reminder: shows an alert, plays a sound and performs each event's action at its minute.

Options:
  -C DIR, --directory DIR  change into DIR first; the program works in its working directory, with
                           qrd.mdb (the events; create it with kelvory-init), alarm.wav and FORM.INI
  --default-folder         work in ~/.local/share/kelvory ($XDG_DATA_HOME/kelvory), first preparing
                           what is missing there as kelvory-init does (the menu entry starts so)
  --add                    open the wizard for a new event: in the copy that runs in the folder, else
                           once the main window is shown (the menu entry's "Add event")
  -h, --help               show this help and exit
  --version                show the version and licence and exit

Settings: ~/.config/kelvory/kelvory.conf ([General] DownloadFolder=..., HomePage=...).
Environment: KELVORY_TRACE=1 writes timing lines to standard error.

Only one copy runs per login session. Exit codes: 0 on a normal end and for a second copy,
1 when the program cannot start (no qrd.mdb, a damaged qrd.mdb, no alarm.wav), 2 for an unknown option
(or -C with --default-folder).
)");

struct Options
{
    QByteArray directory;
    bool defaultFolder = false;
    bool add = false;
    bool help = false;
    bool version = false;
    QString error; ///< in the user's language: read once the catalogue is loaded
};

Options parseOptions(int argc, char** argv)
{
    Options options;
    for (int i = 1; i < argc; ++i) {
        const QByteArray arg = argv[i];
        const QString given = QString::fromLocal8Bit(arg);
        if (arg == "-h" || arg == "--help") {
            options.help = true;
        } else if (arg == "--version") {
            options.version = true;
        } else if (arg == "--default-folder") {
            options.defaultFolder = true;
        } else if (arg == "--add") {
            options.add = true;
        } else if (arg == "-C" || arg == "--directory") {
            if (i + 1 >= argc) {
                options.error = QCoreApplication::translate("kelvory", "%1 needs a folder").arg(given);
                break;
            }
            options.directory = argv[++i];
        } else if (arg.startsWith("--directory=")) {
            options.directory = arg.mid(int(sizeof("--directory=")) - 1);
        } else if (arg.startsWith("-C") && arg.size() > 2) {
            options.directory = arg.mid(2);
        } else if (arg.startsWith('-') && !arg.startsWith("-platform") && !arg.startsWith("-display")) {
            options.error = QCoreApplication::translate("kelvory", "unknown option %1").arg(given);
            break;
        }
    }
    if (options.error.isEmpty() && options.defaultFolder && !options.directory.isEmpty())
        options.error = QCoreApplication::translate("kelvory", "-C and --default-folder exclude each other");
    return options;
}

// The menu's start has no folder to name: it works in the default one, made ready the way kelvory-init makes
// it. A folder named with -C is never prepared, so a mistyped name does not gain an empty event file.
QByteArray prepareDefaultFolder(QString* problem)
{
    const QString folder =
        QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/kelvory");
    QStringList report;
    if (kelvory::initWorkingFolder(folder, &report) != 0) {
        // The start goes on: what is missing then shows as the usual "Application Error" box.
        for (const QString& line : report) {
            if (line.startsWith(QStringLiteral("error"))) {
                kelvory::warn(line);
                if (problem->isEmpty())
                    *problem = line.mid(line.indexOf(u':') + 1).trimmed();
            }
        }
    }
    return QFile::encodeName(folder);
}

// fontconfig reads its configuration and font caches once a process, and the first text measured waits for
// that; begun on a thread of its own as the program starts, it overlaps the toolkit's start. The first text is
// drawn only after ready(): a toolkit that asked fontconfig while the thread still read would find no
// configuration yet and read all of it a second time beside the thread.
class FontsAhead
{
  public:
    FontsAhead() : m_thread([] { FcInit(); }) {}
    ~FontsAhead() { ready(); }
    FontsAhead(const FontsAhead&) = delete;
    FontsAhead& operator=(const FontsAhead&) = delete;

    void ready()
    {
        if (m_thread.joinable())
            m_thread.join();
    }

  private:
    std::thread m_thread;
};

// The help and the option errors in the user's language: they print before the windows' application exists, so
// a plain one of their own loads the catalogue (the texts are read while it lives).
int printHelp(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    kelvory::installTranslations(app);
    const Options options = parseOptions(argc, argv);
    const QByteArray text = QCoreApplication::translate("kelvory", kHelp).toLocal8Bit();
    if (!options.error.isEmpty()) {
        std::fprintf(stderr, "kelvory: %s\n%s", options.error.toLocal8Bit().constData(), text.constData());
        return 2;
    }
    std::fputs(text.constData(), stdout);
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    const Options options = parseOptions(argc, argv);
    if (!options.error.isEmpty() || options.help)
        return printHelp(argc, argv);
    if (options.version) {
        std::puts("kelvory " KELVORY_VERSION);
        std::fputs(kelvory::kLicenceNotice, stdout);
        return 0;
    }
    QString prepared;
    const QByteArray directory = options.defaultFolder ? prepareDefaultFolder(&prepared) : options.directory;
    // Started from the menu, nobody reads standard error: a folder that cannot be had is told in a box.
    QString noFolder;
    if (!directory.isEmpty() && ::chdir(directory.constData()) != 0) {
        const int error = errno;
        const QString message = !prepared.isEmpty() ? prepared
                                                    : QStringLiteral("cannot change into %1: %2")
                                                          .arg(QString::fromLocal8Bit(directory),
                                                               QString::fromLocal8Bit(std::strerror(error)));
        kelvory::warn(message);
        if (!options.defaultFolder)
            return 1;
        noFolder = message;
    }
    FontsAhead fonts;
    // The events are read while the windows are made; the data host's connect takes the read over.
    std::optional<kelvory::EarlyRead> earlyRead;
    if (noFolder.isEmpty())
        earlyRead.emplace(QDir::current().absoluteFilePath(kelvory::WorkFolder::current().eventFile()));
    // Window placement and shaped windows need X11; under Wayland the program runs through XWayland.
    const bool choosePlatform =
        qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && !qEnvironmentVariableIsEmpty("DISPLAY");
    if (choosePlatform)
        qputenv("QT_QPA_PLATFORM", "xcb");

    kelvory::Application app(argc, argv);
    // Programs that events start choose their own platform.
    if (choosePlatform)
        qunsetenv("QT_QPA_PLATFORM");
    // Also the tray item's title, which a StatusNotifierItem host shows in its list of items.
    QApplication::setApplicationName(QStringLiteral("Kelvory"));
    // The windows' texts in the user's language, from LANGUAGE, LC_ALL, LC_MESSAGES and LANG as gettext reads
    // them; the option texts above and the files' texts stay as they are.
    kelvory::installTranslations(app);
    if (!noFolder.isEmpty()) {
        kelvory::showApplicationError(QStringLiteral("EInOutError"), noFolder);
        return 1;
    }
    // Ties the windows to the menu entry (taskbars, Wayland's app id); their icon follows the first paint.
    QGuiApplication::setDesktopFileName(QStringLiteral(KELVORY_APP_ID));
    // The title is not set as Qt's display name: Qt would append it to every window caption.
    QApplication::setQuitOnLastWindowClosed(false);
    // Declared before the windows, so a second signal during their destruction is caught, not fatal.
    kelvory::QuitSignals quitSignals;
    kelvory::Project1 project(kelvory::WorkFolder::current(), earlyRead ? &*earlyRead : nullptr,
                              options.add ? kelvory::RaiseChannel::Request::AddEvent
                                          : kelvory::RaiseChannel::Request::Raise);
    QObject::connect(&quitSignals, &kelvory::QuitSignals::received, &app, [&project] { project.quit(); });
    // The windows draw their first texts: Qt takes the configuration the thread made.
    fonts.ready();
    switch (project.create()) {
    case kelvory::Project1::Outcome::SecondCopy:
        return 0;
    case kelvory::Project1::Outcome::Failed:
        return 1;
    case kelvory::Project1::Outcome::Running:
        break;
    }
    return project.run();
}
