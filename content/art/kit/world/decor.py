"""Decor: the pieces that dress the rooms (cabinets, screens, plants, aquarium...), what hangs on the walls (posters,
mirrors, shelves of bottles), rugs, the construction site and the boxes and dust sheets of a closed area.

A standing piece is drawn on a Stage whose pivot is the centre of its footprint on the floor. A wall piece is a flat
face hung on a wall: its pivot is the middle of the stretch of wall it covers, on the floor line, and it comes in
both facings (`_x` on walls that run along x, `_y` on walls that run along y). A flat piece lies on the floor.
"""

from __future__ import annotations

import math
from dataclasses import dataclass

from .. import colour, palette, svg
from ..sprite import Sprite
from . import building, equipment, props
from .skins import CHROME, DECOR_SUFFIXES, Tones, partner, tones
from .stage import Stage, stage_for

WOOD = palette.WOOD
PAPER = palette.WHITE


@dataclass(frozen=True)
class Piece:
    """A standing piece: footprint w x d tiles, height in pixels, its base colour and its drawing (stage, tones)."""

    id: str
    w: float
    d: float
    height: float
    base: str
    draw: object

    def sprite(self, skin="default") -> Sprite:
        stage = stage_for(self.w, self.d, self.height)
        return stage.sprite(variant_id(self.id, skin), self.draw(stage, tones(skin, self.base, partner(self.base))))


@dataclass(frozen=True)
class WallPiece:
    """A flat face hung on a wall: width and height in pixels, the height of its lower edge, its drawing (stage, c)."""

    id: str
    width: float
    height: float
    lift: float
    base: str
    draw: object

    def sprites(self, skin="default"):
        base = tones(skin, self.base, partner(self.base)).body if skin != "default" else self.base
        for facing, along_x in (("x", True), ("y", False)):
            half = self.width / 128  # tiles either side of the pivot
            top = self.lift + self.height + 16
            stage = Stage(self.width + 40, top + self.width / 4 + 24, (self.width / 2 + 20, top + self.width / 4 + 4))
            face = self.draw(stage, base)
            if along_x:
                shapes = stage.on_x_wall(face, -half, 0, self.lift)
            else:
                shapes = stage.on_y_wall(face, 0, half, self.lift)
            yield stage.sprite(f"{variant_id(self.id, skin)}_{facing}", shapes)


def variant_id(piece_id: str, skin: str) -> str:
    """A decor variant is named after its class: "ManicureShkaf", "ManicureShkaf_WhiteGold"."""
    return piece_id if skin == "default" else f"{piece_id}_{DECOR_SUFFIXES[skin]}"


# ---- shared parts --------------------------------------------------------------------------------------------


def drawers(s: Stage, x, y, w, h, z, c, rows=2, columns=1, along_x=True) -> str:
    """Drawer fronts with gold knobs on the lit front face of a box whose near corner is (x, y)."""
    width = w * 64
    cell_w, cell_h = width / columns, (h - 6) / rows
    face = ""
    for i in range(columns):
        for j in range(rows):
            fx, fy = i * cell_w + 4, -h + 3 + j * cell_h
            face += svg.rect(fx, fy, cell_w - 8, cell_h - 5, colour.lighten(c, 0.35), 4, colour.shade(c, 0.25), 1.2)
            face += svg.circle(fx + (cell_w - 8) / 2, fy + (cell_h - 5) / 2, 2.6, palette.GOLD, colour.outline(palette.GOLD), 0.8)
    plane = s.on_x_wall if along_x else s.on_y_wall
    return plane(face, x, y, z)


def cabinet(s: Stage, x, y, w, d, h, c, front="", top=None) -> str:
    """A cabinet on short feet with its front on the lit face; front is flat art in that face's space."""
    out = s.contact_shadow(x, y, w, d)
    out += "".join(s.cylinder(x + a, y + b, 0.04, 0, 5, colour.shade(c, 0.5)) for a, b in ((0.08, d - 0.08), (w - 0.08, d - 0.08), (w - 0.08, 0.08)))
    out += s.box(x, y, w, d, 5, h - 5, c, 0.06, top)
    return out + s.on_x_wall(front, x, y + d, 5)


def glass_doors(c: str, width: float, height: float, shelves, stock) -> str:
    """Two glazed doors with shelves behind; stock(shelf_y, width) draws what stands on each shelf."""
    out = svg.rect(4, -height + 4, width - 8, height - 8, "#DDF4FF", 4, colour.shade(c, 0.4), 2)
    for y in shelves:
        out += svg.rect(6, y, width - 12, 3, colour.shade(c, 0.3)) + stock(y, width)
    out += svg.stroke(f"M{width / 2},{-height + 4}V-4", c, 3)
    out += svg.path(f"M8,{-height * 0.45}L{width * 0.42},{-height + 8}v14L8,{-height * 0.45 + 14}Z", "#FFFFFF", opacity=0.45)
    return out + svg.circle(width / 2 - 5, -height / 2, 2.4, palette.GOLD) + svg.circle(width / 2 + 5, -height / 2, 2.4, palette.GOLD)


def bottle_row(y, width, kinds=(0, 1, 0, 2, 0, 1)) -> str:
    step = (width - 16) / len(kinds)
    return "".join(
        svg.group(props.bottle(props.POLISH[(i * 3 + int(y)) % len(props.POLISH)], k), 12 + step * (i + 0.5), y, scale=0.62)
        for i, k in enumerate(kinds)
    )


def folded_towels(c: str, count=3) -> str:
    return "".join(
        svg.rect(-13, -8 - i * 7, 26, 7, colour.lighten(c, 0.2 * (i % 2)), 3, colour.outline(c), 1) for i in range(count)
    )


def candle(c=palette.CREAM) -> str:
    return svg.rect(-4, -14, 8, 14, c, 2, colour.outline(c), 1) + svg.path("M0,-22Q4,-17 0,-14Q-4,-17 0,-22Z", palette.GOLD)


def tabletop_lamp(s: Stage, shade_colour: str) -> str:
    return (
        svg.circle(0, -40, 30, s.glow("#FFF3B8", 0.6))
        + svg.ellipse(0, 0, 9, 4, palette.GOLD) + svg.rect(-1.8, -28, 3.6, 28, palette.GOLD)
        + s.blob("M-14,-26L-9,-48H9L14,-26Q0,-22 -14,-26Z", shade_colour, 3, 1.5)
    )


# ---- standing pieces -----------------------------------------------------------------------------------------


