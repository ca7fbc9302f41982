// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Kelvory developers

// Sound through the real sound server: the test stack's PulseAudio null sink, recorded from its monitor.

#include "UiFixture.h"
#include "app/Project1.h"
#include "core/Exceptions.h"
#include "host/ExceptionLog.h"
#include "host/Unit1.h"
#include "platform/Chime.h"
#include "platform/MediaPlayer.h"
#include "platform/SoundOutput.h"
#include "scheduler/Unit3.h"
#include "ui/AlertWindow.h"
#include "ui/Unit5.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>
#include <sys/stat.h>

using namespace kelvory;
using namespace kelvory::test;

namespace {

// Samples per second. parec is asked for this rate and stop() cuts its windows by it, so both have
// to use the same constant.
constexpr int kRate = 22050;

/// Records what the null sink plays, as 16-bit mono samples.
class Recorder
{
  public:
    Recorder()
    {
        // The test stack names its sink in this variable, and initTestCase() has checked that it
        // is set. PulseAudio offers what a sink plays as a source with ".monitor" after the sink's
        // name.
        const QString sink = qEnvironmentVariable("KELVORY_NULL_SINK");
        m_parec.start("parec", {"-d", sink + ".monitor", "--format=s16le", "--rate=" + QString::number(kRate),
                                "--channels=1", "--raw", "--latency-msec=20"});
        m_parec.waitForStarted();
        // Data flows once the stream is up.
        QElapsedTimer waited;
        waited.start();
        // Waits up to 5 seconds for the first bytes. A sound started before then would lose its
        // beginning.
        while (m_parec.bytesAvailable() == 0 && waited.elapsed() < 5000)
            m_parec.waitForReadyRead(100);
        // Throws away what came in while starting, so the recording begins about where the
        // constructor returns. Create the recorder before playing the sound it should catch.
        m_parec.readAll();
    }
    // A test that fails half way leaves its function early, and this still ends parec.
    ~Recorder() { stop(); }

    /// Stops and returns RMS per 50 ms window.
    std::vector<double> stop()
    {
        // Makes a second call harmless: the destructor runs stop() again after the test did, finds
        // the process ended and only works out the windows anew. Output is read once more after
        // the end, so the last bytes are not lost.
        if (m_parec.state() != QProcess::NotRunning) {
            m_data += m_parec.readAll();
            m_parec.kill();
            m_parec.waitForFinished();
            m_data += m_parec.readAll();
        }
        std::vector<double> windows;
        // 22050 / 20 gives 1102 samples, which is 50 ms, so 20 windows make one second. The tests
        // count time in these windows.
        const int per = kRate / 20;
        const auto* s = reinterpret_cast<const qint16*>(m_data.constData());
        const int n = int(m_data.size() / 2);
        // Samples at the end that do not fill a window are left out, so a recording shorter than
        // 50 ms gives no windows.
        for (int start = 0; start + per <= n; start += per) {
            double sum = 0;
            for (int i = start; i < start + per; ++i)
                sum += double(s[i]) * s[i];
            // Dividing by 32768 scales the level to between 0 and 1. A sine at half volume has a
            // peak of 0.5 and so a level of about 0.35.
            windows.push_back(std::sqrt(sum / per) / 32768.0);
        }
        return windows;
    }

    // Takes over what has arrived so far without waiting. The event loop has to run in between for
    // more to come in, as waitWhileRecording() sees to.
    void collect() { m_data += m_parec.readAll(); }

