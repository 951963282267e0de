#!/usr/bin/env python3
"""A contact sheet of all equipment: one row per piece, one column per skin type, at level 0 and with every
ornament, all parts composed as the game places them.

    equipment_sheet.py OUT.png
"""

from __future__ import annotations

import pathlib
import sys

import compose
from kit.world import equipment
from kit.world.skins import SKIN_TYPES

CELL_W, CELL_H = 300, 330


def label(x, y, text):
    return f'<text x="{x}" y="{y}" font-family="Quicksand" font-weight="bold" font-size="22" fill="#54305E">{text}</text>'


def main() -> None:
    out = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else "equipment_sheet.png")
    shapes = ""
    columns = [(skin, False) for skin in SKIN_TYPES] + [(skin, True) for skin in SKIN_TYPES]
    for col, (skin, decorated) in enumerate(columns):
        shapes += label(20 + col * CELL_W, 30, skin + (" + ornaments" if decorated else ""))
    for row, piece in enumerate(equipment.ITEMS):
        sprites = compose.by_name(s for skin in SKIN_TYPES for s in equipment.item_sprites(piece, skin))
        y = 60 + row * CELL_H
        shapes += label(10, y + 24, piece.id)
        for col, (skin, decorated) in enumerate(columns):
            x, base_y = col * CELL_W + CELL_W / 2, y + CELL_H - 90
            names = [n for n in sprites if n.startswith(f"{piece.id}/{skin}/") and "ornament" not in n]
            names.sort(key=lambda n: 0 if n.endswith("/base") else 1)
            if decorated:
                names += [f"{piece.id}/{skin}/ornament_{i}" for i in range(3)]
            scale = min(1.0, (CELL_W - 20) / max(sprites[n].width for n in names), (CELL_H - 40) / max(sprites[n].height for n in names))
            shapes += "".join(compose.place(sprites[n], x, base_y, scale) for n in names)
    compose.render(shapes, out, CELL_W * len(columns), 60 + CELL_H * len(equipment.ITEMS), "#FFF7EC")
    print(out)


if __name__ == "__main__":
    main()
