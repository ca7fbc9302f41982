#pragma once

#include "host/Windows.h"

#include <QWidget>

namespace kelvory {

/// The event wizard: frameless, hidden until "Add" or "Edit" opens it.
class TForm2 : public QWidget
{
    Q_OBJECT

public:
    explicit TForm2(Windows& windows, QWidget* parent = nullptr);

    /// Selects the first page ("Step 1").
    void selectFirstPage() { m_page = 0; }
    int currentPage() const { return m_page; }
    /// Enables or disables the "Quick" page.
    void setQuickPageEnabled(bool on) { m_quickEnabled = on; }
    bool quickPageEnabled() const { return m_quickEnabled; }

private:
    Windows& m_windows;
    int m_page = 0;
    bool m_quickEnabled = true;
};

} // namespace kelvory
