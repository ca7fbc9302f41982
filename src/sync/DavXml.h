// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Kelvory developers

#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>

#include <vector>

/// WebDAV multistatus answers (RFC 4918), as a server sends them: outside input, read without trust.
namespace kelvory::sync {

/// One <response> of a multistatus: its href, the status of the whole or of its found properties, and the
/// properties that were found: text, or the hrefs inside, and the child element names.
struct DavResponse
{
    QString href;
    int status = 0;
    QHash<QString, QString> text;         ///< property name -> its text
    QHash<QString, QStringList> hrefs;    ///< property name -> the hrefs inside
    QHash<QString, QStringList> children; ///< property name -> the names of its child elements
};

/// Reads a multistatus answer; false (with the reason) when its XML does not read or a response has no href.
/// The children of a propstat may come in any order (RFC 4918 fixes none).
bool parseMultistatus(const QByteArray& body, std::vector<DavResponse>* out, QByteArray* syncToken, QString* error);

} // namespace kelvory::sync
