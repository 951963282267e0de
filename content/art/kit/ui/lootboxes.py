"""The nine lootboxes of the box window, each drawn as two parts, the box and its lid, in the same 100-unit frame
so that the skeleton can lift the lid off the box. Every kind has its own colours and emblem."""

from __future__ import annotations

from dataclasses import dataclass

from .. import colour, palette, svg
from . import base

# The frame: the box stands on y = 42 and the lid sits on it at y = -4 (its hinge). Sprites are drawn big so
# that the window can show them large.
SPRITE_SIZE = 400
FLOOR_Y = 42
HINGE_Y = -4


@dataclass(frozen=True)
class Look:
    body: str
    band: str
    emblem: str  # lock, heart, star, pearl, bow, gem
    shape: str = "chest"  # chest (domed lid), case (flat lid and a handle), gift (square lid and a bow)


LOOKS = {
    "Regular": Look(palette.SKY, palette.GOLD, "lock"),
    "Rare": Look(palette.VIOLET, palette.GOLD, "gem"),
    "Epic": Look(palette.ALERT, "#FFE066", "star"),
    "LoveBox": Look(palette.ROSE, palette.WHITE, "heart", "gift"),
    "StyleCase": Look("#3E9FE0", palette.BLUSH, "lock", "case"),
    "PearlChest": Look(palette.LILAC, palette.WHITE, "pearl"),
    "StarVault": Look(palette.GOLD, "#FFF3B8", "star", "case"),
    "PinkBox": Look(palette.BLUSH, palette.BERRY, "bow", "gift"),
    "AzureCase": Look(palette.TEAL, palette.GOLD, "gem", "case"),
}


def emblem(d: svg.Drawing, kind: str, c: str) -> str:
    deep = colour.shade(c, 0.7)
    if kind == "heart":
        heart = "M0,8C-14,-2 -12,-14 -5,-14C-2,-14 0,-12 0,-9C0,-12 2,-14 5,-14C12,-14 14,-2 0,8Z"
        return svg.path(heart, palette.ALERT, deep, 2) + base.glint(-5, -9, 2.2)
    if kind == "star":
        return svg.group(svg.path(svg.star(13, 6), c, deep, 2), 0, -3) + base.glint(-3, -7, 2)
    if kind == "pearl":
        return svg.circle(0, -3, 9, palette.WHITE, deep, 2) + base.glint(-3, -6, 3)
    if kind == "gem":
        gem = svg.polygon([(-10, -8), (10, -8), (14, -3), (0, 10), (-14, -3)])
        return svg.path(gem, "#8FE7FF", deep, 2) + svg.stroke("M-10,-8L-4,-3L0,10M10,-8L4,-3L0,10", deep, 1.4, 0.6)
    if kind == "bow":
        bow = "M0,-4C-8,-16 -20,-12 -16,-4C-13,2 -6,0 0,-4C6,0 13,2 16,-4C20,-12 8,-16 0,-4Z"
        return svg.path(bow, c, deep, 2) + svg.circle(0, -4, 4, c, deep, 2)
    plate = svg.rounded_rect(-11, -14, 22, 24, 6)
    return base.shaded(d, plate, c, 2, svg.circle(0, -3, 3.5, deep) + svg.rect(-1.5, -3, 3, 8, deep), 2)


def body(d: svg.Drawing, look: Look) -> str:
    """The box, from the hinge down to the floor, with its bands and the emblem on the front."""
    box = svg.rounded_rect(-40, HINGE_Y - 2, 80, FLOOR_Y - HINGE_Y + 2, 8)
    if look.shape == "gift":
        bands = svg.rect(-6, HINGE_Y, 12, FLOOR_Y - HINGE_Y, look.band)
    else:
        bands = svg.rect(-28, HINGE_Y, 10, FLOOR_Y - HINGE_Y, look.band) + svg.rect(18, HINGE_Y, 10, FLOOR_Y - HINGE_Y, look.band)
    inner = bands + svg.rect(-44, HINGE_Y - 2, 88, 6, palette.INK, opacity=0.18)
    out = base.soft_shadow(d, 0, FLOOR_Y + 2, 44, 7, 0.3)
    out += base.shaded(d, box, look.body, 4, inner, 2.6)
    if look.shape != "gift":
        out += svg.group(emblem(d, look.emblem, look.band), 0, 20, 0.9)
    return out


def lid(d: svg.Drawing, look: Look) -> str:
    """The lid, resting on the hinge line; chests have a dome, cases a flat top with a handle, gifts a bow."""
    if look.shape == "chest":
        outline = f"M-42,{HINGE_Y}V-18C-42,-40 42,-40 42,-18V{HINGE_Y}Z"
        bands = svg.rect(-28, -40, 10, 40, look.band) + svg.rect(18, -40, 10, 40, look.band)
    elif look.shape == "case":
        outline = svg.rounded_rect(-43, -22, 86, 20, 7)
        bands = svg.rect(-28, -22, 10, 20, look.band) + svg.rect(18, -22, 10, 20, look.band)
    else:
        outline = svg.rounded_rect(-45, -20, 90, 18, 5)
        bands = svg.rect(-6, -20, 12, 18, look.band)
    out = ""
    if look.shape == "case":
        handle = "M-16,-22V-32C-16,-38 16,-38 16,-32V-22H9V-30H-9V-22Z"
        out += svg.path(handle, colour.shade(look.band, 0.25), base.line(look.band), 2.4)
    out += base.shaded(
        d, outline, colour.lighten(look.body, 0.12), 4, bands + svg.stroke("M-32,-22Q-28,-30 -10,-31", palette.WHITE, 4, 0.6), 2.6
    )
    if look.shape == "gift":
        out += svg.group(emblem(d, look.emblem, look.band), 0, -18, 1.3)
    return out


def glow(d: svg.Drawing, look: Look) -> str:
    """The light that spills out of the open box."""
    light = d.radial([(0, palette.WHITE), (0.45, colour.lighten(look.band, 0.5), 0.8), (1, look.band, 0)])
    return svg.ellipse(0, 0, 48, 48, light)
