// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Kelvory developers

#include "store/WorkFolderInit.h"
#include "core/Licence.h"
#include "platform/Chime.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtEndian>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include <sqlite3.h>
#include <sys/stat.h>

#include <cctype>
#include <cmath>

using namespace kelvory;

// Checks the setting up of a working folder from three sides. The direct tests call
// initWorkingFolder on temporary folders, then look at the files themselves, through stat and
// SQLite or by reading back their bytes. The command line tests run the kelvory-init program as
// its own process, one run for each row of kCommandLines, and compare the exit code, both output
// streams and what is left on disk. The last test takes the bytes of synthesiseChime apart as a
// WAV file and measures the samples.
TEST(WorkFolderInit, CreatesTheEventFileAndTheChime)
{
    QTemporaryDir dir;
    // Neither level of this path exists yet, so the call has to make the parent as well; the space
    // shows that the path is passed on whole.
    const QString folder = dir.filePath("new/working folder");
    QStringList report;
    ASSERT_EQ(initWorkingFolder(folder, &report), 0) << report.join('\n').toStdString();
    EXPECT_EQ(report.size(), 2);

    const QByteArray db = QFile::encodeName(folder + "/qrd.mdb");
    struct stat st
    {
    };
    ASSERT_EQ(::stat(db.constData(), &st), 0);
    // The mask drops the file type bits that st_mode also carries and leaves the permissions: read
    // and write for the owner, nothing for group and others.
    EXPECT_EQ(st.st_mode & 0777, 0600u) << "the table names programs that will be run";

    sqlite3* handle = nullptr;
    ASSERT_EQ(sqlite3_open_v2(db.constData(), &handle, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    sqlite3_stmt* stmt = nullptr;
    // A table that does not exist gives no rows here rather than an error, so the comparison of
    // the column list below is what would notice it. Rows come in column order, so that comparison
    // covers the order too.
    ASSERT_EQ(sqlite3_prepare_v2(handle, "SELECT name, type FROM pragma_table_info('QRD')", -1, &stmt, nullptr),
              SQLITE_OK);
    QStringList columns;
    while (sqlite3_step(stmt) == SQLITE_ROW) {
        columns << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)));
        EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 1)), "TEXT");
    }
    sqlite3_finalize(stmt);
    sqlite3_close(handle);
    EXPECT_EQ(columns, QStringList({"SUBJECT", "COMPLETIONDATE", "TIME", "EVENT", "EVENTPATH", "SOUNDPATH", "PRIORITY",
                                    "NOTES", "COMPLETE", "DATE", "RESOURCE", "REPEAT", "ADVANCE"}));
    EXPECT_TRUE(QFile::exists(folder + "/alarm.wav"));
}

