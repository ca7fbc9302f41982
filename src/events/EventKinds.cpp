#include "events/EventKinds.h"

#include <array>

namespace kelvory {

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
