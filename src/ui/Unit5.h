// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Kelvory developers

#pragma once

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
class StoreRefresh;

/// The missed-events dialog "Incomplete Work": marks the events whose moment passed unseen ("Show") and
/// deletes the marked ones ("Delete all").
class TForm5 : public QWidget
{
    Q_OBJECT

  public:
    TForm5(StoreRefresh& refresh, const ClockTexts& clock, const QList<QPixmap>& images, QWidget* parent = nullptr);
    ~TForm5() override;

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

    void FormShow();
    void RzToolButton4Click();
    void RzToolButton2Click();
    void RzToolButton1Click();
    void Timer1Timer();

    /// How often the dialog reconnected the store (for tests).
    int reconnections() const { return m_reconnections; }

  public slots:
    /// The start-up check found missed events: shows the dialog, or brings it to the front when it is shown.
    void showMissed();

  protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void reconnect();
    /// A failure the user must see: a box of its own.
    void told(const QString& text);

    StoreRefresh& m_refresh;
    const ClockTexts& m_clock;
    QIcon m_closeIcon;
    QIcon m_closePressedIcon;
    bool m_marksToShow = false; ///< marks written since the last reconnection
    int m_reconnections = 0;
};

} // namespace kelvory
