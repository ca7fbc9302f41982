// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Kelvory developers

#pragma once

#include <QObject>

namespace kelvory {

class Connection;
class Cursor;

/// The one owner of the two cursors' reopening. Whoever wrote the file says so here; a reopening asked for
/// while a dispatch run holds the cursors waits until the run ends, and several asked for meanwhile make one.
class StoreRefresh : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY(StoreRefresh)

  public:
    StoreRefresh(Connection& connection, Cursor& listCursor, Cursor& controllerCursor, QObject* parent = nullptr);

    Connection& connection() const { return m_connection; }
    Cursor& listCursor() const { return m_list; }
    Cursor& controllerCursor() const { return m_controller; }

    /// The file was written (by this program or another): both cursors are reopened now, or when the hold
    /// ends.
    void wrote();
    /// Closes and reopens the connection, then both cursors; held like a reopening.
    void reconnect();

    /// Keeps reopenings for later while it lives: a dispatch run works on the cursors it reopens itself.
    class Hold
    {
      public:
        explicit Hold(StoreRefresh& owner) : m_owner(&owner) { m_owner->acquire(); }
        Hold(Hold&& other) noexcept : m_owner(other.m_owner) { other.m_owner = nullptr; }
        Hold(const Hold&) = delete;
        Hold& operator=(const Hold&) = delete;
        Hold& operator=(Hold&&) = delete;
        ~Hold();

      private:
        StoreRefresh* m_owner;
    };
    [[nodiscard]] Hold hold() { return Hold(*this); }
    bool held() const { return m_holds > 0; }
    /// How many reopenings ran (for tests).
    int refreshes() const { return m_refreshes; }

  signals:
    /// A hold began where there was none; views may wait for its end before they follow the cursors.
    void holdBegan();
    /// The last hold ended, after its reopening.
    void holdEnded();

  private:
    void acquire();
    void release();
    void refreshNow();

    Connection& m_connection;
    Cursor& m_list;
    Cursor& m_controller;
    int m_holds = 0;
    bool m_refreshDue = false;
    bool m_reconnectDue = false;
    int m_refreshes = 0;
};

} // namespace kelvory
