"""The fortune wheel window: the wheel of eight sectors, its hub, pointer and lamps, the sparkles of a win, a
picture per sector reward, the milestone panel and the HUD button.

The wheel's sector i is centred i x 45 degrees clockwise from the top, so a counter-clockwise turn of i x 45 degrees
brings it under the pointer, which stands at the top. The wheel carries no words and no icons: the game places
each sector's picture and amount on it.
"""

from __future__ import annotations

import math

from .. import colour, palette, svg
from . import base, currency, icons, rewards

SECTORS = 8
WHEEL = 900
LAMP = 64
HUB = 200
POINTER_W, POINTER_H = 150, 190
# Sector fills, alternating warm and cool so that neighbours never match.
SECTOR_COLOURS = (
    palette.ROSE,
    palette.CREAM,
    palette.VIOLET,
    palette.BLUSH,
    palette.TEAL,
    palette.CREAM,
    palette.CORAL,
    palette.LILAC,
)
RIM = palette.GOLD


def _sector_path(r: float, i: int) -> str:
    """The wedge of sector i around the centre, radius r; angles run clockwise from the top."""
    half = math.pi / SECTORS
    mid = i * 2 * math.pi / SECTORS - math.pi / 2
    a, b = mid - half, mid + half
    return (
        f"M0,0L{r * math.cos(a):.2f},{r * math.sin(a):.2f}A{r},{r} 0 0 1 {r * math.cos(b):.2f},{r * math.sin(b):.2f}Z"
    )


def wheel(d: svg.Drawing) -> str:
    """The turning wheel: a gold rim with pegs between the sectors, each sector shaded toward the centre and lit
    along its outer arc, a drop shadow under it."""
    c = WHEEL / 2
    rim_r, face_r = c - 14, c - 62
    out = svg.circle(c + 6, c + 14, rim_r, palette.SHADOW, opacity=0.3)
    out += svg.circle(
        c,
        c,
        rim_r,
        d.linear([(0, colour.lighten(RIM, 0.4)), (0.5, RIM), (1, colour.shade(RIM, 0.6))], 0, 0, 1, 1),
        base.line(RIM),
        4,
    )
    out += svg.circle(c, c, rim_r - 16, None, colour.shade(RIM, 0.4), 6, 0.6)
    faces = ""
    for i, fill in enumerate(SECTOR_COLOURS):
        # Deeper toward the hub, lit toward the rim, the same for every sector.
        grad = d.radial(
            [
                (0, colour.shade(fill, 0.35)),
                (0.25, colour.shade(fill, 0.15)),
                (0.75, fill),
                (1, colour.lighten(fill, 0.3)),
            ],
            (0, 0),
            face_r,
        )
        faces += svg.path(_sector_path(face_r, i), grad, base.line(fill), 2.5)
    # Soft light from the upper left over the whole face, then the dividers and the pegs on the rim.
    faces += svg.circle(
        -face_r * 0.3, -face_r * 0.35, face_r, d.radial([(0, palette.WHITE, 0.28), (1, palette.WHITE, 0)])
    )
    pegs = ""
    for i in range(SECTORS):
        a = (i + 0.5) * 2 * math.pi / SECTORS - math.pi / 2
        x, y = math.cos(a), math.sin(a)
        faces += svg.stroke(f"M{x * 40:.1f},{y * 40:.1f}L{x * face_r:.1f},{y * face_r:.1f}", palette.WHITE, 6, 0.8)
        pegs += svg.circle(x * (face_r + 26), y * (face_r + 26), 13, palette.WHITE, base.line(RIM), 3) + base.glint(
            x * (face_r + 26) - 4, y * (face_r + 26) - 4, 4
        )
    out += svg.group(faces + pegs, c, c)
    out += svg.stroke(
        f"M{c - rim_r * 0.7},{c - rim_r * 0.55}A{rim_r - 8},{rim_r - 8} 0 0 1 {c - rim_r * 0.1},{c - rim_r + 10}",
        palette.WHITE,
        8,
        0.75,
    )
    return out


def hub(d: svg.Drawing) -> str:
    """The cap at the wheel's centre, which does not turn: a gold dome with a pink heart."""
    c = HUB / 2
    out = base.soft_shadow(d, c + 4, c + 10, c * 0.8, c * 0.5, 0.35)
    out += base.shaded(
        d,
        svg.ellipse_path(c, c, c - 16),
        RIM,
        8,
        svg.stroke(f"M{c - 50},{c - 20}A56,56 0 0 1 {c - 14},{c - 56}", palette.WHITE, 6, 0.8),
        3,
    )
    out += svg.group(icons.heart(d, palette.ROSE), c, c + 2, 0.55)
    return out


def pointer(d: svg.Drawing) -> str:
    """The pointer over the top of the wheel: a rose drop pointing down with a gold pin at its head."""
    cx = POINTER_W / 2
    drop = (
        f"M{cx},{POINTER_H - 10}C{cx - 30},{POINTER_H - 60} {cx - 62},{POINTER_H - 100} {cx - 62},{POINTER_H - 130}"
        f"A62,62 0 0 1 {cx + 62},{POINTER_H - 130}C{cx + 62},{POINTER_H - 100} {cx + 30},{POINTER_H - 60} {cx},{POINTER_H - 10}Z"
    )
    out = base.drop(drop, 8, 0.25)
    out += base.shaded(
        d,
        drop,
        palette.ALERT,
        7,
        svg.stroke(
            f"M{cx - 40},{POINTER_H - 140}Q{cx - 36},{POINTER_H - 170} {cx - 10},{POINTER_H - 178}",
            palette.WHITE,
            7,
            0.8,
        ),
        3,
    )
    out += base.shaded(d, svg.ellipse_path(cx, POINTER_H - 130, 22), RIM, 4, stroke=2.4)
    return out + base.glint(cx - 8, POINTER_H - 138, 7)


