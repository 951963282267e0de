"""Currencies and rewards, drawn in the 100-unit icon frame: the heart coin, the gem, the experience star, tickets
and the three lootboxes. Each takes the Drawing and returns SVG text centred on the origin."""

from __future__ import annotations

from .. import colour, palette, svg
from . import base

COIN_RIM = "#C9761C"
COIN_LIGHT = "#FFE680"
COIN_DEEP = "#FFB125"
COIN_FACE = "#F5A21E"
GEM_DEEP = "#2A62B8"
GEM_FACETS = ("#9BE6FF", "#D6F6FF", "#6BD0FC", "#7EDBFF", "#2F95E8")


def coin(d: svg.Drawing, r: float = 44) -> str:
    """The gold coin with a heart stamped in its face."""
    k = r / 30
    body = svg.circle(0, 3, 30, COIN_RIM)
    body += svg.circle(0, 0, 30, d.vertical(COIN_LIGHT, COIN_DEEP), COIN_RIM, 2.6)
    body += svg.circle(0, 0, 21.5, d.vertical(COIN_FACE, "#FFCB45"))
    body += svg.group(svg.path(svg.HEART, "#D9851A"), 0, 3, 0.74)
    body += svg.group(svg.path(svg.HEART, "#FFF3B8"), 0, 1, 0.74)
    body += svg.stroke("M-23,-11Q-18,-21 -8,-24", palette.WHITE, 3.4, 0.9)
    return svg.group(body, 0, 0, k)


def gem(d: svg.Drawing, r: float = 44) -> str:
    """The blue cut gem with a sparkle."""
    outline = "M-17,-22H17L31,-5L0,28L-31,-5Z"
    facets = [
        ("M-17,-22L-11,-5H-31Z", GEM_FACETS[0]),
        ("M-17,-22H17L11,-5H-11Z", GEM_FACETS[1]),
        ("M17,-22L31,-5H11Z", GEM_FACETS[2]),
        ("M-11,-5H11L0,28Z", GEM_FACETS[3]),
        ("M11,-5H31L0,28Z", GEM_FACETS[4]),
    ]
    body = svg.group(svg.path(outline, GEM_DEEP, GEM_DEEP, 6), 0, 2)
    body += svg.path(outline, "#3FB4F5", GEM_DEEP, 6) + svg.path(outline, "#48BDF8")
    body += "".join(svg.path(p, c) for p, c in facets)
    body += base.glint(-14, -15, 11)
    return svg.group(body, 0, 0, r / 30)


def experience_star(d: svg.Drawing, r: float = 46) -> str:
    """The experience star: a plump gold star with a violet rim, like the level badge."""
    outline = svg.star(r, r * 0.52)
    inner = svg.star(r * 0.62, r * 0.33)
    out = svg.group(svg.path(outline, colour.shade(palette.VIOLET, 0.5)), 0, 4)
    out += base.shaded(d, outline, "#FFD44F", 4, svg.path(inner, colour.lighten("#FFD44F", 0.45)), 3)
    out += svg.stroke(f"M{-r * 0.36},{-r * 0.2}L{-r * 0.16},{-r * 0.5}", palette.WHITE, 4, 0.9)
    return out


def _ticket_shape(w: float, h: float, notch: float) -> str:
    x, y = -w / 2, -h / 2
    return (
        f"M{x + 8},{y}H{-w / 2 + w - 8}Q{w / 2},{y} {w / 2},{y + 8}V{-notch}A{notch},{notch} 0 0 0 {w / 2},{notch}"
        f"V{h / 2 - 8}Q{w / 2},{h / 2} {w / 2 - 8},{h / 2}H{x + 8}Q{x},{h / 2} {x},{h / 2 - 8}V{notch}"
        f"A{notch},{notch} 0 0 0 {x},{-notch}V{y + 8}Q{x},{y} {x + 8},{y}Z"
    )


def ticket(d: svg.Drawing, c: str, emblem: str) -> str:
    """A tilted ticket with notched sides, a dashed tear line and an emblem."""
    shape = _ticket_shape(84, 56, 9)
    tear = svg.stroke("M18,-24V24", colour.mix(c, palette.WHITE, 0.6), 3, dash="5 5")
    inner = tear + svg.group(emblem, -10, 0)
    inner += svg.stroke("M-34,-18H20", palette.WHITE, 3.5, 0.6)
    return svg.group(base.drop(shape, 4, 0.2) + base.shaded(d, shape, c, 4, inner, 2.6), 0, 0, 1.05, -14)


def play_triangle(size: float, c: str = palette.WHITE) -> str:
    s = size
    return svg.path(f"M{-s * 0.45},{-s * 0.6}L{s * 0.65},0L{-s * 0.45},{s * 0.6}Z", c, c, s * 0.25)


def ad_ticket(d: svg.Drawing) -> str:
    return ticket(d, palette.BUY, play_triangle(14))


def event_ticket(d: svg.Drawing) -> str:
    emblem = svg.path(svg.star(17, 8), palette.GOLD, colour.shade(palette.GOLD, 0.6), 2)
    return ticket(d, palette.VIOLET, emblem)


LOOTBOX_COLOURS = {
    "regular": (palette.SKY, palette.GOLD),
    "rare": (palette.VIOLET, palette.GOLD),
    "epic": (palette.ALERT, "#FFE066"),
}


def lootbox(d: svg.Drawing, rarity: str) -> str:
    """A chest: a domed lid over a box, with bands and a lock plate; the colours tell the rarity."""
    body_c, band_c = LOOTBOX_COLOURS[rarity]
    box = svg.rounded_rect(-40, -6, 80, 48, 8)
    lid = "M-42,-4V-18C-42,-40 42,-40 42,-18V-4Z"
    bands = svg.rect(-26, -40, 12, 84, band_c) + svg.rect(14, -40, 12, 84, band_c)
    out = base.soft_shadow(d, 0, 44, 44, 7, 0.3)
    out += base.shaded(d, box, body_c, 4, bands + svg.rect(-44, -6, 88, 8, palette.INK, opacity=0.15), 2.6)
    out += base.shaded(
        d,
        lid,
        colour.lighten(body_c, 0.12),
        4,
        bands + svg.stroke("M-32,-22Q-28,-32 -10,-34", palette.WHITE, 4, 0.7),
        2.6,
    )
    plate = svg.rounded_rect(-11, -14, 22, 24, 6)
    out += base.shaded(
        d,
        plate,
        band_c,
        2,
        svg.circle(0, -3, 3.5, colour.shade(band_c, 0.9)) + svg.rect(-1.5, -3, 3, 8, colour.shade(band_c, 0.9)),
        2,
    )
    if rarity == "epic":
        out += base.glint(34, -34, 10, "#FFF3B8") + base.glint(-38, 20, 7)
    elif rarity == "rare":
        out += base.glint(34, -32, 8)
    return out


def coin_stack(d: svg.Drawing) -> str:
    """Income: a leaning stack of coins with one coin face-on in front."""
    out = ""
    for i in range(5):
        y = 26 - i * 11
        out += svg.ellipse(-10, y + 4, 26, 10, COIN_RIM)
        out += svg.ellipse(-10, y, 26, 10, d.vertical(COIN_LIGHT, COIN_DEEP), COIN_RIM, 2.2)
    out += svg.group(coin(d, 24), 16, 18)
    return out
