// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Kelvory developers

#include "CtlTool.h"

#include "WhenParser.h"
#include "core/Clock.h"
#include "core/SaveWhole.h"
#include "sync/ICalendar.h"
#include "sync/SyncConfig.h"
#include "sync/SyncRun.h"

#include "core/Exceptions.h"
#include "core/Licence.h"
#include "events/DueTexts.h"
#include "events/EventKinds.h"
#include "events/Recurrence.h"
#include "events/RepeatWords.h"
#include "events/TimeTexts.h"
#include "store/Connection.h"
#include "store/Cursor.h"
#include "store/EventRecord.h"
#include "store/EventUids.h"
#include "store/EventWrites.h"
#include "store/Sql.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <QSaveFile>
#include <QSet>
#include <QSettings>
#include <QTimeZone>
#include <QUuid>

#include <algorithm>
#include <cstdio>
#include <limits>
#include <memory>
#include <optional>
#include <vector>

#ifndef KELVORY_VERSION
// Carries out the command line of kelvory-ctl and collects what it has to say in an Output instead
// of printing it. run reads the options before the command, changes into the folder, picks the
// date and time texts and hands the rest to the function of that command, which parses its own
// options and then works on the event file of the current folder. These functions return an exit
// code or throw: UsageError becomes Usage with a hint, Refusal becomes Refused, and an Exception
// from the store is first reworded into a Refusal.
#define KELVORY_VERSION "unknown"
#endif

namespace kelvory::ctl {

namespace {

// A relative name, so it means the file in the current folder. run has to change into the -C
// folder before a command opens it.
const QString kFileName = QStringLiteral("qrd.mdb");

/// A message in the user's language, from the catalogue kelvory-ctl's main loaded (English without one).
QString translate(const char* context, const char* text)
{
    return QCoreApplication::translate(context, text);
}

//: The command, option and WHEN words (add, --at, tomorrow, daily, ...) stay as they are typed.
const char* const kHelp = QT_TRANSLATE_NOOP("kelvory-ctl", R"(Usage: kelvory-ctl [-C DIR] COMMAND [ARGUMENTS]
Adds, lists, refuses and removes Kelvory's events from a terminal or a script. Works whether or not
kelvory is running; a running kelvory fires what this writes.

Commands:
  add SUBJECT --at WHEN [ACTION] [--repeat RULE] [--advance MIN] [--sound FILE] [--priority P] [--notes TEXT]
      Adds one event and prints its id and when it fires. Without an action it only alarms.
      ACTION is one of:
        --run CMD           run a program (a command line, split by shell word rules, no shell)
        --open ADDRESS      open a web address or a document
        --kill NAME         end every process of that program (its file name; a folder is dropped)
        --download ADDRESS  download the file into the download folder
        --shutdown          power the computer off
        --restart           restart the computer
      --repeat RULE         fire again after each firing: daily, weekdays (Monday to Friday), weekly,
                            monthly (the same day; a month's last day where it has none) or yearly
                            (29 February falls on 28 February in other years), or an RFC 5545 rule
                            such as FREQ=WEEKLY;INTERVAL=2;BYDAY=MO,WE;UNTIL=20270331T235959 (UNTIL in
                            local time; WHEN is its first occurrence, COUNT counts it); without it, once
      --advance MIN         warn MIN minutes before (alert and sound, no action), each occurrence
      --sound FILE          play FILE instead of alarm.wav (it must exist; stored as a full path)
      --priority P          lowest, low, normal, high or highest (or 0 to 4)
      --notes TEXT          free notes
  list [--all] [--json]
      The events in due order: id, when (in your date and time formats), repeat rule (a calendar rule in
      words), kind, state, subject, path; a text too long for its column is cut and ends in "…". Events
      that have passed are left out unless --all is given; a repeating event always shows (kelvory
      moves it to its next occurrence when it starts). Events whose date or time is not written as the
      clock writes it are always listed, marked "never due" (the reasons go to standard error): they can
      never fire. --json prints every column of each event whole, for scripts, with "state" upcoming,
      passed or never, "due" as YYYY-MM-DDTHH:MM (null when never), "problem", "repeat" (the stored
      REPEAT text), "rule" (once, daily, ..., custom for a calendar rule; null for a text that is no
      rule: it fires once) and "words" (the rule as the list says it: "Every 2 weeks on Monday and
      Wednesday, until 31.03.2027").
  export [--all] [-o FILE]
      Writes the events as an iCalendar file (RFC 5545) to standard output or FILE: the events list
      shows, passed ones too with --all. Events that can never fire are left out and named on standard
      error.
  import [--all] [--once-for-unsupported] [--with-actions] FILE|-
      Adds the events (VEVENT) and to-dos (VTODO) of an iCalendar file, or of standard input for -, at
      their start or due time in local time, an alarm whole minutes before the start as their warning
      (another alarm gives the minute instead); all-day events without an alarm at 09:00. Events already
      imported (the same UID) are updated where they changed, so importing a file again adds nothing.
      Passed events are skipped unless --all. Rules, their exceptions (EXDATE) and alarms before the
      start (a warning) come in; a moved occurrence (RECURRENCE-ID) comes in as an event of its own. A
      repeat rule Kelvory cannot follow (several RRULEs, RDATE, every second, ...) skips the event,
      naming it and why, or imports it once with --once-for-unsupported. Actions (run, open, kill,
      download, shut down, restart) written by kelvory-ctl export are imported only with --with-actions;
      without it such events only alarm.
      A file that does not read is refused with its line, and nothing is written.
  sync [--accept-deletions]
      Syncs the events once with the CalDAV calendar of the settings file's [Sync] section (Url, User;
      the password from the Secret Service or ~/.netrc): sends what changed here, writes what changed
      there, deletes what was deleted on either side. Exit 1 with the reason when the server cannot be
      reached or refuses, or its listing is not whole; what was done before stays done, and the next
      sync goes on from there. When the calendar drops more than half of the synced events at once,
      they are kept here until --accept-deletions is given or the calendar lists them again.
  remove ID...              deletes the events
  refuse ID...              marks the events refused (struck out; they still fire at their minute)
  unrefuse ID...            takes the mark away again

WHEN is one of:
  2026-12-24 09:00   2026-12-24T09:00   a day and a minute
  09:00              today, or tomorrow when that minute has passed
  today 09:00        today only
  tomorrow 09:00     tomorrow
  +15m  +2h          minutes or hours from now
The current minute counts as not yet passed; an earlier minute is refused.

Options:
  -C DIR, --directory DIR  change into DIR first (the folder with qrd.mdb, as kelvory -C DIR)
  --own-formats            write and read dates and times in this command's LC_TIME texts, not in those
                           of the program that runs in the folder
  -h, --help               show this help and exit
  --version                show the version and licence and exit

The event file qrd.mdb is never created here (kelvory-init creates it). Dates and times are written in
the formats the running kelvory compares with, which it records in the folder's clock-formats; without
that file (or with --own-formats) in those of the LC_TIME locale (LC_ALL, then LC_TIME, then LANG).
Every write waits up to 3 s for another program's lock, is one transaction, and only changes an event
that still holds what this command read. Ids are SQLite row ids; an id can come back after its event
was removed.

Exit codes: 0 done, 1 refused (a moment that has passed, no such id, no qrd.mdb, the file busy or
changed meanwhile, an iCalendar file that does not read, a sync that failed), 2 a command line that is not understood.
)");

// Thrown for a command line that is not understood; run prints the text with a pointer to --help
// and returns Usage. It is not derived from Exception, so the handler for store errors lets it
// through.
class UsageError
{
  public:
    explicit UsageError(QString message) : text(std::move(message)) {}
    QString text;
};

/// Options of one command: names that take a value and names that do not.
struct KnownOptions
{
    QSet<QString> withValue;
    QSet<QString> flags;
};

struct Options
{
    QStringList positional;
    // Keyed by the name as typed, so two spellings of one option, such as -o and --output, are two
    // entries and the command has to compare them itself.
    QMap<QString, QString> values;
    QStringList flags; ///< in the order given
};

// Walks the arguments once and sorts them into positional texts, values and flags, or throws
// UsageError at the first one that does not fit. The kinds may be mixed: from add's arguments Tea
// --at +15m come the positional Tea and the value +15m for --at.
Options parseOptions(const QStringList& args, const KnownOptions& known)
{
    Options out;
    bool optionsEnd = false;
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString& arg = args[i];
        // A lone "-" is positional because import takes it as standard input. A dash with a digit
        // behind it is positional as well, so "remove -5" reaches the check of the ids and is
        // turned down there as no event id instead of as an unknown option.
        if (optionsEnd || !arg.startsWith(u'-') || arg == QLatin1String("-") || (arg.size() > 1 && arg[1].isDigit())) {
            out.positional << arg;
            continue;
        }
        if (arg == QLatin1String("--")) {
            optionsEnd = true;
            continue;
        }
        QString name = arg;
        std::optional<QString> value;
        // The long form may carry its value after the first "=": --notes=a=b gives the name
        // --notes and the value a=b. Short options are not split, so -o=x is looked up whole and
        // is unknown.
        if (const qsizetype eq = arg.indexOf(u'='); arg.startsWith(QLatin1String("--")) && eq > 0) {
            name = arg.left(eq);
            value = arg.mid(eq + 1);
        }
        if (known.withValue.contains(name)) {
            // Without "=" the next argument is the value whatever it looks like, even with a
            // leading dash, and the index moves past it so that it is not read again as an option.
            // "--notes=" does have a value, the empty one, and takes nothing from the next
            // argument.
            if (!value) {
                if (i + 1 >= args.size())
                    throw UsageError(translate("kelvory-ctl", "%1 needs a value").arg(name));
                value = args[++i];
            }
            if (out.values.contains(name))
                throw UsageError(translate("kelvory-ctl", "%1 is given twice").arg(name));
            out.values.insert(name, *value);
        } else if (known.flags.contains(name) && !value) {
            if (out.flags.contains(name))
                throw UsageError(translate("kelvory-ctl", "%1 is given twice").arg(name));
            out.flags << name;
        } else {
            throw UsageError(translate("kelvory-ctl", "unknown option %1").arg(arg));
        }
    }
    return out;
}

/// A request that is refused: the message goes to standard error, the exit code is 1.
class Refusal
{
  public:
    explicit Refusal(QString message) : text(std::move(message)) {}
    QString text;
};

// Recognises a lock by SQLite's own wording, found anywhere in the message, so text put around it
// does not matter. The message must reach this untranslated.
bool isBusy(const QString& message)
{
    return message.contains(QLatin1String("database is locked")) ||
           message.contains(QLatin1String("database table is locked"));
}

// Turns a store error into a text the user can act on. It depends on the wording of the messages:
// a busy file is told by isBusy, a missing one by how its message begins, and what matches neither
// is passed on unchanged. The path is built from the current folder, so after -C it names the
// folder really used.
QString storeFailure(const Exception& e, const Context& context)
{
    const QString path = QDir::current().absoluteFilePath(kFileName);
    if (isBusy(e.message()))
        return translate("kelvory-ctl", "%1 is busy: gave up after waiting %2 ms for another program's lock; not done")
            .arg(path)
            .arg(context.busyTimeoutMs);
    if (e.message().startsWith(QLatin1String("Could not find file")))
        return translate("kelvory-ctl", "%1 does not exist (create it with kelvory-init)").arg(path);
    return e.message();
}

/// The store as the program opens it: the existing file, shared, with the busy timeout.
class Store
{
  public:
    // The connection is set up before the cursor opens, since the cursor reads through it.
    // Commands make a Store after their arguments are checked, so a mistyped command line does not
    // open the event file.
    explicit Store(const Context& context) : connection(kFileName)
    {
        connection.setBusyTimeout(context.busyTimeoutMs);
        connection.setConnected(true);
        cursor.Open();
    }

