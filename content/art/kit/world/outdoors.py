"""The street and garden: trees, blossom trees, bushes, lamp posts, a parked car, kerbs and ground textures."""

from __future__ import annotations

import math
import random

from .. import colour, palette, svg
from . import props
from .stage import Stage

LEAF_GREEN = "#6CC97C"
BLOSSOM = "#FFA9C6"
TRUNK = "#B9795A"
LAMP = "#5B5C9E"


def tree(s: Stage, c: str, flowers: str | None = None) -> str:
    """A round tree of scalloped clumps; a blossom tree gets small flowers over its crown."""
    out = s.soft_shadow(0.1, 0.05, 90, 40, 0.42, palette.SHADOW_ON_GRASS)
    trunk = "M-15,2Q-7,-20 -9,-70L-30,-104L-20,-108L0,-84L20,-112L29,-106L10,-68Q8,-20 16,2Q0,10 -15,2Z"
    crown = s.blob(trunk, TRUNK, 6, 0)
    deep = colour.shade(c, 0.55)
    lit = colour.mix(c, "#FFFBC8" if c == LEAF_GREEN else "#FFFFFF", 0.36)
    for a, b, u, v, lit_clump in ((0, -150, 82, 62, False), (-44, -134, 42, 34, True), (44, -138, 42, 35, True), (0, -188, 54, 42, True), (-4, -132, 40, 30, True)):
        d = svg.scalloped(a, b, u, v, 11 if not lit_clump else 9, a * 0.1, 0.62)
        crown += svg.path(d, deep)
        if lit_clump:
            crown += s.clip(svg.path(d, "#000"), svg.group(svg.path(d, c), -5, -9) + svg.path(svg.scalloped(a - u * 0.25, b - v * 0.45, u * 0.55, v * 0.42, 7, 1, 0.62), lit))
    for i in range(15):
        angle, q = i * 2.4, math.sqrt((i + 0.5) / 15)
        px, py = 70 * q * math.cos(angle), -158 + 54 * q * math.sin(angle)
        crown += svg.group(props.flower(flowers, 4), px, py) if flowers else svg.group(svg.ellipse(0, 0, 5, 2.6, colour.lighten(lit, 0.25)), px, py, rotate=-35, opacity=0.7)
    return out + s.at(crown)


def bush(s: Stage, flowers: str | None = palette.ROSE) -> str:
    d = svg.scalloped(0, -19, 33, 21, 9, 0.2, 0.62)
    body = svg.path(d, colour.shade(LEAF_GREEN, 0.55)) + s.clip(svg.path(d, "#000"), svg.group(svg.path(d, LEAF_GREEN), -4, -7) + svg.path(svg.scalloped(-8, -30, 18, 9, 6), "#A4E28E"))
    if flowers:
        body += "".join(svg.group(props.flower(flowers, 4), a, b) for a, b in ((-20, -20), (-2, -32), (18, -24), (2, -12)))
    return s.soft_shadow(0.05, 0, 46, 17, 0.4, palette.SHADOW_ON_GRASS) + s.at(body)


def flower_bed(s: Stage, colours) -> str:
    rnd = random.Random(3)
    out = s.on_floor(svg.rounded_rect(-40, -24, 80, 48, 20) and svg.path(svg.rounded_rect(-40, -24, 80, 48, 20), "#8FD27E"))
    for i, c in enumerate(colours * 3):
        out += s.at(svg.stroke("M0,0V-10", "#4FA65E", 2) + svg.group(props.flower(c, 5), 0, -12), rnd.uniform(-0.45, 0.45), rnd.uniform(-0.3, 0.3))
    return out


