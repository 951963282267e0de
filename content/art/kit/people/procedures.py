"""What customers look like during procedures: towels, bare feet, lying under a towel, wrapped in foil.

Lying bodies are drawn top-down in a frame along the body (head toward -x) and laid onto the floor's diagonal, so
they sit on a table that runs the same way.
"""

from __future__ import annotations

import math

from .. import colour, palette, svg
from . import body as bodies
from . import face as faces
from .figure import part_sprite
from .hair import front_layers as hair_layers
from .look import FaceLook, HairLook
from .shapes import line, shaded, tube

TOWEL = palette.WHITE
TOWEL_STRIPE = palette.MINT
LIE_TILT = math.degrees(math.atan(0.5))  # along the floor's diagonal: the head end rises to the upper left
LIE_SQUASH = 0.72  # a body seen from above at the camera's angle
TABLE_TOP = 46.0  # figure units above the floor where a lying body rests


def along_body(x: float) -> tuple[float, float]:
    """A point on the body's axis, x along it (head toward -x), as placed on the table."""
    a = math.radians(LIE_TILT)
    return x * math.cos(a), x * math.sin(a) - TABLE_TOP


MASSAGE_HEAD = along_body(-74)  # the heads' centres, from the root, before mirroring
WRAP_HEAD = along_body(-80)
FOILS = {"foil": "#D8DCEE", "cold": "#A9DDF7", "hot": "#FFB08A"}


def _laid(shapes: str) -> str:
    return svg.group(svg.matrix(shapes, 1, 0, 0, LIE_SQUASH, 0, 0), 0, -TABLE_TOP, rotate=LIE_TILT)


def turban(d: svg.Drawing, back: bool) -> str:
    """A towel wrapped round the hair, for the bath and the treatments."""
    wrap = "M-50,4C-60,-34 -34,-62 2,-62C40,-62 62,-36 52,2C36,-12 -30,-14 -50,4Z"
    folds = svg.stroke("M-40,-20Q0,-44 44,-22M-30,-42Q6,-58 36,-44", colour.shade(TOWEL, 0.4), 2)
    knot = svg.group(shaded(d, svg.ellipse_path(0, 0, 16, 12), TOWEL, 2, 1.8), 34 if back else -30, -58)
    stripe = svg.stroke("M-48,-2Q0,-22 50,-2", TOWEL_STRIPE, 4)
    # Sat high on the head, so that the brows stay clear.
    return svg.group(shaded(d, wrap, TOWEL, 3, 2, folds) + stripe + knot, 0, -11)


def robe(d: svg.Drawing, back: bool) -> str:
    """A towel round the chest; the rest is under water."""
    chest = "M-22,-96Q0,-104 22,-96Q26,-80 22,-60Q0,-52 -22,-60Q-26,-80 -22,-96Z"
    inner = svg.stroke("M-22,-90Q0,-82 22,-90", TOWEL_STRIPE, 3.5) + svg.stroke(
        "M-20,-70Q0,-64 20,-70", colour.shade(TOWEL, 0.35), 1.6
    )
    return svg.group(shaded(d, chest, TOWEL, 3, 2, inner), 0, 54)


def towel_shorts(d: svg.Drawing) -> str:
    return shaded(
        d, "M-21,-8Q0,-12 21,-8L24,10Q0,16 -24,10Z", TOWEL, 2, 2, svg.stroke("M-22,-3Q0,1 22,-3", TOWEL_STRIPE, 3)
    )


def bare_foot(d: svg.Drawing, skin: str) -> str:
    return shaded(d, "M-6,-3Q0,-5 5,-2C14,1 15,8 6,8L-3,7Q-8,6 -6,-3Z", skin, 2, 1.6)


