#include "ui/Unit5.h"

#include "host/Startup.h"
#include "core/Guard.h"

#include <QGuiApplication>
#include <QScreen>

namespace kelvory {

TForm5::TForm5(Connection& connection, Cursor& listCursor, Cursor& controllerCursor, const ClockTexts& clock,
               const QList<QPixmap>&, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint), Memo1(this), m_connection(connection),
      m_list(listCursor), m_controller(controllerCursor), m_clock(clock)
{
    setObjectName(QStringLiteral("Form5"));
    setWindowTitle(QStringLiteral("Incomplete Work"));
    setFixedSize(518, 69);
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());

    Timer1.setInterval(500);
    DBEdit1 = std::make_unique<DataField>(&m_list, QStringLiteral("COMPLETE"));

    setErrorHandler([this](const ErrorReport& report) { ApplicationEvents1Exception(report); });
}

TForm5::~TForm5()
{
    // Errors after this window is gone go to standard error only.
    setErrorHandler({});
}

void TForm5::ApplicationEvents1Exception(const ErrorReport& report)
{
    Memo1.add(report.className, report.message);
}

void TForm5::setCompleteText(const QString& text)
{
    DBEdit1->setText(text);
}

} // namespace kelvory