def lamp_post(s: Stage) -> str:
    c = LAMP
    post = s.blob("M-17,0Q-16,-12 -9,-16L-7,-48H7L9,-16Q16,-12 17,0Q0,11 -17,0Z", c, 5, 0) + s.blob(svg.rounded_rect(-4.5, -190, 9, 150, 3), c, 3, 0)
    post += svg.rect(-9, -54, 18, 7, palette.GOLD, 3) + svg.rect(-8, -176, 16, 6, palette.GOLD, 3) + svg.circle(0, -216, 66, s.glow("#FFF3B8"))
    post += svg.path("M-20,-236H20L13,-196H-13Z", s.drawing.vertical("#FFFCE6", "#FFD76E"), c, 4) + svg.stroke("M0,-236V-196", c, 2.5)
    post += s.blob("M-27,-234Q-10,-244 -6,-256H6Q10,-244 27,-234Q0,-227 -27,-234Z", c, 4, 0) + svg.circle(0, -260, 5, palette.GOLD) + svg.rect(-15, -197, 30, 8, c, 4)
    return s.soft_shadow(0.05, 0.02, 38, 16) + s.at(post)


def car(s: Stage, c: str = palette.GOLD) -> str:
    """A little hatchback parked along the kerb (its length runs along x)."""
    from .stage import convex_hull, ring

    x, y = -1.55, -0.72
    out = s.contact_shadow(x, y, 3.05, 1.45, 0.4, 0.45) + s.box(x, y, 3.1, 1.45, 12, 32, c, 0.42)
    low, high = ring(x + 0.22, y + 0.08, 2.1, 1.29, 0.3), ring(x + 0.5, y + 0.2, 1.42, 1.05, 0.3)
    mid = s.p(x + 2.1, y + 1.3)[0]
    glass_fill = s.gradient([(0, "#A8E2FA"), (1, "#6FB5E6")], mid - 20, 0, mid + 20, 0, True)
    out += svg.path(svg.polygon(convex_hull([s.p(a, b, 44) for a, b in low] + [s.p(a, b, 80) for a, b in high])), glass_fill)
    out += "".join(svg.stroke(svg.polygon([s.p(*low[i], 44), s.p(*high[i], 80)], close=False), palette.WHITE, 5) for i in (8, 25, 59))
    out += s.box(x + 0.44, y + 0.15, 1.54, 1.15, 78, 7, palette.WHITE, 0.33)
    for a in (0.72, 2.35):
        out += s.slab(True, svg.ellipse_path(0, -18, 18), x + a, y + 1.34, 0, 0.14, "#54466E", svg.circle(0, -18, 10.5, palette.WHITE) + svg.circle(0, -18, 5, c))
    lights = svg.circle(22, -31, 8, "#FFF9D0", palette.WHITE, 3) + svg.circle(71, -31, 8, "#FFF9D0", palette.WHITE, 3) + svg.rect(10, -18, 73, 8, palette.WHITE, 4)
    return out + s.on_y_wall(lights, x + 3.1, y + 1.45)


def kerb(s: Stage, tiles: int = 1) -> str:
    return s.box(0, -0.12, tiles, 0.24, -7, 9, "#F6EEF4", 0.03, outline=False)


def paving(stage, i, j):
    """Pavement slabs in a running bond."""
    tones_ = ["#EFE5EE", "#EFE5EE", "#E8DCEA", "#F4ECF2"]
    rnd = random.Random(i * 3 + j * 7)
    out = svg.rect(0, 0, 64, 64, "#D3C3DA")
    for row in range(2):
        off = 16 if row % 2 else 0
        for k in range(-1, 2):
            out += svg.rect(k * 32 + off + 1.2, row * 32 + 1.2, 29.6, 29.6, rnd.choice(tones_), 5)
    return out


def road(stage, i, j):
    out = svg.rect(0, 0, 64, 64, "#8F8BC0")
    if j % 2 == 0:
        out += svg.rect(8, 60, 40, 8, "#FFF3E4", 4)
    return out


def lawn(stage, i, j):
    rnd = random.Random(i * 11 + j * 5 + 1)
    out = svg.rect(0, 0, 64, 64, palette.GRASS) + (svg.rect(0, 0, 32, 64, "#B2E595") if i % 2 else "")
    for _ in range(3):
        a, b = rnd.uniform(6, 58), rnd.uniform(6, 58)
        out += svg.stroke(f"M{a:.0f},{b:.0f}l-3,-6m6,6l0,-8m3,8l3,-6", "#7FC877", 2.2)
    return out