def manicure_equipment_box(s: Stage, t: Tones):
    """A two-tier caddy on wheels with a tray of polish on top."""
    out = "".join(s.at(svg.circle(0, -4, 4.5, "#54466E"), a, b) for a, b in ((-0.3, 0.22), (0.3, 0.22), (0.3, -0.2)))
    out += s.contact_shadow(-0.35, -0.28, 0.7, 0.56) + s.box(-0.35, -0.28, 0.7, 0.56, 7, 40, t.body, 0.08, palette.WHITE)
    out += s.on_x_wall("".join(svg.rect(5, -43 + i * 11.5, 35, 9, colour.lighten(t.body, 0.4), 3) + svg.rect(18, -40 + i * 11.5, 9, 2.5, palette.GOLD, 1) for i in range(3)), -0.35, 0.28, 7)
    return out + "".join(s.at(props.bottle(c), a, b, 47, 0.85) for a, b, c in ((-0.2, -0.1, palette.ROSE), (0.0, 0.05, palette.TEAL), (0.15, -0.12, palette.GOLD), (0.2, 0.12, palette.VIOLET)))


def manicure_cabinet(s: Stage, t: Tones):
    """A tall glazed cabinet full of polish."""
    return cabinet(s, -0.45, -0.25, 0.9, 0.5, 150, t.body, glass_doors(t.body, 57.6, 140, (-108, -72, -36), bottle_row))


def pedicure_equipment_box(s: Stage, t: Tones):
    """A foot-care case open on a low stand: towels and a scrub jar."""
    out = s.box(-0.4, -0.3, 0.8, 0.6, 0, 18, t.body, 0.08) + s.contact_shadow(-0.4, -0.3, 0.8, 0.6)
    out += s.box(-0.34, -0.24, 0.68, 0.48, 18, 12, palette.WHITE, 0.1)
    out += s.slab(True, svg.rounded_rect(0, -26, 44, 26, 5), -0.34, -0.27, 30, 0.05, t.soft)
    return out + s.at(folded_towels(palette.MINT, 2), -0.1, 0.05, 30) + s.at(props.bottle(palette.CORAL, 2), 0.18, 0.02, 30)


def chest_of_drawers(s: Stage, t: Tones, top=""):
    out = cabinet(s, -0.55, -0.3, 1.1, 0.6, 56, t.body, top=t.light)
    return out + drawers(s, -0.55, 0.3, 1.1, 50, 5, t.body, 3, 2) + top


def pedicure_chest(s: Stage, t: Tones):
    return chest_of_drawers(s, t, s.at(folded_towels(palette.WHITE, 3), -0.2, 0.0, 56) + s.at(props.potted_plant(s, palette.ROSE, 0.45), 0.25, -0.05, 56))


def folding_screen(s: Stage, t: Tones):
    """A three-leaf screen along y, each leaf framed with a flower panel."""
    leaf = svg.path("M0,0V-118Q0,-130 12,-130H52Q64,-130 64,-118V0Z", t.trim, colour.outline(t.trim), 2)
    leaf += svg.path("M6,-6V-114Q6,-124 14,-124H50Q58,-124 58,-114V-6Z", t.soft)
    leaf += svg.group(props.flower(palette.WHITE, 9), 32, -78) + svg.stroke("M32,-70V-30", colour.shade(props.LEAF, 0.3), 2)
    out = s.contact_shadow(-0.2, -1.5, 0.4, 3.0)
    for i, (a, b) in enumerate(((-0.1, -1.5), (0.1, -0.5), (-0.1, 0.5))):
        out += s.on_y_wall(leaf + (svg.rect(0, -130, 64, 130, palette.SHADOW, opacity=0.1) if i % 2 else ""), a, b + 1.0)
    return out


def microwave(s: Stage, t: Tones):
    """A small kitchen counter with a microwave and a kettle."""
    out = cabinet(s, -0.6, -0.3, 1.2, 0.6, 54, t.body, top=palette.WHITE) + drawers(s, -0.6, 0.3, 1.2, 46, 5, t.body, 1, 2)
    out += s.box(-0.5, -0.22, 0.62, 0.42, 54, 26, palette.WHITE, 0.06)
    door = svg.rect(3, -23, 26, 19, "#4A3E6E", 3) + svg.rect(6, -20, 9, 4, "#FFFFFF", 1, opacity=0.35) + "".join(svg.circle(34, -18 + k * 6, 1.8, palette.ROSE) for k in range(3))
    out += s.on_x_wall(door, -0.5, 0.2, 54)
    kettle = s.blob("M-9,0Q-12,-14 -6,-18H6Q12,-14 9,0Z", palette.MINT, 3, 1.5) + svg.rect(-3, -22, 6, 4, palette.MINT, 2) + svg.stroke("M9,-12q6,0 4,8", palette.MINT, 2.5)
    return out + s.at(kettle, 0.32, 0.05, 54)


def coat(c: str) -> str:
    return svg.path("M-8,0L-12,42Q0,46 12,42L8,0Q0,-4 -8,0Z", c, colour.outline(c), 1.5) + svg.stroke("M0,2V40", colour.shade(c, 0.4), 1.2)


def coat_stand(s: Stage, t: Tones):
    out = s.soft_shadow(0, 0, 26, 12) + s.cylinder(0, 0, 0.22, 0, 5, t.trim) + s.rod((0, 0, 5), (0, 0, 150), t.trim, 6)
    out += s.at(svg.circle(0, 0, 5, palette.GOLD), 0, 0, 154)
    out += s.at(svg.group(coat(palette.ROSE), -10, 0, rotate=8), 0, 0, 142) + s.at(svg.group(coat(palette.SKY), 9, 0, rotate=-8), 0, 0, 138)
    return out + s.at(svg.path("M-12,0Q-12,-12 0,-13Q12,-12 12,0Z", palette.GOLD, colour.outline(palette.GOLD), 1.5) + svg.rect(-16, -2, 32, 4, palette.GOLD, 2), 0, 0, 157)


def floor_vase(s: Stage, t: Tones):
    """A tall floor vase with pampas plumes."""
    out = s.soft_shadow(0, 0, 26, 12)
    plumes = "".join(
        svg.group(svg.stroke("M0,0V-60", colour.shade(WOOD, 0.5), 2) + s.blob(svg.scalloped(0, -70, 9, 22, 9, 0, 0.5), colour.lighten(WOOD, 0.2), 2, 1.2), 0, -60, rotate=a)
        for a in (-22, -8, 6, 20)
    )
    body = s.blob("M-10,-62Q-4,-56 -14,-36Q-22,-12 -10,0H10Q22,-12 14,-36Q4,-56 10,-62Z", t.body, 5)
    return out + s.at(plumes + body + svg.rect(-11, -66, 22, 6, t.trim, 3), 0, 0)


