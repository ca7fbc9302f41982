// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Kelvory developers

#pragma once

#include <QString>
#include <QStringList>

#include <span>

namespace kelvory {

/// The texts of EVENT that carry an action; any other text means alert and sound only.
namespace EventKind {
inline const QString RunProgram = QStringLiteral("Run Program");
inline const QString OpenWebsite = QStringLiteral("Open Website");
inline const QString OnlyAlarm = QStringLiteral("Only Alarm");
inline const QString Shutdown = QStringLiteral("Shutdown");
inline const QString Restart = QStringLiteral("Restart");
inline const QString KillProgram = QStringLiteral("Kill Program");
inline const QString Download = QStringLiteral("Download");
} // namespace EventKind

/// What a kind of event does at its minute besides the alert and the sound.
enum class KindAction
{
    None,
    RunProgram,
    OpenWebsite,
    Shutdown,
    Restart,
    KillProgram,
    Download,
};

/// One of the seven texts of EVENT and what goes with it.
struct EventKindInfo
{
    QString text; ///< as stored in EVENT, compared whole and case-sensitively
    KindAction action;
    bool takesPath;    ///< EVENTPATH names its program, page, process or address
    bool browsable;    ///< the path is a local file chosen with a file dialog
    bool onQuick;      ///< offered on the wizard's "Quick" page
    QString ctlOption; ///< kelvory-ctl's option for it, or empty
};

/// The seven kinds in the order of the wizard's Step 1 list.
std::span<const EventKindInfo> eventKinds();
/// The kind of that EVENT text, or nullptr for any other text (an alarm without action).
const EventKindInfo* findKind(const QString& text);
/// The texts of the kinds, all seven or those offered on "Quick", in order.
QStringList kindTexts(bool quickOnly = false);
/// What the windows show for an EVENT text: a kind's name in the user's language, any other text as it is.
QString kindLabel(const QString& text);
/// The EVENT text for what a field shows: a kind's shown name gives its stored text, any other text itself.
QString kindFromLabel(const QString& label);

} // namespace kelvory
