#include "ui/Unit2.h"

#include "ui/FormSize.h"

namespace kelvory {

TForm2::TForm2(Cursor& listCursor, Cursor& controllerCursor, const ClockTexts& clock, const QList<QPixmap>&,
               QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint), m_list(listCursor), m_controller(controllerCursor),
      m_clock(clock)
{
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(QStringLiteral("Add Event"));
    setFixedSize(464, 282);

    // Reopens where the user left it, inside the work area.
    createProgramFormSize(this, QStringLiteral("Form2"))->Loaded();
}

void TForm2::openForAdd()
{
    selectFirstPage();
    setQuickPageEnabled(true);
    show();
}

void TForm2::openForEdit()
{
    selectFirstPage();
    show();
    setQuickPageEnabled(false);
}

} // namespace kelvory
