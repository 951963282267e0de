"""The salon's shop front on a pink evening street: the picture behind the loading screen and the intro.

The upper third is sky, kept calm for the logo; the lower sixth is pavement, kept calm for the bar and the
status line."""

import math

from kit import colour, palette, svg
from kit.ui import base, portraits

W, H = 1080, 1920
PAVEMENT = 1590


def _sky(d: svg.Drawing) -> str:
    fill = d.linear([(0, "#B99BF0"), (0.45, palette.LILAC), (0.8, palette.BLUSH), (1, "#FFE3DA")])
    out = svg.rect(0, 0, W, PAVEMENT, fill)
    glow = d.radial([(0, "#FFF1C4", 0.9), (0.4, palette.GOLD, 0.35), (1, palette.GOLD, 0)])
    out += svg.circle(820, 640, 380, glow)
    out += svg.circle(820, 640, 92, "#FFE7A6") + svg.circle(820, 640, 70, "#FFF4D2")
    return out


def _cloud(x: float, y: float, scale: float, opacity: float = 0.9) -> str:
    puff = svg.scalloped(0, 0, 90, 34, 10, 0.3, 0.6)
    body = svg.group(svg.path(puff, colour.mix(palette.LILAC, palette.WHITE, 0.4)), 0, 10)
    body += svg.path(puff, palette.WHITE)
    return svg.group(body, x, y, scale, opacity=opacity)


def _skyline(d: svg.Drawing) -> str:
    """Two rows of far houses, paler the further they are."""
    out = ""
    for row, (base_y, tint, step) in enumerate(((1120, "#D7C2F4", 150), (1190, "#E6B9D9", 190))):
        x = -40 + row * 60
        i = 0
        while x < W + 40:
            h = 210 + ((i * 73 + row * 41) % 150)
            w = step - 24
            out += svg.rect(x, base_y - h, w, h + 400, tint, 14)
            if (i + row) % 2 == 0:
                out += svg.path(
                    svg.polygon([(x - 8, base_y - h + 2), (x + w / 2, base_y - h - 56), (x + w + 8, base_y - h + 2)]),
                    tint,
                )
            for wy in range(int(base_y - h + 40), base_y - 20, 64):
                for wx in (x + 22, x + w - 52):
                    out += svg.rect(wx, wy, 30, 36, colour.mix(tint, "#FFF4D2", 0.55), 6, opacity=0.9)
            x += step
            i += 1
    return out


def _tree(x: float, y: float, size: float) -> str:
    crown = svg.scalloped(0, 0, size, size * 0.92, 9, 0.4)
    out = svg.rect(-10, -size * 0.2, 20, size * 1.3, "#A56A46", 8, colour.outline("#A56A46", 1.4), 3)
    out += svg.path(crown, colour.shade("#7DCB7E", 0.45)) + svg.group(svg.path(crown, "#7DCB7E"), -6, -8, 0.86)
    out += svg.group(svg.path(crown, colour.lighten("#7DCB7E", 0.3)), -size * 0.2, -size * 0.25, 0.42)
    return svg.group(out, x, y - size * 1.1)


def _awning(d: svg.Drawing, x0: float, x1: float, y: float) -> str:
    """Striped scalloped awning over the window and door."""
    stripes, depth = 12, 118
    width = (x1 - x0) / stripes
    out = svg.rect(x0 - 16, y - 20, x1 - x0 + 32, 26, palette.BERRY, 12, base.line(palette.BERRY), 3)
    for i in range(stripes):
        c = palette.ROSE if i % 2 == 0 else palette.WHITE
        sx = x0 + i * width
        edge = f"M{sx},{y}h{width}v{depth}q{-width / 2},{44} {-width},0z"
        out += svg.path(edge, d.vertical(colour.lighten(c, 0.2), c), base.line(palette.ROSE), 2.5)
    out += svg.stroke(f"M{x0},{y + 10}H{x1}", palette.WHITE, 5, 0.55)
    return out


