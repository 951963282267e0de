"""Language flags as small rounded badges: the field is clipped to a rounded card with a white rim and a gloss.

Flags are drawn on a 96 x 64 field; emblems are reduced to the few shapes that read at 48 pixels.
"""

from __future__ import annotations

import math

from .. import colour, palette, svg
from . import base

W, H = 96, 64
RADIUS = 14
DARK = "#2E2236"  # the darkest flag band: a deep plum rather than black
FLAG_RED = "#E8384F"
FLAG_BLUE = "#2F5DB8"
FLAG_NAVY = "#27377E"
FLAG_GREEN = "#2E9E5B"
FLAG_YELLOW = "#FFCB3D"
FLAG_WHITE = palette.WHITE


def _bands(colours, vertical=False, weights=None) -> str:
    weights = weights or [1] * len(colours)
    total, at, out = sum(weights), 0.0, ""
    for c, weight in zip(colours, weights):
        size = (W if vertical else H) * weight / total
        out += svg.rect(at, 0, size + 0.5, H, c) if vertical else svg.rect(0, at, W, size + 0.5, c)
        at += size
    return out


def russian() -> str:
    return _bands([FLAG_WHITE, FLAG_BLUE, FLAG_RED])


def english() -> str:
    """The union flag, reduced: blue field, white and red saltires, white and red cross."""
    diagonals = f"M0,0L{W},{H}M{W},0L0,{H}"
    out = svg.rect(0, 0, W, H, FLAG_NAVY)
    out += svg.stroke(diagonals, FLAG_WHITE, 13) + svg.stroke(diagonals, FLAG_RED, 4.5)
    out += svg.stroke(f"M{W / 2},0V{H}M0,{H / 2}H{W}", FLAG_WHITE, 19)
    return out + svg.stroke(f"M{W / 2},0V{H}M0,{H / 2}H{W}", FLAG_RED, 10)


def portuguese() -> str:
    split = W * 0.4
    out = svg.rect(0, 0, split, H, FLAG_GREEN) + svg.rect(split, 0, W - split, H, FLAG_RED)
    out += svg.circle(split, H / 2, 15, None, FLAG_YELLOW, 4)
    return out + svg.path(svg.rounded_rect(split - 7, H / 2 - 9, 14, 17, 5), FLAG_WHITE, FLAG_RED, 3)


def french() -> str:
    return _bands([FLAG_BLUE, FLAG_WHITE, FLAG_RED], vertical=True)


def spanish() -> str:
    out = _bands([FLAG_RED, FLAG_YELLOW, FLAG_RED], weights=[1, 2, 1])
    return out + svg.path(svg.rounded_rect(22, 24, 12, 16, 4), FLAG_RED, colour.shade(FLAG_YELLOW, 0.8), 2)


def thai() -> str:
    return _bands([FLAG_RED, FLAG_WHITE, FLAG_NAVY, FLAG_WHITE, FLAG_RED], weights=[1, 1, 2, 1, 1])


def german() -> str:
    return _bands([DARK, FLAG_RED, FLAG_YELLOW])


def italian() -> str:
    return _bands([FLAG_GREEN, FLAG_WHITE, FLAG_RED], vertical=True)


def chinese() -> str:
    """One flag serves both Chinese scripts."""
    out = svg.rect(0, 0, W, H, FLAG_RED)
    out += svg.group(svg.path(svg.star(11, 4.4), FLAG_YELLOW), 18, 18)
    for x, y in ((34, 7), (40, 14), (40, 23), (34, 30)):
        angle = math.degrees(math.atan2(y - 18, x - 18)) + 90 + 36
        out += svg.group(svg.path(svg.star(3.8, 1.6), FLAG_YELLOW), x, y, rotate=angle)
    return out


# By language number; 8 is never offered and has no flag, and 10 shares 9.
FLAGS = {0: russian, 1: english, 2: portuguese, 3: french, 4: spanish, 5: thai, 6: german, 7: italian, 9: chinese}
LANGUAGE_CODES = {0: "ru", 1: "en", 2: "pt", 3: "fr", 4: "es", 5: "th", 6: "de", 7: "it", 9: "cht"}


def badge(d: svg.Drawing, field: str, x: float, y: float) -> str:
    """A flag field on a rounded card with a white rim, a drop shadow and a gloss over its upper half."""
    card = svg.rounded_rect(x, y, W, H, RADIUS)
    out = base.drop(svg.rounded_rect(x - 3, y - 3, W + 6, H + 6, RADIUS + 3), 4, 0.22)
    out += svg.path(svg.rounded_rect(x - 3, y - 3, W + 6, H + 6, RADIUS + 3), palette.WHITE)
    gloss = d.linear([(0, palette.WHITE, 0.45), (1, palette.WHITE, 0.0)])
    out += d.clipped(svg.path(card, "#000"), svg.group(field, x, y) + svg.rect(x, y, W, H * 0.5, gloss))
    return out + svg.path(card, None, colour.mix(palette.LILAC, palette.INK, 0.25), 1.5, 0.6)
