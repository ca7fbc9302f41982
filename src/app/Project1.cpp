#include "app/Project1.h"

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
        // The wizard reads the controller's clock texts, so for now it comes right after the controller.
        m_form3 = std::make_unique<TForm3>(windows);
        m_form2 = std::make_unique<TForm2>(m_form1->ADOTable1, m_form3->ADOTable1, m_form3->Clock, m_form1->ImageList1);
        windows.Form2 = m_form2.get();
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
    QObject::connect(windows.Form2, &TForm2::closed, windows.Form4, [form4 = windows.Form4] { form4->show(); });
    // The clock writes its line into the main window's label, which exists before the clock does.
    QObject::connect(windows.Form3, &TForm3::clockLineChanged, windows.Form4, &TForm4::setClockLine);
    // Minutes that passed unseen (a long suspend, a clock jump) are for the missed-events check.
    QObject::connect(windows.Form3, &TForm3::longGap, windows.Form4, [form4 = windows.Form4] { form4->Timer1.start(); });
    return Outcome::Running;
}

int Project1::run()
{
    m_form4->show();
    return QApplication::exec();
}

} // namespace kelvory
