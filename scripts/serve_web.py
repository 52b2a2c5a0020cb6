#!/usr/bin/env python3
"""Serves the browser build's folder on 127.0.0.1 and prints its address.

A small static server of our own, for playing the browser build on this machine and for the
browser test: it answers only on the loopback interface, only from inside the folder it is given,
with the content types a web app needs (WebAssembly, the manifest) and no caching of its own, so
what the service worker keeps is the only copy a browser holds. It can also behave as the static
hosts players meet: compressing what it sends (gzip, or brotli with Debian's `brotli`), with or
without a Content-Length, as a host that serves a file's stored `.gz` / `.br` beside it does.
"""
import argparse
import collections
import email.utils
import functools
import gzip
import http.server
import os
import shutil
import subprocess
import sys
import threading

CONTENT_TYPES = {
    ".wasm": "application/wasm",
    ".js": "text/javascript",
    ".mjs": "text/javascript",
    ".html": "text/html; charset=utf-8",
    ".css": "text/css",
    ".json": "application/json",
    ".webmanifest": "application/manifest+json",
    ".png": "image/png",
    ".svg": "image/svg+xml",
    ".data": "application/octet-stream",
    ".ttf": "font/ttf",
    ".toml": "text/plain; charset=utf-8",
    ".txt": "text/plain; charset=utf-8",
}
ENCODINGS = ("identity", "gzip", "br")
# What a host compresses: text and code; pictures are compressed already.
COMPRESSIBLE = (".wasm", ".js", ".html", ".css", ".json", ".webmanifest", ".svg", ".data", ".ttf", ".toml",
                ".txt")
STORED_SUFFIX = {"gzip": ".gz", "br": ".br"}


def brotli_available():
    return shutil.which("brotli") is not None


def compress(data, encoding, best=False):
    """As a host compresses on the fly (quick levels), or as a release stores its copies (best)."""
    if encoding == "gzip":
        return gzip.compress(data, 9 if best else 6, mtime=0)
    if encoding == "br":
        quality = "11" if best else "5"
        return subprocess.run(["brotli", "-c", "-q", quality], input=data, stdout=subprocess.PIPE, check=True).stdout
    return data


class PageRequestHandler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map, **CONTENT_TYPES}

    def end_headers(self):
        self.send_header("Cache-Control", "no-cache")
        self.send_header("X-Content-Type-Options", "nosniff")
        super().end_headers()

    def send_head(self):
        path = self.translate_path(self.path)
        if os.path.isdir(path):
            path = os.path.join(path, "index.html")
        self.server.count(self.path.split("?", 1)[0])
        encoding = self.server.encoding
        if encoding == "identity" or not path.endswith(COMPRESSIBLE) or not os.path.isfile(path):
            return super().send_head()
        if encoding not in self.headers.get("Accept-Encoding", ""):
            return super().send_head()
        body = self.server.compressed(path, encoding)
        stat = os.stat(path)
        self.send_response(200)
        self.send_header("Content-Type", self.guess_type(path))
        self.send_header("Content-Encoding", encoding)
        self.send_header("Vary", "Accept-Encoding")
        self.send_header("Last-Modified", email.utils.formatdate(stat.st_mtime, usegmt=True))
        if self.server.send_length:
            self.send_header("Content-Length", str(len(body)))
        else:
            self.close_connection = True  # the body ends where the connection does
        self.end_headers()
        self.wfile.write(body if self.command != "HEAD" else b"")
        return None

    def log_message(self, format, *args):
        if self.server.quiet:
            return
        super().log_message(format, *args)


class PageServer(http.server.ThreadingHTTPServer):
    daemon_threads = True
    allow_reuse_address = True

    def __init__(self, folder, port=0, quiet=False, encoding="identity", send_length=True):
        if encoding not in ENCODINGS:
            raise ValueError(f"encoding {encoding!r}: expected one of {', '.join(ENCODINGS)}")
        if encoding == "br" and not brotli_available():
            raise ValueError("brotli is not installed (Debian's package brotli)")
        self.folder = os.path.abspath(folder)
        handler = functools.partial(PageRequestHandler, directory=self.folder)
        super().__init__(("127.0.0.1", port), handler)
        self.quiet = quiet
        self.encoding = encoding
        self.send_length = send_length
        self.requests = collections.Counter()  # path -> how often it was asked for
        self._lock = threading.Lock()
        self._compressed = {}

    @property
    def address(self):
        return f"http://127.0.0.1:{self.server_address[1]}/"

    def count(self, path):
        with self._lock:
            self.requests[path] += 1

    def compressed(self, path, encoding):
        """The file's stored copy (name.gz, name.br) where the folder has one, else compressed once."""
        stat = os.stat(path)
        key = (path, encoding, stat.st_mtime_ns, stat.st_size)
        with self._lock:
            if key in self._compressed:
                return self._compressed[key]
        stored = path + STORED_SUFFIX[encoding]
        if os.path.isfile(stored) and os.stat(stored).st_mtime_ns >= stat.st_mtime_ns:
            with open(stored, "rb") as file:
                body = file.read()
        else:
            with open(path, "rb") as file:
                body = compress(file.read(), encoding)
        with self._lock:
            self._compressed[key] = body
        return body

    def handle_error(self, request, client_address):
        # A browser that closes a connection mid-file (a tab closed, a reload) is no fault of ours.
        if isinstance(sys.exc_info()[1], ConnectionError):
            return
        super().handle_error(request, client_address)

    def start_in_background(self):
        thread = threading.Thread(target=self.serve_forever, name="page-server", daemon=True)
        thread.start()
        return self

    def stop(self):
        self.shutdown()
        self.server_close()


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("folder", help="the folder to serve (the browser build, build-web/)")
    parser.add_argument("--port", type=int, default=8080,
                        help="the port on 127.0.0.1 (0: any free port; default 8080)")
    parser.add_argument("--compress", choices=ENCODINGS, default="identity",
                        help="send code and text compressed, as most hosts do (default: identity, as they are)")
    parser.add_argument("--no-length", action="store_true",
                        help="send compressed files without a Content-Length, ended by closing the connection")
    args = parser.parse_args()
    if not os.path.isfile(os.path.join(args.folder, "index.html")):
        print(f"serve_web: {args.folder!r} holds no index.html; build it with ./scripts/web.sh --build",
              file=sys.stderr)
        return 2
    try:
        server = PageServer(args.folder, args.port, encoding=args.compress, send_length=not args.no_length)
    except ValueError as error:
        print(f"serve_web: --compress: {error}", file=sys.stderr)
        return 2
    except OSError as error:
        print(f"serve_web: cannot listen on 127.0.0.1:{args.port}: {error.strerror}", file=sys.stderr)
        return 1
    print(f"Six Trials is served at {server.address} (Ctrl+C to stop)", flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass
    finally:
        server.server_close()
    return 0


if __name__ == "__main__":
    sys.exit(main())
