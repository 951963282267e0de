"""The shop's and the offers' animated pictures, each with a looping "idle":

- "vip_cat": the salon cat sitting up in a gold crown, for the VIP popup; it breathes, swishes its tail and tips its
  crowned head;
- "offer_starter_pack": the starter pack's crate bobbing with sparkles;
- "piggy_bank" (the shop slot, the full pig) and "piggy_bank_hud" (the HUD, the half-full pig): the pig wobbles as a
  gem drops into its back;
- "shop_box_<Regular|Rare|Epic>": a lootbox product that hops and glints;
- "shop_product_<Soft|Hard|AdTickets>": a lot of currency that breathes under a winking sparkle;
- "offer_button_<n>": the HUD picture of offer art variant n, pulsing.

Every origin is the picture's centre."""

from __future__ import annotations

from kit.ui import offers

from .effects import CLEAR, SOLID, px
from .skeleton import EASE, Skeleton

LOOP = 1.6


def _sparkles(sk: Skeleton, spots, loop: float) -> None:
    """Sparkles that wink one after another round the picture."""
    for i, (x, y) in enumerate(spots):
        bone = f"spark{i}"
        sk.bone(bone, "root", px(x), px(y))
        sk.slot(bone, bone, "sparkle", CLEAR)
        sk.attach("default", bone, "sparkle", "fx:sparkle_gold", scale=0.5)


def _wink(a, count: int, loop: float) -> None:
    for i in range(count):
        at = i * loop / count
        keys = sorted(
            {(0, CLEAR), (at, CLEAR), (min(at + 0.2, loop), SOLID), (min(at + 0.5, loop), CLEAR), (loop, CLEAR)},
            key=lambda k: k[0],
        )
        a.color(f"spark{i}", keys)
        a.scale(f"spark{i}", [(0, 0.5, 0.5), (loop / 2, 1.1, 1.1), (loop, 0.5, 0.5)])


def _bobbing(name: str, sprite: str, spots, hop: float = 6, squash: float = 0.04, loop: float = LOOP) -> Skeleton:
    """One picture that rises and settles, squashing a little as it lands, with sparkles round it."""
    sk = Skeleton(name)
    sk.bone("root")
    sk.bone("body", "root")
    sk.slot("body", "body", "body")
    sk.attach("default", "body", "body", sprite)
    _sparkles(sk, spots, loop)
    a = sk.animation("idle", loop)
    a.translate("body", [(0, 0, 0), (loop / 2, 0, px(hop)), (loop, 0, 0)], EASE)
    a.scale(
        "body",
        [(0, 1 + squash, 1 - squash), (loop * 0.25, 1, 1), (loop * 0.9, 1, 1), (loop, 1 + squash, 1 - squash)],
        EASE,
    )
    _wink(a, len(spots), loop)
    return sk


def vip_cat() -> Skeleton:
    sk = Skeleton("vip_cat")
    sk.bone("root", None, 0, px(-30))
    sk.bone("body", "root")
    sk.bone("tail", "body", px(24), px(6))
    sk.bone("head", "body", px(-14), px(22))
    sk.bone("crown", "head", px(-4), px(38), 10)
    for slot in ("tail", "body", "head", "crown"):
        sk.slot(slot, slot, slot)
    for slot in ("tail", "body", "head"):
        sk.attach("default", slot, slot, f"cat:{slot}")
    sk.attach("default", "crown", "crown", "offers:vip/crown", scale=0.36)
    _sparkles(sk, ((-60, 60), (56, 70), (70, 10)), 2.4)
    a = sk.animation("idle", 2.4)
    a.scale("body", [(0, 1, 1), (1.2, 1.01, 1.03), (2.4, 1, 1)], EASE)
    a.rotate("head", [(0, 0), (0.8, 6), (1.6, -4), (2.4, 0)], EASE)
    a.rotate("crown", [(0, 0), (0.9, -4), (1.7, 3), (2.4, 0)], EASE)
    a.rotate("tail", [(0, 0), (0.5, 22), (1.0, -8), (1.6, 16), (2.4, 0)], EASE)
    _wink(a, 3, 2.4)
    return sk


def piggy(name: str, sprite: str) -> Skeleton:
    sk = Skeleton(name)
    sk.bone("root")
    sk.bone("pig", "root", 0, px(-40))
    sk.bone("body", "pig", 0, px(40))
    sk.bone("gem", "root", px(10), px(60))
    sk.slot("gem", "gem", "gem", CLEAR)
    sk.slot("body", "body", "body")
    sk.attach("default", "body", "body", sprite)
    sk.attach("default", "gem", "gem", "inline:0", scale=0.6)
    a = sk.animation("idle", 2.0)
    a.translate("gem", [(0, 0, px(30)), (0.5, 0, px(30)), (0.85, 0, px(-10)), (2.0, 0, px(-10))], EASE)
    a.color("gem", [(0, CLEAR), (0.5, SOLID), (0.8, SOLID), (0.9, CLEAR), (2.0, CLEAR)], EASE)
    a.rotate("pig", [(0, 0), (0.9, 0), (1.05, 5), (1.25, -4), (1.45, 2), (1.65, 0), (2.0, 0)], EASE)
    a.scale("pig", [(0, 1, 1), (0.9, 1, 1), (1.0, 1.05, 0.94), (1.2, 0.98, 1.03), (1.4, 1, 1), (2.0, 1, 1)], EASE)
    return sk


PRODUCT_LOTS = {"Soft": "shop:lot/Soft_2", "Hard": "shop:lot/Hard_3", "AdTickets": "shop:lot/AdTickets_2"}


def _all():
    yield vip_cat()
    yield _bobbing("offer_starter_pack", "offers:starter_pack/box", ((-120, 110), (120, 90), (100, -100)), 8)
    yield piggy("piggy_bank", "piggy_bank:full")
    yield piggy("piggy_bank_hud", "piggy_bank:half")
    for kind in ("Regular", "Rare", "Epic"):
        yield _bobbing(f"shop_box_{kind}", f"shop:{kind}", ((-50, 50), (54, 40)), 8, 0.06, 1.2)
    for kind, sprite in PRODUCT_LOTS.items():
        yield _bobbing(f"shop_product_{kind}", sprite, ((-60, 60), (64, 44), (0, -70)), 3, 0.02)
    for n in offers.VARIANTS:
        sk = Skeleton(f"offer_button_{n}")
        sk.bone("root")
        sk.bone("body", "root")
        sk.slot("body", "body", "body")
        sk.attach("default", "body", "body", f"offers:hud_button_{n}")
        a = sk.animation("idle", 1.4)
        a.scale("body", [(0, 1, 1), (0.2, 1.08, 1.08), (0.4, 0.98, 0.98), (0.55, 1, 1), (1.4, 1, 1)], EASE)
        a.rotate("body", [(0, 0), (0.15, -6), (0.3, 5), (0.45, 0), (1.4, 0)], EASE)
        yield sk


def skeletons():
    for sk in _all():
        sk.required_animations = ("idle",)
        yield sk
