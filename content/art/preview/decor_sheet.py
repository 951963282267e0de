#!/usr/bin/env python3
"""A contact sheet of the decor sheet: every sprite on a floor tile, with its pivot marked and its name.

    decor_sheet.py OUT.png
"""

from __future__ import annotations

import pathlib
import sys

import compose
from kit.world.skins import SKIN_TYPES
from kit.world import decor

CELL_W, CELL_H, COLUMNS = 260, 300, 8


def label(x, y, text):
    return f'<text x="{x}" y="{y}" font-family="Quicksand" font-weight="bold" font-size="16" fill="#54305E">{text}</text>'


def main() -> None:
    out = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else "decor_sheet.png")
    sprites = [s for skin in SKIN_TYPES for s in decor.sprites(skin)]
    shapes = ""
    for index, sprite in enumerate(sprites):
        col, row = index % COLUMNS, index // COLUMNS
        x, y = col * CELL_W + CELL_W / 2, row * CELL_H + CELL_H - 70
        tile = f"M{x},{y - 32}l64,32l-64,32l-64,-32Z"
        shapes += f'<path d="{tile}" fill="#F3E6DA"/>'
        scale = min(1.0, (CELL_W - 16) / sprite.width, (CELL_H - 40) / sprite.height)
        shapes += compose.place(sprite, x, y, scale) + f'<circle cx="{x}" cy="{y}" r="3" fill="#F5475C"/>'
        shapes += label(col * CELL_W + 8, row * CELL_H + CELL_H - 8, sprite.name)
    rows = (len(sprites) + COLUMNS - 1) // COLUMNS
    compose.render(shapes, out, CELL_W * COLUMNS, CELL_H * rows, "#FFF7EC")
    print(out, len(sprites), "sprites")


if __name__ == "__main__":
    main()
