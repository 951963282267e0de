"""Garments: tops (torso and sleeves), bottoms (leg covers, hips or skirt) and shoes, each from one base colour.

Torso and skirt shapes are drawn in figure coordinates and shifted so that their joint, the hip, is the origin.
"""

from __future__ import annotations

from .. import colour, palette, svg
from . import figure
from .figure import part_sprite
from .look import BottomLook, TopLook
from .shapes import line, shaded, tube

TORSO = "M-16,-101Q0,-106 16,-101Q22,-97 21,-84L18,-68Q22,-58 21,-52Q0,-43 -21,-52Q-22,-58 -18,-68L-21,-84Q-22,-97 -16,-101Z"
SKIRT_STANDING = "M-18,-68Q0,-62 18,-68Q29,-52 33,-36Q24,-28 13,-29Q2,-24 -10,-29Q-24,-28 -32,-36Q-28,-54 -18,-68Z"
SKIRT_SEATED = "M-18,-68Q0,-62 18,-68Q32,-62 37,-48Q26,-34 4,-35Q-24,-40 -23,-52Z"
SKIRT_DOTS = ((-17, -52), (0, -53), (17, -53), (-22, -39), (-4, -41), (7, -34), (21, -40))
SHOE = "M-7,-3Q0,-6 6,-3C16,0 17,9 7,9L-3,7Q-9,6 -7,-3Z"
HIP_Y = -figure.HIP[1]
TORSO_BOX = (-26, -52, 26, 24)
SLEEVE_WIDTH = 12.5


def _at_hip(shapes: str) -> str:
    return svg.group(shapes, 0, HIP_Y)


def _stripes(c: str) -> str:
    return "".join(svg.stroke(f"M-24,{y}Q0,{y + 7} 24,{y}", c, 3.6) for y in (-88, -79, -70, -61))


def _apron_front(top: str) -> str:
    return (
        svg.stroke("M-6,-88L-9,-101M14,-88L15,-101", palette.WHITE, 3.4)
        + "{apron}"
        + svg.group(svg.path(svg.HEART, palette.ROSE), 4, -78, 0.27)
        + svg.path("M-4,-60H13V-53Q4,-45 -4,-53Z", colour.lighten(top, 0.45))
    )


def torso(name: str, top: TopLook, back: bool):
    c = top.colour

    def draw(d):
        pattern = ""
        if top.kind == "stripes":
            pattern = _stripes(top.accent)
        if top.kind == "jacket":
            if back:
                pattern = svg.stroke("M-2,-88V-50", colour.shade(c, 0.7), 1.6)
            else:
                pattern = svg.path("M-5,-103H14L12,-44H-2Z", top.accent, line(c), 1.5) + svg.path(
                    "M-6,-102L-12,-90L-3,-78ZM14,-102L19,-91L13,-79Z", colour.lighten(c, 0.4), line(c), 1.4
                )
        if top.kind == "knit":
            pattern = "".join(svg.stroke(f"M{x},-98V-56", colour.shade(c, 0.25), 2.2) for x in (-12, -4, 4, 12))
            if not back:
                pattern += "".join(svg.circle(4, y, 1.8, top.accent, line(top.accent), 0.8) for y in (-90, -80, -70))
        if top.kind == "patched":  # a worn coat: darned patches and a loose thread
            pattern = shaded(d, svg.rounded_rect(-16, -80, 12, 11, 2), top.accent, 1, 1.4)
            pattern += svg.stroke("M-14,-78l8,7M-6,-78l-8,7", colour.shade(top.accent, 0.6), 1.2)
            pattern += shaded(d, svg.rounded_rect(6, -66, 10, 9, 2), palette.MINT, 1, 1.4)
            pattern += svg.stroke("M2,-100V-52", colour.shade(c, 0.5), 1.6) + svg.stroke(
                "M-10,-52q-2,6 2,10", line(c), 1.4
            )
        if top.kind == "blouse" and not back:
            pattern = svg.stroke("M-8,-99Q4,-90 16,-99", top.accent, 3)
        s = shaded(d, TORSO, c, 4, 2, pattern)
        if top.kind == "staff":
            if back:
                s += svg.stroke("M-12,-100L10,-68M12,-100L-10,-68M-18,-67Q0,-62 18,-67", palette.WHITE, 4)
                s += shaded(d, "M-1,-65C-18,-78 -18,-54 -1,-65C16,-78 16,-54 -1,-65Z", palette.WHITE, 1, 1.4)
            else:
                apron = shaded(
                    d, "M-8,-89H15L16,-70Q23,-58 23,-42Q4,-32 -16,-42Q-16,-58 -9,-70Z", palette.WHITE, 3, 1.6
                )
                s += _apron_front(c).replace("{apron}", apron)
        return _at_hip(s)

    return part_sprite(name, draw, TORSO_BOX)


