# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026-2027 The Kelvory developers

"""Helpers for Kelvory's end-to-end tests (stdlib only, /usr/bin/python3).

The desktop comes from tests/e2e/stack.sh; its env file is named by
KELVORY_STACK_ENV, or its variables are already exported.  The programs under
test come from KELVORY_BIN and KELVORY_INIT.
"""

import collections
import datetime
import glob
import json
import os
import re
import shlex
import shutil
import signal
import subprocess
import sys
import tempfile
import time
import unittest
import wave
import uuid

STACK_VARS = (
    "KELVORY_STACK_DIR", "DISPLAY", "PULSE_SERVER", "KELVORY_NULL_SINK",
    "DBUS_SYSTEM_BUS_ADDRESS", "DBUS_SESSION_BUS_ADDRESS", "KELVORY_HTTP_PORT",
    "KELVORY_HTTP_ROOT", "KELVORY_HTTP_LOG", "KELVORY_LOGIND_LOG", "KELVORY_DUNST_CHOICE",
)
REQUIRED_STACK_VARS = STACK_VARS[:8]

QRD_COLUMNS = ("SUBJECT", "COMPLETIONDATE", "TIME", "EVENT", "EVENTPATH", "SOUNDPATH",
               "PRIORITY", "NOTES", "COMPLETE", "DATE", "RESOURCE")
# Columns a file may lack (files made before repeating events have no REPEAT, before warnings no ADVANCE).
OPTIONAL_COLUMNS = ("REPEAT", "ADVANCE")
DB_NAME = "qrd.mdb"
SOUND_NAME = "alarm.wav"

POLL_S = 0.05


class StackError(RuntimeError):
    """The test stack or the binaries are not usable."""


# ---------------------------------------------------------------- environment

_stack_env = None


def _parse_env_file(path):
    env = {}
    with open(path, encoding="utf-8") as f:
        for line in f:
            words = shlex.split(line, comments=True)
            if words and words[0] == "export":
                words = words[1:]
            for word in words:
                if "=" in word:
                    key, value = word.split("=", 1)
                    env[key] = value
    return env


def stack_env():
    """The stack's variables (DISPLAY, PULSE_SERVER, ...) as a dict."""
    global _stack_env
    if _stack_env is None:
        env = {}
        path = os.environ.get("KELVORY_STACK_ENV")
        if path:
            if not os.path.isfile(path):
                raise StackError(f"{path} does not exist; start the stack with "
                                 f"tests/e2e/stack.sh start {os.path.dirname(path)}")
            env = _parse_env_file(path)
        for key in STACK_VARS:
            if key not in env and key in os.environ:
                env[key] = os.environ[key]
        missing = [k for k in REQUIRED_STACK_VARS if not env.get(k)]
        if missing:
            raise StackError("no end-to-end stack: missing " + ", ".join(missing) +
                             "; run tests/e2e/stack.sh start DIR and set "
                             "KELVORY_STACK_ENV=DIR/env")
        _stack_env = env
    return dict(_stack_env)


def stack_dir():
    return stack_env()["KELVORY_STACK_DIR"]


def tool_env(extra=None):
    """Environment for the helper tools (xdotool, pactl, gdbus, ...)."""
    env = dict(os.environ)
    env.update(stack_env())
    # UTF-8 so wmctrl and xprop pass window titles through unchanged.
    env["LC_ALL"] = "C.UTF-8"
    # kelvory-ctl's messages stay English where a test sets LC_ALL for its date and time formats, as the
    # program's windows do; a test of their language sets LANGUAGE itself.
    env["LANGUAGE"] = "en"
    if extra:
        env.update(extra)
    return env


def _binary(var):
    path = os.environ.get(var)
    if not path:
        raise StackError(f"{var} is not set (the path of the binary under test)")
    if not os.access(path, os.X_OK):
        raise StackError(f"{var}={path} is not an executable file")
    return path


def kelvory_bin():
    return _binary("KELVORY_BIN")


def kelvory_init():
    return _binary("KELVORY_INIT")


def run_tool(argv, timeout=10, check=True, input=None, env=None):
    """Runs a helper tool against the stack; returns CompletedProcess with text."""
    try:
        cp = subprocess.run(argv, env=env or tool_env(), input=input, capture_output=True,
                            text=True, timeout=timeout)
    except subprocess.TimeoutExpired as e:
        raise AssertionError(f"{shlex.join(argv)} did not finish within {timeout}s") from e
    if check and cp.returncode != 0:
        raise AssertionError(f"{shlex.join(argv)} failed with {cp.returncode}: "
                             f"{cp.stderr.strip()}")
    return cp


def wait_until(predicate, timeout, what, interval=POLL_S):
    """Polls predicate until it returns something truthy; returns that value."""
    deadline = time.monotonic() + timeout
    while True:
        value = predicate()
        if value:
            return value
        if time.monotonic() >= deadline:
            raise AssertionError(f"timed out after {timeout}s waiting for {what}")
        time.sleep(interval)


# ---------------------------------------------------------------- work folders

