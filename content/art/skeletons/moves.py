"""The character animations: walks, idles, moods, seated and lying poses, and the service and work poses.

Every pose is built from named bone angles, so a move reads as what the body does. Angles follow rig.py: a limb at 0
hangs down; `fwd` is -1 facing the lower left and +1 facing the upper right, so `fwd * a` swings a limb forward by a.
"""

from __future__ import annotations

import math

from kit.people import figure

from .rig import (
    view_order,
    FAR_SIDE,
    FORWARD,
    HIP_HEIGHT,
    SEATED_HIP_HEIGHT,
    SIDES,
    UNIT,
    Pose,
    key_poses,
    plant_legs,
    set_view,
    standing_feet,
)
from .skeleton import EASE, EASE_OUT, LINEAR, Animation, Skeleton

WALK_CYCLE = 0.6  # two steps
WALK_SPEED = 1.4  # world units per second at time scale 1; feet stay planted at this speed
WALK_SAMPLES = 12
STEP_LIFT = 7.0
WALK_BOB = 4 / figure.FIGURE_SCALE  # 4 pixels
ISO_DIRECTION = (0.894, 0.447)  # a step along the floor's diagonal, on screen
BREATH = 1.02
LEG_SLOTS = ("thigh", "thigh_cloth", "shin", "shin_cloth", "foot")
SOAK_DEPTH = -40  # how far a bather sinks below standing, in figure units


def near_side(view: str) -> str:
    return "right" if FAR_SIDE[view] == "left" else "left"


def blink(anim: Animation, at: float, face: str = "sw_face") -> None:
    anim.attachment("face", at, "sw_face_blink")
    anim.attachment("face", at + 0.12, face)


def face(anim: Animation, attachment: str, at: float = 0.0) -> None:
    anim.attachment("face", at, attachment)


def standing(view: str) -> Pose:
    return plant_legs(Pose(), (0, 0), standing_feet(view), FORWARD[view])


def arms_rest(pose: Pose, view: str, out: float = 10, bend: float = 22) -> Pose:
    fwd = FORWARD[view]
    return pose.rot(arm_left_upper=-out, arm_right_upper=out, arm_left_lower=fwd * bend, arm_right_lower=fwd * bend)


def seated(view: str, drop: float = 0.0, knee: float = 78, shin: float = -78) -> Pose:
    """Sitting on a seat 30 pixels high; thighs forward, shins down."""
    fwd = FORWARD[view]
    pose = Pose().move("hip", -fwd * 5, SEATED_HIP_HEIGHT - HIP_HEIGHT - drop)
    for side in SIDES:
        pose.rot(
            **{
                f"leg_{side}_thigh": fwd * knee,
                f"leg_{side}_shin": fwd * shin,
                f"leg_{side}_foot": -fwd * (knee + shin),
            }
        )
    return pose


def seat_attachments(anim: Animation, view: str, hide_legs: bool = False) -> None:
    anim.attachment("hips", 0, f"{view}_hips_seated")
    if hide_legs:
        for side in SIDES:
            for part in LEG_SLOTS:
                anim.attachment(f"leg_{side}_{part}", 0, None)


def breathing(base: Pose, duration: float, breaths: int = 2) -> list:
    """Frames of a still pose that breathes: the chest rises 2% and the shoulders follow."""
    frames = []
    for i in range(2 * breaths + 1):
        t = duration * i / (2 * breaths)
        p = base.copy()
        if i % 2:
            r, dx, dy, sx, sy = p.get("torso", (0, 0, 0, 1, 1))
            p["torso"] = (r, dx, dy, sx * (1 + (BREATH - 1) / 2), sy * BREATH)
        frames.append((t, p))
    return frames


# ---- walks --------------------------------------------------------------------------------------------------------