def manager_cupboard(s: Stage, t: Tones):
    """A bookcase of folders and files."""

    def files(y, width):
        out, x = "", 8
        for k in range(7):
            c = (palette.SKY, palette.ROSE, palette.GOLD, palette.MINT, palette.VIOLET)[k % 5]
            h = 24 - (k % 3) * 3
            out += svg.rect(x, y - h, 6.4, h, c, 1.5, colour.outline(c), 0.8)
            x += 7.2
        return out

    front = svg.rect(3, -150, 70, 147, colour.shade(t.body, 0.2), 4)
    front += "".join(svg.rect(6, y, 64, 3, colour.lighten(t.body, 0.2)) + files(y, 64) for y in (-110, -74, -38))
    return cabinet(s, -0.6, -0.3, 1.2, 0.6, 160, t.body, front)


def nightstand(s: Stage, t: Tones):
    out = cabinet(s, -0.3, -0.3, 0.6, 0.6, 46, t.body, top=t.light) + drawers(s, -0.3, 0.3, 0.6, 38, 5, t.body, 2)
    return out + s.at(tabletop_lamp(s, palette.ROSE), 0.05, -0.05, 46)


def old_divan(s: Stage, t: Tones):
    back, front = equipment.sofa(s, -0.5, -1.0, 2.0, colour.mix(t.body, palette.LILAC, 0.3), palette.GOLD)
    return back + front


def standing_mirror(s: Stage, t: Tones):
    """An old cheval mirror in a carved frame, a little spotted."""
    frame = "M0,0V-110Q0,-150 32,-150Q64,-150 64,-110V0Z"
    spots = "".join(svg.circle(a, b, r, "#FFFFFF", opacity=0.5) for a, b, r in ((18, -40, 5), (44, -90, 4), (30, -120, 3)))
    face = building.framed(s, frame, building.glass(s, 0, -150, 64, 150, spots), t.trim, 8)
    out = s.contact_shadow(-0.4, -0.15, 0.8, 0.3)
    out += s.rod((-0.45, 0.0, 0), (-0.45, 0.0, 120), WOOD, 5) + s.rod((0.45, 0.0, 0), (0.45, 0.0, 120), WOOD, 5)
    return out + s.on_x_wall(face, -0.25, -0.05, 14) + s.at(svg.group(props.bow(palette.ROSE), 0, 0, scale=0.8), 0.25, 0.0, 168)


def clothes_rail(s: Stage, t: Tones):
    """A staff clothes rail with teal uniforms."""
    out = s.contact_shadow(-0.6, -0.15, 1.2, 0.3)
    for a in (-0.55, 0.55):
        out += s.rod((a, 0, 0), (a, 0, 130), t.trim, 5) + s.at(svg.ellipse(0, 0, 12, 5, t.trim), a, 0)
    out += s.rod((-0.55, 0, 130), (0.55, 0, 130), t.trim, 4)
    for k, c in enumerate((palette.TEAL, palette.TEAL, palette.MINT, palette.TEAL)):
        out += s.at(svg.stroke("M0,0q0,-8 5,-8", t.trim, 1.5) + svg.group(coat(c), 0, 2, scale=1.1), -0.38 + k * 0.25, 0, 128)
    return out


def low_cupboard(s: Stage, t: Tones):
    """A low staff cupboard with mugs and a biscuit tin."""
    out = cabinet(s, -0.55, -0.3, 1.1, 0.6, 50, t.body, top=t.light) + drawers(s, -0.55, 0.3, 1.1, 42, 5, t.body, 1, 2)
    mug = lambda c: svg.rect(-5, -11, 10, 11, c, 2, colour.outline(c), 1) + svg.stroke("M5,-8q4,0 4,4q0,3 -4,3", c, 2)
    out += s.at(mug(palette.ROSE), -0.25, 0.05, 50) + s.at(mug(palette.SKY), -0.05, 0.12, 50)
    return out + s.at(svg.ellipse(0, 0, 12, 5, palette.GOLD) + svg.rect(-12, -12, 24, 12, palette.GOLD) + svg.ellipse(0, -12, 12, 5, colour.lighten(palette.GOLD, 0.4)), 0.25, -0.05, 50)


def game_console(s: Stage, t: Tones):
    """A TV on a low unit with a console and a pad."""
    out = cabinet(s, -0.7, -0.3, 1.4, 0.6, 34, t.body, top=t.light) + drawers(s, -0.7, 0.3, 1.4, 26, 5, t.body, 1, 3)
    screen = svg.rect(0, -62, 90, 58, "#3A2F5E", 6) + svg.rect(5, -57, 80, 48, s.drawing.vertical("#8F74D8", "#FF7FA8"), 3)
    screen += svg.path("M14,-20L30,-40L42,-28L56,-46L76,-20Z", "#FFFFFF", opacity=0.35) + svg.circle(64, -46, 6, palette.GOLD, opacity=0.8)
    out += s.at(svg.rect(-4, -8, 8, 8, "#3A2F5E", 2) + svg.rect(-18, -2, 36, 3, "#3A2F5E", 1.5), 0.0, -0.1, 34)
    out += s.on_x_wall(screen, -0.35, -0.1, 42)
    out += s.box(0.32, -0.15, 0.28, 0.22, 34, 7, palette.WHITE, 0.04)
    return out + s.at(svg.path("M-9,0Q-12,-6 -6,-7H6Q12,-6 9,0Q4,2 0,-1Q-4,2 -9,0Z", palette.ROSE, colour.outline(palette.ROSE), 1), -0.4, 0.15, 34)


def tropical_planter(s: Stage, t: Tones):
    """A long planter of tropical flowers for the tanning room."""
    out = s.contact_shadow(-0.5, -0.25, 1.0, 0.5) + s.box(-0.5, -0.25, 1.0, 0.5, 0, 26, t.body, 0.08)
    out += s.on_floor(svg.rect(0, 0, 58, 26, "#7C4A48", 4), -0.45, -0.2, 26)
    for k, c in enumerate((palette.CORAL, palette.GOLD, palette.ROSE, palette.CORAL)):
        a = -0.35 + k * 0.24
        out += s.at(svg.group(props.leaf(props.LEAF, 40, 11), -4, 0, rotate=-30) + svg.group(props.leaf(props.LEAF, 44, 11), 4, 0, rotate=28), a, 0.0, 26)
        out += s.at(svg.group(props.flower(c, 8), 0, -34 - (k % 2) * 8), a, 0.0, 26)
    return out


