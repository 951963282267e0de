"""The salon's 21 pieces of equipment. Each is drawn once from a skin's tones, so every skin type comes for free;
pieces that people sit or lie in are split into the part behind them ("base") and the part in front ("front").
Each piece also names three ornament spots, filled as it levels up."""

from __future__ import annotations

import math
from dataclasses import dataclass

from .. import colour, palette, svg
from . import props
from .skins import CHROME, Tones
from .stage import Stage


@dataclass(frozen=True)
class Item:
    """One piece of equipment: footprint in tiles, height in pixels, default and recoloured hue, and its drawing."""

    id: str
    w: float
    d: float
    height: float
    base: str
    alternative: str
    draw: object  # (stage, tones) -> {part: shapes}
    ornament_spots: tuple  # three (x, y, z) floor points, ornament index 0, 1, 2


# ---- shared pieces -------------------------------------------------------------------------------------------


def counter(s: Stage, x, y, w, d, t: Tones, face=""):
    """A shop counter: plinth, panelled front, white top."""
    out = s.contact_shadow(x, y, w, d) + s.box(x + 0.04, y + 0.04, w - 0.08, d - 0.08, 0, 6, t.trim, 0.2)
    out += s.box(x, y, w, d, 5, 42, t.body, 0.25)
    grooves = "".join(svg.stroke(f"M{a},-43v34", colour.lighten(t.body, 0.3), 3) for a in range(16, int(w * 64) - 10, 12))
    out += s.on_x_wall(grooves + face, x, y + d)
    return out + s.box(x - 0.06, y - 0.06, w + 0.12, d + 0.12, 46, 8, t.light, 0.3)


def seat_cushion(s: Stage, x, y, w, d, z, c):
    return s.box(x, y, w, d, z, 10, colour.lighten(c, 0.12), 0.16)


def armchair(s: Stage, x, y, c, trim, facing_viewer=True):
    """A soft armchair facing the viewer: back and seat behind the sitter, the near arm in front."""
    back = s.contact_shadow(x - 0.45, y - 0.45, 0.9, 0.9) + "".join(s.cylinder(x + a, y + b, 0.05, 0, 8, trim) for a, b in ((-0.35, 0.35), (0.35, 0.35), (0.35, -0.35)))
    back += s.slab(True, svg.rounded_rect(0, -60, 58, 56, 18), x - 0.45, y - 0.46, 6, 0.2, c)
    back += s.box(x - 0.42, y - 0.3, 0.84, 0.74, 8, 16, c, 0.18) + seat_cushion(s, x - 0.32, y - 0.22, 0.64, 0.6, 24, c)
    # An arm's outline runs from its front end back along y, so it starts at the seat's front edge.
    back += s.slab(False, svg.rounded_rect(0, -34, 56, 34, 12), x - 0.5, y + 0.42, 8, 0.16, c)
    front = s.slab(False, svg.rounded_rect(0, -34, 56, 34, 12), x + 0.34, y + 0.42, 8, 0.16, c)
    return back, front


def sofa(s: Stage, x, y, length, c, trim):
    """A sofa along y, facing +x (the viewer's lower right): back, cushions, arms; the near arm is the front part."""
    back = s.contact_shadow(x, y, 1.05, length) + "".join(s.cylinder(x + a, y + b, 0.05, 0, 9, trim) for a in (0.15, 0.9) for b in (0.15, length - 0.15))
    tufts = "".join(svg.stroke(f"M{(length * 64 - 8) * (k + 1) / 6},-58v30", colour.shade(c, 0.55), 1.8) for k in range(5))
    back += s.slab(False, svg.rounded_rect(0, -66, length * 64 - 8, 60, 22), x, y + length - 0.06, 2, 0.26, c, tufts)
    back += s.box(x + 0.1, y + 0.05, 0.92, length - 0.1, 8, 13, c, 0.1)
    arm = svg.rounded_rect(0, -38, 62, 38, 13)
    back += s.slab(True, arm, x + 0.08, y, 8, 0.24, c)
    seats = max(1, round(length / 1.2))
    step = (length - 0.48) / seats
    back += "".join(s.box(x + 0.28, y + 0.24 + i * step, 0.8, step - 0.02, 20, 9, colour.lighten(c, 0.12), 0.14) for i in range(seats))
    front = s.slab(True, arm, x + 0.08, y + length - 0.24, 8, 0.24, c)
    return back, front


def chrome_base(s: Stage, x, y, trim):
    return s.soft_shadow(x, y, 54, 25) + s.cylinder(x, y, 0.4, 0, 5, trim) + s.cylinder(x, y, 0.08, 5, 16, trim)


