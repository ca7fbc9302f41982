#include "scheduler/Unit3.h"

#include "app/Unit1.h"
#include "core/Guard.h"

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
    connect(&Timer1, &QTimer::timeout, this, [this] { guarded([this] { Timer1Timer(); }); });
    connect(&Clock.Edit3, &TextField::changed, this, [this] { guarded([this] { Edit3Change(); }); });
    connect(&Clock, &ClockTexts::clockLine, this, &TForm3::clockLineChanged);
    connect(m_windows.Form1, &TForm1::clockTick, this, [this] { Clock.tick(); });

    defaultSoundFile = QDir::current().absoluteFilePath(QStringLiteral("alarm.wav"));
    MediaPlayer1.Open(defaultSoundFile);
    if (!MediaPlayer::hasOutputDevice())
        std::fprintf(stderr, "kelvory: no sound output device is available now; alarms are silent until one "
                             "appears\n");
}

void TForm3::AddAlertMessage(const QString& subject, const QString& kind, const QString& time, const QString& date)
{
    AdvAlertWindow1.AddAlertMessage(subject, kind, time, date);
}

void TForm3::ShowAlert()
{
    AdvAlertWindow1.ShowAlert();
}

void TForm3::PlayAlarmSound(const QString& fileName)
{
    MediaPlayer1.PlayAlarmSound(fileName.isEmpty() ? defaultSoundFile : fileName);
}

void TForm3::Edit3Change()
{
    if (!Timer1.isActive())
        Timer1.start();
}

void TForm3::Timer1Timer()
{
    Timer1.stop();
}

TForm3::~TForm3()
{
    Timer1.stop();
    ADOTable1.Close();
}

} // namespace kelvory
