// Sound through the real sound server: the test stack's PulseAudio null sink, recorded from its monitor.

#include "Chime.h"
#include "scheduler/MediaPlayer.h"
#include "scheduler/SoundOutput.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>

using namespace kelvory;

namespace {

constexpr int kRate = 22050;

/// Records what the null sink plays, as 16-bit mono samples.
class Recorder
{
  public:
    Recorder()
    {
        const QString sink = qEnvironmentVariable("KELVORY_NULL_SINK");
        m_parec.start("parec", {"-d", sink + ".monitor", "--format=s16le", "--rate=" + QString::number(kRate),
                                "--channels=1", "--raw", "--latency-msec=20"});
        m_parec.waitForStarted();
        // Data flows once the stream is up.
        QElapsedTimer waited;
        waited.start();
        while (m_parec.bytesAvailable() == 0 && waited.elapsed() < 5000)
            m_parec.waitForReadyRead(100);
        m_parec.readAll();
    }
    ~Recorder() { stop(); }

    /// Stops and returns RMS per 50 ms window.
    std::vector<double> stop()
    {
        if (m_parec.state() != QProcess::NotRunning) {
            m_data += m_parec.readAll();
            m_parec.kill();
            m_parec.waitForFinished();
            m_data += m_parec.readAll();
        }
        std::vector<double> windows;
        const int per = kRate / 20;
        const auto* s = reinterpret_cast<const qint16*>(m_data.constData());
        const int n = int(m_data.size() / 2);
        for (int start = 0; start + per <= n; start += per) {
            double sum = 0;
            for (int i = start; i < start + per; ++i)
                sum += double(s[i]) * s[i];
            windows.push_back(std::sqrt(sum / per) / 32768.0);
        }
        return windows;
    }

    void collect() { m_data += m_parec.readAll(); }

  private:
    QProcess m_parec;
    QByteArray m_data;
};

constexpr double kLoud = 0.01;

int onset(const std::vector<double>& w)
{
    for (size_t i = 0; i < w.size(); ++i)
        if (w[i] > kLoud)
            return int(i);
    return -1;
}

double peak(const std::vector<double>& w, size_t from = 0, size_t to = SIZE_MAX)
{
    double p = 0;
    for (size_t i = from; i < std::min(to, w.size()); ++i)
        p = std::max(p, w[i]);
    return p;
}

void waitWhileRecording(Recorder& recorder, int ms)
{
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms) {
        QTest::qWait(20);
        recorder.collect();
    }
}

bool sox(const QStringList& args)
{
    return QProcess::execute("sox", args) == 0;
}

} // namespace

