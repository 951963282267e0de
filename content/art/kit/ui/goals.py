"""The goals' windows: the quests window (milestone scale, current-list block, task and list rows, a picture per
to-do list, daily-quest icons and their tier backgrounds, the widgets and the add-quest row), the daily rewards
window (day slots, checkpoint scale, lootbox stills) and the level-up popup (burst, banner, fireworks)."""

from __future__ import annotations

import math

from .. import colour, palette, svg
from . import base, currency, effects, events, icons, lootboxes

# ---- rows and frames ----------------------------------------------------------------------------------------


def card(d: svg.Drawing, w: float, h: float, face: str, rim: str, radius: float = 32, dashed: bool = False) -> str:
    """A rounded row card: a lit face with a darker rim, a hard drop under it and a sheen along its top."""
    outer = svg.rounded_rect(4, 4, w - 8, h - 14, radius)
    out = base.drop(outer, 6, 0.18)
    if dashed:
        out += svg.path(outer, colour.mix(face, palette.WHITE, 0.4), opacity=0.75)
        return (
            out
            + f'<path d="{outer}" fill="none" stroke="{rim}" stroke-width="5" stroke-dasharray="18 12" stroke-linecap="round"/>'
        )
    out += svg.path(outer, d.vertical(colour.lighten(face, 0.35), face), base.line(rim), 3)
    out += svg.path(svg.rounded_rect(12, 12, w - 24, h - 30, radius - 8), None, colour.lighten(rim, 0.5), 3, 0.8)
    return out + base.highlight_stroke(f"M{radius + 6},12H{w - radius - 6}", 4, 0.7)


ROW_W, ROW_H = 920, 160
# Task rows by status: face and rim.
TASK_LOOKS = {
    "active": (palette.WHITE, palette.LILAC),
    "completed": (colour.mix(palette.GOLD, palette.WHITE, 0.7), palette.GOLD),
    "obtained": (colour.mix(palette.MINT, palette.WHITE, 0.6), palette.TEAL),
}
# List rows by look: face and rim.
LIST_LOOKS = {
    "done": (colour.mix(palette.MINT, palette.WHITE, 0.55), palette.TEAL),
    "current": (colour.mix(palette.BLUSH, palette.WHITE, 0.35), palette.ROSE),
    "locked": (colour.mix(palette.DISABLED, palette.WHITE, 0.3), palette.DISABLED),
}
LIST_H = 200
BLOCK_W, BLOCK_H = 960, 600


def current_block(d: svg.Drawing) -> str:
    """The current to-do list's block: a cream card with a rose header band for its title and picture."""
    out = card(d, BLOCK_W, BLOCK_H, palette.CREAM, palette.ROSE, 44)
    band = svg.rounded_rect(14, 14, BLOCK_W - 28, 170, 34)
    out += svg.path(band, d.vertical(colour.lighten(palette.ROSE, 0.45), palette.BLUSH), opacity=0.9)
    return out + base.highlight_stroke(f"M60,22H{BLOCK_W - 60}", 5, 0.7)


def gem_badge(d: svg.Drawing) -> str:
    """A completed task's reward: its gem on a gold coin-shaped badge."""
    out = base.shaded(d, svg.scalloped(0, 0, 42, 42, 12, 0, 0.5), palette.GOLD, 4)
    return out + svg.group(currency.gem(d, 26), 0, 2) + base.glint(-22, -24, 6)


def check_badge(d: svg.Drawing) -> str:
    """An obtained task's mark: a white tick on a green disc."""
    out = base.shaded(d, svg.ellipse_path(0, 0, 40), palette.BUY, 4)
    tick = "M-18,0L-5,14L20,-14"
    return out + svg.stroke(tick, colour.shade(palette.BUY, 0.7), 14) + svg.stroke(tick, palette.WHITE, 9)


# ---- milestone scale -------------------------------------------------------------------------------------------

TRACK_W, TRACK_H = 640, 52


