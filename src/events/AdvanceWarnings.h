// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Kelvory developers

#pragma once

#include "platform/RegionalFormats.h"
#include "store/Snapshot.h"

#include <QDateTime>
#include <QHash>
#include <QString>

#include <vector>

namespace kelvory {

/// The warnings before events (ADVANCE minutes). A warning is due from its minute until its event's minute: one
/// whose minute passed while the program was not running, or while the clock jumped, is given as soon as the
/// program sees it, so long as its event is still ahead; a warning whose event passed too is not given (the event
/// itself is missed, and told of as any missed event is). Each occurrence is warned of once.
namespace AdvanceWarnings {

/// A warning due now.
struct Due
{
    qint64 rowid = -1;
    QString key;       ///< the occurrence's identity: the row, its subject and its stored date and time
    QDateTime eventAt; ///< the event's minute (wall clock, UTC as a plain container)
    int minutesAhead = 0;
    QString text;  ///< "in 15 minutes: Dentist at 10:00"
    QString sound; ///< SOUNDPATH
};

/// The warnings due at now among the rows: ADVANCE read by advanceMinutes, the event's date and time in the
/// formats; a row whose texts do not read gives none.
std::vector<Due> due(const Snapshot& rows, const QDateTime& now, const TimeFormats& formats);

/// The identity of a row's occurrence: another date or time (the series moved on, the user re-timed it) is
/// another occurrence, with a warning of its own.
QString occurrenceKey(qint64 rowid, const RowTexts& row);

/// "15 minutes", "1 hour", "1 hour 30 minutes", "2 days", "1 day 3 hours", translated.
QString durationText(int minutes);
/// "in 15 minutes: Dentist at 10:00"; an event of another day than now's adds its date: "... at 10:00, 05.01.2027".
QString warningText(const QString& subject, int minutesAhead, const QString& time, const QString& date, bool otherDay);

/// The warnings given, kept in a small file beside the event file, so that a warning given before a restart is
/// not given again after it: a line for each, "<event's minute> <key's hash>". Entries whose event lies more
/// than a day in the past are dropped at each write.
class Ledger
{
  public:
    explicit Ledger(QString path = {}) : m_path(std::move(path)) {}
    /// The file beside an event file: "<event file>.warned".
    static QString pathFor(const QString& eventFile);

    /// Reads the file once (later calls do nothing); a missing or unreadable file gives none.
    void load();
    bool given(const QString& key) const;
    /// Records the warning, before it is shown: a failure to write it is returned (then it is still recorded for
    /// this run of the program), else an empty text.
    QString record(const QString& key, const QDateTime& eventAt, const QDateTime& now);

  private:
    QString m_path;
    bool m_loaded = false;
    QHash<QByteArray, QDateTime> m_given; ///< key's hash -> the event's minute
};

} // namespace AdvanceWarnings

} // namespace kelvory
