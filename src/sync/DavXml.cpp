// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Kelvory developers

#include "sync/DavXml.h"

#include <QXmlStreamReader>

namespace kelvory::sync {

namespace {

// Turns the XML body of a WebDAV multistatus answer into a list of DavResponse entries in one
// forward pass, without building a tree. Flags for the enclosing response, propstat and prop
// decide what an element means, so the same href or status tag lands in different places.
// Properties gather in a pending entry and join the current response only when their propstat
// closes with a 2xx status. On failure the output may already hold the responses read so far, so
// callers must go by the return value.
const QString kDav = QStringLiteral("DAV:");

// Takes the second space-separated word: "HTTP/1.1 404 Not Found" gives 404. A line with fewer
// words or no number there gives 0, which counts as no status.
int statusOf(const QString& line)
{
    // "HTTP/1.1 200 OK"
    const QStringList parts = line.trimmed().split(u' ');
    return parts.size() >= 2 ? parts[1].toInt() : 0;
}

} // namespace

bool parseMultistatus(const QByteArray& body, std::vector<DavResponse>* out, QByteArray* syncToken, QString* error)
{
    out->clear();
    QXmlStreamReader xml(body);
    bool inResponse = false;
    bool inPropstat = false;
    bool inProp = false;
    // In <prop><getetag>x</getetag></prop> it is 1 inside getetag and back at 0 when </prop>
    // comes, which is how the end of prop is told from the end of a property.
    int propDepth = 0; // depth below <prop>
    QString prop;      // the property being read
    int propstatStatus = 0;
    DavResponse pending; // properties of the propstat being read, kept when its status is 2xx
    bool sawMultistatus = false;
    while (!xml.atEnd()) {
        const auto token = xml.readNext();
        if (token == QXmlStreamReader::StartElement) {
            const QString name = xml.name().toString();
            const bool dav = xml.namespaceUri() == kDav;
            if (inProp) {
                ++propDepth;
                if (propDepth == 1) {
                    prop = name;
                    // The lookup alone creates an empty entry, so a property without text still
                    // counts as present.
                    pending.text[prop];
                } else if (dav && name == QLatin1String("href")) {
                    pending.hrefs[prop] << xml.readElementText().trimmed();
                    // readElementText has consumed the end tag, so the end branch will not count
                    // this level down.
                    --propDepth;
                } else if (propDepth == 2) {
                    pending.children[prop] << name;
                }
                continue;
            }
            if (dav && name == QLatin1String("multistatus")) {
                sawMultistatus = true;
            } else if (dav && name == QLatin1String("response")) {
                out->emplace_back();
                inResponse = true;
            } else if (dav && name == QLatin1String("href") && inResponse && !inPropstat) {
                out->back().href = xml.readElementText().trimmed();
            } else if (dav && name == QLatin1String("status") && inResponse) {
                const int s = statusOf(xml.readElementText());
                if (inPropstat)
                    propstatStatus = s;
                else
                    out->back().status = s;
            } else if (dav && name == QLatin1String("propstat") && inResponse) {
                inPropstat = true;
                propstatStatus = 0;
                // Starting afresh keeps the properties of a refused propstat out of the next one.
                pending = DavResponse();
            } else if (dav && name == QLatin1String("prop") && inPropstat) {
                inProp = true;
                propDepth = 0;
            } else if (dav && name == QLatin1String("sync-token") && !inResponse) {
                *syncToken = xml.readElementText().trimmed().toUtf8();
            }
        } else if (token == QXmlStreamReader::EndElement) {
            if (inProp) {
                if (propDepth == 0)
                    inProp = false;
                else
                    --propDepth;
                continue;
            }
            const QString name = xml.name().toString();
            if (name == QLatin1String("propstat") && inPropstat) {
                inPropstat = false;
                DavResponse& current = out->back();
                // The status may come after the prop, so it is judged only here; a 404 propstat,
                // listing what the server lacks, is dropped whole.
                if (propstatStatus >= 200 && propstatStatus < 300) {
                    for (auto i = pending.text.cbegin(); i != pending.text.cend(); ++i)
                        current.text.insert(i.key(), i.value());
                    for (auto i = pending.hrefs.cbegin(); i != pending.hrefs.cend(); ++i)
                        current.hrefs.insert(i.key(), i.value());
                    for (auto i = pending.children.cbegin(); i != pending.children.cend(); ++i)
                        current.children.insert(i.key(), i.value());
                    // A status given by the response itself takes precedence.
                    if (!current.status)
                        current.status = propstatStatus;
                }
            } else if (name == QLatin1String("response") && inResponse) {
                inResponse = false;
                if (out->back().href.isEmpty()) {
                    *error = QStringLiteral("the server's answer has a response without href");
                    return false;
                }
            }
        } else if (token == QXmlStreamReader::Characters && inProp && propDepth == 1) {
            // Appended, as the reader may deliver one text in several pieces.
            pending.text[prop] += xml.text().toString();
        }
    }
    // atEnd() is also true after an error, so a body cut short ends the loop normally and shows
    // only here.
    if (xml.hasError()) {
        *error = QStringLiteral("the server's answer is no well-formed XML (line %1: %2)")
                     .arg(xml.lineNumber())
                     .arg(xml.errorString());
        return false;
    }
    if (!sawMultistatus) {
        *error = QStringLiteral("the server's answer is no multistatus");
        return false;
    }
    return true;
}

} // namespace kelvory::sync