def wraps_cabinet(s: Stage, t: Tones):
    def jars(y, width):
        return "".join(svg.group(props.bottle(c, 2), 14 + k * 16, y, scale=0.8) for k, c in enumerate((palette.MINT, palette.TEAL, palette.GOLD, palette.MINT)))

    return cabinet(s, -0.5, -0.25, 1.0, 0.5, 120, t.body, glass_doors(t.body, 64, 110, (-78, -40), jars))


def wraps_dresser(s: Stage, t: Tones):
    top = s.at(folded_towels(palette.MINT, 3), -0.25, 0.0, 56) + s.at(candle(), 0.15, 0.1, 56) + s.at(candle(palette.BLUSH), 0.3, -0.05, 56)
    return chest_of_drawers(s, t, top)


def reception_label(s: Stage, t: Tones):
    """A little easel with the salon's welcome board."""
    out = s.contact_shadow(-0.35, -0.1, 0.7, 0.2)
    out += s.rod((-0.3, 0.1, 0), (-0.15, -0.05, 110), WOOD, 5) + s.rod((0.3, 0.1, 0), (0.15, -0.05, 110), WOOD, 5)
    board = svg.rect(0, -70, 70, 70, t.body, 8, colour.outline(t.body), 2) + svg.rect(6, -64, 58, 58, palette.WHITE, 5)
    board += '<text x="12" y="-40" font-family="Quicksand" font-weight="bold" font-size="13" fill="#D9467F">Welcome</text>'
    board += svg.group(svg.path(svg.HEART, palette.ROSE), 35, -22, scale=0.42)
    return out + s.on_x_wall(board, -0.28, 0.05, 38)


def balcony_flowers(s: Stage, t: Tones):
    """A long box of trailing flowers."""
    out = s.contact_shadow(-0.8, -0.2, 1.6, 0.4) + s.box(-0.8, -0.2, 1.6, 0.4, 0, 24, t.body, 0.06)
    out += s.on_x_wall("".join(svg.rect(6 + k * 20, -20, 14, 14, colour.lighten(t.body, 0.4), 3) for k in range(5)), -0.8, 0.2)
    for k in range(7):
        a = -0.7 + k * 0.23
        out += s.at(svg.path(svg.scalloped(0, -10, 14, 10, 7), props.LEAF) + svg.group(props.flower((palette.ROSE, palette.WHITE, palette.GOLD)[k % 3], 5), 0, -14), a, 0.0, 24)
    return out


def dinner_table(s: Stage, t: Tones):
    """A round cafe table with two chairs and a tea set."""

    def chair(x, y):
        back = s.slab(True, svg.rounded_rect(0, -34, 34, 34, 10), x - 0.26, y - 0.28, 28, 0.08, t.soft)
        return s.soft_shadow(x, y, 26, 12) + "".join(s.cylinder(x + a, y + b, 0.03, 0, 26, t.trim) for a, b in ((-0.2, 0.2), (0.2, 0.2), (0.2, -0.2))) + back + s.cylinder(x, y, 0.27, 26, 6, t.soft)

    out = chair(-0.25, -0.8) + s.soft_shadow(0, 0, 46, 22) + s.cylinder(0, 0, 0.24, 0, 4, t.trim) + s.cylinder(0, 0, 0.05, 4, 40, t.trim)
    out += s.cylinder(0, 0, 0.55, 44, 5, palette.WHITE) + s.on_floor(svg.circle(0, 0, 30, t.soft, opacity=0.5), 0, 0, 49)
    cup = svg.ellipse(0, 0, 6, 3, palette.WHITE, colour.outline(palette.WHITE), 1) + svg.rect(-4, -7, 8, 7, palette.WHITE, 2, colour.outline(palette.WHITE), 1)
    out += s.at(cup, -0.15, 0.1, 49) + s.at(cup, 0.15, -0.1, 49) + s.at(props.vase_of_flowers(s, palette.ROSE, 0.5), 0.05, 0.05, 49)
    return out + chair(0.9, 0.2)


def indoor_tree(s: Stage, t: Tones):
    """A ficus in a big pot: the staff room's tree."""
    out = s.soft_shadow(0, 0, 40, 18) + s.at(svg.group(props.potted_plant(s, t.body, 1.0), 0, 0), 0, 0)
    crown = ""
    for a, b, r in ((0, -140, 44), (-32, -112, 30), (30, -116, 32), (-6, -176, 30)):
        d = svg.scalloped(a, b, r, r * 0.8, 9, 0.3, 0.62)
        crown += svg.path(d, colour.shade(props.LEAF, 0.5)) + s.clip(svg.path(d, "#000"), svg.group(svg.path(d, props.LEAF), -4, -6))
    trunk = svg.stroke("M0,-36Q-6,-70 2,-104M1,-80Q12,-96 22,-108", "#B9795A", 6)
    return out + s.at(trunk + crown, 0, 0)


def sun_panel(s: Stage, t: Tones):
    """A standing panel of tanning lamps, glowing."""
    tubes = "".join(svg.rect(8 + k * 12, -118, 7, 106, "#D8F7FF", 3, "#8FE1FF", 1) for k in range(5))
    face = svg.rect(0, -126, 76, 126, t.body, 10, colour.outline(t.body), 2) + svg.rect(4, -122, 68, 118, "#FFF6D6", 7) + tubes
    face += svg.circle(38, -64, 46, s.glow("#FFF3B8", 0.5))
    out = s.contact_shadow(-0.45, -0.1, 0.9, 0.2) + s.on_x_wall(face, -0.3, 0.0, 6)
    return out + s.box(-0.42, -0.08, 0.84, 0.16, 0, 6, t.trim, 0.04)


def tips_chest(s: Stage, t: Tones):
    return chest_of_drawers(s, t, s.at(props.vase_of_flowers(s, palette.SKY, 0.7), 0.1, 0.0, 56))