  private:
    QProcess m_parec;
    QByteArray m_data;
};

// The level that separates sound from silence. Tests that expect a sound ask for more than 0.05,
// which leaves a gap between the two verdicts.
constexpr double kLoud = 0.01;

// Gives the index of the first loud window, or -1 if there is none. Callers check for -1 first,
// because they add offsets to the index and pass the sum to peak() as unsigned bounds.
int onset(const std::vector<double>& w)
{
    for (size_t i = 0; i < w.size(); ++i)
        if (w[i] > kLoud)
            return int(i);
    return -1;
}

// The loudest window from "from" up to but not including "to", cut off at the end of the
// recording. A range wholly past the end gives 0 and so reads as silence: record long enough for
// the range that is asked about.
double peak(const std::vector<double>& w, size_t from = 0, size_t to = SIZE_MAX)
{
    double p = 0;
    for (size_t i = from; i < std::min(to, w.size()); ++i)
        p = std::max(p, w[i]);
    return p;
}

// qWait() keeps the event loop running, which the recorder's process needs to deliver its data,
// and the recorder is emptied about every 20 ms. A plain sleep would stop that.
void waitWhileRecording(Recorder& recorder, int ms)
{
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms) {
        QTest::qWait(20);
        recorder.collect();
    }
}

// True only if sox ran and ended with 0. QProcess::execute() gives a negative number when the
// program cannot be started or crashes, so a missing sox also counts as a failure.
bool sox(const QStringList& args)
{
    return QProcess::execute("sox", args) == 0;
}

/// Puts a thing that is no playable sound at path: "folder", "pipe", "text", "broken wav" (a WAV header over
/// noise), "link to device" (to /dev/zero), or "missing"; a path under /dev is used as it is.
bool makeUnplayable(const QString& kind, const QString& path)
{
    if (kind == "folder")
        return QDir().mkdir(path);
    // Nobody opens the other end of this pipe, so a plain open for reading would block. That makes
    // it a test for code that must look at the kind of file first.
    if (kind == "pipe")
        return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
    if (kind == "link to device")
        return QFile::link(QStringLiteral("/dev/zero"), path);
    if (kind == "text" || kind == "broken wav") {
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly))
            return false;
        if (kind == "text")
            return f.write("this is text, not a sound\n") > 0;
        // The length 16 is given because the header contains zero bytes, at which a plain C string
        // would end. The 64 bytes after it are no valid WAV content.
        return f.write(QByteArray("RIFF\x24\x00\x00\x00WAVEjunk", 16) + QByteArray(64, '\x5a')) > 0;
    }
    // For these two there is nothing to create. An unknown kind gives false, so a misspelt one in
    // the test data fails at the caller's check.
    return kind == "missing" || kind == "device";
}

} // namespace

