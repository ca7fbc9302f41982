#pragma once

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

} // namespace kelvory::test
