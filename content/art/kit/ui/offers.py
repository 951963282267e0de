"""Offers, the VIP popup, the piggy bank and the chained sale: each offer variant's popup and slot art, the starter
pack, the offers' HUD buttons and timer pill, the VIP's rows, the piggy bank's pig and scale, the chained sale's
path and the epic influencer offer's card frame."""

from __future__ import annotations

from .. import colour, palette, svg
from . import base, currency, effects, icons, shop

# Each art variant n has its own colour and its own star product.
VARIANTS = {
    1: (palette.ROSE, "gems"),
    2: (palette.SKY, "coins"),
    3: (palette.VIOLET, "box"),
    4: (palette.TEAL, "tickets"),
}


def _product(d: svg.Drawing, kind: str) -> str:
    return {
        "gems": lambda: shop.LOTS["Hard_5"](d),
        "coins": lambda: shop.LOTS["Soft_3"](d),
        "box": lambda: currency.lootbox(d, "epic"),
        "tickets": lambda: shop.LOTS["AdTickets_3"](d),
    }[kind]()


def _stage(d: svg.Drawing, w: float, h: float, c: str) -> str:
    """A lit stage for an offer's art: a rounded backdrop in the variant's colour, rays from behind the product
    and a soft floor."""
    plate = svg.rounded_rect(8, 8, w - 16, h - 16, 44)
    out = svg.path(plate, d.vertical(colour.lighten(c, 0.45), colour.shade(c, 0.2)), base.line(c), 3)
    rays = svg.group(
        effects.rays(d, max(w, h) * 1.2, 16, "#FFF3B8"),
        w / 2 - max(w, h) * 0.6,
        h * 0.46 - max(w, h) * 0.6,
        opacity=0.55,
    )
    out += d.clipped(
        svg.path(plate, "#000"),
        rays + svg.ellipse(w / 2, h * 0.86, w * 0.42, h * 0.1, colour.shade(c, 0.3), opacity=0.5),
    )
    return out + base.highlight_stroke(f"M52,16H{w - 52}", 4, 0.6)


POPUP_MAIN_W, POPUP_MAIN_H = 760, 460
SIDE_W, SIDE_H = 260, 300
SLOT_MAIN_W, SLOT_MAIN_H = 440, 300


def popup_main(d: svg.Drawing, n: int) -> str:
    c, kind = VARIANTS[n]
    w, h = POPUP_MAIN_W, POPUP_MAIN_H
    out = _stage(d, w, h, c)
    out += svg.group(_product(d, kind), w / 2, h * 0.5, 4.0)
    for x, y, r in ((120, 110, 14), (w - 130, 90, 18), (w - 90, h - 130, 10), (90, h - 110, 9)):
        out += base.glint(x, y, r, "#FFF3B8")
    return out


def popup_side(d: svg.Drawing, n: int, left: bool) -> str:
    """A side picture beside the main art: the variant's second product, tilted outward."""
    c, _ = VARIANTS[n]
    kind = "coins" if left else "gems"
    if VARIANTS[n][1] == kind:
        kind = "box"
    out = svg.group(effects.rays(d, SIDE_W, 10, colour.lighten(c, 0.6)), 0, (SIDE_H - SIDE_W) / 2, opacity=0.7)
    out += svg.group(_product(d, kind), SIDE_W / 2, SIDE_H / 2, 2.1, -10 if left else 10)
    return out + base.glint(SIDE_W * (0.2 if left else 0.8), 40, 10, "#FFF3B8")


def slot_main(d: svg.Drawing, n: int) -> str:
    c, kind = VARIANTS[n]
    out = _stage(d, SLOT_MAIN_W, SLOT_MAIN_H, c)
    return out + svg.group(_product(d, kind), SLOT_MAIN_W / 2, SLOT_MAIN_H * 0.5, 2.6)


def hud_button(d: svg.Drawing, n: int) -> str:
    c, kind = VARIANTS[n]
    out = base.drop(svg.ellipse_path(0, 0, 44), 5, 0.22)
    out += base.shaded(d, svg.ellipse_path(0, 0, 44), c, 4)
    out += svg.group(_product(d, kind), 0, 2, 0.66)
    return out + base.glint(-32, -30, 7, "#FFF3B8") + base.glint(34, 26, 5)


