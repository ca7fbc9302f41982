// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Kelvory developers

#include "core/SaveWhole.h"

namespace kelvory {

// Saves a byte array through QSaveFile, so the target is replaced only after write, flush and
// commit succeed; each failure returns its text.
bool reachedFile(QSaveFile& file)
{
    return file.error() == QFileDevice::NoError && file.flush() && file.error() == QFileDevice::NoError;
}

QString saveWhole(const QString& path, const QByteArray& data)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();
    if (file.write(data) != data.size() || !reachedFile(file)) {
        // Copied before cancelWriting(), which sets an error text of its own.
        const QString why = file.errorString();
        file.cancelWriting();
        return why;
    }
    if (!file.commit())
        return file.errorString();
    return {};
}

} // namespace kelvory
