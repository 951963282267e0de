"""The five salon locations as postcard scenes, and their completed forms in dusty lilac.

Each scene is a sky, a far layer, a near layer and a signature landmark, composed in a 320 x 200 card.
"""

from __future__ import annotations

import math

from .. import colour, palette, svg
from . import base

W, H = 320, 200
RADIUS = 28


def _sky(d: svg.Drawing, top: str, bottom: str) -> str:
    return svg.rect(0, 0, W, H, d.vertical(top, bottom))


def _hills(y: float, c: str, amplitude: float = 14, waves: float = 2.2, phase: float = 0) -> str:
    points = [(x, y - amplitude * math.sin(phase + x / W * waves * math.pi)) for x in range(0, W + 1, 8)]
    return svg.path(svg.polygon(points + [(W, H), (0, H)]), c)


def _palm(x: float, y: float, height: float, trunk: str = "#C98A5C", leaf: str = "#5FBF77") -> str:
    top = (x + height * 0.18, y - height)
    out = svg.stroke(f"M{x},{y}Q{x + height * 0.02},{y - height * 0.6} {top[0]},{top[1]}", colour.shade(trunk, 0.5), 7)
    out += svg.stroke(f"M{x},{y}Q{x + height * 0.02},{y - height * 0.6} {top[0]},{top[1]}", trunk, 4.5)
    for angle in (-160, -125, -90, -55, -20, 15, 200):
        a = math.radians(angle)
        tip = (top[0] + 30 * math.cos(a), top[1] + 22 * math.sin(a) + 10)
        mid = (top[0] + 16 * math.cos(a), top[1] + 16 * math.sin(a) - 6)
        out += svg.stroke(f"M{top[0]},{top[1]}Q{mid[0]},{mid[1]} {tip[0]},{tip[1]}", leaf, 7)
    return out


def _house(x: float, y: float, w: float, h: float, wall: str, roof: str, door: str = palette.BERRY) -> str:
    out = svg.rect(x, y - h, w, h, wall, 3, base.line(wall), 2)
    out += svg.path(
        svg.polygon([(x - 5, y - h + 2), (x + w / 2, y - h - w * 0.45), (x + w + 5, y - h + 2)]),
        roof,
        base.line(roof),
        2,
    )
    out += svg.rect(x + w * 0.38, y - h * 0.5, w * 0.24, h * 0.5, door, 2)
    return (
        out
        + svg.rect(x + w * 0.12, y - h * 0.78, w * 0.2, h * 0.22, "#BFE6FF", 2)
        + svg.rect(x + w * 0.68, y - h * 0.78, w * 0.2, h * 0.22, "#BFE6FF", 2)
    )


def _sea(d: svg.Drawing, y: float) -> str:
    out = svg.rect(0, y, W, H - y, d.vertical("#5DBAF5", "#2F95E8"))
    return out + "".join(
        svg.stroke(f"M{x},{y + 12 + (x * 7) % 30}h22", palette.WHITE, 2.5, 0.7) for x in range(10, W, 46)
    )


def _cloud(x: float, y: float, scale: float = 1.0) -> str:
    puff = svg.scalloped(0, 0, 34, 14, 9, 0.2, 0.62)
    body = svg.group(svg.path(puff, colour.mix(palette.LILAC, palette.WHITE, 0.55)), 0, 4) + svg.path(
        puff, palette.WHITE
    )
    return svg.group(body, x, y, scale, opacity=0.95)


def _tree(x: float, y: float, size: float, c: str = "#5FBF77") -> str:
    crown = svg.scalloped(0, 0, size, size * 0.9, 8, 0.3)
    out = svg.rect(-3, 0, 6, size * 1.1, "#A56A46", 2)
    out += svg.path(crown, colour.shade(c, 0.4)) + svg.group(svg.path(crown, c), -2, -3, 0.86)
    return svg.group(out, x, y - size * 1.1)


def _birds(points) -> str:
    return "".join(svg.stroke(f"M{x - 7},{y}q3.5,-5 7,0q3.5,-5 7,0", palette.INK, 2, 0.55) for x, y in points)


