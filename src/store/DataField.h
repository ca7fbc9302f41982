#pragma once

#include "store/Cursor.h"

#include <QObject>
#include <QPointer>
#include <QString>

namespace kelvory {

/// A data-bound field: shows one column of its cursor's current row. It reloads when the current row changes,
/// the cursor opens, and at Edit, Post and the dropping of a pending row; a set text marks it changed, and at
/// Post a changed field writes its text into the row. Windows bind their controls to it.
class DataField : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY(DataField)

  public:
    DataField(Cursor* cursor, const QString& column, QObject* parent = nullptr);
    ~DataField() override;

    const QString& text() const { return m_text; }
    /// Sets the shown text and marks the field changed; the cursor takes it at the next Post.
    void setText(const QString& text);
    bool modified() const { return m_modified; }
    int column() const { return m_column; }
    Cursor* cursor() const { return m_cursor; }

    /// What typing into the control does: the cursor enters Edit first, then the text is set.
    void typed(const QString& text);
    /// The escape key: the field shows the row's text again.
    void escape() { reload(); }

    /// Reads the text from the cursor's current row and clears the changed mark.
    void reload();
    /// Called by a cursor that goes away.
    void unbind();

  signals:
    void textChanged(const QString& text);

  private:
    QPointer<Cursor> m_cursor;
    int m_column;
    QString m_text;
    bool m_modified = false;
};

} // namespace kelvory