def walk(sk: Skeleton, name: str, view: str, mood: str = "plain") -> Animation:
    """Two steps per cycle with no sliding: a planted foot moves back exactly as fast as the character walks."""
    a = sk.animation(name, WALK_CYCLE)
    set_view(a, view)
    fwd = FORWARD[view]
    travel = (fwd * ISO_DIRECTION[0], fwd * ISO_DIRECTION[1])
    stride = WALK_SPEED * WALK_CYCLE / 2 / UNIT
    bob = WALK_BOB * {"happy": 1.5, "sad": 0.6}.get(mood, 1.0)
    swing = {"happy": 30, "sad": 8}.get(mood, 20)
    lean = {"happy": -2, "sad": 6}.get(mood, 3)
    home = standing_feet(view)
    frames = []
    for i in range(WALK_SAMPLES + 1):
        t = WALK_CYCLE * i / WALK_SAMPLES
        phase = t / WALK_CYCLE
        hip_dy = -bob / 2 * (1 + math.cos(4 * math.pi * phase))
        feet, toes = {}, {}
        for side, landing in (("left", 0.0), ("right", 0.5)):
            p = (phase - landing) % 1.0
            hx, hy = home[side]
            if p < 0.5:  # planted, sliding back under the body as it travels
                along, lift, toe = 0.5 - p / 0.5, 0.0, 0.0
            else:  # swinging forward
                u = (p - 0.5) / 0.5
                along, lift, toe = (
                    -0.5 + u * u * (3 - 2 * u),
                    STEP_LIFT * math.sin(math.pi * u),
                    -fwd * 14 * math.sin(math.pi * u),
                )
            feet[side] = (hx + travel[0] * stride * along, hy + travel[1] * stride * along + lift)
            toes[side] = toe
        pose = plant_legs(Pose().move("hip", 0, hip_dy), (0, hip_dy), feet, fwd, toes)
        arm = math.cos(2 * math.pi * phase)
        out = 6 if mood != "sad" else 2
        pose.rot(
            arm_left_upper=-fwd * swing * arm - out,
            arm_right_upper=fwd * swing * arm + out,
            arm_left_lower=fwd * (16 + 10 * max(0.0, -arm)),
            arm_right_lower=fwd * (16 + 10 * max(0.0, arm)),
            torso=-fwd * lean + 1.5 * math.sin(2 * math.pi * phase),
            neck=-fwd * ({"sad": 10, "happy": -4}.get(mood, 0)) - 1.0 * math.cos(4 * math.pi * phase),
        )
        if mood == "happy":
            pose.rot(head=4 * math.sin(2 * math.pi * phase))
        frames.append((t, pose))
    key_poses(a, frames, LINEAR)
    if view == "sw":
        face(a, {"happy": "sw_face_joy", "sad": "sw_face_sad"}.get(mood, "sw_face"))
    return a


# ---- standing poses --------------------------------------------------------------------------------------------------


def idle(sk: Skeleton, name: str, view: str = "sw", variant: int = 1) -> Animation:
    """Standing still, breathing, blinking; variants add a small gesture."""
    duration = 3.0
    a = sk.animation(name, duration)
    set_view(a, view)
    fwd = FORWARD[view]
    base = arms_rest(standing(view), view).rot(neck=4 if view == "sw" else -3)  # a slight tilt reads as alive
    frames = breathing(base, duration)
    near, far = near_side(view), FAR_SIDE[view]
    sign = 1 if near == "right" else -1  # raising the near arm outward turns it this way
    if variant == 2:  # looks round, a bag on the far arm
        a.attachment(f"prop_{far}", 0, "bag")
        for t, p in frames:
            p.rot(neck=10 * math.sin(2 * math.pi * t / duration), **{f"arm_{far}_lower": fwd * 50})
    if variant == 3:  # waves; the arm reaches a little further so that the hand clears the big head
        for t, p in frames:
            up = min(1.0, 3 * math.sin(math.pi * t / duration))
            wave = 16 * math.sin(6 * math.pi * t / duration) * up
            reach = 1 + 0.2 * up
            p.set(f"arm_{near}_upper", sign * (10 + 65 * up), sx=reach, sy=reach)
            p.rot(**{f"arm_{near}_lower": sign * (70 * up) + wave}, neck=-5 * up)
    if variant == 4:  # a coffee in hand
        a.attachment(f"prop_{near}", 0, "cup")
        for t, p in frames:
            sip = max(0.0, math.sin(2 * math.pi * t / duration)) ** 3
            p.rot(**{f"arm_{near}_upper": fwd * (20 + 25 * sip), f"arm_{near}_lower": fwd * (85 + 30 * sip)})
    if variant == 5:  # checks the phone
        a.attachment(f"prop_{near}", 0, "phone")
        for t, p in frames:
            p.rot(**{f"arm_{near}_upper": fwd * 25 + sign * 10, f"arm_{near}_lower": fwd * 100}, neck=-fwd * 6)
    if variant == 6:  # holds a purse in both hands, then touches the hair
        a.attachment(f"prop_{far}", 0, "purse")
        for t, p in frames:
            up = math.sin(math.pi * t / duration) ** 2
            p.rot(**{f"arm_{far}_upper": fwd * 25, f"arm_{far}_lower": fwd * 55})
            p.rot(**{f"arm_{near}_upper": sign * (10 + 140 * up), f"arm_{near}_lower": -sign * 40 * up})
    key_poses(a, frames)
    if view == "sw":
        blink(a, 2.3)
        if variant in (3, 5):
            face(a, "sw_face_joy", 0.6)
            face(a, "sw_face", 2.2)
    return a