def massage_body(d: svg.Drawing, skin: str, stones: bool) -> str:
    """Face down under a towel, seen from the feet's end; the head is its own part."""
    legs = "".join(tube(f"M70,{y}L18,{y * 0.8}", skin, 16) for y in (-9, 9))
    feet = "".join(svg.group(shaded(d, svg.ellipse_path(0, 0, 6, 7), skin, 1.5, 1.6), 76, y) for y in (-10, 10))
    back = shaded(
        d,
        "M20,-22C0,-28 -40,-30 -50,-22Q-58,0 -50,22C-40,30 0,28 20,22Z",
        skin,
        3,
        2,
        svg.stroke("M14,0Q-16,1 -46,0", colour.shade(skin, 0.45), 2),
    )
    arms = "".join(tube(f"M-44,{s * 26}Q-10,{s * 32} 22,{s * 30}", skin, 10) for s in (-1, 1))
    towel = shaded(
        d, "M32,-26Q40,0 32,26L4,28Q-2,0 4,-28Z", TOWEL, 2, 2, svg.stroke("M26,-24Q32,0 26,24", TOWEL_STRIPE, 3.5)
    )
    s = legs + feet + arms + back + towel
    if stones:
        stone = "#5E4A6E"
        s += "".join(
            svg.group(
                shaded(d, svg.ellipse_path(0, 0, 7, 5.5), stone, 1.5, 1.5)
                + svg.ellipse(-2, -2, 2.5, 1.5, "#FFFFFF", opacity=0.4),
                x,
                y,
            )
            for x, y in ((-36, -8), (-36, 8), (-18, -8), (-18, 8), (0, 0))
        )
    return _laid(s)


def massage_head(d: svg.Drawing, skin: str) -> str:
    """The back of the head in a towel, cheek down on the table."""
    return svg.group(shaded(d, bodies.HEAD_OUTLINE, skin, 3, 2) + turban(d, True), 0, 0, 0.8, rotate=-70)


def wrapped_body(d: svg.Drawing, foil: str) -> str:
    """Face up, wrapped from the neck down like a parcel; the head is its own part."""
    wrap = "M-52,-26C-20,-34 50,-30 80,-18Q92,0 80,18C50,30 -20,34 -52,26Q-62,0 -52,-26Z"
    creases = svg.stroke(
        "M-30,-28Q-24,0 -30,28M0,-30Q6,0 0,30M30,-28Q36,0 30,28M58,-22Q62,0 58,22", colour.shade(foil, 0.35), 2
    )
    gloss = svg.stroke("M-40,-16Q10,-24 70,-12", "#FFFFFF", 4, 0.7)
    return _laid(shaded(d, wrap, foil, 4, 2, creases + gloss))


def lying_head(d: svg.Drawing, look: FaceLook) -> str:
    """A face turned to the ceiling, eyes shut, in a towel."""
    head = shaded(d, bodies.HEAD_OUTLINE, look.skin, 3, 2) + faces.front_face(d, look, "sleep") + turban(d, False)
    return svg.group(head, 0, 0, 0.8, rotate=-62)


def frost(d: svg.Drawing) -> str:
    flakes = ((-30, -20), (0, -34), (30, -22), (56, -34), (-10, -50), (40, -52))
    return _laid(
        "".join(svg.group(svg.path(svg.star(7, 2.5, 4), palette.WHITE, palette.SKY, 1.2), x, y) for x, y in flakes)
    )


def steam(d: svg.Drawing) -> str:
    wisps = "".join(svg.stroke(f"M{x},-20q-8,-10 0,-20q8,-10 0,-20", palette.WHITE, 4, 0.8) for x in (-24, 10, 44))
    return svg.group(wisps, 0, -TABLE_TOP - 10, rotate=LIE_TILT)


LYING_BOX = (-90, -150, 110, 10)


def massage_sprite(name: str, skin: str, stones: bool):
    return part_sprite(name, lambda d: massage_body(d, skin, stones), LYING_BOX)


def wrap_sprite(name: str, foil: str):
    return part_sprite(name, lambda d: wrapped_body(d, foil), LYING_BOX)


def head_sprite(name: str, draw):
    return part_sprite(name, draw, (-62, -70, 62, 60))


# ---- tanning: the people the solarium shows while its lid is closed --------------------------------------------

TAN_SKIN = palette.SKIN_TONES[2]
SWIMWEAR = {"woman": palette.ROSE, "man": palette.SKY}
TAN_HAIR = {"woman": HairLook("beam", "#7B4636", palette.GOLD), "man": HairLook("undercut", "#4A2E33")}