def mirror(s: Stage, x, y, w, h, z, frame, reflection=""):
    """An arched mirror on the wall plane behind the piece (facing lower left)."""
    d = f"M0,0V{-h + w / 2}a{w / 2},{w / 2} 0 0 1 {w},0V0Z"
    from .building import framed, glass

    face = framed(s, d, glass(s, 0, -h, w, h, reflection), frame, 7)
    return s.on_x_wall(face, x, y, z)


# ---- the pieces ----------------------------------------------------------------------------------------------


def reception(s: Stage, t: Tones):
    emblem = svg.circle(70, -25, 15, palette.WHITE, t.trim, 3) + svg.group(svg.path(svg.HEART, palette.BERRY), 70, -24, scale=0.46)
    base = counter(s, -1.2, -0.42, 2.4, 0.84, t, emblem)
    base += s.box(0.35, -0.3, 0.42, 0.3, 54, 3, CHROME, 0.04) + s.slab(True, svg.rounded_rect(0, -30, 42, 28, 5), 0.22, -0.1, 58, 0.06, palette.LILAC, svg.group(svg.path(svg.HEART, palette.WHITE), 21, -16, scale=0.3))
    base += s.at(svg.ellipse(0, 0, 9, 4, t.trim) + svg.path("M-8,0Q-8,-12 0,-12Q8,-12 8,0Z", t.trim, colour.outline(t.trim), 1.5) + svg.circle(0, -14, 2.5, t.trim), -0.6, 0.0, 54)
    return {"base": base}


def cash_register(s: Stage, t: Tones):
    base = counter(s, -0.85, -0.4, 1.7, 0.8, t)
    x, y, z = -0.2, -0.3, 54
    base += s.box(x, y, 0.72, 0.6, z, 11, palette.TEAL, 0.07)
    base += s.slab(False, "M0,0V-6L24,-20H34V0Z", x + 0.05, y + 0.56, z + 11, 0.62, palette.MINT)
    for i in range(4):
        for j in range(3):
            base += s.at(svg.ellipse(0, 0, 3.4, 2.4, palette.ROSE if i == 3 else "#FFFFFF"), x + 0.14 + i * 0.145, y + 0.5 - j * 0.115, z + 20 + j * 4.3)
    screen = svg.rect(3, -14, 28, 11, "#2E5560", 2) + f'<text x="8" y="-5" font-family="Quicksand" font-weight="bold" font-size="10" fill="#C9FFD0">120</text>'
    base += s.slab(True, svg.rounded_rect(0, -17, 34, 17, 4), x + 0.1, y + 0.04, z + 30, 0.1, palette.TEAL, screen)
    base += "".join(s.cylinder(-0.55, 0.05, 0.11, z + i * 4, 3.5, palette.GOLD) for i in range(3))
    return {"base": base}


def manicure_table(s: Stage, t: Tones):
    base = s.contact_shadow(-1.05, -0.42, 2.1, 0.84) + "".join(s.cylinder(-0.9, b, 0.045, 0, 40, t.trim) for b in (-0.28, 0.28))
    base += s.box(0.38, -0.38, 0.62, 0.76, 0, 40, t.body, 0.1)
    base += s.on_x_wall("".join(svg.rect(5, a, 29, 14, colour.lighten(t.body, 0.4), 4) + svg.circle(19.5, a + 7, 2.4, t.trim) for a in (-36, -19)), 0.38, 0.38)
    base += s.box(-1.1, -0.45, 2.2, 0.9, 39, 8, t.trim, 0.24, t.light) + s.box(-0.3, -0.12, 0.62, 0.36, 47, 5, palette.LILAC, 0.14)
    base += "".join(s.at(props.bottle(c), 0.88 + a, b, 47, 0.95) for a, b, c in ((0, -0.22, palette.VIOLET), (-0.26, -0.05, palette.ALERT), (0.05, 0.08, palette.GOLD), (-0.2, 0.28, palette.TEAL)))
    lamp = s.at(svg.ellipse(0, 0, 11, 5, t.trim) + svg.stroke("M0,0L-6,-30L14,-52", colour.shade(t.trim, 0.4), 4) + svg.group(s.blob("M-15,7C-15,-14 15,-14 15,7Z", t.accent, 3, 0) + svg.ellipse(0, 7, 15, 4, "#FFF9D0"), 19, -53, rotate=-18), -0.9, -0.05, 47)
    stool = s.soft_shadow(-0.1, 0.95, 36, 17) + s.cylinder(-0.1, 0.95, 0.25, 0, 4, t.trim) + s.cylinder(-0.1, 0.95, 0.05, 4, 18, t.trim) + s.cylinder(-0.1, 0.95, 0.33, 20, 10, t.soft)
    return {"base": base + lamp, "stool": stool}