def fresh_workdir(parent=None):
    """A new folder prepared by `$KELVORY_INIT DIR` (qrd.mdb and alarm.wav)."""
    path = tempfile.mkdtemp(prefix="work-" if parent else "kelvory-work-", dir=parent)
    cp = subprocess.run([kelvory_init(), path], capture_output=True, text=True, timeout=60)
    if cp.returncode != 0:
        raise AssertionError(f"{kelvory_init()} {path} failed with {cp.returncode}:\n"
                             f"{cp.stdout}{cp.stderr}")
    for name in (DB_NAME, SOUND_NAME):
        if not os.path.isfile(os.path.join(path, name)):
            raise AssertionError(f"{kelvory_init()} did not create {name} in {path}")
    return path


def fresh_runtime_dir(parent=None):
    """A private folder (mode 0700) for the program's XDG_RUNTIME_DIR."""
    path = tempfile.mkdtemp(prefix="run-" if parent else "kelvory-run-", dir=parent)
    os.chmod(path, 0o700)
    return path


def db_path(workdir):
    return os.path.join(workdir, DB_NAME)


def sound_path(workdir):
    return os.path.join(workdir, SOUND_NAME)


# ---------------------------------------------------------------- the program

# Variables that would make the program depend on the developer's desktop.
_DROPPED_VARS = ("LANG", "LANGUAGE", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM",
                 "QT_QPA_PLATFORMTHEME", "QT_STYLE_OVERRIDE", "QT_SCALE_FACTOR",
                 "QT_SCREEN_SCALE_FACTORS", "QT_AUTO_SCREEN_SCALE_FACTOR",
                 "QT_FONT_DPI", "XDG_CURRENT_DESKTOP", "XDG_SESSION_TYPE",
                 "XDG_SESSION_DESKTOP", "DESKTOP_SESSION", "KDE_FULL_SESSION",
                 "GNOME_DESKTOP_SESSION_ID", "SESSION_MANAGER", "LD_PRELOAD",
                 "FAKETIME", "XAUTHORITY", "PULSE_COOKIE", "KELVORY_STACK_ENV")


def program_env(runtime_dir, home=None, extra_env=None):
    """Environment for a program on the stack; extra_env values of None unset."""
    env = {k: v for k, v in os.environ.items()
           if k not in _DROPPED_VARS and not k.startswith("LC_")}
    env.update(stack_env())
    if home is None:
        home = os.path.join(os.path.dirname(os.path.abspath(runtime_dir)), "home")
    os.makedirs(home, exist_ok=True)
    env.update({
        "QT_QPA_PLATFORM": "xcb",
        "XDG_RUNTIME_DIR": runtime_dir,
        "HOME": home,
        "XDG_CONFIG_HOME": os.path.join(home, ".config"),
        "XDG_DATA_HOME": os.path.join(home, ".local", "share"),
        "XDG_CACHE_HOME": os.path.join(home, ".cache"),
        "LANG": "en_US.UTF-8",
        # The windows' texts stay English where a test sets LC_ALL for its date and time formats; a test of the
        # texts' language sets LANGUAGE itself (None unsets it).
        "LANGUAGE": "en",
        "NO_AT_BRIDGE": "1",
    })
    for key, value in (extra_env or {}).items():
        if value is None:
            env.pop(key, None)
        else:
            env[key] = str(value)
    return env


class Program:
    """A started program: its Popen plus the files its output goes to."""

    _counter = 0

    def __init__(self, argv, env, cwd, out_dir, name="kelvory"):
        Program._counter += 1
        stem = os.path.join(out_dir, f"{name}-{os.getpid()}-{Program._counter}")
        self.stdout_path = stem + ".stdout"
        self.stderr_path = stem + ".stderr"
        self.argv = list(argv)
        self.env = env
        with open(self.stdout_path, "wb") as out, open(self.stderr_path, "wb") as err:
            # Its own process group, so kill() also ends helpers it spawns.
            self.popen = subprocess.Popen(self.argv, env=env, cwd=cwd, stdin=subprocess.DEVNULL,
                                          stdout=out, stderr=err, start_new_session=True)
        self.pid = self.popen.pid

    def poll(self):
        return self.popen.poll()

    def running(self):
        return self.popen.poll() is None

    def wait(self, timeout=10):
        """Exit code; fails the test when the program still runs after timeout."""
        try:
            return self.popen.wait(timeout=timeout)
        except subprocess.TimeoutExpired:
            raise AssertionError(f"{shlex.join(self.argv)} (pid {self.pid}) still runs after "
                                 f"{timeout}s; stderr:\n{self.stderr_tail()}") from None

    def terminate(self, timeout=5):
        """SIGTERM, then SIGKILL when it does not end in time; returns the exit code."""
        if self.running():
            self._signal(signal.SIGTERM)
            try:
                return self.popen.wait(timeout=timeout)
            except subprocess.TimeoutExpired:
                pass
        return self.kill()

    def kill(self):
        """SIGKILL to the program and its process group; returns the exit code."""
        self._signal(signal.SIGKILL)
        try:
            code = self.popen.wait(timeout=10)
        except subprocess.TimeoutExpired:
            return None
        # A killed process runs no destructor: what libfaketime made for it stays unless cleared here.
        clear_faketime_leftovers([self.pid])
        return code

    def _signal(self, sig):
        # Once reaped, the pid may belong to someone else.
        if self.popen.poll() is not None:
            return
        try:
            os.killpg(self.pid, sig)
        except (ProcessLookupError, PermissionError):
            try:
                self.popen.send_signal(sig)
            except ProcessLookupError:
                pass

    def stdout_text(self):
        with open(self.stdout_path, encoding="utf-8", errors="replace") as f:
            return f.read()

    def stderr_text(self):
        with open(self.stderr_path, encoding="utf-8", errors="replace") as f:
            return f.read()

    def stderr_tail(self, lines=30):
        return "\n".join(self.stderr_text().splitlines()[-lines:])


