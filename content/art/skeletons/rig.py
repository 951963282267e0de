"""The character rig shared by customers and employees: bones, slots, the two views and the pose helpers.

Poses are written in figure units and degrees for the unmirrored skeleton (x right, y up, counter-clockwise). "sw"
faces the lower left, so its forward is -x; "ne" faces the upper right, forward +x. A limb at rotation 0 hangs
straight down, and a positive rotation swings its end to the right.
"""

from __future__ import annotations

import math

from kit.people import figure
from kit.sprite import PIXELS_PER_UNIT

from .skeleton import EASE, Animation, Skeleton

UNIT = figure.FIGURE_SCALE / PIXELS_PER_UNIT  # world units per figure unit
HIP_HEIGHT = -figure.HIP[1]
ANKLE_HEIGHT = 8.0
SEAT_HEIGHT = 30 / figure.FIGURE_SCALE  # seats stand 30 pixels high
SEATED_HIP_HEIGHT = SEAT_HEIGHT + 4
FORWARD = {"sw": -1, "ne": 1}
SIDES = ("left", "right")
FAR_SIDE = {"sw": "left", "ne": "right"}

ARM_SLOTS = ("upper", "sleeve", "lower", "cuff")
LEG_SLOTS = ("thigh", "thigh_cloth", "shin", "shin_cloth", "foot")


def limb_slots(side: str) -> tuple[list[str], list[str]]:
    arm = [f"arm_{side}_{p}" for p in ARM_SLOTS] + [f"prop_{side}"]
    leg = [f"leg_{side}_{p}" for p in LEG_SLOTS]
    return arm, leg


def view_order(view: str, arms_behind: bool = False) -> list[str]:
    """Back to front. The far arm goes behind the torso, and both do when they reach away from the viewer."""
    far = FAR_SIDE[view]
    near = "right" if far == "left" else "left"
    far_arm, far_leg = limb_slots(far)
    near_arm, near_leg = limb_slots(near)
    if arms_behind:
        far_arm, near_arm = near_arm + far_arm, []
    return (
        ["shadow", "hair_back"]
        + far_arm
        + far_leg
        + near_leg
        + ["hips", "torso", "collar"]
        + near_arm
        + ["head", "ears", "face", "hair_front", "lying_head", "lying", "lying_fx", "fx"]
    )


# Attachment names each slot shows in each view; the skins fill these names.
VIEW_ATTACHMENTS = {
    "hair_back": "{v}_hair_back",
    "hips": "{v}_hips",
    "torso": "{v}_torso",
    "head": "{v}_head",
    "ears": "{v}_ears",
    "face": "{v}_face",
    "hair_front": "{v}_hair",
    "leg_left_foot": "{v}_shoe",
    "leg_right_foot": "{v}_shoe",
}
PLAIN_ATTACHMENTS = {
    "upper": "upper_arm",
    "sleeve": "sleeve",
    "lower": "forearm",
    "cuff": "cuff",
    "thigh": "thigh",
    "thigh_cloth": "thigh_cloth",
    "shin": "shin",
    "shin_cloth": "shin_cloth",
}


def w(x: float, y: float) -> tuple[float, float]:
    """Figure units in world orientation (x right, y up) to world units."""
    return round(x * UNIT, 4), round(y * UNIT, 4)


# Slots that are not part of a limb: their bone and, where one shows in the setup pose, their attachment.
BODY_SLOTS = {
    "shadow": ("root", "shadow"),
    "hair_back": ("head", "sw_hair_back"),
    "hips": ("hip", "sw_hips"),
    "torso": ("torso", "sw_torso"),
    "collar": ("torso", "collar"),
    "head": ("head", "sw_head"),
    "ears": ("head", "sw_ears"),
    "face": ("head", "sw_face"),
    "hair_front": ("head", "sw_hair"),
    "lying_head": ("lie_head", None),
    "lying": ("lie", None),
    "lying_fx": ("lie", None),
    "fx": ("root", None),
}
LIMB_BONES = {
    "upper": "upper",
    "sleeve": "upper",
    "lower": "lower",
    "cuff": "lower",
    "thigh": "thigh",
    "thigh_cloth": "thigh",
    "shin": "shin",
    "shin_cloth": "shin",
    "foot": "foot",
}


