#include "host/Settings.h"

#include <QDir>
#include <QSettings>
#include <QStandardPaths>

namespace kelvory {

QString Settings::filePath()
{
    return sync::Config::defaultFile();
}

Settings Settings::load()
{
    QSettings file(filePath(), QSettings::IniFormat);
    Settings s;
    QString downloads = QStandardPaths::writableLocation(QStandardPaths::DownloadLocation);
    if (downloads.isEmpty())
        downloads = QDir::homePath() + QStringLiteral("/Downloads");
    s.downloadFolder = file.value(QStringLiteral("DownloadFolder"), downloads).toString();
    s.homePage = file.value(QStringLiteral("HomePage"), QStringLiteral("https://kelvory.app/")).toString();
    s.sync = sync::Config::read(file, &s.syncProblem);
    return s;
}

} // namespace kelvory
