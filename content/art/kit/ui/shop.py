"""The shop: its section bands, product cards, the lots of currency in piles that grow with the amount, the small
lootbox icons, the badge ribbon, the info button and the reward cards shown in offers and information windows."""

from __future__ import annotations

from .. import colour, palette, svg
from . import base, currency, icons, rewards

# ---- section bands and product cards ------------------------------------------------------------------------

BAND_W, BAND_H = 1000, 120
BAND_COLOURS = {"premium": palette.VIOLET, "resources": palette.BERRY, "boxes": palette.TEAL}


def band(d: svg.Drawing, c: str) -> str:
    """A section header's band: a glossy ribbon across the list with folded tails; the title sits on it."""
    body = svg.rounded_rect(40, 10, BAND_W - 80, BAND_H - 34, 34)
    out = ""
    for side in (0, 1):
        x = 0 if side == 0 else BAND_W
        s = 1 if side == 0 else -1
        tail = svg.polygon([(x + s * 60, 30), (x, 38), (x + s * 24, 62), (x, 90), (x + s * 60, 90)])
        out += svg.path(tail, colour.shade(c, 0.45), base.line(c), 2.4)
    out += base.drop(body, 6, 0.22)
    inner = svg.rect(40, BAND_H - 52, BAND_W - 80, 28, colour.shade(c, 0.2), opacity=0.5)
    inner += base.highlight_stroke(f"M80,20H{BAND_W - 80}", 5, 0.6)
    out += base.shaded(d, body, c, 5, inner, 2.6)
    for x in (70, BAND_W - 70):
        out += base.glint(x, 36, 8, "#FFF3B8")
    return out


def _card(d: svg.Drawing, w: int, h: int, rim: str, face_top: str, face_bottom: str, radius: float = 36) -> str:
    """A raised product card: a rim in its colour, a pale face and a lit upper edge."""
    card = svg.rounded_rect(6, 6, w - 12, h - 22, radius)
    out = base.drop(card, 8, 0.2)
    out += svg.path(card, base.vertical(d, rim, 0.3), base.line(rim), 3)
    out += svg.path(svg.rounded_rect(18, 18, w - 36, h - 48, radius - 10), d.vertical(face_top, face_bottom))
    return out + base.highlight_stroke(f"M{radius + 8},13H{w - radius - 8}", 4, 0.7)


SLOT_W, SLOT_H = 300, 420
WIDE_W, WIDE_H = 960, 260
PREMIUM_W, PREMIUM_H = 960, 360
SLOT_BORDER = (48, 56, 48, 64)

SLOT_LOOKS = {
    "vertical": (palette.ROSE, palette.WHITE, palette.CREAM),
    "horizontal": (palette.ROSE, palette.WHITE, palette.CREAM),
    "free": (palette.BUY, palette.WHITE, colour.mix(palette.MINT, palette.WHITE, 0.6)),
    "premium": (palette.GOLD, "#FFF6D8", colour.mix(palette.GOLD, palette.WHITE, 0.55)),
}


def slot(d: svg.Drawing, look: str, w: int, h: int) -> str:
    rim, top, bottom = SLOT_LOOKS[look]
    out = _card(d, w, h, rim, top, bottom)
    if look == "premium":
        for x, y, r in ((40, 40, 10), (w - 44, 44, 12), (w - 70, h - 60, 7)):
            out += base.glint(x, y, r, "#FFF3B8")
    return out


def free_mark(d: svg.Drawing) -> str:
    """The free slot's mark: an advert screen on a green badge, in a corner of the card."""
    out = base.drop(svg.ellipse_path(0, 0, 44), 4, 0.2)
    out += base.shaded(d, svg.ellipse_path(0, 0, 44), palette.BUY, 4)
    return out + svg.group(icons.advert(d), 0, 0, 0.62) + base.glint(-30, -28, 6)


RIBBON_W, RIBBON_H = 240, 80
RIBBON_COLOURS = {"best_value": palette.ALERT, "popular": palette.VIOLET}


