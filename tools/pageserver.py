#!/usr/bin/env python3
"""Serves the page to Brellavo on this machine alone.

    pageserver.py --root DIR [--port N] [--log FILE]

Listens on 127.0.0.1 (port 0 picks a free one) and prints "PORT <n>" once listening. The web
view reaches it as its HTTP proxy (http_proxy=http://127.0.0.1:<n>), so request lines come in
proxy form ("GET http://localhost/quaybell/ HTTP/1.1") as well as origin form; whatever the
host, the file is served from DIR: nothing is ever forwarded. Requests for /quaybell/report
answer 204: that is how pages tell the tests what they see. Each request line is appended to
the log as it arrives.
"""

import argparse
import http.server
import mimetypes
import os
import sys
import threading
import urllib.parse

REPORT_PATH = "/quaybell/report"


class PageServer(http.server.ThreadingHTTPServer):
    daemon_threads = True

    def __init__(self, root, port=0, log=None, on_request=None):
        self.root = os.path.realpath(root)
        self.log = log
        self.log_lock = threading.Lock()
        # Called with each request line, from the request's own thread.
        self.on_request = on_request
        super().__init__(("127.0.0.1", port), Handler)

    def note(self, line):
        if self.log is not None:
            with self.log_lock:
                self.log.write(line + "\n")
                self.log.flush()
        if self.on_request is not None:
            self.on_request(line)


class Handler(http.server.BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"
    server_version = "pageserver"
    sys_version = ""

    def parse_request(self):
        ok = super().parse_request()
        # Log even the lines that fail to parse: a malformed request is worth seeing.
        self.server.note(self.requestline)
        return ok

    def log_message(self, format, *args):
        pass

    def do_GET(self):
        self.serve(body=True)

    def do_HEAD(self):
        self.serve(body=False)

    def do_POST(self):
        length = int(self.headers.get("Content-Length") or 0)
        if length:
            self.rfile.read(length)
        if self.target_path() == REPORT_PATH:
            self.answer(204)
        else:
            self.answer(405, allow="GET, HEAD")

    def do_CONNECT(self):
        # A tunnel would reach beyond this machine: refused, and the connection with it.
        self.close_connection = True
        self.answer(405, allow="GET, HEAD", close=True)

    def target_path(self):
        # Proxy form carries scheme and host; only the path matters here.
        path = urllib.parse.urlsplit(self.path).path
        return urllib.parse.unquote(path) or "/"

    def serve(self, body):
        path = self.target_path()
        if path == REPORT_PATH:
            self.answer(204)
            return
        if not path.startswith("/") or "\0" in path:
            self.answer(400)
            return
        # Browsers resolve dot segments before sending: one that is still there is an attempt
        # to climb out of the root. Symbolic links are caught by the real path below.
        if ".." in path.split("/"):
            self.answer(403)
            return
        file = os.path.realpath(os.path.join(self.server.root, path.lstrip("/")))
        if file != self.server.root and not file.startswith(self.server.root + os.sep):
            self.answer(403)
            return
        if os.path.isdir(file):
            if not path.endswith("/"):
                self.answer(301, location=path + "/")
                return
            file = os.path.join(file, "index.html")
        try:
            with open(file, "rb") as f:
                content = f.read()
        except (FileNotFoundError, IsADirectoryError, NotADirectoryError):
            self.answer(404)
            return
        except PermissionError:
            self.answer(403)
            return
        kind = mimetypes.guess_type(file)[0] or "application/octet-stream"
        if kind.startswith("text/") or kind == "application/javascript":
            kind += "; charset=utf-8"
        self.answer(200, content if body else b"", kind=kind, length=len(content))

    def answer(self, status, content=b"", kind=None, length=None, location=None, allow=None,
               close=False):
        self.send_response(status)
        if close:
            self.send_header("Connection", "close")
        self.send_header("Cache-Control", "no-store")
        if kind:
            self.send_header("Content-Type", kind)
        if location:
            self.send_header("Location", location)
        if allow:
            self.send_header("Allow", allow)
        if status != 204:
            self.send_header("Content-Length", str(len(content) if length is None else length))
        self.end_headers()
        if content:
            self.wfile.write(content)


def main():
    parser = argparse.ArgumentParser(description="Serves pages from DIR on 127.0.0.1.")
    parser.add_argument("--root", required=True, help="the folder served")
    parser.add_argument("--port", type=int, default=0, help="0 picks a free port")
    parser.add_argument("--log", help="file each request line is appended to")
    args = parser.parse_args()
    if not os.path.isdir(args.root):
        parser.error(f"--root {args.root}: no such folder")
    log = open(args.log, "a", encoding="utf-8") if args.log else None
    server = PageServer(args.root, args.port, log)
    print(f"PORT {server.server_address[1]}", flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass


if __name__ == "__main__":
    main()