    Connection connection;
    Cursor cursor{connection};
};

// Rounds up to whole minutes, because the moment lies on a full minute and now usually does not.
// From 09:00:30 to 09:15:00 there are 870 s; (870 + 59) / 60 gives 15, where plain division would
// give 14. A moment of 09:00:00 at 09:00:30 gives 0 and reads as this minute.
QString untilText(const QDateTime& now, const QDateTime& moment)
{
    const qint64 minutes = (now.secsTo(moment) + 59) / 60;
    if (minutes <= 0)
        return translate("kelvory-ctl", "this minute");
    if (minutes < 60)
        return translate("kelvory-ctl", "in %1 min").arg(minutes);
    if (minutes < 24 * 60)
        return translate("kelvory-ctl", "in %1 h %2 min").arg(minutes / 60).arg(minutes % 60);
    // From a day on the leftover minutes are dropped: 1530 minutes are 25 h, shown as 1 d 1 h.
    const qint64 hours = minutes / 60;
    return translate("kelvory-ctl", "in %1 d %2 h").arg(hours / 24).arg(hours % 24);
}

// The position in the list is the stored number: "high", in upper or lower case, is at index 3 and
// gives "3". The names must therefore stay in this order. A single digit from 0 to 4 is returned
// as it is; "5", "03" and an empty text are a UsageError.
QString priorityText(const QString& given)
{
    static const QStringList names = {QStringLiteral("lowest"), QStringLiteral("low"), QStringLiteral("normal"),
                                      QStringLiteral("high"), QStringLiteral("highest")};
    const qsizetype named = names.indexOf(given.toLower());
    if (named >= 0)
        return QString::number(named);
    if (given.size() == 1 && given[0] >= u'0' && given[0] <= u'4')
        return given;
    throw UsageError(
        translate("kelvory-ctl", "--priority must be lowest, low, normal, high or highest, not '%1'").arg(given));
}

// Checks the command line first and opens the store after that, so a wrong option or a missing
// sound file leaves the event file alone. The accepted values go into an EventDraft, which is
// inserted as one row.
int add(const QStringList& args, const Context& context, Output* output)
{
    const KnownOptions known{{QStringLiteral("--at"), QStringLiteral("--run"), QStringLiteral("--open"),
                              QStringLiteral("--kill"), QStringLiteral("--download"), QStringLiteral("--sound"),
                              QStringLiteral("--priority"), QStringLiteral("--notes"), QStringLiteral("--repeat"),
                              QStringLiteral("--advance")},
                             {QStringLiteral("--shutdown"), QStringLiteral("--restart")}};
    const Options options = parseOptions(args, known);
    if (options.positional.size() != 1)
        throw UsageError(
            options.positional.isEmpty()
                ? translate("kelvory-ctl", "add needs a SUBJECT")
                : translate("kelvory-ctl", "add takes one SUBJECT (quote it): %1").arg(options.positional.join(u' ')));
    const QString subject = options.positional.front();
    if (!options.values.contains(QStringLiteral("--at")))
        throw UsageError(translate("kelvory-ctl", "add needs --at WHEN"));

    QString kind = EventKind::OnlyAlarm;
    QString path;
    QStringList chosen;
    // Runs over the table of kinds, so a new kind with a ctlOption is picked up here; its option
    // must also be added to the known options above, or parseOptions refuses it. The loop does not
    // stop at the first hit, which lets two actions be noticed and named together below. Until
    // that check kind and path may come from different options.
    for (const EventKindInfo& action : eventKinds()) {
        if (action.ctlOption.isEmpty())
            continue;
        const bool given =
            action.takesPath ? options.values.contains(action.ctlOption) : options.flags.contains(action.ctlOption);
        if (!given)
            continue;
        chosen << action.ctlOption;
        kind = action.text;
        if (action.takesPath) {
            path = options.values.value(action.ctlOption);
            if (path.trimmed().isEmpty())
                throw UsageError(translate("kelvory-ctl", "%1 needs a non-empty value").arg(action.ctlOption));
        }
    }
    if (chosen.size() > 1)
        throw UsageError(
            translate("kelvory-ctl", "one action only, not %1").arg(chosen.join(translate("kelvory-ctl", " and "))));
    if (kind == EventKind::KillProgram) {
        path = QFileInfo(path).fileName(); // processes are matched by their file name alone
        if (path.isEmpty())
            throw UsageError(translate("kelvory-ctl", "--kill needs a program's file name"));
    }

    QString sound;
    if (options.values.contains(QStringLiteral("--sound"))) {
        // A relative name is looked up in the current folder, which is the -C folder if one was
        // given. The full path is what gets stored, so the event does not depend on a current
        // folder later.
        const QFileInfo file(options.values.value(QStringLiteral("--sound")));
        if (!file.isFile() || !file.isReadable())
            throw Refusal(translate("kelvory-ctl", "no readable sound file %1").arg(file.absoluteFilePath()));
        sound = file.absoluteFilePath();
    }
    QString repeat;
    if (options.values.contains(QStringLiteral("--repeat"))) {
        const QString given = options.values.value(QStringLiteral("--repeat"));
        // Two forms share the option. A calendar rule is parsed and stored in the text
        // Recurrence::text makes of it, not as typed, and a parse error is passed on with its
        // reason. Anything else has to be one of the words and is stored under the name ruleName
        // gives it.
        if (Recurrence::isRule(given)) {
            QString why;
            const auto rule = Recurrence::parseRule(given, &why);
            if (!rule)
                throw UsageError(QStringLiteral("--repeat %1: %2").arg(given, why));
            repeat = Recurrence::text(*rule);
        } else {
            const auto series = Recurrence::parse(given);
            if (!series || series->rule == Recurrence::Rule::Once || series->day != 0)
                throw UsageError(translate("kelvory-ctl",
                                           "--repeat must be daily, weekdays, weekly, monthly, yearly or an "
                                           "RFC 5545 rule (FREQ=...), not '%1'")
                                     .arg(given));
            repeat = Recurrence::ruleName(series->rule);
        }
    }
    int advance = 0;
    if (options.values.contains(QStringLiteral("--advance"))) {
        const QString given = options.values.value(QStringLiteral("--advance"));
        advance = advanceMinutes(given);
        // The comparison with the number written back catches what the parser may let through: " 5
        // " passes after trimming, but "05" is not the text "5" and is refused. A result of 0
        // counts as no valid number.
        if (advance == 0 || given.trimmed() != QString::number(advance))
            throw UsageError(translate("kelvory-ctl", "--advance must be whole minutes from 1 to %1, not '%2'")
                                 .arg(kMaxAdvance)
                                 .arg(given));
    }
    const QString priority = options.values.contains(QStringLiteral("--priority"))
                                 ? priorityText(options.values.value(QStringLiteral("--priority")))
                                 : QString();

    const QDateTime now = programClock().now();
    const When when = parseWhen(options.values.value(QStringLiteral("--at")), now, context.formats);
    // A WHEN that cannot be read is a mistake in the command line (exit 2); one that reads but
    // cannot be used, such as a minute that has passed, is a Refusal (exit 1). The malformed case
    // is tested first, because the check after it turns whatever is not ok() into a Refusal.
    if (when.outcome == When::Outcome::Malformed)
        throw UsageError(translate("kelvory-ctl", "--at %1").arg(when.error));
    if (!when.ok())
        throw Refusal(when.error);
    if (const auto rule = Recurrence::parseRule(repeat); rule && rule->rule.contains(QLatin1String("UNTIL="))) {
        // A rule that ends before its first occurrence would fire that one alone.
        const QString until = rule->rule.section(QLatin1String("UNTIL="), 1).section(u';', 0, 0);
        // The text was cut out of the rule: FREQ=WEEKLY;UNTIL=20270331T235959;BYDAY=MO gives
        // 20270331T235959, the part from UNTIL= to the next semicolon. A text that does not have
        // this form makes an invalid date, and the comparison below is then skipped. An end equal
        // to the first occurrence is accepted.
        const QDateTime end = QDateTime::fromString(until, QStringLiteral("yyyyMMdd'T'HHmmss"));
        const QDateTime first(when.moment.date(), when.moment.time());
        if (end.isValid() && end < first)
            throw UsageError(translate("kelvory-ctl", "--repeat %1: it ends (UNTIL) before --at").arg(repeat));
    }

    Store store(context);
    EventDraft draft = EventDraft::forNew();
    draft.set(Column::SUBJECT, subject);
    draft.set(Column::COMPLETIONDATE, when.date);
    draft.set(Column::TIME, when.minute);
    draft.set(Column::EVENT, kind);
    draft.set(Column::EVENTPATH, path);
    draft.set(Column::SOUNDPATH, sound);
    if (!priority.isEmpty())
        draft.set(Column::PRIORITY, priority);
    if (options.values.contains(QStringLiteral("--notes")))
        draft.set(Column::NOTES, options.values.value(QStringLiteral("--notes")));
    // Only a repeating event names REPEAT: a once-event leaves a file made before the column as it is.
    if (!repeat.isEmpty())
        draft.set(Column::REPEAT, repeat);
    if (advance > 0)
        draft.setAdvance(advance);
    const qint64 id = EventWrites::insert(store.connection, draft);
    // A rule text can hold line breaks; for the one-line answer they become spaces, while the
    // stored text keeps them.
    QString repeatNote = repeat;
    repeatNote.replace(u'\n', u' ');
    // The id goes in with an arg of its own, the texts together in one call: that replaces their
    // markers in a single pass, so a "%" with a digit inside a text is not taken for a marker.
    output->out +=
        translate("kelvory-ctl", "added %1: fires %2 %3 (%4, %5)%6%7\n")
            .arg(id)
            .arg(when.date, when.minute, when.moment.toString(QStringLiteral("yyyy-MM-dd HH:mm")),
                 untilText(now, when.moment),
                 repeatNote.isEmpty() ? QString() : translate("kelvory-ctl", ", then %1").arg(repeatNote),
                 advance > 0 ? translate("kelvory-ctl", ", warns %1 minutes before").arg(advance) : QString());
    return Done;
}

// One row as list shows it. texts holds the columns by their Column number, as stored, and due is
// worked out from the date and time among them. passed stays false for a row that can never fall
// due.
struct Entry
{
    qint64 id = -1;
    RowTexts texts;
    DueTexts due;
    bool passed = false;
};

// Works on its own copy and swaps characters one for one, so the length stays the same. Newlines
// and tabs would break a table row, and an escape character could steer the terminal.
QString oneLine(QString text)
{
    for (QChar& c : text) {
        if (c.category() == QChar::Other_Control)
            c = u' ';
    }
    return text;
}

/// At most width characters: a longer text keeps its start and ends in "…", so a table row stays readable.
QString cut(const QString& text, qsizetype width)
{
    if (text.size() <= width)
        return text;
    // One place is kept for the "…": a text of 20 characters at width 16 gives 15 and the mark. If
    // the 16th character is the second half of a pair, its first half goes too and 14 remain.
    qsizetype keep = width - 1;
    // Never between the halves of a surrogate pair.
    if (keep > 0 && text[keep].isLowSurrogate())
        --keep;
    return text.left(keep) + u'…';
}

QString stateText(const Entry& e)
{
    // Timing and refusal are independent, so a row can show both, as in "passed,refused". An event
    // still to come that is not refused gives an empty text.
    QStringList parts;
    if (!e.due.canFallDue())
        parts << QStringLiteral("never due");
    else if (e.passed)
        parts << QStringLiteral("passed");
    if (readsTrue(e.texts[int(Column::COMPLETE)]))
        parts << QStringLiteral("refused");
    return parts.join(u',');
}

bool repeating(const Entry& e)
{
    return Recurrence::repeats(e.texts[int(Column::REPEAT)]);
}

/// The rule's word ("once", "daily", ...), "custom" for a calendar rule that repeats, or nullopt for a REPEAT
/// text that is no rule.
std::optional<QString> ruleText(const Entry& e)
{
    // The word form is tried first, and a calendar rule if that does not fit. An empty result
    // means that neither does, which the table reports on standard error and toJson writes as
    // null.
    const QString& repeat = e.texts[int(Column::REPEAT)];
    const auto series = Recurrence::parse(repeat);
    if (!series)
        return Recurrence::parseRule(repeat) ? std::optional<QString>(QStringLiteral("custom")) : std::nullopt;
    return series->rule == Recurrence::Rule::Once ? QStringLiteral("once") : Recurrence::ruleName(series->rule);
}

/// The REPEAT column of the table: the word of a word series, a calendar rule in words (the column holds 60
/// characters of words, 16 of a stored text that is no rule).
QString repeatColumn(const Entry& e)
{
    const QString& repeat = e.texts[int(Column::REPEAT)];
    const auto rule = ruleText(e);
    if (!rule)
        return cut(oneLine(repeat), 16); // it fires once; standard error says why
    if (*rule == QLatin1String("custom"))
        return oneLine(RepeatWords::words(repeat, RepeatWords::Language::English));
    return repeating(e) ? *rule : QString();
}

// Makes the object for one event with its texts uncut. The stored texts go in as they are;
// refused, due, state, rule and words are worked out from them. kHelp describes the keys to script
// writers, so a change here needs one there.
QJsonObject toJson(const Entry& e)
{
    const auto text = [&](Column c) { return e.texts[int(c)]; };
    QJsonObject o;
    o.insert(QStringLiteral("id"), e.id);
    o.insert(QStringLiteral("subject"), text(Column::SUBJECT));
    o.insert(QStringLiteral("date"), text(Column::COMPLETIONDATE));
    o.insert(QStringLiteral("time"), text(Column::TIME));
    o.insert(QStringLiteral("kind"), text(Column::EVENT));
    o.insert(QStringLiteral("path"), text(Column::EVENTPATH));
    o.insert(QStringLiteral("sound"), text(Column::SOUNDPATH));
    o.insert(QStringLiteral("priority"), text(Column::PRIORITY));
    o.insert(QStringLiteral("notes"), text(Column::NOTES));
    o.insert(QStringLiteral("complete"), text(Column::COMPLETE));
    o.insert(QStringLiteral("refused"), readsTrue(text(Column::COMPLETE)));
    // moment() is asked just of a row that can fall due; the others get a JSON null, not an empty
    // text, and a "problem" that says why.
    o.insert(QStringLiteral("due"), e.due.canFallDue()
                                        ? QJsonValue(e.due.moment().toString(QStringLiteral("yyyy-MM-ddTHH:mm")))
                                        : QJsonValue(QJsonValue::Null));
    o.insert(QStringLiteral("state"), !e.due.canFallDue() ? QStringLiteral("never")
                                      : e.passed          ? QStringLiteral("passed")
                                                          : QStringLiteral("upcoming"));
    if (!e.due.canFallDue())
        o.insert(QStringLiteral("problem"), e.due.problem);
    o.insert(QStringLiteral("repeat"), text(Column::REPEAT));
    const auto rule = ruleText(e);
    o.insert(QStringLiteral("rule"), rule ? QJsonValue(*rule) : QJsonValue(QJsonValue::Null));
    o.insert(QStringLiteral("words"), RepeatWords::words(text(Column::REPEAT), RepeatWords::Language::English));
    return o;
}

// Reads the visible rows into entries, leaves out what has passed, sorts by moment and prints JSON
// or a table. Rows that can never fire stay in whatever the options, and for the table their
// reason goes to standard error.
int list(const QStringList& args, const Context& context, Output* output)
{
    const Options options = parseOptions(args, {{}, {QStringLiteral("--all"), QStringLiteral("--json")}});
    if (!options.positional.isEmpty())
        throw UsageError(translate("kelvory-ctl", "list takes no arguments: %1").arg(options.positional.join(u' ')));
    const bool all = options.flags.contains(QStringLiteral("--all"));
    const bool json = options.flags.contains(QStringLiteral("--json"));

    Store store(context);
    const Cursor& cursor = store.cursor;
    const QDateTime now = programClock().now();
    const QDate today = now.date();
    const QTime t = now.time();
    // Cut to the minute, because an event counts as passed only once its minute is over: at
    // 09:00:40 one due at 09:00 is not before 09:00 and is still upcoming.
    const QDateTime nowMinute(today, QTime(t.hour(), t.minute()));
    std::vector<Entry> entries;
    entries.reserve(size_t(cursor.visibleCount()));
    for (int row = 0; row < cursor.visibleCount(); ++row) {
        Entry e;
        e.id = cursor.visibleRowId(row);
        for (int c = 0; c < kColumnCount; ++c)
            e.texts[c] = cursor.visibleText(row, c);
        e.due =
            DueTexts::check(e.texts[int(Column::COMPLETIONDATE)], e.texts[int(Column::TIME)], context.formats, today);
        e.passed = e.due.canFallDue() && e.due.moment() < nowMinute;
        // A repeating event stays although its stored moment lies in the past. Rows that can never
        // fall due have passed set to false and stay as well.
        if (e.passed && !all && !repeating(e))
            continue;
        entries.push_back(std::move(e));
    }
    // Due order; rows that never fall due last, each group in the table's order.
    std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        if (a.due.canFallDue() != b.due.canFallDue())
            return a.due.canFallDue();
        // Of two rows that cannot fall due neither comes before the other, and && stops before
        // moment() is asked of them. The strict < leaves equal moments equal, which the stable
        // sort needs to keep them in table order.
        return a.due.canFallDue() && a.due.moment() < b.due.moment();
    });

