#!/usr/bin/env python3
"""Serves a static folder (the browser build's site) on the loopback
address, with .wasm as application/wasm, which browsers need to compile
the program while it loads.

usage: serve_site.py [-v] [--max-age SECONDS] FOLDER [PORT]
    PORT 0 picks a free one. Prints "serving http://127.0.0.1:PORT/" once
    it listens. Without --max-age every answer says "no-cache", so a new
    build shows at once; with it, answers may be kept that many seconds,
    as a static host keeps them (GitHub Pages sends max-age=600).

A file is revalidated by its content: its ETag is a hash of its bytes, and
If-None-Match is answered 304 only while the bytes are the same. A time
would miss a file rewritten within the same second (the clock's step for
Last-Modified), such as a new sw.js right after a build.
"""
import argparse
import functools
import hashlib
import http.server
import io
import os
import sys


def entity_tag(data):
    return '"' + hashlib.sha256(data).hexdigest()[:32] + '"'


def tag_matches(header, tag):
    """If-None-Match's list against `tag`, weakly as the header asks."""
    if header.strip() == "*":
        return True
    for candidate in header.split(","):
        candidate = candidate.strip()
        if candidate.startswith("W/"):
            candidate = candidate[2:]
        if candidate == tag:
            return True
    return False


class SiteHandler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {
        **http.server.SimpleHTTPRequestHandler.extensions_map,
        ".wasm": "application/wasm",
        ".js": "text/javascript",
        ".webmanifest": "application/manifest+json",
        ".woff2": "font/woff2",
    }

    def __init__(self, *args, cache_control, **kwargs):
        self.cache_control = cache_control
        super().__init__(*args, **kwargs)

    def send_head(self):
        path = self.translate_path(self.path)
        if os.path.isdir(path):
            if not self.path.split("?", 1)[0].split("#", 1)[0].endswith("/"):
                # As the standard handler: a folder's address ends in "/",
                # so that the page's relative addresses resolve inside it.
                return super().send_head()
            path = os.path.join(path, "index.html")
        try:
            with open(path, "rb") as f:
                data = f.read()
        except OSError:
            self.send_error(http.HTTPStatus.NOT_FOUND, "File not found")
            return None
        tag = entity_tag(data)
        asked = self.headers.get("If-None-Match")
        if asked is not None and tag_matches(asked, tag):
            self.send_response(http.HTTPStatus.NOT_MODIFIED)
            self.send_header("ETag", tag)
            self.end_headers()
            return None
        self.send_response(http.HTTPStatus.OK)
        self.send_header("Content-Type", self.guess_type(path))
        self.send_header("Content-Length", str(len(data)))
        self.send_header("ETag", tag)
        self.end_headers()
        return io.BytesIO(data)

    def end_headers(self):
        self.send_header("Cache-Control", self.cache_control)
        super().end_headers()

    def log_message(self, format, *args):
        if self.server.verbose:
            super().log_message(format, *args)


def main():
    parser = argparse.ArgumentParser(description="Serves the site on 127.0.0.1.")
    parser.add_argument("-v", action="store_true", help="log every request")
    parser.add_argument("--max-age", type=int, metavar="SECONDS",
                        help="let browsers keep answers this long (default: no-cache)")
    parser.add_argument("folder")
    parser.add_argument("port", nargs="?", type=int, default=8080)
    args = parser.parse_args()
    if not os.path.isdir(args.folder):
        parser.error(f"{args.folder} is not a folder")
    cache_control = "no-cache" if args.max_age is None else f"max-age={args.max_age}"
    handler = functools.partial(SiteHandler, directory=args.folder, cache_control=cache_control)
    with http.server.ThreadingHTTPServer(("127.0.0.1", args.port), handler) as server:
        server.verbose = args.v
        print(f"serving http://127.0.0.1:{server.server_address[1]}/", flush=True)
        try:
            server.serve_forever()
        except KeyboardInterrupt:
            pass


if __name__ == "__main__":
    sys.exit(main())
