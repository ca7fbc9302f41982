// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Kelvory developers

#pragma once

#include <QApplication>

namespace kelvory {

/// The application object. Its notify() is the last safety net: an error that escapes any event handler is
/// handed to the application-wide handler instead of crossing Qt's event dispatch.
class Application : public QApplication
{
    Q_OBJECT

  public:
    Application(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;
};

} // namespace kelvory