def start_kelvory(workdir, runtime_dir, extra_env=None, args=(), home=None, cwd=None):
    """Starts `$KELVORY_BIN -C workdir ARGS` on the stack; output goes to workdir."""
    argv = [kelvory_bin(), "-C", workdir, *args]
    env = program_env(runtime_dir, home=home, extra_env=extra_env)
    # Not the workdir as cwd: -C alone has to select it.
    cwd = cwd or os.path.dirname(os.path.abspath(runtime_dir))
    return Program(argv, env, cwd, workdir)


# ---------------------------------------------------------------- windows

Window = collections.namedtuple("Window", "wid pid title")
Geometry = collections.namedtuple("Geometry", "x y width height")


def list_windows():
    """Top-level windows the window manager manages: [Window(wid, pid, title)]."""
    cp = run_tool(["wmctrl", "-lp"], check=False)
    if cp.returncode != 0:
        return []
    windows = []
    for line in cp.stdout.splitlines():
        parts = line.split(None, 4)
        if len(parts) < 4:
            continue
        wid = int(parts[0], 16)
        pid = int(parts[2]) if parts[2].lstrip("-").isdigit() else 0
        title = parts[4] if len(parts) == 5 else ""
        windows.append(Window(wid, pid, title))
    return windows


def is_mapped(wid):
    cp = run_tool(["xwininfo", "-id", str(wid)], check=False)
    return cp.returncode == 0 and "Map State: IsViewable" in cp.stdout


def find_windows(title, pid=None, mapped=True):
    """Ids of windows whose title equals title (and _NET_WM_PID is pid, if given)."""
    found = []
    for w in list_windows():
        if w.title != title or (pid is not None and w.pid != pid):
            continue
        if mapped and not is_mapped(w.wid):
            continue
        found.append(w.wid)
    return found


def window_exists(title, pid=None):
    return bool(find_windows(title, pid))


def describe_windows():
    ws = list_windows()
    if not ws:
        return "no managed windows"
    return "; ".join(f"0x{w.wid:x} pid {w.pid} {w.title!r}" for w in ws)


def wait_window(title, pid=None, timeout=10):
    """X id of a mapped window titled title (owned by pid, if given)."""
    deadline = time.monotonic() + timeout
    while True:
        ids = find_windows(title, pid)
        if ids:
            return ids[0]
        if time.monotonic() >= deadline:
            owner = f" of pid {pid}" if pid is not None else ""
            raise AssertionError(f"no window {title!r}{owner} within {timeout}s; "
                                 f"windows: {describe_windows()}")
        time.sleep(POLL_S)


def wait_window_gone(wid, timeout=10):
    """Waits until window wid is no longer mapped."""
    wait_until(lambda: not is_mapped(wid), timeout, f"window 0x{wid:x} to go away")


def window_title(wid):
    for w in list_windows():
        if w.wid == wid:
            return w.title
    return None


def window_pid(wid):
    cp = run_tool(["xprop", "-id", str(wid), "-notype", "_NET_WM_PID"], check=False)
    m = re.search(r"=\s*(\d+)", cp.stdout)
    return int(m.group(1)) if m else None


def window_geometry(wid):
    """Geometry(x, y, width, height) of the window in root coordinates."""
    cp = run_tool(["xwininfo", "-id", str(wid)])
    vals = {}
    for key, label in (("x", "Absolute upper-left X"), ("y", "Absolute upper-left Y"),
                       ("width", "Width"), ("height", "Height")):
        m = re.search(rf"^\s*{label}:\s*(-?\d+)", cp.stdout, re.M)
        if not m:
            raise AssertionError(f"xwininfo gave no {label} for 0x{wid:x}")
        vals[key] = int(m.group(1))
    return Geometry(**vals)


def active_window():
    cp = run_tool(["xdotool", "getactivewindow"], check=False)
    return int(cp.stdout.strip()) if cp.returncode == 0 and cp.stdout.strip() else None


def input_focus():
    """The window that holds the X keyboard focus now: what the user's typing goes to. Unlike the window
    manager's _NET_ACTIVE_WINDOW, it cannot name a window of an earlier program whose id the server gave again."""
    cp = run_tool(["xdotool", "getwindowfocus"], check=False)
    return int(cp.stdout.strip()) if cp.returncode == 0 and cp.stdout.strip() else None


def activate_window(wid, timeout=5):
    """Raises and focuses wid through the window manager; waits until it is active."""
    deadline = time.monotonic() + timeout
    while True:
        run_tool(["wmctrl", "-i", "-a", hex(wid)], check=False)
        end = min(deadline, time.monotonic() + 0.5)
        while time.monotonic() < end:
            if active_window() == wid:
                return
            time.sleep(POLL_S)
        if time.monotonic() >= deadline:
            raise AssertionError(f"window 0x{wid:x} did not become active within {timeout}s "
                                 f"(active: {active_window()}); windows: {describe_windows()}")


def press_key(wid, *keys):
    """Activates wid and types the keys (xdotool names: Return, space, ctrl+q ...)."""
    activate_window(wid)
    run_tool(["xdotool", "key", "--clearmodifiers", *keys])


