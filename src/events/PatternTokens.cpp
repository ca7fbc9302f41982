// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Kelvory developers

#include "events/PatternTokens.h"

namespace kelvory::PatternTokens {

// Builds token lists from pattern pieces, reshapes them, and turns parsed fields into times and
// years. Neighbouring literals are kept in one token, and withoutSeconds relies on this when it
// looks one token to either side of the seconds field. timeOf and windowedYear work on numbers
// already read and keep no state.
void appendLiteral(Tokens& tokens, const QString& text)
{
    if (!tokens.empty() && !tokens.back().field)
        tokens.back().literal += text;
    else
        tokens.push_back({false, text, {}, {}, {}});
}

void appendConversion(Tokens& tokens, QChar conversion, QChar flag, QChar modifier)
{
    switch (conversion.unicode()) {
    case '%':
        appendLiteral(tokens, QStringLiteral("%"));
        break;
    case 'n':
        appendLiteral(tokens, QStringLiteral("\n"));
        break;
    case 't':
        appendLiteral(tokens, QStringLiteral("\t"));
        break;
    default:
        tokens.push_back({true, {}, conversion, flag, modifier});
        break;
    }
}

Tokens withoutSeconds(Tokens t)
{
    for (size_t i = 0; i < t.size(); ++i) {
        if (!t[i].field || t[i].conversion != u'S')
            continue;
        const bool literalBefore = i > 0 && !t[i - 1].field;
        const bool literalAfter = i + 1 < t.size() && !t[i + 1].field;
        QString after = literalAfter ? t[i + 1].literal : QString();
        qsizetype unit = 0;
        while (unit < after.size() && !after[unit].isSpace())
            ++unit;
        // A unit touches the seconds without a space. In "%M분 %S초" the unit goes with the field
        // and the space before it is trimmed, leaving "%M분".
        if (unit > 0) {
            t[i + 1].literal = after.mid(unit);
            if (literalBefore) {
                QString& before = t[i - 1].literal;
                while (!before.isEmpty() && before.back().isSpace())
                    before.chop(1);
            }
            t.erase(t.begin() + qsizetype(i));
        } else if (literalBefore) {
            // Takes the separator and the field together: "%I:%M:%S %p" becomes "%I:%M %p", the
            // space after the seconds staying.
            t.erase(t.begin() + qsizetype(i) - 1, t.begin() + qsizetype(i) + 1);
        } else {
            t.erase(t.begin() + qsizetype(i));
        }
        // Merge literals that now touch and drop empty ones.
        Tokens merged;
        for (const Token& token : t) {
            if (!token.field && token.literal.isEmpty())
                continue;
            if (!token.field)
                appendLiteral(merged, token.literal);
            else
                merged.push_back(token);
        }
        // Returning here ends the loop over the changed list, so one seconds field is removed per
        // call.
        return merged;
    }
    return t;
}

Tokens joined(Tokens a, const Tokens& b)
{
    appendLiteral(a, QStringLiteral(" "));
    for (const Token& t : b) {
        if (t.field)
            a.push_back(t);
        else
            appendLiteral(a, t.literal);
    }
    return a;
}

int windowedYear(int twoDigits, const QDate& today)
{
    // With today in 2026, 75 gives 2075 and stays, while 80 gives 2080, beyond 2075, and becomes
    // 1980.
    int year = today.year() / 100 * 100 + twoDigits;
    if (year > today.year() + 49)
        year -= 100;
    else if (year < today.year() - 50)
        year += 100;
    return year;
}

std::optional<QTime> timeOf(const Fields& p)
{
    int hour = 0;
    if (p.hour24) {
        hour = *p.hour24;
    } else if (p.hour12) {
        if (*p.hour12 < 1 || *p.hour12 > 12)
            return std::nullopt;
        // The remainder turns 12 into 0, so 12 AM is hour 0 and 12 PM is hour 12. Without an AM/PM
        // field the hour counts as morning.
        hour = *p.hour12 % 12 + (p.pm.value_or(false) ? 12 : 0);
    } else {
        return std::nullopt;
    }
    if (!p.minute)
        return std::nullopt;
    const QTime t(hour, *p.minute, p.second.value_or(0));
    if (!t.isValid() || hour > 23)
        return std::nullopt;
    return t;
}

} // namespace kelvory::PatternTokens
