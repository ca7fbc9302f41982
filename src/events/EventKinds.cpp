// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Kelvory developers

#include "events/EventKinds.h"

#include <QCoreApplication>

#include <array>

namespace kelvory {

// Keeps the fixed table of event kinds and answers lookups by walking it in order, so the order of
// its rows is also the order of the lists shown. The table is built once, at the first call, and
// lives until the program ends; the span and the pointers handed out point into it. Stored texts
// and shown labels are kept apart: only the label functions translate.
std::span<const EventKindInfo> eventKinds()
{
    static const std::array<EventKindInfo, 7> kinds = {{
        {EventKind::RunProgram, KindAction::RunProgram, true, true, true, QStringLiteral("--run")},
        {EventKind::OpenWebsite, KindAction::OpenWebsite, true, false, true, QStringLiteral("--open")},
        {EventKind::OnlyAlarm, KindAction::None, false, false, true, QString()},
        {EventKind::Shutdown, KindAction::Shutdown, false, false, true, QStringLiteral("--shutdown")},
        {EventKind::Restart, KindAction::Restart, false, false, true, QStringLiteral("--restart")},
        {EventKind::KillProgram, KindAction::KillProgram, true, true, false, QStringLiteral("--kill")},
        {EventKind::Download, KindAction::Download, true, false, true, QStringLiteral("--download")},
    }};
    return kinds;
}

// The comparison is exact, so "shutdown" finds nothing and gives nullptr, which callers must
// expect.
const EventKindInfo* findKind(const QString& text)
{
    for (const EventKindInfo& kind : eventKinds()) {
        if (kind.text == text)
            return &kind;
    }
    return nullptr;
}

namespace {

// The stored texts are the file's; only what is shown of them is translated.
[[maybe_unused]] constexpr const char* kShownNames[] = {
    QT_TRANSLATE_NOOP("EventKind", "Run Program"), QT_TRANSLATE_NOOP("EventKind", "Open Website"),
    QT_TRANSLATE_NOOP("EventKind", "Only Alarm"),  QT_TRANSLATE_NOOP("EventKind", "Shutdown"),
    QT_TRANSLATE_NOOP("EventKind", "Restart"),     QT_TRANSLATE_NOOP("EventKind", "Kill Program"),
    QT_TRANSLATE_NOOP("EventKind", "Download"),
};

} // namespace

QString kindLabel(const QString& text)
{
    if (!findKind(text))
        return text;
    // The stored English text is itself the translation key, so each text in the table must also
    // stand in kShownNames to be picked up for translation.
    return QCoreApplication::translate("EventKind", text.toUtf8().constData());
}

QString kindFromLabel(const QString& label)
{
    // Labels are compared in the language in use now, so a label made under another language comes
    // back unchanged.
    for (const EventKindInfo& kind : eventKinds()) {
        if (kindLabel(kind.text) == label)
            return kind.text;
    }
    return label;
}

QStringList kindTexts(bool quickOnly)
{
    QStringList out;
    for (const EventKindInfo& kind : eventKinds()) {
        // With quickOnly six texts remain, as Kill Program is not offered there.
        if (!quickOnly || kind.onQuick)
            out << kind.text;
    }
    return out;
}

} // namespace kelvory
