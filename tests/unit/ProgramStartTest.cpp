// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Kelvory developers

#include "platform/ProgramStart.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>

#include "TestSupport.h"

#include <gtest/gtest.h>

using namespace kelvory;
using kelvory::test::waitForMarker;

namespace {

// Checks how a command line becomes a program start: how the text splits into words, which
// program, arguments and working folder it resolves to, and whether the program really runs with
// them. The fixture writes a marker script that records its working folder and arguments in a
// file, and the tests compare that file with what they passed to start(). The script writes to a
// ".part" file and renames it at the end, so a reader waiting for the final name does not meet
// half of it. show() makes a split result readable in a failure message.
std::string show(const std::optional<QStringList>& words)
{
    if (!words)
        return "(fails)";
    std::string text;
    for (const QString& word : *words)
        text += "[" + word.toStdString() + "]";
    return text;
}

/// Writes its working folder, then its arguments after the first, one a line, into the file the first names.
const char markerScript[] = "#!/bin/sh\n"
                            "out=\"$1\"\n"
                            "shift\n"
                            "{ pwd -P; for a in \"$@\"; do printf '%s\\n' \"$a\"; done; } > \"$out.part\"\n"
                            "mv \"$out.part\" \"$out\"\n";

class Starts : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        // The command lines below hold the folder's path unquoted.
        ASSERT_FALSE(dir.path().contains(QRegularExpression(QStringLiteral("[\\s'\"\\\\$`;&|<>*?~]"))));
        // The script prints its folder with pwd -P, which resolves symbolic links; the expected
        // paths must be resolved as well to compare equal.
        root = QFileInfo(dir.path()).canonicalFilePath();
    }

    QString script(const QString& relativePath)
    {
        const QString path = root + QLatin1Char('/') + relativePath;
        EXPECT_TRUE(QDir().mkpath(QFileInfo(path).absolutePath()));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(markerScript);
        // Hands the buffered text to the file before anything runs the script; Linux also refuses
        // to execute a file that is still open for writing.
        file.close();
        EXPECT_TRUE(file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        return path;
    }

    QTemporaryDir dir;
    QString root;
    LinuxProgramStart starter;
};

} // namespace

TEST(ProgramStartSplit, FollowsShellWordRulesWithoutExpansion)
{
    using L = QStringList;
    const struct
    {
        QString text;
        std::optional<QStringList> words;
    } cases[] = {
        {QString(), L{}},
        {QStringLiteral(" \t "), L{}},
        {QStringLiteral("prog"), L{"prog"}},
        {QStringLiteral("  prog   a\tb  "), L{"prog", "a", "b"}},
        {QStringLiteral("prog\na"), L{"prog", "a"}},
        {QStringLiteral("prog 'a b' \"c d\""), L{"prog", "a b", "c d"}},
        {QStringLiteral("prog 'it\"s' \"it's\""), L{"prog", "it\"s", "it's"}},
        {QStringLiteral("prog 'a\\b' '$HOME' '\\' 'it'\\''s'"), L{"prog", "a\\b", "$HOME", "\\", "it's"}},
        {QStringLiteral("prog \"a\\\"b\" \"\\\\\" \"\\$x\" \"\\`x\\`\""), L{"prog", "a\"b", "\\", "$x", "`x`"}},
        {QStringLiteral("prog \"a\\nb\" \"\\'\""), L{"prog", "a\\nb", "\\'"}},
        {QStringLiteral("prog a\\ b \\\"c \\\\ \\'"), L{"prog", "a b", "\"c", "\\", "'"}},
        {QStringLiteral("prog a\\\nb"), L{"prog", "ab"}},
        {QStringLiteral("prog end\\"), L{"prog", "end\\"}},
        {QStringLiteral("prog '' \"\" x''y"), L{"prog", "", "", "xy"}},
        {QStringLiteral("prog ab'c d'\"e f\"g"), L{"prog", "abc de fg"}},
        {QStringLiteral("prog a;b ; c|d && e > f < g & 2>&1"),
         L{"prog", "a;b", ";", "c|d", "&&", "e", ">", "f", "<", "g", "&", "2>&1"}},
        {QStringLiteral("prog $HOME ${HOME} ~ ~/x *.txt $(id) `id` #c"),
         L{"prog", "$HOME", "${HOME}", "~", "~/x", "*.txt", "$(id)", "`id`", "#c"}},
        {QStringLiteral("/opt/My Tools/run.sh"), L{"/opt/My", "Tools/run.sh"}},
        {QStringLiteral("prog 'unterminated"), std::nullopt},
        {QStringLiteral("prog \"unterminated"), std::nullopt},
        {QStringLiteral("prog \"a\\\""), std::nullopt},
        {QStringLiteral("prog 'a''"), std::nullopt},
        {QStringLiteral("'"), std::nullopt},
    };
    for (const auto& c : cases) {
        const auto words = LinuxProgramStart::splitCommandLine(c.text);
        EXPECT_EQ(words, c.words) << c.text.toStdString() << " gave " << show(words);
    }
}