def cheer(pose: Pose, view: str, lift: float, wave: float = 0.0) -> Pose:
    """Both arms raised by lift (0 at rest, 1 straight up), the near hand waving by wave degrees."""
    near = near_side(view)
    sign = 1 if near == "right" else -1
    far_sign = -sign
    # A wide V, so that the hands clear the big head.
    reach = 1 + 0.25 * lift
    pose.set(f"arm_{near}_upper", sign * (10 + 110 * lift), sx=reach, sy=reach)
    pose.set(f"arm_{FAR_SIDE[view]}_upper", far_sign * (10 + 105 * lift), sx=reach, sy=reach)
    pose.rot(**{f"arm_{near}_lower": sign * 35 * lift + wave, f"arm_{FAR_SIDE[view]}_lower": far_sign * 35 * lift})
    return pose


def episode_ending(sk: Skeleton, name: str, duration: float, looping: bool) -> Animation:
    """The guest of the episode end screen. Once through: a look round, a surprised start, a jump with both arms
    up, a wave and a happy bounce to rest. Looping: the arms stay up and the guest bounces on the spot."""
    a = sk.animation(name, duration)
    set_view(a, "sw")
    fwd = FORWARD["sw"]
    rest = arms_rest(standing("sw"), "sw")
    frames = []
    if looping:
        steps = 8
        for i in range(steps + 1):
            t = duration * i / steps
            bounce = abs(math.sin(2 * math.pi * t / duration))
            p = cheer(standing("sw"), "sw", 0.9 + 0.1 * bounce, 18 * math.sin(4 * math.pi * t / duration))
            frames.append((t, p.move("hip", 0, 5 * bounce).rot(neck=4 * math.sin(2 * math.pi * t / duration))))
        key_poses(a, frames)
        face(a, "sw_face_joy")
        return a
    look = rest.copy().rot(neck=10)
    start = rest.copy().rot(neck=-4, torso=-fwd * 4).move("hip", 0, -2)
    crouch = cheer(standing("sw"), "sw", 0.3).move("hip", 0, -5)
    jump = cheer(standing("sw"), "sw", 1.0).move("hip", 0, 14)
    landing = cheer(standing("sw"), "sw", 0.9).move("hip", 0, -3)
    frames = [
        (0, rest),
        (0.6, look),
        (1.1, rest.copy().rot(neck=-10)),
        (1.5, start),
        (1.9, crouch),
        (2.3, jump),
        (2.65, landing),
    ]
    for i, t in enumerate((3.0, 3.35, 3.7, 4.05, 4.4)):
        frames.append((t, cheer(standing("sw"), "sw", 0.85, 22 if i % 2 else -22).move("hip", 0, 3 if i % 2 else 0)))
    frames += [(4.9, cheer(standing("sw"), "sw", 0.5).move("hip", 0, 4)), (duration, cheer(standing("sw"), "sw", 0.9))]
    key_poses(a, frames)
    blink(a, 0.8)
    blink(a, 1.5)  # the start
    face(a, "sw_face_joy", 1.9)
    return a


