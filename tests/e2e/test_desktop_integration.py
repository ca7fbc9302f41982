#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026-2027 The Kelvory developers

"""End-to-end: what the desktop knows of Kelvory. The tray item's title and its tool tip, which names the next
event and follows rows kelvory-ctl adds, a row that fires and the day's change; "Start at login" in the real
tray menu, which writes the autostart entry of a folder with an awkward name and removes it again; kelvory --add
(the menu entry's "Add event") against a running copy and without one."""

import os
import re
import subprocess

import kelvory_e2e as k

APP_ID = "app.kelvory.Kelvory"
DAY = "22.12.2026"
TOMORROW = "23.12.2026"
GERMAN_FORMATS = {"LC_ALL": "de_DE.UTF-8"}  # the texts stay English (LANGUAGE=en), the clock writes dd.mm.yyyy


def ctl(workdir, clock, *args):
    """kelvory-ctl on the program's faked clock (it refuses moments that passed)."""
    path = os.environ.get("KELVORY_CTL") or os.path.join(os.path.dirname(k.kelvory_bin()), "kelvory-ctl")
    return k.run_tool([path, "-C", workdir, *args], env=k.tool_env(dict(GERMAN_FORMATS, **clock.env)))


def launcher_split(value):
    """An Exec value split as a launcher splits it under freedesktop.org's desktop entry format: the value's own
    escapes first, then the quoting (in double quotes a backslash escapes ", `, $ and itself), then %%."""
    escapes = {"s": " ", "n": "\n", "t": "\t", "r": "\r", "\\": "\\"}
    text, i = [], 0
    while i < len(value):
        if value[i] == "\\" and i + 1 < len(value) and value[i + 1] in escapes:
            text.append(escapes[value[i + 1]])
            i += 2
        else:
            text.append(value[i])
            i += 1
    text = "".join(text)
    args, current, quoted, started, i = [], [], False, False, 0
    while i < len(text):
        c = text[i]
        if quoted:
            if c == "\\" and i + 1 < len(text) and text[i + 1] in '"`$\\':
                current.append(text[i + 1])
                i += 1
            elif c == '"':
                quoted = False
            else:
                current.append(c)
        elif c == '"':
            quoted = started = True
        elif c in " \t":
            if started:
                args.append("".join(current))
            current, started = [], False
        else:
            current.append(c)
            started = True
        i += 1
    if started:
        args.append("".join(current))
    return [a.replace("%%", "%") for a in args]