    if (json) {
        // JSON ends here, so the lines on standard error further down belong to the table alone;
        // in JSON the same rows show by their "problem" and a null "rule".
        QJsonArray array;
        for (const Entry& e : entries)
            array.append(toJson(e));
        output->out += QString::fromUtf8(QJsonDocument(array).toJson(QJsonDocument::Indented));
        return Done;
    }

    // The widest each column gets; texts from the table can be of any length (--json gives them whole). The
    // id and the state are ours and always short.
    constexpr qsizetype kWhole = std::numeric_limits<qsizetype>::max();
    // One width for each column, in the order of the titles below; this list, the titles and the
    // cells of line must stay in step. kWhole sets no limit, as cut returns a text that fits its
    // width unchanged.
    static const qsizetype widest[] = {kWhole, 32, 60, 16, kWhole, 40, 60};
    QList<QStringList> lines{{QStringLiteral("ID"), QStringLiteral("WHEN"), QStringLiteral("REPEAT"),
                              QStringLiteral("KIND"), QStringLiteral("STATE"), QStringLiteral("SUBJECT"),
                              QStringLiteral("PATH")}};
    for (const Entry& e : entries) {
        // Once-events leave the column empty; a text that is no rule is shown as stored (it fires once).
        QStringList line{QString::number(e.id),
                         oneLine(e.texts[int(Column::COMPLETIONDATE)] + u' ' + e.texts[int(Column::TIME)]),
                         repeatColumn(e),
                         oneLine(e.texts[int(Column::EVENT)]),
                         stateText(e),
                         oneLine(e.texts[int(Column::SUBJECT)]),
                         oneLine(e.texts[int(Column::EVENTPATH)])};
        for (qsizetype c = 0; c < line.size(); ++c)
            line[c] = cut(line[c], widest[c]);
        lines << line;
    }
    // The last column is not padded, so widths covers the six before it. The title line is among
    // lines and counts too, which keeps a column at least as wide as its title.
    const int last = int(lines.front().size()) - 1;
    std::vector<qsizetype> widths(size_t(last), 0);
    for (const QStringList& line : lines) {
        for (int c = 0; c < last; ++c)
            widths[c] = std::max(widths[c], line[c].size());
    }
    for (const QStringList& line : lines) {
        QString text;
        for (int c = 0; c < last; ++c)
            text += line[c].leftJustified(widths[c]) + QStringLiteral("  ");
        text += line[last];
        output->out += text.trimmed() + u'\n';
    }
    for (const Entry& e : entries) {
        if (!e.due.canFallDue())
            output->err += QStringLiteral("kelvory-ctl: ") +
                           translate("kelvory-ctl", "event %1: %2\n").arg(e.id).arg(e.due.problem);
        // Two sorts of REPEAT text give no rule: one that looks like a calendar rule but does not
        // parse, explained by RepeatWords, and one that is no rule at all, quoted as stored. The
        // order matters, since the second test would match both.
        if (!ruleText(e) && Recurrence::isRule(e.texts[int(Column::REPEAT)]))
            output->err +=
                QStringLiteral("kelvory-ctl: ") + translate("kelvory-ctl", "event %1: %2\n")
                                                      .arg(e.id)
                                                      .arg(oneLine(RepeatWords::words(e.texts[int(Column::REPEAT)])));
        else if (!ruleText(e))
            output->err += QStringLiteral("kelvory-ctl: ") +
                           translate("kelvory-ctl", "event %1: the repeat rule \"%2\" is none of daily, "
                                                    "weekdays, weekly, monthly or yearly: it fires once\n")
                               .arg(e.id)
                               .arg(oneLine(e.texts[int(Column::REPEAT)]));
    }
    return Done;
}

