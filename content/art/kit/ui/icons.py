"""Interface icons in the 100-unit frame: navigation, settings, the HUD's day clock, the property icons, status
marks and the symbols the buffs are built from. No icon holds a letter or digit: the engine draws all text."""

from __future__ import annotations

import math

from .. import colour, palette, svg
from . import base, currency

METAL = "#C5D3EE"
METAL_LIGHT = "#DCE6F8"
HANDLE = "#6E6296"
HANDLE_LIGHT = "#E2E4F7"
CHECK_GREEN = "#3FB54A"
BOARD = "#E39A5C"


def _rr(x, y, w, h, r) -> str:
    return svg.rounded_rect(x, y, w, h, r)


def _tube(d_path: str, under: str, over: str, width: float) -> str:
    """A bent rod: a dark stroke with a lighter, narrower one on top."""
    return svg.stroke(d_path, under, width) + svg.stroke(d_path, over, width * 0.58)


def white_glyph(d_path: str, under: str, width: float) -> str:
    """A white stroke symbol sitting on its darker outline, for symbols on coloured discs."""
    return svg.group(svg.stroke(d_path, under, width + 5), 0, 3) + svg.stroke(d_path, palette.WHITE, width)


def disc(d: svg.Drawing, c: str, r: float = 44) -> str:
    """A glossy coloured disc: the background of round symbol icons."""
    out = svg.circle(0, 4, r, colour.shade(c, 0.8))
    out += svg.circle(0, 0, r, base.vertical(d, c, 0.35), base.line(c), 3)
    gloss = d.linear([(0, palette.WHITE, 0.5), (1, palette.WHITE, 0.05)])
    out += svg.ellipse(0, -r * 0.45, r * 0.72, r * 0.42, gloss)
    return out


def stopwatch(d: svg.Drawing, c: str = palette.SKY) -> str:
    out = base.shaded(d, _rr(-9, -44, 18, 12, 4), palette.GOLD, 1)
    out += svg.group(base.shaded(d, _rr(-6, -42, 12, 12, 3), palette.GOLD, 1), rotate=42)
    out += base.shaded(d, svg.ellipse_path(0, 2, 35), c)
    out += svg.circle(0, 2, 25, palette.WHITE, base.line(c), 2)
    out += svg.path("M0,2V-21A23,23 0 0 1 21,11Z", colour.lighten(c, 0.55))
    out += svg.stroke("M0,-14V2L12,8", palette.INK, 4.5)
    return svg.group(out, 0, 4, 1.15)


def clock_face(d: svg.Drawing) -> str:
    """A round wall clock, for plain durations."""
    out = base.shaded(d, svg.ellipse_path(0, 0, 42), palette.ROSE)
    out += svg.circle(0, 0, 31, palette.WHITE, base.line(palette.ROSE), 2)
    for i in range(12):
        a = i * math.pi / 6
        out += svg.circle(
            25 * math.sin(a), -25 * math.cos(a), 2.2 if i % 3 else 3.2, colour.mix(palette.INK, palette.WHITE, 0.45)
        )
    return out + svg.stroke("M0,-18V0L13,8", palette.INK, 5) + svg.circle(0, 0, 4, palette.ROSE)


def lock(d: svg.Drawing) -> str:
    shackle = "M-16,-4V-18a16,16 0 0 1 32,0V-4"
    out = _tube(shackle, HANDLE, HANDLE_LIGHT, 13)
    out += base.shaded(d, _rr(-27, -8, 54, 44, 11), palette.GOLD, 4, svg.stroke("M-18,2v12", palette.WHITE, 4, 0.7))
    out += svg.circle(0, 10, 6, "#8A4A2C") + svg.stroke("M0,12v11", "#8A4A2C", 5)
    return svg.group(out, 0, -4, 1.2)


def hammer(d: svg.Drawing) -> str:
    handle = base.shaded(d, _rr(-7, -22, 14, 70, 6), palette.WOOD, 3, svg.rect(-8, 20, 16, 30, palette.CORAL))
    head = base.shaded(
        d, "M-30,-42H10Q32,-42 40,-18Q26,-26 12,-22V-16H-30Z", METAL, 4, svg.stroke("M-20,-35H8", palette.WHITE, 4, 0.9)
    )
    cap = base.shaded(d, _rr(-38, -46, 15, 34, 5), METAL_LIGHT, 2)
    return svg.group(svg.group(handle + head + cap, rotate=32), -4, 6, 0.86)