def lamp(d: svg.Drawing, on: bool) -> str:
    """One bulb of the ring round the wheel: lit warm with a halo, or a dim rosy glass."""
    c = LAMP / 2
    out = ""
    if on:
        out += svg.circle(c, c, c, d.radial([(0, "#FFF3B8", 0.9), (0.5, palette.GOLD, 0.5), (1, palette.GOLD, 0)]))
        glass = colour.lighten(palette.GOLD, 0.55)
    else:
        glass = colour.mix(palette.BLUSH, palette.LILAC, 0.5)
    out += svg.circle(
        c, c, 15, d.radial([(0, colour.lighten(glass, 0.5)), (1, glass)]), colour.outline(glass, 2.2), 2.4
    )
    return out + base.glint(c - 5, c - 5, 5 if on else 3, palette.WHITE, 1 if on else 0.7)


def sparkle(d: svg.Drawing) -> str:
    """The sparkle that bursts round a won reward: a gold star with a white core and a halo."""
    out = svg.circle(0, 0, 46, d.radial([(0, palette.WHITE, 0.7), (0.4, "#FFF3B8", 0.4), (1, palette.GOLD, 0)]))
    out += base.glint(0, 0, 40, "#FFE680") + base.glint(0, 0, 22, palette.WHITE)
    return out + base.glint(30, -26, 8) + base.glint(-28, 30, 6, "#FFF3B8")


# ---- sector rewards ---------------------------------------------------------------------------------------


def _coin_heap(d: svg.Drawing, count: int) -> str:
    spots = ((0, 20, 26), (-26, 24, 22), (26, 24, 22), (-12, 0, 24), (14, 2, 24), (0, -22, 26))[:count]
    out = base.soft_shadow(d, 0, 44, 46, 9, 0.3)
    for x, y, r in sorted(spots, key=lambda s: -s[1]):
        out += svg.group(currency.coin(d, r), x, y)
    return out + base.glint(30, -28, 8)


def _coin_sack(d: svg.Drawing) -> str:
    sack = "M-30,-14C-44,0 -46,40 -20,44H20C46,40 44,0 30,-14C22,-22 -22,-22 -30,-14Z"
    out = base.soft_shadow(d, 0, 44, 48, 9, 0.3)
    out += base.shaded(d, sack, palette.WOOD, 5, svg.stroke("M-26,6Q-28,26 -14,36", palette.WHITE, 4, 0.6))
    out += base.shaded(d, "M-18,-16L-26,-36Q0,-28 26,-36L18,-16Z", colour.lighten(palette.WOOD, 0.2), 3)
    out += svg.stroke("M-22,-16Q0,-10 22,-16", palette.BERRY, 6)
    out += svg.group(currency.coin(d, 18), 0, 14)
    for x, y in ((-30, 38), (32, 36)):
        out += svg.group(currency.coin(d, 14), x, y)
    return out + base.glint(32, -30, 8)


def _gems(d: svg.Drawing, many: bool) -> str:
    if not many:
        return (
            base.soft_shadow(d, 0, 40, 34, 8, 0.3)
            + svg.group(currency.gem(d, 40), 0, -2, rotate=-6)
            + base.glint(26, -30, 8)
        )
    return rewards.gem_pile(d)


def _lootbox(d: svg.Drawing) -> str:
    return svg.group(currency.lootbox(d, "epic"), 0, -2, 1.05)


SECTOR_REWARDS = {
    "Coins": lambda d: _coin_heap(d, 3),
    "Coins2": lambda d: _coin_heap(d, 6),
    "Coins3": _coin_sack,
    "Gems": lambda d: _gems(d, False),
    "Gems2": lambda d: _gems(d, True),
    "NoAds": lambda d: svg.group(currency.ad_ticket(d), 0, 0, 1.1),
    "Exp": rewards.star_cluster,
    "Lootbox": _lootbox,
}


# ---- milestone panel and HUD button ---------------------------------------------------------------------------

PANEL_W, PANEL_H = 900, 200


def milestone_panel(d: svg.Drawing) -> str:
    """The plate under the wheel that holds the milestone scale: a violet glass with a lit upper rim."""
    plate = svg.rounded_rect(6, 6, PANEL_W - 12, PANEL_H - 20, 44)
    out = base.drop(plate, 8, 0.25)
    out += svg.path(
        plate,
        d.vertical(colour.lighten(palette.VIOLET, 0.2), colour.shade(palette.VIOLET, 0.45)),
        base.line(palette.VIOLET),
        3,
    )
    out += svg.path(
        svg.rounded_rect(20, 20, PANEL_W - 40, PANEL_H - 48, 32), colour.shade(palette.VIOLET, 0.25), opacity=0.6
    )
    return out + base.highlight_stroke(f"M50,14H{PANEL_W - 50}", 5, 0.6)


BACKGROUND = "#7B4FD0"  # the window's backdrop: a deep violet glow


def hud_button(d: svg.Drawing) -> str:
    """The HUD entry: the wheel on a round violet pad with sparkles."""
    out = base.drop(svg.ellipse_path(0, 0, 44), 5, 0.22)
    out += base.shaded(d, svg.ellipse_path(0, 0, 44), palette.VIOLET, 4)
    out += svg.group(icons.spin_wheel(d), 0, 2, 0.78)
    return out + base.glint(-34, -30, 7, "#FFF3B8") + base.glint(36, 26, 5)
