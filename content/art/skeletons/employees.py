"""The thirteen employees: one skeleton each, the look in its default skin, the work poses of its workplace.

The game resets an employee's combined skin to none, so everything an employee wears lives in the default skin.
"""

from __future__ import annotations

from kit.people import catalogue
from kit.people.catalogue import EMPLOYEES, Employee
from kit.people.hair import front_layers
from kit import svg

from . import looks, moves
from .moves import blink, face
from .rig import FORWARD, Pose, build_character, key_poses, set_view, standing_feet, plant_legs
from .skeleton import Skeleton

FWD = FORWARD["sw"]
NEAR = "right"  # the near arm in the front view
TOOL = "tool"


def standing() -> Pose:
    return plant_legs(Pose(), (0, 0), standing_feet("sw"), FWD)


def employee_look(sk: Skeleton, e: Employee) -> None:
    key = e.name.lower()
    looks.shared_parts(sk)
    looks.body_skin(sk, "default", e.face.skin)
    looks.face_skin(sk, "default", key, e.face.skin)
    looks.top_skin(sk, "default", "staff/top", catalogue.STAFF_TOP.long_sleeves)
    bottom = "staff/skirt" if e.bottom is catalogue.STAFF_SKIRT else "staff/trousers"
    looks.bottom_skin(sk, "default", bottom, e.bottom.kind)
    has_back = bool(front_layers(svg.Drawing(1, 1), e.hair)[0])
    looks.hair_skin(sk, "default", f"staff_{key}", has_back)
    if e.prop:
        # Held high, the hand points up, so the stylist's scissors are turned to keep their blades up.
        turn = 180 if e.workplace == "Haircut" else 0
        sk.attach("default", f"prop_{NEAR}", TOOL, f"people_clothes:prop/{e.prop}", rotation=turn)


def arms(pose: Pose, near_upper: float, near_lower: float, far_upper: float, far_lower: float) -> Pose:
    """Arm angles as forward swings (positive = toward the facing side)."""
    return pose.rot(
        arm_right_upper=FWD * near_upper,
        arm_right_lower=FWD * near_lower,
        arm_left_upper=FWD * far_upper,
        arm_left_lower=FWD * far_lower,
    )


def lean(pose: Pose, forward: float, head_down: float = 0.0) -> Pose:
    return pose.rot(torso=-FWD * forward, neck=-FWD * head_down)


# Workplace -> (seated, base pose, beats, cycle seconds): the work each employee's hands show.
def work_poses(workplace: str):
    s = standing()
    sit = moves.seated("sw")
    if workplace == "Reception":  # typing on the tablet at the desk
        base = arms(lean(s.copy(), 3, 6), 50, 70, 45, 75)
        return False, base, [arms(base.copy(), 55, 62, 45, 75), base.copy(), arms(base.copy(), 50, 70, 52, 66)], 1.2
    if workplace == "CashRegister":  # ringing up and handing back the card
        base = arms(lean(s.copy(), 3, 8), 45, 65, 40, 70)
        return False, base, [arms(base.copy(), 60, 40, 40, 70), arms(base.copy(), 45, 65, 44, 60)], 1.4
    if workplace == "Manicure":  # seated at the table, filing a nail
        base = arms(lean(sit.copy(), 6, 12), 50, 45, 55, 40)
        return True, base, [arms(base.copy(), 50, 55, 55, 40), base.copy(), arms(base.copy(), 50, 55, 55, 40)], 1.0
    if workplace == "Haircut":  # scissors up at the client's head, the other hand lifting a lock
        base = arms(lean(s.copy(), 2, 6), -118, -52, 70, 45)
        snip = arms(lean(s.copy(), 2, 6), -118, -38, 70, 45)
        return False, base, [snip, base.copy(), snip.copy(), arms(base.copy(), -118, -52, 76, 38)], 1.2
    if workplace == "Makeup":  # the brush raised to the client's face, the other hand holding the palette
        base = arms(lean(s.copy(), 4, 4), 75, 55, 45, 60)
        return False, base, [arms(base.copy(), 82, 70, 45, 60), base.copy(), arms(base.copy(), 78, 40, 45, 60)], 1.0
    if workplace == "Pedicure":  # on a low stool, bent over the feet
        base = arms(lean(moves.seated("sw", drop=10).copy(), 20, 14), 40, 30, 45, 25)
        return True, base, [arms(base.copy(), 40, 45, 45, 25), base.copy(), arms(base.copy(), 40, 45, 45, 25)], 1.0
    if workplace == "Depilation":  # smoothing the strip, then one quick pull
        base = arms(lean(s.copy(), 10, 12), 45, 35, 40, 40)
        pull = arms(lean(s.copy(), 4, 6), -15, 95, 40, 40)
        return False, base, [arms(base.copy(), 50, 30, 40, 40), pull], 1.6
    if workplace == "Massage":  # kneading with both hands
        base = arms(lean(s.copy(), 16, 10), 55, 15, 50, 20)
        press = arms(lean(s.copy(), 20, 12), 60, 5, 55, 10).move("hip", 0, -2)
        return False, base, [press, base.copy(), press.copy()], 1.4
    if workplace == "Sauna":  # pouring a ladle of water on the stones
        base = arms(s.copy(), 60, 40, 10, 20)
        return False, base, [arms(lean(s.copy(), 4, 4), 80, 10, 10, 20), base.copy()], 1.8
    if workplace == "Hydromassage":  # holding out a fresh towel
        base = arms(lean(s.copy(), 2, 4), 45, 50, 45, 50)
        return False, base, [arms(base.copy(), 52, 40, 52, 40), base.copy()], 2.0
    if workplace == "Solarium":  # setting the timer on the panel
        base = arms(s.copy(), 60, 50, 5, 15)
        return False, base, [arms(base.copy(), 70, 35, 5, 15), base.copy(), arms(base.copy(), 70, 35, 5, 15)], 1.6
    if workplace == "Pilling":  # dipping the net into the tank
        base = arms(lean(s.copy(), 6, 8), 55, 30, 20, 40)
        return False, base, [arms(lean(s.copy(), 12, 12), 40, 10, 20, 40), base.copy()], 1.8
    if workplace == "Wrapping":  # winding the foil round, both hands circling
        base = arms(lean(s.copy(), 12, 10), 50, 30, 55, 25)
        return False, base, [arms(base.copy(), 65, 15, 45, 40), arms(base.copy(), 45, 40, 65, 15), base.copy()], 1.5
    raise ValueError(f"no work pose for {workplace!r}")