def goggles(d: svg.Drawing) -> str:
    lens = "".join(
        svg.ellipse(x, 8, 9, 7, palette.SKY, line(palette.SKY), 2) + svg.ellipse(x - 2, 6, 3, 2, "#FFFFFF", opacity=0.7)
        for x in (-9, 28)
    )
    return svg.stroke("M-44,6L-18,7M1,7L19,7M37,6L46,4", palette.VIOLET, 3) + lens


def tanning_head(d: svg.Drawing, who: str) -> str:
    look = FaceLook("female" if who == "woman" else "male", TAN_SKIN)
    back, front = hair_layers(d, TAN_HAIR[who])
    return (
        back + shaded(d, bodies.HEAD_OUTLINE, TAN_SKIN, 3, 2) + faces.front_face(d, look, "sleep") + front + goggles(d)
    )


def swimsuit(d: svg.Drawing, who: str) -> str:
    c = SWIMWEAR[who]
    if who == "woman":
        return shaded(
            d, "M-17,-90Q0,-84 17,-90L19,-68Q22,-58 21,-52Q0,-43 -21,-52Q-22,-58 -19,-68Z", c, 3, 2
        ) + svg.stroke("M-8,-90L-10,-101M12,-90L13,-101", c, 3)
    return shaded(d, "M-19,-66Q0,-62 19,-66L22,-50Q10,-42 0,-48Q-10,-42 -22,-50Z", c, 3, 2)


def tanning_standing(d: svg.Drawing, who: str) -> str:
    """Standing in the booth, hands up on the rails, eyes shut behind goggles."""
    skin = TAN_SKIN
    legs = "".join(tube(f"M{x},-54Q{x * 1.1},-30 {x * 1.2},-8", skin, 11.5) for x in (-9, 9))
    feet = "".join(svg.group(shaded(d, svg.ellipse_path(0, 0, 8, 4.5), skin, 1.5, 1.6), x * 1.25, -4) for x in (-9, 9))
    arms = "".join(tube(f"M{sx * 17},-93Q{sx * 44},-92 {sx * 54},-114", skin, 9.5) for sx in (-1, 1))
    hands = "".join(
        svg.group(shaded(d, svg.ellipse_path(0, 0, 6.6, 7), skin, 1.5, 1.7), sx * 55, -119) for sx in (-1, 1)
    )
    torso = shaded(
        d,
        "M-16,-101Q0,-106 16,-101Q22,-97 21,-84L18,-68Q22,-58 21,-52Q0,-43 -21,-52Q-22,-58 -18,-68L-21,-84Q-22,-97 -16,-101Z",
        skin,
        4,
        2,
    )
    head = svg.group(tanning_head(d, who), 1, -140, rotate=-4)
    return legs + feet + arms + hands + torso + swimsuit(d, who) + head


def tanning_lying(d: svg.Drawing, who: str) -> str:
    """Lying face up on the bed, arms by the sides, along the floor's diagonal."""
    skin = TAN_SKIN
    legs = "".join(tube(f"M72,{y}L16,{y * 0.8}", skin, 15) for y in (-8, 8))
    arms = "".join(tube(f"M-42,{s * 26}Q-8,{s * 31} 22,{s * 28}", skin, 9.5) for s in (-1, 1))
    body = shaded(d, "M20,-22C0,-28 -40,-30 -50,-22Q-58,0 -50,22C-40,30 0,28 20,22Z", skin, 3, 2)
    suit = SWIMWEAR[who]
    wear = shaded(d, "M26,-24Q34,0 26,24L6,26Q0,0 6,-26Z", suit, 2, 2)
    if who == "woman":
        wear += shaded(d, "M-34,-22Q-26,0 -34,22L-20,24Q-14,0 -20,-24Z", suit, 2, 2)
    hx, hy = along_body(-78)
    head = svg.group(tanning_head(d, who), hx, hy, 0.8, rotate=-62)
    return _laid(legs + arms + body + wear) + head


def tanning_sprite(name: str, who: str, horizontal: bool):
    if horizontal:
        return part_sprite(name, lambda d: tanning_lying(d, who), (-150, -175, 110, 10))
    return part_sprite(name, lambda d: tanning_standing(d, who), (-66, -222, 66, 4))
