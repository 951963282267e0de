"""The big event's animated reward ("reward_EventTickets"): a fan of event tickets that bobs and tilts, with
sparkles winking round it; its loop is "idle". The widgets and reward slots show it for a ticket reward."""

from __future__ import annotations

from .effects import CLEAR, SOLID, px
from .skeleton import EASE, Skeleton

LOOP = 1.6
TICKETS = ((-30, -4, 14), (0, 6, 0), (30, -4, -14))  # x, y in pixels and tilt of each ticket of the fan
SPARKS = ((-70, 50), (66, 40), (0, -60))


def tickets() -> Skeleton:
    sk = Skeleton("reward_EventTickets")
    sk.bone("root")
    sk.bone("fan", "root")
    for i, (x, y, tilt) in enumerate(TICKETS):
        bone = f"ticket{i}"
        sk.bone(bone, "fan", px(x), px(y), tilt)
        sk.slot(bone, bone, "ticket")
        sk.attach("default", bone, "ticket", "big_event:event_ticket")
    for i, (x, y) in enumerate(SPARKS):
        bone = f"spark{i}"
        sk.bone(bone, "root", px(x), px(y))
        sk.slot(bone, bone, "sparkle")
        sk.attach("default", bone, "sparkle", "fx:sparkle_gold")
    a = sk.animation("idle", LOOP)
    a.translate("fan", [(0, 0, 0), (LOOP / 2, 0, px(8)), (LOOP, 0, 0)], EASE)
    for i in range(len(TICKETS)):
        swing = 4 if i % 2 else -4
        a.rotate(f"ticket{i}", [(0, 0), (LOOP / 2, swing), (LOOP, 0)], EASE)
    for i in range(len(SPARKS)):
        at = i * LOOP / len(SPARKS)
        keys = sorted(
            {(0, CLEAR), (at, CLEAR), (min(at + 0.2, LOOP), SOLID), (min(at + 0.5, LOOP), CLEAR), (LOOP, CLEAR)},
            key=lambda k: k[0],
        )
        a.color(f"spark{i}", keys)
        a.scale(f"spark{i}", [(0, 0.5, 0.5), (LOOP / 2, 1.1, 1.1), (LOOP, 0.5, 0.5)])
    return sk


def skeletons():
    sk = tickets()
    sk.required_animations = ("idle",)
    yield sk