def ribbon(d: svg.Drawing, c: str) -> str:
    """A corner ribbon without words ("best value", "popular"): a tilted band with notched ends."""
    shape = svg.polygon([(0, 8), (RIBBON_W, 8), (RIBBON_W - 22, 36), (RIBBON_W, 66), (0, 66), (22, 36)])
    out = base.drop(shape, 5, 0.2)
    inner = base.highlight_stroke(f"M34,18H{RIBBON_W - 34}", 4, 0.65)
    out += base.shaded(d, shape, c, 4, inner, 2.4)
    return out + base.glint(RIBBON_W - 40, 14, 7, "#FFF3B8")


def info_button(d: svg.Drawing) -> str:
    return base.drop(svg.ellipse_path(0, 0, 44), 4, 0.2) + icons.info(d) + base.glint(-24, -26, 6)


# ---- lots of currency -----------------------------------------------------------------------------------------


def _coins(d: svg.Drawing, n: int) -> str:
    """Coins from a small heap (1) to a tall spill (3)."""
    spots = {
        1: ((-14, 22, 22), (16, 24, 22), (0, 0, 26)),
        2: ((-30, 28, 20), (30, 28, 20), (0, 30, 22), (-16, 8, 22), (16, 10, 22), (0, -14, 26)),
        3: (
            (-36, 32, 18),
            (36, 32, 18),
            (-14, 34, 20),
            (14, 34, 20),
            (-26, 14, 20),
            (26, 14, 20),
            (0, 14, 22),
            (-12, -6, 22),
            (12, -6, 22),
            (0, -28, 26),
        ),
    }[n]
    out = base.soft_shadow(d, 0, 44, 30 + n * 8, 9, 0.3)
    for x, y, r in spots:
        out += svg.group(currency.coin(d, r), x, y)
    return out + base.glint(32, -30 - n * 2, 6 + n * 2)


def _gems(d: svg.Drawing, n: int) -> str:
    """Gems from one stone (1) to a heap in a velvet pouch (6)."""
    heaps = {
        1: ((0, 0, 38, 0),),
        2: ((-18, 10, 28, -12), (18, 6, 30, 10)),
        3: ((-26, 20, 22, -12), (26, 20, 22, 12), (0, -4, 32, 0)),
        4: ((-30, 26, 20, -12), (30, 26, 20, 12), (0, 28, 22, 0), (-14, 2, 24, -6), (14, 0, 26, 6)),
        5: (
            (-34, 30, 18, -12),
            (34, 30, 18, 12),
            (-12, 32, 20, 0),
            (12, 32, 20, 0),
            (-20, 8, 22, -8),
            (20, 8, 22, 8),
            (0, -16, 28, 0),
        ),
    }
    out = base.soft_shadow(d, 0, 44, 26 + n * 6, 9, 0.3)
    if n == 6:
        sack = "M-34,-6C-48,10 -46,44 -20,46H20C46,44 48,10 34,-6C24,-14 -24,-14 -34,-6Z"
        out += base.shaded(d, sack, palette.VIOLET, 5, svg.stroke("M-30,12Q-30,30 -18,38", palette.WHITE, 4, 0.5))
        for x, y, r, a in ((-20, -10, 18, -14), (18, -12, 18, 12), (0, -22, 24, 0), (-2, 2, 16, 6)):
            out += svg.group(currency.gem(d, r), x, y, rotate=a)
        out += svg.stroke("M-30,-2Q0,8 30,-2", palette.GOLD, 6)
        return out + base.glint(34, -36, 10) + base.glint(-38, 30, 6)
    for x, y, r, a in heaps[n]:
        out += svg.group(currency.gem(d, r), x, y, rotate=a)
    return out + base.glint(30, -30, 5 + n * 1.5)


