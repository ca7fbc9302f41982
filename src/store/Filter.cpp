// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Kelvory developers

#include "store/Filter.h"

#include "store/EventRecord.h"

namespace kelvory {

namespace {

// Turns filter text into conditions and conditions back into text. Filter::parse runs a Parser,
// which walks the text once from left to right with a single position that its small steps move
// forward. A step that fails leaves its reason in the parser, and run turns reason and position
// into the error message. Filter::text writes the same form, so its result can be parsed again.
class Parser
{
  public:
    explicit Parser(const QString& text) : m_text(text) {}

    // Alternates conditions and "and" until the text ends after a condition. Text of blanks alone
    // succeeds with no conditions; an "and" at the very end fails, because another condition must
    // follow it.
    bool run(Filter* out, QString* error)
    {
        skipBlanks();
        if (atEnd())
            return true;
        for (;;) {
            if (!condition(out))
                return fail(error);
            skipBlanks();
            if (atEnd())
                return true;
            if (!keyword(QStringLiteral("and")))
                return fail(error, QStringLiteral("'and' expected"));
        }
    }

  private:
    // Reads one parenthesized condition and appends it to out only after the closing parenthesis,
    // so a broken condition is not added.
    bool condition(Filter* out)
    {
        if (!expect(u'('))
            return failWith(QStringLiteral("'(' expected"));
        skipBlanks();
        const qsizetype start = m_pos;
        while (!atEnd() && (m_text[m_pos].isLetterOrNumber() || m_text[m_pos] == u'_'))
            ++m_pos;
        const QString name = m_text.mid(start, m_pos - start);
        const int column = columnIndex(name);
        if (name.isEmpty())
            return failWith(QStringLiteral("column name expected"));
        if (column < 0)
            return failWith(QStringLiteral("unknown column '%1'").arg(name));
        skipBlanks();
        if (!expect(u'='))
            return failWith(QStringLiteral("'=' expected"));
        skipBlanks();
        if (!expect(u'\''))
            return failWith(QStringLiteral("quoted text expected"));
        QString value;
        for (;;) {
            if (atEnd())
                return failWith(QStringLiteral("unterminated quoted text"));
            const QChar c = m_text[m_pos++];
            if (c == u'\'') {
                // Two quotes in a row stand for one quote in the value, and a single one ends it:
                // 'it''s' gives it's, and '' gives an empty value.
                if (!atEnd() && m_text[m_pos] == u'\'') {
                    value += c;
                    ++m_pos;
                    continue;
                }
                break;
            }
            value += c;
        }
        skipBlanks();
        if (!expect(u')'))
            return failWith(QStringLiteral("')' expected"));
        out->conditions.push_back({column, value.toUtf8()});
        return true;
    }

    // Matches the word in any letter case and skips the blanks after it; without a match the
    // position stays put. The end of the text, a blank or an opening parenthesis may follow, so
    // "and(" is taken.
    bool keyword(const QString& word)
    {
        if (m_text.mid(m_pos, word.size()).compare(word, Qt::CaseInsensitive) != 0)
            return false;
        const qsizetype after = m_pos + word.size();
        // "and" must stand alone: "andx" or "and(" without a blank is another word.
        if (after < m_text.size() && !m_text[after].isSpace() && m_text[after] != u'(')
            return false;
        m_pos = after;
        skipBlanks();
        return true;
    }

    bool expect(QChar c)
    {
        if (atEnd() || m_text[m_pos] != c)
            return false;
        ++m_pos;
        return true;
    }

    void skipBlanks()
    {
        while (!atEnd() && m_text[m_pos].isSpace())
            ++m_pos;
    }

    bool atEnd() const { return m_pos >= m_text.size(); }

    bool failWith(const QString& reason)
    {
        m_reason = reason;
        return false;
    }

    // Without a reason it reports the one failWith left. Positions count from 1 and name where
    // reading stopped: in "(REPEAT='x') or" that is the o, at position 14.
    bool fail(QString* error, const QString& reason = {})
    {
        if (!reason.isEmpty())
            m_reason = reason;
        if (error)
            *error = QStringLiteral("%1 at position %2").arg(m_reason).arg(m_pos + 1);
        return false;
    }

    // A reference, not a copy: the text must outlive the parser.
    const QString& m_text;
    qsizetype m_pos = 0;
    QString m_reason;
};

} // namespace

// Parses into a local filter first, so *out keeps its former conditions when the text is wrong.
bool Filter::parse(const QString& text, Filter* out, QString* error)
{
    Filter parsed;
    Parser parser(text);
    if (!parser.run(&parsed, error))
        return false;
    *out = std::move(parsed);
    return true;
}

QString Filter::text() const
{
    // A quote inside a text is written twice, so any text makes a filter of the one form.
    QString out;
    for (const Condition& condition : conditions) {
        if (!out.isEmpty())
            out += QStringLiteral(" and ");
        out += QLatin1Char('(') + columnNames()[condition.column] + QStringLiteral("='") +
               QString::fromUtf8(condition.value).replace(u'\'', QStringLiteral("''")) + QStringLiteral("')");
    }
    return out;
}

} // namespace kelvory
