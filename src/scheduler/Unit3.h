#pragma once

#include "app/Windows.h"
#include "scheduler/ClockTexts.h"
#include "scheduler/MediaPlayer.h"
#include "store/Cursor.h"

#include <QTimer>
#include <QWidget>

namespace kelvory {

/// The hidden controller: the ControllerCursor, the dispatch timer and the components due events use.
class TForm3 : public QWidget
{
    Q_OBJECT

public:
    explicit TForm3(Windows& windows, QWidget* parent = nullptr);
    ~TForm3() override;

    /// The ControllerCursor, on the data host's connection.
    Cursor ADOTable1;
    /// The dispatch timer, 1000 ms, off until the minute text first changes.
    QTimer Timer1;
    MediaPlayer MediaPlayer1;
    /// ./alarm.wav of the folder the program started in.
    QString defaultSoundFile;
    /// Edit1, Edit2, Edit3: the clock texts.
    ClockTexts Clock;

    /// The minute text changed: arm the dispatcher (an armed timer keeps its interval).
    void Edit3Change();
    /// The dispatch run.
    void Timer1Timer();

signals:
    void clockLineChanged(const QString& line);

private:
    Windows& m_windows;
};

} // namespace kelvory