// ---------------------------------------------------------------------------------------------------------
// iCalendar

int exportCalendar(const QStringList& args, const Context& context, Output* output)
{
    const Options options =
        parseOptions(args, {{QStringLiteral("-o"), QStringLiteral("--output")}, {QStringLiteral("--all")}});
    if (!options.positional.isEmpty())
        throw UsageError(translate("kelvory-ctl", "export takes no arguments: %1").arg(options.positional.join(u' ')));
    // The parser notices one name given twice, but not that these two names mean the same option,
    // so that is checked here.
    if (options.values.contains(QStringLiteral("-o")) && options.values.contains(QStringLiteral("--output")))
        throw UsageError(translate("kelvory-ctl", "-o is given twice"));
    const QString target = options.values.value(QStringLiteral("-o"), options.values.value(QStringLiteral("--output")));
    const bool all = options.flags.contains(QStringLiteral("--all"));

    Store store(context);
    const Cursor& cursor = store.cursor;
    // An event's UID is kept, so that every export, import and sync names it the same.
    bool kept = true;
    try {
        // Comes before the UIDs are read below, so that the ones made now are in the map too.
        EventUids::fillMissing(store.connection);
    } catch (const Exception& e) {
        kept = false; // a file that cannot be written still exports, with the UIDs export always made
        output->err +=
            QStringLiteral("kelvory-ctl: ") + translate("kelvory-ctl", "the events' UIDs are not kept in %1: %2\n")
                                                  .arg(store.connection.path(), e.message());
    }
    const QHash<qint64, QString> uids = EventUids::uidsByRow(store.connection);
    const QDateTime now = programClock().now();
    const QDate today = now.date();
    const QTime t = now.time();
    const QDateTime nowMinute(today, QTime(t.hour(), t.minute()));
    std::vector<ical::OutEvent> events;
    for (int row = 0; row < cursor.visibleCount(); ++row) {
        const qint64 id = cursor.visibleRowId(row);
        ical::OutEvent e;
        for (int c = 0; c < kColumnCount; ++c)
            e.texts[c] = cursor.visibleText(row, c);
        const DueTexts due =
            DueTexts::check(e.texts[int(Column::COMPLETIONDATE)], e.texts[int(Column::TIME)], context.formats, today);
        if (!due.canFallDue()) {
            output->err += QStringLiteral("kelvory-ctl: ") +
                           translate("kelvory-ctl", "event %1 left out: %2\n").arg(id).arg(due.problem);
            continue;
        }
        // The same choice as in list, so both cover the same events, save those that can never
        // fire: they have no moment to put into a calendar and were named above instead.
        const bool repeats = Recurrence::repeats(e.texts[int(Column::REPEAT)]);
        if (!all && !repeats && due.moment() < nowMinute)
            continue;
        e.date = due.day;
        e.minute = due.minute;
        e.series = Recurrence::parse(e.texts[int(Column::REPEAT)]).value_or(Recurrence::Series{});
        // If the fill succeeded, the UID comes from the map, and the fallback for a row it lacks
        // is an empty text. If it failed, a row without a UID gets one derived from the file's
        // path and the row id.
        e.uid = uids.value(id, kept ? QString() : EventUids::derived(store.connection.path(), id));
        events.push_back(std::move(e));
    }
    const QByteArray zone = QTimeZone::systemTimeZoneId();
    const QByteArray calendar = ical::write(events, zone, now);
    // The calendar goes to data as bytes and the count to standard error, so that a pipe receives
    // the calendar and nothing else. With a target file the count can go to standard output.
    if (target.isEmpty() || target == QLatin1String("-")) {
        output->data += calendar;
        output->err +=
            QStringLiteral("kelvory-ctl: ") + translate("kelvory-ctl", "exported %1 events\n").arg(events.size());
        return Done;
    }
    // A file that cannot be written whole (a full disk) leaves an earlier one of that name as it was.
    if (const QString why = saveWhole(QDir(context.callerDir).absoluteFilePath(target), calendar); !why.isEmpty())
        throw Refusal(translate("kelvory-ctl", "cannot write %1: %2 (nothing written)").arg(target, why));
    output->out += translate("kelvory-ctl", "exported %1 events to %2\n").arg(events.size()).arg(target);
    return Done;
}