def angry(sk: Skeleton, name: str) -> Animation:
    """Fists down, a stamp, a shake of the head."""
    a = sk.animation(name, 1.2)
    set_view(a, "sw")
    fwd = FORWARD["sw"]
    frames = []
    for i in range(7):
        t = 1.2 * i / 6
        p = standing("sw").rot(
            arm_left_upper=-28, arm_right_upper=28, arm_left_lower=fwd * 70, arm_right_lower=fwd * 70
        )
        p.rot(neck=8 * (1 if i % 2 else -1) if i not in (0, 6) else 0, torso=fwd * 3)
        if i in (2, 3):
            stamp = 6 if i == 2 else 0
            p.move("hip", 0, -stamp / 3)
        frames.append((t, p))
    key_poses(a, frames)
    face(a, "sw_face_angry")
    return a


def sad(sk: Skeleton, name: str) -> Animation:
    """Slumped shoulders, head down, a sigh."""
    a = sk.animation(name, 2.4)
    set_view(a, "sw")
    fwd = FORWARD["sw"]
    base = arms_rest(standing("sw"), "sw", out=4, bend=4).rot(neck=-fwd * 12, torso=-fwd * 4)
    sigh = base.copy().rot(neck=-fwd * 16, torso=-fwd * 6).move("torso", 0, -1.5)
    key_poses(a, [(0, base), (0.9, base.copy().scaled("torso", 1.01, 1.03)), (1.6, sigh), (2.4, base)])
    face(a, "sw_face_sad")
    return a


def at_counter(sk: Skeleton, name: str, paying: bool) -> Animation:
    """From behind at a counter: talking with a hand, or holding out a card to pay."""
    a = sk.animation(name, 2.0)
    set_view(a, "ne")
    fwd = FORWARD["ne"]
    side = FAR_SIDE["ne"]  # an arm reaching away from the viewer shows past the far side of the body
    sign = -1 if side == "left" else 1
    base = arms_rest(standing("ne"), "ne")
    if paying:
        a.attachment(f"prop_{side}", 0, "card")
        reach = base.copy().rot(**{f"arm_{side}_upper": fwd * 70, f"arm_{side}_lower": fwd * 20}).rot(torso=-fwd * 3)
        key_poses(
            a, [(0, reach), (0.8, reach.copy().rot(**{f"arm_{side}_upper": fwd * 78})), (1.2, reach), (2.0, reach)]
        )
    else:
        talk = base.copy().rot(**{f"arm_{side}_upper": fwd * 35 + sign * 10, f"arm_{side}_lower": fwd * 70})
        key_poses(
            a,
            [
                (0, base),
                (0.5, talk.copy().rot(neck=-fwd * 5)),
                (1.0, talk.copy().rot(**{f"arm_{side}_lower": fwd * 95})),
                (1.5, talk),
                (2.0, base),
            ],
        )
    return a


# ---- seated poses ------------------------------------------------------------------------------------------------


def couch(sk: Skeleton, name: str, variant: int) -> Animation:
    """Resting on a sofa: leaning back with hands in the lap, or swinging a foot."""
    duration = 4.0
    a = sk.animation(name, duration)
    set_view(a, "sw")
    seat_attachments(a, "sw")
    fwd = FORWARD["sw"]
    base = seated("sw").rot(
        torso=fwd * 6,
        arm_left_upper=fwd * 25,
        arm_right_upper=fwd * 30,
        arm_left_lower=fwd * 60,
        arm_right_lower=fwd * 55,
    )
    frames = breathing(base, duration)
    if variant == 2:
        for t, p in frames:
            swing = math.sin(4 * math.pi * t / duration)
            side = near_side("sw")
            p.rot(**{f"leg_{side}_shin": fwd * (-78 + 14 * swing)}, neck=4 * swing)
    key_poses(a, frames)
    blink(a, 1.4)
    blink(a, 3.4)
    return a


def hands_at_table(sk: Skeleton, name: str, view: str, hide_legs: bool) -> Animation:
    """Seated with both forearms on a table, one hand held still, the other turning a little: a manicure."""
    duration = 2.4
    a = sk.animation(name, duration)
    set_view(a, view, arms_behind=view == "ne")
    seat_attachments(a, view, hide_legs)
    fwd = FORWARD[view]
    base = seated(view).rot(
        torso=-fwd * 5,
        neck=-fwd * 10,
        arm_left_upper=fwd * 55,
        arm_right_upper=fwd * 50,
        arm_left_lower=fwd * 40,
        arm_right_lower=fwd * 45,
    )
    turn = base.copy().rot(arm_right_lower=fwd * 52, neck=-fwd * 13)
    key_poses(a, [(0, base), (0.6, turn), (1.2, base), (1.8, turn.copy().rot(head=3)), (2.4, base)])
    return a


