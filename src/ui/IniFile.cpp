// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Kelvory developers

#include "ui/IniFile.h"

#include "core/Exceptions.h"
#include "core/SaveWhole.h"

#include <QFile>
#include <QSaveFile>

#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

namespace kelvory {

namespace {

// Keeps an INI file as a list of raw lines and does all its work on that list. A lookup scans from
// the top for the section's header, then through that section for the key, and a read or write
// acts on the line it finds. Nothing else is cached, so a read sees earlier writes at once. Writes
// stay in memory until updateFile joins the lines and saves them.
bool sameName(QByteArrayView a, QByteArrayView b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

/// The section name of a header line, or nothing when the line is no header.
std::optional<QByteArrayView> headerName(QByteArrayView line)
{
    // Blanks before the bracket and inside it are dropped and text after it is ignored, so " [
    // Main ] x" names the section "Main".
    line = line.trimmed();
    if (!line.startsWith('['))
        return std::nullopt;
    const qsizetype close = line.indexOf(']');
    if (close < 0)
        return std::nullopt;
    // The bracket was found at index 1 or later, so the length is never negative; "[]" gives an
    // empty name.
    return line.sliced(1, close - 1).trimmed();
}

// Both members are views into the line they were cut from and last only while that line is
// unchanged.
struct KeyLine
{
    QByteArrayView key;
    QByteArrayView value;
};

std::optional<KeyLine> keyLine(QByteArrayView line)
{
    const QByteArrayView trimmed = line.trimmed();
    if (trimmed.isEmpty() || trimmed.startsWith(';'))
        return std::nullopt;
    // The first equals sign splits the line, so "a=b=c" is the key "a" with the value "b=c".
    const qsizetype eq = trimmed.indexOf('=');
    if (eq < 0)
        return std::nullopt;
    return KeyLine{trimmed.first(eq).trimmed(), trimmed.sliced(eq + 1).trimmed()};
}

/// A value never breaks its line.
QByteArray oneLine(const QString& value)
{
    // A line break left inside would come back on the next read as a line of its own, perhaps as
    // another key or a header.
    QByteArray bytes = value.toUtf8();
    bytes.replace('\r', ' ').replace('\n', ' ');
    return bytes;
}

// Asked before saving because a rename needs write permission on the folder, not on the file it
// replaces.
bool readOnly(const QString& fileName)
{
    const QByteArray path = QFile::encodeName(fileName);
    struct stat st
    {
    };
    if (::stat(path.constData(), &st) != 0)
        return false; // a new file; the folder decides
    // The superuser may write anything; a file without any write permission is still meant to stay as it is.
    if (::geteuid() == 0)
        return (st.st_mode & 0222) == 0;
    return ::access(path.constData(), W_OK) != 0;
}

} // namespace

IniFile::IniFile(QString fileName) : m_fileName(std::move(fileName))
{
    QFile file(m_fileName);
    if (!file.open(QIODevice::ReadOnly))
        return;
    const QByteArray content = file.readAll();
    // Splitting empty content would give one empty line, which a save would then write out.
    if (content.isEmpty())
        return;
    m_lines = content.split('\n');
    // "a\nb\n" splits into "a", "b" and an empty rest. The rest is dropped because updateFile ends
    // each line itself, and the file would otherwise gain a blank line with each save.
    if (content.endsWith('\n'))
        m_lines.removeLast();
    for (QByteArray& line : m_lines) {
        if (line.endsWith('\r')) {
            line.chop(1);
            // One such line is enough for updateFile to end all lines this way.
            m_crlf = true;
        }
    }
}

// When a section name occurs twice, the first header wins for reading and writing alike.
qsizetype IniFile::findSection(QByteArrayView section) const
{
    for (qsizetype i = 0; i < m_lines.size(); ++i) {
        const auto name = headerName(m_lines[i]);
        if (name && sameName(*name, section))
            return i;
    }
    return -1;
}

qsizetype IniFile::sectionEnd(qsizetype header) const
{
    qsizetype i = header + 1;
    while (i < m_lines.size() && !headerName(m_lines[i]))
        ++i;
    return i;
}

// Of duplicate keys the first counts, and the search stops at the next header.
qsizetype IniFile::findKey(qsizetype header, QByteArrayView key) const
{
    const qsizetype end = sectionEnd(header);
    for (qsizetype i = header + 1; i < end; ++i) {
        const auto kv = keyLine(m_lines[i]);
        if (kv && sameName(kv->key, key))
            return i;
    }
    return -1;
}

QString IniFile::readString(QByteArrayView section, QByteArrayView key, const QString& def) const
{
    const qsizetype header = findSection(section);
    if (header < 0)
        return def;
    const qsizetype at = findKey(header, key);
    if (at < 0)
        return def;
    // keyLine has a value here, since findKey only returns lines it accepted.
    QByteArrayView value = keyLine(m_lines[at])->value;
    // The size test keeps a lone quote character from counting as both ends of a pair.
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
        value = value.sliced(1, value.size() - 2);
    return QString::fromUtf8(value);
}

int IniFile::readInteger(QByteArrayView section, QByteArrayView key, int def) const
{
    // The null default marks a missing key. An empty value ends at def too, because parseInteger
    // refuses empty text.
    const QString text = readString(section, key, QString());
    if (text.isNull())
        return def;
    return parseInteger(text.toUtf8()).value_or(def);
}

void IniFile::writeString(QByteArrayView section, QByteArrayView key, const QString& value)
{
    const QByteArray line = key.toByteArray() + '=' + oneLine(value);
    const qsizetype header = findSection(section);
    if (header < 0) {
        m_lines.append('[' + section.toByteArray() + ']');
        m_lines.append(line);
        return;
    }
    const qsizetype at = findKey(header, key);
    if (at >= 0) {
        // The whole line is replaced, so the key takes the caller's spelling and blanks around the
        // equals sign go.
        m_lines[at] = line;
        return;
    }
    // After the section's last line that is not blank, so the blank line before the next section stays.
    qsizetype insertAt = sectionEnd(header);
    // With the header at 0, a key at 1, a blank line at 2 and the next header at 3, the new key
    // goes in at 2. In a section of blank lines only, it lands right below the header.
    while (insertAt > header + 1 && m_lines[insertAt - 1].trimmed().isEmpty())
        --insertAt;
    m_lines.insert(insertAt, line);
}

void IniFile::writeInteger(QByteArrayView section, QByteArrayView key, int value)
{
    writeString(section, key, QString::number(value));
}

void IniFile::updateFile() const
{
    // Throws on each call, so nothing after a call to it runs.
    auto fail = [this](const QString& reason) {
        throw EIniFileException(QStringLiteral("Unable to write to %1: %2").arg(m_fileName, reason));
    };
    if (readOnly(m_fileName))
        fail(QStringLiteral("the file is read-only"));
    const QByteArray eol = m_crlf ? QByteArrayLiteral("\r\n") : QByteArrayLiteral("\n");
    QByteArray content;
    for (const QByteArray& line : m_lines)
        content += line + eol;
    // Written beside and renamed into place: a failed write (a full disk) leaves the earlier file whole.
    if (const QString why = saveWhole(m_fileName, content); !why.isEmpty())
        fail(why);
}

QList<QByteArray> IniFile::sections() const
{
    QList<QByteArray> names;
    for (const QByteArray& line : m_lines) {
        if (const auto name = headerName(line))
            names.append(name->toByteArray());
    }
    return names;
}

// Looks only into the first section of that name; a key that occurs twice is listed twice.
QList<QByteArray> IniFile::keys(QByteArrayView section) const
{
    QList<QByteArray> names;
    const qsizetype header = findSection(section);
    if (header < 0)
        return names;
    const qsizetype end = sectionEnd(header);
    for (qsizetype i = header + 1; i < end; ++i) {
        if (const auto kv = keyLine(m_lines[i]))
            names.append(kv->key.toByteArray());
    }
    return names;
}

// The whole text must be the number: a blank or other stray character anywhere gives nothing.
std::optional<int> IniFile::parseInteger(QByteArrayView text)
{
    qsizetype i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) {
        negative = text[i] == '-';
        ++i;
    }
    int base = 10;
    if (i < text.size() && text[i] == '$') {
        base = 16;
        ++i;
    } else if (i + 1 < text.size() && text[i] == '0' && (text[i + 1] == 'x' || text[i + 1] == 'X')) {
        base = 16;
        i += 2;
    }
    // A sign or prefix with no digit after it, such as "-" or "0x", is no number.
    if (i >= text.size())
        return std::nullopt;
    quint64 value = 0;
    // A minus allows one more in decimal: -2147483648 fits, 2147483648 does not.
    const quint64 limit = base == 16 ? 0xFFFFFFFFull : (negative ? 0x80000000ull : 0x7FFFFFFFull);
    for (; i < text.size(); ++i) {
        const char c = text[i];
        int digit;
        if (c >= '0' && c <= '9')
            digit = c - '0';
        else if (base == 16 && c >= 'a' && c <= 'f')
            digit = c - 'a' + 10;
        else if (base == 16 && c >= 'A' && c <= 'F')
            digit = c - 'A' + 10;
        else
            return std::nullopt;
        value = value * quint64(base) + quint64(digit);
        // Tested after each digit, so value is within 32 bits before the next multiplication and
        // cannot overflow its 64.
        if (value > limit)
            return std::nullopt;
    }
    // Negating in unsigned arithmetic also works for 0x80000000, where a signed negation would
    // overflow. "$FFFFFFFF" comes out as -1.
    quint32 bits = quint32(value);
    if (negative)
        bits = 0u - bits;
    return qint32(bits);
}

} // namespace kelvory
