#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026-2027 The Kelvory developers

# Desktop stack for the end-to-end tests: X server, window manager, system
# tray, a notification daemon (dunst), PulseAudio with a null sink, private
# system and session D-Bus with a mocked logind and the accessibility (AT-SPI)
# bus, a loopback HTTP server, and the CalDAV servers Radicale and Xandikos.
#   stack.sh start DIR   start everything; writes DIR/env to source
#   stack.sh stop DIR    stop everything a start in DIR started
#   stack.sh status DIR  show which recorded processes still run
set -uo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
wait_s=${KELVORY_STACK_WAIT:-15}
null_sink=kelvory_null
python=/usr/bin/python3  # Debian's dbusmock lives here, not in a pyenv python
atspi_launcher=/usr/libexec/at-spi-bus-launcher

usage() { echo "usage: $0 start|stop|status DIR" >&2; exit 2; }

# Field 22 of /proc/PID/stat (start time) guards against a recycled pid.
proc_start() {
  local s
  s=$(cat "/proc/$1/stat" 2>/dev/null) || return 1
  s=${s##*) }
  set -- $s
  echo "${20}"
}

record() { # NAME PID
  local st
  st=$(proc_start "$2") || st=0
  echo "$2 $st" >"$dir/pids/$(printf "%02d" "$slot")-$1"
  slot=$((slot + 1))
}

# A zombie counts as gone: it holds no resources and only waits to be reaped.
live() {
  local s
  s=$(cat "/proc/$1/stat" 2>/dev/null) || return 1
  s=${s##*) }
  [ "${s:0:1}" != Z ]
}

alive_recorded() { # PIDFILE -> prints pid when it still is the process we started
  local pid st now
  read -r pid st <"$1" 2>/dev/null || return 1
  [ -n "${pid:-}" ] || return 1
  live "$pid" || return 1
  now=$(proc_start "$pid") || return 1
  [ "$now" = "$st" ] || return 1
  echo "$pid"
}

stop_stack() {
  [ -d "$dir/pids" ] || return 0
  local f pid pids=() names=() pg i
  # Reverse start order: clients go before the servers they talk to.
  for f in $(ls -r "$dir/pids" 2>/dev/null); do
    pid=$(alive_recorded "$dir/pids/$f") || { rm -f "$dir/pids/$f"; continue; }
    pg=$(ps -o pgid= -p "$pid" 2>/dev/null | tr -d ' ')
    # Services run in their own session, so the group also holds their children.
    if [ "$pg" = "$pid" ]; then kill -TERM -- "-$pid" 2>/dev/null; else kill -TERM "$pid" 2>/dev/null; fi
    pids+=("$pid"); names+=("${f#*-}")
  done
  for ((i = 0; i < 50; i++)); do
    local left=0
    for pid in "${pids[@]}"; do live "$pid" && left=1; done
    ((left)) || break
    sleep 0.1
  done
  for i in "${!pids[@]}"; do
    pid=${pids[$i]}
    if live "$pid"; then
      kill -KILL -- "-$pid" 2>/dev/null || kill -KILL "$pid" 2>/dev/null
      echo "stopped ${names[$i]} (pid $pid, killed)"
    else
      echo "stopped ${names[$i]} (pid $pid)"
    fi
  done
  # A killed Xvfb leaves its lock and socket behind; remove only ours.
  if [ -f "$dir/display" ]; then
    local n lockpid
    n=$(cat "$dir/display")
    lockpid=$(tr -d ' \n' 2>/dev/null <"/tmp/.X$n-lock")
    if [ -n "$lockpid" ] && ! live "$lockpid"; then
      rm -f "/tmp/.X$n-lock" "/tmp/.X11-unix/X$n"
    fi
  fi
  rm -rf "$dir/pids"
  rm -f "$dir/env"
}

fail() {
  echo "stack: $*" >&2
  local log
  for log in "${fail_logs[@]}"; do
    [ -s "$log" ] && { echo "--- last lines of $log:" >&2; tail -n 15 "$log" >&2; }
  done
  echo "stack: stopping what was started" >&2
  stop_stack >&2
  exit 1
}

# wait_for DESC PID LOG CMD...: polls CMD until it succeeds, the process dies or time runs out.
wait_for() {
  local desc=$1 pid=$2 log=$3
  shift 3
  fail_logs=("$log")
  local end=$(($(date +%s%N) + wait_s * 1000000000))
  while :; do
    "$@" >/dev/null 2>&1 && return 0
    if [ -n "$pid" ] && ! live "$pid"; then
      fail "$desc exited before it came up (log: $log)"
    fi
    (($(date +%s%N) > end)) && fail "$desc did not come up within ${wait_s}s (log: $log)"
    sleep 0.05
  done
}

bus_has_name() { # ADDRESS NAME
  dbus-send --bus="$1" --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
    org.freedesktop.DBus.NameHasOwner "string:$2" 2>/dev/null | grep -q 'boolean true'
}

bus_answers() { # ADDRESS
  dbus-send --bus="$1" --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
    org.freedesktop.DBus.GetId >/dev/null 2>&1
}

# Asks the X server who owns the tray selection; Qt uses the same test.
tray_owned() {
  "$python" - <<'EOF'
import ctypes, sys
x = ctypes.CDLL("libX11.so.6")
x.XOpenDisplay.restype = ctypes.c_void_p
x.XOpenDisplay.argtypes = [ctypes.c_char_p]
x.XInternAtom.restype = ctypes.c_ulong
x.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
x.XGetSelectionOwner.restype = ctypes.c_ulong
x.XGetSelectionOwner.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
x.XCloseDisplay.argtypes = [ctypes.c_void_p]
d = x.XOpenDisplay(None)
if not d:
    sys.exit(2)
owner = x.XGetSelectionOwner(d, x.XInternAtom(d, b"_NET_SYSTEM_TRAY_S0", 0))
x.XCloseDisplay(d)
sys.exit(0 if owner else 1)
EOF
}

write_bus_config() { # FILE SOCKET
  cat >"$1" <<EOF
<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:path=$2</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
EOF
}

quote() { printf "'%s'" "${1//\'/\'\\\'\'}"; }

start_stack() {
  if [ -d "$dir/pids" ]; then
    echo "stack: stopping the previous stack in $dir"
    stop_stack
  fi
  mkdir -p "$dir"/{pids,logs,home,runtime,pulse,dbus,http-root,xdg/config,xdg/cache,xdg/data}
  # What libfaketime left of processes killed before (theirs only: the process is gone); a new faketime start
  # whose pid comes round again would fail on it.
  for f in /dev/shm/faketime_shm_* /dev/shm/sem.faketime_sem_*; do
    [ -e "$f" ] || continue
    pid=${f##*_}
    [ -d "/proc/$pid" ] || rm -f "$f"
  done
  chmod 700 "$dir/runtime" "$dir/pulse"
  rm -f "$dir"/logs/* "$dir/http.port" "$dir/display" "$dir/env" "$dir/logind.log" \
    "$dir/http.log" "$dir/dbus/system" "$dir/dbus/session"
  slot=10
  fail_logs=()

  local sock="$dir/pulse/native"
  ((${#sock} < 100)) || fail "DIR is too deep for a unix socket path: $sock"

  "$here/locales.sh" || echo "stack: warning: locales missing, locale tests will fail" >&2

  # Every service gets a private home and runtime folder inside DIR.
  export HOME="$dir/home" XDG_RUNTIME_DIR="$dir/runtime" PULSE_RUNTIME_PATH="$dir/pulse"
  export XDG_CONFIG_HOME="$dir/xdg/config" XDG_CACHE_HOME="$dir/xdg/cache" XDG_DATA_HOME="$dir/xdg/data"
  unset DISPLAY WAYLAND_DISPLAY PULSE_SERVER DBUS_SESSION_BUS_ADDRESS DBUS_SYSTEM_BUS_ADDRESS

  local log pid

  # System bus first: everything after it must never reach a real bus or autolaunch one.
  local sys_addr="unix:path=$dir/dbus/system"
  write_bus_config "$dir/dbus/system.conf" "$dir/dbus/system"
  log="$dir/logs/dbus-system.log"
  setsid dbus-daemon --nofork --nopidfile --config-file="$dir/dbus/system.conf" >"$log" 2>&1 &
  pid=$!; record dbus-system "$pid"
  wait_for "system D-Bus" "$pid" "$log" bus_answers "$sys_addr"
  echo "system bus: $sys_addr (pid $pid)"

  local ses_addr="unix:path=$dir/dbus/session"
  write_bus_config "$dir/dbus/session.conf" "$dir/dbus/session"
  log="$dir/logs/dbus-session.log"
  setsid dbus-daemon --nofork --nopidfile --config-file="$dir/dbus/session.conf" >"$log" 2>&1 &
  pid=$!; record dbus-session "$pid"
  wait_for "session D-Bus" "$pid" "$log" bus_answers "$ses_addr"
  echo "session bus: $ses_addr (pid $pid)"
  export DBUS_SYSTEM_BUS_ADDRESS="$sys_addr" DBUS_SESSION_BUS_ADDRESS="$ses_addr"

  # The accessibility bus, as a desktop session starts it: screen readers and the AT-SPI tests meet the
  # programs' accessible trees there.
  log="$dir/logs/at-spi.log"
  setsid "$atspi_launcher" --launch-immediately >"$log" 2>&1 &
  pid=$!; record at-spi-bus "$pid"
  wait_for "AT-SPI bus launcher" "$pid" "$log" bus_has_name "$ses_addr" org.a11y.Bus
  echo "at-spi: org.a11y.Bus on the session bus (pid $pid)"

  log="$dir/logs/logind.log"
  setsid "$python" -m dbusmock --system --template logind --logfile "$dir/logind.log" >"$log" 2>&1 &
  pid=$!; record logind-mock "$pid"
  wait_for "logind mock" "$pid" "$log" bus_has_name "$sys_addr" org.freedesktop.login1
  echo "logind mock: org.freedesktop.login1 on the system bus (pid $pid, calls in $dir/logind.log)"

  # Displays already taken, or claimed between our check and Xvfb's, are skipped.
  local n
  log="$dir/logs/xvfb.log"
  for n in $(seq 90 190); do
    [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ] && continue
    setsid Xvfb ":$n" -screen 0 1280x800x24 -nolisten tcp -noreset >"$log" 2>&1 &
    pid=$!
    local end=$(($(date +%s%N) + wait_s * 1000000000)) up=0
    while live "$pid" && (($(date +%s%N) < end)); do
      xdpyinfo -display ":$n" >/dev/null 2>&1 && { up=1; break; }
      sleep 0.05
    done
    if ((up)); then break; fi
    if live "$pid"; then
      record xvfb "$pid"; fail_logs=("$log")
      fail "Xvfb on :$n did not answer within ${wait_s}s (log: $log)"
    fi
    wait "$pid" 2>/dev/null
    pid=""
  done
  [ -n "$pid" ] || { fail_logs=("$log"); fail "no free X display in :90..:190"; }
  record xvfb "$pid"
  echo "$n" >"$dir/display"
  export DISPLAY=":$n"
  echo "Xvfb: display :$n 1280x800x24 (pid $pid)"

  log="$dir/logs/openbox.log"
  setsid openbox --sm-disable >"$log" 2>&1 &
  pid=$!; record openbox "$pid"
  wait_for "openbox" "$pid" "$log" wmctrl -m
  echo "openbox: running (pid $pid)"

  log="$dir/logs/trayer.log"
  setsid trayer --edge bottom --align right --widthtype pixel --width 100 \
    --heighttype pixel --height 24 --SetDockType true --SetPartialStrut true --transparent false >"$log" 2>&1 &
  pid=$!; record trayer "$pid"
  wait_for "trayer" "$pid" "$log" tray_owned
  echo "trayer: owns the system tray selection (pid $pid)"

  # dunst shows notifications on the X display; its context menu (the choice between a notification's
  # actions) runs our menu script instead of dmenu: it picks the line that holds the text in
  # $dir/dunst/choice, as a user picks one, and dunst then emits ActionInvoked itself.
  mkdir -p "$dir/dunst"
  : >"$dir/dunst/choice"
  cat >"$dir/dunst/menu.sh" <<EOF
#!/bin/sh
tee "$dir/dunst/menu.log" | grep -F -m1 -- "\$(cat "$dir/dunst/choice")"
EOF
  chmod +x "$dir/dunst/menu.sh"
  cat >"$dir/dunst/dunstrc" <<EOF
[global]
    font = DejaVu Sans 10
    origin = top-right
    offset = 10x40
    width = 360
    dmenu = $dir/dunst/menu.sh
    show_indicators = yes
    history_length = 50
EOF
  log="$dir/logs/dunst.log"
  setsid dunst -config "$dir/dunst/dunstrc" >"$log" 2>&1 &
  pid=$!; record dunst "$pid"
  wait_for "dunst" "$pid" "$log" bus_has_name "$ses_addr" org.freedesktop.Notifications
  echo "dunst: org.freedesktop.Notifications on the session bus (pid $pid, menu choice in $dir/dunst/choice)"

  log="$dir/logs/pulseaudio.log"
  setsid pulseaudio --daemonize=no --system=false --exit-idle-time=-1 -n --realtime=no \
    --high-priority=no --use-pid-file=no --disallow-module-loading=no --log-target=stderr \
    --load="module-null-sink sink_name=$null_sink" \
    --load="module-native-protocol-unix socket=$sock auth-anonymous=1" >"$log" 2>&1 &
  pid=$!; record pulseaudio "$pid"
  export PULSE_SERVER="unix:$sock"
  wait_for "PulseAudio" "$pid" "$log" pactl info
  pactl set-default-sink "$null_sink" || fail "cannot make $null_sink the default sink"
  pactl info 2>/dev/null | grep -q "^Default Sink: $null_sink\$" || fail "$null_sink is not the default sink"
  echo "pulseaudio: $PULSE_SERVER, default sink $null_sink (pid $pid)"

  log="$dir/logs/http.log"
  setsid "$python" "$here/http_server.py" --root "$dir/http-root" --port-file "$dir/http.port" \
    --log "$dir/http.log" >"$log" 2>&1 &
  pid=$!; record http "$pid"
  wait_for "HTTP server" "$pid" "$log" test -s "$dir/http.port"
  local port
  port=$(cat "$dir/http.port")
  wait_for "HTTP server" "$pid" "$log" "$python" -c \
    "import urllib.request; urllib.request.urlopen('http://127.0.0.1:$port/status/200', timeout=2)"
  echo "http: http://127.0.0.1:$port/ serving $dir/http-root (pid $pid)"

  start_radicale
  start_xandikos

  {
    echo "export KELVORY_STACK_DIR=$(quote "$dir")"
    echo "export DISPLAY=$(quote "$DISPLAY")"
    echo "export PULSE_SERVER=$(quote "$PULSE_SERVER")"
    echo "export KELVORY_NULL_SINK=$(quote "$null_sink")"
    echo "export DBUS_SYSTEM_BUS_ADDRESS=$(quote "$DBUS_SYSTEM_BUS_ADDRESS")"
    echo "export DBUS_SESSION_BUS_ADDRESS=$(quote "$DBUS_SESSION_BUS_ADDRESS")"
    echo "export KELVORY_HTTP_PORT=$(quote "$port")"
    echo "export KELVORY_HTTP_ROOT=$(quote "$dir/http-root")"
    echo "export KELVORY_HTTP_LOG=$(quote "$dir/http.log")"
    echo "export KELVORY_LOGIND_LOG=$(quote "$dir/logind.log")"
    echo "export KELVORY_DUNST_CHOICE=$(quote "$dir/dunst/choice")"
    echo "export KELVORY_CALDAV_URL=$(quote "http://127.0.0.1:$dav_port/")"
    echo "export KELVORY_CALDAV_TLS_URL=$(quote "https://127.0.0.1:$dav_tls_port/")"
    echo "export KELVORY_CALDAV_FINGERPRINT=$(quote "$dav_fingerprint")"
    echo "export KELVORY_CALDAV_USER=$(quote "$dav_user")"
    echo "export KELVORY_CALDAV_PASSWORD=$(quote "$dav_password")"
    echo "export KELVORY_RADICALE=$(quote "$dir/radicale/run.sh")"
    echo "export KELVORY_XANDIKOS_URL=$(quote "http://127.0.0.1:$xandikos_port/")"
    echo "export KELVORY_XANDIKOS_ROOT=$(quote "$dir/xandikos/store")"
  } >"$dir/env.tmp" && mv "$dir/env.tmp" "$dir/env"
  echo "env: $dir/env"
}

free_port() {
  "$python" -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])'
}

# Radicale, a CalDAV server, on loopback: once over http and once over https with a self-signed certificate,
# two users (alice, bob; one password) in a plain htpasswd file, one storage for both. DIR/radicale/run.sh NAME starts one of the two
# again after a test stopped it (tests stop and start the server).
start_radicale() {
  local r="$dir/radicale"
  rm -rf "$r"
  mkdir -p "$r/collections"
  dav_user=alice dav_password="sync-$RANDOM-$RANDOM"
  # bob's calendar home starts empty: a sync from the server's address finds nothing and makes its own.
  printf '%s:%s\nbob:%s\n' "$dav_user" "$dav_password" "$dav_password" >"$r/users"
  chmod 600 "$r/users"
  dav_port=$(free_port) dav_tls_port=$(free_port)
  openssl req -x509 -newkey rsa:2048 -nodes -days 30 -subj "/CN=127.0.0.1" -addext "subjectAltName=IP:127.0.0.1" \
    -keyout "$r/key.pem" -out "$r/cert.pem" >"$dir/logs/openssl.log" 2>&1 || fail "cannot make a certificate"
  dav_fingerprint=$(openssl x509 -in "$r/cert.pem" -noout -fingerprint -sha256 | sed 's/^.*=//')
  local name port ssl
  for name in plain tls; do
    if [ "$name" = plain ]; then port=$dav_port ssl=False; else port=$dav_tls_port ssl=True; fi
    cat >"$r/$name.conf" <<CONF
[server]
hosts = 127.0.0.1:$port
ssl = $ssl
certificate = $r/cert.pem
key = $r/key.pem
[auth]
type = htpasswd
htpasswd_filename = $r/users
htpasswd_encryption = plain
delay = 0
[storage]
filesystem_folder = $r/collections
[rights]
type = owner_only
[logging]
level = info
mask_passwords = True
CONF
  done
  cat >"$r/run.sh" <<RUN
#!/usr/bin/env bash
# run.sh plain|tls: starts that Radicale again (after a test stopped it) and records it for stack.sh stop.
set -e
name=\$1
slot=\$([ "\$name" = plain ] && echo 60 || echo 61)
setsid radicale --config "$r/\$name.conf" >>"$dir/logs/radicale-\$name.log" 2>&1 </dev/null &
pid=\$!
echo "\$pid \$(awk '{print \$22}' /proc/\$pid/stat)" >"$dir/pids/\$slot-radicale-\$name"
echo "\$pid"
RUN
  chmod +x "$r/run.sh"
  for name in plain tls; do
    if [ "$name" = plain ]; then port=$dav_port; else port=$dav_tls_port; fi
    log="$dir/logs/radicale-$name.log"
    : >"$log"
    pid=$("$r/run.sh" "$name")
    wait_for "Radicale ($name)" "$pid" "$log" "$python" -c \
      "import socket; socket.create_connection(('127.0.0.1', $port), timeout=2).close()"
    echo "radicale: $name on 127.0.0.1:$port, user $dav_user (pid $pid)"
  done
}

# Xandikos, a second CalDAV server, on loopback over http. It checks no password (the client sends alice's
# Radicale password anyway); --defaults makes the principal /alice/ with its calendar home /alice/calendars/,
# where tests make their own calendars (MKCALENDAR) and discovery from the server's address finds one.
start_xandikos() {
  local x="$dir/xandikos"
  rm -rf "$x"
  mkdir -p "$x/store"
  xandikos_port=$(free_port)
  log="$dir/logs/xandikos.log"
  : >"$log"
  setsid xandikos -d "$x/store" --defaults --current-user-principal "/$dav_user/" -l 127.0.0.1 \
    -p "$xandikos_port" >>"$log" 2>&1 </dev/null &
  pid=$!; record xandikos "$pid"
  wait_for "Xandikos" "$pid" "$log" "$python" -c \
    "import http.client; c = http.client.HTTPConnection('127.0.0.1', $xandikos_port, timeout=2); c.request('OPTIONS', '/'); c.getresponse()"
  echo "xandikos: http://127.0.0.1:$xandikos_port/, principal /$dav_user/, storage $x/store (pid $pid)"
}

status_stack() {
  local f pid
  [ -d "$dir/pids" ] || { echo "no stack in $dir"; return 1; }
  for f in $(ls "$dir/pids"); do
    if pid=$(alive_recorded "$dir/pids/$f"); then echo "${f#*-}: running (pid $pid)"
    else echo "${f#*-}: not running"; fi
  done
}

[ $# -eq 2 ] || usage
mkdir -p "$2" || exit 1
dir=$(cd "$2" && pwd)
case "$1" in
  start) start_stack ;;
  stop) stop_stack ;;
  status) status_stack ;;
  *) usage ;;
esac
