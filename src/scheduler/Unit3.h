#pragma once

#include "app/Windows.h"
#include "scheduler/AlertWindow.h"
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
    /// The desktop alert and its message list, which lives as long as the program.
    AlertWindow AdvAlertWindow1;
    /// ./alarm.wav of the folder the program started in.
    QString defaultSoundFile;
    /// Edit1, Edit2, Edit3: the clock texts.
    ClockTexts Clock;

    /// Adds the alert message of a due row: "Subject: ... Event: ... Time: ...,date".
    void AddAlertMessage(const QString& subject, const QString& kind, const QString& time, const QString& date);
    /// Shows the alert on its oldest message; nothing when the list is empty.
    void ShowAlert();
    /// Plays the file, or ./alarm.wav of the start-up folder for an empty text.
    void PlayAlarmSound(const QString& fileName);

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
