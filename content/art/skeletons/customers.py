"""The two customer skeletons, with every look as a skin and every customer animation.

Skin names are what the customer catalogues list: body/<sex>/<race>, top/<sex>/<name>, bottom/<sex>/<name>,
face/<sex>/<race>, and hair/<sex>/<style>_<colour> for men or hair/<sex>/haircut_<style>_<colour> for women, so that
a haircut can swap the style and keep the colour.
"""

from __future__ import annotations

from kit.people import catalogue
from kit.people.hair import front_layers
from kit.people.props import CARRIED
from kit.people.look import HAIR_STYLES, RACE_SKIN, RACES
from kit import svg

from . import looks, moves, procedures
from .rig import build_character
from .skeleton import Skeleton


def hair_skin_name(sex: str, style: str, colour_name: str) -> str:
    file_part = f"{style}_{colour_name}" if sex == "male" else f"haircut_{style}_{colour_name}"
    return f"hair/{sex}/{file_part}"


def after_haircut(path: str, style: str, male: bool) -> str:
    """The hair skin the game picks after a haircut, worked out the way the customer catalogue does it."""
    parts = path.split("/")
    file_part = parts[2] if len(parts) < 4 else parts[3]
    if not male:
        file_part = file_part.replace("disheveled_1", "disheveled1").replace("disheveled_2", "disheveled2")
        file_part = file_part[file_part.index("_") + 1 :]
    suffix = file_part[file_part.index("_") :]
    new_file = f"{style}{suffix}" if male else f"haircut_{style}{suffix}"
    return "/".join(parts[: 2 if len(parts) < 4 else 3] + [new_file])


def check_hair_names(sk: Skeleton, sex: str) -> None:
    """Every haircut must land on a hair skin the skeleton has, in the same colour."""
    hairs = [name for name in sk.skins if name.startswith("hair/")]
    for hair in hairs:
        for style in HAIR_STYLES:
            result = after_haircut(hair, style, sex == "male")
            if result not in sk.skins:
                raise ValueError(f"{sk.name}: a {style} cut of {hair} gives {result}, which is not a skin")


def has_back_layer(style: str) -> bool:
    return bool(front_layers(svg.Drawing(1, 1), catalogue.customer_hair(style, "brown"))[0])


def customer_skins(sk: Skeleton, sex: str) -> None:
    for race in RACES:
        looks.body_skin(sk, f"body/{sex}/{race}", RACE_SKIN[race])
        looks.face_skin(sk, f"face/{sex}/{race}", f"{sex}_{race}", RACE_SKIN[race])
    for name, top in catalogue.TOPS[sex].items():
        looks.top_skin(sk, f"top/{sex}/{name}", f"top/{sex}/{name}", top.long_sleeves)
    for name, bottom in catalogue.BOTTOMS[sex].items():
        looks.bottom_skin(sk, f"bottom/{sex}/{name}", f"bottom/{sex}/{name}", bottom.kind)
    for style, colour_name in catalogue.customer_hairs():
        looks.hair_skin(
            sk, hair_skin_name(sex, style, colour_name), catalogue.hair_id(style, colour_name), has_back_layer(style)
        )
    # The special look from the street: everything but the body and the face.
    looks.top_skin(sk, "homeless/homeless", "homeless/top", catalogue.HOMELESS_TOP.long_sleeves)
    looks.bottom_skin(sk, "homeless/homeless", "homeless/bottom", catalogue.HOMELESS_BOTTOM.kind)
    looks.hair_skin(sk, "homeless/homeless", "homeless", False)
    procedures.procedure_skins(sk, sex)
    looks.shared_parts(sk)
    for side in ("left", "right"):
        for prop in ("card",) + CARRIED:
            sk.attach("default", f"prop_{side}", prop, f"people_clothes:prop/{prop}")


# What the game plays on a customer, by name; the export fails if one goes missing.
PLAYED = (
    "sw_general_walking",
    "ne_general_walking",
    "sw_general_walking_happy",
    "ne_general_walking_happy",
    "sw_general_walking_sad",
    "ne_general_walking_sad",
    "sw_guest_idle",
    "sw_general_angry",
    "sw_general_sad",
    "ne_general_reception",
    "ne_general_payment",
    "ne_guest_manicure",
    "sw_guest_haircutting",
    "ne_guest_pedicure",
    "sw_guest_depil",
    "sw_guest_epil",
    "ne_guest_massage",
    "ne_guest_massage_stone",
    "sw_guest_bath",
    "sw_guest_fish_piling_body",
    "sw_guest_fish_piling_legs",
    "sw_guest_fish_piling_legs_pirania",
    "sw_guest_ober_folga",
    "sw_guest_ober_folga_cold",
    "sw_guest_ober_folga_hot",
    "sw_general_couch",
    "sw_general_couch2",
    "sw_episode_ending_1",
    "sw_episode_ending_2",
)
SKINS = ("hair_color/bath/towel", "homeless/homeless") + tuple(
    f"procedure/{kind}_{race}" for kind in ("depil", "massage", "obertivaniye") for race in RACES
)


def customer_animations(sk: Skeleton) -> None:
    for view in ("sw", "ne"):
        moves.walk(sk, f"{view}_general_walking", view)
        moves.walk(sk, f"{view}_general_walking_happy", view, "happy")
        moves.walk(sk, f"{view}_general_walking_sad", view, "sad")
    moves.idle(sk, "sw_guest_idle")
    for variant in range(2, 7):
        moves.idle(sk, f"sw_guest_idle{variant}", variant=variant)
    moves.angry(sk, "sw_general_angry")
    moves.sad(sk, "sw_general_sad")
    moves.episode_ending(sk, "sw_episode_ending_1", 5.4, looping=False)
    moves.episode_ending(sk, "sw_episode_ending_2", 1.2, looping=True)
    moves.at_counter(sk, "ne_general_reception", paying=False)
    moves.at_counter(sk, "ne_general_payment", paying=True)
    moves.couch(sk, "sw_general_couch", 1)
    moves.couch(sk, "sw_general_couch2", 2)
    moves.hands_at_table(sk, "ne_guest_manicure", "ne", hide_legs=True)
    moves.haircut_chair(sk, "sw_guest_haircutting")
    moves.pedicure(sk, "ne_guest_pedicure")
    moves.depilation(sk, "sw_guest_depil", wax=True)
    moves.depilation(sk, "sw_guest_epil", wax=False)
    moves.lying(sk, "ne_guest_massage", "ne", "ne_lying")
    moves.lying(sk, "ne_guest_massage_stone", "ne", "ne_lying_stones")
    moves.soaking(sk, "sw_guest_bath")
    moves.soaking(sk, "sw_guest_fish_piling_body", 2.4, giggle=True)
    moves.feet_in_tank(sk, "sw_guest_fish_piling_legs", piranha=False)
    moves.feet_in_tank(sk, "sw_guest_fish_piling_legs_pirania", piranha=True)
    moves.lying(sk, "sw_guest_ober_folga", "sw", "sw_wrap_foil")
    moves.lying(sk, "sw_guest_ober_folga_cold", "sw", "sw_wrap_cold", "sw_wrap_frost")
    moves.lying(sk, "sw_guest_ober_folga_hot", "sw", "sw_wrap_hot", "sw_wrap_steam")


def skeletons():
    for sex in ("female", "male"):
        sk = build_character(f"customer_{sex}")
        customer_skins(sk, sex)
        customer_animations(sk)
        check_hair_names(sk, sex)
        sk.required_animations = PLAYED
        sk.required_skins = SKINS
        yield sk
