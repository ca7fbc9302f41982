#include "app/Project1.h"

#include "core/Quitting.h"
#include "host/Startup.h"
#include "host/Unit1.h"
#include "scheduler/Unit3.h"
#include "ui/Unit2.h"
#include "ui/Unit4.h"
#include "ui/Unit5.h"

#include <QApplication>

namespace kelvory {

Project1::Project1() = default;

Project1::~Project1()
{
    // Reverse order of creation: the controller's cursor goes before the data host's connection.
    m_form5.reset();
    m_form3.reset();
    m_form2.reset();
    m_form1.reset();
    m_form4.reset();
}

Project1::Outcome Project1::create()
{
    installStartupErrorHandler();
    windows.lock = &m_lock;
    try {
        m_form4 = std::make_unique<TForm4>(windows);
        m_form1 = std::make_unique<TForm1>(windows);
        m_form2 = std::make_unique<TForm2>(windows);
        m_form3 = std::make_unique<TForm3>(windows);
        m_form5 = std::make_unique<TForm5>(windows);
    } catch (const SecondCopy&) {
        return Outcome::SecondCopy;
    } catch (...) {
        failure = reportFromCurrentException();
        if (failure.className.isEmpty())
            failure = {QStringLiteral("EAbort"), QStringLiteral("Operation aborted")};
        // Nothing of a half-made start may run behind the box: the timers of windows made so far stop here.
        m_form5.reset();
        m_form3.reset();
        m_form2.reset();
        m_form1.reset();
        m_form4.reset();
        windows = {};
        // The lock stays held behind the box: a copy started meanwhile is still the second one.
        showApplicationError(failure.className, failure.message);
        return Outcome::Failed;
    }
    windows.Form4->bindStore();
    // The clock writes its line into the main window's label, which exists before the clock does.
    QObject::connect(windows.Form3, &TForm3::clockLineChanged, windows.Form4, &TForm4::setClockLine);
    // Minutes that passed unseen (a long suspend, a clock jump) are for the missed-events check.
    QObject::connect(windows.Form3, &TForm3::longGap, windows.Form4, [form4 = windows.Form4] { form4->Timer1.start(); });
    return Outcome::Running;
}

int Project1::run()
{
    if (quitting())
        return 0; // asked to end before the loop ran
    m_form4->show();
    return QApplication::exec();
}

} // namespace kelvory

namespace kelvory {

void Project1::quit()
{
    if (m_form4)
        m_form4->close();
    else
        QApplication::exit(0); // a start-up box is open: it closes, and the start ends as it would after OK
}

} // namespace kelvory
