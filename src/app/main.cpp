// Project1: the program entry. Names the application, creates the five windows in their fixed order and
// runs the message loop until the main window closes.

#include "app/Application.h"
#include "app/Startup.h"
#include "app/Unit1.h"
#include "app/Windows.h"
#include "core/Guard.h"
#include "scheduler/Unit3.h"
#include "ui/Unit2.h"
#include "ui/Unit4.h"
#include "ui/Unit5.h"

#include <QDir>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <unistd.h>

namespace {

const char* const kHelp = R"(Usage: kelvory [-C DIR]
A desktop reminder: shows an alert, plays a sound and performs each event's action at its minute.

Options:
  -C DIR, --directory DIR  change into DIR first; the program works in its working directory, with
                           qrd.mdb (the events; create it with kelvory-init), alarm.wav and FORM.INI
  -h, --help               show this help and exit
  --version                show the version and exit

Only one copy runs per login session. Exit codes: 0 on a normal end and for a second copy,
1 when the program cannot start (no qrd.mdb, a damaged qrd.mdb, no alarm.wav).
)";

struct Options
{
    QByteArray directory;
    bool help = false;
    bool version = false;
    QByteArray error;
};

Options parseOptions(int argc, char** argv)
{
    Options options;
    for (int i = 1; i < argc; ++i) {
        const QByteArray arg = argv[i];
        if (arg == "-h" || arg == "--help") {
            options.help = true;
        } else if (arg == "--version") {
            options.version = true;
        } else if (arg == "-C" || arg == "--directory") {
            if (i + 1 >= argc) {
                options.error = arg + " needs a folder";
                break;
            }
            options.directory = argv[++i];
        } else if (arg.startsWith("--directory=")) {
            options.directory = arg.mid(int(sizeof("--directory=")) - 1);
        } else if (arg.startsWith("-C") && arg.size() > 2) {
            options.directory = arg.mid(2);
        } else if (arg.startsWith('-') && !arg.startsWith("-platform") && !arg.startsWith("-display")) {
            options.error = "unknown option " + arg;
            break;
        }
    }
    return options;
}

} // namespace

int main(int argc, char** argv)
{
    const Options options = parseOptions(argc, argv);
    if (!options.error.isEmpty()) {
        std::fprintf(stderr, "kelvory: %s\n%s", options.error.constData(), kHelp);
        return 2;
    }
    if (options.help) {
        std::fputs(kHelp, stdout);
        return 0;
    }
    if (options.version) {
        std::puts("kelvory 2.0");
        return 0;
    }
    if (!options.directory.isEmpty() && ::chdir(options.directory.constData()) != 0) {
        std::fprintf(stderr, "kelvory: cannot change into %s: %s\n", options.directory.constData(),
                     std::strerror(errno));
        return 1;
    }
    // Window placement and shaped windows need X11; under Wayland the program runs through XWayland.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && !qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "xcb");

    kelvory::Application app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("kelvory"));
    QApplication::setApplicationDisplayName(QStringLiteral("Kelvory"));
    QApplication::setQuitOnLastWindowClosed(false);
    kelvory::installStartupErrorHandler();

    kelvory::Windows windows;
    std::unique_ptr<kelvory::TForm4> form4;
    std::unique_ptr<kelvory::TForm1> form1;
    std::unique_ptr<kelvory::TForm2> form2;
    std::unique_ptr<kelvory::TForm3> form3;
    std::unique_ptr<kelvory::TForm5> form5;
    try {
        form4 = std::make_unique<kelvory::TForm4>(windows);
        form1 = std::make_unique<kelvory::TForm1>(windows);
        form2 = std::make_unique<kelvory::TForm2>(windows);
        form3 = std::make_unique<kelvory::TForm3>(windows);
        form5 = std::make_unique<kelvory::TForm5>(windows);
    } catch (const kelvory::SecondCopy&) {
        return 0;
    } catch (...) {
        kelvory::ErrorReport report = kelvory::reportFromCurrentException();
        if (report.className.isEmpty())
            report = {QStringLiteral("EAbort"), QStringLiteral("Operation aborted")};
        kelvory::showApplicationError(report.className, report.message);
        return 1;
    }

    form4->show();
    const int rc = app.exec();

    // Reverse order of creation: the controller's cursor goes before the data host's connection.
    form5.reset();
    form3.reset();
    form2.reset();
    form1.reset();
    form4.reset();
    return rc;
}
