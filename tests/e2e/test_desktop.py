#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026-2027 The Kelvory developers

"""End-to-end: the desktop's side of an alert on the real stack. With Alerts=notification a due event's alert
arrives in the notification daemon (dunst) with its actions, and the daemon's own "Snooze 5 minutes" writes the
row the alert window's snooze writes, which fires five minutes on; the alarm's stream carries the alarm role
and the application's properties; without an answering server the window shows the alert and the log says so
once; the tray icon's menu; a second start brings the first copy's window back."""

import html
import json
import os
import re
import shutil
import subprocess
import tempfile

import kelvory_e2e as k

DAY = "22.12.2026"
MINUTE = "09:05"


def traced(p, event):
    return len(re.findall(rf"^kelvory-trace {event} ", p.stderr_text(), re.M))


def write_settings(home, alerts):
    folder = os.path.join(home, ".config", "kelvory")
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, "kelvory.conf"), "w") as f:
        f.write(f"[General]\nAlerts={alerts}\n")


class BusMonitor:
    """dbus-monitor on the stack's session bus, for the calls to the notification server."""

    def __init__(self, path, address=None):
        self.path = path
        address = address or k.stack_env()["DBUS_SESSION_BUS_ADDRESS"]
        self.out = open(path, "w")
        self.proc = subprocess.Popen(["dbus-monitor", "--address", address,
                                      "interface='org.freedesktop.Notifications'"],
                                     env=k.tool_env(), stdout=self.out, stderr=subprocess.STDOUT)
        k.wait_until(lambda: os.path.getsize(path) > 0, 5, "dbus-monitor to start")

    def text(self):
        with open(self.path, encoding="utf-8", errors="replace") as f:
            return f.read()

    def calls(self, member):
        """The argument blocks of each call (or signal) named member."""
        # A block begins with its kind; a string's own lines (notes) may begin at the edge too.
        blocks = re.split(r"\n(?=(?:method call|method return|signal|error) )", self.text())
        return [b for b in blocks if re.search(rf"member={member}\b", b)]

    def stop(self):
        self.proc.terminate()
        self.proc.wait(5)
        self.out.close()


def dunst_count(what):
    return int(k.run_tool(["dunstctl", "count", what]).stdout.strip())


def sink_inputs():
    return k.run_tool(["pactl", "list", "sink-inputs"]).stdout


SILENT_SERVER = """
import sys, time, dbus
bus = dbus.bus.BusConnection(sys.argv[1])
bus.request_name("org.freedesktop.Notifications")
print("owned", flush=True)
time.sleep(120)  # no main loop: every call stays unanswered
"""

BUS_CONFIG = """<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig><type>session</type><listen>unix:path={socket}</listen><auth>EXTERNAL</auth>
<policy context="default"><allow send_destination="*" eavesdrop="true"/><allow eavesdrop="true"/>
<allow own="*"/></policy></busconfig>
"""


def drawn(markup):
    """The text Pango draws of a markup text: its tags gone, its entities read."""
    return html.unescape(re.sub(r"<[^>]*>", "", markup))


