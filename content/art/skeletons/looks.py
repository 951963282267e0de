"""Skins of the character rig: which sprite each slot shows for a body, face, top, bottom or hair."""

from __future__ import annotations

from kit.people import face as faces
from kit.people.catalogue import skin_id
from kit.people.figure import HIP, figure_to_world

from .rig import SIDES
from .skeleton import Skeleton

MOOD_ATTACHMENTS = {mood: "sw_face" if mood == "smile" else f"sw_face_{mood}" for mood in faces.EXPRESSIONS}


def shared_parts(sk: Skeleton) -> None:
    """What every character has whatever it wears."""
    sk.attach("default", "shadow", "shadow", "people_bodies:shadow")


def body_skin(sk: Skeleton, skin: str, tone: str) -> None:
    t = skin_id(tone)
    for side in SIDES:
        sk.attach(skin, f"arm_{side}_upper", "upper_arm", f"people_bodies:{t}/upper_arm")
        sk.attach(skin, f"arm_{side}_lower", "forearm", f"people_bodies:{t}/forearm")
        sk.attach(skin, f"leg_{side}_thigh", "thigh", f"people_bodies:{t}/thigh")
        sk.attach(skin, f"leg_{side}_shin", "shin", f"people_bodies:{t}/shin")
    # The collar is drawn around its own centre; it sits where the neck meets the top.
    sk.attach(skin, "collar", "collar", f"people_bodies:{t}/collar", *figure_to_world(1, -101 - HIP[1]))


def face_skin(sk: Skeleton, skin: str, face_set: str, tone: str) -> None:
    t = skin_id(tone)
    for view in ("sw", "ne"):
        sk.attach(skin, "head", f"{view}_head", f"people_bodies:{t}/{view}_head")
        sk.attach(skin, "ears", f"{view}_ears", f"people_faces:{face_set}/{view}_ears")
    for mood, attachment in MOOD_ATTACHMENTS.items():
        sk.attach(skin, "face", attachment, f"people_faces:{face_set}/sw_face_{mood}")
    sk.attach(skin, "face", "ne_face", f"people_faces:{face_set}/ne_face")
    # The bath keeps only the face skin and a towel, so the face skin brings the bare shoulders.
    sk.attach(skin, "collar", "sw_shoulders", f"people_bodies:{t}/shoulders")


def top_skin(sk: Skeleton, skin: str, prefix: str, long_sleeves: bool) -> None:
    for view in ("sw", "ne"):
        sk.attach(skin, "torso", f"{view}_torso", f"people_clothes:{prefix}/{view}_torso")
    for side in SIDES:
        sk.attach(skin, f"arm_{side}_sleeve", "sleeve", f"people_clothes:{prefix}/sleeve")
        if long_sleeves:
            sk.attach(skin, f"arm_{side}_cuff", "cuff", f"people_clothes:{prefix}/cuff")


def bottom_skin(sk: Skeleton, skin: str, prefix: str, kind: str) -> None:
    for side in SIDES:
        sk.attach(skin, f"leg_{side}_foot", "sw_shoe", f"people_clothes:{prefix}/shoe")
        sk.attach(skin, f"leg_{side}_foot", "ne_shoe", f"people_clothes:{prefix}/shoe", scale_x=-1)
        if kind != "skirt":
            sk.attach(skin, f"leg_{side}_thigh_cloth", "thigh_cloth", f"people_clothes:{prefix}/thigh")
        if kind == "trousers":
            sk.attach(skin, f"leg_{side}_shin_cloth", "shin_cloth", f"people_clothes:{prefix}/shin")
    for view in ("sw", "ne"):
        if kind == "skirt":
            sk.attach(skin, "hips", f"{view}_hips", f"people_clothes:{prefix}/skirt")
            sk.attach(skin, "hips", f"{view}_hips_seated", f"people_clothes:{prefix}/skirt_seated")
        else:
            sk.attach(skin, "hips", f"{view}_hips", f"people_clothes:{prefix}/hips")
            sk.attach(skin, "hips", f"{view}_hips_seated", f"people_clothes:{prefix}/hips")


def hair_skin(sk: Skeleton, skin: str, prefix: str, has_back: bool) -> None:
    if has_back:
        sk.attach(skin, "hair_back", "sw_hair_back", f"people_hair:{prefix}/sw_hair_back")
    sk.attach(skin, "hair_front", "sw_hair", f"people_hair:{prefix}/sw_hair")
    sk.attach(skin, "hair_front", "ne_hair", f"people_hair:{prefix}/ne_hair")


def dress(
    sk: Skeleton, tone: str, face_set: str, top: str, bottom: str, bottom_kind: str, hair: str, hair_back: bool
) -> None:
    """One fixed look in the "default" skin: a character who always wears the same, like a street promoter."""
    shared_parts(sk)
    body_skin(sk, "default", tone)
    face_skin(sk, "default", face_set, tone)
    top_skin(sk, "default", top, False)
    bottom_skin(sk, "default", bottom, bottom_kind)
    hair_skin(sk, "default", hair, hair_back)