def hairdress_table(s: Stage, t: Tones):
    station = mirror(s, -0.62, -0.55, 80, 118, 58, t.trim)
    station += s.at(props.bulbs(s, [(a, -b) for a, b in ((0, 76), (0, 104), (0, 132), (12, 164), (40, 176), (68, 164), (80, 132), (80, 104), (80, 76))]), -0.62, -0.55)
    station += s.contact_shadow(-0.85, -0.55, 1.7, 0.5) + "".join(s.cylinder(a, -0.1, 0.04, 0, 22, t.trim) for a in (-0.72, 0.72))
    station += s.box(-0.82, -0.55, 1.64, 0.46, 20, 22, palette.WHITE, 0.08) + s.box(-0.87, -0.57, 1.74, 0.52, 42, 5, t.body, 0.1)
    station += s.at(props.bottle(palette.VIOLET, 1), -0.68, -0.3, 47) + s.at(props.bottle(palette.CORAL, 1), 0.5, -0.36, 47) + s.at(props.bottle(palette.TEAL, 2), 0.72, -0.25, 47)
    chair = chrome_base(s, 0, 0.55, CHROME) + s.box(-0.42, 0.13, 0.84, 0.84, 18, 13, t.soft, 0.22)
    chair += s.slab(True, svg.rounded_rect(0, -48, 58, 48, 16), -0.45, 0.08, 22, 0.16, t.soft)
    front = s.box(-0.52, 0.19, 0.16, 0.76, 30, 17, t.soft, 0.08) + s.box(0.36, 0.19, 0.16, 0.76, 30, 17, t.soft, 0.08)
    return {"base": station + chair, "front": front}


def visagiste_table(s: Stage, t: Tones):
    face = svg.circle(40, -70, 40, palette.WHITE, t.trim, 3) + svg.circle(40, -70, 33, s.drawing.vertical("#BFE9FB", "#F0FBFF"))
    face += svg.path("M16,-58L58,-92v10L16,-48Z", "#FFFFFF", opacity=0.45)
    base = s.contact_shadow(-0.8, -0.55, 1.6, 0.6) + s.box(-0.8, -0.55, 1.6, 0.6, 0, 46, t.body, 0.12)
    base += s.on_x_wall("".join(svg.rect(8 + k * 34, -38, 28, 24, colour.lighten(t.body, 0.35), 4) + svg.circle(22 + k * 34, -26, 2.4, t.trim) for k in range(3)), -0.8, 0.05)
    base += s.box(-0.84, -0.58, 1.68, 0.66, 46, 5, t.light, 0.1)
    base += s.rod((0.125, -0.47, 51), (0.125, -0.47, 104), t.trim, 6) + s.on_x_wall(face, -0.5, -0.5, 70)
    base += s.at(props.bulbs(s, props.ring_points(40, -70, 46, 46, 9, 3.6, 5.8)), -0.5, -0.5, 70)
    base += "".join(s.at(c, a, -0.3, 51) for a, c in ((-0.6, props.bottle(palette.ROSE, 2)), (-0.3, props.bottle(palette.BERRY, 0)), (0.5, props.bottle(palette.GOLD, 1))))
    base += s.at(svg.rect(-10, -22, 8, 22, palette.INK, 2) + svg.rect(2, -18, 7, 18, palette.CORAL, 2) + svg.rect(-12, -4, 24, 5, t.trim, 2), 0.2, -0.3, 51)
    stool = s.soft_shadow(0, 0.55, 36, 17) + s.cylinder(0, 0.55, 0.05, 0, 22, t.trim) + s.cylinder(0, 0.55, 0.35, 22, 10, t.soft)
    return {"base": base, "stool": stool}


