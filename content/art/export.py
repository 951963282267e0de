#!/usr/bin/env python3
"""Writes every sheet's sprites as SVG files with a manifest, for the baker to rasterise and pack.

    export.py OUT [--sheet NAME ...]

Sheets are listed by sheets.all_sheets(); each gives kit.sprite.Sprite objects. For each sheet this writes OUT/<sheet>/<sprite name>.svg and OUT/<sheet>/manifest.json. Files whose text did not change are
left untouched, so that the baker redoes only what changed.
"""

from __future__ import annotations

import argparse
import json
import pathlib
import sys

HERE = pathlib.Path(__file__).resolve().parent


def write_if_changed(path: pathlib.Path, text: str) -> None:
    if path.exists() and path.read_text() == text:
        return
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_text(text)


def export(sheet: str, sprites, out: pathlib.Path) -> int:
    entries, seen = [], set()
    for sprite in sprites():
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
    from sheets import all_sheets

    sheets = all_sheets()
    for sheet in args.sheet or sheets:
        if sheet not in sheets:
            raise SystemExit(f"there is no sheet {sheet!r}")
        print(f"{sheet}: {export(sheet, sheets[sheet], args.out)} sprites")


if __name__ == "__main__":
    main()