def sleeve(name: str, top: TopLook, lower: bool):
    """The sleeve over the upper arm (short or whole) or over the forearm (long sleeves only)."""
    c = top.colour
    if lower:
        return part_sprite(name, lambda d: tube("M0,-1L0,11", c, SLEEVE_WIDTH - 1), (-9, -9, 9, 19))
    length = figure.UPPER_ARM_LENGTH + 1 if top.long_sleeves else 9
    if top.kind == "blouse":
        return part_sprite(
            name,
            lambda d: shaded(d, svg.ellipse_path(0, 5, 10, 9), c, 2, 2, svg.stroke("M-8,11Q0,15 8,11", top.accent, 2)),
            (-12, -6, 12, 16),
        )
    return part_sprite(name, lambda d: tube(f"M0,-1L0,{length}", c, SLEEVE_WIDTH), (-9, -9, 9, length + 8))


def thigh_cover(name: str, bottom: BottomLook):
    length = 13 if bottom.kind == "shorts" else figure.THIGH_LENGTH + 1
    return part_sprite(name, lambda d: tube(f"M0,-3L0,{length}", bottom.colour, 14.5), (-11, -12, 11, length + 9))


def shin_cover(name: str, bottom: BottomLook):
    return part_sprite(name, lambda d: tube("M0,-1L0,19", bottom.colour, 14), (-10, -10, 10, 28))


def hips(name: str, bottom: BottomLook):
    """The seat of trousers, bridging the tops of the legs under the torso."""
    c = bottom.colour

    def draw(d):
        s = shaded(d, svg.rounded_rect(-17, -5, 34, 13, 6), c, 2, 2)
        if bottom.belt:
            s += svg.stroke("M-17,-3Q0,1 17,-3", line(bottom.belt), 5) + svg.stroke("M-17,-3Q0,1 17,-3", bottom.belt, 3)
        return s

    return part_sprite(name, draw, (-19, -8, 19, 10))


def skirt(name: str, bottom: BottomLook, seated: bool):
    c = bottom.colour
    outline = SKIRT_SEATED if seated else SKIRT_STANDING

    def draw(d):
        inner = svg.stroke("M-8,-54L-11,-30M9,-54L13,-30", colour.shade(c, 0.6), 1.6)
        if bottom.dots:
            inner += "".join(svg.circle(x, y, 2.5, palette.WHITE) for x, y in SKIRT_DOTS)
        s = shaded(d, outline, c, 5, 2, inner)
        belt = bottom.belt or palette.WHITE
        s += tube("M-17,-68Q0,-62 17,-68", belt, 3.6)
        return _at_hip(s)

    return part_sprite(name, draw, (-34, -17, 40, 28))


def shoe(name: str, bottom: BottomLook):
    c = bottom.shoes

    def draw(d):
        return shaded(d, SHOE, c, 2, 1.8) + svg.ellipse(6, 1.5, 3, 1.5, "#FFFFFF", opacity=0.6)

    return part_sprite(name, draw, (-9, -7, 17, 10))
