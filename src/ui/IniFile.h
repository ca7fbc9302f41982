// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Kelvory developers

#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>

#include <optional>

namespace kelvory {

/// A text file of [section] headers and key=value lines, read whole and written back whole. Section and key
/// names compare case-insensitively (ASCII); every line that is not written here (other sections, other keys,
/// comments, blank lines) is kept byte for byte.
class IniFile
{
  public:
    /// Reads the file; a missing or unreadable file reads as empty.
    explicit IniFile(QString fileName);

    const QString& fileName() const { return m_fileName; }

    /// The value with blanks around it and one pair of enclosing quotes removed, or def when the section or
    /// key is missing.
    QString readString(QByteArrayView section, QByteArrayView key, const QString& def) const;
    /// The value as a decimal or "0x"/"0X"/"$" hexadecimal integer, or def when missing or no integer.
    int readInteger(QByteArrayView section, QByteArrayView key, int def) const;

    /// Sets a value in memory: an existing key keeps its place, a new key goes after its section's last key, a
    /// new section goes at the end.
    void writeString(QByteArrayView section, QByteArrayView key, const QString& value);
    void writeInteger(QByteArrayView section, QByteArrayView key, int value);

    /// Writes the file. Throws EIniFileException naming the file when it cannot be written; a file without
    /// any write permission counts as read-only also for the superuser.
    void updateFile() const;

    /// The section names in file order, as written.
    QList<QByteArray> sections() const;
    /// The key names of a section in file order, as written.
    QList<QByteArray> keys(QByteArrayView section) const;

    /// Decimal, or hexadecimal after "0x", "0X" or "$", with an optional sign; 32 bits (hexadecimal up to
    /// FFFFFFFF, which wraps to a negative number).
    static std::optional<int> parseInteger(QByteArrayView text);

  private:
    /// Index of the header line of a section, or -1.
    qsizetype findSection(QByteArrayView section) const;
    /// Index of a key's line within the section that starts at header, or -1.
    qsizetype findKey(qsizetype header, QByteArrayView key) const;
    /// One past the section's last line (the next header or the end).
    qsizetype sectionEnd(qsizetype header) const;

    QString m_fileName;
    QList<QByteArray> m_lines; ///< without their line endings
    bool m_crlf = false;
};

} // namespace kelvory