def pedicure_table(s: Stage, t: Tones):
    """The throne faces the basin at the back, where the pedicurist sits facing the room: the sitter is seen from
    behind, her back hidden by the tall chair back, her feet in the water."""
    c = t.soft
    base = s.contact_shadow(-0.65, -1.05, 1.3, 2.05) + s.box(-0.62, -1.04, 1.24, 2, 0, 9, t.light, 0.3) + s.box(-0.52, -0.1, 1.04, 1, 9, 17, t.light, 0.15)
    base += s.box(-0.48, -0.12, 0.96, 0.8, 26, 13, c, 0.18)
    base += s.cylinder(0, -0.52, 0.46, 9, 15, palette.WHITE) + s.on_floor(svg.circle(0, 0, 24, "#58C4EE") + svg.circle(2, 2, 21, "#9BE6FF"), 0, -0.52, 24)
    base += s.at("".join(svg.circle(a, b, r, "#FFFFFF", "#BFE9FB", 1) for a, b, r in ((-12, -2, 7), (-2, -3, 6), (8, 0, 7), (18, 1, 7))), 0, -0.52, 24)
    back = s.slab(True, svg.rounded_rect(0, -98, 74, 98, 30), -0.58, 0.66, 24, 0.26, c, svg.stroke(svg.rounded_rect(8, -90, 58, 84, 24), colour.lighten(c, 0.5), 2))
    arm = svg.rounded_rect(0, -30, 50, 30, 12)
    front = s.slab(False, arm, -0.64, 0.68, 26, 0.18, c) + s.slab(False, arm, 0.46, 0.68, 26, 0.18, c) + back
    return {"base": base, "front": front}


def depilation_chair(s: Stage, t: Tones):
    base = s.contact_shadow(-0.5, -1.1, 1.0, 2.2) + s.box(-0.3, -0.6, 0.6, 1.2, 0, 22, t.trim, 0.08)
    base += s.box(-0.5, -0.4, 1.0, 1.5, 22, 14, t.body, 0.16) + s.box(-0.44, -0.34, 0.88, 1.38, 36, 6, t.soft, 0.16)
    base += s.slab(True, "M0,0V-40Q0,-56 16,-56H46Q62,-56 62,-40V0Z", -0.5, -0.62, 24, 0.22, t.body)
    base += s.box(-0.42, -0.6, 0.84, 0.3, 50, 6, palette.WHITE, 0.1)
    lamp = treatment_lamp(s, (0.78, -0.95), (0.12, -0.3), 124, t)
    trolley = s.contact_shadow(0.68, -0.28, 0.45, 0.45) + s.box(0.68, -0.28, 0.45, 0.45, 0, 40, palette.WHITE, 0.06)
    trolley += s.at(props.bottle(palette.ROSE, 1), 0.82, -0.12, 40) + s.at(props.bottle(palette.GOLD, 2), 0.98, 0.02, 40)
    front = s.box(-0.56, 0.3, 0.12, 0.6, 36, 12, t.body, 0.05)
    return {"base": base + lamp + trolley, "front": front}


def treatment_lamp(s: Stage, foot, head, height, t: Tones):
    """A floor lamp on a stand whose arm reaches over the couch: foot and head are floor points, height in pixels."""
    (fx, fy), (hx, hy) = foot, head
    out = s.soft_shadow(fx, fy, 20, 9) + s.cylinder(fx, fy, 0.16, 0, 5, t.trim)
    out += s.rod((fx, fy, 5), (fx, fy, height), t.trim, 5) + s.at(svg.circle(0, 0, 4.5, t.trim, colour.outline(t.trim), 1.2), fx, fy, height)
    out += s.rod((fx, fy, height), (hx, hy, height + 6), t.trim, 4)
    beam = svg.path("M-20,4L-34,70H34L20,4Z", s.gradient([(0, "#FFF6C8", 0.55), (1, "#FFF6C8", 0)]))
    head_art = beam + s.blob("M-22,4C-22,-16 22,-16 22,4Z", t.accent, 3, 2) + svg.ellipse(0, 4, 21, 5, "#FFF9D0") + svg.circle(0, -14, 4, t.trim)
    return out + s.at(head_art, hx, hy, height - 4)


def massage_table(s: Stage, t: Tones):
    base = s.contact_shadow(-0.55, -1.1, 1.1, 2.2) + "".join(s.cylinder(a, b, 0.05, 0, 30, t.trim) for a in (-0.4, 0.4) for b in (-0.95, 0.95))
    base += s.box(-0.5, -1.05, 1.0, 2.1, 30, 12, t.body, 0.18) + s.box(-0.46, -1.0, 0.92, 0.7, 42, 3, palette.WHITE, 0.12)
    base += s.on_floor(svg.ellipse(0, 0, 10, 6, colour.shade(t.body, 0.4)), 0, -0.85, 42)
    base += s.at(props.towel_roll(palette.WHITE), 0.0, 0.9, 42) + s.box(0.65, -0.3, 0.5, 0.5, 0, 34, t.light, 0.08)
    stones = "".join(svg.ellipse(a, b, 6, 3.5, "#6E5A7E") + svg.ellipse(a - 1, b - 1.5, 3, 1.2, "#A08FB2") for a, b in ((-8, -3), (6, -2), (-1, 2)))
    base += s.at(stones + props.vase_of_flowers(s, palette.SKY, 0.6), 0.9, -0.05, 34)
    return {"base": base}


