"""Head-and-shoulder portraits in the character style: big low-set eyes with two catchlights, blush, a swept hair
front over the head and an optional back mass. Drawn facing three-quarters right in a 200-unit frame."""

from __future__ import annotations

from dataclasses import dataclass

from .. import colour, palette, svg
from . import base

HEAD = "M-45,-6C-45,-34 -26,-46 1,-46C29,-46 46,-32 46,-6C46,2 48,8 47,15C45,33 27,42 7,42C-22,42 -45,28 -45,-6Z"
HAIR_FRONT = {
    "long": "M-55,10C-64,-30 -38,-58 2,-58C40,-58 61,-32 54,6C52,18 56,26 52,36C43,26 47,10 42,-4C32,-10 20,-20 14,-33"
    "C6,-18 -12,-8 -30,-4C-36,10 -28,24 -31,36C-33,46 -26,54 -33,66C-48,66 -58,54 -54,40C-52,30 -53,22 -55,10Z",
    "quiff": "M-45,12C-56,-18 -49,-44 -27,-51C-14,-66 16,-70 38,-62Q36,-58 38,-55C46,-57 53,-55 58,-50C55,-38 51,-31 47,-27"
    "L46,-8C42,-14 40,-20 38,-25C16,-17 -10,-21 -23,-27C-25,-15 -31,-9 -33,-5L-34,13Z",
    "curls": "M-46,12C-62,-30 -36,-56 2,-56C38,-56 60,-30 47,2A11,11 0 0 1 38,-16A12,12 0 0 1 19,-23A12,12 0 0 1 -3,-23"
    "A12,12 0 0 1 -23,-15A11,11 0 0 1 -33,0L-36,12Z",
}
HAIR_BACK = {
    "long": "M-50,-20C-62,6 -54,26 -62,44C-68,64 -50,80 -32,72Q-16,80 0,73Q16,80 30,71C50,78 64,60 58,42C54,28 60,6 50,-20"
    "C36,-60 -36,-60 -50,-20Z",
}
EYE_DARK = "#3A1F3A"


@dataclass(frozen=True)
class Look:
    """Who a portrait shows."""

    skin: str
    hair: str  # a key of HAIR_FRONT
    hair_colour: str
    top: str  # shirt colour
    eyes: str = "#A8663C"
    accent: str = palette.ROSE  # hair tie, flower, headband
    lashes: bool = True
    earring: bool = True


LOOKS = {
    "femaleeuro": Look(palette.SKIN_TONES[0], "long", "#EE7A3E", palette.ROSE, eyes="#4FB07A", accent=palette.WHITE),
    "femaleafro": Look(palette.SKIN_TONES[4], "curls", "#462B3C", palette.GOLD, accent=palette.CORAL),
    "maleeuro": Look(
        palette.SKIN_TONES[1], "quiff", "#7A4A36", palette.TEAL, eyes="#5C9FE0", lashes=False, earring=False
    ),
}


def _ear(d: svg.Drawing, x: float, look: Look) -> str:
    out = base.shaded(d, svg.ellipse_path(x, 12, 8, 9.5), look.skin, 1.5, stroke=1.8)
    out += svg.stroke(f"M{x + 2},8q-5,2 -1,8", colour.shade(look.skin, 0.7), 1.8)
    if look.earring:
        out += svg.circle(x, 26, 5, None, colour.shade(palette.GOLD, 0.5), 4) + svg.circle(
            x, 26, 5, None, palette.GOLD, 2.2
        )
    return out


def _flower(d: svg.Drawing, c: str, r: float = 10) -> str:
    return base.shaded(d, svg.scalloped(0, 0, r * 0.7, r * 0.7, 5, 0.3, 0.52), c, 1.2, stroke=1.5) + svg.circle(
        0, 0, r * 0.32, palette.GOLD
    )


def _curl_marks(points, c: str) -> str:
    return "".join(svg.stroke(f"M{x},{y}a6,6 0 0 1 10,-3", c, 2.6, 0.8) for x, y in points)


def _hair_back(d: svg.Drawing, look: Look) -> str:
    h = look.hair_colour
    if look.hair == "long":
        strands = svg.stroke(
            "M-32,72C-42,46 -28,20 -34,-8M0,73C-8,50 4,24 -2,0M30,71C42,46 28,20 34,-8", base.line(h), 1.6, 0.7
        )
        return base.shaded(d, HAIR_BACK["long"], colour.shade(h, 0.4), 3, strands, 2)
    if look.hair == "curls":
        marks = _curl_marks(
            [(-52, -28), (-36, -54), (-8, -62), (-58, 0), (22, -58), (40, -36)], colour.mix(h, "#FFE2D0", 0.42)
        )
        return base.shaded(d, svg.scalloped(-2, -14, 62, 56, 15, 0.1), h, 5, marks, 2)
    return ""


