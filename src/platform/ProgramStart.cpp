// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Kelvory developers

#include "platform/ProgramStart.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

#include <vector>

namespace kelvory {

namespace {

struct Word
{
    QString text;
    QString blanksBefore; ///< the blanks that separate it from the word before, as written
};

bool isBlank(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('\n');
}

std::optional<std::vector<Word>> splitWords(const QString& text)
{
    std::vector<Word> words;
    QString current;
    QString blanks;
    bool inWord = false; // a quoted empty word ('' or "") is still a word
    const qsizetype n = text.size();
    auto finishWord = [&] {
        if (inWord)
            words.push_back({current, blanks});
        current.clear();
        blanks.clear();
        inWord = false;
    };
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text.at(i);
        if (isBlank(c)) {
            if (inWord)
                finishWord();
            blanks += c;
        } else if (c == QLatin1Char('\'')) {
            const qsizetype close = text.indexOf(QLatin1Char('\''), i + 1);
            if (close < 0)
                return std::nullopt;
            current += text.mid(i + 1, close - i - 1);
            inWord = true;
            i = close;
        } else if (c == QLatin1Char('"')) {
            inWord = true;
            bool closed = false;
            for (++i; i < n; ++i) {
                const QChar q = text.at(i);
                if (q == QLatin1Char('"')) {
                    closed = true;
                    break;
                }
                if (q == QLatin1Char('\\') && i + 1 < n) {
                    const QChar next = text.at(i + 1);
                    if (next == QLatin1Char('\n')) {
                        ++i; // a line continuation vanishes
                        continue;
                    }
                    if (next == QLatin1Char('"') || next == QLatin1Char('\\') || next == QLatin1Char('$') ||
                        next == QLatin1Char('`')) {
                        current += next;
                        ++i;
                        continue;
                    }
                }
                current += q;
            }
            if (!closed)
                return std::nullopt;
        } else if (c == QLatin1Char('\\')) {
            if (i + 1 < n) {
                const QChar next = text.at(++i);
                if (next != QLatin1Char('\n')) {
                    current += next;
                    inWord = true;
                }
            } else {
                // As in sh, a backslash with nothing after it stays itself.
                current += c;
                inWord = true;
            }
        } else {
            current += c;
            inWord = true;
        }
    }
    finishWord();
    return words;
}

/// The absolute path of an executable file named by `program`, or empty.
QString findProgram(const QString& program)
{
    if (program.isEmpty())
        return {};
    if (!program.contains(QLatin1Char('/')))
        return QStandardPaths::findExecutable(program);
    const QFileInfo info(program);
    if (info.isFile() && info.isExecutable())
        return info.absoluteFilePath();
    return {};
}

} // namespace

std::optional<QStringList> LinuxProgramStart::splitCommandLine(const QString& commandLine)
{
    const auto words = splitWords(commandLine);
    if (!words)
        return std::nullopt;
    QStringList list;
    for (const Word& word : *words)
        list << word.text;
    return list;
}

std::optional<LinuxProgramStart::Invocation> LinuxProgramStart::resolve(const QString& commandLine)
{
    const auto words = splitWords(commandLine);
    if (!words || words->empty())
        return std::nullopt;

    // Programs written for Windows often carry paths with unquoted blanks ("/opt/My Tools/run.sh"): when
    // the first word names no program, successively longer runs of words, joined by the blanks written
    // between them, are tried, and the first that is an executable file is the program.
    QString candidate;
    for (size_t used = 0; used < words->size(); ++used) {
        const Word& word = (*words)[used];
        candidate += used == 0 ? word.text : word.blanksBefore + word.text;
        const QString program = findProgram(candidate);
        if (program.isEmpty())
            continue;
        Invocation invocation;
        invocation.program = program;
        for (size_t i = used + 1; i < words->size(); ++i)
            invocation.arguments << (*words)[i].text;
        // As WinExec does, the program works in this program's working folder, so relative arguments mean
        // what the user wrote.
        invocation.workingDirectory = QDir::currentPath();
        return invocation;
    }
    return std::nullopt;
}

bool LinuxProgramStart::start(const QString& commandLine)
{
    const auto invocation = resolve(commandLine);
    if (!invocation)
        return false;
    return QProcess::startDetached(invocation->program, invocation->arguments, invocation->workingDirectory);
}

} // namespace kelvory
