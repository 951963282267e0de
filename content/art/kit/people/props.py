"""Tools the employees hold, drawn around the grip of the hand."""

from __future__ import annotations

from .. import colour, palette, svg
from .figure import part_sprite
from .shapes import line, shaded, tube

STEEL = "#E4ECF8"


def _scissors(d):
    blades = tube("M-3,2L7,-24", STEEL, 3.6) + tube("M4,2L-7,-24", STEEL, 3.6)
    rings = svg.circle(-5, 6, 4.5, None, palette.BERRY, 3) + svg.circle(6, 6, 4.5, None, palette.BERRY, 3)
    return svg.group(blades + rings, 2, -3, rotate=25)


def _file(d):
    return svg.group(
        tube("M0,4L0,-20", palette.ROSE, 4.5) + svg.stroke("M0,-4L0,-18", colour.lighten(palette.ROSE, 0.5), 1.4),
        0,
        0,
        rotate=30,
    )


def _brush(d):
    return svg.group(
        tube("M0,6L0,-14", palette.BERRY, 3.5) + shaded(d, "M-3,-14Q0,-26 3,-14Z", palette.WOOD, 1, 1.4),
        0,
        0,
        rotate=20,
    )


def _tablet(d):
    return svg.group(
        shaded(d, svg.rounded_rect(-8, -22, 20, 28, 4), palette.VIOLET, 2, 2)
        + svg.rect(-5, -18, 14, 18, palette.SKY, 2),
        2,
        0,
        rotate=14,
    )


def _card(d):
    return svg.group(
        shaded(d, svg.rounded_rect(-2, -16, 22, 14, 3), palette.GOLD, 1, 1) + svg.rect(-1, -12, 20, 3, palette.INK),
        rotate=-15,
    )


def _spatula(d):
    return svg.group(
        tube("M0,6L0,-10", palette.WOOD, 3.5) + shaded(d, svg.rounded_rect(-5, -26, 10, 17, 5), palette.WOOD, 1.5, 1.6),
        rotate=24,
    )


def _ladle(d):
    return svg.group(
        tube("M0,6L0,-18", palette.WOOD, 3) + shaded(d, svg.ellipse_path(0, -22, 7, 5), palette.WOOD, 1.5, 1.6),
        rotate=18,
    )


def _towel(d):
    return shaded(
        d, "M-10,-12H10L12,10Q0,16 -12,10Z", palette.WHITE, 2, 1.6, svg.stroke("M-10,-6H10M-11,4H11", palette.MINT, 2.4)
    )


def _goggles(d):
    return (
        svg.circle(-5, -6, 5, palette.SKY, line(palette.SKY), 1.6)
        + svg.circle(6, -6, 5, palette.SKY, line(palette.SKY), 1.6)
        + svg.stroke("M0,-6h1", palette.INK, 2)
    )


def _net(d):
    return svg.group(
        tube("M0,6L0,-16", palette.WOOD, 3) + svg.circle(0, -24, 8, palette.WHITE, line(palette.SKY), 2, 0.7), rotate=20
    )


def _foil(d):
    return shaded(
        d, svg.rounded_rect(-9, -14, 18, 22, 5), "#D8DCEE", 2, 1.6, svg.stroke("M-6,-8L6,2", palette.WHITE, 2)
    )


def _phone(d):
    return svg.group(
        shaded(d, svg.rounded_rect(-7, -24, 16, 26, 4), palette.VIOLET, 2, 2) + svg.circle(-2, -18, 2.2, palette.WHITE),
        2,
        0,
        rotate=14,
    )


def _bag(d):
    handle = svg.stroke("M-7,12C-7,-6 7,-6 7,12", line(palette.TEAL), 2.4)
    return (
        handle
        + shaded(d, "M-14,9H14L17,37H-17Z", palette.MINT, 3, 2)
        + svg.group(svg.path(svg.HEART, palette.WHITE), -1, 23, 0.38)
    )


def _cup(d):
    cup = shaded(d, "M-7,-18H11L8,4H-4Z", palette.WHITE, 2, 2) + svg.rect(-6, -11, 16, 8, palette.CORAL)
    return cup + svg.rect(-9, -22, 22, 5, palette.WOOD, 2, line(palette.WOOD), 1.5)


def _purse(d):
    strap = svg.stroke("M-8,14C-7,-6 7,-6 8,14", line(palette.GOLD), 2.4)
    body = shaded(d, svg.rounded_rect(-14, 10, 28, 21, 7), palette.GOLD, 3, 2)
    return (
        strap + body + svg.stroke("M-13,17Q0,25 13,17", line(palette.GOLD), 1.5) + svg.circle(0, 21, 2.5, palette.WHITE)
    )


CARRIED = ("phone", "bag", "cup", "purse")  # what customers may hold while they wait

PROPS = {
    "phone": _phone,
    "bag": _bag,
    "cup": _cup,
    "purse": _purse,
    "scissors": _scissors,
    "file": _file,
    "brush": _brush,
    "tablet": _tablet,
    "card": _card,
    "spatula": _spatula,
    "ladle": _ladle,
    "towel": _towel,
    "goggles": _goggles,
    "net": _net,
    "foil": _foil,
}


def prop_sprite(name: str, prop: str):
    return part_sprite(name, PROPS[prop], (-20, -36, 20, 40))