def _hair_front(d: svg.Drawing, look: Look) -> str:
    h = look.hair_colour
    shine_colour = colour.mix(h, "#FFE2D0", 0.42)
    shine = svg.stroke("M-37,-25Q-26,-44 -2,-46", shine_colour, 5.5, dash="25 9 3 99")
    line_colour = colour.mix(h, base.line(h), 0.55)
    if look.hair == "curls":
        front = svg.path(HAIR_FRONT["curls"], h)
        front += svg.stroke(
            "M47,2A11,11 0 0 1 38,-16A12,12 0 0 1 19,-23A12,12 0 0 1 -3,-23A12,12 0 0 1 -23,-15A11,11 0 0 1 -33,0",
            base.line(h),
            2,
        )
        band = "M-47,-8C-40,-44 20,-56 48,-22"
        front += svg.stroke(band, base.line(look.accent), 11) + svg.stroke(band, look.accent, 7.5)
        return front + svg.stroke("M-36,-25Q-24,-38 -6,-40", colour.lighten(look.accent, 0.6), 2.4) + _ear(d, -42, look)
    strands = {
        "long": "M14,-33Q14,-46 10,-56M-42,0C-48,20 -38,34 -43,54M4,-36Q-10,-20 -34,-15",
        "quiff": "M-14,-34Q8,-36 30,-54M10,-28Q30,-30 44,-44",
    }[look.hair]
    out = base.shaded(d, HAIR_FRONT[look.hair], h, 3.5, svg.stroke(strands, line_colour, 1.7) + shine, 2)
    if look.hair == "long":
        out += svg.group(_flower(d, look.accent, 12), -37, -24)
    else:
        out += _ear(d, -42, look)
    return out


def _eye(x: float, k: float, side: int, look: Look) -> str:
    out = svg.ellipse(x, 8, 8.8 * k, 10, palette.WHITE) + svg.ellipse(x + 1.2, 8.3, 6.9 * k, 9.3, EYE_DARK)
    out += svg.ellipse(x + 1.2, 12, 4.8 * k, 4.4, look.eyes) + svg.ellipse(x + 1.2, 8.5, 3.6 * k, 4.6, EYE_DARK)
    out += svg.circle(x - 1.4, 4, 2.9, palette.WHITE) + svg.circle(x + 4, 12, 1.3, palette.WHITE)
    out += svg.stroke(
        f"M{x - 8.8 * k},6C{x - 7 * k},-4.5 {x + 7 * k},-4.5 {x + 8.8 * k},6", EYE_DARK, 3 if look.lashes else 2.2
    )
    if look.lashes:
        out += svg.stroke(f"M{x + side * 7.5 * k},3l{side * 4.5},-3", EYE_DARK, 2.4)
    brow_width = 3 if not look.lashes else 2
    return out + svg.stroke(f"M{x - 6 * k},-8q{6 * k},-4 {12 * k},0", base.line(look.hair_colour), brow_width)


def _face(d: svg.Drawing, look: Look) -> str:
    out = svg.ellipse(-20, 23, 9, 5.5, "#FF6F86", opacity=0.42) + svg.ellipse(37, 23, 6.5, 5.5, "#FF6F86", opacity=0.42)
    out += _eye(-9, 1, -1, look) + _eye(28, 0.86, 1, look)
    out += svg.stroke("M12,17q3.5,2 0,4", colour.shade(look.skin, 0.95), 2)
    mouth = "M2,26Q10,28 18,25.5C17,38 4,38 2,26Z"
    out += svg.path(mouth, "#8E2748", "#8E2748", 1)
    return out + d.clipped(
        svg.path(mouth, "#000"), svg.ellipse(10, 35.5, 6, 4, "#FF8797") + svg.rect(0, 24, 20, 4.8, palette.WHITE)
    )


def _shoulders(d: svg.Drawing, look: Look) -> str:
    body = "M-62,100C-62,66 -40,52 0,52C40,52 62,66 62,100Z"
    neck = base.shaded(d, svg.rounded_rect(-11, 30, 24, 30, 8), colour.shade(look.skin, 0.25), 2, stroke=1.8)
    collar = svg.path("M-18,54Q2,72 22,54Q2,62 -18,54Z", colour.shade(look.skin, 0.35))
    return neck + base.shaded(
        d, body, look.top, 4, collar + svg.stroke("M-44,70Q-30,60 -12,58", palette.WHITE, 3.5, 0.6), 2.4
    )


def portrait(d: svg.Drawing, look: Look) -> str:
    """The portrait centred on the origin; the head is tilted a little, as the characters are."""
    head = _hair_back(d, look)
    head += base.shaded(
        d, HEAD, look.skin, 3, svg.group(svg.path(HAIR_FRONT[look.hair], colour.shade(look.skin, 0.4)), 0, 4.5), 2
    )
    head += _face(d, look) + _hair_front(d, look)
    return _shoulders(d, look) + svg.group(head, 2, -8, rotate=-4)
