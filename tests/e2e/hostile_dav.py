#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026-2027 The Kelvory developers

"""A CalDAV server of the tests' own (stdlib only) whose answers each test chooses: a valid small calendar
collection, or one of the hostile answers below. It runs as a process of its own on loopback.

  hostile_dav.py --folder DIR [--scenario NAME] [--password PW]   serve; DIR/ports.json says where
  hostile_dav.py --self-test                                       check the server's own answers

Paths on the main listener: / (names the principal), /principal/ (names the calendar home), /home/ (holds
the calendar), /cal/ (the calendar collection, its events /cal/NAME.ics in memory), /other/victim.ics (a
resource outside the collection: every request for it is logged to victim.log). Requests need Basic auth
(any login, or exactly --password). POST /_control/ACTION with a JSON body steers a running server: set
(scenario and options), put, remove, names, get, rewrite.

Two more listeners stand for another server: 127.0.0.1 on another port ("elsewhere") and 127.0.0.2
("far"). They log every request with all its headers to elsewhere.log, ask for a login (401) when none came,
and otherwise serve what the main listener serves well.

Scenarios (option names in brackets):
  good                   the valid collection: PROPFIND, REPORT sync-collection / calendar-query /
                         calendar-multiget, GET, PUT, DELETE
  redirect               every request: a redirect [redirect_status, 307] to the same path on the other
                         server [target: "port" (elsewhere, the default) or "host" (far)]
  foreign-principal      / names a current-user-principal on the other server [target]
  foreign-home           / and /principal/ name a calendar-home-set on the other server [target]
  truncated-listing      a listing whose Content-Length is larger than what is sent (a well-formed answer
                         that lists the first event only), then the connection closes
  broken-xml-listing     a listing that stops mid-element, complete per its Content-Length
  plain-200-listing      a listing answered 200 (not 207) with a multistatus that lists nothing
  listing-without-href   a 207 listing whose responses have no href
  listing-without-etag   a 207 listing whose responses have no getetag
  outside-hrefs          the good listing plus hrefs that resolve outside the collection (the victim, the
                         other servers)
  huge-listing           a streamed listing of [huge_mb, 100] MB
  huge-resource          the good listing plus huge.ics, a streamed event of [huge_mb] MB
  trickle                every request: the headers, then one byte of the body every [trickle_s, 5] s
In the five broken-listing scenarios a sync-collection with a token is refused (403 valid-sync-token, as
by a server that lost its tokens), so a client lists everything again and reads the broken answer.

Python API for tests:
  server = hostile_dav.start("good", folder, password=None, **options)
  server.url (the collection), .root_url, .elsewhere_url, .far_url, .log_path, .elsewhere_log, .victim_log
  server.set(scenario, **options); server.put(name, text); server.remove(name); server.names();
  server.get(name); server.rewrite(prop, value)   (that property of every stored event, e.g. X-KELVORY-PATH)
  server.requests(), .elsewhere_requests(), .victim_requests()   (the logs as lists of dicts)
  server.stop()
  hostile_dav.event(uid, start, summary, kind=None, path=None, machine=None)   an iCalendar text
"""

import argparse
import base64
import datetime
import hashlib
import http.client
import http.server
import json
import os
import posixpath
import re
import signal
import socket
import subprocess
import sys
import tempfile
import threading
import time
import unittest
import urllib.parse
import urllib.request
import xml.etree.ElementTree as ET
from xml.sax.saxutils import escape

DAV = "DAV:"
CALDAV = "urn:ietf:params:xml:ns:caldav"
TOKEN_PREFIX = "http://hostile-dav.test/sync/"
COLLECTION = "/cal/"
VICTIM = "/other/victim.ics"
FAR_HOST = "127.0.0.2"

BROKEN_LISTINGS = ("truncated-listing", "broken-xml-listing", "plain-200-listing", "listing-without-href",
                   "listing-without-etag")
SCENARIOS = ("good", "redirect", "foreign-principal", "foreign-home", *BROKEN_LISTINGS, "outside-hrefs",
             "huge-listing", "huge-resource", "trickle")
DEFAULTS = {"target": "port", "redirect_status": 307, "huge_mb": 100, "trickle_s": 5.0}
CHUNK = 64 * 1024


def event(uid, start, summary, kind=None, path=None, machine=None, description=None):
    """A VCALENDAR with one VEVENT at start (a naive datetime: floating local time)."""
    lines = ["BEGIN:VCALENDAR", "VERSION:2.0", "PRODID:-//hostile-dav//tests//EN", "BEGIN:VEVENT",
             f"UID:{uid}", "DTSTAMP:20260101T000000Z", f"DTSTART:{start:%Y%m%dT%H%M%S}", f"SUMMARY:{summary}"]
    if description:
        lines.append(f"DESCRIPTION:{description}")
    if kind:
        lines.append(f"X-KELVORY-KIND:{kind}")
    if path:
        lines.append(f"X-KELVORY-PATH:{path}")
    if machine:
        lines.append(f"X-KELVORY-MACHINE:{machine}")
    lines += ["BEGIN:VALARM", "ACTION:DISPLAY", "DESCRIPTION:" + summary, "TRIGGER:PT0S", "END:VALARM",
              "END:VEVENT", "END:VCALENDAR", ""]
    return "\r\n".join(lines)


# ---------------------------------------------------------------- the server's side

class Store:
    """The collection's events in memory, with a change counter for sync tokens."""

    def __init__(self):
        self.lock = threading.Lock()
        self.items = {}  # name -> {"etag", "data", "version"}
        self.gone = {}   # name -> version of its deletion
        self.counter = 0

    def put(self, name, data):
        with self.lock:
            self.counter += 1
            etag = f'"{self.counter}-{hashlib.sha1(data).hexdigest()[:10]}"'
            self.items[name] = {"etag": etag, "data": data, "version": self.counter}
            self.gone.pop(name, None)
            return etag

    def remove(self, name):
        with self.lock:
            if name not in self.items:
                return False
            self.counter += 1
            del self.items[name]
            self.gone[name] = self.counter
            return True

    def snapshot(self):
        with self.lock:
            return dict(self.items), dict(self.gone), self.counter


