#!/usr/bin/env python3
"""Checks the salon plan: the fixed points are walkable, every slot's points lie on its area's floor and outside
other pieces, queue points stand more than 1.6 apart, and no piece hides the face of anyone at work. Exits
non-zero on any fault.

    plan_check.py [PLAN.json]
"""

from __future__ import annotations

import functools
import json
import math
import pathlib
import struct
import subprocess
import sys
import tempfile
import zlib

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
    return out + sprite_faults(plan) + hidden_faults(plan) + covered_station_faults(plan)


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


# Customers who are out of sight during the service by design: inside the sauna hut and the tanning bed.
HIDDEN_BY_DESIGN = ("Sauna", "Solarium")
# Points of a figure, in world units from its feet: three across, from the knees to the top of the head. A third of
# them behind another piece is a figure half hidden.
FIGURE = [(dx, dy) for dx in (-0.3, 0.0, 0.3) for dy in (1.0, 1.65, 2.3, 2.95, 3.6)]
PIXELS_PER_UNIT = 40


def png_alpha(data: bytes):
    """Width, height and the alpha rows of an 8-bit RGBA PNG, as the rasteriser writes them."""
    width, height = struct.unpack(">II", data[16:24])
    idat, at = b"", 8
    while at < len(data):
        length, kind = struct.unpack(">I4s", data[at : at + 8])
        if kind == b"IDAT":
            idat += data[at + 8 : at + 8 + length]
        at += 12 + length
    raw, stride, rows, prior = zlib.decompress(idat), width * 4, [], bytearray(width * 4)
    for y in range(height):
        kind, line = raw[y * (stride + 1)], bytearray(raw[y * (stride + 1) + 1 : (y + 1) * (stride + 1)])
        for i in range(stride):
            a = line[i - 4] if i >= 4 else 0
            b, c = prior[i], prior[i - 4] if i >= 4 else 0
            if kind == 1:
                line[i] = (line[i] + a) & 255
            elif kind == 2:
                line[i] = (line[i] + b) & 255
            elif kind == 3:
                line[i] = (line[i] + (a + b) // 2) & 255
            elif kind == 4:
                pa, pb, pc = abs(b - c), abs(a - c), abs(a + b - 2 * c)
                line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        rows.append(bytes(line[3::4]))
        prior = line
    return width, height, rows


@functools.cache
def silhouettes(names: frozenset):
    """Each standing piece's default look, all of its parts together: (width, height, pivot, alpha rows)."""
    sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[1]))
    from kit.world import decor, equipment

    sprites = {}
    for piece in equipment.ITEMS:
        if piece.id in names:
            sprites[piece.id] = [sp for sp in equipment.item_sprites(piece, "default") if "ornament" not in sp.name]
    for piece in decor.PIECES:
        if piece.id in names and piece.height > 0:
            sprites[piece.id] = [piece.sprite("default")]
    out = {}
    with tempfile.TemporaryDirectory() as folder:
        for name, parts in sprites.items():
            layers = []
            for k, sp in enumerate(parts):
                svg_path, png_path = pathlib.Path(folder) / f"{k}.svg", pathlib.Path(folder) / f"{k}.png"
                svg_path.write_text(sp.svg)
                subprocess.run(["rsvg-convert", "-w", str(sp.width), "-h", str(sp.height), "-o", str(png_path), str(svg_path)], check=True)
                layers.append(png_alpha(png_path.read_bytes()))
            w, h, _ = layers[0]
            rows = [bytes(max(layer[2][y][x] for layer in layers) for x in range(w)) for y in range(h)]
            out[name] = (w, h, parts[0].pivot, rows)
    return out


def covers(shape, centre, point) -> bool:
    w, h, (px, py), rows = shape
    x = round(px * w + (point[0] - centre[0]) * PIXELS_PER_UNIT)
    y = round(py * h - (point[1] - centre[1]) * PIXELS_PER_UNIT)
    return 0 <= x < w and 0 <= y < h and rows[y][x] > 128


def standing_pieces(plan):
    """Every piece that stands in a full salon, by what it is and where."""
    out = [(s["id"], s["allowed"][0], s["position"]) for s in plan["slots"]]
    for entry in plan.get("decor", []):
        if entry.get("layer") not in ("wall", "floor") and not entry.get("closed"):
            out.append((entry["sprite"], entry["sprite"], entry["position"]))
    return out


def hidden_faults(plan) -> list[str]:
    """Nobody at work may be half hidden behind a piece that stands in front, as the pieces are drawn: employees at
    their points, customers in service and at the front of each line."""
    pieces = standing_pieces(plan)
    shapes = silhouettes(frozenset(kind for _, kind, _ in pieces))
    out = []
    for slot in plan["slots"]:
        if slot["type"] != "Workplace":
            continue
        people = [("employee", slot["employee_point"])]
        if slot["allowed"][0] not in HIDDEN_BY_DESIGN:
            people.append(("customer", slot["customer_point"]))
        people += [(f"queue {i}", p) for i, p in enumerate(slot.get("queue", [])[:1])]
        for who, (px, py) in people:
            for name, kind, centre in pieces:
                if name == slot["id"] or centre[1] >= py or kind not in shapes:
                    continue  # one's own piece, or one that stands behind
                covered = sum(covers(shapes[kind], centre, (px + dx, py + dy)) for dx, dy in FIGURE)
                if covered >= len(FIGURE) // 3:
                    out.append(f"{slot['id']}: the {who} at ({px}, {py}) is hidden behind {name}")
    return out


# A station a quarter hidden behind the pieces in front of it no longer reads whole; drawn points are sampled
# every STEP pixels.
COVERED_SHARE = 0.25
STEP = 4


def covered_station_faults(plan) -> list[str]:
    """No workplace may be a quarter hidden behind the pieces that stand in front of it, as the pieces are drawn."""
    pieces = standing_pieces(plan)
    shapes = silhouettes(frozenset(kind for _, kind, _ in pieces))
    out = []
    for slot in plan["slots"]:
        kind = slot["allowed"][0]
        if slot["type"] != "Workplace" or kind not in shapes:
            continue
        w, h, (px, py), rows = shapes[kind]
        cx, cy = slot["position"]
        # The station's drawn points, in world units.
        points = [
            (cx + (x - px * w) / PIXELS_PER_UNIT, cy - (y - py * h) / PIXELS_PER_UNIT)
            for y in range(0, h, STEP)
            for x in range(0, w, STEP)
            if rows[y][x] > 128
        ]
        # Every piece that stands in front, as (name, shape, centre).
        front = [(name, shapes[other], c) for name, other, c in pieces if name != slot["id"] and c[1] < cy and other in shapes]
        hidden = [p for p in points if any(covers(shape, c, p) for _, shape, c in front)]
        if points and len(hidden) >= COVERED_SHARE * len(points):
            names = sorted({name for name, shape, c in front if any(covers(shape, c, p) for p in hidden)})
            out.append(f"{slot['id']}: {100 * len(hidden) // len(points)}% of it is hidden behind {', '.join(names)}")
    return out


def main() -> None:
    plan = json.loads(pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else PLAN).read_text())
    found = faults(plan)
    print("\n".join(found) or "plan is sound")
    sys.exit(1 if found else 0)


if __name__ == "__main__":
    main()
