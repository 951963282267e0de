"""Who can be drawn: the customers' bodies, faces, clothes and hair, and the salon's thirteen employees.

Sheets draw every entry; skeletons name the same entries, so a look added here appears in both.
"""

from __future__ import annotations

from dataclasses import dataclass

from .. import palette
from .look import HAIR_COLOURS, HAIR_STYLES, RACE_EYES, RACE_SKIN, BottomLook, FaceLook, HairLook, TopLook

NAVY = "#4F5A9C"
DENIM = "#5C8FDB"
SKIN_INDEX = {tone: i for i, tone in enumerate(palette.SKIN_TONES)}

TOPS = {
    "female": {
        "stripes_sky": TopLook("stripes", palette.WHITE, palette.SKY),
        "blouse_gold": TopLook("blouse", palette.GOLD, palette.CORAL),
        "jacket_sky": TopLook("jacket", palette.SKY, palette.WHITE, long_sleeves=True),
        "knit_violet": TopLook("knit", palette.VIOLET, palette.WHITE, long_sleeves=True),
        "tee_rose": TopLook("tee", palette.ROSE),
    },
    "male": {
        "jacket_coral": TopLook("jacket", palette.CORAL, palette.WHITE, long_sleeves=True),
        "tee_sky": TopLook("tee", palette.SKY),
        "stripes_navy": TopLook("stripes", palette.WHITE, NAVY),
        "knit_berry": TopLook("knit", palette.BERRY, palette.CREAM, long_sleeves=True),
        "tee_grass": TopLook("tee", palette.GRASS),
    },
}
BOTTOMS = {
    "female": {
        "jeans": BottomLook("trousers", DENIM, palette.ROSE),
        "skirt_dots": BottomLook("skirt", palette.GOLD, palette.CORAL, dots=True, belt=palette.CORAL),
        "skirt_lilac": BottomLook("skirt", palette.LILAC, palette.VIOLET, belt=palette.VIOLET),
        "trousers_white": BottomLook("trousers", palette.WHITE, palette.BERRY),
        "shorts_mint": BottomLook("shorts", palette.MINT, palette.WHITE),
    },
    "male": {
        "jeans": BottomLook("trousers", NAVY, palette.WHITE),
        "chinos": BottomLook("trousers", palette.WOOD, palette.CORAL, belt="#8A4E34"),
        "shorts_sky": BottomLook("shorts", palette.SKY, palette.WHITE),
        "trousers_cream": BottomLook("trousers", palette.CREAM, palette.GOLD),
    },
}
# The occasional customer who comes in off the street: a patched coat, old trousers, a beanie.
HOMELESS_TOP = TopLook("patched", "#9C8AA8", palette.WOOD, long_sleeves=True)
HOMELESS_BOTTOM = BottomLook("trousers", "#6E6A9C", "#A8703A")
HOMELESS_HAIR = HairLook("beanie", "#7B4636", "#C8603E")
HAIR_TIES = {
    "undercut": palette.ROSE,
    "pot": palette.ROSE,
    "beam": palette.GOLD,
    "bob": palette.ROSE,
    "african": palette.CORAL,
    "dreadlocks": palette.MINT,
}


def customer_face(sex: str, race: str) -> FaceLook:
    return FaceLook(sex, RACE_SKIN[race], RACE_EYES[race], "#5E3434", palette.GOLD if sex == "female" else None)


def customer_hair(style: str, colour_name: str) -> HairLook:
    return HairLook(style, HAIR_COLOURS[colour_name], HAIR_TIES[style])


def hair_id(style: str, colour_name: str) -> str:
    return f"{style}_{colour_name}"


def customer_hairs():
    for style in HAIR_STYLES:
        for colour_name in HAIR_COLOURS:
            yield style, colour_name


def skin_id(skin: str) -> str:
    return f"tone{SKIN_INDEX[skin]}"


