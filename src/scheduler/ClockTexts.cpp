// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Kelvory developers

#include "scheduler/ClockTexts.h"

#include "events/TimeTexts.h"

namespace kelvory {

void TextField::setText(const QString& text)
{
    if (text == m_text)
        return;
    m_text = text;
    emit changed(m_text);
}

ClockTexts::ClockTexts(const Clock& clock, QObject* parent)
    : QObject(parent), m_clock(clock), m_formats(TimeFormats::fromEnvironment())
{
}

void ClockTexts::tick()
{
    const QDateTime now = m_clock.now();
    m_previousTick = m_lastTick;
    m_lastTick = now;
    const QString date = TimeTexts::render(m_formats.dateFormat, now, m_formats);
    Edit2.setText(date);
    const QString time = TimeTexts::render(m_formats.timeFormat, now, m_formats);
    Edit1.setText(time);
    // Read afresh; in the same second at the same offset from UTC the texts are the ones just made.
    const QDateTime again = m_clock.now();
    const bool sameSecond = again.toSecsSinceEpoch() == now.toSecsSinceEpoch() &&
                            again.offsetFromUtc() == now.offsetFromUtc() && again.timeSpec() == now.timeSpec();
    emit clockLine((sameSecond ? time : TimeTexts::render(m_formats.timeFormat, again, m_formats)) +
                   QStringLiteral(",  ") +
                   (sameSecond ? date : TimeTexts::render(m_formats.dateFormat, again, m_formats)));
    Edit3.setText(TimeTexts::minuteText(now.date(), now.time(), m_formats));
    emit ticked();
}

} // namespace kelvory
