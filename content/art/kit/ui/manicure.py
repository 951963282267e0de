"""The manicure game's pictures: the nail forms of the task card, the fingers of each hand, the result card, the
manicure table seen from above, the nail file and the hue strip.

Nails are drawn in a 100-unit frame centred on the origin with the tip pointing down (the free edge is the lowest
part, the cuticle the highest). They are white so that the game can tint them with the task's colour; their
shadow is a sprite of its own, on the same canvas, so the two overlay exactly.
"""

from __future__ import annotations

import math

from .. import colour, palette, svg
from ..world.skins import CHROME, GOLD_TRIM, POMELLA_LEAF, POMELLA_RED
from . import base, icons

# The nail forms the game names, and the shape each one has.
FORMS = {
    "Tutorial": "natural",
    "Type1": "almond",
    "Type2": "square",
    "Type3": "oval",
    "Type4": "stiletto",
    "Type5": "round",
    "Type6": "squoval",
    "Type7": "coffin",
}
# The hands the game deals, by the customer's race, and the skin tone each is drawn in.
RACES = {"Euro": palette.SKIN_TONES[0], "Asian": palette.SKIN_TONES[2], "Afro": palette.SKIN_TONES[4]}

NAIL_HALF = 21  # half the nail's width at its widest
CUTICLE_Y = -38  # the top of the cuticle's curve
SIDE_Y = 6  # where the straight sides end and the tip's shape begins


def nail_path(shape: str) -> str:
    """The outline of a nail: the cuticle's curve on top, the sides, then the tip's own shape at the bottom."""
    w, top, side = NAIL_HALF, CUTICLE_Y, SIDE_Y
    cuticle = f"M{-w},{top + 10}Q{-w},{top} 0,{top}Q{w},{top} {w},{top + 10}"
    tips = {
        "natural": f"L{w},{side}Q{w},{side + 18} 0,{side + 18}Q{-w},{side + 18} {-w},{side}Z",
        "round": f"L{w},{side + 4}A{w},{w} 0 0 1 {-w},{side + 4}Z",
        "oval": f"L{w},{side + 4}C{w},{side + 30} {w * 0.45},{side + 38} 0,{side + 38}"
        f"C{-w * 0.45},{side + 38} {-w},{side + 30} {-w},{side + 4}Z",
        "almond": f"L{w},{side}C{w},{side + 22} {w * 0.3},{side + 40} 0,{side + 44}"
        f"C{-w * 0.3},{side + 40} {-w},{side + 22} {-w},{side}Z",
        "stiletto": f"L{w},{side - 4}C{w * 0.9},{side + 20} {w * 0.25},{side + 44} 0,{side + 54}"
        f"C{-w * 0.25},{side + 44} {-w * 0.9},{side + 20} {-w},{side - 4}Z",
        "square": f"L{w},{side + 34}Q{w},{side + 38} {w - 4},{side + 38}H{4 - w}Q{-w},{side + 38} {-w},{side + 34}Z",
        "squoval": f"L{w},{side + 26}Q{w},{side + 38} {w - 12},{side + 38}H{12 - w}Q{-w},{side + 38} {-w},{side + 26}Z",
        "coffin": f"L{w},{side + 2}L{w * 0.55},{side + 42}Q{w * 0.5},{side + 46} {w * 0.4},{side + 46}"
        f"H{-w * 0.4}Q{-w * 0.5},{side + 46} {-w * 0.55},{side + 42}L{-w},{side + 2}Z",
    }
    return cuticle + tips[shape]


NAIL_SHIFT = -10  # lifts every form so the longest (the stiletto) fits the frame


def nail(d: svg.Drawing, form: str) -> str:
    """A nail of one form, white for tinting: lit from the upper left, a gloss stripe and a glint."""
    return svg.group(_nail(d, form), 0, NAIL_SHIFT)


