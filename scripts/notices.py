#!/usr/bin/env python3
"""Writes the third-party notices of the Debian package or of the page: the licence text of each
library and font it depends on or holds, taken from the Debian copyright file of the package that
brings it (packaging/third-party.txt lists them).

Usage: scripts/notices.py package|page OUT
Exits 2 on bad use or when a listed copyright file is missing (its package is not installed)."""
import pathlib
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent
LIST = ROOT / "packaging" / "third-party.txt"


def components(where):
    for number, line in enumerate(LIST.read_text(encoding="utf-8").splitlines(), 1):
        if not line.strip() or line.lstrip().startswith("#"):
            continue
        fields = [f.strip() for f in line.split("|")]
        if len(fields) != 3 or not fields[2]:
            sys.exit(f"{LIST}:{number}: expected 'component | package | where'")
        if where in fields[2].split():
            yield fields[0], fields[1]


def main():
    if len(sys.argv) != 3 or sys.argv[1] not in ("package", "page"):
        print(__doc__.strip().splitlines()[-2], file=sys.stderr)
        sys.exit(2)
    where, out = sys.argv[1], pathlib.Path(sys.argv[2])
    what = "Debian package" if where == "package" else "web page"
    parts = [
        "Six Trials: third-party notices\n"
        f"\nThe game's {what} is built with, or ships beside, the components below. Each one's\n"
        "copyright and licence follow, as its Debian package states them. The game itself is under\n"
        "the MIT licence (LICENSE).\n"
    ]
    missing = []
    for name, package in components(where):
        copyright_file = pathlib.Path("/usr/share/doc") / package / "copyright"
        if not copyright_file.is_file():
            missing.append(f"{package} ({name})")
            continue
        text = copyright_file.read_text(encoding="utf-8", errors="replace").rstrip()
        rule = "=" * 78
        parts.append(f"\n{rule}\n{name} (Debian package {package})\n{rule}\n\n{text}\n")
    if missing:
        print(f"notices.py: no copyright file for: {', '.join(missing)}; install the packages",
              file=sys.stderr)
        sys.exit(2)
    out.write_text("".join(parts), encoding="utf-8")


if __name__ == "__main__":
    main()
