#pragma once

#include "host/Windows.h"
#include "core/Guard.h"
#include "platform/InstanceLock.h"

#include <memory>

namespace kelvory {

/// The program's frame: creates the five windows in their fixed order and destroys them in reverse.
class Project1
{
public:
    enum class Outcome
    {
        Running,    ///< every window exists; the message loop may start
        SecondCopy, ///< another copy runs; the user has seen the message; exit code 0
        Failed,     ///< a window could not be created; the user has seen "Application Error"; exit code 1
    };

    Project1();
    ~Project1();

    Outcome create();
    /// Shows the main window and runs the message loop; returns its exit code.
    int run();
    /// Ends the program as the main window's close button does (SIGTERM and its kin come here).
    void quit();

    Windows windows;
    /// What stopped the creation, when it failed.
    ErrorReport failure;

private:
    InstanceLock m_lock{QStringLiteral("PROGRAMADI")};
    std::unique_ptr<TForm4> m_form4;
    std::unique_ptr<TForm1> m_form1;
    std::unique_ptr<TForm2> m_form2;
    std::unique_ptr<TForm3> m_form3;
    std::unique_ptr<TForm5> m_form5;
};

} // namespace kelvory
