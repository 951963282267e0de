"""The random events' card art: the pictures of the event cards, the six dice faces and the salon's mood after
an outcome. Everything is drawn in the 100-unit icon frame centred on the origin."""

from __future__ import annotations

from .. import colour, palette, svg
from ..effects import PIPS
from . import base, icons



def _rr(x, y, w, h, r) -> str:
    return svg.rounded_rect(x, y, w, h, r)


def dice(d: svg.Drawing, face: int) -> str:
    """A rounded cream cube seen from the front, its side and top showing, with the face's pips."""
    out = base.soft_shadow(d, 4, 42, 36, 7)
    out += svg.path(_rr(-34, -30, 72, 72, 16), colour.shade(palette.BLUSH, 0.45))
    out += base.shaded(d, _rr(-40, -38, 72, 72, 16), palette.WHITE, 3, stroke=0)
    out += svg.path(_rr(-40, -38, 72, 72, 16), None, base.line(palette.BLUSH), 3)
    pip = palette.BERRY if face in (1, 4) else palette.INK
    for px, py in PIPS[face]:
        r = 9 if face == 1 else 6.5
        out += svg.circle(-4 + px * 19, -2 + py * 19, r, pip)
        out += svg.circle(-4 + px * 19 - 2, -2 + py * 19 - 2, r * 0.35, palette.WHITE, opacity=0.6)
    out += base.glint(-26, -26, 6)
    return out


def mood(d: svg.Drawing, kind: str) -> str:
    """A round face badge: beaming, shrugging or grumpy."""
    c = {"Positive": palette.BUY, "Neutral": palette.GOLD, "Negative": palette.CORAL}[kind]
    out = icons.disc(d, c, 42)
    eyes = svg.circle(-14, -8, 5.5, palette.INK) + svg.circle(14, -8, 5.5, palette.INK)
    eyes += svg.circle(-15.5, -9.5, 1.8, palette.WHITE) + svg.circle(12.5, -9.5, 1.8, palette.WHITE)
    if kind == "Positive":
        mouth = svg.path("M-18,8Q0,30 18,8Z", palette.INK) + svg.path("M-9,16Q0,24 9,16Z", palette.ROSE)
    elif kind == "Neutral":
        mouth = svg.stroke("M-14,14H14", palette.INK, 5)
    else:
        mouth = svg.stroke("M-15,20Q0,6 15,20", palette.INK, 5)
        eyes += svg.stroke("M-22,-18L-8,-14M22,-18L8,-14", palette.INK, 4)
    cheeks = svg.ellipse(-24, 8, 7, 4, palette.ROSE, opacity=0.55) + svg.ellipse(24, 8, 7, 4, palette.ROSE, opacity=0.55)
    return out + eyes + mouth + cheeks


def cat(d: svg.Drawing) -> str:
    fur = palette.WOOD
    out = base.soft_shadow(d, 0, 40, 40, 7)
    out += base.shaded(d, "M-36,38C-44,4 -24,-6 0,-6C24,-6 44,4 36,38Z", fur, 4)
    out += svg.stroke("M34,30C50,24 48,4 40,-2", colour.shade(fur, 0.2), 9)
    head = "M-26,-8C-30,-26 -30,-40 -24,-46L-12,-32C-4,-34 4,-34 12,-32L24,-46C30,-40 30,-26 26,-8C20,4 -20,4 -26,-8Z"
    out += base.shaded(d, head, fur, 3)
    out += svg.path("M-21,-38L-14,-31L-20,-27Z", palette.BLUSH) + svg.path("M21,-38L14,-31L20,-27Z", palette.BLUSH)
    out += svg.path("M-14,-18Q-9,-13 -4,-18", None, palette.INK, 3) + svg.path("M4,-18Q9,-13 14,-18", None, palette.INK, 3)
    out += svg.path("M-3,-10H3L0,-7Z", palette.BERRY)
    out += svg.stroke("M-8,-8L-24,-10M-8,-6L-22,-2M8,-8L24,-10M8,-6L22,-2", colour.shade(fur, 0.6), 1.6)
    out += svg.ellipse(-20, -10, 5, 3, palette.ROSE, opacity=0.5) + svg.ellipse(20, -10, 5, 3, palette.ROSE, opacity=0.5)
    out += svg.path("M-8,2C-2,8 8,6 12,2L10,10C4,14 -4,12 -8,8Z", palette.ROSE)  # collar
    out += svg.circle(2, 12, 4, palette.GOLD, base.line(palette.GOLD), 1.5)
    return out


