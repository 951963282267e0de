"""Tops, bottoms and shoes of the customers, the staff uniform, and the tools the staff hold."""

from kit.people import clothes
from kit.people.catalogue import (
    BOTTOMS,
    EMPLOYEES,
    HOMELESS_BOTTOM,
    HOMELESS_TOP,
    STAFF_SKIRT,
    STAFF_TOP,
    STAFF_TROUSERS,
    TOPS,
)
from kit.people.props import CARRIED, prop_sprite


def top_parts(prefix: str, top):
    yield clothes.torso(f"{prefix}/sw_torso", top, back=False)
    yield clothes.torso(f"{prefix}/ne_torso", top, back=True)
    yield clothes.sleeve(f"{prefix}/sleeve", top, lower=False)
    if top.long_sleeves:
        yield clothes.sleeve(f"{prefix}/cuff", top, lower=True)


def bottom_parts(prefix: str, bottom):
    yield clothes.shoe(f"{prefix}/shoe", bottom)
    if bottom.kind == "skirt":
        yield clothes.skirt(f"{prefix}/skirt", bottom, seated=False)
        yield clothes.skirt(f"{prefix}/skirt_seated", bottom, seated=True)
        return
    yield clothes.hips(f"{prefix}/hips", bottom)
    yield clothes.thigh_cover(f"{prefix}/thigh", bottom)
    if bottom.kind == "trousers":
        yield clothes.shin_cover(f"{prefix}/shin", bottom)


def sprites():
    for sex, tops in TOPS.items():
        for name, top in tops.items():
            yield from top_parts(f"top/{sex}/{name}", top)
    for sex, bottoms in BOTTOMS.items():
        for name, bottom in bottoms.items():
            yield from bottom_parts(f"bottom/{sex}/{name}", bottom)
    yield from top_parts("homeless/top", HOMELESS_TOP)
    yield from bottom_parts("homeless/bottom", HOMELESS_BOTTOM)
    yield from top_parts("staff/top", STAFF_TOP)
    yield from bottom_parts("staff/trousers", STAFF_TROUSERS)
    yield from bottom_parts("staff/skirt", STAFF_SKIRT)
    for prop in sorted({e.prop for e in EMPLOYEES if e.prop} | set(CARRIED)):
        yield prop_sprite(f"prop/{prop}", prop)