def _nail(d: svg.Drawing, form: str) -> str:
    outline = nail_path(FORMS[form])
    body = d.linear(
        [
            (0, palette.WHITE),
            (0.55, colour.mix(palette.WHITE, palette.LILAC, 0.12)),
            (1, colour.mix(palette.WHITE, palette.LILAC, 0.4)),
        ],
        0,
        0,
        1,
        0.6,
    )
    out = svg.path(outline, body)
    gloss = svg.stroke(
        f"M{-NAIL_HALF + 7},{CUTICLE_Y + 14}Q{-NAIL_HALF + 5},{SIDE_Y} {-NAIL_HALF + 9},{SIDE_Y + 18}",
        palette.WHITE,
        5,
        0.95,
    )
    lunula = svg.path(
        f"M{-12},{CUTICLE_Y + 8}Q0,{CUTICLE_Y + 20} 12,{CUTICLE_Y + 8}Q0,{CUTICLE_Y + 2} -12,{CUTICLE_Y + 8}Z",
        palette.WHITE,
        opacity=0.7,
    )
    out += d.clipped(
        svg.path(outline, "#000"),
        gloss
        + lunula
        + svg.stroke(
            f"M{NAIL_HALF - 4},{CUTICLE_Y + 12}V{SIDE_Y + 8}", colour.mix(palette.WHITE, palette.LILAC, 0.5), 6, 0.5
        ),
    )
    out += svg.path(outline, None, colour.mix(palette.LILAC, palette.INK, 0.25), 2.4)
    return out + base.glint(-8, CUTICLE_Y + 14, 5)


def nail_shadow(d: svg.Drawing, form: str) -> str:
    """The plum shadow a nail casts down and to the right."""
    return d.blurred(svg.group(svg.path(nail_path(FORMS[form]), palette.SHADOW, opacity=0.35), 4, 5 + NAIL_SHIFT), 3)


# ---- fingers ---------------------------------------------------------------------------------------------


def finger(d: svg.Drawing, skin: str, width: float, length: float, bed_only: bool = True) -> str:
    """A finger seen from above, coming down from the top with its tip at (0, 0)'s bottom: knuckle creases, the
    nail bed near the tip (bare: the game lays the nail over it), light from the upper left. The nail bed's centre
    is at the origin."""
    half = width / 2
    tip = half * 1.1  # the bed's centre sits this far above the fingertip's end
    outline = f"M{-half},{-length}V{tip - half}A{half},{half * 1.05} 0 0 0 {half},{tip - half}V{-length}Z"
    fill = d.linear([(0, colour.lighten(skin, 0.22)), (0.55, skin), (1, colour.shade(skin, 0.5))], 0, 0, 1, 0)
    out = base.soft_shadow(d, 10, tip * 0.2, half * 1.15, half * 1.4, 0.28)
    out += svg.path(outline, fill)
    creases = ""
    for k, y in enumerate((-length * 0.42, -length * 0.78)):
        creases += svg.stroke(
            f"M{-half * 0.55},{y}Q0,{y + half * 0.16} {half * 0.55},{y}", colour.shade(skin, 0.7), half * 0.05, 0.75
        )
        creases += svg.stroke(
            f"M{-half * 0.35},{y + half * 0.14}Q0,{y + half * 0.26} {half * 0.35},{y + half * 0.14}",
            colour.shade(skin, 0.6),
            half * 0.035,
            0.5,
        )
    sheen = svg.stroke(
        f"M{-half * 0.72},{-length + 10}V{tip - half * 0.4}", colour.lighten(skin, 0.6), half * 0.12, 0.45
    )
    out += d.clipped(svg.path(outline, "#000"), creases + sheen)
    # The nail bed: a rosier rounded plate with the skin fold over its base.
    bw, bh = half * 0.72, half * 1.05
    bed = svg.rounded_rect(-bw, -bh, 2 * bw, 2 * bh, bw * 0.9)
    blush = colour.mix(skin, palette.ROSE, 0.35)
    out += svg.path(bed, d.vertical(colour.lighten(blush, 0.2), blush), colour.shade(blush, 0.6), half * 0.04)
    out += svg.stroke(
        f"M{-bw * 0.95},{-bh + bw * 0.35}Q0,{-bh - bw * 0.35} {bw * 0.95},{-bh + bw * 0.35}",
        colour.shade(skin, 0.55),
        half * 0.06,
    )
    out += svg.stroke(f"M{-bw * 0.6},{-bh * 0.5}Q{-bw * 0.7},0 {-bw * 0.5},{bh * 0.5}", palette.WHITE, half * 0.05, 0.5)
    return out + svg.path(outline, None, colour.outline(skin, 1.6), max(2.0, half * 0.035))


# ---- the result card ---------------------------------------------------------------------------------------

CARD_W, CARD_H = 420, 560
CARD_BED = (CARD_W / 2, CARD_H * 0.62)  # where the finger's nail bed sits on the card


