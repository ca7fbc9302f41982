// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Kelvory developers

#include "scheduler/DueSounds.h"

#include "store/Connection.h"
#include "store/EventReads.h"
#include "store/EventRecord.h"

#include <algorithm>

namespace kelvory {

std::vector<QString> dueSoundFiles(Connection& connection, const std::deque<DueMinute>& minutes,
                                   const QString& defaultSoundFile)
{
    std::vector<QString> out;
    if (!connection.connected())
        return out;
    const auto add = [&](QString sound) {
        if (sound.isEmpty())
            sound = defaultSoundFile;
        if (std::find(out.begin(), out.end(), sound) == out.end())
            out.push_back(sound);
    };
    try {
        // Asked at each minute's change: while the shared read stands for the file, its rows are looked
        // through in memory instead of the table being read again.
        if (const auto rows = connection.currentSnapshot()) {
            for (const DueMinute& minute : minutes) {
                const Filter due = Dispatcher::dueFilter(minute);
                for (int slot = 0; slot < rows->slotCount(); ++slot) {
                    if (rows->slotLive(slot) && due.holdsFor(*rows, slot))
                        add(rows->slotText(slot, int(Column::SOUNDPATH)));
                }
            }
            return out;
        }
        for (const DueMinute& minute : minutes) {
            for (const QString& sound : EventReads::soundPathsDue(connection, minute.date, minute.minute))
                add(sound);
        }
    } catch (const std::exception&) {
        // Only a head start: the run reads its rows itself and plays what it finds.
    }
    return out;
}

} // namespace kelvory