class DesktopTest(k.KelvoryTestCase):

    def private_bus(self):
        """A dbus-daemon of the test's own; its address. A short path: a socket's must fit in 108 bytes."""
        short = tempfile.mkdtemp(prefix="kelvory-bus-")
        self.addCleanup(shutil.rmtree, short, True)
        socket = os.path.join(short, "bus")
        config = os.path.join(short, "bus.conf")
        with open(config, "w") as f:
            f.write(BUS_CONFIG.format(socket=socket))
        bus = subprocess.Popen(["dbus-daemon", "--nofork", "--nopidfile", f"--config-file={config}"],
                               stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.addCleanup(bus.wait, 5)
        self.addCleanup(bus.terminate)
        k.wait_until(lambda: os.path.exists(socket), 5, "the private bus")
        return f"unix:path={socket}"

    def setUp(self):
        super().setUp()
        # Nothing left from an earlier test on the daemon's screen.
        k.run_tool(["dunstctl", "close-all"])
        k.run_tool(["dunstctl", "history-clear"], check=False)
        self.monitor = BusMonitor(os.path.join(self.tmp, "bus.log"))
        self.addCleanup(self.monitor.stop)

    def test_an_alert_as_a_notification_with_actions_whose_snooze_fires_five_minutes_on(self):
        k.insert_row(self.workdir, SUBJECT="tea & <green>", COMPLETIONDATE=DAY, TIME=MINUTE, EVENT="Only Alarm",
                     PRIORITY="4", NOTES="kettle")
        write_settings(self.home, "notification")
        clock = k.MovableClock(self.tmp, "2026-12-22 09:04:57")
        p = self.start(extra_env=dict(clock.env, LC_ALL="de_DE.UTF-8", KELVORY_TRACE="1"))
        k.wait_window("Main", pid=p.pid, timeout=10)

        # The alarm plays as an alarm of Kelvory's.
        inputs = k.wait_until(lambda: (lambda t: t if 'media.role = "alarm"' in t else None)(sink_inputs()), 15,
                              "the alarm's sink input")
        for prop in ('application.name = "Kelvory"', 'application.id = "app.kelvory.Kelvory"',
                     'application.icon_name = "app.kelvory.Kelvory"'):
            self.assertIn(prop, inputs)

        k.wait_until(lambda: dunst_count("displayed") == 1, 10, "the notification in dunst")
        notify = self.monitor.calls("Notify")
        self.assertEqual(len(notify), 1, self.monitor.text())
        call = notify[0]
        strings = re.findall(r'^\s*string "(.*?)"$', call, re.M | re.S)
        self.assertEqual(strings[:3], ["Kelvory", "app.kelvory.Kelvory", "tea & <green>"])
        # dunst names no body-markup among its capabilities: the text goes as it is, the notes below it.
        self.assertEqual(strings[3], "Subject: tea & <green> Event: Only Alarm Time: 09:05,22.12.2026\nkettle")
        self.assertEqual(strings[4:14], ["snooze", "Snooze 5 minutes", "snooze-10", "Snooze 10 minutes", "snooze-30",
                                         "Snooze 30 minutes", "snooze-60", "Snooze 60 minutes", "dismiss", "Dismiss"])
        # Kelvory rings, so the server plays no sound of its own.
        self.assertRegex(call, r'string "suppress-sound"\s+variant\s+boolean true')
        self.assertRegex(call, r'string "desktop-entry"\s+variant\s+string "app.kelvory.Kelvory"')
        self.assertRegex(call, r'string "urgency"\s+variant\s+byte 2')
        self.assertRegex(call, r"int32 0\s*$", "a critical alert stays until dismissed")
        self.assertEqual(k.find_windows("Kelvory alert", pid=p.pid), [])
        self.assertEqual(traced(p, "alert-shown"), 0)
        k.screenshot(os.path.join(self.tmp, "notification.png"))
        if os.environ.get("KELVORY_E2E_SHOTS"):
            k.screenshot(os.path.join(os.environ["KELVORY_E2E_SHOTS"], "notification-de_DE.png"))

        # The daemon's own menu: its choice of "Snooze 5 minutes" makes dunst emit ActionInvoked.
        with open(k.stack_env()["KELVORY_DUNST_CHOICE"], "w") as f:
            f.write("Snooze 5 minutes")
        k.run_tool(["dunstctl", "context"])
        k.wait_until(lambda: traced(p, "snoozed") == 1, 10, "the snooze")
        self.assertEqual(len(self.monitor.calls("ActionInvoked")), 1)
        rows = k.read_table(self.workdir)
        self.assertEqual([(r["SUBJECT"], r["COMPLETIONDATE"], r["TIME"], r["PRIORITY"], r["NOTES"]) for r in rows],
                         [("tea & <green>", DAY, "09:10", "4", "kettle")])
        k.wait_until(lambda: dunst_count("displayed") == 0, 5, "the notification to close")

        # Five minutes on, the snoozed row fires: a second notification.
        clock.set("2026-12-22 09:09:57")
        k.wait_until(lambda: len(self.monitor.calls("Notify")) == 2, 15, "the snoozed alert")
        k.wait_until(lambda: k.read_table(self.workdir) == [], 5, "the snoozed row to fire and be deleted")
        k.wait_until(lambda: dunst_count("displayed") == 1, 5, "the second notification in dunst")
        self.assertEqual(traced(p, "alert-shown"), 0)
        self.assertEqual(p.terminate(), 0, p.stderr_tail())

    def test_every_character_of_subject_and_notes_is_drawn_with_and_without_body_markup(self):
        subject = 'Call the plumber & ask <price> "now"'
        notes = "Bring <b>tools</b> & &amp; fittings; 5 < 6 > 4"
        # A dunst of the test's own on a bus of its own: with markup it names body-markup and reads it, without
        # it names none and shows the text as it is.
        for markup, advertised in (("full", True), ("no", False)):
            with self.subTest(markup=markup):
                address = self.private_bus()
                env = k.tool_env({"DBUS_SESSION_BUS_ADDRESS": address})
                rc = os.path.join(self.tmp, f"dunstrc-{markup}")
                with open(rc, "w") as f:
                    f.write(f"[global]\n    markup = {markup}\n    font = DejaVu Sans 10\n    width = 360\n"
                            f"    origin = top-left\n    offset = 10x10\n")
                dunst = subprocess.Popen(["dunst", "-config", rc], env=env, stdout=subprocess.DEVNULL,
                                         stderr=subprocess.STDOUT)
                self.addCleanup(dunst.wait, 5)
                self.addCleanup(dunst.terminate)
                capabilities = lambda: k.run_tool(  # noqa: E731
                    ["gdbus", "call", "--session", "--dest", "org.freedesktop.Notifications", "--object-path",
                     "/org/freedesktop/Notifications", "--method", "org.freedesktop.Notifications.GetCapabilities"],
                    env=env, check=False).stdout
                k.wait_until(lambda: "body" in capabilities(), 10, "the test's dunst")
                self.assertEqual("'body-markup'" in capabilities(), advertised)

                workdir = self.new_workdir()
                k.insert_row(workdir, SUBJECT=subject, COMPLETIONDATE=DAY, TIME=MINUTE, EVENT="Only Alarm",
                             NOTES=notes)
                write_settings(self.home, "notification")
                p = self.start(workdir=workdir, runtime_dir=self.new_runtime_dir(),
                               extra_env=dict(k.faketime_env("2026-12-22 09:04:57"), LC_ALL="de_DE.UTF-8",
                                              DBUS_SESSION_BUS_ADDRESS=address))
                count = lambda: int(k.run_tool(["dunstctl", "count", "displayed"], env=env).stdout)  # noqa: E731
                k.wait_until(lambda: count() == 1, 15, "the notification in the test's dunst")
                if os.environ.get("KELVORY_E2E_SHOTS"):
                    k.screenshot(os.path.join(os.environ["KELVORY_E2E_SHOTS"], f"notification-markup-{markup}.png"))
                k.run_tool(["dunstctl", "close-all"], env=env)
                history = json.loads(k.run_tool(["dunstctl", "history"], env=env).stdout)["data"][0]
                self.assertEqual(len(history), 1)
                # dunst's message is the Pango markup it draws: summary, then body.
                text = drawn(history[0]["message"]["data"])
                self.assertIn(subject + "\n", text)
                self.assertIn(f"Subject: {subject} Event: Only Alarm Time: 09:05,22.12.2026\n{notes}", text)
                self.assertEqual(p.terminate(), 0, p.stderr_tail())
                dunst.terminate()
                dunst.wait(5)

    def test_without_an_answering_server_the_window_shows_the_alerts_and_the_log_says_so_once(self):
        # A bus of the test's own where the server's name is owned by a process that never answers.
        # A short path: a socket's must fit in 108 bytes.
        short = tempfile.mkdtemp(prefix="kelvory-bus-")
        self.addCleanup(shutil.rmtree, short, True)
        socket = os.path.join(short, "bus")
        config = os.path.join(short, "bus.conf")
        with open(config, "w") as f:
            f.write(BUS_CONFIG.format(socket=socket))
        bus = subprocess.Popen(["dbus-daemon", "--nofork", "--nopidfile", f"--config-file={config}"],
                               stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.addCleanup(bus.wait, 5)
        self.addCleanup(bus.terminate)
        address = f"unix:path={socket}"
        k.wait_until(lambda: os.path.exists(socket), 5, "the private bus")
        silent = subprocess.Popen(["/usr/bin/python3", "-c", SILENT_SERVER, address], stdout=subprocess.PIPE,
                                  text=True)
        self.addCleanup(silent.stdout.close)
        self.addCleanup(silent.wait, 5)
        self.addCleanup(silent.terminate)
        self.assertEqual(silent.stdout.readline().strip(), "owned")

        for subject in ("first", "second"):
            k.insert_row(self.workdir, SUBJECT=subject, COMPLETIONDATE=DAY, TIME=MINUTE, EVENT="Only Alarm")
        write_settings(self.home, "notification")
        env = dict(k.faketime_env("2026-12-22 09:04:57"), LC_ALL="de_DE.UTF-8", KELVORY_TRACE="1",
                   DBUS_SESSION_BUS_ADDRESS=address)
        p = self.start(extra_env=env)
        k.wait_window("Main", pid=p.pid, timeout=10)
        k.wait_window("Kelvory alert 1 of 2", pid=p.pid, timeout=15)
        self.assertEqual(p.stderr_text().count("no desktop notification server answered"), 1, p.stderr_text())
        self.assertEqual(k.read_table(self.workdir), [])
        self.assertEqual(p.terminate(), 0, p.stderr_tail())

    def test_the_tray_menu_and_a_click_on_the_icon_restore_add_and_quit(self):
        p = self.start(extra_env={"KELVORY_TRACE": "1"})
        main = k.wait_main_window(p)
        icon = k.wait_until(lambda: k.tray_icons(p.pid), 10, "the tray icon")[0]

        def minimise():
            g = k.window_geometry(main)
            k.run_tool(["xdotool", "mousemove", str(g.x + 438), str(g.y + 17), "click", "1"])
            k.wait_until(lambda: not k.is_mapped(main), 5, "the window to vanish")

        def menu(*keys):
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
            if os.environ.get("KELVORY_E2E_SHOTS"):
                k.screenshot(os.path.join(os.environ["KELVORY_E2E_SHOTS"], "tray-menu.png"))
            k.run_tool(["xdotool", "key", *keys])
            k.wait_until(lambda: not k.is_mapped(popup), 5, "the menu to close")

        # One click on the xembed tray's icon.
        minimise()
        k.run_tool(["xdotool", "mousemove", "--window", str(icon), "8", "8", "click", "1"])
        k.wait_until(lambda: k.is_mapped(main), 5, "a click to restore the window")

        minimise()
        menu("Down", "Return")  # Show
        k.wait_until(lambda: k.is_mapped(main), 5, "Show to restore the window")

        minimise()
        menu("Down", "Down", "Return")  # Add event...
        wizard = k.wait_window("Add Event", pid=p.pid, timeout=5)
        self.assertTrue(k.is_mapped(main))
        k.close_window(wizard)
        k.wait_window_gone(wizard)

        menu("Up", "Return")  # Quit
        self.assertEqual(p.wait(10), 0, p.stderr_tail())

    def test_a_second_start_brings_the_first_copys_window_back_before_its_message(self):
        first = self.start(extra_env={"KELVORY_TRACE": "1"})
        main = k.wait_main_window(first)
        g = k.window_geometry(main)
        k.run_tool(["xdotool", "mousemove", str(g.x + 438), str(g.y + 17), "click", "1"])
        k.wait_until(lambda: not k.is_mapped(main), 5, "the window to vanish")

        second = self.start()
        box = k.wait_window("Kelvory", pid=second.pid, timeout=10)
        k.wait_until(lambda: k.is_mapped(main), 5, "the first copy's window to come back")
        self.assertEqual(traced(first, "raise-requested"), 1)
        self.assertFalse(k.window_exists("Main", pid=second.pid))
        k.press_ok(box)
        self.assertEqual(second.wait(10), 0, second.stderr_tail())
        self.assertTrue(first.running())
        self.assertEqual(first.terminate(), 0, first.stderr_tail())


if __name__ == "__main__":
    k.main()
