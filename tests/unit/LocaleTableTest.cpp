// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Kelvory developers

// The clock's texts in many locales, against the `date` program: every script, the era years and native digits
// glibc has, and the common Latin formats. The locales are generated into a private folder (table_locales.sh,
// run by the fixture before this test) that LOCPATH names.
#include "events/DueTexts.h"
#include "events/LegacyTexts.h"
#include "events/TimeTexts.h"

#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>

#include <gtest/gtest.h>

#include <iostream>

using namespace kelvory;

void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

namespace {

const QDate kToday(2026, 12, 25);

/// Across the day and the year: midnight, 00:xx, noon, 12:xx, 23:59, the 1st and the 31st, a leap day, the year's
/// end, a century's change and the day Japan's era changed. Seconds are mostly not zero, so the seconds field
/// shows in the long time.
const QDateTime kMoments[] = {
    {{2026, 12, 25}, {0, 0, 0}},    {{2026, 12, 25}, {0, 7, 9}},    {{2026, 12, 25}, {9, 5, 37}},
    {{2026, 12, 25}, {11, 59, 59}}, {{2026, 12, 25}, {12, 0, 0}},   {{2026, 12, 25}, {12, 34, 56}},
    {{2026, 12, 25}, {13, 1, 2}},   {{2026, 12, 25}, {23, 59, 58}}, {{2026, 1, 1}, {0, 0, 1}},
    {{2026, 1, 31}, {18, 30, 45}},  {{2028, 2, 29}, {6, 15, 30}},   {{2026, 12, 31}, {23, 59, 59}},
    {{1999, 12, 31}, {22, 10, 11}}, {{2000, 1, 1}, {10, 20, 30}},   {{2019, 4, 30}, {10, 0, 12}},
    {{2019, 5, 1}, {10, 0, 12}},    {{2030, 7, 4}, {21, 45, 12}},
};

/// Locales whose rows from earlier versions must read and fire unchanged: the earlier renderer wrote what the C
/// library writes there, text for text.
const char* const kCommon[] = {"de_DE.UTF-8", "en_US.UTF-8", "en_GB.UTF-8", "ko_KR.UTF-8", "fr_FR.UTF-8",
                               "fr_CA.UTF-8", "ja_JP.UTF-8", "zh_CN.UTF-8", "zh_TW.UTF-8", "ru_RU.UTF-8",
                               "uk_UA.UTF-8", "es_ES.UTF-8", "it_IT.UTF-8", "pt_BR.UTF-8", "nl_NL.UTF-8",
                               "sv_SE.UTF-8", "fi_FI.UTF-8", "pl_PL.UTF-8", "cs_CZ.UTF-8", "hu_HU.UTF-8",
                               "tr_TR.UTF-8", "vi_VN.UTF-8", "id_ID.UTF-8", "el_GR.UTF-8", "he_IL.UTF-8"};

QString localeDir()
{
    return qEnvironmentVariable("LOCPATH");
}

QStringList tableLocales()
{
    QFile list(localeDir() + QStringLiteral("/locales.txt"));
    if (!list.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(list.readAll()).split(u'\n', Qt::SkipEmptyParts);
}

/// What `date` prints for each moment, through `date -f -`, in the locale.
QStringList datePrints(const QString& locale, const std::vector<QDateTime>& moments, const QString& format)
{
    QProcess date;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("LANGUAGE"));
    env.insert(QStringLiteral("LC_ALL"), locale);
    date.setProcessEnvironment(env);
    date.start(QStringLiteral("date"), {QStringLiteral("-f"), QStringLiteral("-"), QStringLiteral("+") + format});
    if (!date.waitForStarted())
        return {};
    for (const QDateTime& m : moments)
        date.write("@" + QByteArray::number(m.toSecsSinceEpoch()) + "\n");
    date.closeWriteChannel();
    if (!date.waitForFinished() || date.exitCode() != 0)
        return {};
    QStringList out = QString::fromUtf8(date.readAllStandardOutput()).split(u'\n');
    if (!out.isEmpty() && out.back().isEmpty())
        out.removeLast();
    return out;
}

qsizetype commonPrefix(const QString& a, const QString& b)
{
    qsizetype n = 0;
    while (n < a.size() && n < b.size() && a[n] == b[n])
        ++n;
    return n;
}

qsizetype commonSuffix(const QString& a, const QString& b, qsizetype limit)
{
    qsizetype n = 0;
    while (n < limit && n < a.size() && n < b.size() && a[a.size() - 1 - n] == b[b.size() - 1 - n])
        ++n;
    return n;
}

/// Whether minute is the long time without its seconds, found from `date`'s own texts alone: the long times of
/// two seconds of one minute differ in the seconds; the minute text is the long time with one
/// piece taken out that holds those seconds and no other digit, marker or zone name.
::testing::AssertionResult isWithoutSeconds(const QString& full, const QString& other, const QString& minute,
                                            const QStringList& keep)
{
    if (full == other)
        return minute == full ? ::testing::AssertionSuccess()
                              : ::testing::AssertionFailure() << "no seconds shown, yet the minute text differs";
    const qsizetype p = commonPrefix(full, other);
    const qsizetype s = commonSuffix(full, other, qMin(full.size(), other.size()) - p);
    const qsizetype removed = full.size() - minute.size();
    if (removed <= 0)
        return ::testing::AssertionFailure() << "nothing taken out";
    const qsizetype c = qMin(commonPrefix(full, minute), p);
    const qsizetype d = c + removed;
    if (d < full.size() - s || full.mid(d) != minute.mid(c))
        return ::testing::AssertionFailure() << "not the long time with the seconds taken out";
    // Digits may go only in the run of digits the seconds stand in.
    qsizetype runStart = p;
    while (runStart > c && full[runStart - 1].isDigit())
        --runStart;
    qsizetype runEnd = full.size() - s;
    while (runEnd < d && full[runEnd].isDigit())
        ++runEnd;
    const QString piece = full.mid(c, d - c);
    for (qsizetype i = c; i < d; ++i) {
        if (full[i].isDigit() && (i < runStart || i >= runEnd))
            return ::testing::AssertionFailure()
                   << "a digit besides the seconds taken out: \"" << piece.toStdString() << "\"";
    }
    for (const QString& k : keep) {
        if (!k.isEmpty() && full.contains(k) && !minute.contains(k))
            return ::testing::AssertionFailure() << "\"" << k.toStdString() << "\" taken out";
    }
    return ::testing::AssertionSuccess();
}

} // namespace

