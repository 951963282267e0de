"""Dirt on the salon floor and the sponge that rubs it away.

`tile/mask` is the dirt itself, drawn flat on the 2:1 floor: muddy puddles, footprints and crumbs whose alpha is
how much dirt lies there. Its green channel is never 0 where there is dirt, since cleaning reads it. `tile/brush`
is the sponge's print: its green is the share of the dirt a stroke leaves, nothing at the middle and all of it at
the rim. Both are baked as standalone pictures so that the game can read their pixels."""

from __future__ import annotations

import math

from kit import colour, palette
from kit.sprite import Sprite
from kit.svg import Drawing, circle, ellipse, group, path, rect, scalloped

MUD = "#8A6246"
SOOT = "#6E5A55"
CRUMB = "#B98A5A"


def _mask() -> Sprite:
    w, h = 512, 256
    d = Drawing(w, h)
    soft = d.radial([(0, MUD, 0.85), (0.7, MUD, 0.6), (1, MUD, 0)])
    # Puddles, squashed 2:1 as the floor is.
    for cx, cy, rx, bumps in ((160, 120, 120, 9), (330, 150, 140, 11), (260, 80, 90, 7)):
        d.add(group(path(scalloped(0, 0, rx, rx * 0.5, bumps, phase=cx * 0.01), soft), cx, cy))
    d.add(d.blurred(ellipse(250, 130, 180, 70, SOOT, opacity=0.35), 14))
    # A trail of footprints across the patch.
    for i in range(6):
        x, y = 70 + i * 70, 190 - i * 22 + (12 if i % 2 else 0)
        d.add(ellipse(x, y, 16, 8, colour.shade(MUD), opacity=0.8))
        d.add(ellipse(x + 14, y - 5, 6, 3, colour.shade(MUD), opacity=0.8))
    # Crumbs and spills.
    for i in range(28):
        a = i * 2.39996
        r = 30 + (i * 37) % 190
        x = 256 + math.cos(a) * r
        y = 128 + math.sin(a) * r * 0.45
        d.add(circle(x, y, 3 + (i % 4), CRUMB, opacity=0.9))
    return Sprite("tile/mask", d.text(), w, h)


def _brush() -> Sprite:
    size = 48
    d = Drawing(size, size)
    # Green is what stays: black in the middle wipes all, full green at the rim wipes nothing.
    d.add(rect(0, 0, size, size, "#00FF00"))
    d.add(circle(size / 2, size / 2, size / 2, d.radial([(0, "#000000"), (0.55, "#002000"), (1, "#00FF00")])))
    return Sprite("tile/brush", d.text(), size, size)


def _sponge() -> Sprite:
    w, h = 120, 90
    d = Drawing(w, h)
    body = d.vertical(colour.lighten(palette.GOLD), palette.GOLD)
    d.add(group(rect(-46, -26, 92, 52, body, radius=16, stroke=colour.outline(palette.GOLD, 3), width=4), 60, 50,
                rotate=-12))
    d.add(group(rect(-46, -30, 92, 16, palette.TEAL, radius=8, stroke=colour.outline(palette.TEAL, 3), width=3), 60,
                40, rotate=-12))
    for x, y, r in ((44, 56, 5), (62, 62, 4), (78, 52, 5), (56, 48, 3)):
        d.add(circle(x, y, r, colour.shade(palette.GOLD), opacity=0.7))
    for x, y, r in ((96, 20, 9), (106, 34, 6), (86, 12, 5)):
        d.add(circle(x, y, r, palette.WHITE, stroke=palette.SKY, width=2, opacity=0.9))
    return Sprite("sponge", d.text(), w, h)


def sprites():
    return [_mask(), _brush(), _sponge()]
