#pragma once

#include "host/ExceptionLog.h"
#include "store/DataField.h"

#include <memory>

#include <QList>
#include <QPixmap>
#include <QTimer>
#include <QWidget>

namespace kelvory {

class ClockTexts;
class Connection;
class Cursor;
struct ErrorReport;

/// The missed-events dialog. It also holds the ExceptionLog (Memo1) and the application-wide error handler.
class TForm5 : public QWidget
{
    Q_OBJECT

public:
    TForm5(Connection& connection, Cursor& listCursor, Cursor& controllerCursor, const ClockTexts& clock,
           const QList<QPixmap>& images, QWidget* parent = nullptr);
    ~TForm5() override;

    /// The ExceptionLog.
    ExceptionLog Memo1;
    /// Hidden field bound to COMPLETE of the ListCursor; the main window reads and writes it.
    std::unique_ptr<DataField> DBEdit1;
    /// The dialog's state tick, 500 ms, off until the dialog is shown.
    QTimer Timer1;

    /// Every error that escapes a handler: two lines in the log, nothing shown.
    void ApplicationEvents1Exception(const ErrorReport& report);

public slots:
    /// Puts the text into DBEdit1 (COMPLETE of the ListCursor's current row), marking it changed.
    void setCompleteText(const QString& text);

private:
    Connection& m_connection;
    Cursor& m_list;
    Cursor& m_controller;
    const ClockTexts& m_clock;
};

} // namespace kelvory
