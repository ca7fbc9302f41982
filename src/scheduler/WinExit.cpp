// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Kelvory developers

#include "scheduler/WinExit.h"

namespace kelvory {

TWinExit::TWinExit(QObject* owner, std::shared_ptr<SessionExit> system)
    : QObject(owner), m_system(system ? std::move(system) : std::make_shared<LogindSessionExit>())
{
}

uint TWinExit::flagsFor(TWinExitType type, bool unconditional)
{
    // EWX_LOGOFF is 0, so a type outside the cases still yields a plain log-off.
    uint flags = EWX_LOGOFF;
    switch (type) {
    case ewLogoff:
        flags = EWX_LOGOFF;
        break;
    case ewReboot:
        flags = EWX_REBOOT;
        break;
    case ewShutDown:
        flags = EWX_SHUTDOWN;
        break;
    case ewPowerOff:
        flags = EWX_POWEROFF;
        break;
    case ewpowshut:
        // This type carries force by itself, 8 | 4 = 12, so it is forced even while Unconditional
        // is off.
        flags = EWX_POWEROFF | EWX_FORCE;
        break;
    }
    if (unconditional)
        flags |= EWX_FORCE;
    return flags;
}

bool TWinExit::SetPrivilege(const QString& /*name*/, bool /*enable*/)
{
    return true;
}

bool TWinExit::Execute()
{
    const uint flags = Flags();
    const bool force = (flags & EWX_FORCE) != 0;
    uint code = 0;
    bool accepted = false;
    // Log-off has no bit of its own to test for, so it is what remains when no power or reboot bit
    // is set: 12 powers off with force, 4 logs off with force.
    if (flags & (EWX_POWEROFF | EWX_SHUTDOWN))
        accepted = m_system->powerOff(force, &code);
    else if (flags & EWX_REBOOT)
        accepted = m_system->reboot(force, &code);
    else
        accepted = m_system->logOff(force, &code);
    // The number is read only after a refusal; one for which the system sets no code reads "Error:
    // 0".
    if (!accepted)
        m_lastError = QStringLiteral("Error: ") + QString::number(code);
    return accepted;
}

} // namespace kelvory