TEST(LocaleTable, ClockTextsAreWhatDatePrintsAndReadBack)
{
    const QStringList locales = tableLocales();
    ASSERT_FALSE(localeDir().isEmpty()) << "LOCPATH names no folder: run through ctest (table_locales.sh)";
    ASSERT_GE(locales.size(), 40) << "the table's locales are not generated";
    std::vector<QDateTime> moments;
    for (const QDateTime& m : kMoments)
        moments.push_back(m);
    // Beside each moment, another second of its minute: where the two long times differ are the seconds.
    for (const QDateTime& m : kMoments)
        moments.push_back(QDateTime(m.date(), QTime(m.time().hour(), m.time().minute(), m.time().second() ? 0 : 37)));
    const qsizetype n = std::size(kMoments);

    int differing = 0;
    int ambiguousLocales = 0;
    for (const QString& locale : locales) {
        SCOPED_TRACE(locale.toStdString());
        TimeFormats f;
        ASSERT_TRUE(TimeFormats::fromLocale(locale.toUtf8(), &f));
        const QStringList printed = datePrints(locale, moments, QStringLiteral("%x\x1f%X"));
        const QString minutePattern = TimeTexts::minutePattern(f.timeFormat, f);
        const QStringList minutes = datePrints(locale, moments, minutePattern);
        ASSERT_EQ(printed.size(), moments.size());
        ASSERT_EQ(minutes.size(), moments.size());
        QStringList differences;
        // Some locales count 12 hours and have no markers: their noon and midnight read alike.
        const bool ambiguous = TimeTexts::minuteText({0, 5}, f) == TimeTexts::minuteText({12, 5}, f);
        if (ambiguous) {
            ++ambiguousLocales;
            std::cout << locale.toStdString() << " writes 00:05 and 12:05 alike: \""
                      << TimeTexts::minuteText({0, 5}, f).toStdString() << "\"\n";
        }
        for (qsizetype i = 0; i < n; ++i) {
            const QDateTime& m = kMoments[i];
            const QDate day = m.date();
            const QTime minute(m.time().hour(), m.time().minute());
            SCOPED_TRACE(m.toString(Qt::ISODate).toStdString());
            const QStringList texts = printed[i].split(u'\x1f');
            const QStringList other = printed[n + i].split(u'\x1f');
            ASSERT_EQ(texts.size(), 2);
            ASSERT_EQ(other.size(), 2);

            // Character for character what `date +%x` and `date +%X` print.
            const QString date = TimeTexts::dateText(day, f);
            // The minute text is the minute pattern rendered at the moment; at another day's moment the zone
            // may differ, so it is rendered here at this one.
            const QString minuteText = TimeTexts::minuteText(day, minute, f);
            EXPECT_EQ(minuteText, TimeTexts::render(minutePattern, QDateTime(day, minute), f));
            EXPECT_EQ(TimeTexts::minuteText(minute, f),
                      TimeTexts::render(minutePattern, QDateTime(QDate::currentDate(), minute), f));
            EXPECT_EQ(date, texts[0]);
            EXPECT_EQ(TimeTexts::render(f.timeFormat, m, f), texts[1]);
            EXPECT_EQ(minuteText, minutes[i]);
            EXPECT_TRUE(isWithoutSeconds(texts[1], other[1], minuteText, {f.am, f.pm, m.timeZoneAbbreviation()}))
                << texts[1].toStdString() << " -> " << minuteText.toStdString();

            // Read back to their moment (to the minute where the long time shows no seconds; a 12-hour clock
            // without markers tells no morning from evening), and due at it.
            const QTime shown = texts[1] == other[1] ? minute : m.time();
            const auto same = [&](const QTime& read, const QTime& expected) {
                return read == expected || (ambiguous && read.isValid() && read.addSecs(12 * 3600) == expected);
            };
            EXPECT_EQ(TimeTexts::readDate(texts[0], f, kToday), day) << texts[0].toStdString();
            EXPECT_TRUE(same(TimeTexts::readTime(minuteText, f), minute)) << minuteText.toStdString();
            EXPECT_TRUE(same(TimeTexts::readTime(texts[1], f), shown)) << texts[1].toStdString();
            const QDateTime both = TimeTexts::readDateTime(texts[0] + u' ' + texts[1], f, kToday);
            EXPECT_EQ(both.date(), day);
            EXPECT_TRUE(same(both.time(), shown));
            const DueTexts due = DueTexts::check(date, minuteText, f, kToday);
            EXPECT_TRUE(due.canFallDue()) << due.problem.toStdString();
            EXPECT_EQ(due.day, day);
            EXPECT_TRUE(same(due.minute, minute));

            // What the earlier renderer wrote still reads to the same moment and is still due then.
            const QString oldDate = LegacyTexts::dateText(day, f);
            const QString oldMinute = LegacyTexts::minuteText(minute, f);
            if (oldDate != date && differences.size() < 2)
                differences << QStringLiteral("date %1 -> %2").arg(oldDate, date);
            // Both rendered on today's date, as the earlier renderer did.
            const QString todaysMinute = TimeTexts::minuteText(minute, f);
            if (oldMinute != todaysMinute && differences.size() < 2)
                differences << QStringLiteral("minute %1 -> %2").arg(oldMinute, todaysMinute);
            if (oldDate == date && oldMinute == todaysMinute)
                continue;
            const DueTexts old = DueTexts::check(oldDate, oldMinute, f, kToday);
            EXPECT_TRUE(old.canFallDue()) << old.problem.toStdString();
            EXPECT_EQ(old.day, day) << oldDate.toStdString();
            EXPECT_TRUE(same(old.minute, minute)) << oldMinute.toStdString();
        }
        if (!differences.isEmpty()) {
            ++differing;
            std::cout << "earlier texts differ in " << locale.toStdString() << ": "
                      << differences.join(QStringLiteral("; ")).toStdString() << '\n';
            for (const char* common : kCommon)
                EXPECT_NE(locale, QLatin1String(common)) << "a common locale's stored rows would change";
        }
    }
    std::cout << locales.size() << " locales, " << differing << " with texts that differ from the earlier ones, "
              << ambiguousLocales << " with a 12-hour clock without markers\n";
}
