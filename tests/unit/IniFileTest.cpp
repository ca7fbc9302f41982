// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Kelvory developers

#include "ui/IniFile.h"

#include "core/Exceptions.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace kelvory;

namespace {

// An empty value means that the text must be refused, so a refusal cannot pass for a parsed 0.
struct IntegerCase
{
    const char* text;
    std::optional<int> value;
};

class ParseInteger : public ::testing::TestWithParam<IntegerCase>
{
};

TEST_P(ParseInteger, ReadsDecimalAndHexadecimal)
{
    // Both sides are optionals, so a refusal matches only an empty value. The streamed text shows
    // which row failed.
    EXPECT_EQ(IniFile::parseInteger(GetParam().text), GetParam().value) << GetParam().text;
}

// A sign may stand before a hexadecimal prefix: "-$10" is -(1 * 16) = -16. Hexadecimal may fill
// all 32 bits and wraps to negative, so 0xFFFFFFFF is -1, while 0x100000000 needs a 33rd bit and
// is refused. Decimal gets no such wrap: 2147483648, one above the largest int, is refused. A bare
// prefix or sign, trailing characters and even a leading space are refused too; trimming is left
// to the reading of the file.
INSTANTIATE_TEST_SUITE_P(Texts, ParseInteger,
                         ::testing::Values(IntegerCase{"0", 0}, IntegerCase{"12", 12}, IntegerCase{"-5", -5},
                                           IntegerCase{"+7", 7}, IntegerCase{"0x64", 100}, IntegerCase{"0X64", 100},
                                           IntegerCase{"$96", 150}, IntegerCase{"$fF", 255}, IntegerCase{"-$10", -16},
                                           IntegerCase{"0xFFFFFFFF", -1}, IntegerCase{"2147483647", 2147483647},
                                           IntegerCase{"-2147483648", INT_MIN}, IntegerCase{"2147483648", {}},
                                           IntegerCase{"0x100000000", {}}, IntegerCase{"", {}}, IntegerCase{"abc", {}},
                                           IntegerCase{"12px", {}}, IntegerCase{"1.5", {}}, IntegerCase{"0x", {}},
                                           IntegerCase{"$", {}}, IntegerCase{"-", {}}, IntegerCase{"0x1G", {}},
                                           IntegerCase{" 12", {}}));

// Each test gets its own fixture object and so its own empty folder, which is removed with m_dir.
// No file exists until a test calls put() or updateFile().
class IniFileTest : public ::testing::Test
{
  protected:
    QString path(const char* name = "FORM.INI") const { return m_dir.filePath(QString::fromLatin1(name)); }
    // Written without the Text flag, so line endings reach the disk exactly as given. The file is
    // closed on return, before an IniFile reads it. A failed assertion here leaves only this
    // helper; the calling test goes on.
    void put(const QByteArray& content) const
    {
        QFile f(path());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(content);
    }
    // A file that cannot be opened reads as empty, which still fails a comparison with non-empty
    // text.
    QByteArray content() const
    {
        QFile f(path());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    QTemporaryDir m_dir;
};

TEST_F(IniFileTest, MissingFileSectionOrKeyGivesTheDefault)
{
    // Nothing has been put yet, so this covers the missing file. Each lookup has a different
    // default, so a wrong result shows where it came from.
    EXPECT_EQ(IniFile(path()).readInteger("Form4", "Left", 33), 33);
    put("[Form4]\nLeft=5\n");
    const IniFile ini(path());
    EXPECT_EQ(ini.readInteger("Form2", "Left", 34), 34);
    EXPECT_EQ(ini.readInteger("Form4", "Top", 35), 35);
    EXPECT_EQ(ini.readInteger("Form4", "Left", 36), 5);
}

TEST_F(IniFileTest, ValuesAreTrimmedUnquotedAndNamesCaseInsensitive)
{
    // The section stands here twice in different case, and the first LEFT wins over the later
    // Left=1: 0x64 = 6 * 16 + 4 = 100. Either kind of quote is stripped before the number is
    // parsed.
    put("; placement\n[form4]\n  LEFT =  0x64  \nTop=\"$96\"\nRight='7'\nBottom=twelve\n[Form4]\nLeft=1\n");
    const IniFile ini(path());
    EXPECT_EQ(ini.readInteger("Form4", "Left", -1), 100);
    EXPECT_EQ(ini.readInteger("Form4", "top", -1), 150);
    EXPECT_EQ(ini.readInteger("Form4", "Right", -1), 7);
    // Text that is not a number gives the caller's default, yet readString still returns it.
    EXPECT_EQ(ini.readInteger("Form4", "Bottom", -1), -1);
    EXPECT_EQ(ini.readString("Form4", "Bottom", QString()), "twelve");
}

TEST_F(IniFileTest, WritingKeepsEverythingElse)
{
    const QByteArray before = "; kept comment\n"
                              "[Other]\n"
                              "Zeta=1\n"
                              "Alpha=two words\n"
                              "Path=C:\\x\n"
                              "\n"
                              "[Form4]\n"
                              "Top=5\n"
                              "odd line\n"
                              "\n"
                              "[Last]\n"
                              "K=v\n";
    put(before);
    IniFile ini(path());
    // A new key goes after the section's last line that is not blank, here "odd line", so the
    // blank line before [Last] stays where it was.
    ini.writeInteger("Form4", "Left", 7);
    // An existing key is replaced in place and takes the caller's spelling, TOP, while the section
    // header keeps its own, [Form4].
    ini.writeInteger("form4", "TOP", -3);
    // An unknown section is appended at the end of the file, with no blank line before it.
    ini.writeInteger("Form2", "Left", 8);
    ini.updateFile();
    EXPECT_EQ(content(), "; kept comment\n"
                         "[Other]\n"
                         "Zeta=1\n"
                         "Alpha=two words\n"
                         "Path=C:\\x\n"
                         "\n"
                         "[Form4]\n"
                         "TOP=-3\n"
                         "odd line\n"
                         "Left=7\n"
                         "\n"
                         "[Last]\n"
                         "K=v\n"
                         "[Form2]\n"
                         "Left=8\n");
    // Read afresh from disk: sections and keys come in file order, and "odd line", having no
    // equals sign, is not a key.
    const IniFile again(path());
    EXPECT_EQ(again.sections(), QList<QByteArray>({"Other", "Form4", "Last", "Form2"}));
    EXPECT_EQ(again.keys("Form4"), QList<QByteArray>({"TOP", "Left"}));
}

TEST_F(IniFileTest, WindowsLineEndingsStay)
{
    put("[A]\r\nX=1\r\n");
    IniFile ini(path());
    // The added line must take the file's CRLF ending, or the file would end up with mixed
    // endings.
    ini.writeInteger("A", "Y", 2);
    ini.updateFile();
    EXPECT_EQ(content(), "[A]\r\nX=1\r\nY=2\r\n");
}

TEST_F(IniFileTest, AValueNeverBreaksItsLine)
{
    IniFile ini(path());
    // Written as it is, this value would read back as a second section B with a key of its own.
    ini.writeString("A", "X", QStringLiteral("one\n[B]\nY=2"));
    ini.updateFile();
    EXPECT_EQ(IniFile(path()).sections(), QList<QByteArray>({"A"}));
}

TEST_F(IniFileTest, AReadOnlyFileIsNotWrittenAndTheErrorNamesIt)
{
    put("[Form4]\nLeft=5\n");
    ASSERT_TRUE(QFile::setPermissions(path(), QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
    IniFile ini(path());
    ini.writeInteger("Form4", "Left", 9);
    try {
        ini.updateFile();
        // FAIL() returns from the test, so the check of the file's content runs only after the
        // expected exception.
        FAIL() << "no error";
    } catch (const EIniFileException& e) {
        EXPECT_TRUE(e.message().contains(path())) << e.message().toStdString();
    }
    EXPECT_EQ(content(), "[Form4]\nLeft=5\n");
}

TEST_F(IniFileTest, AMissingFolderIsAnError)
{
    IniFile ini(m_dir.filePath(QStringLiteral("gone/FORM.INI")));
    ini.writeInteger("Form4", "Left", 9);
    // Only updateFile() may throw: creating the object and writing a value in a missing folder
    // must go through without an error.
    EXPECT_THROW(ini.updateFile(), EIniFileException);
}

} // namespace
