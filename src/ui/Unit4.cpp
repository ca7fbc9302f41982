#include "ui/Unit4.h"

#include "app/MessageBox.h"
#include "app/Startup.h"
#include "core/Guard.h"

#include <QApplication>
#include <QCloseEvent>
#include <QMessageBox>

#include <cstdio>

namespace kelvory {

TForm4::TForm4(Windows& windows, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint), m_windows(windows)
{
    m_windows.Form4 = this;
    setObjectName(QStringLiteral("Form4"));
    setWindowTitle(QStringLiteral("Main"));
    setFixedSize(472, 290);

    Label2 = new QLabel(QStringLiteral("Loading..."), this);
    Label2->setObjectName(QStringLiteral("Label2"));
    QFont clockFont(QStringLiteral("Tahoma"));
    clockFont.setPixelSize(11);
    clockFont.setFixedPitch(true);
    Label2->setFont(clockFont);
    Label2->setTextFormat(Qt::PlainText);
    Label2->setStyleSheet(QStringLiteral("color: black; background: transparent;"));
    Label2->setGeometry(333, 267, 49, 13);
    // The label grows with its text, as the clock line is wider than the initial text.

    Timer1.setInterval(2000);
    connect(&Timer1, &QTimer::timeout, this, [this] { guarded([this] { Timer1Timer(); }); });
    Timer1.start();

    switch (m_instance.acquire()) {
    case InstanceLock::Result::Acquired:
        break;
    case InstanceLock::Result::HeldElsewhere: {
        Timer1.stop();
        MessageBox::show(QMessageBox::NoIcon, kApplicationTitle, QStringLiteral("Program still running..."));
        throw SecondCopy{};
    }
    case InstanceLock::Result::Unavailable:
        // Without a lock file a second copy cannot be detected; running is better than refusing to start.
        std::fprintf(stderr, "kelvory: single-instance check unavailable: %s\n", qPrintable(m_instance.error()));
        break;
    }
}

TForm4::~TForm4() = default;

void TForm4::Timer1Timer()
{
    // The start-up check runs once, two seconds after start.
    Timer1.stop();
}

void TForm4::closeEvent(QCloseEvent* event)
{
    event->accept();
    QApplication::quit();
}

} // namespace kelvory