TIMER_W, TIMER_H = 240, 72


def timer_pill(d: svg.Drawing) -> str:
    """The countdown's pill: a berry capsule with a lit top; the time is written on it."""
    pill = svg.rounded_rect(4, 4, TIMER_W - 8, TIMER_H - 14, 29)
    out = base.drop(pill, 5, 0.2)
    out += svg.path(pill, base.vertical(d, palette.BERRY, 0.25), base.line(palette.BERRY), 2.4)
    return out + base.highlight_stroke(f"M30,12H{TIMER_W - 30}", 3, 0.6)


# ---- the starter pack -----------------------------------------------------------------------------------------


def starter_box(d: svg.Drawing) -> str:
    """The starter pack: an open gift crate spilling coins and gems, a polish bottle peeking out."""
    out = base.soft_shadow(d, 0, 44, 46, 8, 0.3)
    out += svg.group(currency.coin(d, 14), -30, -20) + svg.group(currency.gem(d, 16), 26, -24, rotate=12)
    out += svg.group(icons.nail_polish(d, palette.ROSE), 2, -26, 0.5)
    crate = svg.rounded_rect(-42, -10, 84, 52, 10)
    bands = svg.rect(-8, -10, 16, 52, palette.GOLD) + svg.stroke("M-34,0H-14", palette.WHITE, 4, 0.6)
    out += base.shaded(d, crate, palette.BERRY, 4, bands, 2.6)
    out += base.shaded(
        d,
        svg.rounded_rect(-46, -16, 92, 14, 6),
        colour.lighten(palette.BERRY, 0.15),
        2,
        svg.rect(-8, -16, 16, 14, palette.GOLD),
        2.4,
    )
    return out + base.glint(36, -34, 8, "#FFF3B8") + base.glint(-38, 28, 5)


def starter_icon(d: svg.Drawing) -> str:
    out = base.drop(svg.ellipse_path(0, 0, 44), 5, 0.22)
    out += base.shaded(d, svg.ellipse_path(0, 0, 44), palette.GOLD, 4)
    return out + svg.group(starter_box(d), 0, 2, 0.7) + base.glint(-32, -30, 7)


# ---- VIP ------------------------------------------------------------------------------------------------------


def vip_badge(d: svg.Drawing) -> str:
    """The VIP mark: a crown on a violet shield."""
    shield = "M0,-44L38,-30V4C38,26 20,40 0,46C-20,40 -38,26 -38,4V-30Z"
    out = base.drop(shield, 5, 0.22) + base.shaded(d, shield, palette.VIOLET, 4)
    return out + svg.group(icons.crown(d), 0, 0, 0.6) + base.glint(-24, -26, 7)


def vip_gems(d: svg.Drawing) -> str:
    return shop.LOTS["Hard_4"](d) + svg.group(icons.crown(d), 26, -32, 0.36)


def vip_box(d: svg.Drawing) -> str:
    return currency.lootbox(d, "epic") + svg.group(icons.crown(d), 24, -40, 0.34)


# ---- the piggy bank -------------------------------------------------------------------------------------------

PIG = palette.ROSE