class DesktopIntegrationTest(k.KelvoryTestCase):

    def entry_path(self):
        return os.path.join(self.home, ".config", "autostart", APP_ID + ".desktop")

    def open_tray_menu(self, p, shot=None):
        icon = k.wait_until(lambda: k.tray_icons(p.pid), 10, "the tray icon")[0]
        # A right click that comes while the menu just closed is taken as the click that closes it.
        for _ in range(3):
            k.run_tool(["xdotool", "mousemove", "--window", str(icon), "8", "8", "click", "3"])
            try:
                popup = k.wait_until(lambda: k.menu_popup(p.pid), 2, "the tray menu")
                break
            except AssertionError:
                continue
        else:
            self.fail("no tray menu after three right clicks")
        if shot:
            k.screenshot(os.path.join(self.tmp, shot))
            if os.environ.get("KELVORY_E2E_SHOTS"):
                k.screenshot(os.path.join(os.environ["KELVORY_E2E_SHOTS"], shot))
        return popup

    def choose(self, popup, *keys):
        k.run_tool(["xdotool", "key", *keys])
        k.wait_until(lambda: not k.is_mapped(popup), 5, "the menu to close")

    def test_the_tray_item_is_titled_kelvory_and_its_tip_names_the_next_event(self):
        bus = k.StatusNotifierBus(self)
        k.insert_row(self.workdir, SUBJECT="Dentist", COMPLETIONDATE=TOMORROW, TIME="10:00", EVENT="Only Alarm")
        clock = k.MovableClock(self.tmp, "2026-12-22 09:03:30")
        p = self.start(extra_env=dict(clock.env, DBUS_SESSION_BUS_ADDRESS=bus.address, KELVORY_TRACE="1",
                                      **GERMAN_FORMATS))
        k.wait_main_window(p)
        item = bus.wait_item()
        self.assertEqual(bus.item_property(item, "Title"), "Kelvory")

        def tip_is(text, timeout=10):
            k.wait_until(lambda: bus.tooltip(item) == text, timeout, f"the tool tip {text!r} "
                         f"(it says {bus.tooltip(item)!r})")

        tip_is("Next: Dentist, 10:00 tomorrow")
        # A row written by kelvory-ctl that comes sooner.
        ctl(self.workdir, clock, "add", "Tea", "--at", "2026-12-22 09:05")
        tip_is("Next: Tea, 09:05 today")
        # It fires: the one after it is named again.
        clock.set("2026-12-22 09:04:57")
        k.wait_window("Kelvory alert", pid=p.pid, timeout=15)
        tip_is("Next: Dentist, 10:00 tomorrow")
        # The day changes: tomorrow is today.
        clock.set("2026-12-23 08:59:00")
        tip_is("Next: Dentist, 10:00 today", timeout=15)
        # Later days carry their date as the clock writes it.
        ctl(self.workdir, clock, "remove", "1")
        ctl(self.workdir, clock, "add", "Party", "--at", "2026-12-31 20:00")
        tip_is("Next: Party, 20:00 31.12.2026")
        self.assertEqual(p.terminate(), 0, p.stderr_tail())

    def test_with_an_empty_table_the_tip_says_no_events(self):
        bus = k.StatusNotifierBus(self)
        p = self.start(extra_env={"DBUS_SESSION_BUS_ADDRESS": bus.address, "KELVORY_TRACE": "1"})
        k.wait_main_window(p)
        item = bus.wait_item()
        k.wait_until(lambda: bus.tooltip(item) == "No events", 10, "the tool tip to say No events")
        self.assertEqual(p.terminate(), 0, p.stderr_tail())

    def test_start_at_login_writes_the_folders_entry_and_removes_it_again(self):
        folder = os.path.join(self.tmp, "Anna's \"busy\" week")
        os.makedirs(folder)
        cp = subprocess.run([k.kelvory_init(), folder], capture_output=True, text=True, timeout=60)
        self.assertEqual(cp.returncode, 0, cp.stderr)
        p = self.start(workdir=folder, extra_env={"KELVORY_TRACE": "1"})
        k.wait_main_window(p)
        path = self.entry_path()

        popup = self.open_tray_menu(p, "tray-menu-en_US.png")
        self.choose(popup, "Down", "Down", "Down", "Down", "Return")  # Start at login (after Show, Show alerts, Add)
        k.wait_until(lambda: os.path.isfile(path), 5, "the autostart entry")
        cp = k.run_tool(["desktop-file-validate", path], check=False)
        self.assertEqual((cp.returncode, cp.stdout + cp.stderr), (0, ""))
        with open(path, encoding="utf-8") as f:
            written = f.read()
        execs = re.findall(r"^Exec=(.*)$", written, re.M)
        self.assertEqual(len(execs), 1, written)
        self.assertEqual(launcher_split(execs[0]), ["kelvory", "-C", folder])
        # The rest is the package's autostart entry as the build made it.
        package = os.path.join(os.path.dirname(k.kelvory_bin()), "..", "data", "autostart", APP_ID + ".desktop")
        if os.path.isfile(package):
            with open(package, encoding="utf-8") as f:
                self.assertEqual(re.sub(r"^Exec=.*$", "Exec=", written, flags=re.M),
                                 re.sub(r"^Exec=.*$", "Exec=", f.read(), flags=re.M))
        self.assertIn("\nX-GNOME-Autostart-enabled=true\n", written)

        popup = self.open_tray_menu(p, "tray-menu-checked-en_US.png")
        self.choose(popup, "Down", "Down", "Down", "Down", "Return")  # unchecked again
        k.wait_until(lambda: not os.path.exists(path), 5, "the autostart entry to go")

        # Another folder's entry shows unchecked; checking it gives this folder's entry in its place.
        other = written.replace(execs[0], "kelvory -C /srv/other")
        with open(path, "w", encoding="utf-8") as f:
            f.write(other)
        popup = self.open_tray_menu(p)
        self.choose(popup, "Down", "Down", "Down", "Down", "Return")
        def entry_text():
            with open(path, encoding="utf-8") as f:
                return f.read()
        k.wait_until(lambda: entry_text() == written, 5, "this folder's entry")
        self.assertEqual(p.terminate(), 0, p.stderr_tail())

    def test_the_tray_menu_in_german_and_english(self):
        for language, env, title in (("de_DE", {"LANG": "de_DE.UTF-8", "LANGUAGE": None}, "Hauptfenster"),
                                     ("en_US", {}, "Main")):
            with self.subTest(language=language):
                workdir = self.new_workdir()
                p = self.start(workdir=workdir, runtime_dir=self.new_runtime_dir(),
                               extra_env=dict(env, KELVORY_TRACE="1"))
                k.wait_window(title, pid=p.pid, timeout=10)
                k.wait_until(lambda: k.traces(p, "minute-changed"), 10, "the first clock tick")
                popup = self.open_tray_menu(p, f"tray-menu-{language}.png")
                self.choose(popup, "Escape")
                self.assertEqual(p.terminate(), 0, p.stderr_tail())

    def test_add_opens_the_wizard_in_the_running_copy(self):
        first = self.start(extra_env={"KELVORY_TRACE": "1"})
        main = k.wait_main_window(first)
        g = k.window_geometry(main)
        k.run_tool(["xdotool", "mousemove", str(g.x + 438), str(g.y + 17), "click", "1"])  # minimised
        k.wait_until(lambda: not k.is_mapped(main), 5, "the window to vanish")

        second = self.start(args=("--add",), extra_env={"KELVORY_TRACE": "1"})
        self.assertEqual(second.wait(10), 0, second.stderr_tail())
        k.wait_window("Add Event", pid=first.pid, timeout=10)
        self.assertTrue(k.is_mapped(main))
        self.assertEqual(len(k.traces(first, "add-requested")), 1)
        self.assertEqual(k.traces(first, "raise-requested"), [])
        self.assertEqual(len(k.traces(second, "add-forwarded")), 1)
        self.assertEqual(k.find_windows("Kelvory", pid=second.pid, mapped=False), [])
        self.assertTrue(first.running())
        self.assertEqual(first.terminate(), 0, first.stderr_tail())

    def test_add_without_a_running_copy_starts_it_with_the_wizard_open(self):
        p = self.start(args=("--add",), extra_env={"KELVORY_TRACE": "1"})
        main = k.wait_main_window(p)
        k.wait_window("Add Event", pid=p.pid, timeout=10)
        self.assertTrue(k.is_mapped(main))
        self.assertEqual(p.terminate(), 0, p.stderr_tail())


if __name__ == "__main__":
    k.main()