def roller(d: svg.Drawing) -> str:
    frame = _tube("M26,-32h10v22H0V10", HANDLE, HANDLE_LIGHT, 8)
    grip = base.shaded(d, _rr(-7, 6, 14, 42, 6), palette.TEAL, 2)
    drum = base.shaded(d, _rr(-32, -46, 60, 27, 10), palette.ROSE, 4, svg.stroke("M-22,-38H10", palette.WHITE, 4, 0.7))
    return svg.group(frame + grip + drum, rotate=-30)


def build(d: svg.Drawing) -> str:
    return svg.group(roller(d), -14, 0, 0.85) + svg.group(hammer(d), 14, 2, 0.9)


def quests(d: svg.Drawing) -> str:
    out = base.shaded(d, _rr(-38, -46, 76, 96, 12), BOARD)
    out += svg.rect(-29, -35, 58, 76, palette.WHITE, 6)
    out += base.shaded(d, _rr(-18, -54, 36, 20, 7), METAL, 2)
    for y in (-16, 5, 26):
        out += svg.stroke(f"M0,{y}h20", "#CDB6D8", 5)
        if y < 20:
            out += svg.stroke(f"M-21,{y}l5,6l9,-12", CHECK_GREEN, 5.5)
        else:
            out += svg.rect(-22, y - 7, 14, 14, None, 4, "#CDB6D8", 3)
    return svg.group(out, rotate=-7)


def nail_polish(d: svg.Drawing, c: str = palette.ROSE) -> str:
    cap = base.shaded(d, _rr(-8, -38, 16, 32, 5), palette.VIOLET, 2, svg.stroke("M-3,-32v16", palette.WHITE, 3, 0.6))
    collar = svg.rect(-10, -10, 20, 8, palette.GOLD, 2, base.line(palette.GOLD), 2)
    bottle = base.shaded(
        d,
        "M-12,-3H12C26,2 26,32 14,34H-14C-26,32 -26,2 -12,-3Z",
        c,
        4,
        svg.stroke("M-13,8q-3,8 0,15", palette.WHITE, 4, 0.8),
    )
    return svg.group(cap + collar + bottle, 0, 4, 1.15)


def market(d: svg.Drawing) -> str:
    posts = base.shaded(d, _rr(-40, -20, 8, 50, 2), palette.WOOD, 1) + base.shaded(
        d, _rr(32, -20, 8, 50, 2), palette.WOOD, 1
    )
    goods = svg.group(nail_polish(d), -15, 4, 0.45) + svg.group(nail_polish(d, palette.MINT), 13, 4, 0.45)
    counter = base.shaded(d, _rr(-45, 20, 90, 28, 7), BOARD, 4, svg.stroke("M-45,34h90", colour.shade(BOARD, 0.6), 2))
    awning = "M-38,-50H38L52,-20" + "a10.4,10.4 0 0 1 -20.8,0" * 5 + "Z"
    stripes = svg.path("M-23,-50h15L-10.4,-20v14H-31.2v-14ZM8,-50h15L31.2,-20v14H10.4v-14Z", palette.WHITE)
    out = posts + goods + counter
    return out + base.shaded(
        d, awning, palette.ALERT, 0, stripes + svg.rect(-55, -21, 110, 16, palette.INK, opacity=0.12)
    )


def shop_bag(d: svg.Drawing) -> str:
    bag = "M-35,-24H35L42,40Q42,48 34,48H-34Q-42,48 -42,40Z"
    strap = "M-17,-16C-19,-62 19,-62 17,-16"
    out = base.shaded(d, bag, palette.WHITE, 6, svg.rect(-45, 36, 90, 14, palette.ROSE))
    out += svg.stroke(strap, base.line(palette.GOLD), 10) + svg.stroke(strap, palette.GOLD, 5.5)
    out += svg.group(currency.gem(d, 21), 0, 10)
    return svg.group(out, 0, 6, 0.86, 6) + base.glint(-40, -26, 10, "#FFF3B8")


