"""The procedure skins of the customer skeletons: what a customer wears, or is, during a treatment."""

from __future__ import annotations

from kit.people import procedures as p
from kit.people.figure import figure_to_world
from kit.people.look import RACES

from .rig import SIDES
from .skeleton import Skeleton


def procedure_skins(sk: Skeleton, sex: str) -> None:
    # Depilation replaces the bottom: a towel and bare feet, the body skin's legs showing.
    for race in RACES:
        skin = f"procedure/depil_{race}"
        for view in ("sw", "ne"):
            for suffix in ("", "_seated"):
                sk.attach(skin, "hips", f"{view}_hips{suffix}", "people_procedures:towel/shorts")
        for side in SIDES:
            sk.attach(skin, f"leg_{side}_foot", "sw_shoe", f"people_procedures:{race}/bare_foot")
            sk.attach(skin, f"leg_{side}_foot", "ne_shoe", f"people_procedures:{race}/bare_foot", scale_x=-1)
    # Massage and wrapping are whole-body skins.
    for race in RACES:
        skin = f"procedure/massage_{race}"
        sk.attach(skin, "lying", "ne_lying", f"people_procedures:{race}/massage")
        sk.attach(skin, "lying", "ne_lying_stones", f"people_procedures:{race}/massage_stones")
        hx, hy = figure_to_world(*p.MASSAGE_HEAD)
        sk.attach(skin, "lying_head", "ne_lying_head", f"people_procedures:{race}/massage_head", hx, hy)
        skin = f"procedure/obertivaniye_{race}"
        for kind in p.FOILS:
            sk.attach(skin, "lying", f"sw_wrap_{kind}", f"people_procedures:wrap/{kind}")
        sk.attach(skin, "lying_fx", "sw_wrap_frost", "people_procedures:wrap/frost")
        sk.attach(skin, "lying_fx", "sw_wrap_steam", "people_procedures:wrap/steam")
        hx, hy = figure_to_world(*p.WRAP_HEAD)
        sk.attach(skin, "lying_head", "sw_lying_head", f"people_procedures:{sex}_{race}/lying_head", hx, hy)
    # The bath: the face skin's head, then a turban and a towel round the chest.
    skin = "hair_color/bath/towel"
    for view in ("sw", "ne"):
        sk.attach(skin, "hair_front", f"{view}_hair", f"people_procedures:towel/{view}_turban")
        sk.attach(skin, "torso", f"{view}_torso", f"people_procedures:towel/{view}_robe")
