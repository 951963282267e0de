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


# ---- portraits of the collection

def _prop_mic(d: svg.Drawing) -> str:
    head = base.shaded(d, svg.ellipse_path(0, -18, 14, 16), "#C9D6F2", 2.5, svg.stroke("M-8,-24h16M-9,-16h18", "#8EA0C8", 2))
    return svg.stroke("M0,0V30", palette.INK, 8) + svg.stroke("M0,0V30", palette.VIOLET, 5) + head


def _prop_ball(d: svg.Drawing) -> str:
    out = base.shaded(d, svg.ellipse_path(0, 0, 26, 26), palette.WHITE, 2.5)
    return out + svg.path("M0,-9L9,-2L6,9H-6L-9,-2Z", palette.INK) + svg.stroke(
        "M0,-9V-25M9,-2L24,-8M6,9L15,22M-6,9L-15,22M-9,-2L-24,-8", palette.INK, 2.2
    )


def _prop_camera(d: svg.Drawing) -> str:
    body = base.shaded(d, svg.rounded_rect(-30, -16, 60, 40, 8), palette.INK, 2.5, stroke=2)
    lens = svg.circle(2, 4, 13, "#C9D6F2", base.line(palette.INK), 3) + svg.circle(2, 4, 6, palette.VIOLET)
    return body + svg.rect(-14, -24, 18, 10, palette.INK, 3) + lens + svg.circle(-20, -7, 3, palette.GOLD)


def _prop_phone(d: svg.Drawing) -> str:
    body = base.shaded(d, svg.rounded_rect(-16, -28, 32, 56, 8), palette.INK, 2, stroke=2)
    screen = svg.rounded_rect(-12, -22, 24, 42, 4)
    return body + svg.path(screen, palette.SKY) + svg.group(svg.path(svg.HEART, palette.ROSE), 0, -2, 0.35)


def _prop_ribbon(d: svg.Drawing) -> str:
    wave = "M-30,20C-20,-10 -6,30 4,0C12,-24 24,6 32,-22"
    return svg.stroke(wave, colour.shade(palette.ROSE, 0.6), 9) + svg.stroke(wave, palette.ROSE, 6)


def _prop_pencil(d: svg.Drawing) -> str:
    body = base.shaded(d, "M-26,18L12,-20L22,-10L-16,28Z", palette.GOLD, 2)
    return body + svg.path("M-26,18L-16,28L-32,34Z", palette.WOOD) + svg.path("M12,-20L18,-26L28,-16L22,-10Z", palette.ROSE)


def _prop_clapper(d: svg.Drawing) -> str:
    board = base.shaded(d, svg.rounded_rect(-28, -8, 56, 36, 4), palette.INK, 2, stroke=2)
    top = svg.path("M-28,-10L24,-26L28,-14L-24,2Z", palette.WHITE, base.line(palette.INK), 2)
    return board + top + svg.stroke("M-14,-14l6,10M2,-19l6,10", palette.INK, 4)


def _prop_star(d: svg.Drawing) -> str:
    return tier_star(d, palette.GOLD)


def _prop_bulb(d: svg.Drawing) -> str:
    return svg.group(_emblem_inspiration(d, palette.GOLD), 0, 0, 0.9)


PROPS = {
    "Singer": _prop_mic,
    "SoccerPlayer": _prop_ball,
    "Photographer": _prop_camera,
    "Blogger": _prop_phone,
    "Choreographer": _prop_ribbon,
    "MakeupArtist": lambda d: icons.nail_polish(d, palette.BERRY),
    "Model": _prop_star,
    "Designer": _prop_pencil,
    "Stylist": lambda d: icons.scissors(d),
    "Actor": _prop_clapper,
    "Visionary": _prop_bulb,
    "Brand": lambda d: icons.crown(d),
}


def dusky(look):
    """The locked look of a portrait: every colour sunk into the lilac of the placeholder."""
    from dataclasses import replace

    def sink(c: str) -> str:
        return colour.mix(c, SILHOUETTE, 0.78)

    return replace(
        look, skin=sink(look.skin), hair_colour=sink(look.hair_colour), top=sink(look.top), eyes=sink(look.eyes),
        accent=sink(look.accent),
    )


def influencer_portrait(d: svg.Drawing, look, profession: str, locked: bool) -> str:
    """A card portrait in the 100-unit frame: the head and shoulders, and what the influencer is known for in
    a white bubble at the lower right."""
    from . import portraits

    out = svg.group(portraits.portrait(d, dusky(look) if locked else look), -4, -4, 0.5)
    if locked:
        return out
    bubble = svg.circle(0, 0, 19, palette.WHITE, base.line(palette.LILAC), 2.5)
    return out + svg.group(bubble + svg.group(PROPS[profession](d), 0, 0, 0.4), 28, 28)