def press_ok(wid, key="Return"):
    """Accepts the dialog wid with its default button."""
    press_key(wid, key)


def type_text(wid, text):
    activate_window(wid)
    run_tool(["xdotool", "type", "--clearmodifiers", "--delay", "20", text])


def click(wid, x, y, button=1):
    """Clicks at (x, y) relative to the window's top-left corner."""
    activate_window(wid)
    run_tool(["xdotool", "mousemove", "--window", str(wid), str(x), str(y),
              "click", str(button)])


def close_window(wid):
    """Asks the window manager to close wid, as the title bar's close button does."""
    run_tool(["wmctrl", "-i", "-c", hex(wid)])


def tray_icons(pid):
    """The program's small mapped windows: the icon the xembed tray embeds."""
    cp = run_tool(["xdotool", "search", "--all", "--pid", str(pid), "--class", "kelvory"], check=False)
    icons = []
    for wid in map(int, cp.stdout.split()):
        g = window_geometry(wid)
        if g.width <= 64 and g.height <= 64 and is_mapped(wid):
            icons.append(wid)
    return icons


def menu_popup(pid):
    """The program's mapped popup menu (an override-redirect window the window manager does not list)."""
    cp = run_tool(["xdotool", "search", "--all", "--onlyvisible", "--pid", str(pid), "--class", "kelvory"],
                  check=False)
    managed = {w.wid for w in list_windows()}
    for wid in map(int, cp.stdout.split()):
        g = window_geometry(wid)
        if wid not in managed and g.width > 64 and g.height > 40:
            return wid
    return None


def screenshot(path):
    """Saves the whole screen to path (the format follows the extension)."""
    run_tool(["import", "-window", "root", path], timeout=20)
    return path


# ---------------------------------------------------------------- database

def sqlite(workdir_or_db, sql, timeout=10):
    """Runs SQL on the database (a workdir or a file path); returns stdout."""
    path = workdir_or_db
    if os.path.isdir(path):
        path = db_path(path)
    cp = subprocess.run(["sqlite3", "-batch", "-bail", "-cmd", ".timeout 3000", path],
                        input=sql, capture_output=True, text=True, timeout=timeout)
    if cp.returncode != 0:
        raise AssertionError(f"sqlite3 {path} failed: {cp.stderr.strip()}")
    return cp.stdout


def read_table(workdir, table="QRD"):
    """All rows of table in rowid order, as a list of dicts."""
    path = db_path(workdir) if os.path.isdir(workdir) else workdir
    cp = subprocess.run(["sqlite3", "-readonly", "-json", "-cmd", ".timeout 3000", path,
                         f'SELECT * FROM "{table}" ORDER BY rowid'],
                        capture_output=True, text=True, timeout=10)
    if cp.returncode != 0:
        raise AssertionError(f"sqlite3 {path} failed: {cp.stderr.strip()}")
    out = cp.stdout.strip()
    return json.loads(out) if out else []


def insert_row(workdir, **values):
    """Inserts a QRD row; columns not given are '' (optional columns are named only when given)."""
    unknown = set(values) - set(QRD_COLUMNS) - set(OPTIONAL_COLUMNS)
    if unknown:
        raise ValueError(f"not QRD columns: {sorted(unknown)}")
    names = list(QRD_COLUMNS) + [c for c in OPTIONAL_COLUMNS if c in values]
    cols = ", ".join(names)
    vals = ", ".join(_sql_literal(values.get(c, "")) for c in names)
    sqlite(workdir, f"INSERT INTO QRD ({cols}) VALUES ({vals});")


def _sql_literal(value):
    if value is None:
        return "NULL"
    return "'" + str(value).replace("'", "''") + "'"


# ---------------------------------------------------------------- sound

def null_sink():
    return stack_env()["KELVORY_NULL_SINK"]


class SoundRecorder:
    """Records what plays on the null sink, from its monitor, into a WAV file.

        with SoundRecorder() as rec:
            ...
        played(rec.path)
    """

    RATE = 44100
    CHANNELS = 2

    def __init__(self, path=None):
        if path is None:
            fd, path = tempfile.mkstemp(prefix="kelvory-rec-", suffix=".wav")
            os.close(fd)
        self.path = path
        self.raw_path = path + ".raw"
        self._proc = None
        self.started_at = None

    def start(self, timeout=5):
        """Starts parec and returns once audio data arrives."""
        argv = ["parec", "-d", null_sink() + ".monitor", "--raw", "--format=s16le",
                f"--rate={self.RATE}", f"--channels={self.CHANNELS}", "--latency-msec=20",
                self.raw_path]
        self._err = tempfile.TemporaryFile()
        self._proc = subprocess.Popen(argv, env=tool_env(), stdin=subprocess.DEVNULL,
                                      stdout=subprocess.DEVNULL, stderr=self._err)

        def receiving():
            if self._proc.poll() is not None:
                self._err.seek(0)
                raise AssertionError("parec ended: " + self._err.read().decode(errors="replace"))
            return os.path.exists(self.raw_path) and os.path.getsize(self.raw_path) > 0

        wait_until(receiving, timeout, "parec to record from the null sink monitor")
        self.started_at = time.monotonic()
        return self

    def stop(self):
        """Stops recording and writes the WAV file; returns its path."""
        if self._proc is not None:
            if self._proc.poll() is None:
                self._proc.send_signal(signal.SIGINT)
                try:
                    self._proc.wait(timeout=5)
                except subprocess.TimeoutExpired:
                    self._proc.kill()
                    self._proc.wait()
            self._proc = None
            self._err.close()
            with open(self.raw_path, "rb") as f:
                data = f.read()
            frame = 2 * self.CHANNELS
            data = data[:len(data) - len(data) % frame]
            with wave.open(self.path, "wb") as w:
                w.setnchannels(self.CHANNELS)
                w.setsampwidth(2)
                w.setframerate(self.RATE)
                w.writeframes(data)
            os.unlink(self.raw_path)
        return self.path

    def __enter__(self):
        return self.start()

    def __exit__(self, *exc):
        self.stop()
        return False


