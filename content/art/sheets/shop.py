"""The shop ("shop:<name>"): section bands "header/premium", "header/resources", "header/boxes"; product cards
"slot/vertical", "slot/horizontal", "slot/premium", "slot/free" and the free slot's "free_mark"; the badge ribbons
"ribbon/best_value" and "ribbon/popular"; "info_button"; lots of currency "lot/<type>_<n>", growing with n; the
small lootbox icons "Regular", "Rare", "Epic", "PinkBox", "AzureCase"; and the reward cards "REWARD_<TYPE>" and
"INFLUENCER_<RARITY>_<SMALL|BIG>"."""

from kit.ui import base, shop

ICON = 176
SMALL_BOX = 128


def sprites():
    for name, c in shop.BAND_COLOURS.items():
        yield base.sprite(
            f"header/{name}", shop.BAND_W, shop.BAND_H, lambda d, c=c: shop.band(d, c), border=(110, 40, 110, 40)
        )
    for look, (w, h) in {
        "vertical": (shop.SLOT_W, shop.SLOT_H),
        "free": (shop.SLOT_W, shop.SLOT_H),
        "horizontal": (shop.WIDE_W, shop.WIDE_H),
        "premium": (shop.PREMIUM_W, shop.PREMIUM_H),
    }.items():
        yield base.sprite(
            f"slot/{look}", w, h, lambda d, lk=look, w=w, h=h: shop.slot(d, lk, w, h), border=shop.SLOT_BORDER
        )
    yield base.framed("free_mark", 96, shop.free_mark, padding=0.02)
    for name, c in shop.RIBBON_COLOURS.items():
        yield base.sprite(
            f"ribbon/{name}", shop.RIBBON_W, shop.RIBBON_H, lambda d, c=c: shop.ribbon(d, c), border=(40, 20, 40, 20)
        )
    yield base.framed("info_button", 96, shop.info_button, padding=0.02)
    for name, draw in shop.LOTS.items():
        yield base.framed(f"lot/{name}", ICON, draw, padding=0.04)
    for name, draw in shop.SMALL_BOXES.items():
        yield base.framed(name, SMALL_BOX, draw, padding=0.06)
    for name, draw in shop.REWARD_CARDS.items():
        full = name if name.startswith("INFLUENCER_") else f"REWARD_{name}"
        yield base.framed(full, ICON, draw, padding=0.04)
