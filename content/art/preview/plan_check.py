#!/usr/bin/env python3
"""Checks the salon plan: the fixed points are walkable, every slot's points lie on its area's floor and outside
other pieces, and queue points stand more than 1.6 apart. Exits non-zero on any fault.

    plan_check.py [PLAN.json]
"""

from __future__ import annotations

import json
import math
import pathlib
import sys

PLAN = pathlib.Path(__file__).resolve().parents[2] / "scenes" / "salon_plan.json"
FIXED = {"entrance": ((-20.4, -23.2), 0), "in_salon": ((10.5, -18.4), 0), "tired": ((-15, -25), 0), "center": ((-11.5, -34), 0)}


def inside(p, poly) -> bool:
    x, y, hit = p[0], p[1], False
    for (x1, y1), (x2, y2) in zip(poly, poly[1:] + poly[:1]):
        if (y1 > y) != (y2 > y) and x < x1 + (y - y1) * (x2 - x1) / (y2 - y1):
            hit = not hit
    return hit


def footprint(slot):
    """The slot's footprint as a world polygon: w x d tiles around its position."""
    w, d = slot["footprint"]
    cx, cy = slot["position"]
    corners = [(-w / 2, -d / 2), (w / 2, -d / 2), (w / 2, d / 2), (-w / 2, d / 2)]
    return [(cx + 1.6 * (a - b), cy - 0.8 * (a + b)) for a, b in corners]


def faults(plan) -> list[str]:
    floors = {a["id"]: a["floor"] for a in plan["areas"]}
    walkable = list(floors.values()) + [plan["street"]["pavement"]]
    out = []

    def walk(p):
        return any(inside(p, poly) for poly in walkable)

    for name, (p, _) in FIXED.items():
        if not walk(p):
            out.append(f"fixed point {name} {p} is not walkable")
    if not inside(plan["points"]["scandal_main"], floors["MainArea"]) or math.dist(plan["points"]["scandal_main"], (24.2, -9.8)) > 2:
        out.append("the main scandal spot must lie in MainArea within 2 of (24.2, -9.8)")
    if not inside(plan["points"]["scandal_additional_zone"], floors["AdditionalZoneArea"]) or math.dist(plan["points"]["scandal_additional_zone"], (11.3, -18.8)) > 2:
        out.append("the second scandal spot must lie in AdditionalZoneArea within 2 of (11.3, -18.8)")
    if not inside(FIXED["in_salon"][0], floors["MainArea"]):
        out.append("the in-salon spawn must be in MainArea, the area open from the start")
    pieces = [(s["id"], footprint(s)) for s in plan["slots"]]
    for slot in plan["slots"]:
        floor = floors[slot["area"]]
        if not inside(slot["position"], floor):
            out.append(f"{slot['id']}: position off its floor")
        if "employee_point" in slot and not inside(slot["employee_point"], floor):
            out.append(f"{slot['id']}: employee point off its area's floor")
        for p in slot.get("queue", []):
            # A queue may reach through an opening into the next room.
            if not any(inside(p, f) for f in floors.values()):
                out.append(f"{slot['id']}: queue point {p} off the floor")
        for p in slot.get("queue", []):
            for other, poly in pieces:
                if inside(p, poly):
                    out.append(f"{slot['id']}: queue point {p} inside {other}")
        queue = slot.get("queue", [])
        for a, b in zip(queue, queue[1:]):
            if math.dist(a, b) <= 1.6:
                out.append(f"{slot['id']}: queue points {a} and {b} are only {math.dist(a, b):.2f} apart")
        if queue and not 3 <= len(queue) <= 5:
            out.append(f"{slot['id']}: {len(queue)} queue points")
    for name in ("ToSalonFromEast", "ToSalonFromWest", "ToSalonFromCorner", "ToEastFromCashier", "ToWestFromCashier", "ToEastFromMain", "ToWestFromMain"):
        for p in plan["paths"].get(name, [None]):
            if p is None or not walk(p):
                out.append(f"path {name}: point {p} is not walkable")
    return out + sprite_faults(plan)


def sprite_faults(plan) -> list[str]:
    """Every decor and scenery entry names a sprite that a sheet draws; closed-look props belong to an area."""
    sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[1]))
    from sheets import all_sheets

    sheets = all_sheets()
    names = {
        f"{sheet}:{s.name}"
        for sheet in sheets
        if sheet.startswith(("world_decor", "world_walls", "world_street"))
        for s in sheets[sheet]()
    }
    out = []
    for entry in plan.get("decor", []):
        name = entry["sprite"] if ":" in entry["sprite"] else f"world_decor:{entry['sprite']}"
        if name not in names:
            out.append(f"decor: no sprite {name}")
        if entry.get("closed") and "area" not in entry:
            out.append(f"decor: closed-look {name} names no area")
    for entry in plan.get("scenery", []):
        if f"world_street:{entry['sprite']}" not in names:
            out.append(f"scenery: no sprite world_street:{entry['sprite']}")
    return out


def main() -> None:
    plan = json.loads(pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else PLAN).read_text())
    found = faults(plan)
    print("\n".join(found) or "plan is sound")
    sys.exit(1 if found else 0)


if __name__ == "__main__":
    main()