def aquarium(s: Stage, t: Tones):
    """A fish tank on a cabinet: water, weed, bubbles and bright fish."""
    out = cabinet(s, -0.7, -0.3, 1.4, 0.6, 46, t.body) + drawers(s, -0.7, 0.3, 1.4, 38, 5, t.body, 1, 2)
    water = svg.rect(0, -70, 90, 70, s.drawing.vertical("#9BE6FF", "#3FA9D6"), 4)
    water += svg.path("M0,-6Q22,-14 45,-8T90,-8V0H0Z", "#F6D8A8")
    water += "".join(svg.stroke(f"M{a},-6q-6,-16 0,-30q6,-12 0,-22", "#4FB77A", 3) for a in (14, 70, 78))
    water += svg.group(props.fish(palette.CORAL), 34, -40) + svg.group(props.fish(palette.GOLD, True), 60, -28) + svg.group(props.fish(palette.ROSE), 48, -54, scale=0.8)
    water += "".join(svg.circle(a, b, 2.4, "#FFFFFF", opacity=0.7) for a, b in ((22, -30), (24, -44), (21, -58)))
    water += svg.path("M4,-40L40,-66v10L4,-30Z", "#FFFFFF", opacity=0.3)
    out += s.on_x_wall(water + svg.rect(0, -70, 90, 70, "none", 4, palette.WHITE, 3), -0.7, 0.2, 46)
    out += s.on_y_wall(svg.rect(0, -70, 26, 70, "#6FC4EA", 3, palette.WHITE, 3, 0.85), 0.7, 0.2, 46)
    return out + s.box(-0.72, -0.32, 1.44, 0.55, 116, 6, t.trim, 0.04)


def big_plant(s: Stage, t: Tones):
    return s.soft_shadow(0, 0, 32, 14) + s.at(props.potted_plant(s, t.body, 1.1), 0, 0)


def small_plant(s: Stage, t: Tones):
    return s.soft_shadow(0, 0, 22, 10) + s.at(props.potted_plant(s, t.body, 0.7), 0, 0)


def tall_palm(s: Stage, t: Tones):
    out = s.soft_shadow(0, 0, 32, 14) + s.at(s.blob("M-18,-40H18L14,-4C10,4 -10,4 -14,-4Z", t.body, 5, 0), 0, 0)
    fronds = "".join(svg.group(props.leaf(c, 80, 12), 0, -120, rotate=a) for a, c in ((-70, props.LEAF), (-35, colour.shade(props.LEAF, 0.3)), (0, props.LEAF), (35, colour.shade(props.LEAF, 0.3)), (70, props.LEAF), (-52, "#8FD88A"), (52, "#8FD88A")))
    return out + s.at(svg.stroke("M0,-40Q-4,-80 0,-120", "#B9795A", 6) + fronds, 0, 0)


def gate_post(s: Stage, t: Tones):
    """A white post with a glowing globe: the entrance's gatepost."""
    out = s.box(-0.2, -0.2, 0.4, 0.4, 0, 48, palette.WHITE, 0.05) + s.box(-0.24, -0.24, 0.48, 0.48, 48, 5, palette.GOLD, 0.06)
    return s.contact_shadow(-0.2, -0.2, 0.4, 0.4) + out + s.at(svg.circle(0, -13, 30, s.glow("#FFF3B8")) + s.blob(svg.ellipse_path(0, -13, 14), "#FFF6CE", 3, 0), 0, 0, 53)


def planter_box(s: Stage, t: Tones):
    """A long white planter of flowering bushes, for the street front."""
    out = s.contact_shadow(-0.95, -0.22, 1.9, 0.45) + s.box(-0.95, -0.22, 1.9, 0.45, 0, 18, palette.WHITE, 0.08)
    for k, c in enumerate((palette.ROSE, palette.GOLD, palette.ROSE)):
        d = svg.scalloped(0, -14, 22, 14, 9, 0.2, 0.62)
        bush = svg.path(d, colour.shade("#6CC97C", 0.55)) + s.clip(svg.path(d, "#000"), svg.group(svg.path(d, "#6CC97C"), -3, -5))
        bush += "".join(svg.group(props.flower(c, 3.4), a, b) for a, b in ((-12, -14), (2, -22), (12, -12)))
        out += s.at(bush, -0.6 + k * 0.6, 0.02, 16)
    return out


# ---- construction and the closed look ------------------------------------------------------------------------


def crate(s: Stage, x, y, w, z, h, c) -> str:
    """A taped cardboard box."""
    out = (s.contact_shadow(x, y, w, w, 0.05) if not z else "") + s.box(x, y, w, w, z, h, c, 0.03)
    out += s.on_floor(svg.rect(w * 32 - 5, 0, 10, w * 64, colour.lighten(c, 0.6)), x, y, z + h)
    return out + s.on_x_wall(svg.rect(w * 32 - 5, -h, 10, 12, colour.lighten(c, 0.45)) + svg.rect(5, -13, 13, 8, palette.WHITE, 1), x, y + w, z)


CARDBOARD = "#EBB583"
DUSTY = "#D6BFCF"  # cardboard gone dusty in a shut room


def box_single(s: Stage, t: Tones):
    return crate(s, -0.35, -0.35, 0.7, 0, 40, t.body)


def box_stack(s: Stage, t: Tones):
    return crate(s, -0.45, -0.45, 0.8, 0, 40, t.body) + crate(s, -0.32, -0.36, 0.6, 40, 30, colour.lighten(t.body, 0.1)) + crate(s, 0.45, 0.1, 0.5, 0, 26, t.body)


def dust_sheet(s: Stage, t: Tones, height=46, length=1.6, depth=0.9):
    """Furniture under a dust sheet: a soft rounded block with folds running down both faces and a hem that
    hangs in scallops just above the floor."""
    c = t.body
    x, y = -length / 2, -depth / 2
    out = s.contact_shadow(x, y, length, depth, 0.3)
    out += s.box(x, y, length, depth, 0, height, c, min(length, depth) * 0.42, colour.lighten(c, 0.35))

    def drape(width, tone):
        """Folds falling from the top to the hem, which flares out in soft scallops."""
        folds = "".join(
            svg.stroke(f"M{width * k:.1f},-4Q{width * k - 6:.1f},{-height * 0.45:.1f} {width * k + 2:.1f},{-height * 0.92:.1f}", tone, 2.2, 0.7)
            for k in (0.18, 0.4, 0.62, 0.84)
        )
        scallops = "".join(f"Q{width * (i + 0.5) / 6:.1f},6 {width * (i + 1) / 6:.1f},0" for i in range(6))
        hem = svg.path(f"M-3,-7L0,0{scallops}L{width + 3:.1f},-7Z", tone, opacity=0.35)
        return hem + folds

    out += s.on_x_wall(drape(length * 64, colour.shade(c, 0.45)), x, y + depth)
    out += s.on_y_wall(drape(depth * 64, colour.shade(c, 0.7)), x + length, y + depth)
    return out