TEST(WorkFolderInit, NeverOverwritesAnExistingFile)
{
    QTemporaryDir dir;
    for (const char* name : {"qrd.mdb", "alarm.wav"}) {
        QFile f(dir.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // Neither a database nor a WAV, so a rewritten file could not read back the same. The file
        // is closed at the end of the loop body, before initWorkingFolder looks at it.
        f.write("mine");
    }
    QStringList report;
    EXPECT_EQ(initWorkingFolder(dir.path(), &report), 0);
    EXPECT_TRUE(report.join('\n').contains("kept existing")) << report.join('\n').toStdString();
    for (const char* name : {"qrd.mdb", "alarm.wav"}) {
        QFile f(dir.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll(), "mine") << name;
    }
}

struct CommandLineCase
{
    const char* name;
    QStringList args;
    int exitCode;
    const char* out;      ///< what standard output starts with
    const char* err;      ///< what standard error starts with
    QStringList madeHere; ///< what the run leaves in the folder it runs in
    const char* filesIn;  ///< the folder given qrd.mdb and alarm.wav, or none
};

// GoogleTest finds this by argument lookup and prints the case name when a row fails, instead of
// the raw bytes of the struct.
void PrintTo(const CommandLineCase& c, std::ostream* os)
{
    *os << c.name;
}

const char* const kUsage = "Usage: kelvory-init [DIR]\n";
// Stands before the table because a row takes c_str() of it: objects in one source file are
// initialised in order, so the text exists by then.
const std::string kVersion = std::string("kelvory-init " KELVORY_VERSION "\n") + kelvory::kLicenceNotice;

const CommandLineCase kCommandLines[] = {
    {"version", {"--version"}, 0, kVersion.c_str(), "", {}, nullptr},
    {"help", {"--help"}, 0, kUsage, "", {}, nullptr},
    {"short help", {"-h"}, 0, kUsage, "", {}, nullptr},
    {"help after a folder", {"new", "--help"}, 0, kUsage, "", {}, nullptr},
    {"unknown long option",
     {"--verbose"},
     2,
     "",
     "kelvory-init: unknown option --verbose\nUsage: kelvory-init",
     {},
     nullptr},
    {"unknown short option", {"-v", "new"}, 2, "", "kelvory-init: unknown option -v\nUsage: kelvory-init", {}, nullptr},
    {"version with a value", {"--version=1"}, 2, "", "kelvory-init: unknown option --version=1\n", {}, nullptr},
    {"a lone dash", {"-"}, 2, "", "kelvory-init: unknown option -\n", {}, nullptr},
    {"unknown beats help", {"--help", "--bogus"}, 2, "", "kelvory-init: unknown option --bogus\n", {}, nullptr},
    {"two folders", {"a", "b"}, 2, "", "kelvory-init: one DIR only, not a b\nUsage: kelvory-init", {}, nullptr},
    {"no folder", {}, 0, "kelvory-init: created ", "", {"data"}, "data/kelvory"},
    {"a folder", {"new"}, 0, "kelvory-init: created ", "", {"new"}, "new"},
    {"a folder after --", {"--", "--version"}, 0, "kelvory-init: created ", "", {"--version"}, "--version"},
    {"two folders after --", {"--", "-a", "-b"}, 2, "", "kelvory-init: one DIR only, not -a -b\n", {}, nullptr},
};

class InitCommandLine : public ::testing::TestWithParam<CommandLineCase>
{
};

TEST_P(InitCommandLine, ExitCodeOutputAndWhatItMakes)
{
    const CommandLineCase& c = GetParam();
    QTemporaryDir here;
    QProcess init;
    init.setWorkingDirectory(here.path());
    // The default folder, too, is made here and never in the home of whoever runs the tests.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_DATA_HOME"), here.filePath(QStringLiteral("data")));
    init.setProcessEnvironment(env);
    init.start(QStringLiteral(KELVORY_INIT_BIN), c.args);
    ASSERT_TRUE(init.waitForFinished(30000)) << init.errorString().toStdString();
    EXPECT_EQ(init.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(init.exitCode(), c.exitCode);
    const std::string out = init.readAllStandardOutput().toStdString();
    const std::string err = init.readAllStandardError().toStdString();
    EXPECT_THAT(out, ::testing::StartsWith(c.out));
    EXPECT_THAT(err, ::testing::StartsWith(c.err));
    // StartsWith with an empty text matches whatever was printed, so a row that expects silence
    // needs this exact comparison.
    if (!*c.out) {
        EXPECT_EQ(out, "");
    }
    if (!*c.err) {
        EXPECT_EQ(err, "");
    }
    // Hidden entries count as well, so a stray file fails the row, also where a refused command
    // line has to leave nothing.
    EXPECT_EQ(QDir(here.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), c.madeHere);
    if (c.filesIn) {
        EXPECT_EQ(QDir(here.filePath(QString::fromUtf8(c.filesIn))).entryList(QDir::Files, QDir::Name),
                  QStringList({"alarm.wav", "qrd.mdb"}));
    }
}

INSTANTIATE_TEST_SUITE_P(Lines, InitCommandLine, ::testing::ValuesIn(kCommandLines), [](const auto& row) {
    std::string name;
    // Test names may hold letters, digits and underscores: "a folder after --" becomes
    // a_folder_after___. Two rows must not end up with the same name.
    for (const char* p = row.param.name; *p; ++p)
        name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
    return name;
});

TEST(Chime, IsAShortAudibleTonalWav)
{
    const QByteArray wav = synthesiseChime(44100);
    ASSERT_GT(wav.size(), 44);
    EXPECT_EQ(wav.left(4), "RIFF");
    EXPECT_EQ(wav.mid(8, 8), "WAVEfmt ");
    EXPECT_EQ(qFromLittleEndian<quint16>(wav.constData() + 22), 1) << "mono";
    EXPECT_EQ(qFromLittleEndian<quint32>(wav.constData() + 24), 44100u);
    const quint32 dataBytes = qFromLittleEndian<quint32>(wav.constData() + 40);
    // The data size and the 44 bytes of header make up the whole file, so nothing may follow the
    // samples. The division by 2 below is for 16-bit mono; the time limits mean more than 44100
    // and fewer than 176400 samples.
    ASSERT_EQ(dataBytes + 44, quint32(wav.size()));
    const int samples = int(dataBytes / 2);
    const double seconds = samples / 44100.0;
    EXPECT_GT(seconds, 1.0);
    EXPECT_LT(seconds, 4.0);

    // The samples copied out once: indexing the byte array at an offset is more than GCC's bounds check follows.
    std::vector<qint16> pcm(static_cast<size_t>(samples));
    const QByteArray data = wav.mid(44);
    std::memcpy(pcm.data(), data.constData(), std::min(size_t(data.size()), pcm.size() * sizeof(qint16)));
    // Dividing by 32768 maps the 16-bit range to -1.0 up to just under 1.0, the scale of the
    // limits below.
    auto sample = [&](int i) { return qFromLittleEndian(pcm[size_t(i)]) / 32768.0; };
    double peak = 0;
    for (int i = 0; i < samples; ++i)
        peak = std::max(peak, std::abs(sample(i)));
    EXPECT_GT(peak, 0.5);
    EXPECT_LT(peak, 0.99) << "no clipping";
    // It rings down: the last tenth is much quieter than the first half second, and it ends in silence.
    auto rms = [&](int from, int to) {
        double sum = 0;
        for (int i = from; i < to; ++i)
            sum += sample(i) * sample(i);
        return std::sqrt(sum / (to - from));
    };
    EXPECT_GT(rms(0, 22050), 8 * rms(samples - samples / 10, samples));
    EXPECT_LT(std::abs(sample(samples - 1)), 0.001);
}