class SoundTest : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;
    QString longTone;
    QString shortTone;

  private slots:
    void initTestCase()
    {
        QVERIFY2(!qEnvironmentVariableIsEmpty("KELVORY_NULL_SINK"), "the test stack's sound server is not running");
        QVERIFY2(MediaPlayer::hasOutputDevice(), "no sound output reached");
        longTone = dir.filePath("long.wav");
        shortTone = dir.filePath("short.wav");
        QVERIFY(sox({"-n", "-r", "44100", "-c", "1", longTone, "synth", "3", "sine", "440", "vol", "0.5"}));
        QVERIFY(sox({"-n", "-r", "44100", "-c", "1", shortTone, "synth", "0.4", "sine", "1000", "vol", "0.5"}));
        QFile chime(dir.filePath("alarm.wav"));
        QVERIFY(chime.open(QIODevice::WriteOnly));
        chime.write(synthesiseChime());
        chime.close();
        QVERIFY(sox({dir.filePath("alarm.wav"), dir.filePath("alarm.ogg")}));
        QVERIFY(sox({dir.filePath("alarm.wav"), dir.filePath("alarm.flac")}));
        QVERIFY(QProcess::execute("lame", {"--quiet", dir.filePath("alarm.wav"), dir.filePath("alarm.mp3")}) == 0);
    }

    void everyFormatPlays_data()
    {
        QTest::addColumn<QString>("file");
        for (const char* f : {"alarm.wav", "alarm.mp3", "alarm.ogg", "alarm.flac"})
            QTest::newRow(f) << QString::fromLatin1(f);
    }

    void everyFormatPlays()
    {
        QFETCH(QString, file);
        MediaPlayer player;
        Recorder recorder;
        player.PlayAlarmSound(dir.filePath(file));
        waitWhileRecording(recorder, 1500);
        const auto w = recorder.stop();
        QVERIFY2(peak(w) > 0.05, qPrintable(QString::number(peak(w))));
        QCOMPARE(player.fileName(), dir.filePath(file));
    }

    void theSoundOpenedAtStartPlaysLater()
    {
        MediaPlayer player;
        player.Open(dir.filePath("alarm.wav")); // as the controller does at creation
        QTest::qWait(800);
        Recorder recorder;
        player.PlayAlarmSound(dir.filePath("alarm.wav"));
        waitWhileRecording(recorder, 1500);
        QVERIFY(peak(recorder.stop()) > 0.05);
        // And again: a second alarm with the same sound starts it from the beginning.
        Recorder again;
        player.PlayAlarmSound(dir.filePath("alarm.wav"));
        waitWhileRecording(again, 1500);
        QVERIFY(peak(again.stop()) > 0.05);
    }

    void aLaterSoundCutsOffTheEarlierOne()
    {
        MediaPlayer player;
        Recorder recorder;
        player.PlayAlarmSound(longTone);
        waitWhileRecording(recorder, 600);
        player.PlayAlarmSound(shortTone);
        waitWhileRecording(recorder, 2000);
        const auto w = recorder.stop();
        const int start = onset(w);
        QVERIFY(start >= 0);
        // The long tone would sound until start + 3 s; after the short one ends there is silence.
        QVERIFY2(peak(w, start + 30, start + 45) < kLoud, qPrintable(QString::number(peak(w, start + 30, start + 45))));
        QVERIFY(peak(w, start, start + 10) > 0.05);
    }

    void aPreparedSoundPlaysAndTheFirstSoundAfterALongIdleIsHeard()
    {
        MediaPlayer player;
        player.setReleaseDelay(300); // the idle after which the output is let go
        player.prepare({dir.filePath("alarm.wav")});
        QVERIFY(player.outputActive());
        Recorder recorder;
        player.PlayAlarmSound(dir.filePath("alarm.wav"));
        waitWhileRecording(recorder, 1200);
        QVERIFY(peak(recorder.stop()) > 0.05);
        // Released after the idle: no stream and no thread are left.
        QTRY_VERIFY_WITH_TIMEOUT(!player.outputActive(), 10000);
        Recorder again;
        player.PlayAlarmSound(dir.filePath("alarm.wav"));
        waitWhileRecording(again, 1200);
        QVERIFY(peak(again.stop()) > 0.05);
    }

    void aSoundAskedForWhileTheOutputIsLetGoStillPlays()
    {
        const QString blip = dir.filePath("blip.wav");
        QVERIFY(sox({"-n", "-r", "44100", "-c", "1", blip, "synth", "0.05", "sine", "880", "vol", "0.5"}));
        SoundOutput output;
        output.setReleaseDelay(0); // the output is let go as soon as a sound is written
        for (std::uint64_t round = 0; round < 3; ++round) {
            QVERIFY(output.play(blip));
            QTRY_COMPARE_WITH_TIMEOUT(output.started(), 2 * round + 1, 5000);
            // Letting go waits until the sound has played out; the next alarm comes meanwhile.
            QVERIFY(output.active());
            QVERIFY(output.play(blip));
            QTRY_COMPARE_WITH_TIMEOUT(output.started(), 2 * round + 2, 5000);
            QTRY_VERIFY_WITH_TIMEOUT(!output.active(), 10000);
        }
    }

    void aSoundFileDeletedAfterStartUpIsSilent_data()
    {
        QTest::addColumn<bool>("preparedFirst");
        QTest::newRow("deleted before the minute") << false;
        QTest::newRow("deleted after it was made ready") << true;
    }

    void aSoundFileDeletedAfterStartUpIsSilent()
    {
        QFETCH(bool, preparedFirst);
        const QString file = dir.filePath("going.wav");
        QFile::remove(file);
        QVERIFY(QFile::copy(dir.filePath("alarm.wav"), file));
        MediaPlayer player;
        player.Open(file); // the start-up check passes
        if (preparedFirst)
            player.prepare({file});
        QVERIFY(QFile::remove(file));
        if (!preparedFirst)
            player.prepare({file});
        Recorder recorder;
        player.PlayAlarmSound(file); // no error
        waitWhileRecording(recorder, 1000);
        QVERIFY(peak(recorder.stop()) < kLoud);
        QVERIFY(player.fileName().isEmpty());
    }

    void aSoundDeviceThatAppearsAfterStartUpIsUsed()
    {
        const QByteArray server = qgetenv("PULSE_SERVER");
        qputenv("PULSE_SERVER", "unix:" + QFile::encodeName(dir.filePath("no-server-yet")));
        MediaPlayer player;
        QVERIFY(!MediaPlayer::hasOutputDevice());
        player.Open(dir.filePath("alarm.wav"));           // starts without a device
        player.PlayAlarmSound(dir.filePath("alarm.wav")); // silent, no error
        qputenv("PULSE_SERVER", server);                  // the sound server comes up
        QVERIFY(MediaPlayer::hasOutputDevice());
        Recorder recorder;
        player.PlayAlarmSound(dir.filePath("alarm.wav"));
        waitWhileRecording(recorder, 1200);
        QVERIFY(peak(recorder.stop()) > 0.05);
    }

    void aMissingFileGivesSilenceAndNoError()
    {
        MediaPlayer player;
        Recorder recorder;
        player.PlayAlarmSound(longTone);
        waitWhileRecording(recorder, 500);
        player.PlayAlarmSound(dir.filePath("no-such-sound.wav")); // stops the earlier one, plays nothing
        waitWhileRecording(recorder, 1200);
        const auto w = recorder.stop();
        const int start = onset(w);
        QVERIFY(start >= 0);
        QVERIFY(peak(w, start + 16, start + 30) < kLoud);

        MediaPlayer fresh;
        Recorder quiet;
        fresh.PlayAlarmSound(dir.filePath("no-such-sound.wav"));
        QFile notSound(dir.filePath("notes.wav"));
        QVERIFY(notSound.open(QIODevice::WriteOnly));
        notSound.write("this is text, not a sound");
        notSound.close();
        fresh.PlayAlarmSound(notSound.fileName());
        waitWhileRecording(quiet, 1000);
        QVERIFY(peak(quiet.stop()) < kLoud);
    }
};

QTEST_MAIN(SoundTest)
#include "SoundTest.moc"