def slot_setup(slot: str) -> tuple[str, str | None]:
    """(bone, setup attachment) of a slot of the rig."""
    if slot in BODY_SLOTS:
        return BODY_SLOTS[slot]
    if slot.startswith("prop_"):
        return f"hand_{slot[5:]}", None
    limb, side, part = slot.split("_", 2)
    attachment = "sw_shoe" if part == "foot" else PLAIN_ATTACHMENTS[part]
    return f"{limb}_{side}_{LIMB_BONES[part]}", attachment


def build_character(name: str) -> Skeleton:
    sk = Skeleton(name)
    sk.bone("root")
    sk.bone("hip", "root", *w(0, HIP_HEIGHT))
    for side, sx in (("left", -1), ("right", 1)):
        sk.bone(f"leg_{side}_thigh", "hip", *w(sx * figure.HIP_HALF_WIDTH, 0), length=figure.THIGH_LENGTH * UNIT)
        sk.bone(f"leg_{side}_shin", f"leg_{side}_thigh", *w(0, -figure.THIGH_LENGTH), length=figure.SHIN_LENGTH * UNIT)
        sk.bone(f"leg_{side}_foot", f"leg_{side}_shin", *w(0, -figure.SHIN_LENGTH))
    sk.bone("torso", "hip")
    sk.bone("neck", "torso", *w(-(figure.NECK[0] - figure.HIP[0]), -(figure.NECK[1] - figure.HIP[1])))
    sk.bone("head", "neck", *w(0, figure.HEAD_CENTRE_ABOVE_NECK))
    shoulder_y = -(figure.SHOULDER[1] - figure.HIP[1])
    for side, sx in (("left", -1), ("right", 1)):
        sk.bone(
            f"arm_{side}_upper", "torso", *w(sx * figure.SHOULDER[0], shoulder_y), length=figure.UPPER_ARM_LENGTH * UNIT
        )
        sk.bone(
            f"arm_{side}_lower",
            f"arm_{side}_upper",
            *w(0, -figure.UPPER_ARM_LENGTH),
            length=figure.FOREARM_LENGTH * UNIT,
        )
        sk.bone(f"hand_{side}", f"arm_{side}_lower", *w(0, -figure.FOREARM_LENGTH - 3))
    sk.bone("lie", "root")
    sk.bone("lie_head", "lie")
    for slot in view_order("sw"):
        bone, attachment = slot_setup(slot)
        sk.slot(slot, bone, attachment)
    return sk


def set_view(anim: Animation, view: str, arms_behind: bool = False) -> None:
    """Keys at time 0 that show one view: its attachments and, unless it is the setup's, its draw order."""
    for slot, pattern in VIEW_ATTACHMENTS.items():
        anim.attachment(slot, 0, pattern.format(v=view))
    if view == "ne":
        anim.attachment("collar", 0, None)
    if view == "ne" or arms_behind:
        anim.order(0, view_order(view, arms_behind))


# ---- poses -----------------------------------------------------------------------------------------------------


class Pose(dict):
    """Bone name -> (rotation, dx, dy, scale x, scale y), offsets from the setup pose in figure units."""

    def set(
        self, bone: str, rotation: float = 0.0, dx: float = 0.0, dy: float = 0.0, sx: float = 1.0, sy: float = 1.0
    ) -> "Pose":
        self[bone] = (rotation, dx, dy, sx, sy)
        return self

    def rot(self, **angles) -> "Pose":
        for bone, angle in angles.items():
            r, dx, dy, sx, sy = self.get(bone, (0, 0, 0, 1, 1))
            self[bone] = (angle, dx, dy, sx, sy)
        return self

    def move(self, bone: str, dx: float, dy: float) -> "Pose":
        r, _, _, sx, sy = self.get(bone, (0, 0, 0, 1, 1))
        self[bone] = (r, dx, dy, sx, sy)
        return self

    def scaled(self, bone: str, sx: float, sy: float) -> "Pose":
        r, dx, dy, _, _ = self.get(bone, (0, 0, 0, 1, 1))
        self[bone] = (r, dx, dy, sx, sy)
        return self

    def copy(self) -> "Pose":
        return Pose(self)


