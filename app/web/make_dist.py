#!/usr/bin/env python3
"""Packs the page's release archive, sixtrials-web-VERSION.tar.gz: only the files the page fetches
(page-files.txt, written by stamp_page.py), each also stored compressed (name.gz, and name.br where
Debian's brotli is installed) for hosts that serve those as they are, the licence texts, and a short
README on hosting it.
    make_dist.py BUILD_FOLDER VERSION [SOURCE_ROOT]   prints the archive's path
"""
import gzip
import io
import os
import shutil
import subprocess
import sys
import tarfile

# Pictures are compressed already.
STORED_COMPRESSED = (".wasm", ".js", ".html", ".css", ".webmanifest", ".data", ".txt")

README = """Six Trials {version}: the game for web browsers
==============================================

Put every file of this folder on a static web host, in one folder, and open its index.html
(or the folder's address) over https:// (a browser runs the game's service worker, which
lets it start again offline, only there and on http://localhost).

- The host needs nothing but files: no server code, no database.
- WebAssembly is served best as `application/wasm`; the page copes when it is not.
- name.gz and name.br are the same files, compressed with gzip and brotli: a host that
  serves a stored compressed copy (Content-Encoding: gzip or br, when the browser accepts it)
  sends about a third of the bytes. A host that compresses by itself, or not at all, can
  ignore them.
- Every address the page asks for carries the build's version (page.js?v=...), so a host
  may let browsers keep those files for a long time; index.html, sw.js and
  manifest.webmanifest should be revalidated (Cache-Control: no-cache).
- To try it on one machine: any static server on 127.0.0.1, or from the game's sources
  `python3 scripts/serve_web.py FOLDER --port 0 --compress br`, which sends the stored
  copies as such a host does.

The game's licence is in LICENSE (where present) and the licences of the libraries and the
font it contains in NOTICES.txt.
"""


def stored(data, suffix):
    if suffix == ".gz":
        out = io.BytesIO()
        with gzip.GzipFile(fileobj=out, mode="wb", compresslevel=9, mtime=0) as file:
            file.write(data)
        return out.getvalue()
    return subprocess.run(["brotli", "-c", "-q", "11"], input=data, stdout=subprocess.PIPE, check=True).stdout


def add(archive, name, data):
    info = tarfile.TarInfo(name)
    info.size = len(data)
    info.mode = 0o644
    info.mtime = 0
    archive.addfile(info, io.BytesIO(data))


def main(build, version, source_root):
    with open(os.path.join(build, "page-files.txt"), encoding="utf-8") as file:
        names = [line.strip() for line in file if line.strip()]
    suffixes = [".gz"] + ([".br"] if shutil.which("brotli") else [])
    folder = f"sixtrials-web-{version}"
    path = os.path.join(build, f"{folder}.tar.gz")
    licence = os.path.join(source_root, "LICENSE")
    with tarfile.open(path, "w:gz") as archive:
        add(archive, f"{folder}/README.txt", README.format(version=version).encode())
        if os.path.isfile(licence):
            with open(licence, "rb") as file:
                add(archive, f"{folder}/LICENSE", file.read())
        for name in names:
            with open(os.path.join(build, name), "rb") as file:
                data = file.read()
            add(archive, f"{folder}/{name}", data)
            if name.endswith(STORED_COMPRESSED):
                for suffix in suffixes:
                    add(archive, f"{folder}/{name}{suffix}", stored(data, suffix))
    if "NOTICES.txt" not in names:
        print("make_dist: no NOTICES.txt in the build: the page's 'About / licences' link finds nothing",
              file=sys.stderr)
    print(path)


if __name__ == "__main__":
    if len(sys.argv) not in (3, 4):
        print(__doc__.splitlines()[-1].strip(), file=sys.stderr)
        sys.exit(2)
    main(sys.argv[1], sys.argv[2], sys.argv[3] if len(sys.argv) == 4 else os.getcwd())
