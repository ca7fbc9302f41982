// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Kelvory developers

#pragma once

#include "platform/RegionalFormats.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QTime>

namespace kelvory::TimeTexts {

/// A strftime pattern rendered by the C library in the formats' locale (strftime_l), as `date` renders it:
/// era years, alternative digits and names included.
QString render(const QString& pattern, const QDateTime& moment, const TimeFormats& formats);

/// Whether the long time counts the hours 1 to 12 (%I or %l).
bool twelveHourClock(const TimeFormats& formats);
/// The short-date text of a day.
QString dateText(const QDate& day, const TimeFormats& formats);
/// The long-time text of a time of today (the program's clock's day: a zone name in the pattern is today's).
QString timeText(const QTime& time, const TimeFormats& formats);
/// The minute text: the long-time text without its seconds field (hour, separator, minutes, and the marker
/// where the format has one), of a time of today. Every TIME the program writes comes from here.
QString minuteText(const QTime& time, const TimeFormats& formats);
/// The minute text at a moment of that day: a zone name in the pattern is the one in force then.
QString minuteText(const QDate& day, const QTime& time, const TimeFormats& formats);
/// Every minute text of today, 00:00 to 23:59, each as minuteText writes it.
QStringList minuteTexts(const TimeFormats& formats);
/// The long-time pattern without its seconds field, e.g. "%I:%M:%S %p" -> "%I:%M %p"; %r, %X and %x are
/// spelled out as the formats' locale spells them.
QString minutePattern(const QString& timePattern, const TimeFormats& formats = {});

/// The readers take what the renderers write (native digits, era years, names and markers as the locale's
/// C library writes them) and what earlier versions wrote (LegacyTexts), with blanks and letter case loose.
/// A short-date text read back; two-digit years fall within 50 years of today. Raises EConvertError
/// "'<text>' is not a valid date".
QDate readDate(const QString& text, const TimeFormats& formats, const QDate& today);
/// A time text read as a time of day: the long-time form, the minute form, or plain H:MM[:SS]. Raises
/// EConvertError "'<text>' is not a valid time".
QTime readTime(const QString& text, const TimeFormats& formats);
/// A short-date text, blanks, and a time text. Raises EConvertError "'<text>' is not a valid date and time".
QDateTime readDateTime(const QString& text, const TimeFormats& formats, const QDate& today);

} // namespace kelvory::TimeTexts