def gift(d: svg.Drawing, box: str = palette.ROSE, ribbon: str = palette.GOLD) -> str:
    out = base.shaded(
        d,
        _rr(-28, -6, 56, 42, 7),
        box,
        4,
        svg.rect(-7, -8, 14, 46, ribbon) + svg.rect(-30, -6, 60, 10, palette.INK, opacity=0.15),
    )
    out += base.shaded(d, "M0,-20C-34,-56 -40,-12 0,-20C34,-56 40,-12 0,-20Z", ribbon, 2)
    out += base.shaded(d, _rr(-34, -20, 68, 19, 6), colour.lighten(box, 0.2), 2, svg.rect(-8, -22, 16, 24, ribbon))
    return svg.group(out, 0, 4, 1.2)


def daily_gift(d: svg.Drawing) -> str:
    """The daily gift: the gift box with a small calendar leaf beside it."""
    leaf = base.shaded(d, _rr(-16, -16, 32, 32, 6), palette.WHITE, 2, svg.rect(-18, -18, 36, 11, palette.ALERT))
    leaf += svg.circle(-7, -18, 2.5, HANDLE) + svg.circle(7, -18, 2.5, HANDLE)
    leaf += svg.group(svg.path(svg.HEART, palette.ROSE), 0, 5, 0.42)
    return svg.group(gift(d), -6, 2, 0.9) + svg.group(leaf, 30, 22, 0.95, 8)


def spin_wheel(d: svg.Drawing) -> str:
    slices = (
        palette.ROSE,
        palette.WHITE,
        palette.TEAL,
        palette.WHITE,
        palette.VIOLET,
        palette.WHITE,
        palette.CORAL,
        palette.WHITE,
    )
    out = svg.circle(0, 6, 40, colour.shade(palette.GOLD, 0.8)) + svg.circle(
        0, 2, 40, palette.GOLD, base.line(palette.GOLD), 3
    )
    for i, c in enumerate(slices):
        out += svg.group(
            svg.path("M0,0L0,-32A32,32 0 0 1 22.6,-22.6Z", c) + svg.circle(0, -36, 2.2, palette.WHITE),
            0,
            2,
            rotate=i * 45 + 22,
        )
    out += svg.circle(0, 2, 8, palette.GOLD, base.line(palette.GOLD), 2)
    return svg.group(out + base.shaded(d, "M-10,-44H10L0,-22Z", palette.ALERT, 1), 0, 0, 1.1)


def lightning(d: svg.Drawing, c: str = palette.GOLD) -> str:
    return svg.group(
        base.shaded(d, "M8,-40L-26,6H-4L-10,40L26,-10H4Z", c, 3, svg.stroke("M0,-20L-12,-2", palette.WHITE, 3.5, 0.8)),
        0,
        0,
        1.15,
    )


def gear(d: svg.Drawing, c: str = palette.WHITE, hole: str = palette.VIOLET) -> str:
    teeth = "".join(svg.group(svg.rect(-7, -30, 14, 60, c, 4), rotate=a) for a in (0, 45, 90, 135))
    return svg.group(teeth + svg.circle(0, 0, 22, c) + svg.circle(0, 0, 9, hole), 0, 0, 1.3)


def settings(d: svg.Drawing) -> str:
    """The settings icon on its own: a violet gear with a white hub."""
    body = gear(d, palette.VIOLET, palette.WHITE)
    return svg.group(svg.group(gear(d, colour.shade(palette.VIOLET, 0.9), palette.WHITE), 0, 4) + body, 0, 0, 1.05)


def tips_jar(d: svg.Drawing) -> str:
    out = svg.group(currency.coin(d, 17), 7, -32)
    coins = (
        svg.group(currency.coin(d, 14), -12, 28)
        + svg.group(currency.coin(d, 14), 13, 27)
        + svg.group(currency.coin(d, 14), 0, 16)
    )
    out += base.shaded(
        d,
        "M-22,-20H22C36,-10 34,38 20,38H-20C-34,38 -36,-10 -22,-20Z",
        "#D4F3FA",
        4,
        coins + svg.stroke("M-22,-6q-4,12 -2,22", palette.WHITE, 4),
    )
    out += base.shaded(d, _rr(-26, -27, 52, 12, 5), palette.ROSE, 2)
    return svg.group(out + svg.group(base.shaded(d, svg.HEART, palette.ALERT, 2), 26, -6, 0.62, 15), 0, 6, 1.02)


