/*
 * Sets up working folders under temporary directories and inspects what lands on disk, then
 * examines the synthesised chime as raw WAV bytes. The folder tests judge initWorkingFolder by its
 * return value, its report lines and the two files qrd.mdb and alarm.wav, once from nothing and
 * once with both files already there. The chime test calls synthesiseChime directly, and its
 * header checks come first because the later sample arithmetic relies on them.
 */
#include "InitTool.h"
#include "Chime.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>

#include <gtest/gtest.h>

#include <sqlite3.h>
#include <sys/stat.h>

#include <cmath>

using namespace kelvory;

TEST(InitTool, CreatesTheEventFileAndTheChime)
{
    QTemporaryDir dir;
    // Neither level of this path exists yet, so both must be created; the space checks that the
    // name is passed on whole.
    const QString folder = dir.filePath("new/working folder");
    QStringList report;
    ASSERT_EQ(initWorkingFolder(folder, &report), 0) << report.join('\n').toStdString();
    EXPECT_EQ(report.size(), 2);

    const QByteArray db = QFile::encodeName(folder + "/qrd.mdb");
    struct stat st
    {
    };
    ASSERT_EQ(::stat(db.constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u) << "the table names programs that will be run";

    sqlite3* handle = nullptr;
    // Opened read-only, so the check itself cannot create or alter the database.
    ASSERT_EQ(sqlite3_open_v2(db.constData(), &handle, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    sqlite3_stmt* stmt = nullptr;
    // This gives one row per column in table order, so the comparison below also fixes the order.
    // A missing table gives no rows and fails there.
    ASSERT_EQ(sqlite3_prepare_v2(handle, "SELECT name, type FROM pragma_table_info('QRD')", -1, &stmt, nullptr),
              SQLITE_OK);
    QStringList columns;
    while (sqlite3_step(stmt) == SQLITE_ROW) {
        columns << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)));
        EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 1)), "TEXT");
    }
    // The statement must be finalised first: sqlite3_close refuses to close a connection that
    // still has one.
    sqlite3_finalize(stmt);
    sqlite3_close(handle);
    EXPECT_EQ(columns, QStringList({"SUBJECT", "COMPLETIONDATE", "TIME", "EVENT", "EVENTPATH", "SOUNDPATH", "PRIORITY",
                                    "NOTES", "COMPLETE", "DATE", "RESOURCE", "REPEAT"}));
    EXPECT_TRUE(QFile::exists(folder + "/alarm.wav"));
}

TEST(InitTool, NeverOverwritesAnExistingFile)
{
    QTemporaryDir dir;
    for (const char* name : {"qrd.mdb", "alarm.wav"}) {
        QFile f(dir.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("mine");
    }
    QStringList report;
    // Finding the files already there counts as success, not as an error.
    EXPECT_EQ(initWorkingFolder(dir.path(), &report), 0);
    EXPECT_TRUE(report.join('\n').contains("kept existing")) << report.join('\n').toStdString();
    for (const char* name : {"qrd.mdb", "alarm.wav"}) {
        QFile f(dir.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll(), "mine") << name;
    }
}

TEST(Chime, IsAShortAudibleTonalWav)
{
    const QByteArray wav = synthesiseChime(44100);
    // Fatal, because the fixed offsets below would read past the end of a shorter array.
    ASSERT_GT(wav.size(), 44);
    EXPECT_EQ(wav.left(4), "RIFF");
    EXPECT_EQ(wav.mid(8, 8), "WAVEfmt ");
    EXPECT_EQ(qFromLittleEndian<quint16>(wav.constData() + 22), 1) << "mono";
    EXPECT_EQ(qFromLittleEndian<quint32>(wav.constData() + 24), 44100u);
    const quint32 dataBytes = qFromLittleEndian<quint32>(wav.constData() + 40);
    // The samples fill everything after the 44-byte header, which keeps each index below samples
    // inside the array.
    ASSERT_EQ(dataBytes + 44, quint32(wav.size()));
    const int samples = int(dataBytes / 2);
    const double seconds = samples / 44100.0;
    EXPECT_GT(seconds, 1.0);
    EXPECT_LT(seconds, 4.0);

    // Scales 16-bit samples to the range from -1 up to just below 1; sample i starts at byte 44 +
    // 2 * i.
    auto sample = [&](int i) { return qFromLittleEndian<qint16>(wav.constData() + 44 + 2 * i) / 32768.0; };
    double peak = 0;
    for (int i = 0; i < samples; ++i)
        peak = std::max(peak, std::abs(sample(i)));
    EXPECT_GT(peak, 0.5);
    EXPECT_LT(peak, 0.99) << "no clipping";
    // It rings down: the last tenth is much quieter than the first half second, and it ends in silence.
    auto rms = [&](int from, int to) {
        // Root mean square over the half-open range; to must be greater than from, or the division
        // is by zero.
        double sum = 0;
        for (int i = from; i < to; ++i)
            sum += sample(i) * sample(i);
        return std::sqrt(sum / (to - from));
    };
    // At 44100 samples a second, 22050 samples are the first half second.
    EXPECT_GT(rms(0, 22050), 8 * rms(samples - samples / 10, samples));
    // 0.001 of full scale is about 32.8, so the last raw sample must lie within -32 to 32. A
    // louder end would be heard as a click.
    EXPECT_LT(std::abs(sample(samples - 1)), 0.001);
}
