#pragma once

#include "platform/RegionalFormats.h"

#include <QDateTime>
#include <QObject>
#include <QString>

#include <memory>

namespace kelvory {

/// Where the clock reads the time; tests drive minutes, midnight and clock jumps through their own.
class ClockSource
{
  public:
    virtual ~ClockSource() = default;
    virtual QDateTime now() const = 0;
};

class SystemClock : public ClockSource
{
  public:
    QDateTime now() const override { return QDateTime::currentDateTime(); }
};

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
    explicit ClockTexts(QObject* parent = nullptr);

    TextField Edit1{QStringLiteral("Edit1")}; ///< time text
    TextField Edit2{QStringLiteral("Edit2")}; ///< date text
    TextField Edit3{QStringLiteral("Edit3")}; ///< minute text

    void setSource(std::shared_ptr<ClockSource> source) { m_source = std::move(source); }
    const ClockSource& source() const { return *m_source; }
    void setFormats(const TimeFormats& formats) { m_formats = formats; }
    const TimeFormats& formats() const { return m_formats; }

    /// One tick: date text, time text, clock line, minute text, in this order. Cannot fail.
    void tick();
    /// The moments of the tick before the last one and of the last one (invalid before the ticks).
    const QDateTime& previousTick() const { return m_previousTick; }
    const QDateTime& lastTick() const { return m_lastTick; }
    /// The moment the minute text belongs to: the last tick's, or now before the first tick.
    QDateTime current() const { return m_lastTick.isValid() ? m_lastTick : m_source->now(); }
    /// The day the minute text belongs to.
    QDate today() const { return current().date(); }

  signals:
    /// The clock line for the main window: time text, ",  ", date text, both read afresh.
    void clockLine(const QString& line);
    /// The tick's texts are all written.
    void ticked();

  private:
    std::shared_ptr<ClockSource> m_source;
    TimeFormats m_formats;
    QDateTime m_previousTick;
    QDateTime m_lastTick;
};

} // namespace kelvory
