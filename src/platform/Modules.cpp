// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Kelvory developers

#include "platform/Modules.h"

#include "platform/NetModule.h"

#include <QFileInfo>
#include <QLibrary>

#include <functional>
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

Loaded open(QLibrary* library)
{
    Loaded out;
    if (library->load())
        out.library = library;
    else {
        out.error = library->errorString();
        delete library;
    }
    return out;
}

Loaded loadModule(const char* module)
{
    Loaded out;
    QStringList tried;
    for (const QString& folder : moduleFolders()) {
        const QString file = folder + u'/' + QString::fromLatin1(module) + QStringLiteral(".so");
        if (!QFileInfo::exists(file)) {
            tried << file;
            continue;
        }
        // A module that is there but does not load is the answer: an older one further on would not fit.
        return open(new QLibrary(file));
    }
    out.error = QStringLiteral("%1.so is not installed (looked for %2)")
                    .arg(QString::fromLatin1(module), tried.join(QStringLiteral(", ")));
    return out;
}

/// One library's symbol, the library loaded at the first call for it and kept; name: how errors call it.
QFunctionPointer symbolOf(const char* name, const char* symbol, QString* error, const std::function<Loaded()>& load)
{
    static std::mutex mutex;
    static std::map<std::string, Loaded> libraries;
    const std::lock_guard lock(mutex);
    auto found = libraries.find(name);
    if (found == libraries.end())
        found = libraries.emplace(name, load()).first;
    const Loaded& loaded = found->second;
    if (!loaded.library) {
        if (error)
            *error = QStringLiteral("cannot load %1: %2").arg(QString::fromLatin1(name), loaded.error);
        return nullptr;
    }
    const QFunctionPointer address = loaded.library->resolve(symbol);
    if (!address && error)
        *error = QStringLiteral("cannot load %1: it lacks %2 (another version?)")
                     .arg(QString::fromLatin1(name), QString::fromLatin1(symbol));
    return address;
}

} // namespace

QFunctionPointer moduleSymbol(const char* module, const char* symbol, QString* error)
{
    return symbolOf(module, symbol, error, [module] { return loadModule(module); });
}

QFunctionPointer librarySymbol(const char* soname, const char* symbol, QString* error)
{
    return symbolOf(soname, symbol, error, [soname] { return open(new QLibrary(QString::fromLatin1(soname))); });
}

} // namespace kelvory

namespace kelvory::net {

Network* network(QString* error)
{
    const auto entry = reinterpret_cast<Network* (*)()>(moduleSymbol("kelvory-net", "kelvory_net_module_v1", error));
    return entry ? entry() : nullptr;
}

} // namespace kelvory::net
