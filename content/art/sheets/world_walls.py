"""Wall segments (one tile edge each) of every area in each skin type, the closed look, low walls and posts."""

from kit import colour, palette, svg
from kit.world import areas, building, patterns, surfaces
from kit.world.skins import SKIN_TYPES

FACINGS = {"x": True, "y": False}  # x: runs along x, faces lower left; y: runs along y, faces lower right
EXTERIOR = "#F7A9A4"
EXTERIOR_CAP = "#E2649A"
SIGN_LIFT = 112  # the sign hangs above the heads of people at the wall


def _paper(base: str, along_x: bool) -> str:
    # The wall facing lower right is turned from the light.
    return colour.lighten(base, 0.12) if along_x else colour.shade(base, 0.18)


def sprites():
    for look in areas.AREAS:
        for skin in SKIN_TYPES:
            paper, panel, pattern, cap = areas.wall_look(look, skin)
            for facing, along_x in FACINGS.items():
                face = surfaces.wallpaper_wall(_paper(paper, along_x), panel, pattern)
                yield surfaces.wall_segment(f"{look.id}/{skin}/back_{facing}", along_x, face, cap=cap)
    for facing, along_x in FACINGS.items():
        face = surfaces.wallpaper_wall(_paper(areas.LOCKED_WALL, along_x), areas.LOCKED_PANEL, patterns.cracks(areas.LOCKED_PANEL))
        yield surfaces.wall_segment(f"locked/back_{facing}", along_x, face, cap=areas.LOCKED_CAP)
        yield surfaces.low_wall(f"front_{facing}", along_x, EXTERIOR, EXTERIOR_CAP)
        yield surfaces.low_wall(f"partition_{facing}", along_x, palette.BLUSH, EXTERIOR_CAP, height=44)
        yield surfaces.low_wall(f"locked/partition_{facing}", along_x, areas.LOCKED_WALL, areas.LOCKED_CAP, height=44)
        stage = building.overlay_stage(along_x, 1)
        yield building.wall_overlay(f"window_{facing}", along_x, building.window_face(stage, x=12, w=40, h=86), 1, stage)
        stage = building.overlay_stage(along_x, 2)
        yield building.wall_overlay(f"door_{facing}", along_x, building.door_face(stage), 2, stage)
    for name, along_x in (("sign", True), ("sign_y", False)):
        stage = building.overlay_stage(along_x, 4)
        yield building.wall_overlay(name, along_x, svg.group(building.sign_face(stage), 0, -SIGN_LIFT), 4, stage)
    yield surfaces.corner_post("corner_back", building.WALL_HEIGHT, palette.WHITE, EXTERIOR_CAP)