def result_card(d: svg.Drawing, skin: str) -> str:
    """The result screen's card: a cream frame with a pink rim, rays behind the customer's finger, sparkles."""
    frame = svg.rounded_rect(8, 8, CARD_W - 16, CARD_H - 24, 48)
    inner = svg.rounded_rect(28, 28, CARD_W - 56, CARD_H - 64, 32)
    out = base.drop(frame, 8, 0.22)
    out += svg.path(frame, base.vertical(d, palette.ROSE, 0.35), base.line(palette.ROSE), 3)
    out += svg.path(
        inner, d.radial([(0, palette.WHITE), (0.6, palette.CREAM), (1, colour.mix(palette.CREAM, palette.BLUSH, 0.6))])
    )
    rays = "".join(
        svg.path(
            svg.polygon(
                [
                    (0, 0),
                    (600 * math.cos(a - 0.09), 600 * math.sin(a - 0.09)),
                    (600 * math.cos(a + 0.09), 600 * math.sin(a + 0.09)),
                ]
            ),
            palette.BLUSH,
            opacity=0.45,
        )
        for a in (i * math.pi / 8 for i in range(16))
    )
    bx, by = CARD_BED
    out += d.clipped(
        svg.path(inner, "#000"), svg.group(rays, bx, by - 40) + svg.group(finger(d, skin, 150, 520), bx, by)
    )
    out += svg.path(inner, None, colour.mix(palette.BLUSH, palette.ROSE, 0.5), 3)
    out += base.highlight_stroke(f"M48,20H{CARD_W - 48}", 5, 0.8)
    for x, y, r in ((70, 90, 14), (CARD_W - 72, 130, 10), (86, CARD_H - 150, 9), (CARD_W - 80, CARD_H - 120, 13)):
        out += base.glint(x, y, r, palette.GOLD if r > 11 else palette.WHITE)
    return out


# ---- the table ----------------------------------------------------------------------------------------------

TABLE_W, TABLE_H = 1080, 1920

# Per skin type: the table top, its edge trim, the towel the hand rests on and the polish colours on it.
TABLE_LOOKS = {
    "default": (
        colour.mix(palette.WOOD, palette.CREAM, 0.35),
        GOLD_TRIM,
        palette.BLUSH,
        (palette.ROSE, palette.CORAL, palette.LILAC),
    ),
    "recolor": (
        colour.mix(palette.MINT, palette.CREAM, 0.45),
        CHROME,
        palette.LILAC,
        (palette.TEAL, palette.SKY, palette.ROSE),
    ),
    "white_gold": (palette.WHITE, GOLD_TRIM, "#FFF2DC", (palette.GOLD, palette.BLUSH, palette.BERRY)),
    "pomella": (
        colour.mix(POMELLA_RED, palette.CREAM, 0.72),
        "#F6B26B",
        palette.BLUSH,
        (POMELLA_RED, POMELLA_LEAF, palette.BERRY),
    ),
}


def _polish_bottle(d: svg.Drawing, c: str, scale: float) -> str:
    glass = svg.rounded_rect(-34, -30, 68, 72, 22)
    out = base.soft_shadow(d, 8, 44, 44, 12, 0.3)
    out += base.shaded(d, glass, c, 5, svg.stroke("M-20,-16V24", palette.WHITE, 7, 0.7))
    out += base.shaded(d, svg.rounded_rect(-16, -78, 32, 52, 10), colour.mix(palette.INK, palette.VIOLET, 0.4), 3)
    return svg.group(out + base.glint(-14, -12, 7), 0, 0, scale)


def _cotton(d: svg.Drawing) -> str:
    out = base.soft_shadow(d, 6, 20, 40, 12, 0.25)
    return out + base.shaded(d, svg.scalloped(0, 0, 34, 26, 9, 0.2), palette.WHITE, 4)


def _bowl(d: svg.Drawing, rim: str) -> str:
    """The little bowl of soapy water the fingers soak in, with bubbles."""
    out = base.soft_shadow(d, 8, 16, 86, 30, 0.3)
    out += base.shaded(d, svg.ellipse_path(0, 0, 80, 56), rim, 6)
    out += svg.ellipse(-2, -4, 62, 40, d.radial([(0, colour.lighten(palette.SKY, 0.6)), (1, palette.SKY)]))
    for x, y, r in ((-20, -10, 10), (12, 4, 7), (28, -14, 5), (-34, 10, 6)):
        out += svg.circle(x, y, r, palette.WHITE, colour.mix(palette.SKY, palette.INK, 0.2), 1.4, 0.85)
    return out + base.glint(-40, -26, 7)


