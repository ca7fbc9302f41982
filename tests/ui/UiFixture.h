// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Kelvory developers

#pragma once

#include "app/Project1.h"
#include "core/Clock.h"
#include "platform/RegionalFormats.h"
#include "scheduler/ClockTexts.h"

#include <QDateTime>
#include <QMessageBox>
#include <QString>
#include <QTemporaryDir>

#include <memory>
#include <vector>

namespace kelvory::test {

/// A box the program showed, answered at once.
struct ShownBox
{
    QMessageBox::Icon icon;
    QString title;
    QString text;
};

/// A fresh working folder made by kelvory-init and made current, its own lock folder, and every message box
/// recorded instead of shown.
class UiFixture
{
  public:
    UiFixture();
    ~UiFixture();
    QString path(const QString& name) const { return m_dir.filePath(name); }
    /// Runs SQL on the folder's qrd.mdb from outside the program.
    void sql(const QString& text) const;
    std::vector<ShownBox> boxes;

  private:
    QTemporaryDir m_dir;
    QTemporaryDir m_runtime;
    QString m_previousDir;
    QByteArray m_previousRuntime;
};

/// The program's catalogues for the languages the environment names (LANGUAGE, LC_ALL, ...) as main installs
/// them, taken out again at the end of the scope; language() is the one installed, empty for English.
class Translated
{
  public:
    Translated();
    ~Translated();
    Translated(const Translated&) = delete;
    Translated& operator=(const Translated&) = delete;
    QString language() const { return m_language; }

  private:
    QString m_language;
};

/// The formats of a German desktop: 22.12.2026 and 09:05:00.
TimeFormats german();

/// Starts the program on the current folder as main starts it, then makes what follows the main window's first
/// paint as that paint makes it, the windows staying hidden: every window exists when it is Running.
Project1::Outcome startAsUsers(Project1& project);

/// Starts the program's windows on the current folder as startAsUsers does, with the data host's once-a-second tick
/// stopped and the program's clock standing where the test puts it, in German formats, so the test ticks by hand;
/// null when the program did not start.
std::shared_ptr<ScopedClock> startHandClocked(Project1& project);

/// One column of every row of the fixture's qrd.mdb, in rowid order; NULL reads as nullText.
QStringList column(const UiFixture& fx, const char* name, const QString& nullText = QStringLiteral("<null>"));

} // namespace kelvory::test
