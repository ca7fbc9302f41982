// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Kelvory developers

#pragma once

#include "platform/SessionExit.h"

#include <QObject>
#include <QString>

#include <memory>

namespace kelvory {

/// Ends the user's session or the machine's run, as the exit action of a reminder. The request goes to the
/// SessionExit; a refused request leaves its error number in LastError.
class TWinExit : public QObject
{
    Q_OBJECT

  public:
    enum TWinExitType
    {
        ewLogoff,
        ewReboot,
        ewShutDown,
        ewPowerOff,
        ewpowshut
    };
    Q_ENUM(TWinExitType)

    /// The exit flags, as Windows' ExitWindowsEx numbers them.
    static constexpr uint EWX_LOGOFF = 0;
    static constexpr uint EWX_SHUTDOWN = 1;
    static constexpr uint EWX_REBOOT = 2;
    static constexpr uint EWX_FORCE = 4;
    static constexpr uint EWX_POWEROFF = 8;

    /// A null system means logind on the system bus.
    explicit TWinExit(QObject* owner = nullptr, std::shared_ptr<SessionExit> system = nullptr);

    TWinExitType ExitWinType() const { return m_exitWinType; }
    void setExitWinType(TWinExitType type) { m_exitWinType = type; }
    bool Unconditional() const { return m_unconditional; }
    void setUnconditional(bool unconditional) { m_unconditional = unconditional; }
    /// "Error: <number>" after a refused request; a later success keeps it.
    const QString& LastError() const { return m_lastError; }

    /// ewLogoff 0, ewReboot 2, ewShutDown 1, ewPowerOff 8, ewpowshut 12; Unconditional ors in EWX_FORCE.
    static uint flagsFor(TWinExitType type, bool unconditional);
    uint Flags() const { return flagsFor(m_exitWinType, m_unconditional); }

    /// 3: neither of the Windows families, so no process privilege is adjusted.
    int PlatformKind() const { return 3; }

    /// Linux has no per-process shutdown privilege to switch on: logind asks polkit on each request. So this
    /// succeeds without doing anything, and Execute never calls it.
    bool SetPrivilege(const QString& name, bool enable);

    /// Requests the exit for the current flags: EWX_POWEROFF or EWX_SHUTDOWN power off (a desktop user has no
    /// use for halting without power-off), EWX_REBOOT reboots, anything else logs off; EWX_FORCE is passed on as
    /// force. Returns whether the system accepted it, once it answered; the event loop runs while it decides, so
    /// the clock and the alert go on. Raises nothing.
    bool Execute();

  private:
    std::shared_ptr<SessionExit> m_system;
    TWinExitType m_exitWinType = ewReboot;
    bool m_unconditional = false;
    QString m_lastError;
};

} // namespace kelvory