def haircut_chair(sk: Skeleton, name: str) -> Animation:
    """In the stylist's chair facing the mirror: hands in the lap, chatting, the head held still for the scissors."""
    duration = 3.0
    a = sk.animation(name, duration)
    set_view(a, "sw")
    seat_attachments(a, "sw")
    fwd = FORWARD["sw"]
    base = seated("sw").rot(
        arm_left_upper=fwd * 22, arm_right_upper=fwd * 28, arm_left_lower=fwd * 62, arm_right_lower=fwd * 58
    )
    frames = breathing(base, duration)
    for t, p in frames:
        p.rot(neck=2.5 * math.sin(2 * math.pi * t / duration))
    key_poses(a, frames)
    face(a, "sw_face_joy", 0.9)
    face(a, "sw_face", 1.5)
    blink(a, 2.4)
    return a


def pedicure(sk: Skeleton, name: str) -> Animation:
    """From behind in a high chair, feet forward in the bowl, leaning back at ease."""
    duration = 3.0
    a = sk.animation(name, duration)
    set_view(a, "ne")
    seat_attachments(a, "ne")
    fwd = FORWARD["ne"]
    base = seated("ne", drop=-8, knee=70, shin=-40).rot(
        torso=-fwd * -8,
        neck=fwd * 4,
        arm_left_upper=-25,
        arm_right_upper=25,
        arm_left_lower=fwd * 20,
        arm_right_lower=fwd * 20,
    )
    frames = breathing(base, duration)
    for t, p in frames:
        wiggle = math.sin(4 * math.pi * t / duration)
        p.rot(leg_left_foot=p["leg_left_foot"][0] + 8 * wiggle)
    key_poses(a, frames)
    return a


def depilation(sk: Skeleton, name: str, wax: bool) -> Animation:
    """Half lying in the chair with bare legs stretched out; with wax the face flinches at each pull."""
    duration = 2.0
    a = sk.animation(name, duration)
    set_view(a, "sw")
    seat_attachments(a, "sw")
    fwd = FORWARD["sw"]
    base = seated("sw", knee=84, shin=-10).rot(
        torso=fwd * 22,
        neck=-fwd * 10,
        arm_left_upper=fwd * 8,
        arm_right_upper=fwd * 14,
        arm_left_lower=fwd * 30,
        arm_right_lower=fwd * 35,
    )
    if wax:
        flinch = (
            base.copy()
            .rot(torso=fwd * 14, neck=-fwd * 2, arm_right_upper=fwd * 40, arm_right_lower=fwd * 80)
            .rot(leg_right_shin=fwd * -22)
        )
        key_poses(a, [(0, base), (1.1, base), (1.25, flinch), (1.6, flinch), (2.0, base)], EASE_OUT)
        face(a, "sw_face")
        face(a, "sw_face_angry", 1.2)
        face(a, "sw_face_sad", 1.6)
        face(a, "sw_face", 1.9)
    else:
        key_poses(a, breathing(base, duration, 1))
        face(a, "sw_face_sleep")
    return a


def soaking(sk: Skeleton, name: str, duration: float = 3.0, giggle: bool = False) -> Animation:
    """Sitting low in water up to the chest: a bath, or the fish tank with the whole body in."""
    a = sk.animation(name, duration)
    set_view(a, "sw")
    a.attachment("shadow", 0, None)  # the tub stands on the floor, not the body
    a.attachment("collar", 0, "sw_shoulders")
    order = view_order("sw")
    order.remove("collar")
    order.insert(order.index("torso"), "collar")  # the towel wraps over the shoulders' lower edge
    a.order(0, order)
    fwd = FORWARD["sw"]
    # Low in the water: the chin just clears the foam that covers the rest.
    base = (
        Pose()
        .move("hip", 0, SOAK_DEPTH)
        .rot(torso=fwd * 4, arm_left_upper=-30, arm_right_upper=30, arm_left_lower=fwd * 30, arm_right_lower=fwd * 30)
    )
    frames = []
    for i in range(7):
        t = duration * i / 6
        p = base.copy().move("hip", 0, SOAK_DEPTH + 1.2 * math.sin(2 * math.pi * t / duration))
        p.rot(
            neck=3 * math.sin(2 * math.pi * t / duration),
            torso=fwd * 4 + (2.5 * math.sin(6 * math.pi * t / duration) if giggle else 0),
        )
        frames.append((t, p))
    key_poses(a, frames)
    face(a, "sw_face_sleep" if not giggle else "sw_face_joy")
    if not giggle:
        face(a, "sw_face_joy", duration * 0.6)
        face(a, "sw_face_sleep", duration * 0.8)
    return a