def heart(d: svg.Drawing, c: str = palette.ALERT) -> str:
    return svg.group(
        base.shaded(d, svg.HEART, c, 3, svg.stroke("M-14,-8Q-12,-14 -6,-15", palette.WHITE, 3, 0.8), 1.6), 0, 2, 2.3
    )


def star_shape(d: svg.Drawing, on: bool) -> str:
    """A rating star, lit gold or an empty lilac socket."""
    c = palette.GOLD if on else colour.mix(palette.LILAC, palette.WHITE, 0.3)
    outline = svg.star(44, 22)
    inner = svg.stroke("M-16,-10L-6,-24", palette.WHITE, 4, 0.85) if on else ""
    return base.shaded(d, outline, c, 4, inner, 3)


def influencer(d: svg.Drawing) -> str:
    """The influencer mark: a gold star with a pink heart in its heart."""
    return (
        star_shape(d, True)
        + svg.group(base.shaded(d, svg.HEART, palette.ROSE, 1.5, "", 1.4), 0, 4, 0.6)
        + base.glint(32, -30, 9)
    )


def check_mark(d: svg.Drawing) -> str:
    return disc(d, palette.BUY) + white_glyph("M-20,2L-6,16L22,-14", base.line(palette.BUY), 11)


def plus(d: svg.Drawing) -> str:
    return disc(d, palette.BUY) + white_glyph("M-20,0H20M0,-20V20", base.line(palette.BUY), 11)


def close(d: svg.Drawing) -> str:
    return disc(d, palette.ALERT) + white_glyph("M-16,-16L16,16M16,-16L-16,16", base.line(palette.ALERT), 11)


def arrow(d: svg.Drawing, direction: str) -> str:
    """A chevron on a yellow rounded square, as on the window's page buttons."""
    angle = {"right": 0, "left": 180, "up": -90, "down": 90}[direction]
    square = _rr(-46, -46, 92, 84, 26)
    out = svg.path(_rr(-46, -42, 92, 88, 26), colour.shade(palette.GOLD, 0.85), base.line(palette.GOLD), 3)
    out += svg.path(square, base.vertical(d, palette.GOLD, 0.4))
    out += svg.group(svg.ellipse(0, 0, 9, 4.5, palette.WHITE, opacity=0.85), -24, -32, rotate=-32)
    return out + svg.group(white_glyph("M-9,-19L12,0L-9,19", base.line(palette.GOLD), 12), 0, -4, rotate=angle)


def big_arrow(d: svg.Drawing, c: str = palette.BUY, angle: float = 0) -> str:
    """A solid block arrow (the "becomes" arrow of upgrade rows, and buff markers)."""
    shape = "M-36,-12H2V-30L38,0L2,30V12H-36Z"
    return svg.group(base.shaded(d, shape, c, 3, "", 2.6), rotate=angle)


def speaker(d: svg.Drawing, on: bool) -> str:
    body = "M-34,-12H-18L2,-30V30L-18,12H-34Z"
    out = base.shaded(d, body, palette.VIOLET, 3)
    if on:
        out += svg.stroke("M14,-14Q22,0 14,14", palette.VIOLET, 7) + svg.stroke("M24,-26Q40,0 24,26", palette.VIOLET, 7)
    return out + (_off_slash() if not on else "")


def _off_slash() -> str:
    return svg.stroke("M-38,-38L38,38", palette.WHITE, 15) + svg.stroke("M-38,-38L38,38", palette.ALERT, 9)


def music(d: svg.Drawing, on: bool) -> str:
    notes = "M-20,24V-22L26,-32V14"
    out = svg.stroke(notes, colour.shade(palette.VIOLET, 0.6), 9) + svg.stroke(notes, palette.VIOLET, 6)
    out += svg.stroke("M-20,-12L26,-22", palette.VIOLET, 9)
    out += base.shaded(d, svg.ellipse_path(-28, 24, 13, 10), palette.VIOLET, 2) + base.shaded(
        d, svg.ellipse_path(18, 14, 13, 10), palette.VIOLET, 2
    )
    return out + (_off_slash() if not on else "")