def _tickets(d: svg.Drawing, draw, n: int) -> str:
    fans = {1: ((0, 0),), 2: ((-14, -10), (12, 8)), 3: ((-20, -10), (0, 0), (18, 10))}[n]
    out = base.soft_shadow(d, 0, 42, 30 + n * 8, 8, 0.28)
    for angle, dx in ((a, dx) for dx, a in fans):
        out += svg.group(draw(d), dx, 4 - abs(angle) * 0.3, 0.9 - 0.04 * n, angle)
    return out


def _stars(d: svg.Drawing, n: int) -> str:
    if n == 1:
        return base.soft_shadow(d, 0, 42, 30, 7, 0.28) + currency.experience_star(d, 40) + base.glint(-34, -30, 7)
    if n == 2:
        return (
            base.soft_shadow(d, 0, 42, 40, 8, 0.28)
            + svg.group(currency.experience_star(d, 28), 24, 14, rotate=12)
            + svg.group(currency.experience_star(d, 34), -14, -4, rotate=-8)
            + base.glint(-38, -30, 7)
        )
    return base.soft_shadow(d, 0, 42, 46, 9, 0.28) + rewards.star_cluster(d)


def _fit(draw, scale: float = 0.86):
    return lambda d: svg.group(draw(d), 0, 0, scale)


LOTS = {}
for _n in (1, 2, 3):
    LOTS[f"Soft_{_n}"] = _fit(lambda d, n=_n: _coins(d, n))
    LOTS[f"AdTickets_{_n}"] = _fit(lambda d, n=_n: _tickets(d, currency.ad_ticket, n))
    LOTS[f"Experience_{_n}"] = _fit(lambda d, n=_n: _stars(d, n))
for _n in range(1, 7):
    LOTS[f"Hard_{_n}"] = _fit(lambda d, n=_n: _gems(d, n))
LOTS["EventTickets_1"] = _fit(lambda d: _tickets(d, currency.event_ticket, 3))


# ---- the small lootbox icons ----------------------------------------------------------------------------------


def _case(d: svg.Drawing, c: str, trim: str) -> str:
    """A hard-shell case with a handle and clasps: the azure case."""
    body = svg.rounded_rect(-42, -18, 84, 58, 12)
    handle = "M-16,-18V-30Q-16,-36 -10,-36H10Q16,-36 16,-30V-18H8V-28H-8V-18Z"
    out = base.soft_shadow(d, 0, 44, 44, 7, 0.3)
    out += base.shaded(d, handle, trim, 2, stroke=2)
    inner = svg.rect(-46, 2, 92, 8, colour.shade(c, 0.4)) + svg.stroke("M-32,-8H20", palette.WHITE, 4, 0.6)
    out += base.shaded(d, body, c, 4, inner, 2.6)
    for x in (-24, 24):
        out += base.shaded(d, svg.rounded_rect(x - 8, -2, 16, 16, 4), trim, 2, stroke=2)
    return out + base.glint(34, -24, 8)


def _pink_box(d: svg.Drawing) -> str:
    """A pink gift box with a gold bow."""
    return svg.group(icons.gift(d, palette.ROSE, palette.GOLD), 0, 0, 0.96) + base.glint(36, -30, 8, "#FFF3B8")


SMALL_BOXES = {
    "Regular": lambda d: currency.lootbox(d, "regular"),
    "Rare": lambda d: currency.lootbox(d, "rare"),
    "Epic": lambda d: currency.lootbox(d, "epic"),
    "PinkBox": _pink_box,
    "AzureCase": lambda d: _case(d, palette.SKY, palette.GOLD),
}


# ---- reward cards ---------------------------------------------------------------------------------------------


def _skin(d: svg.Drawing) -> str:
    """A skin: a swatch fan of the salon's colours under a brush."""
    out = base.soft_shadow(d, 0, 42, 40, 8, 0.28)
    for i, c in enumerate((palette.SKY, palette.MINT, palette.GOLD, palette.ROSE)):
        card = svg.rounded_rect(-13, -74, 26, 80, 10)
        stripe = svg.stroke("M-5,-66V-20", palette.WHITE, 3, 0.6) + svg.circle(0, -4, 3.5, colour.shade(c, 0.5))
        out += svg.group(base.shaded(d, card, c, 3, stripe, 2), 0, 34, 1, -39 + i * 26)
    return out + base.glint(34, -34, 8)