def star(d: svg.Drawing) -> str:
    out = base.soft_shadow(d, 0, 42, 34, 6)
    out += base.shaded(d, svg.star(44, 20), palette.GOLD, 4)
    glasses = svg.path(_rr(-22, -10, 18, 12, 5), palette.INK) + svg.path(_rr(4, -10, 18, 12, 5), palette.INK)
    glasses += svg.stroke("M-4,-5H4", palette.INK, 3)
    glasses += svg.stroke("M-18,-7l5,0M8,-7l5,0", palette.WHITE, 2, 0.8)
    out += glasses + svg.path("M-8,10Q0,17 8,10", None, palette.INK, 3)
    out += base.glint(-34, -30, 7) + base.glint(36, -20, 5) + base.glint(30, 34, 4)
    return out


def pipe(d: svg.Drawing) -> str:
    metal = "#B9C2E8"
    out = base.soft_shadow(d, 0, 44, 40, 6)
    out += base.shaded(d, _rr(-44, -30, 88, 18, 8), metal, 3)
    out += base.shaded(d, _rr(-8, -36, 16, 30, 5), colour.shade(metal, 0.15), 2)
    drop = "M0,-4C10,10 16,18 16,26C16,36 8,42 0,42C-8,42 -16,36 -16,26C-16,18 -10,10 0,-4Z"
    out += base.shaded(d, drop, palette.SKY, 3, svg.stroke("M-8,22q-2,8 3,12", palette.WHITE, 3.5, 0.8))
    for x, y, r in ((-28, 4, 5), (28, 10, 6), (-34, 26, 4), (34, 32, 4)):
        out += svg.circle(x, y, r, palette.SKY, base.line(palette.SKY), 1.5)
    return out


def camera(d: svg.Drawing) -> str:
    body = palette.VIOLET
    out = base.soft_shadow(d, 0, 40, 40, 6)
    out += base.shaded(d, _rr(-16, -32, 30, 14, 5), colour.shade(body, 0.2), 2)
    out += base.shaded(d, _rr(-42, -22, 84, 58, 14), body, 4)
    out += svg.circle(2, 7, 22, palette.WHITE, base.line(body), 3)
    out += svg.circle(2, 7, 15, palette.INK)
    out += svg.circle(-3, 2, 5, palette.WHITE, opacity=0.8)
    out += svg.circle(30, -12, 4, palette.ALERT)
    out += base.glint(-30, -12, 5)
    return out


def cake(d: svg.Drawing) -> str:
    out = base.soft_shadow(d, 0, 44, 44, 6)
    out += svg.ellipse(0, 38, 44, 8, palette.WHITE, base.line(palette.LILAC), 2.5)
    out += base.shaded(d, "M-36,-2H36V32C36,38 -36,38 -36,32Z", palette.WOOD, 4)
    out += svg.path("M-36,-2H36V8C28,14 24,4 16,10C8,16 4,6 -4,12C-12,18 -16,6 -24,12C-30,16 -36,10 -36,8Z", palette.BLUSH,
                    base.line(palette.BLUSH), 2)
    out += svg.ellipse(0, -2, 36, 8, colour.lighten(palette.BLUSH, 0.3), base.line(palette.BLUSH), 2)
    for x in (-16, 0, 16):
        out += svg.rect(x - 3, -26, 6, 20, palette.SKY if x else palette.ROSE, 2, base.line(palette.SKY), 1.5)
        out += svg.path(f"M{x},-38C{x + 5},-32 {x + 4},-28 {x},-27C{x - 4},-28 {x - 5},-32 {x},-38Z", palette.GOLD)
    for x, y, c in ((-24, 20, palette.ROSE), (-6, 24, palette.MINT), (14, 20, palette.SKY), (26, 26, palette.GOLD)):
        out += svg.circle(x, y, 3, c)
    return out


