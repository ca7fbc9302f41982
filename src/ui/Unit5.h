#pragma once

#include "host/ExceptionLog.h"
#include "host/Windows.h"
#include "store/DataField.h"

#include <memory>

#include <QTimer>
#include <QWidget>

namespace kelvory {

struct ErrorReport;

/// The missed-events dialog. It also holds the ExceptionLog (Memo1) and the application-wide error handler.
class TForm5 : public QWidget
{
    Q_OBJECT

public:
    explicit TForm5(Windows& windows, QWidget* parent = nullptr);
    ~TForm5() override;

    /// The ExceptionLog.
    ExceptionLog Memo1;
    /// Hidden field bound to COMPLETE of the ListCursor; the main window reads and writes it.
    std::unique_ptr<DataField> DBEdit1;
    /// The dialog's state tick, 500 ms, off until the dialog is shown.
    QTimer Timer1;

    /// Every error that escapes a handler: two lines in the log, nothing shown.
    void ApplicationEvents1Exception(const ErrorReport& report);

private:
    Windows& m_windows;
};

} // namespace kelvory
