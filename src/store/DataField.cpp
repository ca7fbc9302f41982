/*
 * Keeps one cell's text apart from the row, so a user can change it before it is written, and
 * emits textChanged only when the text differs. The constructor attaches the field to its cursor
 * and the destructor detaches it, unless unbind has cleared the pointer.
 */
#include "store/DataField.h"

#include "core/Exceptions.h"
#include "store/Cursor.h"

namespace kelvory {

DataField::DataField(Cursor* cursor, const QString& column, QObject* parent)
    : QObject(parent), m_cursor(cursor), m_column(columnIndex(column))
{
    if (m_column < 0)
        throw EDatabaseError(QStringLiteral("Field '%1' not found").arg(column));
    if (m_cursor) {
        m_cursor->attachField(this);
        m_text = m_cursor->fieldText(m_column);
    }
}

DataField::~DataField()
{
    if (m_cursor)
        m_cursor->detachField(this);
}

void DataField::setText(const QString& text)
{
    // Set before the comparison, so setting the same text still counts as a change.
    m_modified = true;
    if (text == m_text)
        return;
    m_text = text;
    emit textChanged(m_text);
}

void DataField::typed(const QString& text)
{
    // Edit comes first because fields reload at Edit, which would discard a text set earlier.
    if (m_cursor)
        m_cursor->Edit();
    setText(text);
}

void DataField::reload()
{
    const QString fresh = m_cursor ? m_cursor->fieldText(m_column) : QString();
    m_modified = false;
    if (fresh == m_text)
        return;
    m_text = fresh;
    emit textChanged(m_text);
}

void DataField::unbind()
{
    m_cursor = nullptr;
    m_modified = false;
}

} // namespace kelvory