def feet_in_tank(sk: Skeleton, name: str, piranha: bool) -> Animation:
    """On the tank's edge with the legs down in the water; piranhas make the legs jump."""
    duration = 2.4 if piranha else 3.0
    a = sk.animation(name, duration)
    set_view(a, "sw")
    seat_attachments(a, "sw")
    fwd = FORWARD["sw"]
    base = seated("sw", knee=60, shin=-55).rot(
        torso=fwd * 2, arm_left_upper=-22, arm_right_upper=22, arm_left_lower=fwd * 25, arm_right_lower=fwd * 25
    )
    if piranha:
        jump = base.copy().rot(
            leg_left_thigh=fwd * 85,
            leg_right_thigh=fwd * 82,
            leg_left_shin=fwd * -35,
            leg_right_shin=fwd * -30,
            torso=-fwd * 8,
            arm_left_upper=-70,
            arm_right_upper=70,
        )
        key_poses(a, [(0, base), (0.9, base), (1.0, jump), (1.3, jump), (1.7, base), (2.4, base)], EASE_OUT)
        face(a, "sw_face")
        face(a, "sw_face_angry", 0.95)
        face(a, "sw_face", 1.8)
    else:
        frames = breathing(base, duration)
        for t, p in frames:
            p.rot(
                leg_left_shin=fwd * (-55 + 6 * math.sin(2 * math.pi * t / duration)),
                leg_right_shin=fwd * (-55 - 6 * math.sin(2 * math.pi * t / duration)),
            )
        key_poses(a, frames)
        face(a, "sw_face_joy")
        face(a, "sw_face", 1.6)
        blink(a, 2.4)
    return a


# ---- lying poses ----------------------------------------------------------------------------------------------------


def lying(sk: Skeleton, name: str, view: str, body: str, fx: str | None = None, duration: float = 3.0) -> Animation:
    """Lying on a table: one body picture that breathes, the head turning a little, an optional effect above it."""
    a = sk.animation(name, duration)
    set_view(a, view)
    for slot in [s.name for s in sk.slots if s.name not in ("lying", "lying_head", "lying_fx", "shadow")]:
        a.attachment(slot, 0, None)
    a.attachment("lying", 0, body)
    a.attachment("lying_head", 0, f"{view}_lying_head")
    frames = []
    for i in range(5):
        t = duration * i / 4
        p = (
            Pose()
            .scaled("lie", 1.0, 1.0 + (0.025 if i % 2 else 0.0))
            .rot(lie_head=2.5 * math.sin(2 * math.pi * t / duration))
        )
        frames.append((t, p))
    key_poses(a, frames)
    if fx:
        a.attachment("lying_fx", 0, fx)
        a.color(
            "lying_fx",
            [(0, "FFFFFF00"), (duration * 0.35, "FFFFFFFF"), (duration * 0.65, "FFFFFFFF"), (duration, "FFFFFF00")],
        )
    return a


# ---- employees at work ---------------------------------------------------------------------------------------------


def work_cycle(
    sk: Skeleton,
    name: str,
    base: Pose,
    beats: list[Pose],
    duration: float,
    view: str = "sw",
    seated_view: bool = False,
    curve=EASE,
    props: dict | None = None,
) -> Animation:
    a = sk.animation(name, duration)
    set_view(a, view)
    if seated_view:
        seat_attachments(a, view)
    for slot, prop in (props or {}).items():
        a.attachment(slot, 0, prop)
    n = len(beats)
    frames = [(0, base)] + [(duration * (i + 1) / (n + 1), beat) for i, beat in enumerate(beats)] + [(duration, base)]
    key_poses(a, frames, curve)
    if view == "sw":
        blink(a, duration * 0.8)
    return a
