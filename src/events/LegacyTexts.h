// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Kelvory developers

#pragma once

#include "platform/RegionalFormats.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QTime>

/// The clock texts as earlier versions rendered them, from the locale's patterns by a renderer of their own
/// (no era years, no alternative digits, %r and %x as in the C locale). Files they wrote keep these texts,
/// so what they differ in from the C library's texts is still read and still fires.
namespace kelvory::LegacyTexts {

QString render(const QString& pattern, const QDateTime& moment, const TimeFormats& formats);
QString dateText(const QDate& day, const TimeFormats& formats);
QString timeText(const QTime& time, const TimeFormats& formats);
QString minuteText(const QTime& time, const TimeFormats& formats);
QString minuteText(const QDate& day, const QTime& time, const TimeFormats& formats);
QStringList minuteTexts(const TimeFormats& formats);
/// The minute text of the described program: the first five characters of the long-time text, the same for
/// 10:28 in the morning and in the evening under a 12-hour clock ("10:28"), "9:05:" where hours have one digit.
/// Its files still fire at each minute whose text begins so, as they did: the first of the day, in practice.
QString fiveCharacterMinute(const QTime& time, const TimeFormats& formats);
QString minutePattern(const QString& timePattern);
QDate readDate(const QString& text, const TimeFormats& formats, const QDate& today);
QTime readTime(const QString& text, const TimeFormats& formats);
QDateTime readDateTime(const QString& text, const TimeFormats& formats, const QDate& today);

} // namespace kelvory::LegacyTexts