def dust_sheet_tall(s: Stage, t: Tones):
    return dust_sheet(s, t, 120, 1.0, 0.8)


def barrier(s: Stage, t: Tones):
    """A striped barrier on trestles."""
    w = 1.25
    stripes = s.clip(svg.rect(0, -40, w * 64, 17, "#000", 4), svg.rect(0, -40, w * 64, 17, palette.WHITE) + "".join(svg.path(f"M{a},-23l10,-17h11l-10,17Z", palette.CORAL) for a in range(-6, int(w * 64), 22)))
    out = s.contact_shadow(-w / 2, -0.2, w, 0.4, opacity=0.2)
    out += "".join(s.rod((a, -0.02, 42), (a, e, 0), WOOD, 5) for a in (-w / 2 + 0.15, w / 2 - 0.15) for e in (-0.2, 0.16))
    return out + s.on_x_wall(svg.rect(0, -40, w * 64, 17, colour.shade(palette.CORAL, 0.6), 4), -w / 2, 0) + s.on_x_wall(stripes, -w / 2, 0.06)


def ladder(s: Stage, t: Tones):
    gold = palette.GOLD
    out = s.contact_shadow(-0.25, -0.4, 0.5, 0.8, opacity=0.2)
    out += "".join(s.rod((a, 0, 92), (a, -0.42, 0), colour.shade(gold, 0.36), 6) for a in (-0.25, 0.25))
    out += "".join(s.rod((-0.25, 0.42 * (1 - k), 92 * k), (0.25, 0.42 * (1 - k), 92 * k), colour.lighten(gold, 0.3), 5) for k in (0.2, 0.45, 0.7))
    out += "".join(s.rod((a, 0, 92), (a, 0.42, 0), gold, 6) for a in (-0.25, 0.25))
    return out + s.box(-0.32, -0.12, 0.64, 0.24, 90, 5, palette.CORAL)


def cone(s: Stage, t: Tones):
    orange = "#FF9A45"
    out = s.soft_shadow(0, 0, 24, 10) + s.box(-0.17, -0.17, 0.34, 0.34, 0, 4, colour.shade(orange, 0.2))
    return out + s.at(s.blob("M-12,-4L-3,-38Q0,-41 3,-38L12,-4Q0,4 -12,-4Z", orange, 4, 0, svg.stroke("M-10,-21Q0,-15 10,-21", palette.WHITE, 7)), 0, 0)


def blueprint_mat(s: Stage, t: Tones):
    """The blue plan laid on the floor of a room being built: it shows on any floor."""
    w, d = 134, 170
    grid = "".join(svg.stroke(f"M{a},6V{d - 6}", palette.WHITE, 1.4, 0.45) for a in range(23, w, 22))
    grid += "".join(svg.stroke(f"M6,{a}H{w - 6}", palette.WHITE, 1.4, 0.45) for a in range(19, d, 22))
    mat = svg.rect(0, 0, w, d, "#6FBDF2", 14) + grid + svg.stroke(svg.rounded_rect(7, 7, w - 14, d - 14, 9), palette.WHITE, 4, 1, "14 11")
    mat += svg.stroke("M30,40H100V120H60V90H30Z", palette.WHITE, 3, 0.9)
    return s.on_floor(mat, -w / 128, -d / 128)


# ---- flat pieces: rugs and runners ---------------------------------------------------------------------------


def round_rug(s: Stage, t: Tones):
    c = t.body
    rug = svg.path(svg.scalloped(0, 0, 78, 78, 18), palette.WHITE) + svg.circle(0, 0, 70, c) + svg.circle(0, 0, 54, "none", palette.WHITE, 4) + svg.circle(0, 0, 36, colour.lighten(c, 0.45))
    return s.on_floor(rug)


def rect_rug(s: Stage, t: Tones):
    c = t.body
    rug = svg.rect(-95, -100, 190, 200, colour.lighten(c, 0.42), 36) + svg.rect(-86, -91, 172, 182, "none", 28, palette.WHITE, 4)
    rug += "".join(svg.group(svg.path(svg.HEART, palette.WHITE), a, b, scale=0.5, opacity=0.6) for a in (-40, 40) for b in (-45, 45))
    return s.on_floor(rug)


def decor_spot(s: Stage, t: Tones):
    """Where a decor piece may stand: a cream mat in a gold dashed frame with a gold plus badge, the construction
    markers' gold, so it reads as a place to build on any floor and under the night veil."""
    gold, edge = palette.GOLD, colour.outline(palette.GOLD)
    frame = svg.rounded_rect(-56, -56, 112, 112, 26)
    spot = svg.rect(-56, -56, 112, 112, palette.CREAM, 26, opacity=0.7)
    spot += svg.stroke(frame, edge, 14, 1, "16 26") + svg.stroke(frame, gold, 8, 1, "16 26")
    # The badge faces the player, so its plus reads upright rather than as a cross on the floor.
    badge = svg.ellipse(0, 4, 24, 9, palette.SHADOW, opacity=0.25) + svg.circle(0, -6, 22, gold, edge, 4)
    badge += svg.circle(-6, -12, 11, colour.lighten(gold, 0.5), opacity=0.8)
    plus = "M-10,-6H10M0,-16V4"
    badge += svg.stroke(plus, edge, 11) + svg.stroke(plus, palette.WHITE, 6)
    return s.on_floor(spot) + svg.matrix(badge, 1.25, 0, 0, 1.25, *s.p(0, 0, 0))


def runner(s: Stage, t: Tones):
    """The long carpet that leads customers in from the street."""
    c = t.body
    # A white runner would vanish on a cream floor: it gets a gold-edged rim and gold hearts instead.
    pale = c == palette.WHITE
    rim = colour.outline(t.trim) if pale else "none"
    rug = svg.rect(-46, -190, 92, 380, c, 12, rim, 2.5) + svg.rect(-38, -182, 76, 364, "none", 8, t.trim if pale else palette.GOLD, 3)
    heart = t.trim if pale else colour.lighten(c, 0.4)
    rug += "".join(svg.group(svg.path(svg.HEART, heart), 0, b, scale=0.45) for b in range(-140, 160, 70))
    return s.on_floor(rug)


