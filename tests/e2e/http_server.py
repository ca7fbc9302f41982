#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026-2027 The Kelvory developers

"""Loopback HTTP server for the end-to-end tests.

  GET/HEAD /NAME                      file NAME from the root folder
  GET/HEAD /status/NNN                status NNN with a short text body
  GET/HEAD /redirect?to=PATH          302 to PATH
  GET/HEAD /slow/NAME?size=N&rate=R   N bytes at R bytes per second (file
                                      NAME from the root when it exists and
                                      size is not given); gives up after 120 s
  GET/HEAD /stall/NAME?size=N&after=K headers for N bytes, K bytes of them,
                                      then nothing until the client goes
                                      (at most 120 s)
  GET/HEAD /loop?n=K                  302 to /loop?n=K+1, for ever
"""

import argparse
import http.server
import os
import socketserver
import sys
import threading
import time
import urllib.parse

SLOW_LIMIT_S = 120.0
SLOW_CHUNK = 1024


class Handler(http.server.SimpleHTTPRequestHandler):
    protocol_version = "HTTP/1.1"
    server_version = "KelvoryTestHTTP/1.0"
    sys_version = ""
    disable_nagle_algorithm = True

    def do_GET(self):
        self._dispatch(head=False)

    def do_HEAD(self):
        self._dispatch(head=True)

    def _dispatch(self, head):
        url = urllib.parse.urlsplit(self.path)
        query = urllib.parse.parse_qs(url.query)
        parts = url.path.split("/")
        if len(parts) >= 3 and parts[1] == "status":
            self._status(parts[2], head)
        elif url.path == "/redirect":
            self._redirect(query.get("to", ["/"])[0], head)
        elif len(parts) >= 3 and parts[1] == "slow":
            self._slow("/".join(parts[2:]), query, head)
        elif len(parts) >= 3 and parts[1] == "stall":
            self._stall(query, head)
        elif url.path == "/loop":
            n = query.get("n", ["0"])[0]
            self._redirect(f"/loop?n={int(n) + 1 if n.isdigit() else 1}", head)
        elif head:
            super().do_HEAD()
        else:
            super().do_GET()

    def _send_body(self, code, body, head, ctype="text/plain; charset=utf-8", extra=()):
        self.send_response(code)
        self.send_header("Content-Type", ctype)
        self.send_header("Content-Length", str(len(body)))
        for k, v in extra:
            self.send_header(k, v)
        self.end_headers()
        if not head:
            self.wfile.write(body)

    def _status(self, text, head):
        try:
            code = int(text)
        except ValueError:
            code = 0
        if not 100 <= code <= 599:
            self._send_body(400, b"bad status\n", head)
            return
        body = f"status {code}\n".encode()
        if code in (204, 304) or code < 200:
            # These statuses carry no body by definition.
            self.send_response(code)
            self.send_header("Content-Length", "0")
            self.end_headers()
            return
        self._send_body(code, body, head)

    def _redirect(self, target, head):
        self._send_body(302, f"redirect to {target}\n".encode(), head,
                        extra=[("Location", target)])

    def _slow(self, name, query, head):
        def number(key, default):
            try:
                return max(0, int(query.get(key, [default])[0]))
            except ValueError:
                return default

        path = self.translate_path("/" + name)
        data = None
        if "size" not in query and os.path.isfile(path):
            with open(path, "rb") as f:
                data = f.read()
        size = len(data) if data is not None else number("size", 1 << 20)
        rate = max(1, number("rate", 1024))

        self.send_response(200)
        self.send_header("Content-Type", "application/octet-stream")
        self.send_header("Content-Length", str(size))
        self.end_headers()
        if head:
            return
        self.wfile.flush()
        start = time.monotonic()
        sent = 0
        try:
            while sent < size:
                elapsed = time.monotonic() - start
                if elapsed > SLOW_LIMIT_S:
                    break
                # Pace against the start time so rounding does not accumulate.
                due = min(size, int((elapsed + 0.05) * rate))
                n = min(SLOW_CHUNK, due - sent)
                if n <= 0:
                    time.sleep(min(0.05, max(0.001, (sent + 1) / rate - elapsed)))
                    continue
                chunk = data[sent:sent + n] if data is not None else bytes(
                    (sent + i) % 251 for i in range(n))
                self.wfile.write(chunk)
                self.wfile.flush()
                sent += n
        except (BrokenPipeError, ConnectionResetError):
            pass
        # A cut-short body must not leave the connection looking reusable.
        self.close_connection = True

    def _stall(self, query, head):
        def number(key, default):
            try:
                return max(0, int(query.get(key, [default])[0]))
            except ValueError:
                return default

        size = number("size", 1 << 20)
        after = min(size, number("after", 0))
        self.send_response(200)
        self.send_header("Content-Type", "application/octet-stream")
        self.send_header("Content-Length", str(size))
        self.end_headers()
        if head:
            return
        try:
            self.wfile.write(bytes(i % 251 for i in range(after)))
            self.wfile.flush()
            # Hold the connection without a byte until the client closes it.
            self.connection.settimeout(SLOW_LIMIT_S)
            self.connection.recv(1)
        except (OSError, BrokenPipeError, ConnectionResetError):
            pass
        self.close_connection = True

    def log_request(self, code="-", size="-"):
        code = getattr(code, "value", code)
        self.server.log_line(f'{time.time():.3f} {self.client_address[0]} '
                             f'"{self.requestline}" {code}')

    def log_message(self, format, *args):
        pass

    def log_error(self, format, *args):
        self.server.log_line(f"{time.time():.3f} error " + (format % args))


class Server(socketserver.ThreadingMixIn, http.server.HTTPServer):
    daemon_threads = True
    allow_reuse_address = True

    def __init__(self, addr, log_path):
        super().__init__(addr, Handler)
        self._log_lock = threading.Lock()
        self._log = open(log_path, "a", buffering=1) if log_path else None

    def log_line(self, line):
        if self._log:
            with self._log_lock:
                self._log.write(line + "\n")


def main():
    ap = argparse.ArgumentParser(description=__doc__,
                                 formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--root", required=True, help="folder to serve")
    ap.add_argument("--port", type=int, default=0, help="0 picks a free port")
    ap.add_argument("--port-file", help="file to write the port to once listening")
    ap.add_argument("--log", help="file each request line is appended to")
    args = ap.parse_args()

    root = os.path.abspath(args.root)
    os.makedirs(root, exist_ok=True)
    os.chdir(root)  # SimpleHTTPRequestHandler serves the current folder
    server = Server(("127.0.0.1", args.port), args.log)
    port = server.server_address[1]
    if args.port_file:
        tmp = args.port_file + ".tmp"
        with open(tmp, "w") as f:
            f.write(f"{port}\n")
        os.replace(tmp, args.port_file)  # readers never see a half-written file
    print(f"listening on 127.0.0.1:{port} serving {root}", flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass
    sys.exit(0)


if __name__ == "__main__":
    main()
