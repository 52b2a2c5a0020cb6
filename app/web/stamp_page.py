#!/usr/bin/env python3
"""Writes the page's index.html and sw.js into the browser build's folder, stamped with the build's
version (a digest of every file the page fetches) and the uncompressed sizes of the module's files,
and the list of the page's files (page-files.txt) that its release archive holds.

The page asks for each file under its version (page.js?v=VERSION), so browsers and the service
worker may keep them for good, and the progress bar counts real bytes whatever a host's
compression does to its Content-Length.
    stamp_page.py PAGE_SOURCE_FOLDER BUILD_FOLDER
"""
import hashlib
import json
import os
import sys

MODULE = ["sixtrials.js", "sixtrials.wasm", "sixtrials.data"]
VERSIONED = ["page.js", "page.css", *MODULE]
# Fetched under their own names: the install prompt and the browser's tab read these as they are.
PLAIN = ["manifest.webmanifest", "icon-192.png", "icon-512.png", "icon-maskable-512.png"]
# Fetched only by an install prompt, or when the player follows the page's link: not kept offline.
ON_DEMAND = ["screenshot-red-light.png", "screenshot-marbles.png", "screenshot-crowd-runner.png", "NOTICES.txt"]
PAGE_FILES = "page-files.txt"  # every file of the page, one a line, for its release archive


def main(source, out):
    digest = hashlib.sha256()
    for name in sorted(VERSIONED + PLAIN + ["index.html", "sw.js"]):
        folder = source if name in ("index.html", "sw.js") else out
        with open(os.path.join(folder, name), "rb") as file:
            digest.update(name.encode() + b"\0" + file.read())
    build = digest.hexdigest()[:12]
    sizes = {name: os.path.getsize(os.path.join(out, name)) for name in MODULE}
    files = [f"{name}?v={build}" for name in VERSIONED] + PLAIN
    stamps = {"index.html": {"@BUILD@": build, "@SIZES@": json.dumps(sizes, separators=(",", ":"))},
              "sw.js": {"@BUILD@": build, "@FILES@": json.dumps(files)}}
    for name, marks in stamps.items():
        with open(os.path.join(source, name), encoding="utf-8") as file:
            text = file.read()
        for mark, value in marks.items():
            text = text.replace(mark, value)
        with open(os.path.join(out, name), "w", encoding="utf-8") as file:
            file.write(text)
    present = [name for name in ["index.html", "sw.js", *VERSIONED, *PLAIN, *ON_DEMAND]
               if os.path.isfile(os.path.join(out, name))]
    with open(os.path.join(out, PAGE_FILES), "w", encoding="utf-8") as file:
        file.write("".join(f"{name}\n" for name in present))
    print(build)


if __name__ == "__main__":
    if len(sys.argv) != 3:
        print(__doc__.splitlines()[-1].strip(), file=sys.stderr)
        sys.exit(2)
    main(sys.argv[1], sys.argv[2])
