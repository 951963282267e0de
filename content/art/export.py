#!/usr/bin/env python3
"""Writes every sheet's sprites as SVG files with a manifest, for the baker to rasterise and pack.

    export.py OUT [--sheet NAME ...]

A sheet is a module in sheets/ with a function sprites() that yields kit.sprite.Sprite objects. For each sheet
this writes OUT/<sheet>/<sprite name>.svg and OUT/<sheet>/manifest.json. Files whose text did not change are
left untouched, so that the baker redoes only what changed.
"""

from __future__ import annotations

import argparse
import importlib
import json
import pathlib
import sys

HERE = pathlib.Path(__file__).resolve().parent


def write_if_changed(path: pathlib.Path, text: str) -> None:
    if path.exists() and path.read_text() == text:
        return
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_text(text)


def sheet_names() -> list[str]:
    return sorted(p.stem for p in (HERE / "sheets").glob("*.py") if not p.stem.startswith("_"))


def export(sheet: str, out: pathlib.Path) -> int:
    module = importlib.import_module(f"sheets.{sheet}")
    entries, seen = [], set()
    for sprite in module.sprites():
        if sprite.name in seen:
            raise SystemExit(f"sheets/{sheet}.py: sprite {sprite.name!r} is defined twice")
        seen.add(sprite.name)
        write_if_changed(out / sheet / f"{sprite.name}.svg", sprite.svg)
        entries.append(sprite.manifest())
    write_if_changed(out / sheet / "manifest.json", json.dumps({"sheet": sheet, "sprites": entries}, indent=1))
    return len(entries)


def main() -> None:
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("out", type=pathlib.Path)
    parser.add_argument("--sheet", action="append", help="only these sheets")
    args = parser.parse_args()
    sys.path.insert(0, str(HERE))
    for sheet in args.sheet or sheet_names():
        print(f"{sheet}: {export(sheet, args.out)} sprites")


if __name__ == "__main__":
    main()
