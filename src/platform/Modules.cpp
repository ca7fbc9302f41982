// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Kelvory developers

#include "platform/Modules.h"

#include "platform/NetModule.h"

#include <QFileInfo>
#include <QLibrary>

#include <map>
#include <mutex>
#include <string>

namespace kelvory {

namespace {

struct Loaded
{
    QLibrary* library = nullptr; ///< never unloaded: what it made may outlive any one user
    QString error;
};

/// The folders a module is looked for in: the program's own (the build tree puts the modules beside the
/// programs), then the private library folder, relative to the program (any install prefix) and as installed.
QStringList moduleFolders()
{
    QStringList folders;
    const QString program = QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath();
    if (!program.isEmpty()) {
        const QString bin = QFileInfo(program).absolutePath();
        folders << bin << QFileInfo(bin + QStringLiteral("/" KELVORY_MODULES_FROM_BIN)).absoluteFilePath();
    }
    const QString installed = QStringLiteral(KELVORY_MODULES_DIR);
    if (!folders.contains(installed))
        folders << installed;
    return folders;
}

Loaded load(const char* module)
{
    Loaded out;
    QStringList tried;
    for (const QString& folder : moduleFolders()) {
        const QString file = folder + u'/' + QString::fromLatin1(module) + QStringLiteral(".so");
        if (!QFileInfo::exists(file)) {
            tried << file;
            continue;
        }
        auto* library = new QLibrary(file);
        if (library->load()) {
            out.library = library;
            return out;
        }
        // A module that is there but does not load is the answer: an older one further on would not fit.
        out.error = library->errorString();
        delete library;
        return out;
    }
    out.error = QStringLiteral("%1.so is not installed (looked for %2)")
                    .arg(QString::fromLatin1(module), tried.join(QStringLiteral(", ")));
    return out;
}

} // namespace

QFunctionPointer moduleSymbol(const char* module, const char* symbol, QString* error)
{
    static std::mutex mutex;
    static std::map<std::string, Loaded> modules;
    const std::lock_guard lock(mutex);
    auto found = modules.find(module);
    if (found == modules.end())
        found = modules.emplace(module, load(module)).first;
    const Loaded& loaded = found->second;
    if (!loaded.library) {
        if (error)
            *error = QStringLiteral("cannot load %1: %2").arg(QString::fromLatin1(module), loaded.error);
        return nullptr;
    }
    const QFunctionPointer address = loaded.library->resolve(symbol);
    if (!address && error)
        *error = QStringLiteral("cannot load %1: it lacks %2 (another version of Kelvory's?)")
                     .arg(QString::fromLatin1(module), QString::fromLatin1(symbol));
    return address;
}

} // namespace kelvory

namespace kelvory::net {

Network* network(QString* error)
{
    const auto entry = reinterpret_cast<Network* (*)()>(moduleSymbol("kelvory-net", "kelvory_net_module_v1", error));
    return entry ? entry() : nullptr;
}

} // namespace kelvory::net
