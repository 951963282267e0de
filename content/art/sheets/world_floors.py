"""Floor textures: every area in each skin type, the closed look, and the ground around the building."""

from kit.world import areas, surfaces
from kit.world.skins import SKIN_TYPES


def sprites():
    for look in areas.AREAS:
        for skin in SKIN_TYPES:
            period = 2 if skin == "default" or skin == "recolor" else 1
            yield surfaces.floor_texture(f"{look.id}/{skin}", areas.floor_art(look, skin), period)
    yield surfaces.floor_texture("locked", surfaces.dusty_boards(), 2)
