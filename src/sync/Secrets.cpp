// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Kelvory developers

// libsecret's GLib headers use "signals" as a name, which Qt defines as a keyword: they come first.
#include <libsecret/secret.h>

#include "sync/SyncConfig.h"

#include <QLibrary>

namespace kelvory::sync {

namespace {

/// libsecret, loaded at the first password lookup rather than with the program: it brings GIO and its helpers,
/// which a reminder without a sync to the Secret Service never needs. Loaded once and kept (GIO starts threads of
/// its own and is not safe to unload).
struct SecretLibrary
{
    decltype(&::secret_password_lookup_sync) secret_password_lookup_sync = nullptr;
    decltype(&::secret_password_free) secret_password_free = nullptr;
    decltype(&::g_error_free) g_error_free = nullptr;
    QString problem; ///< why it could not be loaded; empty when it was

    SecretLibrary()
    {
        QLibrary library(QStringLiteral("secret-1"), 0);
        if (!library.load()) {
            problem = library.errorString();
            return;
        }
        secret_password_lookup_sync =
            reinterpret_cast<decltype(secret_password_lookup_sync)>(library.resolve("secret_password_lookup_sync"));
        secret_password_free =
            reinterpret_cast<decltype(secret_password_free)>(library.resolve("secret_password_free"));
        // GLib comes with it, as libsecret's own dependency.
        g_error_free = reinterpret_cast<decltype(g_error_free)>(library.resolve("g_error_free"));
        if (!secret_password_lookup_sync || !secret_password_free || !g_error_free)
            problem = library.errorString();
    }

    static const SecretLibrary& instance()
    {
        static const SecretLibrary library;
        return library;
    }
};

const SecretSchema* schema()
{
    static const SecretSchema s = {"app.kelvory.Kelvory.Sync",
                                   SECRET_SCHEMA_DONT_MATCH_NAME,
                                   {{"service", SECRET_SCHEMA_ATTRIBUTE_STRING},
                                    {"url", SECRET_SCHEMA_ATTRIBUTE_STRING},
                                    {"user", SECRET_SCHEMA_ATTRIBUTE_STRING},
                                    {nullptr, SECRET_SCHEMA_ATTRIBUTE_STRING}},
                                   0,
                                   nullptr,
                                   nullptr,
                                   nullptr,
                                   nullptr,
                                   nullptr,
                                   nullptr,
                                   nullptr};
    return &s;
}

} // namespace

Password fromSecretService(const QString& url, const QString& user)
{
    Password out;
    out.source = QStringLiteral("Secret Service");
    const SecretLibrary& lib = SecretLibrary::instance();
    if (!lib.problem.isEmpty()) {
        out.problem = QStringLiteral("the Secret Service: %1").arg(lib.problem);
        return out;
    }
    const QByteArray u = url.toUtf8(), n = user.toUtf8();
    GError* error = nullptr;
    // The address as given first, then any entry of the user.
    gchar* secret = lib.secret_password_lookup_sync(schema(), nullptr, &error, "service", "kelvory", "url",
                                                    u.constData(), "user", n.constData(), nullptr);
    if (!secret && !error)
        secret = lib.secret_password_lookup_sync(schema(), nullptr, &error, "service", "kelvory", "user", n.constData(),
                                                 nullptr);
    if (error) {
        out.problem = QStringLiteral("the Secret Service: %1").arg(QString::fromUtf8(error->message));
        lib.g_error_free(error);
        return out;
    }
    if (!secret) {
        out.problem = QStringLiteral("the Secret Service has no password for service=kelvory user=%1").arg(user);
        return out;
    }
    out.secret = QString::fromUtf8(secret);
    lib.secret_password_free(secret);
    return out;
}

} // namespace kelvory::sync