# ---- wall pieces ---------------------------------------------------------------------------------------------


def poster(art):
    """A framed poster: a pastel ground with the art drawn over it."""

    def draw(s: Stage, c: str):
        ground = svg.rect(0, -84, 62, 84, c) + svg.circle(31, -46, 25, colour.lighten(c, 0.5)) + art(s)
        return building.framed(s, svg.rounded_rect(0, -84, 62, 84, 5), ground, palette.WHITE, 6)

    return draw


def polish_art(s: Stage) -> str:
    return svg.group(props.bottle(palette.ROSE), 31, -30, scale=2.2) + props.sparkle(12, -68, 7) + props.sparkle(50, -22, 6)


def lips_art(s: Stage) -> str:
    lips = "M-20,0Q-10,-12 0,-6Q10,-12 20,0Q10,14 0,12Q-10,14 -20,0Z"
    return svg.group(svg.path(lips, palette.BERRY) + svg.stroke("M-18,0Q0,4 18,0", colour.shade(palette.BERRY, 0.5), 2), 31, -44) + props.sparkle(48, -70, 6)


def face_art(s: Stage) -> str:
    """A stylised profile with flowing hair: the salon's own model."""
    hair = "M14,-8C4,-40 18,-76 44,-74C60,-72 58,-52 50,-40C44,-30 48,-14 56,-8Z"
    face = "M26,-58C34,-62 44,-56 42,-44L46,-38L42,-36Q44,-26 34,-26L30,-14H22Z"
    return svg.path(hair, palette.VIOLET) + svg.path(face, palette.SKIN_TONES[1]) + svg.circle(38, -46, 1.6, palette.INK) + svg.group(props.flower(palette.WHITE, 5), 46, -66)


def scissors_art(s: Stage) -> str:
    blades = svg.stroke("M18,-22L44,-64M44,-22L18,-64", CHROME, 5) + svg.circle(16, -18, 7, "none", palette.CORAL, 4) + svg.circle(46, -18, 7, "none", palette.CORAL, 4)
    return blades + svg.circle(31, -43, 2.5, palette.GOLD)


def mirror_face(s: Stage, c: str) -> str:
    d = svg.ellipse_path(26, -42, 26, 40)
    return building.framed(s, d, building.glass(s, 0, -84, 52, 84), c, 6)


def clock_face(s: Stage, c: str) -> str:
    return (
        svg.circle(23, -21, 21, palette.INK, opacity=0.15) + svg.circle(21, -23, 19, palette.WHITE, c, 5)
        + svg.stroke("M21,-35v12l8,5", palette.INK, 2.6) + svg.circle(21, -23, 2, c)
    )


def shelf_face(s: Stage, c: str) -> str:
    """A shelf of bottles, drawn flat on the wall with a painted depth: board, bracket shadows and stock."""
    w = 128
    out = svg.rect(2, 3, w, 9, palette.INK, 3, opacity=0.13) + svg.rect(0, -3, w, 9, c, 3, colour.outline(c), 1.5)
    out += svg.rect(0, -3, w, 3, colour.lighten(c, 0.4), 2)
    for k, kind in enumerate((1, 0, 2, 0, 1, 0, 2)):
        out += svg.group(props.bottle(props.POLISH[(k * 3) % len(props.POLISH)], kind), 10 + k * 18, -3, scale=0.9)
    return out


def board_face(s: Stage, c: str) -> str:
    """The manager's whiteboard with a chart that climbs."""
    out = svg.rect(2, -78, 120, 78, palette.INK, 6, opacity=0.15) + svg.rect(0, -80, 120, 78, palette.WHITE, 6, c, 5)
    out += "".join(svg.rect(16 + k * 20, -16 - hgt, 12, hgt, col, 2) for k, (hgt, col) in enumerate(((14, palette.SKY), (24, palette.MINT), (30, palette.GOLD), (44, palette.ROSE))))
    out += svg.stroke("M14,-30L36,-40L56,-44L78,-58L98,-66", palette.BERRY, 2.5) + svg.path("M98,-66l-8,0l5,6Z", palette.BERRY)
    return out + svg.rect(8, -12, 104, 3, c, 1.5, opacity=0.6)


def stone_wall_face(s: Stage, c: str) -> str:
    """A massage room feature wall: bamboo and smooth stones."""
    out = svg.rect(0, -130, 120, 130, colour.lighten(c, 0.3), 8, colour.shade(c, 0.3), 3)
    for k in range(4):
        x = 14 + k * 28
        out += svg.rect(x, -124, 9, 118, "#A6D97E", 4) + "".join(svg.rect(x - 1, -124 + j * 30, 11, 3, "#7FB85C", 1) for j in range(1, 4))
    out += "".join(svg.ellipse(60 + a, -20 - b, 14 - b / 4, 7 - b / 10, "#8E7AA6", colour.shade("#8E7AA6", 0.4), 1) for a, b in ((0, 0), (2, 11), (-1, 20)))
    return out


def massage_screen(s: Stage, t: Tones):
    """The massage room's feature wall, free-standing on a plinth so it can stand behind a table anywhere."""
    out = s.contact_shadow(-0.95, -0.15, 1.9, 0.3) + s.box(-0.95, -0.12, 1.9, 0.24, 0, 10, colour.shade(t.body, 0.3), 0.04)
    return out + s.on_x_wall(stone_wall_face(s, t.body), -0.94, 0.0, 10)


def window_wide_face(s: Stage, c: str) -> str:
    return building.window_face(s, c, x=14, y=-166, w=100, h=92)


WALL_PIECES = (
    WallPiece("poster_polish", 62, 84, 96, palette.BLUSH, poster(polish_art)),
    WallPiece("poster_lips", 62, 84, 96, palette.GOLD, poster(lips_art)),
    WallPiece("poster_face", 62, 84, 96, palette.MINT, poster(face_art)),
    WallPiece("poster_scissors", 62, 84, 96, palette.SKY, poster(scissors_art)),
    WallPiece("mirror_oval", 52, 84, 92, palette.GOLD, mirror_face),
    WallPiece("clock", 44, 44, 140, palette.GOLD, clock_face),
    WallPiece("shelf_bottles", 128, 30, 120, palette.WHITE, shelf_face),
    WallPiece("window_wide", 128, 172, 0, palette.ROSE, window_wide_face),  # the face sets its own height on the wall
    WallPiece("ManagerBoard", 120, 80, 84, palette.SKY, board_face),
)