def sauna(s: Stage, t: Tones):
    wood = t.body
    base = s.contact_shadow(-1.0, -1.0, 2.0, 2.0) + s.box(-1.0, -1.0, 2.0, 2.0, 0, 170, wood, 0.04)
    slats = "".join(svg.stroke(f"M0,{-y}H128", colour.shade(wood, 0.35), 2) for y in range(14, 170, 14))
    base += s.on_x_wall(slats, -1.0, 1.0) + s.on_y_wall(slats + svg.rect(0, -170, 128, 170, "#6A3570", opacity=0.12), 1.0, 1.0)
    base += s.box(-1.06, -1.06, 2.12, 2.12, 170, 10, t.accent, 0.06)
    # The thermometer by the door, its red column near the top.
    thermometer = svg.rect(88, -140, 18, 40, "#FFF3DC", 6, colour.shade(wood, 0.5), 2.5) + svg.stroke("M97,-132V-110", "#F3D9C4", 4)
    thermometer += svg.stroke("M97,-128V-110", palette.ALERT, 4) + svg.circle(97, -108, 4.5, palette.ALERT)
    base += s.on_y_wall(thermometer, 1.0, 1.0)
    base += s.at(svg.path("M-6,-10q-6,-10 0,-20q6,-10 0,-20M6,-10q-6,-10 0,-20q6,-10 0,-20", "none") + svg.stroke("M-6,0q-6,-10 0,-20q6,-10 0,-20M8,-4q-6,-10 0,-20q6,-10 0,-20", palette.WHITE, 3, 0.7), 0.6, -0.6, 185)
    door = svg.rounded_rect(26, -150, 64, 150, 10)
    door_face = svg.path(door, colour.shade(wood, 0.15), colour.shade(wood, 0.55), 3) + svg.rect(40, -128, 36, 46, "#FFE9B8", 6, colour.shade(wood, 0.55), 3) + svg.circle(80, -70, 4.5, t.trim)
    return {"base": base, "door": s.on_x_wall(door_face, -1.0, 1.0)}


def hydromassage_bath(s: Stage, t: Tones):
    def tub():
        out = s.box(-0.72, -1.02, 1.44, 2.04, 0, 40, t.body, 0.5)
        out += s.on_floor(svg.path(svg.rounded_rect(0, 0, 76, 114, 34), "#74C6F7"), -0.6, -0.9, 40)
        return out + s.on_floor(svg.path(svg.rounded_rect(8, 8, 60, 98, 28), "#A8E4FF"), -0.6, -0.9, 40)

    base = s.contact_shadow(-0.75, -1.05, 1.5, 2.1) + tub()
    base += s.cylinder(0.55, -0.95, 0.05, 40, 30, t.trim) + s.rod((0.55, -0.95, 70), (0.3, -0.95, 74), t.trim, 5)
    bubbles = "".join(svg.circle(a, b, r, "#FFFFFF", "#BFE9FB", 1) for a, b, r in ((-20, -4, 8), (-6, -6, 7), (8, -2, 8), (20, 0, 7), (-12, 6, 6), (4, 6, 6)))
    # The bather's body is under the water: the near part of the tub, water and all, is drawn again over it.
    (ax, ay), (bx, by) = s.p(-2, -0.25, 40), s.p(2, -0.25, 40)
    near = svg.polygon([(ax, ay), (bx, by), (bx, by + 400), (ax, ay + 400)])
    front = s.clip(svg.path(near, "#000"), tub()) + s.at(bubbles, 0, 0, 42)
    return {"base": base, "front": front}


def solarium(s: Stage, t: Tones):
    base = s.contact_shadow(-0.6, -1.15, 1.2, 2.3) + s.box(-0.55, -1.1, 1.1, 2.2, 0, 34, t.body, 0.45)
    base += s.on_floor(svg.path(svg.rounded_rect(6, 6, 58, 128, 26), "#C9F0FF") + "".join(svg.rect(14, y, 42, 5, "#8FE1FF", 2) for y in range(18, 130, 14)), -0.55, -1.1, 34)
    lid = s.box(-0.6, -1.15, 1.2, 2.3, 48, 26, t.body, 0.55, colour.lighten(t.body, 0.2))
    # Vents and the handle sit on the lid's long flat side, between its rounded ends.
    vents = "".join(svg.rect(8 + k * 16, -19, 10, 8, "#A9F0FF", 2, colour.shade(t.body, 0.4), 1) for k in range(4))
    lid += s.on_y_wall(vents, 0.6, 0.5, 48) + s.at(props.glow(s, 60, "#BDF2FF", 0.5), 0, 0, 44)
    lid += s.on_y_wall(svg.rect(14, -3, 44, 7, t.trim, 3.5, colour.outline(t.trim), 1.2), 0.6, 0.5, 46)
    return {"base": base + lid}