def piggy(d: svg.Drawing, fill: int) -> str:
    """The piggy bank, from empty (0) to half (1) to full (2): gems show through its glass belly."""
    body = "M-38,0C-38,-26 -14,-36 6,-36C30,-36 44,-20 44,2C44,22 30,34 8,34C-16,34 -38,24 -38,0Z"
    out = base.soft_shadow(d, 2, 44, 40, 7, 0.3)
    for x in (-22, 24):
        out += base.shaded(d, svg.rounded_rect(x - 8, 22, 16, 20, 6), colour.shade(PIG, 0.2), 2, stroke=2)
    belly = svg.ellipse_path(4, 4, 26, 20)
    glass = svg.path(belly, colour.mix(palette.LILAC, palette.WHITE, 0.55), opacity=0.9)
    if fill:
        level = 10 if fill == 1 else -12
        heap = "".join(
            svg.group(currency.gem(d, 9), x, y, rotate=(x * 7) % 30 - 15)
            for x, y in ((-12, 16), (4, 18), (18, 14), (-4, 6), (10, 4))
            if y > level - 6
        )
        if fill == 2:
            heap += "".join(svg.group(currency.gem(d, 9), x, y) for x, y in ((-10, -6), (6, -8), (18, -2)))
        glass += d.clipped(svg.path(belly, "#000"), heap)
    glass += svg.path(belly, None, colour.shade(PIG, 0.5), 2.4) + svg.stroke(
        "M-14,-8Q-8,-14 2,-14", palette.WHITE, 3, 0.8
    )
    out += base.shaded(d, body, PIG, 5, glass, 2.6)
    out += base.shaded(d, "M-22,-30L-16,-46L-4,-34Z", PIG, 2, stroke=2)
    snout = svg.ellipse_path(-40, 2, 10, 12)
    out += base.shaded(
        d,
        snout,
        colour.lighten(PIG, 0.2),
        2,
        svg.circle(-42, -2, 2.2, colour.shade(PIG, 0.6)) + svg.circle(-42, 6, 2.2, colour.shade(PIG, 0.6)),
        2,
    )
    out += svg.circle(-24, -14, 3.6, palette.INK) + svg.circle(-23, -15, 1.2, palette.WHITE)
    out += svg.stroke("M-2,-34H14", colour.shade(PIG, 0.7), 4)
    out += svg.stroke("M44,0Q54,-4 50,-12Q46,-16 52,-20", colour.shade(PIG, 0.2), 3.2)
    if fill == 2:
        out += base.glint(36, -32, 9, "#FFF3B8") + base.glint(-40, -26, 6)
    return out


def piggy_marker(d: svg.Drawing, reached: bool) -> str:
    """A mark on the piggy bank's fill scale: a gem in a ring, lit once the fill has passed it."""
    c = PIG if reached else colour.mix(palette.LILAC, palette.INK, 0.15)
    out = base.shaded(d, svg.ellipse_path(0, 0, 40), c, 4)
    if reached:
        return out + svg.group(currency.gem(d, 22), 0, 2) + base.glint(-18, -20, 6)
    return out + svg.group(currency.gem(d, 22), 0, 2, opacity=0.45)


SCALE_W, SCALE_H = 640, 52


def piggy_scale(d: svg.Drawing, filled: bool) -> str:
    bar = svg.rounded_rect(4, 4, SCALE_W - 8, SCALE_H - 12, 18)
    if not filled:
        return svg.path(
            bar,
            d.vertical(colour.shade(palette.LILAC, 0.7), colour.shade(palette.LILAC, 0.4)),
            base.line(palette.LILAC),
            2,
        )
    out = svg.path(bar, d.vertical(colour.lighten(PIG, 0.35), colour.shade(PIG, 0.2)), base.line(PIG), 2)
    return out + svg.stroke(f"M20,13H{SCALE_W - 20}", palette.WHITE, 4, 0.7)


def piggy_hud(d: svg.Drawing) -> str:
    out = base.drop(svg.ellipse_path(0, 0, 44), 5, 0.22)
    out += base.shaded(d, svg.ellipse_path(0, 0, 44), palette.SKY, 4)
    return out + svg.group(piggy(d, 1), 2, 0, 0.74) + base.glint(-32, -30, 7, "#FFF3B8")


# ---- the chained sale -----------------------------------------------------------------------------------------

NODE_W, NODE_H = 260, 300
NODE_LOOKS = {
    "free": (palette.BUY, palette.WHITE, colour.mix(palette.MINT, palette.WHITE, 0.6)),
    "paid": (palette.ROSE, palette.WHITE, palette.CREAM),
    "claimed": (palette.GOLD, "#FFF6D8", colour.mix(palette.GOLD, palette.WHITE, 0.5)),
    "locked": (
        colour.mix(palette.LILAC, palette.INK, 0.1),
        colour.mix(palette.LILAC, palette.WHITE, 0.6),
        colour.mix(palette.LILAC, palette.WHITE, 0.35),
    ),
}


