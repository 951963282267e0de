"""Pictures for the animated effects: puffs, sparkles, coins, stickers, emojis, build tools, the raccoon and dice.

Each function returns shapes around the origin in pixels at the reference size; sheets wrap them as sprites.
"""

from __future__ import annotations

import math

from . import colour, palette, svg

UI_OUTLINE = 3.0


def line(fill: str) -> str:
    return colour.outline(fill, 1.6)


def shaded(d: svg.Drawing, path_d: str, fill: str, light: float = 3, width: float = 2.2, inner: str = "") -> str:
    lit = svg.group(svg.path(path_d, fill), -light, -light * 0.8)
    return (
        svg.path(path_d, colour.shade(fill, 0.36))
        + d.clipped(svg.path(path_d, "#000"), lit + inner)
        + svg.stroke(path_d, line(fill), width)
    )


def sparkle(r: float = 10, fill: str = "#FFFFFF") -> str:
    return svg.group(svg.path("M0,-10Q1.5,-1.5 10,0Q1.5,1.5 0,10Q-1.5,1.5 -10,0Q-1.5,-1.5 0,-10Z", fill), scale=r / 10)


def puff(d: svg.Drawing, r: float = 24, fill: str = palette.WHITE) -> str:
    """A round cloud of smoke or dust."""
    body = svg.scalloped(0, 0, r, r * 0.8, 8, 0.3, 0.6)
    return shaded(d, body, fill, 3, 2) + svg.ellipse(-r * 0.3, -r * 0.3, r * 0.25, r * 0.15, "#FFFFFF", opacity=0.8)


def dust(d: svg.Drawing) -> str:
    tone = colour.mix(palette.WOOD, palette.CREAM, 0.4)
    return "".join(svg.group(puff(d, r, tone), x, y) for x, y, r in ((-26, 6, 18), (22, 8, 20), (0, -8, 24)))


def coin(d: svg.Drawing, r: float = 22) -> str:
    rim = svg.circle(0, 0, r, colour.shade(palette.GOLD, 0.4), line(palette.GOLD), UI_OUTLINE)
    face = svg.circle(-1, -1, r * 0.78, palette.GOLD) + svg.group(
        svg.path(svg.HEART, colour.lighten(palette.GOLD, 0.55)), -1, 0, r / 30
    )
    return (
        rim
        + face
        + svg.stroke(f"M{-r * 0.55},{-r * 0.3}A{r * 0.6},{r * 0.6} 0 0 1 {-r * 0.1},{-r * 0.62}", "#FFFFFF", 3, 0.8)
    )


def rays(d: svg.Drawing, r: float = 60, count: int = 12) -> str:
    fill = d.radial([(0, palette.GOLD, 0.9), (1, palette.GOLD, 0)])
    beams = "".join(
        svg.path(
            svg.polygon(
                [
                    (0, 0),
                    (r * math.cos(a - 0.12), r * math.sin(a - 0.12)),
                    (r * math.cos(a + 0.12), r * math.sin(a + 0.12)),
                ]
            ),
            fill,
        )
        for a in (i * 2 * math.pi / count for i in range(count))
    )
    return beams


def ring(r: float, fill: str, width: float = 6) -> str:
    return svg.circle(0, 0, r, None, fill, width)


def bubble(d: svg.Drawing) -> str:
    """A speech bubble with a tail, for stickers over heads."""
    shape = "M-30,-34H30Q42,-34 42,-22V10Q42,22 30,22H8L0,34L-8,22H-30Q-42,22 -42,10V-22Q-42,-34 -30,-34Z"
    return shaded(d, shape, palette.WHITE, 2, UI_OUTLINE)


