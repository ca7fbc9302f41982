#pragma once

#include "app/Windows.h"
#include "platform/InstanceLock.h"

#include <QLabel>
#include <QTimer>
#include <QWidget>

namespace kelvory {

/// The main window: frameless, shaped; closing it ends the program.
class TForm4 : public QWidget
{
    Q_OBJECT

public:
    /// Runs the single-instance check; throws SecondCopy after the user confirmed the message.
    explicit TForm4(Windows& windows, QWidget* parent = nullptr);
    ~TForm4() override;

    /// The start-up check timer, 2000 ms, armed at creation.
    QTimer Timer1;
    /// The clock line: "Loading..." until the clock's first tick.
    QLabel* Label2;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void Timer1Timer();

    Windows& m_windows;
    InstanceLock m_instance{QStringLiteral("PROGRAMADI")};
};

} // namespace kelvory
