"""Reward art: lootbox window backgrounds, the scrolling star layer, and the big piles that a reward shows."""

from __future__ import annotations

import math
import random

from .. import colour, palette, svg
from . import base, currency, effects

BACKGROUND_W, BACKGROUND_H = 360, 640
STAR_TILE = 256
BACKGROUND_COLOURS = {"blue": "#3E7FD8", "violet": palette.VIOLET, "red": "#E0456A", "gold": "#F2A93B"}


def background(d: svg.Drawing, c: str) -> str:
    """A deep radial glow with soft rays: bright at the box's place, darker toward the edges."""
    cx, cy = BACKGROUND_W / 2, BACKGROUND_H * 0.45
    out = svg.rect(0, 0, BACKGROUND_W, BACKGROUND_H, colour.shade(c, 0.9))
    glow = d.radial([(0, colour.lighten(c, 0.55)), (0.45, c), (1, colour.shade(c, 0.9))])
    out += svg.ellipse(cx, cy, BACKGROUND_W * 0.95, BACKGROUND_H * 0.62, glow)
    out += svg.group(effects.rays(d, 700, 16, colour.lighten(c, 0.7)), cx - 350, cy - 350, opacity=0.35)
    return out


def star_layer(d: svg.Drawing) -> str:
    """Scattered sparkles and dots on a transparent tile that repeats without seams: anything that crosses an edge
    is drawn again on the opposite side."""
    rng = random.Random(7)
    out = ""
    for _ in range(26):
        x, y = rng.uniform(0, STAR_TILE), rng.uniform(0, STAR_TILE)
        r = rng.choice((3, 4, 6, 9))
        opacity = rng.uniform(0.45, 0.95)
        for dx in (-STAR_TILE, 0, STAR_TILE):
            for dy in (-STAR_TILE, 0, STAR_TILE):
                px, py = x + dx, y + dy
                if -12 < px < STAR_TILE + 12 and -12 < py < STAR_TILE + 12:
                    out += (
                        base.glint(px, py, r, palette.WHITE, opacity)
                        if r > 3
                        else svg.circle(px, py, 2, palette.WHITE, opacity=opacity)
                    )
    return out


def coin_pile(d: svg.Drawing) -> str:
    out = base.soft_shadow(d, 0, 40, 48, 9, 0.3)
    for x, y, r in ((-30, 26, 20), (28, 28, 20), (0, 30, 22), (-16, 8, 22), (16, 10, 22), (0, -14, 26)):
        out += svg.group(currency.coin(d, r), x, y)
    return out + base.glint(30, -30, 9)


def gem_pile(d: svg.Drawing) -> str:
    out = base.soft_shadow(d, 0, 42, 48, 9, 0.3)
    for x, y, r, tilt in ((-26, 22, 20, -12), (26, 22, 20, 12), (0, 26, 22, 0), (0, -8, 30, 0)):
        out += svg.group(currency.gem(d, r), x, y, rotate=tilt)
    return out


def star_cluster(d: svg.Drawing) -> str:
    return (
        svg.group(currency.experience_star(d, 26), -26, 16, rotate=-14)
        + svg.group(currency.experience_star(d, 26), 28, 18, rotate=12)
        + svg.group(currency.experience_star(d, 36), 0, -6)
        + base.glint(-36, -28, 8)
    )


def ticket_fan(d: svg.Drawing) -> str:
    out = ""
    for angle, dx in ((-20, -10), (0, 0), (18, 10)):
        out += svg.group(currency.ad_ticket(d), dx, 4 - abs(angle) * 0.3, 0.8, angle)
    return out


def _fitted(draw, scale: float = 0.86):
    """The piles spill past the icon frame; this draws one a little smaller so nothing is cut."""
    return lambda d: svg.group(draw(d), 0, 0, scale)


REWARDS = {
    name: _fitted(draw)
    for name, draw in {
        "coins": coin_pile,
        "gems": gem_pile,
        "experience": star_cluster,
        "ad_tickets": ticket_fan,
    }.items()
}


def sparkle_ring(d: svg.Drawing) -> str:
    """Sparkles round a circle: dressing behind a revealed reward."""
    out = ""
    for i in range(8):
        a = i * math.pi / 4 + 0.3
        out += base.glint(44 * math.cos(a), 44 * math.sin(a), 5 + 3 * (i % 2), "#FFF3B8")
    return out
