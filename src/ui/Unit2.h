#pragma once

#include "app/Windows.h"

#include <QWidget>

namespace kelvory {

/// The event wizard: frameless, hidden until "Add" or "Edit" opens it.
class TForm2 : public QWidget
{
    Q_OBJECT

public:
    explicit TForm2(Windows& windows, QWidget* parent = nullptr);

private:
    Windows& m_windows;
};

} // namespace kelvory