def pilling(s: Stage, t: Tones):
    base = s.contact_shadow(-1.0, -1.0, 2.0, 2.0) + s.cylinder(0, 0, 0.95, 0, 34, t.body)
    base += s.on_floor(svg.circle(0, 0, 56, "#6FCBF2") + svg.circle(-6, -6, 44, "#9BE0FA"), 0, 0, 34)
    base += "".join(s.at(props.fish(c, mirror=m), a, b, 36) for a, b, c, m in ((-0.3, -0.1, palette.CORAL, False), (0.2, -0.4, palette.GOLD, True), (0.35, 0.2, palette.ROSE, False), (-0.1, 0.45, palette.CORAL, True)))
    bench = s.box(-0.35, 0.85, 0.7, 0.45, 0, 30, t.soft, 0.12)
    # The near half of the tub's wall and rim, drawn again over the legs in the water.
    cx, cy = s.p(0, 0, 34)
    rx, ry = 56 * math.sqrt(2), 28 * math.sqrt(2)  # the water's circle, seen on the floor
    near_water = f"M{cx - rx:.2f},{cy:.2f}A{rx:.2f},{ry:.2f} 0 0 0 {cx + rx:.2f},{cy:.2f}Z"
    near_half = f"M{cx - 200:.2f},{cy:.2f}H{cx + 200:.2f}V{cy + 200:.2f}H{cx - 200:.2f}Z" + near_water
    front = s.clip(f'<path d="{near_half}" clip-rule="evenodd"/>', s.cylinder(0, 0, 0.95, 0, 34, t.body))
    # The bench stands outside the tub, nearer than its wall; its top is below a sitter.
    return {"base": base, "front": front + bench}


def couch_for_wraps(s: Stage, t: Tones):
    base = s.contact_shadow(-0.55, -1.1, 1.1, 2.2) + s.box(-0.5, -1.05, 1.0, 2.1, 0, 26, t.trim, 0.12)
    base += s.box(-0.46, -1.0, 0.92, 2.0, 26, 12, t.soft, 0.2)
    base += s.slab(True, "M0,0V-26Q0,-40 14,-40H50Q64,-40 64,-26V0Z", -0.5, -1.05, 30, 0.2, t.soft)
    foil = "".join(svg.stroke(f"M{a},2Q{a + 6},-10 {a + 12},2", "#F4F0FF", 3, 0.9) for a in range(-24, 24, 12))
    base += s.at(svg.ellipse(0, 0, 26, 9, "#D9F0E6") + foil, 0.0, 0.1, 40) + s.at(props.towel_roll(palette.MINT), 0.1, 0.85, 38)
    base += s.box(0.65, -0.6, 0.5, 0.5, 0, 30, palette.WHITE, 0.1) + s.at(props.bottle(palette.MINT, 2) + svg.group(props.bottle(palette.TEAL, 1), 14, 0), 0.9, -0.35, 30)
    return {"base": base}


def ads_banner(s: Stage, t: Tones):
    base = s.contact_shadow(-0.7, -0.2, 1.4, 0.4) + s.rod((-0.55, 0, 0), (-0.55, 0, 150), t.trim, 6) + s.rod((0.55, 0, 0), (0.55, 0, 150), t.trim, 6)
    board = svg.rect(0, -110, 140, 110, t.body, 10, colour.outline(t.body), 2.5) + svg.rect(8, -102, 124, 94, palette.WHITE, 6, colour.outline(t.body), 1.5)
    board += svg.group(svg.path(svg.HEART, palette.ROSE), 70, -60, scale=1.3) + svg.rect(30, -30, 80, 12, palette.GOLD, 6)
    base += s.on_x_wall(board, -0.55, 0, 40) + s.box(-0.65, -0.1, 1.3, 0.2, 150, 8, t.accent, 0.05)
    return {"base": base}


def cat_bed(s: Stage, t: Tones):
    base = s.soft_shadow(0, 0, 48, 22) + s.cylinder(0, 0, 0.5, 0, 18, t.body, t.soft)
    base += s.on_floor(svg.circle(0, 0, 24, colour.lighten(t.soft, 0.3)), 0, 0, 18)
    # The cushion stays empty: the cat in it is the "cat" skeleton, which the bed's view places.
    return {"base": base}