def node(d: svg.Drawing, look: str) -> str:
    rim, top, bottom = NODE_LOOKS[look]
    return shop._card(d, NODE_W, NODE_H, rim, top, bottom, 34)


CONNECTOR_W, CONNECTOR_H = 96, 48


def connector(d: svg.Drawing, on: bool) -> str:
    """The link between two nodes: three beads, gold once the previous node is claimed."""
    c = palette.GOLD if on else colour.mix(palette.LILAC, palette.INK, 0.12)
    out = ""
    for x in (20, 48, 76):
        out += base.shaded(d, svg.ellipse_path(x, 22, 12), c, 2, stroke=2)
    return out


def chain_lock(d: svg.Drawing) -> str:
    return base.drop(svg.ellipse_path(0, 0, 40), 4, 0.2) + base.shaded(
        d, svg.ellipse_path(0, 0, 40), palette.VIOLET, 4, svg.group(icons.lock(d), 0, 0, 0.6)
    )


HEADER_W, HEADER_H = 900, 320


def chain_header(d: svg.Drawing) -> str:
    """The popup's header: a gold chain of gift boxes on a rose stage; the title goes on the banner below."""
    out = _stage(d, HEADER_W, HEADER_H - 90, palette.ROSE)
    cx = HEADER_W / 2
    for x in (cx - 130, cx + 130):
        out += svg.group(connector(d, True), x - CONNECTOR_W * 0.8, 96, 1.6)
    for i, (x, c) in enumerate(((cx - 260, palette.SKY), (cx, palette.VIOLET), (cx + 260, palette.MINT))):
        out += svg.group(icons.gift(d, c, palette.GOLD), x, 118, 1.8 if i == 1 else 1.4)
    banner = svg.rounded_rect(90, HEADER_H - 110, HEADER_W - 180, 96, 40)
    out += base.drop(banner, 7, 0.25)
    out += base.shaded(
        d, banner, palette.BERRY, 6, base.highlight_stroke(f"M130,{HEADER_H - 100}H{HEADER_W - 130}", 5, 0.6), 3
    )
    return out


def chain_hud(d: svg.Drawing) -> str:
    out = base.drop(svg.ellipse_path(0, 0, 44), 5, 0.22)
    out += base.shaded(d, svg.ellipse_path(0, 0, 44), palette.BERRY, 4)
    out += svg.group(connector(d, True), -29, 16, 0.6)
    out += svg.group(icons.gift(d, palette.SKY, palette.GOLD), 0, -2, 0.6)
    return out + base.glint(-32, -30, 7, "#FFF3B8")


# ---- the epic influencer offer --------------------------------------------------------------------------------

FRAME_W, FRAME_H = 420, 560


def influencer_frame(d: svg.Drawing) -> str:
    """The epic influencer offer's card: a violet-and-gold frame with corner jewels around a clear window."""
    outer = svg.rounded_rect(6, 6, FRAME_W - 12, FRAME_H - 22, 40)
    out = base.drop(outer, 8, 0.25)
    out += svg.path(outer, base.vertical(d, palette.GOLD, 0.35), base.line(palette.GOLD), 3)
    out += svg.path(
        svg.rounded_rect(22, 22, FRAME_W - 44, FRAME_H - 54, 28),
        d.vertical(colour.lighten(palette.VIOLET, 0.25), colour.shade(palette.VIOLET, 0.3)),
    )
    out += svg.path(
        svg.rounded_rect(40, 40, FRAME_W - 80, FRAME_H - 90, 20),
        d.vertical(colour.mix(palette.LILAC, palette.WHITE, 0.6), palette.LILAC),
    )
    for x, y in ((22, 22), (FRAME_W - 22, 22), (22, FRAME_H - 32), (FRAME_W - 22, FRAME_H - 32)):
        out += svg.group(currency.gem(d, 14), x, y)
    return out + base.highlight_stroke(f"M60,13H{FRAME_W - 60}", 4, 0.7)