def vibration(d: svg.Drawing, on: bool) -> str:
    phone = base.shaded(
        d,
        _rr(-18, -36, 36, 72, 9),
        palette.VIOLET,
        3,
        svg.rect(-12, -28, 24, 50, colour.mix(palette.LILAC, palette.WHITE, 0.5), 3),
    )
    waves = ""
    if on:
        for side in (-1, 1):
            waves += svg.stroke(f"M{side * 28},-16q{side * 6},8 0,16q{-side * 6},8 0,16", palette.VIOLET, 5)
            waves += svg.stroke(f"M{side * 40},-10q{side * 5},6 0,10q{-side * 5},6 0,10", palette.VIOLET, 4.5)
    return phone + waves + (_off_slash() if not on else "")


def sun(d: svg.Drawing) -> str:
    rays = "".join(svg.group(svg.stroke("M0,-30v-12", "#FFB125", 7), rotate=a * 45) for a in range(8))
    return rays + base.shaded(
        d, svg.ellipse_path(0, 0, 24), "#FFE066", 3, svg.stroke("M-12,-12Q-6,-18 2,-18", palette.WHITE, 4, 0.8)
    )


def moon(d: svg.Drawing) -> str:
    crescent = "M8,-38A36,36 0 1 0 38,14A30,30 0 0 1 8,-38Z"
    out = base.shaded(d, crescent, "#FFF3B8", 3)
    return svg.group(out, -4, 0, 1.1) + base.glint(24, -26, 8, "#FFF3B8") + base.glint(32, 2, 5, "#FFF3B8")


def day_night_dial(d: svg.Drawing) -> str:
    """The HUD clock face: a sky disc half day, half night, inside a gold ring."""
    sun_mark = "".join(
        svg.group(svg.stroke("M0,-17v-4", palette.GOLD, 4), rotate=a * 45) for a in range(8)
    ) + svg.circle(0, 0, 12, "#FFE066", "#F5A21E", 2)
    sky = svg.rect(-50, -50, 100, 100, d.vertical("#5DBAF5", "#C6EEFF"))
    sky += svg.path("M42,-46L-14,50H50V-46Z", "#5A4CA8")
    sky += svg.group(sun_mark, -12, -11)
    sky += svg.path("M27,-7a11,11 0 1 0 9,17a10,10 0 0 1 -9,-17Z", "#FFF3B8")
    out = svg.circle(0, 4, 47, base.line(palette.GOLD)) + svg.circle(
        0, 0, 46, palette.GOLD, base.line(palette.GOLD), 2.5
    )
    return out + d.clipped(svg.circle(0, 0, 39, "#000"), sky)


def person(d: svg.Drawing, c: str = palette.SKY, skin: str = palette.SKIN_TONES[1], hair: str = "#7A4A3A") -> str:
    """A customer silhouette: head and shoulders, for visitor counts."""
    body = "M-30,44C-30,14 -18,4 0,4C18,4 30,14 30,44Z"
    out = base.shaded(d, body, c, 3)
    out += base.shaded(d, svg.ellipse_path(0, -18, 20, 21), skin, 2.5)
    out += base.shaded(
        d, "M-21,-16C-24,-36 -10,-44 2,-43C16,-42 24,-32 21,-16C16,-26 6,-30 -4,-28C-10,-27 -16,-22 -21,-16Z", hair, 2
    )
    return out + svg.circle(-7, -14, 2.6, palette.INK) + svg.circle(7, -14, 2.6, palette.INK)


def crowd(d: svg.Drawing) -> str:
    return (
        svg.group(person(d, palette.VIOLET, palette.SKIN_TONES[4], "#3A2430"), -24, -6, 0.7)
        + svg.group(person(d, palette.TEAL, palette.SKIN_TONES[0], palette.GOLD), 24, -6, 0.7)
        + svg.group(person(d, palette.ROSE, palette.SKIN_TONES[2], "#5A3428"), 0, 8, 0.8)
    )


def advert(d: svg.Drawing) -> str:
    """Watch an advert: a film-strip screen with a play mark."""
    screen = _rr(-42, -30, 84, 60, 12)
    holes = "".join(
        svg.rect(x, y, 8, 6, colour.shade(palette.VIOLET, 0.8), 2) for x in range(-34, 36, 16) for y in (-26, 20)
    )
    inner = holes + svg.rect(-34, -16, 68, 32, colour.mix(palette.LILAC, palette.WHITE, 0.4), 6)
    out = base.shaded(d, screen, palette.VIOLET, 4, inner)
    return out + disc(d, palette.ALERT, 20) + currency.play_triangle(12)


