#!/usr/bin/env python3
"""The include-direction check finds what it is for on small trees made here, and nothing more."""
import os
import subprocess
import sys
import tempfile
import unittest

SCRIPT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts", "check-rooms.py")


def check(files):
    """Runs the check over a tree of {path: text}; returns (exit code, what it printed)."""
    with tempfile.TemporaryDirectory() as root:
        for path, text in {"platform/core/Engine.h": "", **files}.items():
            os.makedirs(os.path.join(root, os.path.dirname(path)), exist_ok=True)
            with open(os.path.join(root, path), "w") as f:
                f.write(text)
        run = subprocess.run([sys.executable, SCRIPT, root], capture_output=True, text=True)
        return run.returncode, run.stdout + run.stderr


class CheckRoomsTest(unittest.TestCase):
    def test_includes_that_point_down_or_across_pass(self):
        code, said = check({
            "platform/ui/Button.h": '#include "platform/core/Engine.h"\n#include "platform/ui/Canvas.h"\n',
            "levels/maze/Wall.cpp": '#include "flow/LevelFlow.h"\n#include "platform/ui/Button.h"\n',
            "autoplay/MazeBot.cpp": '#include "scenes/maze/MazeScene.h"\n#include <vector>\n',
            "app/session/Run.cpp": '#include "autoplay/MazeBot.h"\n',
        })
        self.assertEqual(0, code, said)

    def test_each_fault_is_named_at_its_file_and_line(self):
        cases = [
            ("an engine room reaching into the game",
             {"platform/ui/Button.cpp": '\n#include "levels/maze/Wall.h"\n'},
             "platform/ui/Button.cpp:2: platform/ui includes from levels/maze, a layer above it"),
            ("the scenes reaching into the bots",
             {"scenes/maze/MazeScene.cpp": '# include "autoplay/MazeBot.h"\n'},
             "scenes/maze/MazeScene.cpp:1: scenes includes from autoplay, a layer above it"),
            ("two engine rooms including each other",
             {"platform/render/Camera.cpp": '#include "platform/ui/Pointer.h"\n',
              "platform/ui/Pointer.cpp": '#include "platform/render/Camera.h"\n'},
             "platform/render, platform/ui include each other"),
            ("a loop of three rooms in one layer",
             {"flow/A.h": '#include "ads/B.h"\n', "ads/B.h": '#include "sounds/C.h"\n',
              "sounds/C.h": '#include "flow/A.h"\n'},
             "ads, flow, sounds include each other"),
            ("a folder's own files and its subfolder including each other",
             {"app/Main.cpp": '#include "app/desktop/Window.h"\n',
              "app/desktop/Window.h": '#include "app/Options.h"\n'},
             "app, app/desktop include each other"),
        ]
        for name, files, expected in cases:
            code, said = check(files)
            self.assertEqual(1, code, name)
            self.assertIn(expected, said, name)

    def test_a_folder_that_is_not_a_checkout_is_refused(self):
        with tempfile.TemporaryDirectory() as root:
            run = subprocess.run([sys.executable, SCRIPT, root], capture_output=True, text=True)
        self.assertEqual(2, run.returncode)
        self.assertIn("not a checkout of the game", run.stderr)


if __name__ == "__main__":
    unittest.main()
