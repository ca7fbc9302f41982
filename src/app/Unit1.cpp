/*
 * Opens the connection and its table, and while it lives sends out clockTick once a second. Each
 * tick runs through guarded(), so an error in one is reported and the timer goes on to the next.
 */
#include "app/Unit1.h"

#include "core/Guard.h"

namespace kelvory {

TForm1::TForm1(Windows& windows, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      ADOTable1(ADOConnection1, QStringLiteral("ADOTable1"), this), m_windows(windows)
{
    m_windows.Form1 = this;
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Kelvory"));
    setFixedSize(542, 434);

    ADOConnection1.setConnected(true);
    ADOTable1.Open();

    Timer1.setInterval(1000);
    connect(&Timer1, &QTimer::timeout, this, [this] { guarded([this] { Timer1Timer(); }); });
    Timer1.start();
}

TForm1::~TForm1()
{
    Timer1.stop();
    ADOTable1.Close();
}

void TForm1::Timer1Timer()
{
    emit clockTick();
}

} // namespace kelvory
