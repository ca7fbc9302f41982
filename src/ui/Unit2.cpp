#include "ui/Unit2.h"

#include "ui/FormSize.h"

namespace kelvory {

TForm2::TForm2(Windows& windows, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint), m_windows(windows)
{
    m_windows.Form2 = this;
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(QStringLiteral("Add Event"));
    setFixedSize(464, 282);

    // Reopens where the user left it, inside the work area.
    createProgramFormSize(this, QStringLiteral("Form2"))->Loaded();
}

} // namespace kelvory