def track(d: svg.Drawing) -> str:
    groove = svg.rounded_rect(2, 2, TRACK_W - 4, TRACK_H - 8, (TRACK_H - 8) / 2)
    out = base.drop(groove, 4, 0.18)
    return out + svg.path(
        groove,
        d.vertical(colour.shade(palette.VIOLET, 0.9), colour.shade(palette.VIOLET, 0.55)),
        base.line(palette.VIOLET),
        2.4,
    )


def fill(d: svg.Drawing, c: str = palette.GOLD) -> str:
    bar = svg.rounded_rect(2, 2, TRACK_W - 4, TRACK_H - 12, (TRACK_H - 12) / 2)
    out = svg.path(bar, d.vertical(colour.lighten(c, 0.35), colour.shade(c, 0.2)), base.line(c), 2)
    return out + svg.stroke(f"M22,12H{TRACK_W - 22}", palette.WHITE, 5, 0.7)


def marker(d: svg.Drawing, reached: bool) -> str:
    """A milestone's notch on the scale: a diamond, gold once reached."""
    c = palette.GOLD if reached else palette.LILAC
    return base.shaded(d, svg.polygon([(0, -30), (26, 0), (0, 30), (-26, 0)]), c, 3, stroke=2.4) + (
        base.glint(-6, -10, 6) if reached else ""
    )


def lootbox_still(d: svg.Drawing, kind: str, opened: bool) -> str:
    """A still of a lootbox, closed or with its lid thrown back and the light spilling out."""
    look = lootboxes.LOOKS[kind]
    out = svg.group(lootboxes.body(d, look), 0, -6)
    if opened:
        out = svg.group(lootboxes.glow(d, look), 0, -12, 1.4) + out
        out += svg.group(lootboxes.lid(d, look), 22, -24, 0.9, -30)
        out += base.glint(-30, -36, 8, "#FFF3B8") + base.glint(20, -50, 6)
    else:
        out += svg.group(lootboxes.lid(d, look), 0, -6)
    return svg.group(out, 0, 8, 0.8)


MILESTONE_KINDS = ("Regular", "Rare", "Epic")

# ---- to-do list pictures ---------------------------------------------------------------------------------------

# Each list's lesson as a scene: the tile's colour, the main picture and the smaller one beside it.
TODOLISTS = {
    "TODOLIST_0": (palette.BLUSH, icons.nail_polish, lambda d: currency.coin(d)),
    "TODOLIST_1": (palette.SKY, icons.market, icons.stopwatch),
    "TODOLIST_2": (palette.MINT, currency.coin_stack, lambda d: icons.big_arrow(d, angle=-90)),
    "TODOLIST_3": (palette.GOLD, icons.quests, lambda d: icons.star_shape(d, True)),
    "TODOLIST_4": (palette.CORAL, icons.angry_face, lambda d: icons.heart(d, palette.ROSE)),
    "TODOLIST_5": (palette.LILAC, events.cat, icons.spin_wheel),
    "TODOLIST_6": (palette.TEAL, lambda d: icons.person(d, palette.TEAL), icons.moon),
    "TODOLIST_7": (palette.ROSE, lambda d: icons.nail_polish(d, palette.VIOLET), icons.shop_bag),
    "TODOLIST_8": (palette.SKY, icons.trash, lambda d: base.glint(0, 0, 40, palette.WHITE)),
    "TODOLIST_9": (palette.VIOLET, icons.influencer, icons.crowd),
}


def todolist_picture(d: svg.Drawing, tile: str, main, extra) -> str:
    """A list's picture: a rounded tile with rays, the lesson's main thing and a smaller one at its side."""
    shape = svg.rounded_rect(-46, -46, 92, 92, 22)
    out = base.drop(shape, 4, 0.2)
    out += svg.path(shape, d.radial([(0, colour.lighten(tile, 0.6)), (1, tile)]), base.line(tile), 2.6)
    out += d.clipped(svg.path(shape, "#000"), svg.group(effects.rays(d, 160, 12), -80, -80, opacity=0.5))
    out += svg.group(main(d), -6, -2, 0.66)
    out += svg.group(extra(d), 24, 24, 0.38)
    return out + base.highlight_stroke("M-30,-40H30", 3, 0.7)


