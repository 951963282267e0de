"""The salon cat in its bed ("cat"), with its origin at the bed's pivot so it lies where the bed stands. While a
free spin of the fortune wheel is ready it plays "waiting" or "tail_swish"; while the wheel cools down it plays
"stretch", "lick_paw" or "sleep". Each loops."""

from __future__ import annotations

from .effects import CLEAR, SOLID, px
from .skeleton import EASE, LINEAR, Skeleton

BED_TOP = 20  # the cushion's height above the floor, in pixels
READY = ("waiting", "tail_swish")
RANDOM = ("stretch", "lick_paw", "sleep")


def cat() -> Skeleton:
    sk = Skeleton("cat")
    sk.bone("root", None, 0, px(BED_TOP))
    sk.bone("body", "root")
    sk.bone("tail", "body", px(24), px(6))
    sk.bone("head", "body", px(-14), px(22))
    sk.bone("paw", "head", px(-4), px(-16))
    sk.bone("dream", "head", px(14), px(40))
    for slot, attachment in (("tail", "tail"), ("body", "body"), ("head", "head"), ("paw", None), ("dream", None)):
        sk.slot(slot, slot, attachment)
    sk.attach("default", "tail", "tail", "cat:tail")
    sk.attach("default", "body", "body", "cat:body")
    sk.attach("default", "head", "head", "cat:head")
    sk.attach("default", "head", "head_sleep", "cat:head_sleep")
    sk.attach("default", "paw", "paw", "cat:paw")
    sk.attach("default", "dream", "dream", "effects:icon/dream", scale=0.6)

    def breathe(a, duration: float, depth: float = 0.03) -> None:
        a.scale("body", [(0, 1, 1), (duration / 2, 1 + depth * 0.3, 1 + depth), (duration, 1, 1)], EASE)

    waiting = sk.animation("waiting", 2.4)
    breathe(waiting, 2.4)
    waiting.rotate("head", [(0, 0), (0.8, 5), (1.6, -4), (2.4, 0)], EASE)
    waiting.attachment("head", 0, "head")
    waiting.attachment("head", 1.9, "head_sleep")
    waiting.attachment("head", 2.02, "head")
    waiting.rotate("tail", [(0, 0), (1.2, 8), (2.4, 0)], EASE)

    swish = sk.animation("tail_swish", 1.6)
    breathe(swish, 1.6)
    swish.rotate("tail", [(0, 0), (0.3, 28), (0.6, -12), (0.95, 22), (1.3, -6), (1.6, 0)], EASE)
    swish.rotate("head", [(0, 0), (0.4, -6), (1.2, -6), (1.6, 0)], EASE)

    stretch = sk.animation("stretch", 2.4)
    stretch.scale("body", [(0, 1, 1), (0.6, 1.16, 0.86), (1.5, 1.16, 0.86), (2.1, 1, 1), (2.4, 1, 1)], EASE)
    stretch.translate("head", [(0, 0, 0), (0.6, px(-6), px(-4)), (1.5, px(-6), px(-4)), (2.1, 0, 0), (2.4, 0, 0)], EASE)
    stretch.rotate("head", [(0, 0), (0.6, 14), (1.5, 14), (2.1, 0), (2.4, 0)], EASE)
    stretch.attachment("head", 0, "head")
    stretch.attachment("head", 0.7, "head_sleep")
    stretch.attachment("head", 1.4, "head")
    stretch.rotate("tail", [(0, 0), (0.6, 30), (1.5, 30), (2.1, 0), (2.4, 0)], EASE)

    lick = sk.animation("lick_paw", 2.0)
    breathe(lick, 2.0, 0.02)
    lick.attachment("paw", 0, "paw")
    lick.rotate(
        "paw", [(0, 200), (0.3, 176), (0.55, 184), (0.8, 176), (1.05, 184), (1.3, 176), (1.7, 176), (2.0, 200)], EASE
    )
    lick.rotate("head", [(0, 0), (0.3, 10), (0.55, 4), (0.8, 10), (1.05, 4), (1.3, 10), (1.55, 4), (2.0, 0)], LINEAR)
    lick.attachment("head", 0, "head")
    lick.attachment("head", 0.3, "head_sleep")
    lick.attachment("head", 1.7, "head")

    sleep = sk.animation("sleep", 3.2)
    breathe(sleep, 3.2, 0.05)
    sleep.attachment("head", 0, "head_sleep")
    sleep.translate("head", [(0, px(2), px(-6)), (3.2, px(2), px(-6))], LINEAR)
    sleep.rotate("head", [(0, -10), (1.6, -13), (3.2, -10)], EASE)
    sleep.attachment("dream", 0, "dream")
    sleep.color("dream", [(0, CLEAR), (0.8, SOLID), (2.4, SOLID), (3.2, CLEAR)], EASE)
    sleep.translate("dream", [(0, 0, 0), (3.2, px(6), px(10))], LINEAR)
    sleep.scale("dream", [(0, 0.6, 0.6), (3.2, 1.1, 1.1)], EASE)
    return sk


def skeletons():
    sk = cat()
    sk.required_animations = READY + RANDOM
    yield sk
