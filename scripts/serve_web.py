#!/usr/bin/env python3
"""Serves the browser build's folder on 127.0.0.1 and prints its address.

A small static server of our own, for playing the browser build on this machine and for the
browser test: it answers only on the loopback interface, only from inside the folder it is given,
with the content types a web app needs (WebAssembly, the manifest) and no caching of its own, so
what the service worker keeps is the only copy a browser holds.
"""
import argparse
import functools
import http.server
import os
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
    ".txt": "text/plain; charset=utf-8",
}


class PageRequestHandler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map, **CONTENT_TYPES}

    def end_headers(self):
        self.send_header("Cache-Control", "no-cache")
        self.send_header("X-Content-Type-Options", "nosniff")
        super().end_headers()

    def log_message(self, format, *args):
        if self.server.quiet:
            return
        super().log_message(format, *args)


class PageServer(http.server.ThreadingHTTPServer):
    daemon_threads = True
    allow_reuse_address = True

    def __init__(self, folder, port=0, quiet=False):
        handler = functools.partial(PageRequestHandler, directory=os.path.abspath(folder))
        super().__init__(("127.0.0.1", port), handler)
        self.quiet = quiet

    @property
    def address(self):
        return f"http://127.0.0.1:{self.server_address[1]}/"

    def start_in_background(self):
        thread = threading.Thread(target=self.serve_forever, name="page-server", daemon=True)
        thread.start()
        return self


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("folder", help="the folder to serve (the browser build, build-web/)")
    parser.add_argument("--port", type=int, default=8080,
                        help="the port on 127.0.0.1 (0: any free port; default 8080)")
    args = parser.parse_args()
    if not os.path.isfile(os.path.join(args.folder, "index.html")):
        print(f"serve_web: {args.folder!r} holds no index.html; build it with ./scripts/web.sh --build",
              file=sys.stderr)
        return 2
    try:
        server = PageServer(args.folder, args.port)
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