QByteArray readInput(const QString& name, const Context& context)
{
    if (name == QLatin1String("-")) {
        // The caller of run can hand in the bytes for "-"; without them the process's own standard
        // input is read to its end.
        if (context.input)
            return *context.input;
        QFile in;
        if (!in.open(stdin, QIODevice::ReadOnly))
            throw Refusal(translate("kelvory-ctl", "cannot read standard input"));
        return in.readAll();
    }
    // A file named on the command line is the caller's: relative to where kelvory-ctl was started, not -C.
    QFile in(QDir(context.callerDir).absoluteFilePath(name));
    if (!in.open(QIODevice::ReadOnly))
        throw Refusal(translate("kelvory-ctl", "cannot read %1: %2").arg(name, in.errorString()));
    return in.readAll();
}

QString described(const ical::InEvent& e)
{
    return translate("kelvory-ctl", "line %1 %2 \"%3\"").arg(e.line).arg(e.type, oneLine(e.summary));
}

// Reads and parses the whole input before the event file is opened, then writes the events in one
// transaction. An event that passes through the loop adds to one of the five counters, and an
// exception on the way leaves before the commit at the end.
int importCalendar(const QStringList& args, const Context& context, Output* output)
{
    const Options options = parseOptions(
        args,
        {{}, {QStringLiteral("--all"), QStringLiteral("--once-for-unsupported"), QStringLiteral("--with-actions")}});
    if (options.positional.size() != 1)
        throw UsageError(translate("kelvory-ctl", "import needs one FILE (or - for standard input)"));
    const QString name = options.positional.front();
    const bool all = options.flags.contains(QStringLiteral("--all"));
    const bool once = options.flags.contains(QStringLiteral("--once-for-unsupported"));
    const bool actions = options.flags.contains(QStringLiteral("--with-actions"));

    const QByteArray data = readInput(name, context);
    const ical::Reading reading = ical::read(data);
    if (!reading.ok()) {
        const QString where = name == QLatin1String("-") ? translate("kelvory-ctl", "standard input") : name;
        throw Refusal(reading.errorLine > 0
                          ? translate("kelvory-ctl", "%1:%2: %3; nothing imported")
                                .arg(where)
                                .arg(reading.errorLine)
                                .arg(reading.error)
                          : translate("kelvory-ctl", "%1: %2; nothing imported").arg(where, reading.error));
    }

    Connection connection(kFileName);
    connection.setBusyTimeout(context.busyTimeoutMs);
    connection.setConnected(true);
    // The columns every file has must be there, as for the other commands.
    connection.checkTable();
    // Opened before the rows are read, so that the comparison by UID and the writes belong to the
    // same transaction.
    sql::WriteTransaction whole(connection);
    QHash<QString, EventUids::Known> known = EventUids::rowsByUid(connection);

    const QDateTime now = programClock().now();
    const QDate today = now.date();
    const QTime t = now.time();
    const QDateTime nowMinute(today, QTime(t.hour(), t.minute()));
    int added = 0, updated = 0, same = 0, passed = 0, skipped = 0;
    QSet<QString> seen;
    for (const ical::InEvent& e : reading.events) {
        for (const QString& notice : e.notices)
            output->err += QStringLiteral("kelvory-ctl: %1: %2\n").arg(described(e), notice);
        if (!e.problem.isEmpty()) {
            output->err += QStringLiteral("kelvory-ctl: ") +
                           translate("kelvory-ctl", "%1 skipped: %2\n").arg(described(e), e.problem);
            ++skipped;
            continue;
        }
        // An event without a UID cannot be recognised as a duplicate and goes through. One with a
        // problem left the loop before its UID was noted, so a later entry with that UID may still
        // come in; one skipped below as unsupported or passed has its UID noted and keeps the
        // later one out.
        if (!e.uid.isEmpty() && seen.contains(e.uid)) {
            output->err +=
                QStringLiteral("kelvory-ctl: ") +
                translate("kelvory-ctl", "%1 skipped: its UID %2 came before in this file\n").arg(described(e), e.uid);
            ++skipped;
            continue;
        }
        seen.insert(e.uid);
        // A problem stops an event for good, as above; an unsupported rule stops it just without
        // --once-for-unsupported. With the option the event goes on, and a line says that it was
        // imported once.
        if (!e.unsupported.isEmpty() && !once) {
            output->err += QStringLiteral("kelvory-ctl: ") +
                           translate("kelvory-ctl", "%1 skipped: %2 (--once-for-unsupported imports it once)\n")
                               .arg(described(e), e.unsupported);
            ++skipped;
            continue;
        }
        if (!e.unsupported.isEmpty())
            output->err += QStringLiteral("kelvory-ctl: ") +
                           translate("kelvory-ctl", "%1 imported once: %2\n").arg(described(e), e.unsupported);
        bool passedNow = false;
        // importTexts also says through passedNow whether the event has passed. Those are counted
        // apart from the other skipped ones and get no line of their own here.
        RowTexts texts = ical::importTexts(e, now, context.formats, &passedNow);
        if (passedNow && !all) {
            ++passed;
            continue;
        }
        const EventKindInfo* info = findKind(texts[int(Column::EVENT)]);
        // Without --with-actions an event that carries an action is cut down to an alarm: the kind
        // is replaced and the path cleared, while the other texts stay. This has to come before
        // upsert, which is handed the texts as they are by then.
        if (info && info->action != KindAction::None && !actions) {
            output->err += QStringLiteral("kelvory-ctl: ") +
                           translate("kelvory-ctl", "%1: its action \"%2\" is not imported, it only alarms "
                                                    "(--with-actions keeps it)\n")
                               .arg(described(e), texts[int(Column::EVENT)]);
            texts[int(Column::EVENT)] = EventKind::OnlyAlarm;
            texts[int(Column::EVENTPATH)].clear();
        }

        // The stored row with the same UID, if there is one. An empty UID is not looked up, so
        // such an event goes to upsert as unknown, with no texts to compare and -1 for the row.
        const auto found = e.uid.isEmpty() ? known.constEnd() : known.constFind(e.uid);
        const bool isKnown = found != known.constEnd();
        qint64 rowid = -1;
        switch (EventWrites::upsert(connection, e.uid, texts, isKnown ? &found->texts : nullptr,
                                    isKnown ? found->rowid : -1, &rowid)) {
        case EventWrites::Upserted::Added:
            if (e.uid.isEmpty())
                output->err +=
                    QStringLiteral("kelvory-ctl: ") +
                    translate("kelvory-ctl", "%1 has no UID: importing it again adds it again\n").arg(described(e));
            ++added;
            break;
        case EventWrites::Upserted::Updated:
            ++updated;
            break;
        case EventWrites::Upserted::Same:
            ++same;
            break;
        case EventWrites::Upserted::Changed:
            output->err += QStringLiteral("kelvory-ctl: ") +
                           translate("kelvory-ctl", "%1: event %2 changed meanwhile; left as it is\n")
                               .arg(described(e))
                               .arg(rowid);
            ++skipped;
            break;
        }
    }
    whole.commit();
    output->out +=
        translate("kelvory-ctl", "imported %1 new, %2 updated, %3 unchanged; skipped %4 passed (--all imports "
                                 "them), %5 others\n")
            .arg(added)
            .arg(updated)
            .arg(same)
            .arg(passed)
            .arg(skipped);
    return Done;
}

