#include "scheduler/Unit3.h"

#include "app/Unit1.h"

#include <QDir>

#include <cstdio>

namespace kelvory {

TForm3::TForm3(Windows& windows, QWidget* parent)
    : QWidget(parent), ADOTable1(windows.Form1->ADOConnection1, QStringLiteral("ADOTable1"), this),
      MediaPlayer1(this), m_windows(windows)
{
    m_windows.Form3 = this;
    setObjectName(QStringLiteral("Form3"));
    setWindowTitle(QStringLiteral("Controller"));
    resize(510, 356);

    ADOTable1.Open();

    Timer1.setInterval(1000);

    defaultSoundFile = QDir::current().absoluteFilePath(QStringLiteral("alarm.wav"));
    MediaPlayer1.Open(defaultSoundFile);
    if (!MediaPlayer::hasOutputDevice())
        std::fprintf(stderr, "kelvory: no sound output device is available now; alarms are silent until one "
                             "appears\n");
}

TForm3::~TForm3()
{
    Timer1.stop();
    ADOTable1.Close();
}

} // namespace kelvory
