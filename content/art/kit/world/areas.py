"""The seven areas of the salon: each has its own hue and floor, and a floor and wall look per skin type."""

from __future__ import annotations

from dataclasses import dataclass

from .. import colour, palette
from . import patterns, surfaces
from .skins import POMELLA_LEAF, POMELLA_RED


@dataclass(frozen=True)
class AreaLook:
    """An area's identity: wall hue and floor of its default skin, and the hue its recoloured skin takes."""

    id: str
    wall: str
    panel: str
    cap: str
    floor: object  # default floor art
    wallpaper: object  # default wallpaper pattern
    recolor_wall: str
    recolor_floor: object


AREAS = (
    AreaLook(
        "MainArea", palette.BLUSH, "#F792AE", "#E2649A",
        surfaces.inset_tiles("#FFF1DE", "#FFE9D3", "#F7B0AA"), patterns.fans(palette.WHITE),
        "#FFD9B8", surfaces.inset_tiles("#FFF6E8", "#F6E6FF", "#C8AEF5"),
    ),
    AreaLook(
        "AdditionalZoneArea", palette.LILAC, colour.lighten(palette.VIOLET, 0.25), "#B36BD6",
        surfaces.checker("#FFF8F6", "#E2D0FA"), patterns.hearts(palette.WHITE),
        "#F7B7D2", surfaces.checker("#FFF8F6", "#FFD3E2"),
    ),
    AreaLook(
        "RestArea", colour.shade(palette.MINT, 0.15), colour.shade(palette.TEAL, 0.15), "#3FA89F",
        surfaces.planks("#F2C28A", seed=4), patterns.stripes(palette.WHITE),
        "#BFE6FC", surfaces.planks("#E8C9A8", seed=5),
    ),
    AreaLook(
        "ManagerArea", "#A9D8F5", "#6FB5E6", "#4F8FD6",
        surfaces.basket("#E9B27A"), patterns.pinstripes(palette.WHITE),
        "#C9E9D8", surfaces.basket("#D9B89A"),
    ),
    AreaLook(
        "AvatarRoomArea", "#B9A2F0", "#8F74D8", "#7B5CCB",
        surfaces.carpet("#CDB8F6", palette.WHITE), patterns.stars(palette.GOLD),
        "#FFC2DA", surfaces.carpet("#FFD0E0", palette.WHITE),
    ),
    AreaLook(
        "OldCafeArea", "#FFCFA8", "#F39C7A", "#E07A5F",
        surfaces.checker("#FFF3E4", "#F7A9A4"), patterns.checks(palette.WHITE),
        "#FFE39A", surfaces.checker("#FFF7E6", "#FFD66E"),
    ),
    AreaLook(
        "SecondFloorArea", "#9FE3D9", "#4FC2B6", "#2FA39A",
        surfaces.planks("#F9D4A3", seed=7), patterns.diamonds(palette.WHITE),
        "#E6C8F7", surfaces.planks("#F3D9C4", seed=8),
    ),
)

LOCKED_WALL = "#D6C7DF"
LOCKED_PANEL = "#BBA7C9"
LOCKED_CAP = "#A991B8"


def area(area_id: str) -> AreaLook:
    return next(a for a in AREAS if a.id == area_id)


def floor_art(look: AreaLook, skin: str):
    if skin == "default":
        return look.floor
    if skin == "recolor":
        return look.recolor_floor
    if skin == "white_gold":
        return surfaces.marble("#FFFDF7", "#E9C98A", "#F1D48C")
    if skin == "pomella":
        return surfaces.speckled("#FFDCD8", [POMELLA_RED, POMELLA_LEAF, palette.WHITE, "#F6B26B"])
    raise ValueError(skin)


def wall_look(look: AreaLook, skin: str) -> tuple[str, str, object, str]:
    """(paper, dado panel, pattern, cap) of an area's wall in a skin."""
    if skin == "default":
        return look.wall, look.panel, look.wallpaper, look.cap
    if skin == "recolor":
        return look.recolor_wall, colour.shade(look.recolor_wall, 0.3), look.wallpaper, colour.shade(look.recolor_wall, 0.55)
    if skin == "white_gold":
        return "#FFF8EE", "#FFFDFA", patterns.mouldings(palette.GOLD), palette.GOLD
    if skin == "pomella":
        return "#FFD3D6", POMELLA_RED, patterns.fruit(POMELLA_LEAF, POMELLA_RED), colour.shade(POMELLA_RED, 0.4)
    raise ValueError(skin)
