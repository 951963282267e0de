"""The street and garden around the building: ground textures, trees, bushes, lamps, a car, kerbs."""

from kit import palette
from kit.world import outdoors, surfaces
from kit.world.stage import Stage, stage_for


def _upright(name, w, d, height, draw):
    stage = stage_for(w, d, height)
    return stage.sprite(name, draw(stage))


def sprites():
    yield surfaces.floor_texture("ground/pavement", outdoors.paving, 1)
    yield surfaces.floor_texture("ground/road", outdoors.road, 2)
    yield surfaces.floor_texture("ground/lawn", outdoors.lawn, 2)
    yield _upright("tree_green", 2.4, 2.4, 250, lambda s: outdoors.tree(s, outdoors.LEAF_GREEN))
    yield _upright("tree_blossom", 2.4, 2.4, 250, lambda s: outdoors.tree(s, outdoors.BLOSSOM, palette.WHITE))
    for flowers in ("rose", "white", "gold", "plain"):
        colour_ = {"rose": palette.ROSE, "white": palette.WHITE, "gold": palette.GOLD, "plain": None}[flowers]
        yield _upright(f"bush_{flowers}", 1.2, 1.2, 60, lambda s, c=colour_: outdoors.bush(s, c))
    yield _upright("flower_bed", 1.4, 1.0, 30, lambda s: outdoors.flower_bed(s, [palette.ROSE, palette.GOLD, palette.WHITE, palette.VIOLET]))
    yield _upright("lamp_post", 0.8, 0.8, 290, outdoors.lamp_post)
    yield _upright("car", 3.4, 1.8, 100, outdoors.car)
    yield _upright("kerb", 1.2, 0.4, 10, lambda s: outdoors.kerb(s))
