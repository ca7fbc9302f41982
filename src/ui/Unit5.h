#pragma once

#include "host/ExceptionLog.h"
#include "store/DataField.h"

#include <QIcon>
#include <QList>
#include <QPixmap>
#include <QPoint>
#include <QTimer>
#include <QWidget>

#include <memory>
#include <optional>

class QLabel;
class QLineEdit;
class QToolButton;

namespace kelvory {

class ClockTexts;
class Connection;
class Cursor;
struct ErrorReport;

/// The missed-events dialog "Incomplete Work": marks the events whose moment passed unseen ("Show") and
/// deletes the marked ones ("Delete all"). It also holds the ExceptionLog (Memo1) and the application-wide
/// error handler, and the hidden COMPLETE field the main window uses.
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

    QWidget* AdvPanel1;
    QLabel* Label1;
    QLabel* Label2;
    QToolButton* RzToolButton4; ///< "Show"
    QToolButton* RzToolButton2; ///< "Delete all"
    QToolButton* RzToolButton1; ///< close
    /// The state text: "Edit1" never shown, "" shown, "2" marked, "1" deleted (close).
    QLineEdit* Edit1;

    /// Every error that escapes a handler: two lines in the log, nothing shown.
    void ApplicationEvents1Exception(const ErrorReport& report);

    void FormShow();
    void RzToolButton4Click();
    void RzToolButton2Click();
    void RzToolButton1Click();
    void Timer1Timer();

    /// How often the dialog reconnected the store (for tests).
    int reconnections() const { return m_reconnections; }

  public slots:
    /// Puts the text into DBEdit1 (COMPLETE of the ListCursor's current row), marking it changed.
    void setCompleteText(const QString& text);
    /// The start-up check found missed events: shows the dialog, or brings it to the front when it is shown.
    void showMissed();

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    void reconnect();

    Connection& m_connection;
    Cursor& m_list;
    Cursor& m_controller;
    const ClockTexts& m_clock;
    QIcon m_closeIcon;
    QIcon m_closePressedIcon;
    bool m_marksToShow = false; ///< marks written since the last reconnection
    int m_reconnections = 0;
};

} // namespace kelvory
