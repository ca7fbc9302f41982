#include "scheduler/DueSounds.h"

#include "store/Connection.h"
#include "store/Sql.h"

#include <algorithm>

namespace kelvory {

std::vector<QString> dueSoundFiles(Connection& connection, const std::deque<DueMinute>& minutes,
                                   const QString& defaultSoundFile)
{
    std::vector<QString> out;
    sqlite3* db = connection.handle();
    if (!db)
        return out;
    try {
        sql::Statement statement(db,
                                 "SELECT COALESCE(CAST(SOUNDPATH AS TEXT),'') FROM QRD "
                                 "WHERE CAST(COMPLETIONDATE AS TEXT) = ? AND CAST(TIME AS TEXT) = ? ORDER BY rowid");
        for (const DueMinute& minute : minutes) {
            statement.bind(1, minute.date);
            statement.bind(2, minute.minute);
            while (statement.step()) {
                const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement.get(), 0));
                QString sound = text ? QString::fromUtf8(text) : QString();
                if (sound.isEmpty())
                    sound = defaultSoundFile;
                if (std::find(out.begin(), out.end(), sound) == out.end())
                    out.push_back(sound);
            }
            sqlite3_reset(statement.get());
        }
    } catch (const std::exception&) {
        // Only a head start: the run reads its rows itself and plays what it finds.
    }
    return out;
}

} // namespace kelvory
