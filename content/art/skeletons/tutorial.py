"""The tutorial's advisor ("tutorial_advisor"): the salon's manager in a sky jacket and white trousers, who slides
in from the left to explain each step. One looping animation per expression of her lines: "default" (standing at
ease, breathing and blinking), "contentment" (hands clasped, beaming), "arrogance" (a hand on the hip, chin up, a
knowing look), "astonishment" (both hands up, leaning back) and "sad" (head down, arms hanging)."""

from __future__ import annotations

from kit.people.look import RACE_SKIN

from . import looks, moves
from .customers import has_back_layer
from .rig import build_character, key_poses, set_view
from .skeleton import Skeleton

ANIMATIONS = ("default", "contentment", "arrogance", "astonishment", "sad")
VIEW = "sw"


def _expression(sk: Skeleton, name: str, pose, face: str, sway: dict, duration: float = 3.0, blink_at=None):
    """A held pose that breathes, with a small repeated movement (`sway`: bone -> degrees at the half-way key)."""
    a = sk.animation(name, duration)
    set_view(a, VIEW)
    frames = moves.breathing(pose, duration)
    for t, p in frames:
        phase = 1.0 if abs(t - duration / 2) < duration / 4 else 0.0
        p.rot(**{bone: degrees * phase for bone, degrees in sway.items()})
    key_poses(a, frames)
    moves.face(a, face)
    if blink_at is not None:
        moves.blink(a, blink_at, face)
    return a


def advisor() -> Skeleton:
    sk = build_character("tutorial_advisor")
    looks.dress(
        sk,
        RACE_SKIN["euro"],
        "female_euro",
        "top/female/jacket_sky",
        "bottom/female/trousers_white",
        "trousers",
        "bob_auburn",
        has_back_layer("bob"),
    )
    stand = moves.standing(VIEW)
    rest = moves.arms_rest(stand, VIEW)
    _expression(sk, "default", rest.copy().rot(neck=4), "sw_face", {"neck": -3}, blink_at=2.2)
    clasped = stand.copy().rot(
        arm_left_upper=-20, arm_left_lower=-95, arm_right_upper=20, arm_right_lower=95, neck=6
    )
    _expression(sk, "contentment", clasped, "sw_face_joy", {"neck": -8, "torso": 2})
    haughty = moves.arms_rest(stand, VIEW).rot(arm_right_upper=45, arm_right_lower=-110, neck=-10, torso=-3)
    _expression(sk, "arrogance", haughty, "sw_face_angry", {"neck": 4}, blink_at=1.8)
    amazed = stand.copy().rot(
        arm_left_upper=-120, arm_left_lower=-30, arm_right_upper=120, arm_right_lower=30, neck=-8, torso=-4
    )
    _expression(sk, "astonishment", amazed, "sw_face_joy", {"arm_left_lower": -12, "arm_right_lower": 12}, 1.6)
    downcast = moves.arms_rest(stand, VIEW, out=4, bend=6).rot(neck=16, torso=4)
    _expression(sk, "sad", downcast, "sw_face_sad", {"neck": 4}, 4.0)
    return sk


def skeletons():
    sk = advisor()
    sk.required_animations = ANIMATIONS
    yield sk
