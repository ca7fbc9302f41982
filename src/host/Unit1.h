// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Kelvory developers

#pragma once

#include "core/Clock.h"
#include "store/Connection.h"
#include "store/Cursor.h"

#include <QList>
#include <QPixmap>
#include <QTimer>
#include <QWidget>

namespace kelvory {

/// The hidden data host: the connection to qrd.mdb, the ListCursor and the clock timer.
class TForm1 : public QWidget
{
    Q_OBJECT

  public:
    /// Connects to the event file and opens the ListCursor; early: the file read while the program started. The
    /// ticks keep in step with clock's seconds.
    TForm1(const QString& eventFile, const Clock& clock, EarlyRead* early = nullptr, QWidget* parent = nullptr);
    ~TForm1() override;

    Connection ADOConnection1;
    /// The ListCursor.
    Cursor ADOTable1;
    /// The clock, 1000 ms, running from creation to the end.
    QTimer Timer1;
    /// The 16 x 16 images the buttons of every window and the tray icon draw from, by index.
    QList<QPixmap> ImageList1;

  signals:
    /// Each clock tick; the clock texts hang on it.
    void clockTick();
    /// Another program wrote the file since the ListCursor read it (asked at each clock tick).
    void storeChangedElsewhere();
    /// Another file was moved into the event file's place: the store is to be read from it.
    void storeReplaced(const QString& path);
    /// No file stands at the event file's path any more (deleted, or the folder moved): told once, until a
    /// file is there again.
    void storeGone(const QString& path);

  private:
    void Timer1Timer();

    const Clock& m_clock;
    bool m_goneTold = false;

    static constexpr int kTickOffsetMs = 1; ///< where in the second a tick aims to fall
    static constexpr int kTickLateMs = 4;   ///< later than this, the next interval is shortened
};

} // namespace kelvory