def connection_lost(d: svg.Drawing) -> str:
    """No connection: the signal fan, struck through."""
    fan = svg.circle(0, 26, 7, palette.VIOLET)
    for r in (20, 36, 52):
        a = math.radians(45)
        fan += svg.stroke(
            f"M{-r * math.sin(a)},{26 - r * math.cos(a)}A{r},{r} 0 0 1 {r * math.sin(a)},{26 - r * math.cos(a)}",
            palette.VIOLET,
            9,
        )
    return svg.group(fan, 0, -4) + _off_slash()


def error(d: svg.Drawing) -> str:
    triangle = "M0,-40L42,36H-42Z"
    out = svg.group(svg.path(triangle, colour.shade(palette.ALERT, 0.8), colour.shade(palette.ALERT, 0.8), 10), 0, 4)
    out += svg.path(triangle, base.vertical(d, palette.ALERT, 0.3), base.line(palette.ALERT), 10)
    return out + svg.stroke("M0,-14V10", palette.WHITE, 10) + svg.circle(0, 24, 5.5, palette.WHITE)


def info(d: svg.Drawing) -> str:
    return disc(d, palette.SKY) + svg.stroke("M0,-2V22", palette.WHITE, 11) + svg.circle(0, -18, 7, palette.WHITE)


def share(d: svg.Drawing) -> str:
    nodes = ((22, -24), (-22, 0), (22, 24))
    out = svg.stroke("M22,-24L-22,0L22,24", palette.TEAL, 8)
    return out + "".join(base.shaded(d, svg.ellipse_path(x, y, 13), palette.TEAL, 2) for x, y in nodes)


def mail(d: svg.Drawing) -> str:
    envelope = _rr(-42, -28, 84, 58, 10)
    out = base.shaded(
        d,
        envelope,
        palette.WHITE,
        4,
        svg.stroke("M-38,-22L0,8L38,-22", colour.mix(palette.ROSE, palette.WHITE, 0.3), 5),
    )
    return out + svg.group(base.shaded(d, svg.HEART, palette.ROSE, 1, "", 1.4), 26, 22, 0.7)


def trash(d: svg.Drawing) -> str:
    can = "M-28,-18H28L22,40H-22Z"
    ribs = svg.stroke("M-10,-8L-8,30M10,-8L8,30", colour.shade(palette.SKY, 0.7), 5)
    out = base.shaded(d, can, palette.SKY, 4, ribs)
    out += base.shaded(d, _rr(-36, -32, 72, 14, 6), colour.shade(palette.SKY, 0.2), 2)
    return out + base.shaded(d, _rr(-10, -42, 20, 12, 4), colour.shade(palette.SKY, 0.2), 1)


def angry_face(d: svg.Drawing) -> str:
    out = base.shaded(d, svg.ellipse_path(0, 0, 40), "#FF9B6B", 4)
    out += svg.circle(-14, 2, 5, palette.INK) + svg.circle(14, 2, 5, palette.INK)
    out += svg.stroke("M-26,-16L-6,-8M26,-16L6,-8", palette.INK, 5) + svg.stroke("M-12,22Q0,12 12,22", palette.INK, 5)
    return out


def hourglass(d: svg.Drawing) -> str:
    glass = "M-22,-36H22C22,-12 6,-6 6,0C6,6 22,12 22,36H-22C-22,12 -6,6 -6,0C-6,-6 -22,-12 -22,-36Z"
    sand = svg.path(
        "M-14,-22H14C10,-12 2,-8 0,-4C-2,-8 -10,-12 -14,-22ZM-16,32C-12,20 -2,16 0,12C2,16 12,20 16,32Z", palette.GOLD
    )
    out = svg.path(glass, colour.mix(palette.SKY, palette.WHITE, 0.55), base.line(palette.SKY), 3) + sand
    out += base.shaded(d, _rr(-30, -46, 60, 12, 5), palette.WOOD, 2) + base.shaded(
        d, _rr(-30, 34, 60, 12, 5), palette.WOOD, 2
    )
    return out + svg.stroke("M-14,-30Q-16,-20 -8,-12", palette.WHITE, 3.5, 0.8)