class SoundTest : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;
    // Three seconds long, so it is still sounding when a test cuts it off.
    QString longTone;
    QString shortTone;

  private slots:
    // Makes the sound files the tests share. If a check here fails, QtTest does not run the test
    // functions, so a machine without the sound server or the encoders fails at once.
    void initTestCase()
    {
        QVERIFY2(!qEnvironmentVariableIsEmpty("KELVORY_NULL_SINK"), "the test stack's sound server is not running");
        QVERIFY2(MediaPlayer::hasOutputDevice(), "no sound output reached");
        longTone = dir.filePath("long.wav");
        shortTone = dir.filePath("short.wav");
        QVERIFY(sox({"-n", "-r", "44100", "-c", "1", longTone, "synth", "3", "sine", "440", "vol", "0.5"}));
        QVERIFY(sox({"-n", "-r", "44100", "-c", "1", shortTone, "synth", "0.4", "sine", "1000", "vol", "0.5"}));
        // The program's own chime is written as WAV and then converted, so the four formats carry
        // the same sound and one loudness limit fits them all.
        QFile chime(dir.filePath("alarm.wav"));
        QVERIFY(chime.open(QIODevice::WriteOnly));
        chime.write(synthesiseChime());
        // Closed before sox and lame read it, so that the whole chime is on disk.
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
        // The recorder is running before the sound is asked for, so its start is in the recording.
        Recorder recorder;
        player.PlayAlarmSound(dir.filePath(file));
        waitWhileRecording(recorder, 1500);
        const auto w = recorder.stop();
        QVERIFY2(peak(w) > 0.05, qPrintable(QString::number(peak(w))));
        // After a successful play the player names the file it is playing. Tests of sounds that
        // fail expect this name to be empty.
        QCOMPARE(player.fileName(), dir.filePath(file));
    }

    void theSoundOpenedAtStartPlaysLater()
    {
        MediaPlayer player;
        player.Open(dir.filePath("alarm.wav")); // as the controller does at creation
        // Time passes between opening and playing, so the sound must still be ready when the alarm
        // comes.
        QTest::qWait(800);
        Recorder recorder;
        player.PlayAlarmSound(dir.filePath("alarm.wav"));
        waitWhileRecording(recorder, 1500);
        QVERIFY(peak(recorder.stop()) > 0.05);
        // And again: a second alarm with the same sound starts it from the beginning.
        Recorder again;
        // The same player and the same file again, recorded separately, so the first playing
        // cannot stand in for the second.
        player.PlayAlarmSound(dir.filePath("alarm.wav"));
        waitWhileRecording(again, 1500);
        QVERIFY(peak(again.stop()) > 0.05);
    }

    void aLaterSoundCutsOffTheEarlierOne()
    {
        MediaPlayer player;
        Recorder recorder;
        player.PlayAlarmSound(longTone);
        // The long tone is now 0.6 s into its 3 s when the short one replaces it.
        waitWhileRecording(recorder, 600);
        player.PlayAlarmSound(shortTone);
        waitWhileRecording(recorder, 2000);
        const auto w = recorder.stop();
        // Times count from the first loud window. The short tone starts at about 0.6 s and ends at
        // about 1 s. Windows start + 30 to start + 45 cover 1.5 to 2.25 s, where the long tone
        // would still be heard if it had not been cut off.
        const int start = onset(w);
        QVERIFY(start >= 0);
        // The long tone would sound until start + 3 s; after the short one ends there is silence.
        QVERIFY2(peak(w, start + 30, start + 45) < kLoud, qPrintable(QString::number(peak(w, start + 30, start + 45))));
        // The first half second must be loud. Otherwise a recording with no real sound in it would
        // pass the check for silence.
        QVERIFY(peak(w, start, start + 10) > 0.05);
    }

    void aPreparedSoundPlaysAndTheFirstSoundAfterALongIdleIsHeard()
    {
        MediaPlayer player;
        player.setReleaseDelay(300); // the idle after which the output is let go
        player.prepare({dir.filePath("alarm.wav")});
        // Preparing alone already brings the output up, before any sound is played.
        QVERIFY(player.outputActive());
        Recorder recorder;
        player.PlayAlarmSound(dir.filePath("alarm.wav"));
        waitWhileRecording(recorder, 1200);
        QVERIFY(peak(recorder.stop()) > 0.05);
        // Released after the idle: no stream and no thread are left.
        QTRY_VERIFY_WITH_TIMEOUT(!player.outputActive(), 10000);
        // Recorded afresh after the output was let go, so this shows that a play can bring it up
        // again by itself.
        Recorder again;
        player.PlayAlarmSound(dir.filePath("alarm.wav"));
        waitWhileRecording(again, 1200);
        QVERIFY(peak(again.stop()) > 0.05);
    }

    // Aims at the moment when the output is on its way down and a new sound comes in. The count
    // from started() shows that the second sound was not lost with the closing output.
    void aSoundAskedForWhileTheOutputIsLetGoStillPlays()
    {
        const QString blip = dir.filePath("blip.wav");
        // At 0.05 s the sound is over quickly, so the output soon reaches the point of being let
        // go.
        QVERIFY(sox({"-n", "-r", "44100", "-c", "1", blip, "synth", "0.05", "sine", "880", "vol", "0.5"}));
        SoundOutput output;
        output.setReleaseDelay(0); // the output is let go as soon as a sound is written
        // started() counts on across the rounds: 1 and 2 in the first, 3 and 4 in the second, 5
        // and 6 in the third.
        for (std::uint64_t round = 0; round < 3; ++round) {
            QCOMPARE(output.play(blip), QString());
            QTRY_COMPARE_WITH_TIMEOUT(output.started(), 2 * round + 1, 5000);
            // Letting go waits until the sound has played out; the next alarm comes meanwhile.
            QVERIFY(output.active());
            QCOMPARE(output.play(blip), QString());
            QTRY_COMPARE_WITH_TIMEOUT(output.started(), 2 * round + 2, 5000);
            // The output has to be down before the next round, so that each round starts from an
            // output that must be opened again.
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
        // The file may be left from the data row before, and QFile::copy() does not overwrite. The
        // result is not checked because on the first row there is nothing to remove.
        QFile::remove(file);
        QVERIFY(QFile::copy(dir.filePath("alarm.wav"), file));
        MediaPlayer player;
        player.Open(file); // the start-up check passes
        if (preparedFirst)
            player.prepare({file});
        // prepare() runs once per row, either before this or after it. The outcome must be the
        // same: a sound made ready earlier is not played once its file is gone.
        QVERIFY(QFile::remove(file));
        if (!preparedFirst)
            player.prepare({file});
        Recorder recorder;
        player.PlayAlarmSound(file); // no error
        waitWhileRecording(recorder, 1000);
        QVERIFY(peak(recorder.stop()) < kLoud);
        // The player names no file, as nothing is playing.
        QVERIFY(player.fileName().isEmpty());
    }

    void aSoundDeviceThatAppearsAfterStartUpIsUsed()
    {
        const QByteArray server = qgetenv("PULSE_SERVER");
        // Points the sound client at a socket that does not exist, after keeping the real address
        // so that it can be put back below.
        qputenv("PULSE_SERVER", "unix:" + QFile::encodeName(dir.filePath("no-server-yet")));
        // This one player goes through the whole test. It is made and used without a sound server
        // and must find the server later without being created again.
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
        // Half a second into the 3 s tone the missing file is asked for.
        waitWhileRecording(recorder, 500);
        // Stops the earlier one, plays nothing.
        QCOMPARE(player.PlayAlarmSound(dir.filePath("no-such-sound.wav")), QStringLiteral("no such file"));
        waitWhileRecording(recorder, 1200);
        const auto w = recorder.stop();
        const int start = onset(w);
        QVERIFY(start >= 0);
        // Windows start + 16 to start + 30 cover 0.8 to 1.5 s. The tone was stopped at about 0.5
        // s, which leaves some 0.3 s for sound already on its way, and without the stop it would
        // still be heard here.
        QVERIFY(peak(w, start + 16, start + 30) < kLoud);
    }

    // The reasons are compared word for word, and the alert window shows the same words to the
    // user. The link to /dev/zero shows that the target of a link counts.
    void aFileThatIsNoPlayableSoundSaysWhyAtOnce_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("path"); // relative to the test's folder, or absolute
        QTest::addColumn<QString>("reason");
        QTest::newRow("missing") << "missing"
                                 << "gone.wav"
                                 << "no such file";
        QTest::newRow("folder") << "folder"
                                << "folder.wav"
                                << "a folder";
        QTest::newRow("/dev/zero") << "device"
                                   << "/dev/zero"
                                   << "a device";
        QTest::newRow("/dev/null") << "device"
                                   << "/dev/null"
                                   << "a device";
        QTest::newRow("link to /dev/zero") << "link to device"
                                           << "zero.wav"
                                           << "a device";
        QTest::newRow("pipe without a writer") << "pipe"
                                               << "pipe.wav"
                                               << "a pipe";
        QTest::newRow("text") << "text"
                              << "notes.wav"
                              << "no WAV, MP3, OGG or FLAC sound";
        QTest::newRow("WAV header over noise") << "broken wav"
                                               << "broken.wav"
                                               << "damaged or of an unknown form";
    }

    void aFileThatIsNoPlayableSoundSaysWhyAtOnce()
    {
        QFETCH(QString, kind);
        QFETCH(QString, path);
        QFETCH(QString, reason);
        // A folder of its own for each data row, so names made by one row cannot get in the way of
        // another.
        QTemporaryDir here;
        const QString file = QDir::isAbsolutePath(path) ? path : here.filePath(path);
        QVERIFY(makeUnplayable(kind, file));
        // Neither the start-up check nor a play reads on into a device or waits for a pipe's writer.
        MediaPlayer player;
        const bool headerLooksRight = kind == "broken wav"; // only decoding finds it out
        // The check of the file looks no further than its header, so the broken WAV passes it
        // while the other kinds already have a problem named here.
        QCOMPARE(SoundOutput::fileProblem(file).isEmpty(), headerLooksRight);
        // Open() throws for what the check finds. The broken WAV is left out because its header
        // gives no reason to refuse it.
        if (!headerLooksRight)
            QVERIFY_THROWS_EXCEPTION(EMCIDeviceError, player.Open(file));
        // Making an unplayable file ready must not throw. The reason is given when the file is
        // played.
        player.prepare({file});
        Recorder recorder;
        QCOMPARE(player.PlayAlarmSound(file), reason);
        waitWhileRecording(recorder, 800);
        QVERIFY(peak(recorder.stop()) < kLoud);
        QVERIFY(player.fileName().isEmpty());
    }

    // These are sounds set for an event, not the default one. The reason given here appears in
    // brackets in the second alert message.
    void aDueSoundThatCannotBePlayedRingsAlarmWavAndTheAlertSaysWhich_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("reason");
        QTest::newRow("missing") << "missing"
                                 << "gone.wav"
                                 << "no such file";
        QTest::newRow("folder") << "folder"
                                << "sounds"
                                << "a folder";
        QTest::newRow("/dev/zero") << "device"
                                   << "/dev/zero"
                                   << "a device";
        QTest::newRow("/dev/null") << "device"
                                   << "/dev/null"
                                   << "a device";
        QTest::newRow("pipe") << "pipe"
                              << "pipe.wav"
                              << "a pipe";
        QTest::newRow("text") << "text"
                              << "notes.txt"
                              << "no WAV, MP3, OGG or FLAC sound";
    }

    void aDueSoundThatCannotBePlayedRingsAlarmWavAndTheAlertSaysWhich()
    {
        QFETCH(QString, kind);
        QFETCH(QString, path);
        QFETCH(QString, reason);
        UiFixture fx;
        const QString file = QDir::isAbsolutePath(path) ? path : fx.path(path);
        QVERIFY(makeUnplayable(kind, file));
        // Single quotes in the path are doubled, as SQL needs inside a quoted text.
        fx.sql(QStringLiteral("INSERT INTO QRD (SUBJECT, COMPLETIONDATE, TIME, EVENT, SOUNDPATH) VALUES "
                              "('tea', '22.12.2026', '09:05', 'Only Alarm', '%1')")
                   .arg(QString(file).replace('\'', "''")));
        Project1 project;
        QCOMPARE(startAsUsers(project), Project1::Outcome::Running);
        project.windows.log->setEchoToStderr(false);
        TForm3* controller = project.windows.Form3;
        project.windows.Form1->Timer1.stop(); // this test ticks by hand
        // From here the program's time is set by hand. The timer was stopped just before, so no
        // run of its own comes between the steps below.
        auto clock = std::make_shared<ScopedClock>();
        controller->Clock.setFormats(german());
        project.windows.alert->setFadeInterval(0);

        clock->set(QDateTime(QDate(2026, 12, 22), QTime(9, 5, 1)));
        // Started before the timer runs, since the replacement sound begins during Timer1Timer().
        Recorder recorder;
        controller->Clock.tick();
        controller->Timer1Timer();
        waitWhileRecording(recorder, 1500);
        const auto w = recorder.stop();
        QVERIFY2(peak(w) > 0.05, qPrintable(QString::number(peak(w))));
        // The recording only shows that something was heard. This shows that it was the alarm.wav
        // in the fixture's folder.
        QCOMPARE(controller->MediaPlayer1.fileName(), fx.path("alarm.wav"));
        QCOMPARE(project.windows.alert->messages(),
                 QStringList({"Subject: tea Event: Only Alarm Time: 09:05,22.12.2026",
                              QStringLiteral("Sound not played: %1 (%2); alarm.wav instead.").arg(file, reason)}));
        QVERIFY(project.windows.alert->isOnScreen());
        // The once-row is removed although its own sound could not be played, so the alarm does
        // not fire again.
        QCOMPARE(column(fx, "SUBJECT"), QStringList());
    }
};

QTEST_MAIN(SoundTest)
#include "SoundTest.moc"
