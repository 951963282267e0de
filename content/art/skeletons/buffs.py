"""The animated icons of the HUD's buff offer buttons: the sneaker that runs, the guest who waves others in, and
the coin stack that jingles. Each loops its "idle" animation; the icons are the buff sheet's."""

from __future__ import annotations

from .effects import SOLID, CLEAR, px
from .skeleton import EASE, LINEAR, SPRING, Skeleton

LOOP = 1.2


def icon_skeleton(name: str, kind: str) -> Skeleton:
    sk = Skeleton(name)
    sk.bone("root")
    sk.bone("icon", "root", 0, 0)
    sk.slot("icon", "icon", "icon")
    sk.attach("default", "icon", "icon", f"buffs:{kind}")
    for i, (x, y) in enumerate(((-46, 40), (44, 30))):
        bone = f"spark{i}"
        sk.bone(bone, "root", px(x), px(y))
        sk.slot(bone, bone, "sparkle")
        sk.attach("default", bone, "sparkle", "effects:sparkle_gold")
    return sk


def sparkles(a, offset: float) -> None:
    for i in range(2):
        at = (offset + i * LOOP / 2) % LOOP
        keys = [(0, CLEAR), (at, CLEAR), (min(at + 0.15, LOOP), SOLID), (min(at + 0.4, LOOP), CLEAR), (LOOP, CLEAR)]
        a.color(f"spark{i}", sorted(set(keys), key=lambda k: k[0]))
        a.scale(f"spark{i}", [(0, 0.6, 0.6), (LOOP / 2, 1.1, 1.1), (LOOP, 0.6, 0.6)])


def speed() -> Skeleton:
    sk = icon_skeleton("buff_speed", "IncreaseAllMoveSpeed")
    a = sk.animation("idle", LOOP)
    # A quick stride: forward and back, tilting into the run.
    a.translate("icon", [(0, px(-6), 0), (LOOP / 2, px(6), px(4)), (LOOP, px(-6), 0)], EASE)
    a.rotate("icon", [(0, 4), (LOOP / 2, -8), (LOOP, 4)], EASE)
    sparkles(a, 0.1)
    return sk


def clients() -> Skeleton:
    sk = icon_skeleton("buff_clients", "IncreaseClientsAmount")
    a = sk.animation("idle", LOOP)
    a.translate("icon", [(0, 0, 0), (0.3, 0, px(8)), (0.6, 0, 0), (LOOP, 0, 0)], SPRING)
    a.scale("icon", [(0, 1, 1), (0.3, 0.96, 1.06), (0.6, 1, 1), (LOOP, 1, 1)], EASE)
    sparkles(a, 0.4)
    return sk


def coins() -> Skeleton:
    sk = icon_skeleton("buff_coins", "InstantCoins")
    a = sk.animation("idle", LOOP)
    a.rotate("icon", [(0, 0), (0.15, 8), (0.3, -8), (0.45, 5), (0.6, 0), (LOOP, 0)], LINEAR)
    a.scale("icon", [(0, 1, 1), (0.6, 1.06, 1.06), (LOOP, 1, 1)], EASE)
    sparkles(a, 0.2)
    return sk


def skeletons():
    for sk in (speed(), clients(), coins()):
        sk.required_animations = ("idle",)
        yield sk
