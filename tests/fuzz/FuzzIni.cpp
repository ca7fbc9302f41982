// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Kelvory developers

// The INI readers: FORM.INI through IniFile, and the settings file through the settings loader, on any bytes.
#include "FuzzSupport.h"

#include "host/Settings.h"
#include "ui/IniFile.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <cstdlib>

namespace {

QString folder()
{
    static const QString path = [] {
        const QString p =
            QDir::tempPath() + QStringLiteral("/kelvory-fuzz-ini-%1").arg(QCoreApplication::applicationPid());
        QDir().mkpath(p + QStringLiteral("/kelvory"));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(p));
        return p;
    }();
    return path;
}

void put(const QString& path, const std::uint8_t* data, std::size_t size)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        std::abort();
    f.write(reinterpret_cast<const char*>(data), qint64(size));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace kelvory;
    const QString form = folder() + QStringLiteral("/FORM.INI");
    put(form, data, size);
    IniFile ini(form);
    for (const QByteArray& section : ini.sections()) {
        for (const QByteArray& key : ini.keys(section)) {
            ini.readString(section, key, QString());
            ini.readInteger(section, key, -1);
        }
    }
    IniFile::parseInteger(QByteArrayView(reinterpret_cast<const char*>(data), qsizetype(size)));
    // A value written is read back as written, and the file keeps what it had.
    ini.writeInteger("Form4", "Left", 123);
    if (ini.readInteger("Form4", "Left", 0) != 123)
        fuzz::broken();
    ini.updateFile();
    if (IniFile(form).readInteger("Form4", "Left", 0) != 123)
        fuzz::broken();

    put(Settings::filePath(), data, size);
    Settings::load();
    return 0;
}
