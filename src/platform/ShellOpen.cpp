// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Kelvory developers

#include "platform/ShellOpen.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>

#include <algorithm>

namespace kelvory {

namespace {

// A scheme has two characters at least, so a drive letter such as "C:" is not one.
const QRegularExpression schemePattern(QStringLiteral(R"(^([A-Za-z][A-Za-z0-9+.\-]+):(.*)$)"),
                                       QRegularExpression::DotMatchesEverythingOption);

const QRegularExpression hostPattern(QStringLiteral(
    R"(^((?:[\p{L}\p{N}](?:[\p{L}\p{N}\-]*[\p{L}\p{N}])?\.)+[\p{L}\p{N}](?:[\p{L}\p{N}\-]*[\p{L}\p{N}])?)(?::\d{1,5})?(?:[/?#]\S*)?$)"));

const QRegularExpression portAndRest(QStringLiteral(R"(^\d{1,5}(?:[/?#].*)?$)"),
                                     QRegularExpression::DotMatchesEverythingOption);

// The one host name without a dot that people type into an address bar.
const QRegularExpression localhostPattern(QStringLiteral(R"(^localhost(?::\d{1,5})?(?:[/?#]\S*)?$)"),
                                          QRegularExpression::CaseInsensitiveOption);

const QRegularExpression dottedQuad(QStringLiteral(R"(^\d{1,3}(?:\.\d{1,3}){3}$)"));

bool looksLikeHost(const QString& text)
{
    if (localhostPattern.match(text).hasMatch())
        return true;
    const QRegularExpressionMatch match = hostPattern.match(text);
    if (!match.hasMatch())
        return false;
    // "1.5" is a number, not a host; a host ends in a name with a letter, or is an IPv4 address.
    const QString host = match.captured(1);
    const QString last = host.mid(host.lastIndexOf(QLatin1Char('.')) + 1);
    return std::any_of(last.begin(), last.end(), [](QChar c) { return c.isLetter(); }) ||
           dottedQuad.match(host).hasMatch();
}

bool hasScheme(const QString& text)
{
    const QRegularExpressionMatch match = schemePattern.match(text);
    if (!match.hasMatch())
        return false;
    // "www.example.com:8080/page" is a host with a port, as an address bar reads it, not the scheme
    // "www.example.com".
    if ((match.captured(1).contains(QLatin1Char('.')) ||
         match.captured(1).compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0) &&
        portAndRest.match(match.captured(2)).hasMatch())
        return false;
    return true;
}

QString expandHome(const QString& text)
{
    if (text == QLatin1String("~"))
        return QDir::homePath();
    if (text.startsWith(QLatin1String("~/")))
        return QDir::homePath() + text.mid(1);
    return text;
}

} // namespace

XdgShellOpen::XdgShellOpen(QProcessEnvironment environment) : m_environment(std::move(environment)) {}

QUrl XdgShellOpen::resolve(const QString& rawText, const QString& workingDir)
{
    const QString text = rawText.trimmed();
    if (text.isEmpty())
        return {};
    if (hasScheme(text))
        return QUrl(text, QUrl::TolerantMode);

    const QString path = expandHome(text);
    const QString absolute = QDir::cleanPath(QDir(workingDir).absoluteFilePath(path));
    if (QFileInfo::exists(absolute))
        return QUrl::fromLocalFile(absolute);
    if (looksLikeHost(text))
        return QUrl(QLatin1String("http://") + text, QUrl::TolerantMode);
    return QUrl::fromLocalFile(absolute);
}

bool XdgShellOpen::open(const QString& text)
{
    const QUrl url = resolve(text, QDir::currentPath());
    if (!url.isValid())
        return false;
    QProcess opener;
    opener.setProgram(QStringLiteral("xdg-open"));
    // One argument, never through a shell. It begins with a scheme, so xdg-open cannot take it for an option.
    opener.setArguments({url.toString(QUrl::FullyEncoded)});
    if (m_environment)
        opener.setProcessEnvironment(*m_environment);
    return opener.startDetached();
}

} // namespace kelvory
