#include "events/EventKinds.h"

#include <array>

namespace kelvory {

std::span<const EventKindInfo> eventKinds()
{
    static const std::array<EventKindInfo, 7> kinds = {{
        {QStringLiteral("Run Program"), KindAction::RunProgram, true, true, true, QStringLiteral("--run")},
        {QStringLiteral("Open Website"), KindAction::OpenWebsite, true, false, true, QStringLiteral("--open")},
        {QStringLiteral("Only Alarm"), KindAction::None, false, false, true, QString()},
        {QStringLiteral("Shutdown"), KindAction::Shutdown, false, false, true, QStringLiteral("--shutdown")},
        {QStringLiteral("Restart"), KindAction::Restart, false, false, true, QStringLiteral("--restart")},
        {QStringLiteral("Kill Program"), KindAction::KillProgram, true, true, false, QStringLiteral("--kill")},
        {QStringLiteral("Download"), KindAction::Download, true, false, true, QStringLiteral("--download")},
    }};
    return kinds;
}

const EventKindInfo* findKind(const QString& text)
{
    for (const EventKindInfo& kind : eventKinds()) {
        if (kind.text == text)
            return &kind;
    }
    return nullptr;
}

QStringList kindTexts(bool quickOnly)
{
    QStringList out;
    for (const EventKindInfo& kind : eventKinds()) {
        if (!quickOnly || kind.onQuick)
            out << kind.text;
    }
    return out;
}

} // namespace kelvory
