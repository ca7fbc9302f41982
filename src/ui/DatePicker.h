// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Kelvory developers

#pragma once

#include "core/Clock.h"
#include "platform/RegionalFormats.h"

#include <QDate>
#include <QWidget>

class QCalendarWidget;
class QLabel;
class QLineEdit;
class QToolButton;

namespace kelvory {

/// A date field with a drop-down month calendar: the week starts on Sunday, Saturday and Sunday are grey, the
/// selected day is teal with white figures, no week numbers and no mark for today; day and month names are
/// the system's short names. Picking a day closes the calendar and puts the day's short-date text into the
/// field.
class DatePicker : public QWidget
{
    Q_OBJECT

  public:
    /// clock: the day the calendar opens on for a field that holds no day.
    DatePicker(const TimeFormats& formats, const Clock& clock, QWidget* parent = nullptr);

    QString text() const;
    /// Sets the field's text from code; emits nothing.
    void setText(const QString& text);
    /// Grey text shown while the field is empty.
    void setPlaceholderText(const QString& text);
    QLineEdit* lineEdit() const { return m_edit; }
    /// The name screen readers give the field and its drop button.
    void setFieldName(const QString& name);
    QToolButton* dropButton() const { return m_button; }
    /// The drop-down calendar, shown by the drop button; made at its first use.
    QCalendarWidget* calendar() const;
    QWidget* popup() const;

    void showPopup();
    void hidePopup();

  signals:
    /// The user picked a day (text: its short-date text) or typed into the field.
    void textEdited(const QString& text);
    /// The escape key in the field.
    void escapePressed();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void pick(const QDate& day);
    void buildPopup();
    void showMonth();

    TimeFormats m_formats;
    const Clock& m_clock;
    QLineEdit* m_edit;
    QToolButton* m_button;
    QWidget* m_popup = nullptr;
    QCalendarWidget* m_calendar = nullptr;
    QLabel* m_month = nullptr;
};

} // namespace kelvory