TEST_F(Starts, PassesTheArgumentsExactlyAndWorksInTheCurrentFolder)
{
    const QString program = script(QStringLiteral("x/marker.sh"));
    const QString out = root + QStringLiteral("/out");
    // The script takes the output file as its first argument and does not record it, so the list
    // starts with the folder and goes on with the five further arguments, the empty one included.
    EXPECT_TRUE(starter.start(program + QLatin1Char(' ') + out + QStringLiteral(R"( "a b" 'c "d"' e\ f "" "g\"h")")));

    const auto lines = waitForMarker(out);
    ASSERT_TRUE(lines);
    EXPECT_EQ(*lines,
              (QStringList{QFileInfo(QDir::currentPath()).canonicalFilePath(), "a b", "c \"d\"", "e f", "", "g\"h"}));
}

TEST_F(Starts, ShellOperatorsAreOrdinaryArguments)
{
    const QString program = script(QStringLiteral("marker.sh"));
    const QString out = root + QStringLiteral("/out");
    const QString pwned = root + QStringLiteral("/pwned");
    // A shell would create the %3 file here. Split by words alone, "$(touch %3)" becomes the two
    // arguments "$(touch" and "%3)", and the file must not exist after the script has run.
    const QString line = QStringLiteral("%1 %2 ; touch %3 && touch %3 | touch %3 > %3 $(touch %3) `touch %3` $HOME")
                             .arg(program, out, pwned);
    EXPECT_TRUE(starter.start(line));

    const auto lines = waitForMarker(out);
    ASSERT_TRUE(lines);
    EXPECT_EQ(*lines, (QStringList{QFileInfo(QDir::currentPath()).canonicalFilePath(), ";", "touch", pwned, "&&",
                                   "touch", pwned, "|", "touch", pwned, ">", pwned, "$(touch", pwned + ")", "`touch",
                                   pwned + "`", "$HOME"}));
    EXPECT_FALSE(QFile::exists(pwned));
}

TEST_F(Starts, AnUnquotedBlankInTheFolderIsFoundByLongerPrefixes)
{
    const QString program = script(QStringLiteral("My Tools/marker.sh"));
    const QString out = root + QStringLiteral("/out");
    ASSERT_TRUE(QDir(root).mkdir(QStringLiteral("My")));

    // Split at blanks, the text starts with ".../My" and "Tools/marker.sh". The first is a folder
    // and must be passed over; the two with the blank between them name the script, and the words
    // after it are left as arguments: the out file and "a".
    const auto invocation = LinuxProgramStart::resolve(program + QLatin1Char(' ') + out + QStringLiteral(" a"));
    ASSERT_TRUE(invocation);
    EXPECT_EQ(invocation->program, program);
    EXPECT_EQ(invocation->arguments, (QStringList{out, "a"}));
    EXPECT_EQ(invocation->workingDirectory, QDir::currentPath());

    EXPECT_TRUE(starter.start(program + QLatin1Char(' ') + out + QStringLiteral(" a 'b c'")));
    const auto lines = waitForMarker(out);
    ASSERT_TRUE(lines);
    EXPECT_EQ(*lines, (QStringList{QFileInfo(QDir::currentPath()).canonicalFilePath(), "a", "b c"}));
}

TEST_F(Starts, BlanksAsWrittenAreKeptInThePrefix)
{
    const QString program = script(QStringLiteral("My  Tools/marker.sh"));
    // The folder has two blanks in its name, so the prefix must come from the text itself; joining
    // the words with one blank would miss it. The two blanks before "out" add no empty argument.
    const auto invocation = LinuxProgramStart::resolve(program + QStringLiteral("  out"));
    ASSERT_TRUE(invocation);
    EXPECT_EQ(invocation->program, program);
    EXPECT_EQ(invocation->arguments, QStringList{"out"});
}

TEST_F(Starts, AQuotedPathNeedsNoPrefixes)
{
    const QString program = script(QStringLiteral("My Tools/marker.sh"));
    const auto invocation = LinuxProgramStart::resolve(QLatin1Char('"') + program + QStringLiteral("\" out"));
    ASSERT_TRUE(invocation);
    EXPECT_EQ(invocation->program, program);
    EXPECT_EQ(invocation->arguments, QStringList{"out"});
}

TEST_F(Starts, ARelativeArgumentIsResolvedAgainstTheWorkingFolder)
{
    // The user writes "sub/marker.sh out rel" meaning the file out beside qrd.mdb, not inside sub/.
    script(QStringLiteral("sub/marker.sh"));
    const QString saved = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(root));
    const auto invocation = LinuxProgramStart::resolve(QStringLiteral("sub/marker.sh out rel"));
    const bool started = starter.start(QStringLiteral("sub/marker.sh out rel"));
    // The current folder belongs to the whole process. It is put back before the results are
    // checked, since a failed ASSERT returns at once and would leave later tests in a folder that
    // is removed with the fixture.
    QDir::setCurrent(saved);
    ASSERT_TRUE(invocation);
    EXPECT_EQ(invocation->program, root + QStringLiteral("/sub/marker.sh"));
    EXPECT_EQ(QFileInfo(invocation->workingDirectory).canonicalFilePath(), root);
    EXPECT_TRUE(started);

    const auto lines = waitForMarker(root + QStringLiteral("/out"));
    ASSERT_TRUE(lines);
    EXPECT_EQ(*lines, (QStringList{root, "rel"}));
    EXPECT_FALSE(QFile::exists(root + QStringLiteral("/sub/out")));
}

TEST_F(Starts, ABareNameIsLookedUpInPathAndWorksInTheCurrentFolder)
{
    script(QStringLiteral("bin/kelvory-marker"));
    const QByteArray savedPath = qgetenv("PATH");
    // The test's folder goes first in PATH, so its script wins over a program of the same name
    // elsewhere.
    qputenv("PATH", QFile::encodeName(root + QStringLiteral("/bin:")) + savedPath);
    const auto invocation = LinuxProgramStart::resolve(QStringLiteral("kelvory-marker out"));
    // The output path is absolute here: the script works in the current folder, and a relative
    // "out" would be left there.
    const bool started = starter.start(QStringLiteral("kelvory-marker %1/out bare").arg(root));
    // Put back before the checks, since a failed ASSERT would end the test with PATH still changed
    // for the whole process.
    qputenv("PATH", savedPath);

    ASSERT_TRUE(invocation);
    EXPECT_EQ(invocation->program, root + QStringLiteral("/bin/kelvory-marker"));
    EXPECT_EQ(invocation->workingDirectory, QDir::currentPath());
    EXPECT_TRUE(started);
    const auto lines = waitForMarker(root + QStringLiteral("/out"));
    ASSERT_TRUE(lines);
    EXPECT_EQ(*lines, (QStringList{QFileInfo(QDir::currentPath()).canonicalFilePath(), "bare"}));
}

TEST_F(Starts, NothingStartsForTextsThatNameNoProgram)
{
    const QString program = script(QStringLiteral("marker.sh"));
    const QString out = root + QStringLiteral("/out");
    EXPECT_FALSE(starter.start(QString()));
    EXPECT_FALSE(starter.start(QStringLiteral("   ")));
    // The script exists and is executable; the open quote alone makes the whole line fail, with no
    // attempt to run the part before it.
    EXPECT_FALSE(starter.start(program + QLatin1Char(' ') + out + QStringLiteral(" 'unterminated")));
    EXPECT_FALSE(starter.start(program + QLatin1Char(' ') + out + QStringLiteral(" \"unterminated")));
    EXPECT_FALSE(starter.start(root + QStringLiteral("/missing ") + out));
    EXPECT_FALSE(starter.start(QStringLiteral("kelvory-no-such-program-anywhere ") + out));
    EXPECT_FALSE(starter.start(root + QStringLiteral(" ") + out)) << "a folder is no program";

    const QString plain = root + QStringLiteral("/plain.sh");
    ASSERT_TRUE(QFile::copy(program, plain));
    ASSERT_TRUE(QFile::setPermissions(plain, QFile::ReadOwner | QFile::WriteOwner));
    EXPECT_FALSE(starter.start(plain + QLatin1Char(' ') + out)) << "not executable";

    // The attempts above that name an output file all name the same one, so a single wait covers
    // them.
    EXPECT_FALSE(waitForMarker(out, 500));
}
