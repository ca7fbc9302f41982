// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Kelvory developers

#pragma once

#include "core/Clock.h"
#include "events/RepeatWords.h"
#include "platform/RegionalFormats.h"
#include "ui/GradientPanel.h"

#include <QDate>
#include <QList>
#include <QTime>

class QComboBox;
class QLabel;
class QRadioButton;
class QSpinBox;
class QToolButton;

namespace kelvory {

class DatePicker;

/// The wizard's custom repeat editor: a panel over Step 2's page. Every N days, weeks (on which weekdays),
/// months (on a day, or on the n-th or last weekday) or years; ends never, on a date or after N times; a line
/// that reads the rule back in words as it is chosen.
class RuleEditor : public GradientPanel
{
    Q_OBJECT

  public:
    RuleEditor(const TimeFormats& formats, const Clock& clock, QWidget* parent);

    /// Shows the choice for an event at start/time and takes the focus; `replaces` names a rule the editor
    /// cannot show, which OK replaces.
    void open(const RepeatWords::Choice& choice, const QDate& start, const QTime& time,
              const QString& replaces = QString());
    /// What the controls choose now.
    RepeatWords::Choice choice() const;
    /// The REPEAT text of the choice.
    QString ruleText() const { return RepeatWords::ruleText(choice()); }

    QSpinBox* every;
    QComboBox* unit;
    QList<QToolButton*> days; ///< Monday to Sunday
    QRadioButton* onDay;
    QSpinBox* monthDay;
    QRadioButton* onWeekday;
    QComboBox* ordinal;
    QComboBox* weekday;
    QComboBox* ends;
    DatePicker* until;
    QSpinBox* count;
    QLabel* countLabel;
    QLabel* wordsLine;
    QToolButton* okButton;
    QToolButton* cancelButton;

  signals:
    void accepted(const kelvory::RepeatWords::Choice& choice);
    void cancelled();

  protected:
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void showUnit();
    void update();
    void finish(bool ok);

    TimeFormats m_formats;
    const Clock& m_clock;
    QDate m_start;
    QTime m_time;
    QString m_replaces;
    RepeatWords::Choice m_shown;
    QList<QWidget*> m_weekRow;
    QList<QWidget*> m_monthRows;
    bool m_filling = false;
};

} // namespace kelvory