// Gathers the settings, the password and the facts about the folder, lets sync::runOnce do the
// work and turns its result into messages. A missing Url or password is refused before runOnce is
// called, whereas a problem in reading the settings is just reported.
int syncCalendar(const QStringList& args, const Context& context, Output* output)
{
    const Options options = parseOptions(args, {{}, {QStringLiteral("--accept-deletions")}});
    if (!options.positional.isEmpty())
        throw UsageError(translate("kelvory-ctl", "sync takes no arguments: %1").arg(options.positional.join(u' ')));
    const QString settingsFile = sync::Config::defaultFile();
    QSettings file(settingsFile, QSettings::IniFormat);
    QString problem;
    const sync::Config config = sync::Config::read(file, &problem);
    if (!problem.isEmpty())
        output->err += QStringLiteral("kelvory-ctl: %1: %2\n").arg(settingsFile, problem);
    if (!config.enabled())
        throw Refusal(translate("kelvory-ctl", "no calendar to sync with: %1 has no [Sync] Url=").arg(settingsFile));
    const sync::Password password = sync::passwordFor(config.url, config.user);
    if (!password.found())
        throw Refusal(password.problem);
    // The network needs an event loop's application object; the tool makes one only for this.
    std::unique_ptr<QCoreApplication> app;
    // Qt allows one application object at a time, so an existing one is used. A new one keeps
    // referring to argc and argv, hence the statics, and is destroyed when this function returns.
    if (!QCoreApplication::instance()) {
        static int argc = 1;
        static char name[] = "kelvory-ctl";
        static char* argv[] = {name, nullptr};
        app = std::make_unique<QCoreApplication>(argc, argv);
    }
    sync::RunInput input;
    input.config = config;
    input.password = password.secret;
    input.filePath = kFileName;
    input.machine = sync::machineId(QDir::currentPath());
    input.ownIds = sync::ownMachineIds(QDir::currentPath());
    input.acceptDeletions = options.flags.contains(QStringLiteral("--accept-deletions"));
    input.formats = context.formats;
    input.busyTimeoutMs = context.busyTimeoutMs;
    const sync::RunResult result = sync::runOnce(input);
    // What the sync reports is passed on before its result is judged, so notices, skipped events
    // and held ones appear for a failed run too.
    for (const QString& notice : result.notices)
        output->err += QStringLiteral("kelvory-ctl: %1\n").arg(notice);
    for (const QString& skipped : result.skipped)
        output->err += QStringLiteral("kelvory-ctl: ") + translate("kelvory-ctl", "not brought in: %1\n").arg(skipped);
    if (result.held > 0)
        output->err += QStringLiteral("kelvory-ctl: ") +
                       translate("kelvory-ctl", "%1 events the calendar no longer lists are kept here; "
                                                "\"kelvory-ctl sync --accept-deletions\" deletes them\n")
                           .arg(result.held);
    if (!result.ok)
        throw Refusal(
            translate("kelvory-ctl", "sync with %1: %2 (%3 so far)").arg(config.url, result.error, result.summary()));
    output->out += translate("kelvory-ctl", "synced with %1: %2\n").arg(config.url, result.summary());
    return Done;
}

