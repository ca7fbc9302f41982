// libsecret's GLib headers use "signals" as a name, which Qt defines as a keyword: they come first.
#include <libsecret/secret.h>

#include "sync/SyncConfig.h"

namespace kelvory::sync {

namespace {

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
    const QByteArray u = url.toUtf8(), n = user.toUtf8();
    GError* error = nullptr;
    // The address as given first, then any entry of the user.
    gchar* secret = secret_password_lookup_sync(schema(), nullptr, &error, "service", "kelvory", "url", u.constData(),
                                                "user", n.constData(), nullptr);
    if (!secret && !error)
        secret = secret_password_lookup_sync(schema(), nullptr, &error, "service", "kelvory", "user", n.constData(),
                                             nullptr);
    if (error) {
        out.problem = QStringLiteral("the Secret Service: %1").arg(QString::fromUtf8(error->message));
        g_error_free(error);
        return out;
    }
    if (!secret) {
        out.problem = QStringLiteral("the Secret Service has no password for service=kelvory user=%1").arg(user);
        return out;
    }
    out.secret = QString::fromUtf8(secret);
    secret_password_free(secret);
    return out;
}

} // namespace kelvory::sync
