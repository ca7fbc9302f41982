// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Kelvory developers

#include "ui/TimeSpinEdit.h"

#include "core/Exceptions.h"
#include "events/TimeTexts.h"

#include <QKeyEvent>
#include <QLineEdit>

#include <optional>

namespace kelvory {

namespace {

std::optional<QTime> readable(const QString& text, const TimeFormats& formats)
{
    try {
        return TimeTexts::readTime(text.trimmed(), formats);
    } catch (const EConvertError&) {
        return std::nullopt;
    }
}

} // namespace

TimeSpinEdit::TimeSpinEdit(const TimeFormats& formats, const Clock& clock, QWidget* parent)
    : QAbstractSpinBox(parent), m_formats(formats), m_time(clock.time())
{
    m_time = QTime(m_time.hour(), m_time.minute());
    setAccelerated(true);
    setWrapping(true);
    connect(lineEdit(), &QLineEdit::textEdited, this, &TimeSpinEdit::typed);
    connect(this, &QAbstractSpinBox::editingFinished, this, &TimeSpinEdit::finish);
    showTime();
}

void TimeSpinEdit::setTime(const QTime& time)
{
    m_time = QTime(time.hour(), time.minute());
    showTime();
}

void TimeSpinEdit::showTime()
{
    const QString text = TimeTexts::minuteText(m_time, m_formats);
    if (lineEdit()->text() == text)
        return;
    const int cursor = lineEdit()->cursorPosition();
    m_setting = true;
    lineEdit()->setText(text);
    lineEdit()->setCursorPosition(std::min(cursor, int(text.size())));
    m_setting = false;
}

void TimeSpinEdit::stepBy(int steps)
{
    // The cursor before the first digit of the minutes steps the hours. The minutes start where the text of
    // another minute of the hour, one that differs in both digits, first differs: in any digits the locale uses.
    const QString text = TimeTexts::minuteText(m_time, m_formats);
    const QString other = TimeTexts::minuteText(QTime(m_time.hour(), (m_time.minute() + 11) % 60), m_formats);
    qsizetype minuteAt = 0;
    while (minuteAt < text.size() && minuteAt < other.size() && text[minuteAt] == other[minuteAt])
        ++minuteAt;
    const bool hours = minuteAt < text.size() && lineEdit()->cursorPosition() < minuteAt;
    const int seconds = hours ? steps * 3600 : steps * 60;
    m_time = m_time.addSecs(seconds);
    showTime();
    emit timeEdited(m_time);
}

QValidator::State TimeSpinEdit::validate(QString& input, int&) const
{
    if (readable(input, m_formats))
        return QValidator::Acceptable;
    // Digits, separators, blanks and letters of a marker may still become a time.
    return input.size() <= 16 ? QValidator::Intermediate : QValidator::Invalid;
}

void TimeSpinEdit::fixup(QString& input) const
{
    input = TimeTexts::minuteText(m_time, m_formats);
}

void TimeSpinEdit::typed(const QString& text)
{
    if (m_setting)
        return;
    if (const auto t = readable(text, m_formats)) {
        m_time = QTime(t->hour(), t->minute());
        emit timeEdited(m_time);
    }
}

void TimeSpinEdit::finish()
{
    // What was typed becomes the minute text of the time it reads as; an unreadable text gives way.
    typed(lineEdit()->text());
    showTime();
}

void TimeSpinEdit::focusOutEvent(QFocusEvent* event)
{
    QAbstractSpinBox::focusOutEvent(event);
    showTime();
}

void TimeSpinEdit::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        finish();
        event->ignore();
        return;
    }
    QAbstractSpinBox::keyPressEvent(event);
}

} // namespace kelvory