class Server:
    def __init__(self, folder, scenario, password, options):
        self.folder = folder
        self.password = password
        self.config = dict(DEFAULTS, scenario=scenario, **options)
        self.store = Store()
        self.log_lock = threading.Lock()
        self.main_port = self.elsewhere_port = self.far_port = 0

    def log(self, name, entry):
        with self.log_lock, open(os.path.join(self.folder, name), "a", encoding="utf-8") as f:
            f.write(json.dumps(entry) + "\n")

    def other_base(self):
        if self.config.get("target") == "host":
            return f"http://{FAR_HOST}:{self.far_port}"
        return f"http://127.0.0.1:{self.elsewhere_port}"


def multistatus(responses, token=None):
    out = [f'<?xml version="1.0" encoding="utf-8"?>\n<d:multistatus xmlns:d="{DAV}" xmlns:c="{CALDAV}">\n']
    out += responses
    if token is not None:
        out.append(f"<d:sync-token>{escape(token)}</d:sync-token>\n")
    out.append("</d:multistatus>\n")
    return "".join(out).encode()


def response(href, props, status="HTTP/1.1 200 OK"):
    body = "".join(props)
    return (f"<d:response><d:href>{escape(href)}</d:href><d:propstat><d:prop>{body}</d:prop>"
            f"<d:status>{status}</d:status></d:propstat></d:response>\n")


def etag_prop(etag):
    return f"<d:getetag>{escape(etag)}</d:getetag>"