// The order counts: change uses the value as the index into its list of answers, Remove being 0
// and giving "removed %1".
enum class Change
{
    Remove,
    Refuse,
    Unrefuse,
};

// Removes, refuses or unrefuses the events in the order given. The ids are all checked before the
// store is opened, so "remove 5 x" removes nothing. After that one that is missing or has changed
// is reported and the rest still go on, with Refused as the exit code at the end.
int change(Change what, const QString& command, const QStringList& args, const Context& context, Output* output)
{
    const Options options = parseOptions(args, {});
    if (options.positional.isEmpty())
        throw UsageError(translate("kelvory-ctl", "%1 needs at least one ID").arg(command));
    std::vector<qint64> ids;
    for (const QString& arg : options.positional) {
        bool ok = false;
        const qint64 id = arg.toLongLong(&ok);
        if (!ok || id < 1)
            throw UsageError(
                translate("kelvory-ctl", "'%1' is not an event id (ids are whole numbers from 1)").arg(arg));
        ids.push_back(id);
    }

    Store store(context);
    const Cursor& cursor = store.cursor;
    int exit = Done;
    static const char* const done[] = {QT_TRANSLATE_NOOP("kelvory-ctl", "removed %1"),
                                       QT_TRANSLATE_NOOP("kelvory-ctl", "refused %1"),
                                       QT_TRANSLATE_NOOP("kelvory-ctl", "unrefused %1")};
    // The ids already done. With "remove 5 5" the second 5 is treated like an id that does not
    // exist and makes the exit code Refused, though the first was carried out.
    QSet<qint64> written;
    for (qint64 id : ids) {
        const int index = cursor.visibleIndexOf(id);
        if (index < 0 || written.contains(id)) {
            output->err += QStringLiteral("kelvory-ctl: ") + translate("kelvory-ctl", "no event with id %1\n").arg(id);
            exit = Refused;
            continue;
        }
        // The row is taken in two forms: the cells as read, which let the write notice a change by
        // another program, and the texts, of which refuse and unrefuse alter COMPLETE alone.
        EventWrites::Cells asRead;
        RowTexts texts;
        for (int c = 0; c < kColumnCount; ++c) {
            asRead[c] = cursor.visibleCell(index, c);
            texts[c] = cursor.visibleText(index, c);
        }
        EventWrites::Exact result = EventWrites::Exact::Written;
        if (what == Change::Remove) {
            // A row another program deleted first is gone, as asked.
            if (EventWrites::removeExact(store.connection, id, asRead) == EventWrites::Exact::Changed)
                result = EventWrites::Exact::Changed;
        } else {
            std::array<bool, kColumnCount> changed{};
            changed[int(Column::COMPLETE)] = true;
            texts[int(Column::COMPLETE)] = what == Change::Refuse ? QStringLiteral("TRUE") : QStringLiteral("FALSE");
            RowTexts now;
            result = EventWrites::updateExact(store.connection, id, asRead, texts, changed, &now);
        }
        if (result != EventWrites::Exact::Written) {
            // The optimistic guard: another program changed the row since it was read; it stays as it is.
            output->err += QStringLiteral("kelvory-ctl: ") +
                           translate("kelvory-ctl", "event %1 was changed by another program meanwhile; left as "
                                                    "it is\n")
                               .arg(id);
            exit = Refused;
            continue;
        }
        written.insert(id);
        output->out += translate("kelvory-ctl", done[int(what)]).arg(id) + u'\n';
    }
    return exit;
}

} // namespace