def icon(d: svg.Drawing, kind: str) -> str:
    if kind == "heart":
        return svg.group(shaded(d, svg.HEART, palette.ROSE, 2, 2), 0, -6, 1.1)
    if kind == "broken_heart":
        halves = svg.path(
            "M0,17C-26,0 -21,-18 -9,-18C-4,-18 -1,-15 0,-11L-4,-3L2,4Z", palette.DISABLED, line(palette.DISABLED), 2
        )
        halves += svg.group(
            svg.path(
                "M0,17C26,0 21,-18 9,-18C4,-18 1,-15 0,-11L-4,-3L2,4Z", palette.DISABLED, line(palette.DISABLED), 2
            ),
            3,
            1,
        )
        return svg.group(halves, 0, -6, 1.1)
    if kind == "check":
        return svg.circle(0, -6, 17, palette.BUY, line(palette.BUY), 2.5) + svg.stroke(
            "M-8,-6L-2,1L9,-12", "#FFFFFF", 4.5
        )
    if kind == "cross":
        return svg.circle(0, -6, 17, palette.ALERT, line(palette.ALERT), 2.5) + svg.stroke(
            "M-7,-13L7,1M7,-13L-7,1", "#FFFFFF", 4.5
        )
    if kind == "dream":
        moon = svg.path("M4,-22A15,15 0 1 0 14,4A12,12 0 1 1 4,-22Z", palette.GOLD, line(palette.GOLD), 2)
        return moon + svg.group(sparkle(6, palette.LILAC), -14, -16) + svg.group(sparkle(4, palette.SKY), 16, -18)
    raise ValueError(kind)


EMOJI_MOODS = ("discontent", "furious", "furious_mini", "tired", "sad", "smile", "vomit")


def emoji(d: svg.Drawing, mood: str) -> str:
    """A round face; the furious ones are red, the sick one green."""
    base = {"furious": palette.ALERT, "furious_mini": palette.CORAL, "vomit": palette.GRASS}.get(mood, palette.GOLD)
    r = 18 if mood == "furious_mini" else 24
    s = shaded(d, svg.ellipse_path(0, 0, r, r), base, 3, 2.4)
    k = r / 24
    ink = palette.INK
    eyes = {
        "discontent": svg.stroke("M-12,-6h7M5,-6h7", ink, 3),
        "furious": svg.stroke("M-13,-12L-4,-7M13,-12L4,-7", ink, 3)
        + svg.circle(-8, -3, 2.6, ink)
        + svg.circle(8, -3, 2.6, ink),
        "tired": svg.stroke("M-13,-4q4,3 8,0M5,-4q4,3 8,0", ink, 2.6)
        + svg.path("M-14,-2h10v2h-10zM4,-2h10v2h-10z", colour.shade(base, 0.5), opacity=0.5),
        "sad": svg.circle(-8, -5, 3, ink)
        + svg.circle(8, -5, 3, ink)
        + svg.stroke("M-14,-12l7,-2M14,-12l-7,-2", ink, 2.2),
        "smile": svg.stroke("M-13,-4q4,-6 8,0M5,-4q4,-6 8,0", ink, 3),
        "vomit": svg.stroke("M-13,-8l8,4l-8,4M13,-8l-8,4l8,4", ink, 2.6),
    }
    eyes["furious_mini"] = eyes["furious"]
    mouths = {
        "discontent": svg.stroke("M-7,10h14", ink, 3),
        "furious": svg.path("M-9,13Q0,4 9,13Z", "#8E2748", ink, 2),
        "tired": svg.ellipse(0, 11, 4, 3, "#8E2748") + svg.stroke("M14,-14q4,6 0,8", palette.SKY, 3),
        "sad": svg.stroke("M-8,13q8,-7 16,0", ink, 3) + svg.path("M-10,2q-3,6 0,8q3,-2 0,-8Z", palette.SKY),
        "smile": svg.path("M-10,6Q0,18 10,6Z", "#8E2748", ink, 2)
        + svg.ellipse(-15, 6, 4, 2.5, palette.ROSE, opacity=0.6)
        + svg.ellipse(15, 6, 4, 2.5, palette.ROSE, opacity=0.6),
        "vomit": svg.path("M-7,8Q0,4 7,8L5,22Q0,26 -5,22Z", palette.BUY, line(palette.BUY), 1.6),
    }
    mouths["furious_mini"] = mouths["furious"]
    s += svg.group(eyes[mood] + mouths[mood], scale=k)
    if mood in ("furious", "furious_mini"):
        s += svg.group(
            svg.path("M-6,0l4,-6 3,4 5,-2 -3,5 4,3 -6,1", palette.ALERT, line(palette.ALERT), 1.5), r * 0.7, -r * 0.9
        )
    return s


