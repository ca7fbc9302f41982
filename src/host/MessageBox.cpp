#include "host/MessageBox.h"

namespace kelvory::MessageBox {

namespace {

Hook& testHook()
{
    static Hook hook;
    return hook;
}

} // namespace

void show(QMessageBox::Icon icon, const QString& title, const QString& text)
{
    if (testHook()) {
        testHook()(icon, title, text);
        return;
    }
    QMessageBox box(icon, title, text, QMessageBox::Ok);
    box.exec();
}

void setTestHook(Hook hook)
{
    testHook() = std::move(hook);
}

} // namespace kelvory::MessageBox
