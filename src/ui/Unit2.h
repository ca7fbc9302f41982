// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Kelvory developers

#pragma once

#include "events/RepeatWords.h"
#include "store/EventDraft.h"
#include "ui/OpenDialog.h"
#include "ui/WindowDrag.h"

#include <QList>
#include <QPixmap>
#include <QPoint>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace kelvory {

class ClockPicker;
class ClockTexts;
class DatePicker;
class GradientPanel;
class NotesEditor;
class PageControl;
class RuleEditor;
class StoreRefresh;
class TFormSize;
class TimeSpinEdit;

/// The event wizard: frameless, hidden until the main window opens it to add or to edit the ListCursor's row.
/// "Step 1" takes what an event needs, "Step 2" what it may have, "Quick" makes a quick alarm, and arriving
/// on "Finish" saves.
class TForm2 : public QWidget
{
    Q_OBJECT

  public:
    TForm2(StoreRefresh& refresh, const ClockTexts& clock, const QList<QPixmap>& images, const QString& placementFile,
           QWidget* parent = nullptr);
    ~TForm2() override;

    /// Selects the first page ("Step 1") without a save.
    void selectFirstPage();
    int currentPage() const;
    /// Enables or disables the "Quick" page.
    void setQuickPageEnabled(bool on);
    bool quickPageEnabled() const;
    /// What the user has entered: the event being added or edited.
    const EventDraft& draft() const { return m_draft; }
    /// Where a drag asks the window to go; the placement component adjusts it.
    void setMoveFilter(std::function<QPoint(const QPoint&)> filter) { m_drag->setMoveFilter(std::move(filter)); }

    /// Remembers the wizard's place in FORM.INI and holds it inside the work area.
    TFormSize* FormSize1 = nullptr;

    // Frame.
    GradientPanel* AdvPanel6;
    QToolButton* RzToolButton1; ///< close
    PageControl* RzPageControl1;
    QWidget* TabSheet1; ///< "Step 1"
    QWidget* TabSheet2; ///< "Step 2"
    QWidget* TabSheet4; ///< "Quick"
    QWidget* TabSheet3; ///< "Finish"
    QWidget* Panel1;    ///< never visible: the writers of TIME and PRIORITY
    QLineEdit* DBEdit4; ///< TIME
    QLineEdit* DBEdit5; ///< PRIORITY
    /// Shown when a save could not be made, with the reason.
    QLabel* SaveMessage;
    OpenDialog OpenDialog1; ///< event path (Step 1 and Quick)
    OpenDialog OpenDialog2; ///< sound file

    // "Step 1".
    QLineEdit* DBEdit1; ///< SUBJECT
    DatePicker* DBPlannerDatePicker2;
    TimeSpinEdit* AdvSpinEdit1;
    ClockPicker* RzTimePicker1;
    QComboBox* DBComboBox2; ///< EVENT
    QLineEdit* DBEdit3;     ///< EVENTPATH
    QToolButton* SpeedButton3;

    // "Step 2".
    QComboBox* ComboBox1;    ///< priority
    QComboBox* DBComboBox3;  ///< REPEAT: "Never" to "Yearly", then "Custom…"
    QLabel* RepeatWords1;    ///< the rule in words, under the list
    RuleEditor* RuleEditor1; ///< over the page while "Custom…" is being chosen
    QComboBox* DBComboBox4;  ///< the warning before the event
    QLineEdit* DBEdit2;      ///< SOUNDPATH
    QToolButton* SpeedButton2;
    NotesEditor* DBAdvMemo1; ///< NOTES

    // "Quick".
    DatePicker* DBPlannerDatePicker1;
    QComboBox* DBComboBox1; ///< EVENT
    QLineEdit* DBEdit6;     ///< EVENTPATH
    QToolButton* RzToolButton2;
    QLineEdit* DBEdit7; ///< SUBJECT, never visible
    ClockPicker* RzTimePicker2;
    QPushButton* RzToolButton3; ///< "Done"

    // Handlers.
    void FormShow();
    void FormClose();
    void RzToolButton1Click();
    void RzPageControl1Change();
    void AdvSpinEdit1Change();
    void RzTimePicker1SetTime();
    void RzTimePicker2SetTime();
    void ComboBox1Change();
    void DBComboBox2Change();
    void DBComboBox1Change();
    void DBComboBox3Change();
    void DBComboBox4Change();
    void SpeedButton3Click();
    void RzToolButton2Click();
    void SpeedButton2Click();
    void RzToolButton3Click();

  public slots:
    /// Opens on "Step 1" with "Quick" enabled for a new event, or brings the wizard forward.
    void openForAdd();
    /// Opens on "Step 1" on the event as it was read, then disables "Quick"; or brings the wizard forward.
    void openForEdit(qint64 rowid, const kelvory::RowTexts& texts);

  signals:
    /// The wizard was closed; the main window shows itself.
    void closed();

  protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    enum class Mode
    {
        Add,
        Edit,
    };
    struct Binding
    {
        Column column;
        QObject* control;
        std::function<void(const QString&)> show;
    };
    /// Sizes the save message's strip, and the wizard with it, to the message shown.
    void fitSaveMessage();
    /// Goes to the next (1) or previous (-1) enabled step.
    void stepPage(int step);
    void buildStep1();
    void buildStep2();
    void buildQuick();
    void buildFinish();
    void bind(Column column, QObject* control, std::function<void(const QString&)> show);
    void typed(Column column, QObject* control, const QString& text);
    void showColumn(Column column, const QObject* except);
    void showDraft();
    void write(Column column, const QString& text);
    void escape(Column column);
    /// Escape in a field that takes back what was typed: takes it back, or closes the wizard when nothing was.
    void escapeOrClose(Column column);
    void takesBackOnEscape(QLineEdit* field, Column column);
    void zoneOfTheDay();
    void startDraft(EventDraft draft);
    void markMissing(QWidget* field);
    void clearMissing();
    bool momentPassed() const;
    QString browse(OpenDialog& dialog, const QString& kind);
    void save();
    /// Opens the custom repeat editor on the draft's rule.
    void openRuleEditor();
    void ruleChosen(const RepeatWords::Choice& choice);
    /// Writes the warning's minutes (0: none).
    void setAdvance(int minutes);
    void showAdvance(const QString& stored);
    /// Shows the REPEAT text in the list and the words line.
    void showRepeat(const QString& repeat);
    /// The draft's date, or today where it does not read.
    QDate draftDay() const;
    QTime draftTime() const;
    /// A rule stands on its first day on or after the draft's date: false when it has none there.
    bool onFirstDay();
    void showFailure(const QString& text);
    QString todayText() const;
    QString nowMinuteText() const;

    StoreRefresh& m_refresh;
    const ClockTexts& m_clock;
    QList<QPixmap> m_images;
    QHash<QObject*, Column> m_escapeTakesBack; ///< text fields whose Escape takes their typing back first
    EventDraft m_draft;
    std::vector<Binding> m_bindings;
    std::optional<RepeatWords::Choice> m_ruleOpened; ///< what the editor opened on, when the rule was one
    QWidget* m_missing = nullptr;                    ///< the Step 1 field Finish found empty, marked until typed into
    bool m_quickShowsAlarm = false;
    bool m_selectingQuietly = false;
    Mode m_mode = Mode::Add;
    WindowDrag* m_drag = new WindowDrag(this);
};

} // namespace kelvory