def hammer(d: svg.Drawing) -> str:
    handle = svg.stroke("M0,0L0,-44", line(palette.WOOD), 9) + svg.stroke("M0,0L0,-44", palette.WOOD, 6)
    head = shaded(d, svg.rounded_rect(-18, -56, 36, 16, 5), palette.VIOLET, 2, 2)
    return handle + head


def shine(d: svg.Drawing) -> str:
    glow = d.radial([(0, "#FFFFFF", 0.9), (0.4, palette.GOLD, 0.4), (1, palette.GOLD, 0)])
    return svg.circle(0, 0, 30, glow) + sparkle(26) + svg.group(sparkle(12), 0, 0, rotate=45)


def trail(d: svg.Drawing) -> str:
    """The speed bonus: streaks behind running feet."""
    fill = d.linear([(0, palette.CORAL, 0), (1, palette.GOLD, 0.9)], 0, 0, 1, 0)
    return "".join(svg.path(svg.rounded_rect(-60, y - 3, 60, 6, 3), fill) for y in (-12, 0, 12))


# ---- the raccoon in the bin ----------------------------------------------------------------------------------------

RACCOON = "#9C92B8"


def bin_body(d: svg.Drawing) -> str:
    can = "M-26,-52H26L22,0Q0,6 -22,0Z"
    ribs = "".join(svg.stroke(f"M{x},-48L{x * 0.85},-4", colour.shade(palette.MINT, 0.45), 2) for x in (-14, 0, 14))
    return shaded(d, can, palette.MINT, 3, 2.4, ribs)


def bin_lid(d: svg.Drawing) -> str:
    return shaded(d, "M-30,-6Q0,-16 30,-6L30,2H-30Z", palette.TEAL, 2, 2.4) + svg.rect(
        -6, -16, 12, 6, palette.TEAL, 3, line(palette.TEAL), 2
    )


def raccoon_head(d: svg.Drawing) -> str:
    head = "M-22,0C-24,-18 -14,-28 0,-28C14,-28 24,-18 22,0C18,10 -18,10 -22,0Z"
    ears = "".join(shaded(d, f"M{sx * 12},-24L{sx * 20},-38L{sx * 24},-18Z", RACCOON, 1, 2) for sx in (-1, 1))
    mask = svg.path("M-20,-10Q-10,-20 0,-12Q10,-20 20,-10Q14,-2 0,-6Q-14,-2 -20,-10Z", palette.INK)
    eyes = (
        svg.circle(-9, -12, 3.4, "#FFFFFF")
        + svg.circle(9, -12, 3.4, "#FFFFFF")
        + svg.circle(-8.4, -12, 1.8, palette.INK)
        + svg.circle(9.6, -12, 1.8, palette.INK)
    )
    snout = svg.ellipse(0, -1, 8, 5, palette.CREAM, line(palette.CREAM), 1.4) + svg.ellipse(0, -3, 3, 2, palette.INK)
    return ears + shaded(d, head, RACCOON, 3, 2.2) + mask + eyes + snout


def raccoon_paw(d: svg.Drawing) -> str:
    return shaded(d, svg.ellipse_path(0, 0, 6, 5), RACCOON, 1, 1.8)


# ---- dice --------------------------------------------------------------------------------------------------------

PIPS = {
    1: [(0, 0)],
    2: [(-1, -1), (1, 1)],
    3: [(-1, -1), (0, 0), (1, 1)],
    4: [(-1, -1), (1, -1), (-1, 1), (1, 1)],
    5: [(-1, -1), (1, -1), (0, 0), (-1, 1), (1, 1)],
    6: [(-1, -1), (1, -1), (-1, 0), (1, 0), (-1, 1), (1, 1)],
}