def working(sk: Skeleton, e: Employee) -> None:
    seated, base, beats, duration = work_poses(e.workplace)
    props = {f"prop_{NEAR}": TOOL} if e.prop else {}
    a = moves.work_cycle(sk, "sw_spec_working", base, beats, duration, seated_view=seated, props=props)
    if e.workplace == "Depilation":
        a.event(duration * 2 / 3, "DEPIL")
        sk.events["DEPIL"] = {}
        # The other treatment is a gentle device run up and down the leg.
        device = arms(lean(standing(), 10, 12), 45, 35, 40, 40)
        moves.work_cycle(
            sk,
            "sw_spec_working2",
            device,
            [arms(device.copy(), 58, 20, 40, 40), device.copy(), arms(device.copy(), 38, 48, 40, 40)],
            2.0,
            props=props,
        )
    else:
        moves.work_cycle(sk, "sw_spec_working2", base, beats, duration, seated_view=seated, props=props)


def reception_greeting(sk: Skeleton) -> None:
    """Tamara at the desk: a wave and a nod for the customer in front of her."""
    a = sk.animation("sw_general_reception_2", 2.0)
    set_view(a, "sw")
    base = arms(standing(), 35, 70, 45, 75)
    wave = arms(standing(), 150, -30, 45, 75).rot(neck=5)
    key_poses(
        a,
        [
            (0, base),
            (0.45, wave),
            (0.7, wave.copy().rot(arm_right_lower=FWD * 10)),
            (0.95, wave),
            (1.2, wave.copy().rot(arm_right_lower=FWD * 10)),
            (1.6, base),
            (2.0, base),
        ],
    )
    face(a, "sw_face_joy", 0.4)
    face(a, "sw_face", 1.5)


def idle_standing(sk: Skeleton) -> None:
    a = sk.animation("sw_spec_idle_stand", 3.0)
    set_view(a, "sw")
    base = arms(standing(), 20, 60, 25, 55).rot(arm_left_upper=FWD * 25 + 8, arm_right_upper=FWD * 20 - 8)
    key_poses(a, moves.breathing(base, 3.0))
    blink(a, 2.2)


def idle_seated(sk: Skeleton) -> None:
    """Sitting between customers, or on a rest seat."""
    a = sk.animation("sw_spec_idle", 3.0)
    set_view(a, "sw")
    moves.seat_attachments(a, "sw")
    base = arms(moves.seated("sw").rot(torso=FWD * 4), 25, 60, 30, 55)
    frames = moves.breathing(base, 3.0)
    key_poses(a, frames)
    blink(a, 1.1)
    blink(a, 2.6)


PLAYED = (
    "sw_general_walking",
    "ne_general_walking",
    "sw_spec_idle",
    "sw_spec_idle_stand",
    "sw_spec_working",
    "sw_spec_working2",
)


def employee_skeleton(e: Employee) -> Skeleton:
    sk = build_character(f"employee_{e.name.lower()}")
    employee_look(sk, e)
    moves.walk(sk, "sw_general_walking", "sw")
    moves.walk(sk, "ne_general_walking", "ne")
    idle_seated(sk)
    idle_standing(sk)
    working(sk, e)
    sk.required_animations = PLAYED
    if e.workplace == "Reception":
        reception_greeting(sk)
        sk.required_animations += ("sw_general_reception_2",)
    return sk


def skeletons():
    for e in EMPLOYEES:
        yield employee_skeleton(e)
