"""The lootboxes of the box window, one skeleton per kind ("lootbox_<Kind>"): "idle" rocks the box and rattles
its lid, "jump" hops it, and "open" shakes it, bursts the lid off and lets the light out. The open animation
raises "open_event" when the lid flies, which is when the window flashes and shows the rewards."""

from __future__ import annotations

from kit.ui.lootboxes import FLOOR_Y, HINGE_Y, LOOKS, SPRITE_SIZE

from .effects import CLEAR, SOLID
from .skeleton import EASE, LINEAR, SPRING, Skeleton

# The sheet draws the 100-unit frame at SPRITE_SIZE pixels; at this scale a box is about 2.7 units wide and the
# window scales it up.
SCALE = 0.34
UNIT = SPRITE_SIZE / 100 * SCALE / 40
IDLE = 2.0
JUMP = 0.8
OPEN = 1.3
OPEN_AT = 0.85


def box(kind: str) -> Skeleton:
    sk = Skeleton(f"lootbox_{kind}")
    sk.bone("root")
    sk.bone("body", "root")
    sk.bone("glow", "body", 0, (FLOOR_Y - HINGE_Y) * UNIT)
    sk.bone("lid", "body", 0, (FLOOR_Y - HINGE_Y) * UNIT)
    sk.slot("glow", "glow", "glow", CLEAR)
    sk.slot("body", "body", "body")
    sk.slot("lid", "lid", "lid")
    sk.attach("default", "body", "body", f"lootboxes:{kind}/body", 0, FLOOR_Y * UNIT, scale=SCALE)
    sk.attach("default", "lid", "lid", f"lootboxes:{kind}/lid", 0, HINGE_Y * UNIT, scale=SCALE)
    sk.attach("default", "glow", "glow", f"lootboxes:{kind}/glow", scale=SCALE * 1.6)
    sk.events["open_event"] = {"int": 0, "float": 0, "string": ""}

    idle = sk.animation("idle", IDLE)
    idle.rotate("body", [(0, 0), (0.5, 2.5), (1.0, 0), (1.5, -2.5), (IDLE, 0)], EASE)
    idle.scale("body", [(0, 1, 1), (1.0, 1.03, 0.97), (IDLE, 1, 1)], EASE)
    idle.translate("lid", [(0, 0, 0), (1.3, 0, 0), (1.4, 0, 0.12), (1.5, 0, 0), (1.6, 0, 0.07), (1.7, 0, 0), (IDLE, 0, 0)], LINEAR)
    idle.rotate("lid", [(0, 0), (1.3, 0), (1.4, 4), (1.5, 0), (1.6, -3), (1.7, 0), (IDLE, 0)], LINEAR)

    jump = sk.animation("jump", JUMP)
    jump.scale("body", [(0, 1, 1), (0.15, 1.12, 0.85), (0.3, 0.92, 1.1), (0.55, 1, 1), (0.65, 1.1, 0.9), (JUMP, 1, 1)], EASE)
    jump.translate("body", [(0, 0, 0), (0.15, 0, 0), (0.4, 0, 0.8), (0.6, 0, 0), (JUMP, 0, 0)], EASE)
    jump.translate("lid", [(0, 0, 0), (0.3, 0, 0), (0.4, 0, 0.15), (0.6, 0, 0), (JUMP, 0, 0)], EASE)

    opened = sk.animation("open", OPEN)
    opened.rotate("body", [(0, 0), (0.1, 6), (0.2, -6), (0.3, 7), (0.4, -7), (0.5, 5), (0.6, -4), (0.7, 0), (OPEN, 0)], LINEAR)
    opened.scale("body", [(0, 1, 1), (0.6, 1.05, 0.95), (0.8, 1.18, 0.8), (0.95, 0.95, 1.08), (1.1, 1, 1), (OPEN, 1, 1)], EASE)
    opened.translate("lid", [(0, 0, 0), (0.8, 0, 0), (1.0, 0.6, 2.6), (OPEN, 1.0, 3.6)], EASE)
    opened.rotate("lid", [(0, 0), (0.8, 0), (1.0, -28), (OPEN, -40)], EASE)
    opened.color("lid", [(0, SOLID), (1.0, SOLID), (OPEN, CLEAR)], EASE)
    opened.color("glow", [(0, CLEAR), (0.75, CLEAR), (0.95, SOLID), (OPEN, SOLID)], EASE)
    opened.scale("glow", [(0, 0.3, 0.3), (0.8, 0.3, 0.3), (1.05, 1.3, 1.3), (OPEN, 1.1, 1.1)], SPRING)
    opened.event(OPEN_AT, "open_event")
    return sk


def skeletons():
    for kind in LOOKS:
        sk = box(kind)
        sk.required_animations = ("idle", "jump", "open")
        yield sk