def key_poses(anim: Animation, frames, curve=EASE) -> None:
    """Keys every bone that any of the (time, pose) frames moves; bones a frame leaves out are at the setup pose."""
    bones = sorted({b for _, p in frames for b in p})
    for bone in bones:
        values = [(t, p.get(bone, (0, 0, 0, 1, 1))) for t, p in frames]
        if any(v[0] for _, v in values):
            anim.rotate(bone, [(t, v[0]) for t, v in values], curve)
        if any(v[1] or v[2] for _, v in values):
            anim.translate(bone, [(t, *w(v[1], v[2])) for t, v in values], curve)
        if any(v[3] != 1 or v[4] != 1 for _, v in values):
            anim.scale(bone, [(t, v[3], v[4]) for t, v in values], curve)


# ---- legs by inverse kinematics ---------------------------------------------------------------------------------


def _angle_from_down(vx: float, vy: float) -> float:
    return math.degrees(math.atan2(vx, -vy))


def leg_angles(hip: tuple[float, float], ankle: tuple[float, float], forward: int) -> tuple[float, float, float]:
    """(thigh, shin, stretch) that put the ankle at a point, knee bent forward. Stretch > 1 straightens and scales."""
    l1, l2 = figure.THIGH_LENGTH, figure.SHIN_LENGTH
    vx, vy = ankle[0] - hip[0], ankle[1] - hip[1]
    d = math.hypot(vx, vy)
    if d >= l1 + l2:
        a = _angle_from_down(vx, vy)
        return a, 0.0, d / (l1 + l2)
    bend = math.acos(max(-1.0, min(1.0, (l1 * l1 + d * d - l2 * l2) / (2 * l1 * d))))
    base = math.atan2(vy, vx)
    best = None
    for sign in (1, -1):
        kx = hip[0] + l1 * math.cos(base + sign * bend)
        ky = hip[1] + l1 * math.sin(base + sign * bend)
        if best is None or kx * forward > best[0] * forward:
            best = (kx, ky)
    kx, ky = best
    thigh = _angle_from_down(kx - hip[0], ky - hip[1])
    shin = _angle_from_down(ankle[0] - kx, ankle[1] - ky) - thigh
    return thigh, shin, 1.0


def plant_legs(pose: Pose, hip_offset: tuple[float, float], feet: dict, forward: int, toe: dict | None = None) -> Pose:
    """Puts both ankles at the given points (figure units, root space) for a hip moved by hip_offset."""
    hx, hy = hip_offset
    for side, sx in (("left", -1), ("right", 1)):
        hip = (hx + sx * figure.HIP_HALF_WIDTH, HIP_HEIGHT + hy)
        thigh, shin, stretch = leg_angles(hip, feet[side], forward)
        pose.set(f"leg_{side}_thigh", thigh, sx=stretch, sy=stretch)
        pose.rot(**{f"leg_{side}_shin": shin})
        pose.rot(**{f"leg_{side}_foot": -(thigh + shin) + (toe or {}).get(side, 0.0)})
    return pose


def standing_feet(view: str) -> dict:
    """Where the ankles rest when standing: the far foot a little higher, as it is further away."""
    far = FAR_SIDE[view]
    return {
        side: ((-1 if side == "left" else 1) * 10.0, ANKLE_HEIGHT + (2.5 if side == far else -2.5)) for side in SIDES
    }
