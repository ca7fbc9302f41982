/*
 * An exception thrown while an event is delivered is reported and the event counts as unhandled,
 * so the event loop carries on.
 */
#include "app/Application.h"

#include "core/Guard.h"

namespace kelvory {

Application::Application(int& argc, char** argv) : QApplication(argc, argv) {}

bool Application::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        reportCurrentException();
        return false;
    }
}

} // namespace kelvory