def _marble(d: svg.Drawing, top: str) -> str:
    veins = ""
    for k, (x, y) in enumerate(((120, 300), (700, 160), (900, 1500), (220, 1650), (520, 980))):
        veins += svg.stroke(f"M{x},{y}q80,60 40,140t90,160", colour.mix(top, palette.LILAC, 0.35), 3 + k % 2, 0.5)
    return veins


def table_background(d: svg.Drawing, skin: str) -> str:
    """The manicure table seen from above, filling the portrait screen: the top with its grain or veins, a
    rounded edge trim at the bottom, the towelled cushion the hand rests on in the middle, bottles, cotton and
    the nail lamp around it, lit from the upper left."""
    top, trim, towel, polishes = TABLE_LOOKS[skin]
    out = svg.rect(
        0,
        0,
        TABLE_W,
        TABLE_H,
        d.linear([(0, colour.lighten(top, 0.35)), (0.5, top), (1, colour.shade(top, 0.35))], 0, 0, 0.6, 1),
    )
    if skin in ("white_gold", "recolor"):
        out += _marble(d, top)
    else:
        for i in range(14):
            y = 60 + i * 140
            out += svg.stroke(f"M0,{y}C300,{y + 30} 700,{y - 30} 1080,{y + 12}", colour.shade(top, 0.3), 4, 0.35)
    # The edge of the table top nearest the player.
    out += svg.rect(0, TABLE_H - 120, TABLE_W, 120, d.vertical(colour.lighten(trim, 0.2), colour.shade(trim, 0.45)))
    out += svg.stroke(f"M0,{TABLE_H - 120}H{TABLE_W}", colour.lighten(trim, 0.6), 8)
    out += svg.stroke(f"M0,{TABLE_H - 112}H{TABLE_W}", colour.outline(trim, 1.4), 3)
    # The cushion and its towel, under the hand.
    cushion = svg.rounded_rect(200, 300, 680, 1260, 170)
    out += base.soft_shadow(d, 560, 960, 420, 720, 0.35)
    terry = "".join(svg.stroke(f"M{x},300V1560", colour.shade(towel, 0.25), 10, 0.35) for x in range(236, 880, 36))
    out += base.shaded(d, cushion, towel, 14, terry + svg.stroke("M250,420V1420", palette.WHITE, 26, 0.35), 4)
    for y in (360, 1480):
        out += svg.stroke(f"M232,{y}H848", colour.shade(towel, 0.45), 10, 0.6) + svg.stroke(
            f"M232,{y + 16}H848", palette.WHITE, 6, 0.6
        )
    # What lies around it: polish on the right, cotton on the left, the lamp at the top.
    for (x, y, s), c in zip(((960, 520, 1.1), (990, 760, 0.95), (940, 1300, 1.0)), polishes):
        out += svg.group(_polish_bottle(d, c, s), x, y)
    out += svg.group(_cotton(d), 100, 700) + svg.group(_cotton(d), 80, 820, 0.8)
    out += svg.group(_bowl(d, trim), 100, 1340)
    for x, y, c in (
        (120, 1040, palette.ROSE),
        (150, 1090, palette.SKY),
        (96, 1110, palette.GOLD),
        (980, 1060, palette.LILAC),
        (1010, 1000, palette.ROSE),
    ):
        out += svg.group(
            base.shaded(d, svg.polygon([(0, -9), (9, 0), (0, 9), (-9, 0)]), c, 2, stroke=1.6), x, y
        ) + base.glint(x - 3, y - 3, 3)
    out += svg.group(_nail_lamp(d, trim), 170, 190)
    return out


def _nail_lamp(d: svg.Drawing, shell: str) -> str:
    """The drying lamp in the table's corner: an arched shell over its lit opening, with a row of bulbs."""
    arch = "M-130,40V-10C-130,-90 130,-90 130,-10V40Z"
    opening = "M-92,40V0C-92,-50 92,-50 92,0V40Z"
    out = base.soft_shadow(d, 10, 48, 150, 26, 0.35)
    out += base.shaded(d, arch, shell, 8, base.highlight_stroke("M-110,-20C-100,-70 -30,-84 20,-80", 6, 0.7), 3)
    out += svg.path(
        opening,
        d.vertical(colour.lighten(palette.LILAC, 0.75), colour.lighten(palette.SKY, 0.55)),
        base.line(shell),
        2.4,
    )
    for x in (-50, 0, 50):
        out += svg.circle(x, -20, 9, palette.WHITE, colour.mix(palette.SKY, palette.INK, 0.2), 1.6) + base.glint(
            x - 2, -22, 3
        )
    return out


# ---- tools -------------------------------------------------------------------------------------------------