QString helpText()
{
    return translate("kelvory-ctl", kHelp);
}

// Takes the options before the command first, then the folder and the formats, then the command
// itself. What a command throws ends here as a line on standard error and an exit code; what it
// had already put into output stays there.
int run(const QStringList& args, const Context& context, Output* output)
{
    const QString usageHint = QStringLiteral("kelvory-ctl: ") + translate("kelvory-ctl", "try 'kelvory-ctl --help'\n");
    try {
        qsizetype i = 0;
        QString directory;
        bool ownFormats = false;
        // --help and --version act as soon as they are met, so a mistake further right goes unseen
        // while one further left comes first. Of several -C options the last one counts. The first
        // argument without a leading dash ends the loop as the command.
        for (; i < args.size(); ++i) {
            const QString& arg = args[i];
            if (arg == QLatin1String("-h") || arg == QLatin1String("--help")) {
                output->out += helpText();
                return Done;
            }
            if (arg == QLatin1String("--version")) {
                output->out += QStringLiteral("kelvory-ctl %1\n").arg(QLatin1String(KELVORY_VERSION)) +
                               QLatin1String(kLicenceNotice);
                return Done;
            }
            if (arg == QLatin1String("--own-formats")) {
                ownFormats = true;
            } else if (arg == QLatin1String("-C") || arg == QLatin1String("--directory")) {
                if (i + 1 >= args.size())
                    throw UsageError(translate("kelvory-ctl", "%1 needs a folder").arg(arg));
                directory = args[++i];
            } else if (arg.startsWith(QLatin1String("--directory="))) {
                // sizeof counts the closing zero of the literal, so this skips the 12 characters
                // of the option. "--directory=" with nothing behind it gives an empty folder,
                // which means no change below.
                directory = arg.mid(qsizetype(sizeof("--directory=")) - 1);
            } else if (arg.startsWith(QLatin1String("-C")) && arg.size() > 2) {
                directory = arg.mid(2);
            } else if (arg.startsWith(u'-')) {
                throw UsageError(translate("kelvory-ctl", "unknown option %1").arg(arg));
            } else {
                break;
            }
        }
        if (i >= args.size())
            throw UsageError(translate(
                "kelvory-ctl", "no command given (add, list, remove, refuse, unrefuse, export, import or sync)"));
        const QString command = args[i];
        const QStringList rest = args.mid(i + 1);
        // Looked for before the command's name is checked and its options are parsed, so help is
        // shown even for a command line that would be refused.
        if (rest.contains(QStringLiteral("--help")) || rest.contains(QStringLiteral("-h"))) {
            output->out += helpText();
            return Done;
        }
        static const QStringList commands = {
            QStringLiteral("add"),      QStringLiteral("list"),   QStringLiteral("remove"), QStringLiteral("refuse"),
            QStringLiteral("unrefuse"), QStringLiteral("export"), QStringLiteral("import"), QStringLiteral("sync")};
        if (!commands.contains(command))
            throw UsageError(
                translate("kelvory-ctl",
                          "unknown command '%1' (add, list, remove, refuse, unrefuse, export, import or sync)")
                    .arg(command));
        // A copy, since the caller's context is const. callerDir is noted before the folder
        // changes, because import and export resolve their file names against it: with -C work,
        // "export -o a.ics" writes into the folder the command was started from, not into work.
        Context here = context;
        if (here.callerDir.isEmpty())
            here.callerDir = QDir::currentPath();
        // Sets the current folder of the whole process. It has to come before clock-formats is
        // looked for, since that name and the event file's are relative.
        if (!directory.isEmpty() && !QDir::setCurrent(directory))
            throw Refusal(translate("kelvory-ctl", "cannot change into %1").arg(directory));
        // The texts the program running in the folder compares rows with, whatever this command's locale.
        if (QFile recorded(QStringLiteral("clock-formats")); !ownFormats && recorded.open(QIODevice::ReadOnly)) {
            // The first line is taken as a locale name. If it is empty or cannot be turned into
            // formats, those of the context stay and a warning says so; without the file they stay
            // silently.
            const QByteArray name = recorded.readLine(256).trimmed();
            TimeFormats formats;
            if (!name.isEmpty() && TimeFormats::fromLocale(name, &formats))
                here.formats = formats;
            else
                output->err += QStringLiteral("kelvory-ctl: ") +
                               translate("kelvory-ctl", "the program's formats recorded in clock-formats (%1) "
                                                        "are not installed here; this command's own are used\n")
                                   .arg(QString::fromLocal8Bit(name));
        }

        // Store errors become a Refusal in this inner block, where the context is in reach for the
        // timeout text, and the outer handlers report it. A UsageError or Refusal from a command
        // passes through, as neither is an Exception.
        try {
            if (command == QLatin1String("add"))
                return add(rest, here, output);
            if (command == QLatin1String("list"))
                return list(rest, here, output);
            if (command == QLatin1String("export"))
                return exportCalendar(rest, here, output);
            if (command == QLatin1String("import"))
                return importCalendar(rest, here, output);
            if (command == QLatin1String("sync"))
                return syncCalendar(rest, here, output);
            if (command == QLatin1String("remove"))
                return change(Change::Remove, command, rest, here, output);
            if (command == QLatin1String("refuse"))
                return change(Change::Refuse, command, rest, here, output);
            // What remains is unrefuse, as the check against commands let nothing else through. A
            // command added to that list needs its own branch before this line.
            return change(Change::Unrefuse, command, rest, here, output);
        } catch (const Exception& e) {
            throw Refusal(storeFailure(e, here));
        }
    } catch (const UsageError& e) {
        output->err += QStringLiteral("kelvory-ctl: %1\n").arg(e.text) + usageHint;
        return Usage;
    } catch (const Refusal& e) {
        output->err += QStringLiteral("kelvory-ctl: %1\n").arg(e.text);
        return Refused;
    }
}

} // namespace kelvory::ctl