def rest_chair(s: Stage, t: Tones):
    back, front = armchair(s, 0, 0, t.soft, t.trim)
    return {"base": back, "front": front}


def rest_sofa(s: Stage, t: Tones):
    back, front = sofa(s, -0.5, -1.2, 2.4, t.soft, t.trim)
    return {"base": back, "front": front}


def second_floor_sofa(s: Stage, t: Tones):
    back, front = sofa(s, -0.5, -0.9, 1.8, t.soft, t.trim)
    back += s.at(svg.path(svg.scalloped(0, -14, 14, 12, 8), palette.WHITE) + svg.group(props.heart(palette.ROSE, 0.4), 0, -14), 0.05, -0.3, 30)
    return {"base": back, "front": front}


def visitors_chair(s: Stage, t: Tones):
    base = s.soft_shadow(0, 0, 34, 16) + "".join(s.cylinder(a, b, 0.035, 0, 24, t.trim) for a, b in ((-0.25, -0.25), (0.25, -0.25), (-0.25, 0.25), (0.25, 0.25)))
    base += s.box(-0.32, -0.32, 0.64, 0.64, 24, 8, t.soft, 0.14) + s.slab(True, svg.rounded_rect(0, -40, 42, 40, 14), -0.33, -0.34, 30, 0.1, t.soft)
    return {"base": base}


def visitors_sofa(s: Stage, t: Tones):
    back, front = sofa(s, -0.5, -1.5, 3.0, t.soft, t.trim)
    return {"base": back, "front": front}


def tips_tumba(s: Stage, t: Tones):
    base = s.contact_shadow(-0.4, -0.4, 0.8, 0.8) + s.box(-0.38, -0.38, 0.76, 0.76, 0, 40, t.body, 0.1, t.light)
    base += s.on_x_wall(svg.rect(6, -34, 36, 24, colour.lighten(t.body, 0.35), 4) + svg.circle(24, -22, 2.6, t.trim), -0.38, 0.38)
    jar = svg.path("M-12,-30H12V-4Q12,2 6,2H-6Q-12,2 -12,-4Z", "#DDF4FF", "#9FD4F0", 2) + "".join(svg.circle(a, b, 5, palette.GOLD, colour.outline(palette.GOLD), 1) for a, b in ((-5, -6), (5, -8), (0, -14)))
    jar += svg.rect(-13, -34, 26, 6, t.trim, 3) + svg.group(props.heart(palette.ROSE, 0.32), 0, -22)
    return {"base": base + s.at(jar, 0, 0, 40)}


