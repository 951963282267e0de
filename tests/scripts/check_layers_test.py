#!/usr/bin/env python3
"""The layer check on a small tree: each include that points up is reported with its file and line, and the
includes that point down pass."""
import pathlib
import subprocess
import sys
import tempfile

CHECK = pathlib.Path(__file__).resolve().parents[2] / "scripts" / "check-layers"

DOC = """# Layers
Layer order: `engine`, `backend`, `platform`, `game`, `app`.
Feature order: `framework`, `startup`, `salon`, `boosts`.
"""

# (file, include, the reason it fails, or None when it passes)
CASES = [
    ("engine/core/a.h", "engine/core/b.h", None),
    ("engine/core/a.h", "game/salon/c.h", "engine includes game, a later layer"),
    ("engine/core/a.cpp", "../../game/salon/c.h", "engine includes game, a later layer"),
    ("backend/db.cpp", "platform/files.h", "backend includes platform, a later layer"),
    ("platform/files.cpp", "backend/db.h", None),
    ("game/salon/a.cpp", "app/game.h", "game includes app, a later layer"),
    ("app/main.cpp", "game/boosts/a.h", None),
    ("game/framework/a.h", "game/startup/b.h", "framework/ includes the feature folder startup/"),
    ("game/salon/a.h", "game/framework/b.h", None),
    ("game/salon/a.h", "game/startup/b.h", None),
    ("game/startup/a.cpp", "game/salon/b.h", "startup/ includes salon/, a later feature folder"),
    ("game/boosts/a.cpp", "game/boosts/b.h", None),
    ("game/hud/a.cpp", "game/salon/b.h", "game/hud/ is not in the feature order"),
]


def run(tree):
    result = subprocess.run([sys.executable, str(CHECK), "--root", str(tree)], capture_output=True, text=True)
    return result.returncode, result.stdout


def main():
    failures = []
    for source, include, reason in CASES:
        with tempfile.TemporaryDirectory() as folder:
            tree = pathlib.Path(folder)
            (tree / "docs").mkdir()
            (tree / "docs" / "architecture.md").write_text(DOC)
            path = tree / "src" / source
            path.parent.mkdir(parents=True)
            path.write_text(f'#pragma once\n\n#include "{include}"\n')
            status, output = run(tree)
            if reason is None and (status != 0 or output):
                failures.append(f"{source} -> {include}: refused: {output.strip()}")
            elif reason is not None and (status != 1 or f"src/{source}:3: {reason}" not in output):
                failures.append(f"{source} -> {include}: expected \"{reason}\", got: {output.strip()}")
    for failure in failures:
        print(failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