PIECES = (
    # The decor classes the player can tap.
    Piece("ManicureEquipmentBox", 0.8, 0.7, 70, palette.VIOLET, manicure_equipment_box),
    Piece("ManicureShkaf", 1.0, 0.6, 170, palette.ROSE, manicure_cabinet),
    Piece("PedicureEquipmentBox", 0.9, 0.7, 60, palette.SKY, pedicure_equipment_box),
    Piece("PedicureKomod", 1.2, 0.7, 110, palette.BLUSH, pedicure_chest),
    Piece("PedicureSeparator", 0.6, 3.1, 150, palette.ROSE, folding_screen),
    Piece("Microwave", 1.3, 0.7, 100, palette.MINT, microwave),
    Piece("Hanger", 0.6, 0.6, 180, WOOD, coat_stand),
    Piece("HydromassageVase", 0.6, 0.6, 170, palette.TEAL, floor_vase),
    Piece("ManagerCupboard", 1.3, 0.7, 180, palette.SKY, manager_cupboard),
    Piece("Nightstand", 0.7, 0.7, 110, palette.LILAC, nightstand),
    Piece("OldDivan", 1.2, 2.2, 90, palette.CORAL, old_divan),
    Piece("OldMirror", 1.0, 0.5, 200, palette.GOLD, standing_mirror),
    Piece("RestHanger", 1.3, 0.4, 160, CHROME, clothes_rail),
    Piece("RestTumba", 1.2, 0.7, 90, palette.MINT, low_cupboard),
    Piece("RestGameConsole", 1.5, 0.7, 120, palette.LILAC, game_console),
    Piece("SolariumFlowers", 1.1, 0.6, 90, palette.VIOLET, tropical_planter),
    Piece("WrapsZoneCabinet", 1.1, 0.6, 140, palette.MINT, wraps_cabinet),
    Piece("WrapsZoneDresser", 1.2, 0.7, 100, palette.WHITE, wraps_dresser),
    Piece("ReceptionLabel", 0.8, 0.4, 130, palette.BERRY, reception_label),
    Piece("MassageWall", 2.0, 0.5, 150, palette.MINT, massage_screen),
    # Decor that only dresses the room.
    Piece("BalconyFlowers", 1.7, 0.5, 60, palette.WHITE, balcony_flowers),
    Piece("DinnerTable", 2.0, 2.0, 90, palette.CORAL, dinner_table),
    Piece("RestTree", 1.2, 1.2, 230, palette.CORAL, indoor_tree),
    Piece("SolarPanel", 1.0, 0.4, 150, palette.VIOLET, sun_panel),
    Piece("TipsKomod", 1.2, 0.7, 110, palette.GOLD, tips_chest),
    Piece("PillingZoneAquarium", 1.5, 0.7, 140, palette.SKY, aquarium),
    # Plants and the street front.
    Piece("plant_big", 0.8, 0.8, 110, palette.CORAL, big_plant),
    Piece("plant_small", 0.6, 0.6, 70, palette.TEAL, small_plant),
    Piece("plant_palm", 1.4, 1.4, 180, palette.ROSE, tall_palm),
    Piece("gate_post", 0.5, 0.5, 90, palette.WHITE, gate_post),
    Piece("planter_box", 2.0, 0.5, 50, palette.WHITE, planter_box),
    # Construction and the closed look.
    Piece("construction/barrier", 1.4, 0.5, 50, WOOD, barrier),
    Piece("construction/ladder", 0.7, 0.9, 110, palette.GOLD, ladder),
    Piece("construction/cone", 0.4, 0.4, 50, "#FF9A45", cone),
    Piece("closed/box", 0.8, 0.8, 50, DUSTY, box_single),
    Piece("closed/box_stack", 1.4, 1.4, 80, DUSTY, box_stack),
    Piece("closed/dust_sheet", 1.8, 1.0, 56, "#EFE6F3", dust_sheet),
    Piece("closed/dust_sheet_tall", 1.2, 1.0, 130, "#EFE6F3", dust_sheet_tall),
    Piece("construction/box", 0.8, 0.8, 50, CARDBOARD, box_single),
    Piece("construction/box_stack", 1.4, 1.4, 80, CARDBOARD, box_stack),
)

# Laid flat on the floor, under everything standing.
FLAT_PIECES = (
    Piece("ReceptionCarpet", 3.2, 3.2, 0, palette.BERRY, runner),
    Piece("construction/blueprint_mat", 2.4, 2.4, 0, palette.SKY, blueprint_mat),
    Piece("rug_round_mint", 2.6, 2.6, 0, palette.MINT, round_rug),
    Piece("rug_round_rose", 2.6, 2.6, 0, palette.ROSE, round_rug),
    Piece("rug_round_lilac", 2.6, 2.6, 0, palette.LILAC, round_rug),
    Piece("rug_rect_rose", 3.2, 3.2, 0, palette.ROSE, rect_rug),
    Piece("rug_rect_sky", 3.2, 3.2, 0, palette.SKY, rect_rug),
    Piece("rug_rect_gold", 3.2, 3.2, 0, palette.GOLD, rect_rug),
    Piece("decor_spot", 1.4, 1.4, 0, palette.LILAC, decor_spot),
)


# The decor classes the game knows, which come in every skin type; the rest of the decor only has its default look.
CLASSES = (
    "ManicureEquipmentBox", "ManicureShkaf", "PedicureEquipmentBox", "PedicureKomod", "PedicureSeparator", "Microwave",
    "Hanger", "HydromassageVase", "ManagerBoard", "ManagerCupboard", "MassageWall", "Nightstand", "OldDivan",
    "OldMirror", "RestHanger", "RestTumba", "RestGameConsole", "SolariumFlowers", "WrapsZoneCabinet",
    "WrapsZoneDresser", "ReceptionLabel", "BalconyFlowers", "DinnerTable", "ReceptionCarpet", "RestTree",
    "SolarPanel", "TipsKomod", "PillingZoneAquarium",
)


def sprites(skin="default"):
    """The decor in one skin type: everything for the default look, the decor classes and the wall dressing for
    the others."""
    for piece in PIECES + FLAT_PIECES:
        if skin == "default" or piece.id in CLASSES:
            yield piece.sprite(skin)
    # What hangs on a wall is drawn in every look: it dresses to match the wall behind it.
    for piece in WALL_PIECES:
        yield from piece.sprites(skin)