def _vip(d: svg.Drawing) -> str:
    out = base.soft_shadow(d, 0, 40, 40, 8, 0.28)
    out += base.shaded(d, svg.ellipse_path(0, 4, 40), palette.VIOLET, 4)
    return out + svg.group(icons.crown(d), 0, 2, 0.62) + base.glint(-28, -26, 7)


def _equipment(d: svg.Drawing) -> str:
    return base.soft_shadow(d, 0, 42, 40, 8, 0.28) + svg.group(icons.nail_polish(d, palette.ROSE), 0, 0, 0.9)


def _time_coins(d: svg.Drawing) -> str:
    return _coins(d, 2) + svg.group(icons.stopwatch(d), 30, -26, 0.42)


REWARD_CARDS = {
    "SOFT": _fit(lambda d: _coins(d, 2)),
    "HARD": _fit(lambda d: _gems(d, 3)),
    "EXPERIENCE": _fit(lambda d: _stars(d, 3)),
    "EXPERIENCETONEXTLEVEL": _fit(lambda d: _stars(d, 2)),
    "ADTICKETS": _fit(lambda d: _tickets(d, currency.ad_ticket, 3)),
    "EVENTTICKETS": _fit(lambda d: _tickets(d, currency.event_ticket, 3)),
    "LOOTBOX": _fit(lambda d: currency.lootbox(d, "epic"), 0.9),
    "SKIN": _fit(_skin),
    "SKINSPACK": _fit(_skin),
    "VIP": _fit(_vip),
    "EQUIPMENT": _fit(_equipment),
    "SOFTFORTIMEPERIOD": _fit(_time_coins),
    "SOFTFORBUYABLEPRICE": _fit(lambda d: _coins(d, 3)),
}


# ---- influencer cards as rewards ------------------------------------------------------------------------------

INFLUENCER_RARITIES = {"COMMON": palette.SKY, "RARE": palette.VIOLET, "EPIC": palette.GOLD}


def _influencer_card(d: svg.Drawing, c: str) -> str:
    """One face-down influencer card: the rarity's colour, a portrait silhouette and a star."""
    card = svg.rounded_rect(-26, -36, 52, 72, 10)
    face = svg.path(svg.rounded_rect(-19, -29, 38, 46, 7), colour.mix(c, palette.WHITE, 0.55))
    face += svg.circle(0, -12, 9, colour.shade(c, 0.35)) + svg.path("M-15,17C-15,2 15,2 15,17Z", colour.shade(c, 0.35))
    face += svg.group(svg.path(svg.star(7, 3.2), palette.WHITE, colour.shade(c, 0.5), 1.4), 0, 27)
    return base.drop(card, 3, 0.2) + base.shaded(d, card, c, 3, face, 2.2)


def influencer_cards(d: svg.Drawing, c: str, big: bool) -> str:
    """The small reward is one card; the big one a fan of three."""
    out = base.soft_shadow(d, 0, 44, 40 if big else 28, 7, 0.28)
    if big:
        for angle, dx in ((-18, -20), (18, 20)):
            out += svg.group(_influencer_card(d, c), dx, 6, 1.0, angle)
    out += svg.group(_influencer_card(d, c), 0, 0, 1.1)
    return out + base.glint(30, -36, 8, "#FFF3B8")


for _rarity, _c in INFLUENCER_RARITIES.items():
    REWARD_CARDS[f"INFLUENCER_{_rarity}_SMALL"] = lambda d, c=_c: influencer_cards(d, c, False)
    REWARD_CARDS[f"INFLUENCER_{_rarity}_BIG"] = lambda d, c=_c: influencer_cards(d, c, True)
