#!/usr/bin/env python3
"""Contact sheet of the interface sheets: exports them, renders every sprite and montages them with their names.

    ui_sheet.py OUT.png [--sheet NAME ...] [--work DIR]
"""

from __future__ import annotations

import argparse
import json
import pathlib
import subprocess
import sys
import tempfile

ART = pathlib.Path(__file__).resolve().parent.parent
SHEETS = ["ui", "fx", "icons", "inline", "buffs", "flags", "portraits", "rewards", "influencers", "logo", "quests", "daily_quests", "daily_rewards",
          "level_up", "manicure", "big_event", "fortune_wheel", "cat",
          "shop", "offers", "piggy_bank", "chained_sale"]
BACKDROP = "#A493BC"  # a mid lilac: white pieces and dark outlines both read against it


def render(svg_path: pathlib.Path, png_path: pathlib.Path) -> None:
    subprocess.run(["rsvg-convert", str(svg_path), "-o", str(png_path)], check=True)


def main() -> None:
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("out", type=pathlib.Path)
    parser.add_argument("--sheet", action="append")
    parser.add_argument("--work", type=pathlib.Path)
    parser.add_argument("--tile", type=int, default=180, help="largest side of a tile in the montage")
    args = parser.parse_args()
    work = args.work or pathlib.Path(tempfile.mkdtemp(prefix="ui-sheet-"))
    sheets = args.sheet or [s for s in SHEETS if (ART / "sheets" / f"{s}.py").exists()]
    subprocess.run(
        [sys.executable, str(ART / "export.py"), str(work)] + sum((["--sheet", s] for s in sheets), []), check=True
    )
    pages = []
    for sheet in sheets:
        manifest = json.loads((work / sheet / "manifest.json").read_text())
        tiles = []
        for entry in manifest["sprites"]:
            svg_path = work / sheet / f"{entry['name']}.svg"
            png_path = svg_path.with_suffix(".png")
            render(svg_path, png_path)
            tiles += ["-label", f"{sheet}:{entry['name']} {entry['width']}x{entry['height']}", str(png_path)]
        page = work / f"{sheet}.png"
        subprocess.run(
            [
                "montage",
                *tiles,
                "-tile",
                "8x",
                "-geometry",
                f"{args.tile}x{args.tile}>+10+10",
                "-background",
                BACKDROP,
                "-font",
                "DejaVu-Sans",
                "-pointsize",
                "13",
                "-fill",
                "#FFFDFA",
                str(page),
            ],
            check=True,
        )
        pages.append(str(page))
    subprocess.run(["convert", *pages, "-background", BACKDROP, "-append", "+repage", str(args.out)], check=True)
    print(args.out)


if __name__ == "__main__":
    main()