def crown(d: svg.Drawing) -> str:
    shape = "M-40,30V-20L-20,2L0,-32L20,2L40,-20V30Z"
    gems = (
        svg.circle(0, 16, 6, palette.ALERT)
        + svg.circle(-22, 18, 4.5, palette.SKY)
        + svg.circle(22, 18, 4.5, palette.SKY)
    )
    out = base.shaded(d, shape, palette.GOLD, 4, gems + svg.rect(-44, 24, 88, 8, colour.shade(palette.GOLD, 0.5)))
    for x, y in ((-40, -22), (0, -34), (40, -22)):
        out += svg.circle(x, y, 6, "#FFE066", base.line(palette.GOLD), 2)
    return out + base.glint(30, -36, 8)


def sunrise(d: svg.Drawing) -> str:
    out = d.clipped(svg.rect(-50, -50, 100, 62, "#000"), svg.group(sun(d), 0, 12, 1.1))
    hill = "M-46,20Q-20,2 0,10Q22,0 46,16V36H-46Z"
    return out + base.shaded(d, hill, palette.GRASS, 3)


def dice(d: svg.Drawing) -> str:
    face = _rr(-34, -34, 68, 68, 16)
    pips = "".join(svg.circle(x, y, 6, palette.VIOLET) for x, y in ((-16, -16), (16, -16), (0, 0), (-16, 16), (16, 16)))
    return svg.group(base.shaded(d, face, palette.WHITE, 4, pips), rotate=-10)


def energy(d: svg.Drawing) -> str:
    """Staff energy: a battery with a bolt."""
    shell = _rr(-22, -34, 44, 72, 10)
    inner = svg.rect(-14, -6, 28, 36, palette.BUY, 5) + svg.group(lightning(d, "#FFE066"), 0, 8, 0.35)
    out = base.shaded(d, shell, palette.WHITE, 3, inner)
    return out + base.shaded(d, _rr(-9, -42, 18, 10, 3), colour.mix(palette.LILAC, palette.VIOLET, 0.4), 1)


def scissors(d: svg.Drawing) -> str:
    out = ""
    for side in (1, -1):
        blade = base.shaded(d, "M-5,8L-4,-40Q9,-22 6,8Z", "#E2ECFA", 2)
        loop = svg.circle(0, 25, 10, None, base.line(palette.ROSE), 11) + svg.circle(0, 25, 10, None, palette.ROSE, 6)
        out += svg.group(blade + loop, rotate=31 * side, mirror=side < 0)
    return svg.group(out + svg.circle(0, 0, 4, palette.GOLD, base.line(palette.GOLD), 2), 0, 0, 1.05)


def sneaker(d: svg.Drawing) -> str:
    """Walking speed: a sneaker with motion lines."""
    shoe = "M-30,-18C-22,-20 -12,-14 -8,-6C2,-2 22,2 34,10C40,14 38,24 30,24H-34C-38,24 -38,-14 -30,-18Z"
    lace = svg.stroke("M-16,-8l6,6M-8,-4l6,6", palette.WHITE, 4)
    out = base.shaded(d, shoe, palette.ROSE, 3, lace + svg.rect(-40, 16, 80, 10, palette.WHITE))
    trails = "".join(svg.stroke(f"M{-48 + i * 4},{-20 + i * 12}h{-18 + i * 6}", palette.SKY, 5) for i in range(3))
    return svg.group(trails + out, 6, 4)


def room(d: svg.Drawing, wall: str, floor: str, emblem) -> str:
    """A room of the market: a corner of two walls over its floor, with what the room is for standing in it."""
    left = svg.polygon([(-46, 16), (0, -8), (0, -48), (-46, -24)])
    right = svg.polygon([(0, -8), (46, 16), (46, -24), (0, -48)])
    ground = svg.polygon([(0, -8), (46, 16), (0, 40), (-46, 16)])
    out = svg.path(left, wall, base.line(wall), 2.4)
    out += svg.path(right, colour.shade(wall, 0.2), base.line(wall), 2.4)
    out += svg.path(ground, floor, base.line(floor), 2.4)
    out += svg.stroke("M-46,-24L0,-48L46,-24", palette.WHITE, 4, 0.8)
    return out + svg.group(emblem(d), 0, 4, 0.5)
