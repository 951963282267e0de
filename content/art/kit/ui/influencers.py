"""Influencer card art: rarity backgrounds, the class icons in their on and off looks, level star tiers and the
portrait placeholder and lock."""

from __future__ import annotations

from .. import colour, palette, svg
from . import base, icons

CARD_W, CARD_H = 200, 260
RARITY_COLOURS = {"Common": palette.SKY, "Rare": palette.VIOLET, "Epic": palette.GOLD}
# Class icons by class number; 0 (no class) is an empty socket.
CLASS_NAMES = ("None", "Veloria", "Nature", "Inspiration")
STAR_TIERS = {"bronze": "#E6A36A", "silver": "#C9D6F2", "gold": palette.GOLD, "pink": palette.ROSE}
SILHOUETTE = colour.mix(palette.LILAC, palette.VIOLET, 0.45)


def rarity_background(d: svg.Drawing, c: str) -> str:
    card = svg.rounded_rect(4, 4, CARD_W - 8, CARD_H - 8, 28)
    out = svg.path(card, d.linear([(0, colour.lighten(c, 0.55)), (0.6, c), (1, colour.shade(c, 0.6))]), base.line(c), 4)
    glow = d.radial([(0, palette.WHITE, 0.55), (1, palette.WHITE, 0)])
    out += d.clipped(svg.path(card, "#000"), svg.ellipse(CARD_W / 2, CARD_H * 0.38, CARD_W * 0.55, CARD_H * 0.35, glow))
    return out + svg.stroke(f"M30,14H{CARD_W - 30}", palette.WHITE, 4, 0.7)


def _emblem_veloria(d: svg.Drawing, c: str) -> str:
    return svg.group(base.shaded(d, svg.HEART, c, 2, "", 1.6), 0, 2, 1.5) + svg.group(icons.crown(d), 0, -22, 0.34)


def _emblem_nature(d: svg.Drawing, c: str) -> str:
    leaf = "M0,26C-26,10 -22,-18 0,-28C22,-18 26,10 0,26Z"
    return base.shaded(d, leaf, c, 3, svg.stroke("M0,22V-20M0,4L-10,-6M0,-6L9,-14", colour.shade(c, 0.7), 3), 2)


def _emblem_inspiration(d: svg.Drawing, c: str) -> str:
    bulb = "M0,-28C16,-28 24,-16 22,-4C20,6 12,10 10,18H-10C-12,10 -20,6 -22,-4C-24,-16 -16,-28 0,-28Z"
    out = base.shaded(d, bulb, c, 3, svg.stroke("M-8,-14Q-10,-22 -2,-24", palette.WHITE, 3, 0.8), 2)
    return out + svg.rect(-9, 18, 18, 10, colour.mix(palette.LILAC, palette.WHITE, 0.3), 3, base.line(palette.LILAC), 2)


EMBLEMS = {
    "Veloria": (_emblem_veloria, palette.ROSE),
    "Nature": (_emblem_nature, palette.BUY),
    "Inspiration": (_emblem_inspiration, palette.GOLD),
}


def class_icon(d: svg.Drawing, name: str, on: bool) -> str:
    """A class badge: a white disc with the class emblem; the off look is the same in dusty lilac."""
    rim = palette.WHITE if on else colour.mix(palette.DISABLED, palette.WHITE, 0.3)
    out = svg.circle(0, 4, 44, palette.INK, opacity=0.2) + svg.circle(0, 0, 44, rim, base.line(palette.LILAC), 3)
    if name == "None":
        return out + svg.circle(0, 0, 30, None, colour.mix(palette.LILAC, palette.WHITE, 0.4), 5, 1)
    draw, c = EMBLEMS[name]
    return out + svg.group(draw(d, c if on else palette.DISABLED), 0, 2, 1.1)


def tier_star(d: svg.Drawing, c: str) -> str:
    return base.shaded(d, svg.star(44, 22), c, 4, svg.stroke("M-16,-10L-6,-24", palette.WHITE, 4, 0.85), 3)


def placeholder(d: svg.Drawing, locked: bool) -> str:
    """A portrait stand-in: a head-and-shoulders silhouette, with the lock when the influencer is not owned."""
    out = svg.path("M-38,50C-38,22 -22,12 0,12C22,12 38,22 38,50Z", SILHOUETTE)
    out += svg.circle(0, -14, 24, SILHOUETTE)
    if locked:
        out += svg.group(icons.lock(d), 26, 24, 0.45)
    return out