# ---- daily-quest icons --------------------------------------------------------------------------------------

# The ids of the catalogue's quest templates, each with what its icon shows.
QUEST_ICONS = {
    "ServeCustomers": lambda d: icons.person(d, palette.SKY),
    "Baff": icons.lightning,
    "CleanArea": icons.trash,
    "RandomEvent": icons.dice,
    "Rest": icons.moon,
    "Scandalist": icons.angry_face,
    "SocialCampaign": icons.share,
    "UpgradeEquipment": lambda d: icons.big_arrow(d, angle=-90),
    "GainSoft": currency.coin_stack,
    "GainHard": currency.gem,
}
TIERS = 5
# Backgrounds by tier: each harder tier a richer colour.
TIER_COLOURS = (palette.MINT, palette.SKY, palette.LILAC, palette.ROSE, palette.VIOLET)


def tier_background(d: svg.Drawing, c: str) -> str:
    shape = svg.rounded_rect(-46, -46, 92, 92, 24)
    out = base.drop(shape, 4, 0.2) + svg.path(
        shape, d.radial([(0, colour.lighten(c, 0.55)), (1, c)]), base.line(c), 2.6
    )
    return out + base.highlight_stroke("M-28,-40H28", 3, 0.7)


def quest_icon(d: svg.Drawing, draw, tier: int) -> str:
    """A quest's picture at a tier: the kind's icon, with a small star for each tier above the first, in a row
    along the top."""
    out = svg.group(draw(d), 0, 6, 0.86)
    for k in range(tier):
        out += svg.group(icons.star_shape(d, True), 34 - k * 17, -36, 0.21)
    return out


WIDGET_W, WIDGET_H = 300, 170


def widget(d: svg.Drawing, c: str, claim: bool) -> str:
    """A daily-quest widget on the main screen; the claim look is gold and framed by sparkles."""
    out = card(d, WIDGET_W, WIDGET_H, colour.mix(c, palette.WHITE, 0.55), c, 30)
    if claim:
        out += base.glint(26, 24, 9, palette.WHITE) + base.glint(WIDGET_W - 26, WIDGET_H - 40, 7, palette.WHITE)
    return out


# ---- daily rewards -------------------------------------------------------------------------------------------

DAY_W, DAY_H = 220, 270
BIG_DAY_W = 460


def day_slot(d: svg.Drawing, w: float, current: bool) -> str:
    """A day of the daily rewards: a cream card with a violet day band at the top; today's card is rose-rimmed
    and lit, the others lilac."""
    rim = palette.ROSE if current else palette.LILAC
    out = card(d, w, DAY_H, palette.CREAM if current else colour.mix(palette.CREAM, palette.LILAC, 0.25), rim, 30)
    band = svg.rounded_rect(14, 14, w - 28, 56, 22)
    out += svg.path(band, d.vertical(colour.lighten(rim, 0.2), rim), base.line(rim), 2)
    if current:
        out += base.glint(w - 26, 94, 10, "#FFF3B8") + base.glint(30, DAY_H - 50, 7)
    return out


def collected(d: svg.Drawing) -> str:
    """The collected mark laid over a claimed day: a green ribbon seal with a tick."""
    seal = svg.scalloped(0, 0, 40, 40, 14, 0, 0.45)
    out = base.drop(seal, 4, 0.2) + base.shaded(d, seal, palette.BUY, 4)
    tick = "M-16,0L-4,12L18,-12"
    return out + svg.stroke(tick, colour.shade(palette.BUY, 0.7), 13) + svg.stroke(tick, palette.WHITE, 8)