def _shop_window(d: svg.Drawing, x: float, y: float, w: float, h: float) -> str:
    frame = palette.WHITE
    out = svg.rect(x - 18, y - 18, w + 36, h + 36, frame, 26, base.line(palette.ROSE), 4)
    glass = d.linear([(0, "#CFEFFF"), (0.6, "#A9DDF8"), (1, "#E7D7FF")])
    inside = svg.rect(x, y, w, h, glass, 12)
    # Inside: a mirror, a styling chair and two guests looking out.
    room = svg.rect(x, y + h * 0.62, w, h * 0.38, "#F7D9E6")
    room += svg.ellipse(x + w * 0.22, y + h * 0.36, 62, 96, "#FFF4D2", base.line(palette.GOLD), 8)
    room += svg.ellipse(x + w * 0.22, y + h * 0.36, 46, 80, "#DDF3FF")
    room += svg.rect(x + w * 0.12, y + h * 0.62, 120, 90, palette.VIOLET, 24, base.line(palette.VIOLET), 3)
    room += svg.rect(x + w * 0.14, y + h * 0.5, 96, 70, colour.lighten(palette.VIOLET, 0.25), 26)
    for look, px, scale in (("femaleafro", x + w * 0.58, 1.2), ("maleeuro", x + w * 0.84, 1.05)):
        room += svg.group(portraits.portrait(d, portraits.LOOKS[look]), px, y + h * 0.64, scale)
    out += d.clipped(svg.rect(x, y, w, h, "#000", 12), inside + room)
    out += svg.path(
        f"M{x + 30},{y + h * 0.9}L{x + w * 0.42},{y + 20}h60L{x + 90},{y + h * 0.9}z", palette.WHITE, opacity=0.35
    )
    out += svg.path(
        f"M{x + w * 0.62},{y + h - 10}L{x + w * 0.9},{y + 20}h26L{x + w * 0.66},{y + h - 10}z",
        palette.WHITE,
        opacity=0.3,
    )
    return out


def _door(d: svg.Drawing, x: float, y: float, w: float, h: float) -> str:
    out = svg.rect(x - 14, y - 14, w + 28, h + 14, palette.WHITE, 22, base.line(palette.ROSE), 4)
    out += svg.rect(x, y, w, h, base.vertical(d, palette.BERRY, 0.2), 14, base.line(palette.BERRY), 3)
    out += svg.rect(x + 26, y + 26, w - 52, h * 0.48, d.vertical("#D9F1FF", "#B7DDF7"), 40)
    out += svg.path(svg.scalloped(x + w / 2, y + h * 0.25, 34, 34, 8, 0, 0.7), palette.ROSE)
    out += svg.circle(x + w / 2, y + h * 0.25, 14, palette.GOLD)
    out += svg.circle(x + w - 34, y + h * 0.62, 12, palette.GOLD, base.line(palette.GOLD), 3)
    return out


def _upper_window(d: svg.Drawing, x: float, y: float) -> str:
    arch = f"M{x},{y + 150}V{y + 60}a70,70 0 0 1 140,0V{y + 150}z"
    out = svg.path(arch, palette.WHITE, base.line(palette.ROSE), 4)
    inner = f"M{x + 16},{y + 140}V{y + 62}a54,54 0 0 1 108,0V{y + 140}z"
    out += svg.path(inner, d.vertical("#FFF1C4", "#FFD0A8"))
    out += svg.stroke(f"M{x + 70},{y + 10}V{y + 140}M{x + 16},{y + 88}H{x + 124}", palette.WHITE, 8)
    # Flower box.
    out += svg.rect(x - 14, y + 150, 168, 40, palette.WOOD, 12, colour.outline(palette.WOOD, 1.4), 3)
    for i, c in enumerate((palette.ROSE, palette.GOLD, palette.CORAL, palette.ROSE, palette.LILAC)):
        fx = x + 6 + i * 32
        out += svg.path(svg.scalloped(fx, y + 142, 22, 18, 7, i), "#5FBF77")
        out += svg.path(svg.scalloped(fx, y + 132, 12, 12, 5, i * 0.7, 0.5), c)
    return out


def _planter(d: svg.Drawing, x: float, y: float, size: float) -> str:
    pot = f"M{x - size * 0.7},{y - size}h{size * 1.4}l{-size * 0.2},{size}h{-size}z"
    out = base.soft_shadow(d, x, y, size * 0.9, size * 0.2)
    out += svg.path(pot, palette.CORAL, base.line(palette.CORAL), 3)
    cy = y - size * 1.7
    out += svg.path(svg.scalloped(x, cy, size * 0.9, size * 0.95, 9, 0.5), colour.shade("#6CC47A", 0.4))
    out += svg.path(svg.scalloped(x - 5, cy - 6, size * 0.8, size * 0.85, 9, 0.5), "#6CC47A")
    for i in range(5):
        a = i * 1.3
        out += svg.circle(
            x + math.cos(a) * size * 0.5, y - size * 1.7 + math.sin(a) * size * 0.5, size * 0.13, palette.BLUSH
        )
    return out