def _sun(x: float, y: float, r: float, c: str = "#FFE066") -> str:
    return svg.circle(x, y, r + 8, c, opacity=0.35) + svg.circle(x, y, r, c)


def quenhaven(d: svg.Drawing) -> str:
    """A cosy old town: gabled houses round a clock tower, green hills."""
    out = _sky(d, "#9ED8FA", "#E8F7FF") + _cloud(60, 40) + _cloud(250, 28, 0.8)
    out += _hills(118, "#B8E6A0", 16, 1.6) + _hills(140, palette.GRASS, 10, 2.4, 1)
    out += _tree(24, 150, 16) + _tree(136, 132, 13, "#7DCB7E") + _tree(300, 150, 18)
    out += svg.rect(146, 62, 30, 88, "#F6D7B8", 2, base.line("#F6D7B8"), 2)
    out += svg.path(svg.polygon([(140, 64), (161, 30), (182, 64)]), palette.BERRY, base.line(palette.BERRY), 2)
    out += svg.circle(161, 84, 10, palette.WHITE, base.line(palette.WHITE), 2) + svg.stroke(
        "M161,78V84L166,87", palette.INK, 2
    )
    for x, wall, roof, h in (
        (40, "#FFE9D6", palette.CORAL, 46),
        (90, "#FFF3C8", palette.VIOLET, 56),
        (196, "#E8F0FF", palette.TEAL, 50),
        (248, "#FFE3EA", palette.ROSE, 40),
    ):
        out += _house(x, 160, 44, h, wall, roof)
    return out + svg.rect(0, 158, W, 42, "#E9D9C9") + svg.stroke("M0,170H320", palette.WHITE, 3, 0.6)


def pasadena(d: svg.Drawing) -> str:
    """Mountains behind a street of bungalows and rose bushes."""
    out = _sky(d, "#FFC9A8", "#FFF1DC") + _sun(250, 60, 22) + _cloud(70, 34, 0.7)
    out += svg.path(
        "M0,120L50,70L90,100L140,50L200,104L250,72L320,116V200H0Z", colour.mix(palette.VIOLET, palette.WHITE, 0.45)
    )
    out += svg.path("M124,64L140,50L156,66L146,62L140,68Z", palette.WHITE)
    out += _hills(144, palette.GRASS, 6, 3)
    for x, wall, roof in ((24, "#FFF3C8", "#C98A5C"), (120, "#FFE3EA", palette.BERRY), (216, "#E3F6EF", palette.TEAL)):
        out += _house(x, 170, 74, 40, wall, roof)
    for x in range(12, W, 34):
        out += (
            svg.circle(x, 176, 10, "#5FBF77")
            + svg.circle(x - 3, 172, 3.5, palette.ROSE)
            + svg.circle(x + 4, 177, 3, palette.ALERT)
        )
    return out


def beverly_hills(d: svg.Drawing) -> str:
    """A palm-lined avenue up to a white villa on a hill, all gold light."""
    out = _sky(d, "#FFE29A", "#FFF6E0") + _sun(70, 52, 20, palette.WHITE)
    out += _hills(112, "#C9E8A0", 20, 1.2, 0.6)
    out += svg.rect(120, 66, 96, 46, palette.WHITE, 4, base.line(palette.WHITE), 2)
    out += svg.path(svg.polygon([(112, 68), (168, 40), (224, 68)]), palette.CORAL, base.line(palette.CORAL), 2)
    out += "".join(svg.rect(130 + i * 20, 78, 10, 30, "#BFE6FF", 3) for i in range(4))
    out += svg.path("M150,200L164,112H172L186,200Z", "#F6E3C8") + svg.path(
        "M0,200V140Q80,124 164,112Q70,150 60,200Z", palette.GRASS
    )
    out += svg.path("M320,200V140Q240,124 172,112Q266,150 276,200Z", palette.GRASS)
    for x, base_y, height in ((100, 142, 52), (236, 142, 52), (56, 166, 66), (280, 166, 66), (16, 196, 84)):
        out += _palm(x, base_y, height)
    return out


