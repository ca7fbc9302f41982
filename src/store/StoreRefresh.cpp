// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Kelvory developers

#include "store/StoreRefresh.h"

#include "core/Guard.h"
#include "store/StoreOps.h"

namespace kelvory {

StoreRefresh::StoreRefresh(Connection& connection, Cursor& listCursor, Cursor& controllerCursor, QObject* parent)
    : QObject(parent), m_connection(connection), m_list(listCursor), m_controller(controllerCursor)
{
}

StoreRefresh::Hold::~Hold()
{
    if (m_owner)
        m_owner->release();
}

void StoreRefresh::wrote()
{
    if (held()) {
        m_refreshDue = true;
        return;
    }
    refreshNow();
}

void StoreRefresh::reconnect()
{
    if (held()) {
        m_reconnectDue = true;
        return;
    }
    m_reconnectDue = false;
    m_refreshDue = false;
    ++m_refreshes;
    ReconnectStore(m_connection, m_list, m_controller);
}

void StoreRefresh::refreshNow()
{
    m_refreshDue = false;
    ++m_refreshes;
    RefreshCursors(m_list, m_controller);
}

void StoreRefresh::acquire()
{
    if (m_holds++ == 0)
        emit holdBegan();
}

void StoreRefresh::release()
{
    if (--m_holds > 0)
        return;
    // Ends in a destructor: a failing reopening goes to the application-wide handler, and the cursors come
    // back at the next one.
    guarded([this] {
        if (m_reconnectDue)
            reconnect();
        else if (m_refreshDue)
            refreshNow();
    });
    // Counted again: a hold taken during the reopening leaves holdEnded to its own release.
    if (m_holds == 0)
        guarded([this] { emit holdEnded(); });
}

} // namespace kelvory