def _lamp(x: float, y: float) -> str:
    post = colour.shade(palette.VIOLET, 0.3)
    out = svg.rect(x - 9, y - 520, 18, 520, post, 8)
    out += svg.rect(x - 26, y - 30, 52, 30, post, 10)
    out += svg.circle(x, y - 560, 70, "#FFF1C4", opacity=0.35)
    out += svg.path(f"M{x - 34},{y - 520}h68l-12,-70h-44z", post)
    out += svg.rect(x - 22, y - 586, 44, 60, "#FFF1C4", 10)
    return out


def _pavement(d: svg.Drawing) -> str:
    out = svg.rect(0, PAVEMENT, W, H - PAVEMENT, d.vertical("#F4D6C8", "#E8BFB4"))
    out += svg.rect(0, PAVEMENT - 8, W, 26, "#FBE6DC")
    for row, y in enumerate(range(PAVEMENT + 60, H, 90)):
        out += svg.stroke(f"M0,{y}H{W}", "#DDAFA6", 3, 0.6)
        for x in range(-60 + (row % 2) * 90, W, 180):
            out += svg.stroke(f"M{x},{y - 90}V{y}", "#DDAFA6", 3, 0.45)
    return out


def _building(d: svg.Drawing) -> str:
    x0, x1, top = 120, 960, 760
    wall = colour.mix(palette.BLUSH, palette.WHITE, 0.25)
    out = base.soft_shadow(d, 540, PAVEMENT, 480, 40, 0.35)
    out += svg.rect(x0, top, x1 - x0, PAVEMENT - top, d.linear([(0, colour.lighten(wall, 0.2)), (1, wall)], 0, 0, 1, 0))
    out += svg.rect(x1 - 60, top, 60, PAVEMENT - top, colour.multiply(wall, "#E9D3EE"))
    out += svg.path(f"M{x0},{top}H{x1}V{PAVEMENT}H{x0}z", None, base.line(palette.BLUSH), 5)
    # Cornice and roof line.
    out += svg.rect(x0 - 30, top - 46, x1 - x0 + 60, 60, palette.BERRY, 18, base.line(palette.BERRY), 4)
    out += svg.stroke(f"M{x0 - 10},{top - 30}H{x1 + 10}", colour.lighten(palette.BERRY, 0.4), 6, 0.7)
    for i in range(14):
        out += svg.circle(x0 - 10 + i * ((x1 - x0 + 20) / 13), top + 24, 9, palette.GOLD)
    # The sign: a round badge with scissors and a heart; the logo above carries the name.
    out += svg.circle(540, top - 40, 96, palette.WHITE, base.line(palette.ROSE), 6)
    out += svg.circle(540, top - 40, 78, d.vertical(palette.ROSE, palette.BERRY))
    blade = "M-8,0C-20,-30 -14,-52 0,-62C4,-44 6,-22 8,0z"
    scissors = svg.group(svg.path(blade, palette.WHITE), -6, 10, rotate=-24) + svg.group(
        svg.path(blade, palette.WHITE), 6, 10, rotate=24
    )
    scissors += svg.circle(-20, 26, 16, None, palette.WHITE, 7) + svg.circle(20, 26, 16, None, palette.WHITE, 7)
    out += svg.group(scissors, 540, top - 44, 1.1)
    out += base.glint(600, top - 100, 16)
    out += _upper_window(d, 210, top + 70) + _upper_window(d, 470, top + 70) + _upper_window(d, 730, top + 70)
    out += _awning(d, 170, 910, 1070)
    out += _shop_window(d, 200, 1230, 420, 300)
    out += _door(d, 690, 1226, 200, PAVEMENT - 1226)
    return out


def storefront(d: svg.Drawing, with_sparkles: bool = True) -> str:
    """The whole picture, W x H."""
    out = _sky(d) + _cloud(180, 330, 1.3) + _cloud(640, 200, 0.9, 0.8) + _cloud(930, 450, 1.1)
    out += _skyline(d)
    out += _tree(60, PAVEMENT + 10, 120) + _tree(1030, PAVEMENT + 10, 130)
    out += _building(d)
    out += _pavement(d)
    out += _lamp(70, PAVEMENT + 90)
    out += _planter(d, 660, PAVEMENT + 40, 52) + _planter(d, 930, PAVEMENT + 40, 52)
    if with_sparkles:
        for x, y, r in ((140, 560, 22), (300, 180, 14), (960, 250, 18), (470, 620, 12), (700, 980, 16), (150, 980, 12)):
            out += base.glint(x, y, r, opacity=0.9)
    return out