def record_sound(seconds, path=None):
    """Records the null sink for seconds; returns the WAV path."""
    rec = SoundRecorder(path).start()
    try:
        time.sleep(seconds)
    finally:
        rec.stop()
    return rec.path


def sound_stats(path):
    """`sox PATH -n stat` as a dict, plus 'peak' (largest absolute sample) and 'rms'."""
    cp = subprocess.run(["sox", path, "-n", "stat"], capture_output=True, text=True, timeout=60)
    if cp.returncode != 0:
        raise AssertionError(f"sox {path} -n stat failed: {cp.stderr.strip()}")
    stats = {}
    for line in cp.stderr.splitlines():
        key, sep, value = line.partition(":")
        if not sep:
            continue
        key = re.sub(r"[^a-z0-9]+", "_", key.strip().lower()).strip("_")
        try:
            stats[key] = float(value.strip())
        except ValueError:
            continue
    stats["peak"] = max(abs(stats.get("maximum_amplitude", 0.0)),
                        abs(stats.get("minimum_amplitude", 0.0)))
    stats["rms"] = stats.get("rms_amplitude", 0.0)
    stats["length"] = stats.get("length_seconds", 0.0)
    return stats


def played(path, threshold=0.01):
    """True when the recording holds a sample louder than threshold (full scale 1.0)."""
    return sound_stats(path)["peak"] >= threshold


