#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026-2027 The Kelvory developers

"""End-to-end: the program unpacked from the .deb, started the way its menu entry starts it, prepares the
default working folder, shows its windows with the theme's icon and fires an event."""

import array
import os
import re
import shlex
import stat
import subprocess
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "e2e"))
import kelvory_e2e as k  # noqa: E402

ROOT = os.environ["KELVORY_PACKAGE_ROOT"]
APP_ID = os.environ["KELVORY_APP_ID"]
SHARE = os.path.join(ROOT, "usr", "share")
WINDOW_S = 10
WATCHER = "org.kde.StatusNotifierWatcher"


def menu_command():
    """The menu entry's Exec line, with its program taken from the unpacked package."""
    with open(os.path.join(SHARE, "applications", APP_ID + ".desktop"), encoding="utf-8") as f:
        execs = [line[len("Exec="):] for line in f.read().splitlines() if line.startswith("Exec=")]
    argv = shlex.split(execs[0])
    return [os.path.join(ROOT, "usr", "bin", argv[0]), *argv[1:]]


def heard(recorder, threshold=0.02):
    """Whether what the null sink played so far holds a sample louder than threshold (full scale 1.0)."""
    with open(recorder.raw_path, "rb") as f:
        data = f.read()
    samples = array.array("h", data[:len(data) - len(data) % 2])
    if sys.byteorder != "little":
        samples.byteswap()
    return max(map(abs, samples), default=0) >= threshold * 32768


