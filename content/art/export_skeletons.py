#!/usr/bin/env python3
"""Writes every skeleton as OUT/<name>.skel.json, leaving files whose text did not change untouched.

    export_skeletons.py OUT [--module NAME ...] [--sprites DIR]

Attachments are checked against the sprites the sheets draw, or, with --sprites, against the manifests that
export.py wrote into DIR (much quicker than drawing every sheet again).

A skeleton module is a module in skeletons/ with a function skeletons() that yields skeletons.Skeleton objects.
"""

from __future__ import annotations

import argparse
import importlib
import json
import pathlib
import sys

HERE = pathlib.Path(__file__).resolve().parent
MODULES = ("customers", "employees", "effects", "equipment", "buffs", "lootboxes", "cat", "fortune_wheel", "big_event", "shop", "tutorial")


def write_if_changed(path: pathlib.Path, text: str) -> None:
    if path.exists() and path.read_text() == text:
        return
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_text(text)


def manifest_names(folder: pathlib.Path) -> set[str]:
    """Every "sheet:name" in the manifests export.py wrote."""
    names = set()
    for manifest_path in folder.glob("*/manifest.json"):
        manifest = json.loads(manifest_path.read_text())
        names.update(f"{manifest['sheet']}:{sprite['name']}" for sprite in manifest["sprites"])
    return names


def sprite_names() -> set[str]:
    """Every "sheet:name" the sheets define, drawn only as far as listing them."""
    from sheets import all_sheets

    return {f"{sheet}:{sprite.name}" for sheet, sprites in all_sheets().items() for sprite in sprites()}


def main() -> None:
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("out", type=pathlib.Path)
    parser.add_argument("--module", action="append")
    parser.add_argument("--sprites", type=pathlib.Path, help="a folder of exported sheets")
    args = parser.parse_args()
    sys.path.insert(0, str(HERE))
    from skeletons.skeleton import problems

    known = manifest_names(args.sprites) if args.sprites else sprite_names()
    failed = False
    for module_name in args.module or MODULES:
        module = importlib.import_module(f"skeletons.{module_name}")
        for skeleton in module.skeletons():
            for problem in problems(skeleton, known):
                print(f"skeletons/{module_name}.py: {skeleton.name}: {problem}", file=sys.stderr)
                failed = True
            write_if_changed(args.out / f"{skeleton.name}.skel.json", skeleton.text())
            print(f"{skeleton.name}: {len(skeleton.animations)} animations, {len(skeleton.skins)} skins")
    if failed:
        raise SystemExit(1)


if __name__ == "__main__":
    main()