def bulb(d: svg.Drawing) -> str:
    glass = colour.mix(palette.LILAC, palette.WHITE, 0.35)
    out = base.soft_shadow(d, 0, 44, 24, 5)
    shape = "M0,-42C22,-42 32,-26 32,-12C32,2 20,10 16,22H-16C-20,10 -32,2 -32,-12C-32,-26 -22,-42 0,-42Z"
    out += base.shaded(d, shape, glass, 4, svg.stroke("M-18,-24q-6,10 0,20", palette.WHITE, 4, 0.9))
    out += svg.stroke("M-8,16L-4,-6L0,4L4,-6L8,16", colour.shade(palette.LILAC, 0.5), 2.5)
    out += base.shaded(d, _rr(-15, 22, 30, 16, 4), palette.DISABLED, 2)
    out += svg.stroke("M-14,28H14M-14,33H14", colour.shade(palette.DISABLED, 0.4), 2)
    out += svg.path("M-6,38H6L2,44H-2Z", palette.INK)
    out += svg.stroke("M40,-30L30,-24M44,-8H34M-40,-30L-30,-24M-44,-8H-34", palette.INK, 3, 0.35)
    return out


def wallet(d: svg.Drawing) -> str:
    leather = palette.BERRY
    out = base.soft_shadow(d, 0, 40, 42, 6)
    for i, x in enumerate((-18, -4, 10)):
        out += svg.group(svg.path(_rr(-14, -22, 28, 40, 4), palette.GRASS, base.line(palette.GRASS), 2), x, -12 + i * 2,
                         rotate=-12 + i * 10)
    out += base.shaded(d, _rr(-42, -18, 84, 54, 12), leather, 4)
    out += base.shaded(d, _rr(8, -2, 38, 24, 8), colour.shade(leather, 0.15), 2)
    out += svg.circle(22, 10, 5, palette.GOLD, base.line(palette.GOLD), 1.5)
    out += svg.stroke("M-34,-8H0", colour.lighten(leather, 0.4), 2.5, 0.7)
    out += svg.group(icons_coin(d), -26, 30, 0.4)
    return out


def icons_coin(d: svg.Drawing) -> str:
    out = svg.circle(0, 0, 30, palette.GOLD, base.line(palette.GOLD), 4)
    out += svg.circle(0, 0, 20, colour.lighten(palette.GOLD, 0.3))
    return out


def cloud(d: svg.Drawing) -> str:
    out = ""
    for x, y in ((-24, 24), (-8, 30), (8, 24), (24, 30), (-16, 38), (16, 38)):
        out += svg.stroke(f"M{x},{y}l-5,9", palette.SKY, 4)
    puff = svg.scalloped(0, -8, 40, 24, 7)
    out += base.shaded(d, puff, colour.mix(palette.LILAC, palette.WHITE, 0.55), 4)
    umbrella = "M-2,-44C-22,-44 -34,-30 -34,-18C-28,-22 -22,-22 -17,-18C-12,-22 -6,-22 -2,-18C2,-22 8,-22 13,-18C18,-22 24,-22 30,-18C30,-30 18,-44 -2,-44Z"
    out += svg.group(base.shaded(d, umbrella, palette.ROSE, 2) + svg.stroke("M-2,-18V6q0,6 6,6", palette.INK, 3), 30,
                     14, 0.55, rotate=14)
    return out


def clipboard(d: svg.Drawing) -> str:
    out = base.soft_shadow(d, 0, 44, 34, 6)
    out += base.shaded(d, _rr(-32, -36, 64, 80, 10), palette.WOOD, 4)
    out += svg.rect(-24, -24, 48, 62, palette.WHITE, 4, base.line(palette.LILAC), 2)
    out += base.shaded(d, _rr(-14, -42, 28, 14, 5), palette.DISABLED, 2)
    for i, y in enumerate((-12, 4, 20)):
        out += svg.rect(-18, y - 5, 10, 10, None, 2, palette.VIOLET, 2)
        out += svg.stroke(f"M-2,{y}H16", colour.mix(palette.LILAC, palette.INK, 0.3), 3)
        if i < 2:
            out += svg.stroke(f"M-18,{y - 1}l4,5l8,-10", palette.BUY, 3.5)
    out += svg.group(svg.path(svg.star(14, 6), palette.GOLD, base.line(palette.GOLD), 2), 24, 30)
    return out


PICTURES = {
    "cat": cat,
    "star": star,
    "pipe": pipe,
    "camera": camera,
    "cake": cake,
    "bulb": bulb,
    "wallet": wallet,
    "cloud": cloud,
    "polish": lambda d: icons.nail_polish(d),
    "clipboard": clipboard,
    "stopwatch": lambda d: icons.stopwatch(d),
}