class PackagedProgramTest(k.KelvoryTestCase):

    def start_from_menu(self, extra_env=None):
        # A menu starts the program in the home folder, with the package's data on the search path.
        env = k.program_env(self.runtime_dir, home=self.home,
                            extra_env=dict(XDG_DATA_DIRS=f"{SHARE}:/usr/share", **(extra_env or {})))
        p = k.Program(menu_command(), env, self.home, self.tmp)
        self.programs.append(p)
        return p

    def test_menu_start_prepares_the_default_folder_and_fires_an_event(self):
        folder = os.path.join(self.home, ".local", "share", "kelvory")
        self.assertFalse(os.path.exists(folder))
        p = self.start_from_menu()
        main = k.wait_window("Main", pid=p.pid, timeout=WINDOW_S)
        self.assertEqual(stat.S_IMODE(os.stat(k.db_path(folder)).st_mode), 0o600)
        self.assertTrue(os.path.isfile(k.sound_path(folder)))
        # The window carries an icon for taskbars and Alt+Tab from the theme: the package's icons, or the same
        # package installed on the machine, whose sizes the theme picks may differ. Only the built-in fallback
        # stops at 48 x 48. The theme's icon comes once the first paint is done, so it is waited for.
        def icon_sizes():
            icon = k.run_tool(["xprop", "-id", str(main), "-notype", "_NET_WM_ICON"]).stdout
            return icon, [int(w) for w, h in re.findall(r"Icon \((\d+) x (\d+)\)", icon)]
        try:
            k.wait_until(lambda: max(icon_sizes()[1] or [0]) > 48, WINDOW_S, "the theme's window icon")
        except AssertionError:
            self.fail(icon_sizes()[0][:200])
        k.close_window(main)
        self.assertEqual(p.wait(10), 0, p.stderr_tail())

        # The second menu start finds the folder ready and keeps what is in it.
        k.insert_row(folder, SUBJECT="packaged", COMPLETIONDATE="22.12.2026", TIME="09:05", EVENT="Only Alarm")
        env = dict(k.faketime_env("2026-12-22 09:04:55"), LC_ALL="de_DE.UTF-8")
        with k.SoundRecorder(os.path.join(self.tmp, "sound.wav")) as recorder:
            p = self.start_from_menu(extra_env=env)
            k.wait_window("Main", pid=p.pid, timeout=WINDOW_S)
            k.wait_until(lambda: k.read_table(folder) == [], 25, "the due row to fire")
            k.wait_window("Kelvory alert", pid=p.pid, timeout=WINDOW_S)
            k.wait_until(lambda: heard(recorder), 10, "the alarm to sound")
        self.assertTrue(p.running(), p.stderr_tail())

    def test_the_packaged_catalogue_gives_german_windows(self):
        # The catalogue is found in the package's share folder beside its bin folder.
        p = self.start_from_menu(extra_env={"LANGUAGE": "de", "LANG": "de_DE.UTF-8"})
        main = k.wait_window("Hauptfenster", pid=p.pid, timeout=WINDOW_S)
        k.close_window(main)
        self.assertEqual(p.wait(10), 0, p.stderr_tail())

    def test_a_named_folder_is_never_prepared(self):
        empty = os.path.join(self.tmp, "named")
        os.mkdir(empty)
        env = k.program_env(self.runtime_dir, home=self.home)
        p = k.Program([os.path.join(ROOT, "usr", "bin", "kelvory"), "-C", empty], env, self.home, self.tmp)
        self.programs.append(p)
        box = k.wait_window("Application Error", pid=p.pid, timeout=WINDOW_S)
        k.press_ok(box)
        self.assertEqual(p.wait(10), 1, p.stderr_tail())
        self.assertEqual(os.listdir(empty), [])
        self.assertFalse(os.path.exists(os.path.join(self.home, ".local", "share", "kelvory")))

    @staticmethod
    def mock(env, method, *args):
        """Calls the watcher mock's org.freedesktop.DBus.Mock METHOD."""
        return subprocess.run(["gdbus", "call", "--session", "--dest", WATCHER, "--object-path",
                               "/StatusNotifierWatcher", "--method", f"org.freedesktop.DBus.Mock.{method}", *args],
                              env=env, capture_output=True, text=True, timeout=10)

    def private_session_bus(self):
        """A session bus of this test's own with a StatusNotifierWatcher that has a host, as Plasma's or GNOME's
        AppIndicator panel has; returns its address. The stack's own bus keeps its xembed tray."""
        config = os.path.join(self.tmp, "bus.conf")
        with open(config, "w") as f:
            f.write(f"""<busconfig><type>session</type><listen>unix:path={self.tmp}/bus</listen>
<auth>EXTERNAL</auth><policy context="default"><allow send_destination="*"/><allow receive_sender="*"/>
<allow own="*"/></policy></busconfig>\n""")
        daemon = subprocess.Popen(["dbus-daemon", "--nofork", "--nopidfile", f"--config-file={config}",
                                   "--print-address"], stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
        self.addCleanup(lambda: (daemon.terminate(), daemon.wait(10), daemon.stdout.close()))
        address = daemon.stdout.readline().strip()
        env = dict(os.environ, DBUS_SESSION_BUS_ADDRESS=address)
        watcher = subprocess.Popen(["/usr/bin/python3", "-m", "dbusmock", WATCHER, "/StatusNotifierWatcher",
                                    WATCHER], env=env, stdout=subprocess.DEVNULL)
        self.addCleanup(lambda: (watcher.terminate(), watcher.wait(10)))

        def mock(method, *args):
            return self.mock(env, method, *args)

        k.wait_until(lambda: mock("GetCalls").returncode == 0, 10, "the StatusNotifierWatcher mock")
        for args in ((WATCHER, "IsStatusNotifierHostRegistered", "<true>"),
                     (WATCHER, "ProtocolVersion", "<0>"),
                     (WATCHER, "RegisteredStatusNotifierItems", "<@as []>")):
            cp = mock("AddProperty", *args)
            self.assertEqual(cp.returncode, 0, cp.stderr)
        cp = mock("AddMethod", WATCHER, "RegisterStatusNotifierItem", "s", "", "")
        self.assertEqual(cp.returncode, 0, cp.stderr)
        return address, env

    def test_the_tray_item_names_the_theme_icon(self):
        address, env = self.private_session_bus()
        p = self.start_from_menu(extra_env={"DBUS_SESSION_BUS_ADDRESS": address})
        k.wait_window("Main", pid=p.pid, timeout=WINDOW_S)

        def registered():
            cp = self.mock(env, "GetCalls")
            return re.findall(r"'RegisterStatusNotifierItem', \[<'([^']+)'>\]", cp.stdout)

        # The item registers itself with the watcher under its bus name.
        service = k.wait_until(registered, 20, "the program's StatusNotifierItem to register")[0]
        cp = subprocess.run(["gdbus", "call", "--session", "--dest", service, "--object-path", "/StatusNotifierItem",
                             "--method", "org.freedesktop.DBus.Properties.Get", "org.kde.StatusNotifierItem",
                             "IconName"], env=env, capture_output=True, text=True, timeout=10)
        self.assertEqual(cp.returncode, 0, cp.stderr)
        self.assertEqual(cp.stdout.strip(), f"(<'{APP_ID}'>,)")


if __name__ == "__main__":
    k.main()
