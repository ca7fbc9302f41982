#include "scheduler/DueSounds.h"

#include "store/Connection.h"
#include "store/EventWrites.h"

#include <algorithm>

namespace kelvory {

std::vector<QString> dueSoundFiles(Connection& connection, const std::deque<DueMinute>& minutes,
                                   const QString& defaultSoundFile)
{
    std::vector<QString> out;
    if (!connection.connected())
        return out;
    try {
        for (const DueMinute& minute : minutes) {
            for (QString sound : EventWrites::soundPathsDue(connection, minute.date, minute.minute)) {
                if (sound.isEmpty())
                    sound = defaultSoundFile;
                if (std::find(out.begin(), out.end(), sound) == out.end())
                    out.push_back(sound);
            }
        }
    } catch (const std::exception&) {
        // Only a head start: the run reads its rows itself and plays what it finds.
    }
    return out;
}

} // namespace kelvory
