// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Kelvory developers

// The calendar sync's Secret Service lookup, in a process of its own: GIO's threads and libraries stay out of
// the program, which runs this for each lookup and reads the password from its standard output.
//   standard input:  URL NUL USER NUL (never the command line, which others can read in /proc)
//   standard output: the password, exit 0
//   exit 1: no password stored; exit 2: the Secret Service's error on standard error; exit 3: bad input

#include <libsecret/secret.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <unistd.h>

namespace {

/// The schema passwords are stored under; secret-tool's entries (service=kelvory) match it by attribute.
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

/// Standard input up to its end; false when it holds more than any address and user name would.
bool readInput(std::string* out)
{
    char buffer[4096];
    for (;;) {
        const ssize_t n = ::read(STDIN_FILENO, buffer, sizeof buffer);
        if (n == 0)
            return true;
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        out->append(buffer, size_t(n));
        if (out->size() > 65536)
            return false;
    }
}

bool writeAll(int fd, const char* data, size_t size)
{
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        data += n;
        size -= size_t(n);
    }
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    (void)argv;
    std::string input;
    if (argc != 1 || !readInput(&input)) {
        std::fputs("kelvory-secret: the address and user come on standard input\n", stderr);
        return 3;
    }
    // Exactly two fields, each ended by a NUL.
    const size_t first = input.find('\0');
    const size_t second = first == std::string::npos ? first : input.find('\0', first + 1);
    if (second == std::string::npos || second + 1 != input.size()) {
        std::fputs("kelvory-secret: the address and user come on standard input\n", stderr);
        return 3;
    }
    const std::string url = input.substr(0, first), user = input.substr(first + 1, second - first - 1);

    GError* error = nullptr;
    // The address as given first, then any entry of the user.
    gchar* secret = secret_password_lookup_sync(schema(), nullptr, &error, "service", "kelvory", "url", url.c_str(),
                                                "user", user.c_str(), nullptr);
    if (!secret && !error)
        secret =
            secret_password_lookup_sync(schema(), nullptr, &error, "service", "kelvory", "user", user.c_str(), nullptr);
    if (error) {
        std::fprintf(stderr, "%s\n", error->message);
        g_error_free(error);
        return 2;
    }
    if (!secret)
        return 1;
    const bool written = writeAll(STDOUT_FILENO, secret, std::strlen(secret));
    // Wipes the password's memory as it frees it.
    secret_password_free(secret);
    return written ? 0 : 2;
}
