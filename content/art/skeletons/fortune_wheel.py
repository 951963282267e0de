"""The fortune wheel window's animations: its host ("fortune_host"), a hostess beside the wheel who idles in two
ways ("idle_1": breathing and blinking, "idle_2": a wave) and cheers the wheel on when a spin starts
("spin_start"); and the shine behind a won reward ("fortune_shine": "start" bursts the rays open, "idle" turns
them slowly)."""

from __future__ import annotations

from kit.people.look import RACE_SKIN

from . import looks, moves
from .customers import has_back_layer
from .effects import CLEAR, SOLID
from .rig import build_character, key_poses, set_view
from .skeleton import EASE, EASE_OUT, LINEAR, Skeleton

HOST_ANIMATIONS = ("idle_1", "idle_2", "spin_start")
SHINE_ANIMATIONS = ("start", "idle")


def host() -> Skeleton:
    sk = build_character("fortune_host")
    looks.dress(
        sk,
        RACE_SKIN["asian"],
        "female_asian",
        "top/female/blouse_gold",
        "bottom/female/skirt_lilac",
        "skirt",
        "beam_pink",
        has_back_layer("beam"),
    )
    moves.idle(sk, "idle_1", "sw", 1)
    moves.idle(sk, "idle_2", "sw", 3)
    # Both arms flung up as the wheel is sent round, with a little hop.
    a = sk.animation("spin_start", 1.2)
    set_view(a, "sw")
    rest = moves.arms_rest(moves.standing("sw"), "sw")
    cheer = rest.copy().rot(arm_left_upper=-105, arm_left_lower=-35, arm_right_upper=105, arm_right_lower=35, neck=-4)
    hop = cheer.copy().move("hip", 0, 6)
    key_poses(a, [(0, rest), (0.25, cheer), (0.45, hop), (0.7, cheer), (1.2, rest)])
    moves.face(a, "sw_face_joy")
    moves.face(a, "sw_face", 1.1)
    return sk


def shine() -> Skeleton:
    sk = Skeleton("fortune_shine")
    sk.bone("root")
    sk.bone("rays", "root")
    sk.bone("glow", "root")
    sk.slot("rays", "rays", "rays")
    sk.slot("glow", "glow", "glow")
    sk.attach("default", "rays", "rays", "fx:rays_gold")
    sk.attach("default", "glow", "glow", "fx:glow", scale=2.0)
    start = sk.animation("start", 0.6)
    start.scale("rays", [(0, 0.2, 0.2), (0.45, 1.12, 1.12), (0.6, 1.0, 1.0)], EASE_OUT)
    start.rotate("rays", [(0, -40), (0.6, 0)], EASE_OUT)
    start.color("rays", [(0, CLEAR), (0.2, SOLID), (0.6, SOLID)], EASE)
    start.scale("glow", [(0, 0.4, 0.4), (0.3, 1.3, 1.3), (0.6, 1.0, 1.0)], EASE_OUT)
    idle = sk.animation("idle", 6.0)
    idle.rotate("rays", [(0, 0), (3.0, -180), (6.0, -360)], LINEAR)
    idle.scale("glow", [(0, 1.0, 1.0), (1.5, 1.08, 1.08), (3.0, 1.0, 1.0), (4.5, 1.08, 1.08), (6.0, 1.0, 1.0)], EASE)
    return sk


def skeletons():
    sk = host()
    sk.required_animations = HOST_ANIMATIONS
    yield sk
    sk = shine()
    sk.required_animations = SHINE_ANIMATIONS
    yield sk
