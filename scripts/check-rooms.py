#!/usr/bin/env python3
"""Checks the direction of the code's #include lines: no folder includes from a layer above its own,
and no two rooms include each other, directly or round a loop.

  scripts/check-rooms.py [SOURCE_DIR]     SOURCE_DIR defaults to the checkout this script is in

The layers, top to bottom, are those of docs/architecture.md, with the bots above the scenes they
read. A room is a folder with one job: a subfolder of platform/, app/ or levels/, or one of the
other top folders whole (scenes/ holds the builders, the kit and the build list as one room; app/'s
own files are the room "app"). Tests, benchmarks and fuzz targets sit above everything and are not
checked. Prints every fault as FILE:LINE: what is wrong, and exits 1 when there is one (0 when
none, 2 on bad use).
"""
import os
import re
import sys

LAYERS = [  # top first
    ["app"],
    ["autoplay"],  # a bot reads its scene's object paths and layout constants
    ["scenes"],
    ["levels", "flow", "ads", "framework", "sounds"],
    ["platform"],
]
LAYER_OF = {top: len(LAYERS) - i for i, tops in enumerate(LAYERS) for top in tops}
SPLIT_BY_SUBFOLDER = {"platform", "app", "levels"}
SOURCE_SUFFIXES = (".h", ".hpp", ".cpp", ".inl")
INCLUDE = re.compile(r'\s*#\s*include\s+"([^"]+)"')


def room_of(path):
    """The room of a path relative to the checkout, or None outside the checked folders."""
    parts = path.split("/")
    if parts[0] not in LAYER_OF:
        return None
    if parts[0] in SPLIT_BY_SUBFOLDER and len(parts) > 2:
        return parts[0] + "/" + parts[1]
    return parts[0]


def includes(root):
    """(file, line, room, included room) for every include from one room into another."""
    for top in LAYER_OF:
        for folder, _, names in os.walk(os.path.join(root, top)):
            for name in sorted(names):
                if not name.endswith(SOURCE_SUFFIXES):
                    continue
                path = os.path.relpath(os.path.join(folder, name), root).replace(os.sep, "/")
                with open(os.path.join(root, path), encoding="utf-8", errors="replace") as f:
                    for number, text in enumerate(f, 1):
                        m = INCLUDE.match(text)
                        if not m:
                            continue
                        target = room_of(m.group(1))
                        if target and target != room_of(path):
                            yield path, number, room_of(path), target


def tangles(edges):
    """The groups of two or more rooms that reach each other through includes (strongly connected
    components, by Tarjan's walk), each sorted, in sorted order."""
    index, low, stack, on_stack, groups = {}, {}, [], set(), []

    def visit(room):
        index[room] = low[room] = len(index)
        stack.append(room)
        on_stack.add(room)
        for nxt in sorted(edges.get(room, ())):
            if nxt not in index:
                visit(nxt)
                low[room] = min(low[room], low[nxt])
            elif nxt in on_stack:
                low[room] = min(low[room], index[nxt])
        if low[room] == index[room]:
            group = []
            while True:
                member = stack.pop()
                on_stack.discard(member)
                group.append(member)
                if member == room:
                    break
            if len(group) > 1:
                groups.append(sorted(group))

    for room in sorted(edges):
        if room not in index:
            visit(room)
    return sorted(groups)


def main(argv):
    if len(argv) > 2:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    root = argv[1] if len(argv) == 2 else os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
    if not os.path.isdir(os.path.join(root, "platform")):
        print(f"{root}: not a checkout of the game (no platform/)", file=sys.stderr)
        return 2
    faults = []
    edges, where = {}, {}
    for path, number, room, target in includes(root):
        if LAYER_OF[target.split("/")[0]] > LAYER_OF[room.split("/")[0]]:
            faults.append(f"{path}:{number}: {room} includes from {target}, a layer above it")
        edges.setdefault(room, set()).add(target)
        where.setdefault((room, target), f"{path}:{number}")
    for group in tangles(edges):
        inside = [(a, b) for a in group for b in sorted(edges[a]) if b in group]
        steps = ", ".join(f"{a} -> {b} ({where[(a, b)]})" for a, b in inside)
        faults.append(f"{where[inside[0]]}: {', '.join(group)} include each other: {steps}")
    for fault in faults:
        print(fault)
    if not faults:
        print(f"{len(edges)} rooms, every include points down or across, none round a loop")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
