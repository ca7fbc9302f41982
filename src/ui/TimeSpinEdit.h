// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Kelvory developers

#pragma once

#include "core/Clock.h"
#include "platform/RegionalFormats.h"

#include <QAbstractSpinBox>
#include <QTime>

namespace kelvory {

/// A time spin edit without seconds. Its text is always the minute text of its time (the one the clock shows
/// at that minute); the arrows, the arrow keys and the wheel step the hours or the minutes, whichever the
/// cursor stands in. Typed text such as "9:30" is read as a time once it reads as one.
class TimeSpinEdit : public QAbstractSpinBox
{
    Q_OBJECT

  public:
    /// Holds clock's minute until set.
    TimeSpinEdit(const TimeFormats& formats, const Clock& clock, QWidget* parent = nullptr);

    QTime time() const { return m_time; }
    /// Sets the time from code; emits nothing.
    void setTime(const QTime& time);

    void stepBy(int steps) override;
    QValidator::State validate(QString& input, int& pos) const override;
    void fixup(QString& input) const override;

  signals:
    /// The user changed the time (typing, stepping); the text is the minute text of the new time.
    void timeEdited(const QTime& time);

  protected:
    StepEnabled stepEnabled() const override { return StepUpEnabled | StepDownEnabled; }
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void showTime();
    void typed(const QString& text);
    void finish();

    TimeFormats m_formats;
    QTime m_time;
    bool m_setting = false;
};

} // namespace kelvory