ITEMS = (
    Item("Reception", 2.5, 1.0, 110, palette.ROSE, palette.VIOLET, reception, ((-0.9, -0.2, 54), (0.9, -0.2, 54), (-1.2, 0.45, 0))),
    Item("HairdressTable", 1.8, 2.0, 260, palette.CORAL, palette.SKY, hairdress_table, ((-0.6, -0.35, 47), (0.1, -0.35, 47), (0.95, -0.4, 0))),
    Item("ManicureTable", 2.3, 2.2, 130, palette.ROSE, palette.TEAL, manicure_table, ((0.3, -0.3, 47), (-0.6, 0.25, 47), (1.15, 0.5, 0))),
    Item("PedicureTable", 1.5, 2.2, 150, palette.ROSE, palette.SKY, pedicure_table, ((-0.6, -1.1, 0), (0.6, 0.8, 34), (0.7, -1.1, 0))),
    Item("CouchForWraps", 1.8, 2.3, 110, palette.MINT, palette.LILAC, couch_for_wraps, ((0.9, -0.5, 30), (-0.3, -0.9, 40), (0.9, 0.9, 0))),
    Item("DepilationChair", 2.0, 2.3, 160, palette.SKY, palette.ROSE, depilation_chair, ((1.05, 0.5, 40), (-0.6, -0.9, 0), (0.9, -0.9, 0))),
    Item("HydromassageBath", 1.7, 2.2, 110, palette.WHITE, palette.MINT, hydromassage_bath, ((-0.55, -0.9, 40), (0.75, -0.3, 0), (0.75, 0.8, 0))),
    Item("MassageTable", 2.0, 2.3, 110, palette.LILAC, palette.MINT, massage_table, ((0.9, -0.3, 34), (-0.6, -0.95, 0), (0.8, 0.8, 0))),
    Item("Pilling", 2.1, 2.4, 90, palette.SKY, palette.MINT, pilling, ((-0.9, 0.6, 0), (0.9, -0.6, 0), (0.6, 0.9, 0))),
    Item("Sauna", 2.2, 2.2, 240, palette.WOOD, "#E8A87C", sauna, ((1.15, 0.4, 0), (-0.3, 1.15, 0), (0.6, -0.6, 180))),
    Item("Solarium", 1.5, 2.4, 110, palette.VIOLET, palette.SKY, solarium, ((0.75, -0.9, 0), (0.75, 0.9, 0), (0.0, 0.3, 74))),
    Item("VisagisteTable", 1.8, 1.6, 230, palette.BLUSH, palette.LILAC, visagiste_table, ((-0.15, -0.3, 51), (0.7, -0.3, 51), (0.95, 0.3, 0))),
    Item("AdsBanner", 1.5, 0.5, 200, palette.BERRY, palette.TEAL, ads_banner, ((-0.75, 0.1, 0), (0.75, 0.1, 0), (0.0, 0.0, 158))),
    Item("CatBed", 1.1, 1.1, 70, palette.LILAC, palette.CORAL, cat_bed, ((0.45, -0.45, 0), (-0.5, 0.5, 0), (0.55, 0.45, 0))),
    Item("RestChair", 1.1, 1.1, 80, palette.GOLD, palette.TEAL, rest_chair, ((0.5, -0.5, 0), (-0.55, 0.5, 0), (0.5, 0.55, 0))),
    Item("RestSofa", 1.2, 2.6, 90, palette.TEAL, palette.GOLD, rest_sofa, ((0.0, -1.35, 0), (0.0, 1.35, 0), (-0.35, 0.0, 70))),
    Item("SecondFloorSofa", 1.2, 2.0, 90, palette.VIOLET, palette.ROSE, second_floor_sofa, ((0.0, -1.05, 0), (0.0, 1.05, 0), (-0.35, 0.3, 70))),
    Item("VisitorsChair", 0.8, 0.8, 80, palette.CORAL, palette.LILAC, visitors_chair, ((0.42, -0.3, 0), (-0.42, 0.3, 0), (0.0, 0.0, 72))),
    Item("VisitorsSofa", 1.2, 3.2, 90, palette.ROSE, palette.MINT, visitors_sofa, ((0.0, -1.65, 0), (0.0, 1.65, 0), (-0.35, 0.0, 70))),
    Item("TipsTumba", 0.8, 0.8, 90, palette.GOLD, palette.LILAC, tips_tumba, ((0.4, -0.45, 0), (-0.45, 0.4, 0), (0.45, 0.45, 0))),
    Item("CashRegister", 1.8, 1.0, 110, palette.VIOLET, palette.ROSE, cash_register, ((0.55, 0.0, 54), (-0.6, -0.1, 54), (-0.9, 0.45, 0))),
)


def item(item_id: str) -> Item:
    return next(i for i in ITEMS if i.id == item_id)


def ornament(s: Stage, index: int, t: Tones) -> str:
    """Ornament 0 is a vase of flowers, 1 a trio of bottles, 2 a potted plant (or a bow, if it sits up high)."""
    if index == 0:
        return props.vase_of_flowers(s, t.accent if t.accent != t.body else palette.SKY, 0.8)
    if index == 1:
        return props.bottle(t.body, 1) + svg.group(props.bottle(t.trim, 2), 12, 2) + svg.group(props.bottle(palette.ROSE, 0), -11, 2)
    return props.potted_plant(s, t.body, 0.62)


def item_sprites(piece: Item, skin: str):
    """Every part of a piece in one skin type, and its three ornaments. All of them share the piece's pivot, the
    centre of its footprint on the floor, so the game places them at the same point."""
    from .skins import tones
    from .stage import stage_for, Stage

    t = tones(skin, piece.base, piece.alternative)
    for part, shapes in piece.draw(_probe(piece), t).items():
        stage = stage_for(piece.w, piece.d, piece.height)
        drawn = piece.draw(stage, t)[part]
        yield stage.sprite(f"{piece.id}/{skin}/{part}", drawn)
    for index, (x, y, z) in enumerate(piece.ornament_spots):
        sx, sy = (x - y) * 64, (x + y) * 32 - z
        stage = Stage(80, 96, (40 - sx, 86 - sy))
        yield stage.sprite(f"{piece.id}/{skin}/ornament_{index}", stage.at(ornament(stage, index, t), x, y, z))


def _probe(piece: Item):
    from .stage import stage_for

    return stage_for(piece.w, piece.d, piece.height)