def die(d: svg.Drawing, n: int) -> str:
    face = shaded(d, svg.rounded_rect(-24, -24, 48, 48, 12), palette.WHITE, 3, UI_OUTLINE)
    pip = palette.BERRY if n == 1 else palette.INK
    return face + "".join(svg.circle(x * 12, y * 12, 4.6, pip) for x, y in PIPS[n])


def sign(d: svg.Drawing) -> str:
    """The promoter's arrow board, held by its pole at the origin."""
    pole = svg.stroke("M0,0L0,-40", line(palette.WOOD), 7) + svg.stroke("M0,0L0,-40", palette.WOOD, 4)
    board = "M-40,-70H22L40,-55L22,-40H-40Q-46,-40 -46,-46V-64Q-46,-70 -40,-70Z"
    heart = svg.group(svg.path(svg.HEART, palette.WHITE), -14, -55, 0.5)
    dots = "".join(svg.circle(x, -55, 3, palette.GOLD) for x in (2, 12))
    return pole + shaded(d, board, palette.ROSE, 3, 2.4) + heart + dots


# ---- birds and butterflies ----------------------------------------------------------------------------------------

BIRD = "#A9B7D6"
BIRD_BREAST = "#F6B7A6"
BUTTERFLY_WINGS = {"default": palette.ROSE, "sky": palette.SKY, "gold": palette.GOLD, "lilac": palette.LILAC}


def bird_body(d: svg.Drawing) -> str:
    """A plump street bird facing left, standing on its feet at the pivot."""
    tail = shaded(d, "M14,-14L30,-22L28,-12Z", colour.shade(BIRD, 0.12), 1, 1.6)
    body = shaded(d, "M-14,-14C-14,-26 0,-30 12,-22C20,-16 18,-6 8,-4C-4,-2 -14,-6 -14,-14Z", BIRD, 2.4, 2)
    breast = svg.path("M-13,-13C-12,-6 -4,-4 2,-5C-2,-9 -6,-14 -13,-13Z", BIRD_BREAST)
    head = shaded(d, svg.ellipse_path(-12, -26, 9, 8.5), BIRD, 2, 2)
    beak = svg.path("M-20,-27L-27,-24L-20,-22Z", palette.GOLD)
    eye = svg.circle(-14, -28, 2, palette.INK) + svg.circle(-14.6, -28.6, 0.7, "#FFFFFF")
    feet = svg.stroke("M-3,-4L-4,0M3,-4L4,0", colour.shade(palette.GOLD, 0.2), 1.8)
    return feet + tail + body + breast + head + beak + eye


def bird_wing(d: svg.Drawing) -> str:
    """The near wing folded along the body, its root at the pivot."""
    return shaded(d, "M0,0C6,-6 16,-6 22,2C14,6 6,6 0,0Z", colour.shade(BIRD, 0.18), 1.2, 1.6)


def butterfly_wing(d: svg.Drawing, fill: str) -> str:
    """One pair of wings on the right of the body, the root at the pivot; the other side is this one mirrored."""
    upper = shaded(d, "M0,0C4,-18 22,-22 24,-10C25,-2 12,2 0,0Z", fill, 1.6, 1.6)
    lower = shaded(d, "M0,1C10,2 18,8 14,16C10,20 2,12 0,1Z", colour.shade(fill, 0.1), 1.2, 1.6)
    spots = svg.circle(16, -11, 3, colour.lighten(fill, 0.55)) + svg.circle(9, 9, 2, colour.lighten(fill, 0.5))
    return lower + upper + spots


def butterfly_body(d: svg.Drawing) -> str:
    antennae = svg.stroke("M0,-8Q-3,-16 -6,-18M0,-8Q3,-16 6,-18", palette.INK, 1.2)
    return antennae + svg.ellipse(0, 0, 2.6, 9, palette.INK)
