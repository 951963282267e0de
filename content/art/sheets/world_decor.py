"""Decor: the furnishing pieces of every room, wall dressing, rugs, plants, the construction site and the closed
look. The decor classes' other skin types ("ManicureShkaf_WhiteGold") are each a sheet of their own."""

from kit.world import decor
from kit.world.skins import SKIN_TYPES, sheet_for


def sheets():
    for skin in SKIN_TYPES:
        yield sheet_for("world_decor", skin), lambda skin=skin: decor.sprites(skin)
