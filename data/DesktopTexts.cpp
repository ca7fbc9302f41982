// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Kelvory developers

// The menu entry's and the metainfo's texts, for the catalogues: lupdate takes them from here into the .ts files
// beside the windows' texts, and scripts/translate_desktop.py writes their translations into the built
// kelvory.desktop and metainfo. Never compiled. Each text is the one of kelvory.desktop.in or
// kelvory.metainfo.xml.in word for word (the script fails the build on a text of those files that is missing
// here); a paragraph is one line, its line breaks made spaces.

#include <QtGlobal>

const char* const kDesktopEntry[] = {
    QT_TRANSLATE_NOOP("DesktopEntry", "Reminder"),
    QT_TRANSLATE_NOOP("DesktopEntry", "Alerts, sounds and actions at each event's minute"),
    //: Search words for the menu, each ended by a semicolon; English ones may stay beside the translated ones.
    QT_TRANSLATE_NOOP("DesktopEntry", "reminder;alarm;alert;schedule;timer;event;"),
    //: The launcher's right-click action.
    QT_TRANSLATE_NOOP("DesktopEntry", "Add event"),
};

const char* const kMetainfo[] = {
    QT_TRANSLATE_NOOP("Metainfo", "Alerts, sounds and actions at each event’s minute"),
    QT_TRANSLATE_NOOP("Metainfo",
                      "Kelvory is a desktop reminder. You keep a list of scheduled events; at each event’s "
                      "minute Kelvory shows a desktop alert, plays a sound and performs the event’s action."),
    QT_TRANSLATE_NOOP("Metainfo",
                      "Run a program, open a web page or a document, end a program’s processes or download a file"),
    QT_TRANSLATE_NOOP("Metainfo", "Power off or restart the computer, or just sound the alarm"),
    QT_TRANSLATE_NOOP("Metainfo", "Repeat an event daily, on weekdays, weekly, monthly or yearly"),
    QT_TRANSLATE_NOOP("Metainfo", "Offers to clean up the events whose moment passed while it was not running"),
    QT_TRANSLATE_NOOP("Metainfo", "kelvory-ctl adds, lists and removes events from a terminal or a script"),
};
