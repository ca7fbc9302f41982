#pragma once

#include <QList>
#include <QPixmap>
#include <QWidget>

namespace kelvory {

class ClockTexts;
class Cursor;

/// The event wizard: frameless, hidden until "Add" or "Edit" opens it.
class TForm2 : public QWidget
{
    Q_OBJECT

public:
    TForm2(Cursor& listCursor, Cursor& controllerCursor, const ClockTexts& clock, const QList<QPixmap>& images,
           QWidget* parent = nullptr);

    /// Selects the first page ("Step 1").
    void selectFirstPage() { m_page = 0; }
    int currentPage() const { return m_page; }
    /// Enables or disables the "Quick" page.
    void setQuickPageEnabled(bool on) { m_quickEnabled = on; }
    bool quickPageEnabled() const { return m_quickEnabled; }

public slots:
    /// Opens on a row just inserted on the ListCursor.
    void openForAdd();
    /// Opens on the ListCursor's current row.
    void openForEdit();

signals:
    /// The wizard was closed: the main window shows again.
    void closed();

private:
    Cursor& m_list;
    Cursor& m_controller;
    const ClockTexts& m_clock;
    int m_page = 0;
    bool m_quickEnabled = true;
};

} // namespace kelvory