@dataclass(frozen=True)
class Employee:
    """One named employee: a look and the workplace whose work the animations show."""

    name: str
    workplace: str
    face: FaceLook
    hair: HairLook
    bottom: BottomLook
    prop: str | None = None  # what the near hand holds at work

    @property
    def sex(self) -> str:
        return self.face.sex


STAFF_TOP = TopLook("staff", palette.TEAL)
STAFF_TROUSERS = BottomLook("trousers", NAVY, palette.WHITE)
STAFF_SKIRT = BottomLook("skirt", NAVY, palette.WHITE, belt=palette.WHITE)
T = palette.SKIN_TONES

EMPLOYEES = (
    Employee(
        "Tamara",
        "Reception",
        FaceLook("female", T[4], "#C98A4C", "#38222F", palette.GOLD),
        HairLook("african", "#38222F", palette.ROSE),
        STAFF_SKIRT,
        "tablet",
    ),
    Employee(
        "Michel",
        "CashRegister",
        FaceLook("male", T[4], "#6E4230", "#3E2834"),
        HairLook("undercut", "#3E2834"),
        STAFF_TROUSERS,
        "card",
    ),
    Employee(
        "Jane",
        "Manicure",
        FaceLook("female", T[1], "#A8663C", "#8A4E34", palette.GOLD),
        HairLook("beam", "#FF86B4", palette.VIOLET),
        STAFF_TROUSERS,
        "file",
    ),
    Employee(
        "Alejandro",
        "Haircut",
        FaceLook("male", T[3], "#6E4230", "#4A2E33", beard="#4A2E33"),
        HairLook("undercut", "#4A2E33"),
        STAFF_TROUSERS,
        "scissors",
    ),
    Employee(
        "Kamilla",
        "Makeup",
        FaceLook("female", T[2], "#5A3A2C", "#3E3560", palette.GOLD),
        HairLook("bob", "#3E3560", palette.LILAC),
        STAFF_SKIRT,
        "brush",
    ),
    Employee(
        "Courtney",
        "Pedicure",
        FaceLook("female", T[0], "#4FB07A", "#A8503A", freckles=True),
        HairLook("beam", "#EE7A3E", palette.MINT),
        STAFF_TROUSERS,
        "file",
    ),
    Employee(
        "Rouse",
        "Depilation",
        FaceLook("female", T[1], "#5C9FE0", "#A8703A", palette.GOLD),
        HairLook("bob", "#FAD06A", palette.BERRY),
        STAFF_SKIRT,
        "spatula",
    ),
    Employee(
        "Billy",
        "Massage",
        FaceLook("male", T[0], "#5C9FE0", "#A8703A", freckles=True),
        HairLook("pot", "#FAD06A"),
        STAFF_TROUSERS,
        None,
    ),
    Employee(
        "Matti",
        "Sauna",
        FaceLook("male", T[2], "#6E4230", "#3E2834"),
        HairLook("dreadlocks", "#3E2834", palette.GOLD),
        STAFF_TROUSERS,
        "ladle",
    ),
    Employee(
        "Gretta",
        "Hydromassage",
        FaceLook("female", T[0], "#5C9FE0", "#9C92B8", palette.GOLD, glasses=palette.BERRY),
        HairLook("beam", "#DAD3EC", palette.BERRY),
        STAFF_SKIRT,
        "towel",
    ),
    Employee(
        "Dita",
        "Solarium",
        FaceLook("female", T[3], "#6E4230", "#5A3A6A", palette.GOLD),
        HairLook("undercut", "#A886EE", palette.VIOLET),
        STAFF_TROUSERS,
        "goggles",
    ),
    Employee(
        "Katherine",
        "Pilling",
        FaceLook("female", T[5], "#C98A4C", "#38222F", palette.GOLD),
        HairLook("african", "#5E3434", palette.GOLD),
        STAFF_SKIRT,
        "net",
    ),
    Employee(
        "Monica",
        "Wrapping",
        FaceLook("female", T[2], "#8A5A3C", "#A8503A", palette.GOLD),
        HairLook("pot", "#A8503A", palette.ROSE),
        STAFF_TROUSERS,
        "foil",
    ),
)
