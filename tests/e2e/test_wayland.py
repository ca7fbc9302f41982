#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026-2027 The Kelvory developers

"""End-to-end: a Wayland session (weston's headless backend with Xwayland). The program runs through Xwayland
there: its main window maps, a due event's alert shows, and the program ends cleanly."""

import os
import re
import shutil
import subprocess
import tempfile

import kelvory_e2e as k


def xdotool_find(display, pid, name):
    cp = k.run_tool(["xdotool", "search", "--onlyvisible", "--pid", str(pid), "--name", f"^{re.escape(name)}$"],
                    env=k.tool_env({"DISPLAY": display}), check=False)
    return [int(w) for w in cp.stdout.split()]


class WaylandTest(k.KelvoryTestCase):

    def start_weston(self):
        # The session's runtime folder, with a short path: a socket's must fit in 108 bytes.
        self.session_dir = tempfile.mkdtemp(prefix="kelvory-wl-")
        os.chmod(self.session_dir, 0o700)
        self.addCleanup(shutil.rmtree, self.session_dir, True)
        log = os.path.join(self.tmp, "weston.log")
        env = dict(k.tool_env(), XDG_RUNTIME_DIR=self.session_dir)
        for key in ("DISPLAY", "WAYLAND_DISPLAY"):
            env.pop(key, None)
        with open(log, "w") as out:
            weston = subprocess.Popen(["weston", "--backend=headless-backend.so", "--xwayland", "--socket=wl-kelvory",
                                       "--idle-time=0", "--width=1280", "--height=800"],
                                      env=env, stdout=out, stderr=subprocess.STDOUT, start_new_session=True)
        self.addCleanup(weston.wait, 10)
        self.addCleanup(weston.terminate)

        def display():
            with open(log) as f:
                m = re.search(r"xserver listening on display (:\d+)", f.read())
            if weston.poll() is not None:
                raise AssertionError("weston ended:\n" + open(log).read())
            return m.group(1) if m else None

        return k.wait_until(display, 15, "weston's Xwayland display")

    def test_through_xwayland(self):
        """The main window maps, an event fires with its alert, the program ends cleanly."""
        display = self.start_weston()
        k.insert_row(self.workdir, SUBJECT="wayland", COMPLETIONDATE="22.12.2026", TIME="09:05",
                     EVENT="Only Alarm")
        # The session as a Wayland desktop gives it; the program picks X11 (Xwayland) itself.
        env = dict(k.faketime_env("2026-12-22 09:04:57"), LC_ALL="de_DE.UTF-8", KELVORY_TRACE="1",
                   QT_QPA_PLATFORM=None, WAYLAND_DISPLAY="wl-kelvory", DISPLAY=display,
                   XDG_SESSION_TYPE="wayland")
        p = self.start(extra_env=env, runtime_dir=self.session_dir)
        k.wait_until(lambda: xdotool_find(display, p.pid, "Main"), 15, "the main window on Xwayland")
        k.wait_until(lambda: xdotool_find(display, p.pid, "Kelvory alert"), 15, "the alert on Xwayland")
        k.wait_until(lambda: k.read_table(self.workdir) == [], 5, "the fired row to be deleted")
        self.assertEqual(p.terminate(), 0, p.stderr_tail())
        self.assertNotIn("Application Error", p.stderr_text())


if __name__ == "__main__":
    k.main()
