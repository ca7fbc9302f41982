// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Kelvory developers

#pragma once

#include <QChar>
#include <QDate>
#include <QString>
#include <QTime>

#include <optional>

#include <vector>

/// The pieces of a strftime pattern, shared by the C library's texts and the texts earlier versions wrote.
namespace kelvory::PatternTokens {

struct Token
{
    bool field = false;
    QString literal;  ///< when !field
    QChar conversion; ///< when field
    QChar flag;       ///< '-', '_', '0', '^', '#' or null
    QChar modifier;   ///< 'E', 'O' or null
};

using Tokens = std::vector<Token>;

/// Adds text to the last literal, or a new literal after a field.
void appendLiteral(Tokens& tokens, const QString& text);

/// A conversion after its '%': %%, %n and %t are literals, any other a field.
void appendConversion(Tokens& tokens, QChar conversion, QChar flag, QChar modifier);

/// Removes the seconds field: with a unit after the seconds ("%S초") the unit goes with it, else the
/// separator before it (":%S").
Tokens withoutSeconds(Tokens t);

/// a, a space, then b: a date and a time read as one text.
Tokens joined(Tokens a, const Tokens& b);

/// The fields a text was read into.
struct Fields
{
    std::optional<int> year, yearDigits, month, day, hour24, hour12, minute, second;
    std::optional<bool> pm;
};

/// The time of day the fields name, if they name a whole one.
std::optional<QTime> timeOf(const Fields& p);

/// A two-digit year as the year within 50 years of today.
int windowedYear(int twoDigits, const QDate& today);

} // namespace kelvory::PatternTokens