def malibu(d: svg.Drawing) -> str:
    """Sunset over the surf: a beach, a lifeguard hut and a surfboard."""
    out = _sky(d, "#FF9FB4", "#FFD6A0") + _sun(220, 104, 30, "#FFE680") + _cloud(80, 40, 0.8) + _sea(d, 108)
    out += _birds([(150, 50), (166, 44)])
    out += svg.path("M0,152Q110,132 200,150Q270,164 320,148V200H0Z", "#FBE2B4")
    out += svg.stroke("M0,150Q110,130 200,148Q270,162 320,146", palette.WHITE, 4, 0.8)
    out += svg.rect(60, 112, 44, 26, palette.WHITE, 3, base.line(palette.WHITE), 2) + svg.path(
        svg.polygon([(54, 114), (82, 96), (110, 114)]), palette.ALERT
    )
    out += svg.stroke("M66,138L60,166M98,138L104,166", "#C98A5C", 4)
    out += svg.group(
        svg.ellipse(0, 0, 9, 30, palette.TEAL, base.line(palette.TEAL), 2) + svg.stroke("M0,-26V26", palette.WHITE, 3),
        250,
        160,
        rotate=18,
    )
    return out + _palm(290, 170, 70)


def santa_monica(d: svg.Drawing) -> str:
    """The pier with its big wheel over the sea."""
    out = _sky(d, "#A9DDFB", "#F0FAFF") + _cloud(70, 40) + _cloud(300, 24, 0.7) + _birds([(110, 70), (128, 62)])
    out += _sea(d, 118)
    wheel_x, wheel_y, r = 214, 74, 46
    out += svg.circle(wheel_x, wheel_y, r, None, palette.ALERT, 5)
    for i in range(12):
        a = i * math.pi / 6
        x, y = wheel_x + r * math.cos(a), wheel_y + r * math.sin(a)
        out += svg.stroke(f"M{wheel_x},{wheel_y}L{x},{y}", palette.WHITE, 2)
        out += svg.circle(x, y, 6, (palette.GOLD, palette.TEAL, palette.ROSE)[i % 3], base.line(palette.GOLD), 1)
    out += svg.circle(wheel_x, wheel_y, 6, palette.GOLD) + svg.stroke(
        f"M{wheel_x},{wheel_y}L{wheel_x - 22},126M{wheel_x},{wheel_y}L{wheel_x + 22},126", palette.WHITE, 5
    )
    out += svg.rect(0, 124, W, 12, "#E8C9A0", 0, base.line("#E8C9A0"), 2)
    out += "".join(svg.rect(x, 136, 6, 40, "#C98A5C") for x in range(12, W, 40))
    out += svg.path("M30,124V100H90V124Z", palette.WHITE, base.line(palette.WHITE), 2) + svg.path(
        "M24,102L60,84L96,102Z", palette.ROSE
    )
    return out + svg.path("M0,176Q160,164 320,180V200H0Z", "#FBE2B4")


LOCATIONS = {
    "quenhaven": quenhaven,
    "pasadena": pasadena,
    "beverlyhills": beverly_hills,
    "malibu": malibu,
    "santamonica": santa_monica,
}


def postcard(d: svg.Drawing, scene, completed: bool) -> str:
    """The scene clipped to a rounded card; a completed location is washed to dusty lilac monochrome."""
    card = svg.rounded_rect(0, 0, W, H, RADIUS)
    art = d.clipped(svg.path(card, "#000"), scene(d))
    if completed:
        # Luminance mapped onto a lilac ramp, so the card reads as done without any neutral grey.
        wash = d.define(
            '<filter id="@" color-interpolation-filters="sRGB"><feColorMatrix type="matrix" values="'
            "0.24 0.52 0.10 0 0.16  0.20 0.46 0.08 0 0.13  0.26 0.56 0.11 0 0.2  0 0 0 1 0"
            '"/></filter>'
        )
        art = f'<g filter="{wash}">{art}</g>'
    return art
