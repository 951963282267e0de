#!/usr/bin/env python3
"""Checks that every sheet's sprites pack into one atlas of at most 2048x2048 at reference size, with a simple shelf
packing (tallest first, 2 pixels of padding): a real packer does at least as well. Exits non-zero if one doesn't.

    atlas_fit.py [SHEET ...]
"""

from __future__ import annotations

import pathlib
import sys

HERE = pathlib.Path(__file__).resolve().parent
sys.path.insert(0, str(HERE.parent))
SIDE, PAD = 2048, 2


def shelf_height(sizes) -> int:
    x = y = shelf = 0
    for w, h in sorted(sizes, key=lambda s: -s[1]):
        w, h = w + PAD, h + PAD
        if w > SIDE:
            return 10**9
        if x + w > SIDE:
            x, y, shelf = 0, y + shelf, 0
        x, shelf = x + w, max(shelf, h)
    return y + shelf


def main() -> None:
    from sheets import all_sheets

    sheets = all_sheets()
    names = sys.argv[1:] or list(sheets)
    too_big = []
    for name in names:
        sprites = list(sheets[name]())
        height = shelf_height([(s.width, s.height) for s in sprites])
        print(f"{name}: {len(sprites)} sprites, 2048 x {height}")
        if height > SIDE:
            too_big.append(name)
    if too_big:
        sys.exit("too big for one atlas: " + ", ".join(too_big))


if __name__ == "__main__":
    main()