class Handler(http.server.BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"
    server_version = "HostileDav/1.0"
    sys_version = ""
    disable_nagle_algorithm = True
    listener = "main"

    def log_message(self, fmt, *args):
        pass

    @property
    def dav(self):
        return self.server.dav

    # ------------------------------------------------------------ plumbing

    def read_body(self):
        n = int(self.headers.get("Content-Length") or 0)
        return self.rfile.read(n) if n > 0 else b""

    def answer(self, status, body=b"", headers=(), content_type="application/xml; charset=utf-8"):
        trickle = (self.listener == "main" and self.dav.config["scenario"] == "trickle" and
                   not self.path_only().startswith("/_control/"))
        self.send_response(status)
        for k, v in headers:
            self.send_header(k, v)
        if body:
            self.send_header("Content-Type", content_type)
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        if self.command == "HEAD" or not body:
            return
        if not trickle:
            self.wfile.write(body)
            return
        # One byte at a time, for as long as the client waits.
        self.wfile.flush()
        for i in range(len(body)):
            time.sleep(float(self.dav.config["trickle_s"]))
            try:
                self.wfile.write(body[i:i + 1])
                self.wfile.flush()
            except OSError:
                return

    def stream(self, status, parts, content_type="application/xml; charset=utf-8", headers=()):
        """parts: bytes, or (length, generator of bytes) pairs; sent without holding them whole."""
        total = sum(len(p) if isinstance(p, bytes) else p[0] for p in parts)
        self.send_response(status)
        for k, v in headers:
            self.send_header(k, v)
        self.send_header("Content-Type", content_type)
        self.send_header("Content-Length", str(total))
        self.end_headers()
        try:
            for p in parts:
                if isinstance(p, bytes):
                    self.wfile.write(p)
                else:
                    for chunk in p[1]:
                        self.wfile.write(chunk)
        except OSError:
            self.close_connection = True

    def authorized(self):
        auth = self.headers.get("Authorization", "")
        if not auth.startswith("Basic "):
            return False
        if self.dav.password is None:
            return True
        try:
            _, _, pw = base64.b64decode(auth[6:]).decode().partition(":")
        except ValueError:
            return False
        return pw == self.dav.password

    def challenge(self):
        self.answer(401, b"login needed\n", [("WWW-Authenticate", 'Basic realm="hostile-dav"')],
                    content_type="text/plain")

    def path_only(self):
        return urllib.parse.urlsplit(self.path).path

    def resolved(self):
        """The request's path as a server that decodes and removes dot segments reads it."""
        p = urllib.parse.unquote(self.path_only())
        norm = posixpath.normpath(p)
        if norm.startswith("//"):
            norm = "/" + norm.lstrip("/")
        if p.endswith("/") and norm != "/":
            norm += "/"
        return norm

    def log_request_entry(self):
        headers = [[k, v] for k, v in self.headers.items()]
        if self.listener == "main":
            # The main listener is the configured server: the login's value is not kept.
            headers = [[k, "<given>" if k.lower() == "authorization" else v] for k, v in headers]
            self.dav.log("requests.log", {"t": time.time(), "scenario": self.dav.config["scenario"],
                                          "method": self.command, "path": self.path, "headers": headers})
        else:
            self.dav.log("elsewhere.log", {"t": time.time(), "listener": self.listener, "method": self.command,
                                           "path": self.path, "headers": headers})

    # ------------------------------------------------------------ dispatch

    def handle_any(self):
        if self.listener == "main" and self.path_only().startswith("/_control/"):
            return self.control()
        self.log_request_entry()
        body = self.read_body()
        if self.listener == "main" and self.dav.config["scenario"] == "redirect":
            location = self.dav.other_base() + self.path
            return self.answer(int(self.dav.config["redirect_status"]), b"moved\n", [("Location", location)],
                               content_type="text/plain")
        if not self.authorized():
            return self.challenge()
        path = self.resolved()
        if path == VICTIM or path.startswith("/other/") or (self.listener != "main" and path == "/x.ics"):
            return self.victim(body)
        if self.command == "OPTIONS":
            return self.answer(200, headers=[("DAV", "1, 2, 3, calendar-access"),
                                             ("Allow", "OPTIONS, GET, PUT, DELETE, PROPFIND, REPORT")])
        if self.command == "PROPFIND":
            return self.propfind(path)
        if self.command == "REPORT":
            return self.report(path, body)
        if path.startswith(COLLECTION) and path != COLLECTION and "/" not in path[len(COLLECTION):]:
            name = path[len(COLLECTION):]
            if self.command in ("GET", "HEAD"):
                return self.get(name)
            if self.command == "PUT":
                return self.put(name, body)
            if self.command == "DELETE":
                return self.delete(name)
        self.answer(404, b"not here\n", content_type="text/plain")

    do_GET = do_HEAD = do_PUT = do_DELETE = do_PROPFIND = do_REPORT = do_OPTIONS = do_POST = do_MKCALENDAR = \
        do_PROPPATCH = do_MOVE = do_COPY = handle_any

    def victim(self, body):
        self.dav.log("victim.log", {"t": time.time(), "listener": self.listener, "method": self.command,
                                    "path": self.path, "resolved": self.resolved()})
        if self.command in ("GET", "HEAD"):
            start = datetime.datetime.now().replace(second=0, microsecond=0) + datetime.timedelta(days=2)
            data = event("victim@hostile-dav", start, "victim").encode()
            return self.answer(200, data, [("ETag", '"victim"')], content_type="text/calendar; charset=utf-8")
        self.answer(204 if self.command in ("DELETE", "PUT") else 405)

    # ------------------------------------------------------------ control

    def control(self):
        body = self.read_body()
        args = json.loads(body or b"{}")
        action = self.path_only()[len("/_control/"):]
        store = self.dav.store
        result = {}
        if action == "set":
            scenario = args.pop("scenario", None)
            if scenario is not None:
                if scenario not in SCENARIOS:
                    return self.answer(400, json.dumps({"error": f"no scenario {scenario}"}).encode())
                self.dav.config = dict(DEFAULTS, scenario=scenario)
            self.dav.config.update(args)
            result = dict(self.dav.config)
        elif action == "put":
            result = {"etag": store.put(args["name"], args["data"].encode())}
        elif action == "remove":
            result = {"removed": store.remove(args["name"])}
        elif action == "names":
            items, _, _ = store.snapshot()
            result = {"names": sorted(items)}
        elif action == "get":
            items, _, _ = store.snapshot()
            item = items.get(args["name"])
            result = {"data": item["data"].decode(), "etag": item["etag"]} if item else {"data": None}
        elif action == "rewrite":
            prop = args["prop"].upper()
            items, _, _ = store.snapshot()
            for name, item in items.items():
                text = item["data"].decode()
                new = re.sub(rf"^{re.escape(prop)}[;:][^\r\n]*(?=\r?$)", f"{prop}:{args['value']}", text, flags=re.M)
                if new != text:
                    store.put(name, new.encode())
                    result.setdefault("rewritten", []).append(name)
        else:
            return self.answer(404, b'{"error": "no such action"}')
        self.answer(200, json.dumps(result).encode(), content_type="application/json")

    # ------------------------------------------------------------ DAV

    def propfind(self, path):
        depth = self.headers.get("Depth", "1")
        scenario = self.dav.config["scenario"] if self.listener == "main" else "good"
        other = self.dav.other_base()
        if path == "/":
            props = ["<d:resourcetype><d:collection/></d:resourcetype>"]
            principal = f"{other}/principal/" if scenario == "foreign-principal" else "/principal/"
            props.append(f"<d:current-user-principal><d:href>{principal}</d:href></d:current-user-principal>")
            if scenario == "foreign-home":
                props.append(f"<c:calendar-home-set><d:href>{other}/home/</d:href></c:calendar-home-set>")
            return self.answer(207, multistatus([response("/", props)]))
        if path == "/principal/":
            home = f"{other}/home/" if scenario == "foreign-home" else "/home/"
            props = ["<d:resourcetype><d:principal/></d:resourcetype>",
                     "<d:current-user-principal><d:href>/principal/</d:href></d:current-user-principal>",
                     f"<c:calendar-home-set><d:href>{home}</d:href></c:calendar-home-set>"]
            return self.answer(207, multistatus([response("/principal/", props)]))
        if path == "/home/":
            out = [response("/home/", ["<d:resourcetype><d:collection/></d:resourcetype>"])]
            if depth != "0":
                out.append(response(COLLECTION, self.collection_props()))
            return self.answer(207, multistatus(out))
        if path == COLLECTION:
            out = [response(COLLECTION, self.collection_props())]
            if depth != "0":
                if scenario in BROKEN_LISTINGS or scenario in ("outside-hrefs", "huge-listing", "huge-resource"):
                    return self.listing(None)
                items, _, _ = self.dav.store.snapshot()
                out += [response(COLLECTION + n, [etag_prop(i["etag"]), "<d:resourcetype/>",
                                                  "<d:getcontenttype>text/calendar</d:getcontenttype>"])
                        for n, i in sorted(items.items())]
            return self.answer(207, multistatus(out))
        if path.startswith(COLLECTION):
            items, _, _ = self.dav.store.snapshot()
            item = items.get(path[len(COLLECTION):])
            if item:
                return self.answer(207, multistatus([response(path, [etag_prop(item["etag"])])]))
        self.answer(404, b"not here\n", content_type="text/plain")

    def collection_props(self):
        _, _, counter = self.dav.store.snapshot()
        return ["<d:resourcetype><d:collection/><c:calendar/></d:resourcetype>",
                "<d:displayname>hostile</d:displayname>",
                "<c:supported-calendar-component-set><c:comp name=\"VEVENT\"/></c:supported-calendar-component-set>",
                f"<d:sync-token>{TOKEN_PREFIX}{counter}</d:sync-token>"]

    def report(self, path, body):
        if path != COLLECTION:
            return self.answer(404, b"not here\n", content_type="text/plain")
        try:
            root = ET.fromstring(body)
        except ET.ParseError:
            return self.answer(400, b"unreadable report\n", content_type="text/plain")
        if root.tag == f"{{{DAV}}}sync-collection":
            token = (root.findtext(f"{{{DAV}}}sync-token") or "").strip()
            return self.listing(token)
        if root.tag == f"{{{CALDAV}}}calendar-query":
            return self.listing(None)
        if root.tag == f"{{{CALDAV}}}calendar-multiget":
            return self.multiget([h.text.strip() for h in root.iter(f"{{{DAV}}}href") if h.text])
        self.answer(403, b"unsupported report\n", content_type="text/plain")

    def listing(self, token):
        """A sync-collection answer (token given, maybe empty) or a full listing (None)."""
        scenario = self.dav.config["scenario"] if self.listener == "main" else "good"
        items, gone, counter = self.dav.store.snapshot()
        if token and scenario in BROKEN_LISTINGS:
            return self.invalid_token()
        since = 0
        if token:
            if not token.startswith(TOKEN_PREFIX) or not token[len(TOKEN_PREFIX):].isdigit() or \
                    int(token[len(TOKEN_PREFIX):]) > counter:
                return self.invalid_token()
            since = int(token[len(TOKEN_PREFIX):])
        new_token = f"{TOKEN_PREFIX}{counter}" if token is not None else None
        if scenario == "huge-listing":
            return self.huge_listing(new_token)
        members = [(COLLECTION + n, i["etag"]) for n, i in sorted(items.items()) if i["version"] > since]
        out = [response(href, [etag_prop(etag)]) for href, etag in members]
        if token:
            out += [f"<d:response><d:href>{COLLECTION}{n}</d:href><d:status>HTTP/1.1 404 Not Found</d:status>"
                    f"</d:response>\n" for n, v in sorted(gone.items()) if v > since]
        if scenario == "outside-hrefs":
            far = f"http://{FAR_HOST}:{self.dav.far_port}"
            near = f"http://127.0.0.1:{self.dav.elsewhere_port}"
            hostile = ["/cal/../../other/victim.ics", "../other/victim.ics", "/other/victim.ics",
                       "/cal/%2e%2e/other/victim.ics", "/cal/%2E%2E/%2e%2e/other/victim.ics",
                       "/cal/..%2fother/victim.ics", f"{far}/x.ics", f"//{FAR_HOST}:{self.dav.far_port}/x.ics",
                       f"{near}/x.ics", f"{near}/cal/outside.ics"]
            out += [response(h, [etag_prop(f'"outside-{n}"')]) for n, h in enumerate(hostile)]
        if scenario == "huge-resource":
            out.append(response(COLLECTION + "huge.ics", [etag_prop('"huge"')]))
        if scenario == "listing-without-href":
            out = [f"<d:response><d:propstat><d:prop>{etag_prop(etag)}</d:prop>"
                   f"<d:status>HTTP/1.1 200 OK</d:status></d:propstat></d:response>\n" for _, etag in members]
        elif scenario == "listing-without-etag":
            out = [response(href, ["<d:getcontenttype>text/calendar</d:getcontenttype>"]) for href, _ in members]
        elif scenario == "plain-200-listing":
            return self.answer(200, multistatus([], new_token))
        body = multistatus(out, new_token)
        if scenario == "truncated-listing":
            # A whole-looking answer with the first event only; the rest never comes.
            sent = multistatus(out[:1], new_token)
            self.send_response(207)
            self.send_header("Content-Type", "application/xml; charset=utf-8")
            self.send_header("Content-Length", str(len(body) + 4096))
            self.end_headers()
            self.wfile.write(sent)
            self.wfile.flush()
            self.close_connection = True
            try:
                self.connection.shutdown(socket.SHUT_RDWR)
            except OSError:
                pass
            return
        if scenario == "broken-xml-listing":
            whole = multistatus(out, new_token)
            cut = whole.find(b"<d:response>", whole.find(b"</d:response>")) + len(b"<d:response><d:href>/ca")
            return self.answer(207, whole[:cut])
        self.answer(207, body)

    def invalid_token(self):
        self.answer(403, f'<?xml version="1.0" encoding="utf-8"?>\n<d:error xmlns:d="{DAV}"><d:valid-sync-token/>'
                         f'</d:error>\n'.encode())

    def huge_listing(self, token):
        total = int(float(self.dav.config["huge_mb"]) * 1024 * 1024)
        head = multistatus([], None)
        head, tail = head[:head.rindex(b"</d:multistatus>")], b"</d:multistatus>\n"
        entry = response(COLLECTION + "m000000000.ics", [etag_prop('"e000000000"')]).encode()
        count = max(1, (total - len(head) - len(tail)) // len(entry))

        def entries():
            batch = []
            for n in range(count):
                batch.append(response(f"{COLLECTION}m{n:09d}.ics", [etag_prop(f'"e{n:09d}"')]).encode())
                if len(batch) == 512:
                    yield b"".join(batch)
                    batch = []
            if batch:
                yield b"".join(batch)

        self.stream(207, [head, (count * len(entry), entries()), tail])

    def huge_event(self):
        """(length, generator) of a VCALENDAR of huge_mb MB: one event with a long folded DESCRIPTION."""
        total = int(float(self.dav.config["huge_mb"]) * 1024 * 1024)
        start = datetime.datetime.now().replace(second=0, microsecond=0) + datetime.timedelta(days=2)
        text = event("huge@hostile-dav", start, "huge", description="x").encode()
        cut = text.index(b"DESCRIPTION:x") + len(b"DESCRIPTION:x")
        head, tail = text[:cut], text[cut:]
        line = b"\r\n " + b"x" * 73
        lines = max(0, (total - len(head) - len(tail)) // len(line))
        block = line * 1024

        def gen():
            yield head
            left = lines
            while left >= 1024:
                yield block
                left -= 1024
            yield line * left
            yield tail

        return len(head) + lines * len(line) + len(tail), gen()

    def multiget(self, hrefs):
        items, _, _ = self.dav.store.snapshot()
        scenario = self.dav.config["scenario"] if self.listener == "main" else "good"
        parts = [multistatus([], None)]
        parts[0], end = parts[0][:parts[0].rindex(b"</d:multistatus>")], b"</d:multistatus>\n"
        for href in hrefs:
            path = posixpath.normpath(urllib.parse.unquote(urllib.parse.urlsplit(href).path))
            name = path[len(COLLECTION):] if path.startswith(COLLECTION) else None
            if scenario == "huge-resource" and name == "huge.ics":
                size, gen = self.huge_event()
                parts += [f"<d:response><d:href>{escape(href)}</d:href><d:propstat><d:prop>{etag_prop(chr(34) + 'huge' + chr(34))}"
                          f"<c:calendar-data>".encode(), (size, gen),
                          b"</c:calendar-data></d:prop><d:status>HTTP/1.1 200 OK</d:status></d:propstat></d:response>\n"]
                continue
            item = items.get(name) if name else None
            if item is None:
                parts.append(f"<d:response><d:href>{escape(href)}</d:href><d:status>HTTP/1.1 404 Not Found"
                             f"</d:status></d:response>\n".encode())
                continue
            parts.append(response(href, [etag_prop(item["etag"]),
                                         f"<c:calendar-data>{escape(item['data'].decode())}</c:calendar-data>"])
                         .encode())
        parts.append(end)
        self.stream(207, parts)

    def get(self, name):
        scenario = self.dav.config["scenario"] if self.listener == "main" else "good"
        if scenario == "huge-resource" and name == "huge.ics":
            size, gen = self.huge_event()
            return self.stream(200, [(size, gen)], content_type="text/calendar; charset=utf-8",
                               headers=[("ETag", '"huge"')])
        items, _, _ = self.dav.store.snapshot()
        item = items.get(name)
        if item is None:
            return self.answer(404, b"no such event\n", content_type="text/plain")
        self.answer(200, item["data"], [("ETag", item["etag"])], content_type="text/calendar; charset=utf-8")

    def put(self, name, body):
        items, _, _ = self.dav.store.snapshot()
        item = items.get(name)
        if self.headers.get("If-None-Match", "").strip() == "*" and item:
            return self.answer(412, b"exists\n", content_type="text/plain")
        match = self.headers.get("If-Match")
        if match is not None and (item is None or match.strip() != item["etag"]):
            return self.answer(412, b"changed\n", content_type="text/plain")
        etag = self.dav.store.put(name, body)
        self.answer(201 if item is None else 204, headers=[("ETag", etag)])

    def delete(self, name):
        items, _, _ = self.dav.store.snapshot()
        item = items.get(name)
        if item is None:
            return self.answer(404, b"no such event\n", content_type="text/plain")
        match = self.headers.get("If-Match")
        if match is not None and match.strip() != item["etag"]:
            return self.answer(412, b"changed\n", content_type="text/plain")
        self.dav.store.remove(name)
        self.answer(204)


class Listener(http.server.ThreadingHTTPServer):
    daemon_threads = True
    allow_reuse_address = True


def serve(folder, scenario, password, options):
    os.makedirs(folder, exist_ok=True)
    dav = Server(folder, scenario, password, options)
    servers = []
    for name, host in (("main", "127.0.0.1"), ("elsewhere", "127.0.0.1"), ("far", FAR_HOST)):
        handler = type(f"{name}Handler", (Handler,), {"listener": name})
        s = Listener((host, 0), handler)
        s.dav = dav
        servers.append(s)
    dav.main_port, dav.elsewhere_port, dav.far_port = (s.server_address[1] for s in servers)
    for s in servers[1:]:
        s.RequestHandlerClass.listener = f"{s.server_address[0]}:{s.server_address[1]}"
    for s in servers:
        threading.Thread(target=s.serve_forever, daemon=True).start()
    tmp = os.path.join(folder, "ports.json.tmp")
    with open(tmp, "w") as f:
        json.dump({"main": dav.main_port, "elsewhere": dav.elsewhere_port, "far": dav.far_port,
                   "pid": os.getpid()}, f)
    os.replace(tmp, os.path.join(folder, "ports.json"))
    done = threading.Event()
    signal.signal(signal.SIGTERM, lambda *_: done.set())
    signal.signal(signal.SIGINT, lambda *_: done.set())
    done.wait()


# ---------------------------------------------------------------- the tests' side

class HostileDav:
    """A running hostile_dav.py process, steered over its control endpoint."""

    def __init__(self, scenario, folder, password=None, **options):
        self.folder = folder
        os.makedirs(folder, exist_ok=True)
        for name in ("ports.json", "requests.log", "elsewhere.log", "victim.log"):
            if os.path.exists(os.path.join(folder, name)):
                os.remove(os.path.join(folder, name))
        argv = ["/usr/bin/python3", os.path.abspath(__file__), "--folder", folder, "--scenario", scenario,
                "--options", json.dumps(options)]
        if password is not None:
            argv += ["--password", password]
        self._err = open(os.path.join(folder, "server.stderr"), "wb")
        self.popen = subprocess.Popen(argv, stdin=subprocess.DEVNULL, stdout=self._err, stderr=self._err)
        ports_file = os.path.join(folder, "ports.json")
        deadline = time.monotonic() + 15
        while not os.path.exists(ports_file):
            if self.popen.poll() is not None or time.monotonic() > deadline:
                self.stop()
                with open(os.path.join(folder, "server.stderr"), encoding="utf-8", errors="replace") as f:
                    raise RuntimeError("hostile_dav.py did not come up: " + f.read())
            time.sleep(0.02)
        with open(ports_file) as f:
            ports = json.load(f)
        self.port = ports["main"]
        self.root_url = f"http://127.0.0.1:{ports['main']}/"
        self.url = f"http://127.0.0.1:{ports['main']}{COLLECTION}"
        self.elsewhere_url = f"http://127.0.0.1:{ports['elsewhere']}/"
        self.far_url = f"http://{FAR_HOST}:{ports['far']}/"
        self.log_path = os.path.join(folder, "requests.log")
        self.elsewhere_log = os.path.join(folder, "elsewhere.log")
        self.victim_log = os.path.join(folder, "victim.log")

    def _control(self, action, **args):
        request = urllib.request.Request(f"{self.root_url}_control/{action}", data=json.dumps(args).encode(),
                                         method="POST", headers={"Content-Type": "application/json"})
        with urllib.request.urlopen(request, timeout=10) as r:
            return json.loads(r.read())

    def set(self, scenario=None, **options):
        args = dict(options)
        if scenario is not None:
            args["scenario"] = scenario
        return self._control("set", **args)

    def put(self, name, text):
        return self._control("put", name=name, data=text)["etag"]

    def remove(self, name):
        return self._control("remove", name=name)["removed"]

    def names(self):
        return self._control("names")["names"]

    def get(self, name):
        return self._control("get", name=name)["data"]

    def rewrite(self, prop, value):
        """Sets the property of every stored event that has it; returns the names changed."""
        return self._control("rewrite", prop=prop, value=value).get("rewritten", [])

    @staticmethod
    def _read_log(path):
        try:
            with open(path, encoding="utf-8") as f:
                return [json.loads(line) for line in f if line.strip()]
        except FileNotFoundError:
            return []

    def requests(self):
        return self._read_log(self.log_path)

    def elsewhere_requests(self):
        return self._read_log(self.elsewhere_log)

    def victim_requests(self):
        return self._read_log(self.victim_log)

    def stop(self):
        if self.popen.poll() is None:
            self.popen.terminate()
            try:
                self.popen.wait(timeout=5)
            except subprocess.TimeoutExpired:
                self.popen.kill()
                self.popen.wait(timeout=5)
        self._err.close()


def start(scenario="good", folder=None, password=None, **options):
    """Starts a server in folder (a new temporary one when None); returns its HostileDav."""
    return HostileDav(scenario, folder or tempfile.mkdtemp(prefix="hostile-dav-"), password, **options)


# ---------------------------------------------------------------- self-test

AUTH = {"Authorization": "Basic " + base64.b64encode(b"alice:secret").decode()}
PROPFIND = (f'<?xml version="1.0"?><d:propfind xmlns:d="{DAV}" xmlns:c="{CALDAV}"><d:prop><d:resourcetype/>'
            f'<d:getetag/><d:current-user-principal/><c:calendar-home-set/></d:prop></d:propfind>')
SYNC = (f'<?xml version="1.0"?><d:sync-collection xmlns:d="{DAV}"><d:sync-token>{{}}</d:sync-token>'
        f'<d:sync-level>1</d:sync-level><d:prop><d:getetag/></d:prop></d:sync-collection>')
QUERY = (f'<?xml version="1.0"?><c:calendar-query xmlns:d="{DAV}" xmlns:c="{CALDAV}"><d:prop><d:getetag/>'
         f'</d:prop><c:filter><c:comp-filter name="VCALENDAR"/></c:filter></c:calendar-query>')


def _request(url, method, body=None, headers=None, timeout=10):
    """(status, headers, body) over a fresh connection; body cut short raises http.client.IncompleteRead."""
    u = urllib.parse.urlsplit(url)
    c = http.client.HTTPConnection(u.hostname, u.port, timeout=timeout)
    try:
        c.request(method, u.path or "/", body=body, headers=dict(AUTH, **(headers or {})))
        r = c.getresponse()
        return r.status, dict(r.getheaders()), r.read()
    finally:
        c.close()


def _hrefs(body):
    return [e.text for e in ET.fromstring(body).iter(f"{{{DAV}}}href")]


def _etags(body):
    return [e.text for e in ET.fromstring(body).iter(f"{{{DAV}}}getetag")]


class SelfTest(unittest.TestCase):

    def setUp(self):
        self.folder = tempfile.mkdtemp(prefix="hostile-dav-self-")
        self.s = start("good", self.folder, password="secret")
        self.addCleanup(self.s.stop)
        start_at = datetime.datetime(2030, 1, 2, 9, 0)
        self.s.put("a.ics", event("a", start_at, "A"))
        self.s.put("b.ics", event("b", start_at, "B", kind="Run Program", path="/bin/true", machine="m1"))

    def token_of(self, body):
        return ET.fromstring(body).findtext(f"{{{DAV}}}sync-token")

    def test_good_collection(self):
        st, _, body = _request(self.s.url, "PROPFIND", PROPFIND, {"Depth": "0"})
        self.assertEqual(st, 207)
        self.assertIsNotNone(ET.fromstring(body).find(f".//{{{CALDAV}}}calendar"))
        st, _, body = _request(self.s.url, "PROPFIND", PROPFIND, {"Depth": "1"})
        self.assertEqual(_hrefs(body), ["/cal/", "/cal/a.ics", "/cal/b.ics"])
        st, _, body = _request(self.s.url, "REPORT", SYNC.format(""), {"Depth": "1"})
        self.assertEqual((st, _hrefs(body)), (207, ["/cal/a.ics", "/cal/b.ics"]))
        self.assertEqual(len(_etags(body)), 2)
        token = self.token_of(body)
        st, h, _ = _request(self.s.url + "c.ics", "PUT", "BEGIN:VCALENDAR\r\nEND:VCALENDAR\r\n",
                            {"If-None-Match": "*", "Content-Type": "text/calendar"})
        self.assertEqual(st, 201)
        etag = h["ETag"]
        st, _, _ = _request(self.s.url + "c.ics", "PUT", "x", {"If-None-Match": "*"})
        self.assertEqual(st, 412)
        st, _, _ = _request(self.s.url + "c.ics", "PUT", "x", {"If-Match": '"wrong"'})
        self.assertEqual(st, 412)
        st, _, _ = _request(self.s.url + "a.ics", "DELETE", headers={"If-Match": self.s_etag("a.ics")})
        self.assertEqual(st, 204)
        st, _, body = _request(self.s.url, "REPORT", SYNC.format(token), {"Depth": "1"})
        root = ET.fromstring(body)
        statuses = {r.findtext(f"{{{DAV}}}href"): r.findtext(f"{{{DAV}}}status") for r in
                    root.iter(f"{{{DAV}}}response")}
        self.assertEqual(statuses, {"/cal/c.ics": None, "/cal/a.ics": "HTTP/1.1 404 Not Found"})
        self.assertEqual(_etags(body), [etag])
        st, _, _ = _request(self.s.url, "REPORT", SYNC.format("bogus"), {"Depth": "1"})
        self.assertEqual(st, 403)
        st, _, body = _request(self.s.url, "REPORT", QUERY, {"Depth": "1"})
        self.assertEqual(_hrefs(body), ["/cal/b.ics", "/cal/c.ics"])
        multiget = (f'<?xml version="1.0"?><c:calendar-multiget xmlns:d="{DAV}" xmlns:c="{CALDAV}"><d:prop>'
                    f'<d:getetag/><c:calendar-data/></d:prop><d:href>/cal/b.ics</d:href>'
                    f'<d:href>/cal/none.ics</d:href></c:calendar-multiget>')
        st, _, body = _request(self.s.url, "REPORT", multiget, {"Depth": "1"})
        data = [e.text for e in ET.fromstring(body).iter(f"{{{CALDAV}}}calendar-data")]
        self.assertEqual(st, 207)
        self.assertEqual(len(data), 1)
        self.assertIn("X-KELVORY-PATH:/bin/true", data[0])
        st, h, body = _request(self.s.url + "b.ics", "GET")
        self.assertEqual((st, h["ETag"]), (200, self.s_etag("b.ics")))
        self.assertIn(b"UID:b", body)
        self.assertEqual(_request(self.s.url, "PROPFIND", PROPFIND, {"Depth": "0", "Authorization": "Basic eDp5"})[0],
                         401)
        # Discovery: / names the principal, the principal the home, the home the calendar.
        st, _, body = _request(self.s.root_url, "PROPFIND", PROPFIND, {"Depth": "0"})
        self.assertIn("/principal/", _hrefs(body))
        st, _, body = _request(self.s.root_url + "principal/", "PROPFIND", PROPFIND, {"Depth": "0"})
        self.assertIn("/home/", _hrefs(body))
        st, _, body = _request(self.s.root_url + "home/", "PROPFIND", PROPFIND, {"Depth": "1"})
        self.assertIn("/cal/", _hrefs(body))

    def test_a_token_of_the_empty_collection_reports_deletions(self):
        self.assertTrue(self.s.remove("a.ics"))
        _, _, body = _request(self.s.url, "REPORT", SYNC.format(TOKEN_PREFIX + "0"), {"Depth": "1"})
        gone = [r.findtext(f"{{{DAV}}}href") for r in ET.fromstring(body).iter(f"{{{DAV}}}response")
                if r.findtext(f"{{{DAV}}}status") == "HTTP/1.1 404 Not Found"]
        self.assertEqual(gone, ["/cal/a.ics"])

    def s_etag(self, name):
        st, h, _ = _request(self.s.url + name, "HEAD")
        return h["ETag"]

    def test_redirect_and_the_other_servers_log(self):
        for target, base in (("port", self.s.elsewhere_url), ("host", self.s.far_url)):
            self.s.set("redirect", target=target)
            st, h, _ = _request(self.s.url, "PROPFIND", PROPFIND, {"Depth": "0"})
            self.assertEqual(st, 307)
            self.assertEqual(h["Location"], base.rstrip("/") + "/cal/")
            st, _, _ = _request(h["Location"], "PROPFIND", PROPFIND, {"Depth": "0", "X-Probe": target})
            self.assertEqual(st, 207)
            # Without a login the other server asks for one.
            u = urllib.parse.urlsplit(base)
            c = http.client.HTTPConnection(u.hostname, u.port, timeout=5)
            c.request("GET", "/cal/")
            self.assertEqual(c.getresponse().status, 401)
            c.close()
        logged = self.s.elsewhere_requests()
        self.assertEqual(len(logged), 4)
        self.assertEqual([dict(e["headers"]).get("X-Probe") for e in logged if e["method"] == "PROPFIND"],
                         ["port", "host"])
        self.assertTrue(dict(logged[0]["headers"])["Authorization"].startswith("Basic "))
        self.assertNotIn("Authorization", dict(logged[1]["headers"]))
        self.assertTrue(logged[2]["listener"].startswith(FAR_HOST + ":"))

    def test_foreign_principal_and_home(self):
        self.s.set("foreign-principal")
        _, _, body = _request(self.s.root_url, "PROPFIND", PROPFIND, {"Depth": "0"})
        self.assertIn(self.s.elsewhere_url + "principal/", _hrefs(body))
        self.s.set("foreign-home", target="host")
        _, _, body = _request(self.s.root_url, "PROPFIND", PROPFIND, {"Depth": "0"})
        self.assertIn(self.s.far_url + "home/", _hrefs(body))
        _, _, body = _request(self.s.root_url + "principal/", "PROPFIND", PROPFIND, {"Depth": "0"})
        self.assertIn(self.s.far_url + "home/", _hrefs(body))

    def test_broken_listings(self):
        self.s.set("truncated-listing")
        with self.assertRaises(http.client.IncompleteRead) as cut:
            _request(self.s.url, "REPORT", SYNC.format(""), {"Depth": "1"})
        self.assertEqual(_hrefs(cut.exception.partial), ["/cal/a.ics"])
        self.s.set("broken-xml-listing")
        st, h, body = _request(self.s.url, "REPORT", QUERY, {"Depth": "1"})
        self.assertEqual((st, int(h["Content-Length"])), (207, len(body)))
        with self.assertRaises(ET.ParseError):
            ET.fromstring(body)
        self.assertTrue(body.endswith(b"<d:href>/ca"))
        self.s.set("plain-200-listing")
        st, _, body = _request(self.s.url, "REPORT", SYNC.format(""), {"Depth": "1"})
        self.assertEqual((st, _hrefs(body)), (200, []))
        self.s.set("listing-without-href")
        st, _, body = _request(self.s.url, "REPORT", QUERY, {"Depth": "1"})
        self.assertEqual((st, _hrefs(body), len(_etags(body))), (207, [], 2))
        self.s.set("listing-without-etag")
        st, _, body = _request(self.s.url, "REPORT", SYNC.format(""), {"Depth": "1"})
        self.assertEqual((st, _hrefs(body), _etags(body)), (207, ["/cal/a.ics", "/cal/b.ics"], []))
        # A token is refused, so a client lists everything again.
        st, _, _ = _request(self.s.url, "REPORT", SYNC.format(TOKEN_PREFIX + "1"), {"Depth": "1"})
        self.assertEqual(st, 403)

    def test_outside_hrefs_and_the_victim(self):
        self.s.set("outside-hrefs")
        _, _, body = _request(self.s.url, "REPORT", SYNC.format(""), {"Depth": "1"})
        hrefs = _hrefs(body)
        self.assertIn("/cal/../../other/victim.ics", hrefs)
        self.assertIn("/cal/%2e%2e/other/victim.ics", hrefs)
        self.assertIn(self.s.far_url + "x.ics", hrefs)
        self.assertEqual(self.s.victim_requests(), [])
        st, _, body = _request(self.s.root_url + "cal/%2e%2e/other/victim.ics", "GET")
        self.assertEqual(st, 200)
        self.assertIn(b"UID:victim", body)
        _request(self.s.root_url + "other/victim.ics", "DELETE")
        self.assertEqual([(e["method"], e["resolved"]) for e in self.s.victim_requests()],
                         [("GET", VICTIM), ("DELETE", VICTIM)])
        self.assertEqual(_request(self.s.far_url + "x.ics", "GET")[0], 200)
        self.assertEqual(self.s.elsewhere_requests()[0]["path"], "/x.ics")

    def test_huge_answers_stream(self):
        self.s.set("huge-listing", huge_mb=100)
        u = urllib.parse.urlsplit(self.s.url)
        c = http.client.HTTPConnection(u.hostname, u.port, timeout=30)
        c.request("REPORT", u.path, body=SYNC.format(""), headers=dict(AUTH, Depth="1"))
        r = c.getresponse()
        length = int(r.getheader("Content-Length"))
        got, first = 0, r.read(4096)
        got += len(first)
        while True:
            chunk = r.read(1 << 20)
            if not chunk:
                break
            got += len(chunk)
        c.close()
        self.assertEqual(got, length)
        self.assertGreater(length, 99 * 1024 * 1024)
        self.assertIn(b"/cal/m000000000.ics", first)
        with open(f"/proc/{self.s.popen.pid}/status") as f:
            hwm = int(re.search(r"VmHWM:\s+(\d+)", f.read()).group(1))
        self.assertLess(hwm, 60 * 1024, "the server holds the listing in memory")
        self.s.set("huge-resource", huge_mb=5)
        _, _, body = _request(self.s.url, "REPORT", QUERY, {"Depth": "1"})
        self.assertIn("/cal/huge.ics", _hrefs(body))
        st, h, body = _request(self.s.url + "huge.ics", "GET", timeout=30)
        self.assertEqual((st, len(body)), (200, int(h["Content-Length"])))
        self.assertGreater(len(body), 5 * 1024 * 1024 - 100)
        self.assertTrue(body.endswith(b"END:VCALENDAR\r\n"))

    def test_trickle(self):
        self.s.set("trickle", trickle_s=0.2)
        u = urllib.parse.urlsplit(self.s.url)
        c = http.client.HTTPConnection(u.hostname, u.port, timeout=5)
        c.request("PROPFIND", u.path, body=PROPFIND, headers=dict(AUTH, Depth="0"))
        r = c.getresponse()
        self.assertEqual(r.status, 207)
        t0 = time.monotonic()
        got = r.read(5)
        self.assertEqual(len(got), 5)
        self.assertGreater(time.monotonic() - t0, 0.8)
        c.close()

    def test_stamped_events_and_a_rewritten_path(self):
        self.assertEqual(self.s.rewrite("X-KELVORY-PATH", "/tmp/marker.sh"), ["b.ics"])
        self.assertIn("X-KELVORY-PATH:/tmp/marker.sh\r\n", self.s.get("b.ics"))
        self.assertIn("X-KELVORY-MACHINE:m1", self.s.get("b.ics"))
        self.assertEqual(self.s.names(), ["a.ics", "b.ics"])
        self.assertTrue(self.s.remove("a.ics"))
        self.assertEqual(self.s.names(), ["b.ics"])
        # The main log keeps that a login came, not the login.
        st, _, _ = _request(self.s.url + "b.ics", "GET")
        self.assertEqual(dict(self.s.requests()[-1]["headers"])["Authorization"], "<given>")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--folder")
    parser.add_argument("--scenario", default="good", choices=SCENARIOS)
    parser.add_argument("--password")
    parser.add_argument("--options", default="{}", help="JSON object of scenario options")
    parser.add_argument("--self-test", action="store_true")
    args = parser.parse_args()
    if args.self_test:
        unittest.main(argv=[sys.argv[0], "-v"], defaultTest="SelfTest")
        return
    if not args.folder:
        parser.error("--folder is needed")
    serve(args.folder, args.scenario, args.password, json.loads(args.options))


if __name__ == "__main__":
    main()