# ---- level-up ------------------------------------------------------------------------------------------------

BURST = 720
BANNER_W, BANNER_H = 900, 240


def burst(d: svg.Drawing) -> str:
    """The light behind the level-up popup's badge: gold rays, a soft glow and a scalloped rosette."""
    c = BURST / 2
    out = effects.rays(d, BURST, 18, "#FFE680")
    out += svg.circle(c, c, c * 0.55, d.radial([(0, palette.WHITE, 0.9), (0.5, "#FFF3B8", 0.5), (1, palette.GOLD, 0)]))
    rosette = svg.scalloped(c, c, 150, 150, 16, 0, 0.5)
    out += base.shaded(d, rosette, palette.GOLD, 8, "", 3)
    out += svg.path(
        svg.ellipse_path(c, c, 112),
        d.vertical(colour.lighten(palette.VIOLET, 0.35), palette.VIOLET),
        base.line(palette.VIOLET),
        3,
    )
    out += svg.stroke(f"M{c - 80},{c - 50}A96,96 0 0 1 {c - 30},{c - 92}", palette.WHITE, 8, 0.7)
    for a in range(0, 360, 45):
        x, y = c + 190 * math.cos(math.radians(a + 20)), c + 190 * math.sin(math.radians(a + 20))
        out += base.glint(x, y, 12 if a % 90 else 18, palette.WHITE)
    return out


def banner(d: svg.Drawing) -> str:
    """The ribbon the popup writes its title on: a berry band with folded tails."""
    cx = BANNER_W / 2
    body = svg.rounded_rect(110, 40, BANNER_W - 220, 130, 36)
    out = ""
    for side in (-1, 1):
        tail = svg.polygon(
            [
                (cx + side * 300, 80),
                (cx + side * 440, 90),
                (cx + side * 390, 140),
                (cx + side * 440, 200),
                (cx + side * 300, 196),
            ]
        )
        out += svg.path(tail, colour.shade(palette.BERRY, 0.45), base.line(palette.BERRY), 3)
        fold = svg.polygon([(cx + side * 300, 170), (cx + side * 340, 196), (cx + side * 300, 196)])
        out += svg.path(fold, colour.shade(palette.BERRY, 0.8))
    out += base.drop(body, 8, 0.25)
    out += base.shaded(d, body, palette.BERRY, 6, base.highlight_stroke(f"M150,56H{BANNER_W - 150}", 6, 0.6), 3)
    return out + base.glint(150, 60, 12, "#FFF3B8") + base.glint(BANNER_W - 160, 150, 9)


FIREWORK_COLOURS = {
    "rose": palette.ROSE,
    "gold": palette.GOLD,
    "sky": palette.SKY,
    "mint": palette.MINT,
    "lilac": palette.LILAC,
}


def firework(d: svg.Drawing, c: str) -> str:
    """One firework's bloom: streaks out from the centre ending in bright dots, with a glow in the middle."""
    out = svg.circle(0, 0, 30, d.radial([(0, palette.WHITE, 0.9), (0.5, colour.lighten(c, 0.4), 0.5), (1, c, 0)]))
    for i in range(14):
        a = i * 2 * math.pi / 14
        r1, r2 = 16, 40 + (i % 2) * 6
        x1, y1, x2, y2 = r1 * math.cos(a), r1 * math.sin(a), r2 * math.cos(a), r2 * math.sin(a)
        out += svg.stroke(f"M{x1:.1f},{y1:.1f}L{x2:.1f},{y2:.1f}", colour.lighten(c, 0.25), 3.2, 0.85)
        out += svg.circle(x2, y2, 3.6, c) + svg.circle(x2, y2, 1.6, palette.WHITE)
    for i in range(7):
        a = (i + 0.5) * 2 * math.pi / 7
        out += base.glint(28 * math.cos(a), 28 * math.sin(a), 3, palette.WHITE, 0.8)
    return out