def sound_onset(path, threshold=0.01):
    """Seconds from the recording's start to its first sample above threshold, or None."""
    import array
    with wave.open(path, "rb") as w:
        if w.getsampwidth() != 2:
            raise ValueError("only 16-bit recordings are supported")
        rate, channels = w.getframerate(), w.getnchannels()
        samples = array.array("h", w.readframes(w.getnframes()))
    if sys.byteorder != "little":
        samples.byteswap()
    limit = threshold * 32768
    for i, s in enumerate(samples):
        if abs(s) > limit:
            return (i // channels) / rate
    return None


# ---------------------------------------------------------------- logind mock

LOGIN1 = "org.freedesktop.login1"
LOGIN1_PATH = "/org/freedesktop/login1"
LOGIN1_MANAGER = "org.freedesktop.login1.Manager"
MOCK_IFACE = "org.freedesktop.DBus.Mock"

Call = collections.namedtuple("Call", "time method args")


def _gdbus_call(method, *args, path=LOGIN1_PATH, dest=LOGIN1):
    cp = run_tool(["gdbus", "call", "--system", "--dest", dest, "--object-path", path,
                   "--method", method, *args])
    return parse_gvariant(cp.stdout.strip())


def logind_call(method, *args):
    """Calls a logind manager method on the mock; args in GVariant text form."""
    return _gdbus_call(f"{LOGIN1_MANAGER}.{method}", *args)


def logind_calls(method=None):
    """Method calls the logind mock received since the last clear: [Call(time, method, args)]."""
    (calls,) = _gdbus_call(f"{MOCK_IFACE}.GetCalls")
    out = [Call(t, name, list(args)) for t, name, args in calls]
    if method is not None:
        out = [c for c in out if c.method == method]
    return out


def clear_logind_calls():
    _gdbus_call(f"{MOCK_IFACE}.ClearCalls")


def logind_emit(signal_name, signature, args):
    """Emits a manager signal from the mock; args is GVariant text such as '[<true>]'."""
    _gdbus_call(f"{MOCK_IFACE}.EmitSignal", LOGIN1_MANAGER, signal_name, signature, args)


def logind_prepare_for_sleep(active):
    logind_emit("PrepareForSleep", "b", "[<true>]" if active else "[<false>]")


def logind_prepare_for_shutdown(active):
    logind_emit("PrepareForShutdown", "b", "[<true>]" if active else "[<false>]")


def logind_inhibitors():
    """[(what, who, why, mode, uid, pid)] of the inhibitor locks the mock holds."""
    (locks,) = logind_call("ListInhibitors")
    return [tuple(lock) for lock in locks]


_GV_TOKEN = re.compile(r"""
    \s*(?:
      (?P<punct>[()\[\]{}<>,:])
    | (?P<str>b?'(?:[^'\\]|\\.)*'|b?"(?:[^"\\]|\\.)*")
    | (?P<annot>@\S+)
    | (?P<num>[-+]?(?:0x[0-9a-fA-F]+|(?:\d+\.?\d*|\.\d+)(?:[eE][-+]?\d+)?|inf|nan)(?![\w]))
    | (?P<word>[A-Za-z_][A-Za-z0-9_]*)
    )""", re.X)

_GV_TYPE_WORDS = {"boolean", "byte", "int16", "uint16", "int32", "uint32", "int64", "uint64",
                  "handle", "double", "string", "objectpath", "signature"}


def _gv_unescape(body):
    out, i = [], 0
    simple = {"n": "\n", "t": "\t", "r": "\r", "a": "\a", "b": "\b", "f": "\f", "v": "\v"}
    while i < len(body):
        c = body[i]
        if c != "\\":
            out.append(c)
            i += 1
            continue
        n = body[i + 1]
        if n in simple:
            out.append(simple[n])
            i += 2
        elif n == "u":
            out.append(chr(int(body[i + 2:i + 6], 16)))
            i += 6
        elif n == "U":
            out.append(chr(int(body[i + 2:i + 10], 16)))
            i += 10
        elif n in "01234567":
            m = re.match(r"[0-7]{1,3}", body[i + 1:])
            out.append(chr(int(m.group(0), 8)))
            i += 1 + len(m.group(0))
        else:
            out.append(n)
            i += 2
    return "".join(out)


def parse_gvariant(text):
    """Parses GVariant text (gdbus output) into Python tuples, lists, dicts and scalars."""
    tokens = []
    pos = 0
    while pos < len(text):
        if text[pos:].strip() == "":
            break
        m = _GV_TOKEN.match(text, pos)
        if not m:
            raise ValueError(f"cannot parse GVariant text at {pos}: {text[pos:pos + 40]!r}")
        kind = m.lastgroup
        tokens.append((kind, m.group(kind)))
        pos = m.end()
    i = 0

    def peek():
        return tokens[i] if i < len(tokens) else (None, None)

    def take(expected=None):
        nonlocal i
        tok = peek()
        if expected is not None and tok[1] != expected:
            raise ValueError(f"expected {expected!r} in GVariant text, got {tok[1]!r}")
        i += 1
        return tok

    def seq(close):
        items = []
        while peek()[1] != close:
            items.append(value())
            if peek()[1] == ",":
                take(",")
        take(close)
        return items

    def value():
        kind, tok = take()
        if kind == "annot":
            return value()
        if kind == "punct":
            if tok == "(":
                return tuple(seq(")"))
            if tok == "[":
                return seq("]")
            if tok == "<":
                v = value()
                take(">")
                return v
            if tok == "{":
                d = {}
                while peek()[1] != "}":
                    k = value()
                    take(":")
                    d[k] = value()
                    if peek()[1] == ",":
                        take(",")
                take("}")
                return d
            raise ValueError(f"unexpected {tok!r} in GVariant text")
        if kind == "str":
            if tok.startswith("b"):
                return _gv_unescape(tok[2:-1]).encode("latin-1")
            return _gv_unescape(tok[1:-1])
        if kind == "num":
            if tok.lower().lstrip("+-").startswith("0x"):
                return int(tok, 16)
            if re.fullmatch(r"[-+]?\d+", tok):
                return int(tok)
            return float(tok)
        if kind == "word":
            if tok == "true":
                return True
            if tok == "false":
                return False
            if tok == "nothing":
                return None
            if tok == "just" or tok in _GV_TYPE_WORDS:
                return value()
        raise ValueError(f"unexpected {tok!r} in GVariant text")

    result = value()
    if i != len(tokens):
        raise ValueError(f"trailing GVariant text after token {i}")
    return result


# ---------------------------------------------------------------- HTTP

def http_root():
    """The folder the loopback HTTP server serves."""
    return stack_env()["KELVORY_HTTP_ROOT"]


def http_url(path="/"):
    if not path.startswith("/"):
        path = "/" + path
    return f"http://127.0.0.1:{stack_env()['KELVORY_HTTP_PORT']}{path}"


def http_put(name, data):
    """Places data (bytes or str) at NAME in the served folder; returns its URL."""
    target = os.path.join(http_root(), name)
    os.makedirs(os.path.dirname(target), exist_ok=True)
    with open(target, "wb") as f:
        f.write(data.encode() if isinstance(data, str) else data)
    return http_url(name)


def http_requests():
    """Request lines the server logged so far, e.g. 'GET /a.wav HTTP/1.1'."""
    path = stack_env().get("KELVORY_HTTP_LOG") or os.path.join(stack_dir(), "http.log")
    try:
        with open(path, encoding="utf-8", errors="replace") as f:
            lines = f.read().splitlines()
    except FileNotFoundError:
        return []
    return [m.group(1) for m in (re.search(r'"([^"]*)"', line) for line in lines) if m]


# ---------------------------------------------------------------- StatusNotifierItem

WATCHER = "org.kde.StatusNotifierWatcher"


class StatusNotifierBus:
    """A session bus of a test's own with a StatusNotifierWatcher that has a host, as Plasma's or GNOME's
    AppIndicator panel has: a program started on it (`address`) shows its tray icon as a StatusNotifierItem.
    The stack's own bus keeps its xembed tray. Ends with the test."""

    def __init__(self, test):
        # A folder of a short name: a socket's path must fit in 108 bytes, and a test's folder names the test.
        folder = tempfile.mkdtemp(prefix="kelvory-sni-")
        test.addCleanup(shutil.rmtree, folder, True)
        config = os.path.join(folder, "bus.conf")
        with open(config, "w") as f:
            f.write(f"""<busconfig><type>session</type><listen>unix:path={folder}/bus</listen>
<auth>EXTERNAL</auth><policy context="default"><allow send_destination="*"/><allow receive_sender="*"/>
<allow own="*"/></policy></busconfig>\n""")
        daemon = subprocess.Popen(["dbus-daemon", "--nofork", "--nopidfile", f"--config-file={config}",
                                   "--print-address"], stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
        test.addCleanup(lambda: (daemon.terminate(), daemon.wait(10), daemon.stdout.close()))
        self.address = daemon.stdout.readline().strip()
        self.env = dict(os.environ, DBUS_SESSION_BUS_ADDRESS=self.address)
        watcher = subprocess.Popen(["/usr/bin/python3", "-m", "dbusmock", WATCHER, "/StatusNotifierWatcher",
                                    WATCHER], env=self.env, stdout=subprocess.DEVNULL)
        test.addCleanup(lambda: (watcher.terminate(), watcher.wait(10)))
        wait_until(lambda: self.mock("GetCalls").returncode == 0, 30, "the StatusNotifierWatcher mock")
        for args in ((WATCHER, "IsStatusNotifierHostRegistered", "<true>"),
                     (WATCHER, "ProtocolVersion", "<0>"),
                     (WATCHER, "RegisteredStatusNotifierItems", "<@as []>")):
            cp = self.mock("AddProperty", *args)
            test.assertEqual(cp.returncode, 0, cp.stderr)
        cp = self.mock("AddMethod", WATCHER, "RegisterStatusNotifierItem", "s", "", "")
        test.assertEqual(cp.returncode, 0, cp.stderr)

    def call(self, dest, path, method, *args):
        return subprocess.run(["gdbus", "call", "--session", "--dest", dest, "--object-path", path,
                               "--method", method, *args], env=self.env, capture_output=True, text=True, timeout=10)

    def mock(self, method, *args):
        return self.call(WATCHER, "/StatusNotifierWatcher", f"org.freedesktop.DBus.Mock.{method}", *args)

    def items(self):
        """The bus names the watcher was told of, in order."""
        return re.findall(r"'RegisterStatusNotifierItem', \[<'([^']+)'>\]", self.mock("GetCalls").stdout)

    def wait_item(self, timeout=20):
        return wait_until(self.items, timeout, "a StatusNotifierItem to register")[-1]

    def item_property(self, item, name):
        """One property of the item, parsed."""
        cp = self.call(item, "/StatusNotifierItem", "org.freedesktop.DBus.Properties.Get",
                       "org.kde.StatusNotifierItem", name)
        if cp.returncode != 0:
            raise AssertionError(f"{name} of {item}: {cp.stderr.strip()}")
        return parse_gvariant(cp.stdout)[0]

    def tooltip(self, item):
        """The title of the item's ToolTip (icon name, pixmaps, title, text)."""
        return self.item_property(item, "ToolTip")[2]


# ---------------------------------------------------------------- faked time

def libfaketime_path(mt=False):
    name = "libfaketimeMT.so.1" if mt else "libfaketime.so.1"
    hits = sorted(glob.glob(f"/usr/lib/*/faketime/{name}")) + sorted(
        glob.glob(f"/usr/lib/faketime/{name}"))
    if not hits:
        raise StackError(f"{name} not found (install faketime)")
    return hits[0]


def faketime_env(at, mt=False):
    """Env additions that start the program's wall clock at `at` (local time).

    at is a datetime or 'YYYY-MM-DD HH:MM:SS'.  The clock then runs normally;
    monotonic time stays real so timers keep working.
    """
    if isinstance(at, datetime.datetime):
        at = at.strftime("%Y-%m-%d %H:%M:%S")
    return {
        "FAKETIME": f"@{at}",
        "LD_PRELOAD": libfaketime_path(mt),
        "FAKETIME_DONT_FAKE_MONOTONIC": "1",
        "FAKETIME_NO_CACHE": "1",
        # File times stay real: with faked ones, fontconfig finds every system font cache stale, rescans the
        # font folders and rewrites the caches, and the next program on the real clock does the same again.
        "NO_FAKE_STAT": "1",
    }


def marking_program(folder):
    """A program of the test's own, uniquely named, that touches the file its argument names: "it ran" is then
    seen, not assumed."""
    path = os.path.join(folder, f"kelvory-mark-{uuid.uuid4().hex[:8]}")
    with open(path, "w") as f:
        f.write('#!/bin/sh\ntouch "$1"\n')
    os.chmod(path, 0o755)
    return path


def clear_faketime_leftovers(pids=None):
    """Removes the shared memory and semaphore libfaketime makes per process (/dev/shm/faketime_shm_PID,
    sem.faketime_sem_PID) of the given ended processes, or of every process that is gone. A process that ends
    normally removes its own; a killed one leaves them, and once pids come round again a new faketime start
    finds them there and fails ("sem_open: File exists")."""
    for name in os.listdir("/dev/shm") if os.path.isdir("/dev/shm") else []:
        m = re.fullmatch(r"(?:faketime_shm_|sem\.faketime_sem_)(\d+)", name)
        if not m:
            continue
        pid = int(m.group(1))
        if pids is not None and pid not in pids:
            continue
        if os.path.exists(f"/proc/{pid}"):
            continue  # still running (or the pid is another process's now): not ours to clear
        try:
            os.unlink(os.path.join("/dev/shm", name))
        except FileNotFoundError:
            pass


class MovableClock:
    """A faked wall clock kept in a file, so a test can set it while the program runs; `env` starts it."""

    def __init__(self, folder, at):
        self.path = os.path.join(folder, "faketime")
        self.set(at)
        self.env = dict(faketime_env(at), FAKETIME_TIMESTAMP_FILE=self.path)
        del self.env["FAKETIME"]

    def set(self, at):
        """Puts the clock at `at` ('YYYY-MM-DD HH:MM:SS'); it runs on from there."""
        with open(self.path, "w") as f:
            f.write(f"@{at}\n")


# ---------------------------------------------------------------- traces

def traces(p, event):
    """When the program (started with KELVORY_TRACE=1) wrote `kelvory-trace EVENT`: its monotonic clock in
    seconds, which is the clock time.monotonic() reads (faketime leaves it alone), one entry a line."""
    pattern = rf"^kelvory-trace {re.escape(event)} wall=-?\d+ mono=(\d+)$"
    return [int(m.group(1)) / 1000 for m in re.finditer(pattern, p.stderr_text(), re.M)]


def wait_traced_after(p, event, since, timeout, what):
    """Waits until the program traces EVENT at or after `since` (a time.monotonic() value)."""
    return wait_until(lambda: [t for t in traces(p, event) if t >= since], timeout, what)


def wait_main_window(p, timeout=10):
    """The main window of p (started with KELVORY_TRACE=1), once it is viewable and its first clock tick has
    run: the list is bound, the clock line drawn and the event loop takes clicks."""
    main = wait_window("Main", pid=p.pid, timeout=timeout)
    wait_until(lambda: traces(p, "minute-changed"), timeout, "the main window's first clock tick")
    return main


# ---------------------------------------------------------------- windows of the program

MAIN_ADD = (39, 273)
MAIN_EDIT = (79, 273)
WIZARD_SUBJECT = (200, 47)
WIZARD_FINISH = 3


def click_list_row(main, index):
    """Selects row `index` of the main window's list (header 22 pixels, rows 22 pixels, from y 39)."""
    click(main, 120, 39 + 1 + 22 + 22 * index + 11)


def dialog_buttons_y(dialog):
    """The top of the missed-events dialog's buttons, which keep the described 23 pixels above its bottom edge
    as the dialog grows to its texts."""
    return window_geometry(dialog).height - 23


def wizard_tab(wizard, index):
    """Chooses the wizard's tab: Step 1, Step 2, Quick, Finish stand on the left edge of the page control
    at (8, 24), 26 pixels each."""
    click(wizard, 34, 24 + 26 * index + 13)


# ---------------------------------------------------------------- test case

def check_stack():
    """Fails with a clear message when the stack or the binaries are unusable."""
    stack_env()
    kelvory_bin()
    kelvory_init()
    cp = run_tool(["xdpyinfo"], check=False, timeout=5)
    if cp.returncode != 0:
        raise StackError(f"X display {stack_env()['DISPLAY']} does not answer; restart the "
                         f"stack (tests/e2e/stack.sh start {stack_dir()})")


class KelvoryTestCase(unittest.TestCase):
    """Each test gets a fresh workdir, runtime dir and home; programs it starts
    are killed afterwards.  The folders stay (path printed) only on failure,
    or always with KELVORY_E2E_KEEP=1."""

    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        try:
            check_stack()
        except StackError as e:
            raise AssertionError(str(e)) from None

    def setUp(self):
        super().setUp()
        name = self.id().rsplit(".", 1)[-1]
        self.tmp = tempfile.mkdtemp(prefix=f"kelvory-e2e-{name}-")
        self.home = os.path.join(self.tmp, "home")
        os.makedirs(self.home)
        self.programs = []
        self.workdir = fresh_workdir(parent=self.tmp)
        self.runtime_dir = fresh_runtime_dir(parent=self.tmp)

    def new_workdir(self):
        """Another fresh workdir inside this test's folder (for subtests)."""
        return fresh_workdir(parent=self.tmp)

    def new_runtime_dir(self):
        return fresh_runtime_dir(parent=self.tmp)

    def start(self, workdir=None, runtime_dir=None, extra_env=None, args=()):
        """start_kelvory with this test's folders; the program ends with the test."""
        p = start_kelvory(workdir or self.workdir, runtime_dir or self.runtime_dir,
                          extra_env=extra_env, args=args, home=self.home)
        self.programs.append(p)
        return p

    def kill_all(self):
        for p in self.programs:
            p.kill()

    def _failed(self):
        result = getattr(getattr(self, "_outcome", None), "result", None)
        if result is None:
            return False
        for test, _ in list(result.errors) + list(result.failures):
            if test is self or getattr(test, "test_case", None) is self:
                return True
        return False

    def tearDown(self):
        failed = self._failed()
        if failed:
            try:
                screenshot(os.path.join(self.tmp, "failure.png"))
            except Exception as e:  # the screenshot only helps diagnosis
                print(f"screenshot failed: {e}", file=sys.stderr)
        self.kill_all()
        clear_faketime_leftovers()  # also of the helpers a killed program had started
        if failed or os.environ.get("KELVORY_E2E_KEEP") == "1":
            print(f"\nkept {self.tmp}", file=sys.stderr)
            for p in self.programs:
                tail = p.stderr_tail()
                if tail:
                    print(f"--- stderr of pid {p.pid} ({p.stderr_path}):\n{tail}",
                          file=sys.stderr)
        else:
            shutil.rmtree(self.tmp, ignore_errors=True)
        super().tearDown()


def main():
    unittest.main(verbosity=2)