FILE_W, FILE_H = 96, 420


def nail_file(d: svg.Drawing) -> str:
    """An emery board standing upright: a violet grip below, the pink grit above with a speckled surface."""
    cx = FILE_W / 2
    board = svg.rounded_rect(cx - 30, 8, 60, FILE_H - 24, 30)
    grip = svg.rounded_rect(cx - 30, FILE_H * 0.62, 60, FILE_H * 0.38 - 16, 30)
    out = base.soft_shadow(d, cx + 6, FILE_H - 12, 34, 8, 0.3)
    out += base.shaded(d, board, palette.ROSE, 5)
    grit = "".join(
        svg.circle(
            cx - 20 + (i * 37) % 40,
            30 + (i * 53) % int(FILE_H * 0.55),
            2.2,
            colour.shade(palette.ROSE, 0.5),
            opacity=0.7,
        )
        for i in range(40)
    )
    out += d.clipped(svg.path(board, "#000"), grit)
    out += base.shaded(
        d, grip, palette.VIOLET, 4, svg.stroke(f"M{cx - 18},{FILE_H * 0.66}V{FILE_H - 40}", palette.WHITE, 5, 0.6)
    )
    out += base.highlight_stroke(f"M{cx - 20},36V{FILE_H * 0.55}", 5, 0.7)
    return out + base.glint(cx - 14, 30, 8)


HUE_W, HUE_H = 760, 64
KNOB = 96
# The hue strip runs through the colour wheel from 0 to 1, as the game reads it; the stops are the palette's
# brightest tones nearest each hue.
HUE_STOPS = (
    (0.0, "#FF5A6E"),
    (0.13, "#FFB043"),
    (0.17, "#FFD84A"),
    (0.325, "#7ED957"),
    (0.52, "#3FD6D0"),
    (0.6, "#4FA8F5"),
    (0.77, "#9470DE"),
    (0.9, "#F25FC0"),
    (1.0, "#FF5A6E"),
)


def hue_track(d: svg.Drawing) -> str:
    """The hue slider's track: a rounded rainbow bar set into a lilac groove, with a gloss on its upper half."""
    groove = svg.rounded_rect(2, 2, HUE_W - 4, HUE_H - 8, (HUE_H - 8) / 2)
    bar = svg.rounded_rect(12, 12, HUE_W - 24, HUE_H - 28, (HUE_H - 28) / 2)
    out = base.drop(groove, 4, 0.2) + svg.path(
        groove, d.vertical(colour.shade(palette.LILAC, 0.5), palette.LILAC), base.line(palette.LILAC), 2.4
    )
    out += svg.path(bar, d.linear(HUE_STOPS, 0, 0, 1, 0))
    out += d.clipped(svg.path(bar, "#000"), svg.rect(12, 12, HUE_W - 24, (HUE_H - 28) / 2, palette.WHITE, opacity=0.3))
    return out + svg.path(bar, None, colour.mix(palette.VIOLET, palette.INK, 0.3), 2, 0.6)


def hue_knob(d: svg.Drawing) -> str:
    """The slider's knob: a white ring with a clear middle, through which the chosen colour shows."""
    c = KNOB / 2
    out = base.soft_shadow(d, c + 3, c + 8, c * 0.8, c * 0.35, 0.35)
    ring = svg.ellipse_path(c, c, c - 8) + svg.ellipse_path(c, c, c - 24)
    out += f'<path d="{ring}" fill="{palette.WHITE}" fill-rule="evenodd" stroke="{colour.mix(palette.LILAC, palette.INK, 0.35)}" stroke-width="3"/>'
    out += svg.stroke(f"M{c - 28},{c - 14}A{c - 16},{c - 16} 0 0 1 {c - 8},{c - 30}", palette.LILAC, 5, 0.7)
    return out + base.glint(c - 20, c - 22, 7)


def hud_button(d: svg.Drawing) -> str:
    """The mini game's HUD button: a polish bottle and the nail file crossed on a rose pad."""
    out = base.drop(svg.ellipse_path(0, 0, 44), 5, 0.22)
    out += base.shaded(d, svg.ellipse_path(0, 0, 44), palette.ROSE, 4)
    out += svg.group(icons.nail_polish(d, palette.VIOLET), -10, 2, 0.62, -12)
    out += svg.group(svg.group(nail_file(d), -FILE_W / 2, -FILE_H / 2), 18, 4, 0.15, 32)
    return out + base.glint(-32, -30, 7, "#FFF3B8") + base.glint(34, 24, 5)
