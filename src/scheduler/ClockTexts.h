// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Kelvory developers

#pragma once

#include "core/Clock.h"
#include "platform/RegionalFormats.h"

#include <QDateTime>
#include <QObject>
#include <QString>

namespace kelvory {

/// A text shared between windows: setting the value it holds changes nothing; a different value notifies.
class TextField : public QObject
{
    Q_OBJECT

  public:
    explicit TextField(const QString& initial, QObject* parent = nullptr) : QObject(parent), m_text(initial) {}
    const QString& text() const { return m_text; }
    void setText(const QString& text);

  signals:
    void changed(const QString& text);

  private:
    QString m_text;
};

/// The date text (Edit2), the time text (Edit1) and the minute text (Edit3) that the clock rewrites once a
/// second in the user's regional formats.
class ClockTexts : public QObject
{
    Q_OBJECT

  public:
    explicit ClockTexts(const Clock& clock, QObject* parent = nullptr);

    TextField Edit1{QStringLiteral("Edit1")}; ///< time text
    TextField Edit2{QStringLiteral("Edit2")}; ///< date text
    TextField Edit3{QStringLiteral("Edit3")}; ///< minute text

    /// Where the texts read the time.
    const Clock& clock() const { return m_clock; }
    void setFormats(const TimeFormats& formats) { m_formats = formats; }
    const TimeFormats& formats() const { return m_formats; }

    /// One tick: date text, time text, clock line, minute text, in this order. Cannot fail.
    void tick();
    /// The moments of the tick before the last one and of the last one (invalid before the ticks).
    const QDateTime& previousTick() const { return m_previousTick; }
    const QDateTime& lastTick() const { return m_lastTick; }
    /// The moment the minute text belongs to: the last tick's, or now before the first tick.
    QDateTime current() const { return m_lastTick.isValid() ? m_lastTick : m_clock.now(); }
    /// The day the minute text belongs to.
    QDate today() const { return current().date(); }

  signals:
    /// The clock line for the main window: time text, ",  ", date text, both read afresh.
    void clockLine(const QString& line);
    /// The tick's texts are all written.
    void ticked();

  private:
    const Clock& m_clock;
    TimeFormats m_formats;
    QDateTime m_previousTick;
    QDateTime m_lastTick;
};

} // namespace kelvory
