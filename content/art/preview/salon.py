#!/usr/bin/env python3
"""Composes the whole salon from the exported sprites and the floor plan, the way the game lays it out, so that the
finish can be judged beside the reference pictures.

    salon.py OUT_DIR

Writes, for a new salon (only the first area open) and a full one (every area open):
    salon_<state>.png         the whole building on its street at reference scale (40 pixels a unit)
    salon_<state>_start.png   1080x1920 at the start camera, half-height 25 units
    salon_<state>_wide.png    1080x1920 at the start camera, half-height 45 units
"""

from __future__ import annotations

import json
import math
import pathlib
import re
import subprocess
import sys

import compose

HERE = pathlib.Path(__file__).resolve().parent
PLAN = HERE.parents[1] / "scenes" / "salon_plan.json"
UNIT = 40  # reference pixels per world unit
TILE_X = (1.6, -0.8)  # one tile along the grid's x, in world units
TILE_Y = (-1.6, -0.8)  # one tile along the grid's y
FIRST_AREA = "MainArea"
SHEETS = (
    "world_floors", "world_walls", "world_street", "world_decor",
    "equipment_front", "equipment_beauty", "equipment_spa", "equipment_wellness", "equipment_seats",
)


def load_sprites() -> dict:
    from sheets import all_sheets

    sheets = all_sheets()
    return {f"{sheet}:{s.name}": s for sheet in SHEETS for s in sheets[sheet]()}


def inside(p, poly) -> bool:
    x, y, hit = p[0], p[1], False
    for (x1, y1), (x2, y2) in zip(poly, poly[1:] + poly[:1]):
        if (y1 > y) != (y2 > y) and x < x1 + (y - y1) * (x2 - x1) / (y2 - y1):
            hit = not hit
    return hit


class Scene:
    """The salon drawn in world pixels: a frame of the world, and the layers the game paints in order."""

    def __init__(self, plan: dict, sprites: dict, open_areas: set[str]):
        self.plan, self.sprites, self.open = plan, sprites, open_areas
        # The frame: the building on its street, and all that the widest start camera sees.
        self.left, self.top, self.span = -36.0, 21.0, (70.0, 92.0)
        self.width, self.height = int(self.span[0] * UNIT), int(self.span[1] * UNIT)
        self.defs: list[str] = []
        self.ground: list[str] = []  # flat on the floor, under everything
        self.back: list[str] = []  # back walls and what hangs on them
        self.standing: list[tuple] = []  # (depth, shapes, outdoor point or None): painted far to near

    # ---- coordinates ------------------------------------------------------------------------------------------

    def px(self, p) -> tuple[float, float]:
        return (p[0] - self.left) * UNIT, (self.top - p[1]) * UNIT

    def area_of(self, p) -> str | None:
        return next((a["id"] for a in self.plan["areas"] if inside(p, a["floor"])), None)

    def is_open(self, area_id: str | None) -> bool:
        return area_id in self.open

    # ---- placing sprites --------------------------------------------------------------------------------------

    def sprite(self, name: str, p, mirror=False) -> str:
        return compose.place(self.sprites[name], *self.px(p), mirror=mirror)

    def stand(self, name: str, p, mirror=False) -> None:
        """A standing sprite, sorted by the depth of its floor point: lower on the screen is nearer."""
        self.standing.append((-p[1], self.sprite(name, p, mirror), p))

    def texture_fill(self, name: str, polygon) -> str:
        """A polygon filled with a floor texture that repeats from the world's origin, as the game tiles it."""
        sprite = self.sprites[name]
        key = f"p{len(self.defs)}"
        ox, oy = self.px((0, 0))
        body = compose.place(sprite, sprite.pivot[0] * sprite.width, sprite.pivot[1] * sprite.height)
        self.defs.append(
            f'<pattern id="{key}" patternUnits="userSpaceOnUse" x="{ox:.2f}" y="{oy:.2f}" '
            f'width="{sprite.width}" height="{sprite.height}">{body}</pattern>'
        )
        points = " ".join("%.2f,%.2f" % self.px(p) for p in polygon)
        return f'<polygon points="{points}" fill="url(#{key})"/>'

    # ---- the layers -------------------------------------------------------------------------------------------

    def street(self) -> None:
        street = self.plan["street"]
        right, bottom = self.left + self.span[0], self.top - self.span[1]
        corners = [(self.left, self.top), (right, self.top), (right, bottom), (self.left, bottom)]
        self.ground.append(self.texture_fill("world_street:ground/lawn", corners))
        self.ground.append(self.texture_fill("world_street:ground/road", street["road"]))
        self.ground.append(self.texture_fill("world_street:ground/pavement", street["pavement"]))
        a, b = street["kerb"]["from"], street["kerb"]["to"]
        for p in points_along(a, b):
            self.standing.append((-p[1] + 0.3, self.sprite("world_street:kerb", p), None))
        for thing in self.plan.get("scenery", []):
            self.stand(f"world_street:{thing['sprite']}", thing["position"], mirror=thing.get("mirror", False))

    def floors(self) -> None:
        for area in self.plan["areas"]:
            name = f"world_floors:{area['id']}/default" if self.is_open(area["id"]) else "world_floors:locked"
            self.ground.append(self.texture_fill(name, area["floor"]))
            self.ground.append(edge_shadow(self, area["floor"]))

    def walls(self) -> None:
        for run in self.plan["walls"]:
            kind = run["type"]
            along_x = is_along_x(run["from"], run["to"])
            start, end = ordered_run(run["from"], run["to"])
            openings = [ordered_run(o["from"], o["to"]) for o in run.get("openings", [])]
            for p, q, fraction in tile_steps(start, end, along_x):
                mid = ((p[0] + q[0]) / 2, (p[1] + q[1]) / 2)
                if any(on_segment(mid, a, b) for a, b in openings):
                    continue
                self.wall_piece(kind, along_x, p, q, mid, fraction)
        for corner in self.plan.get("wall_corners", []):
            self.back.append(self.sprite("world_walls:corner_back", corner))

    def wall_piece(self, kind, along_x, p, q, mid, fraction) -> None:
        facing = "x" if along_x else "y"
        # Back walls and partitions take the look of the area on their near side.
        near = (mid[0], mid[1] - 0.5)
        area = self.area_of(near) or self.area_of((mid[0] + (0.8 if along_x else -0.8), mid[1] - 0.4))
        pivot = p  # x pieces hang from their start, y pieces from their back end: both are p
        if kind == "back":
            name = f"world_walls:{area}/default/back_{facing}" if self.is_open(area) else f"world_walls:locked/back_{facing}"
        elif kind == "front":
            name = f"world_walls:front_{facing}"
        else:
            far = self.area_of((mid[0], mid[1] + 0.5))
            both_shut = not self.is_open(area) and not self.is_open(far)
            name = f"world_walls:locked/partition_{facing}" if both_shut else f"world_walls:partition_{facing}"
        shapes = self.sprite(name, pivot)
        if fraction < 1:
            shapes = clip_run(self, shapes, p, q)
        if kind == "back":
            self.back.append(shapes)
        else:
            self.standing.append((-mid[1] + (0.25 if kind == "front" else 0), shapes, None))

    def equipment(self) -> None:
        for slot in self.plan["slots"]:
            if not self.is_open(slot["area"]):
                continue
            piece = slot["allowed"][0]
            sheet = next(s for s in SHEETS if f"{s}:{piece}/default/base" in self.sprites)
            parts = sorted(n for n in self.sprites if n.startswith(f"{sheet}:{piece}/default/"))
            level = self.ornaments_shown(slot)
            for name in parts:
                part = name.rsplit("/", 1)[1]
                if part.startswith("ornament_") and int(part[-1]) >= level:
                    continue
                # The front part of a piece sits a little nearer than its base, so people fit between.
                nearer = 0.0 if part == "base" else 0.45
                self.standing.append((-slot["position"][1] + nearer, self.sprite(name, slot["position"]), None))

    def ornaments_shown(self, slot) -> int:
        """Ornaments shown: none in a new salon; in a full one, one to three by slot, as pieces level unevenly."""
        return slot["index"] % 3 + 1 if len(self.open) == len(self.plan["areas"]) else 0

    def decor(self) -> None:
        for thing in self.plan.get("decor", []):
            area = thing.get("area")
            shut = area is not None and not self.is_open(area)
            if shut != thing.get("closed", False):
                continue
            name = thing["sprite"] if ":" in thing["sprite"] else f"world_decor:{thing['sprite']}"
            layer = thing.get("layer", "standing")
            if layer == "floor":
                self.ground.append(self.sprite(name, thing["position"]))
            elif layer == "wall":
                self.back.append(self.sprite(name, thing["position"], thing.get("mirror", False)))
            else:
                self.stand(name, thing["position"], mirror=thing.get("mirror", False))

    def svg_body(self) -> str:
        self.street()
        self.floors()
        self.walls()
        self.equipment()
        self.decor()
        order = sorted(self.standing, key=lambda e: e[0])
        behind = [s for d, s, p in order if p is not None and self.behind_building(p)]
        front = [s for d, s, p in order if p is None or not self.behind_building(p)]
        return f"<defs>{''.join(self.defs)}</defs>" + "".join(self.ground) + "".join(behind) + "".join(self.back) + "".join(front)

    def behind_building(self, p) -> bool:
        """Outside the building with some of it below on the screen: painted before the back walls."""
        floors = [a["floor"] for a in self.plan["areas"]]
        return not any(inside(p, f) for f in floors) and any(inside((p[0], p[1] - k * 0.5), f) for k in range(1, 80) for f in floors)


# ---- wall runs -----------------------------------------------------------------------------------------------


def is_along_x(a, b) -> bool:
    dx, dy = b[0] - a[0], b[1] - a[1]
    return (dx > 0) == (dy < 0)


def ordered_run(a, b):
    """The run's ends, starting from its start (x pieces) or its back end (y pieces): the higher one on screen."""
    return (a, b) if a[1] >= b[1] else (b, a)


def tile_steps(start, end, along_x: bool):
    step = TILE_X if along_x else TILE_Y
    length = math.dist(start, end) / math.hypot(*step)
    whole = int(math.floor(length + 1e-6))
    for i in range(math.ceil(length - 1e-6)):
        p = (start[0] + step[0] * i, start[1] + step[1] * i)
        fraction = 1.0 if i < whole else length - whole
        q = (p[0] + step[0] * fraction, p[1] + step[1] * fraction)
        yield p, q, fraction


def points_along(a, b, spacing=(1.6, 0.8)):
    n = int(round(math.dist(a, b) / math.hypot(*spacing)))
    return [(a[0] + (b[0] - a[0]) * (i + 0.5) / n, a[1] + (b[1] - a[1]) * (i + 0.5) / n) for i in range(n)]


def on_segment(p, a, b) -> bool:
    ab = (b[0] - a[0], b[1] - a[1])
    t = ((p[0] - a[0]) * ab[0] + (p[1] - a[1]) * ab[1]) / (ab[0] ** 2 + ab[1] ** 2)
    closest = (a[0] + ab[0] * t, a[1] + ab[1] * t)
    return -0.01 <= t <= 1.01 and math.dist(p, closest) < 0.2


def clip_run(scene: Scene, shapes: str, p, q) -> str:
    """Cuts a wall piece off where a run ends part-way through a tile."""
    (x1, _), (x2, _) = scene.px(p), scene.px(q)
    lo, hi = (min(x1, x2) - 400, max(x1, x2)) if x2 > x1 else (min(x1, x2), max(x1, x2) + 400)
    key = f"c{len(scene.defs)}"
    scene.defs.append(f'<clipPath id="{key}"><rect x="{lo:.2f}" y="0" width="{hi - lo:.2f}" height="{scene.height}"/></clipPath>')
    return f'<g clip-path="url(#{key})">{shapes}</g>'


def edge_shadow(scene: Scene, polygon) -> str:
    """The soft shade a floor takes along its walls: a blurred plum line on the polygon's upper edges."""
    key = f"f{len(scene.defs)}"
    clip = f"k{len(scene.defs)}"
    points = " ".join("%.2f,%.2f" % scene.px(p) for p in polygon)
    scene.defs.append(f'<filter id="{key}" x="-10%" y="-10%" width="120%" height="120%"><feGaussianBlur stdDeviation="9"/></filter>')
    scene.defs.append(f'<clipPath id="{clip}"><polygon points="{points}"/></clipPath>')
    return (
        f'<g clip-path="url(#{clip})"><polygon points="{points}" fill="none" stroke="#6A3570" stroke-width="22" '
        f'stroke-opacity="0.16" filter="url(#{key})"/></g>'
    )


# ---- rendering -----------------------------------------------------------------------------------------------


def render(body: str, out: pathlib.Path, view, size) -> None:
    x, y, w, h = view
    doc = (
        f'<svg xmlns="http://www.w3.org/2000/svg" width="{size[0]}" height="{size[1]}" '
        f'viewBox="{x:.2f} {y:.2f} {w:.2f} {h:.2f}">{body}</svg>'
    )
    source = out.with_suffix(".svg")
    source.write_text(doc)
    subprocess.run(["rsvg-convert", str(source), "-o", str(out)], check=True)
    source.unlink()


def camera_view(scene: Scene, centre, half_height: float):
    """The picture rectangle a portrait camera sees, in the scene's pixels."""
    cx, cy = scene.px(centre)
    h = 2 * half_height * UNIT
    w = h * 9 / 16
    return cx - w / 2, cy - h / 2, w, h


def main() -> None:
    out = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else ".")
    out.mkdir(parents=True, exist_ok=True)
    sys.path.insert(0, str(HERE.parent))
    plan = json.loads(PLAN.read_text())
    sprites = load_sprites()
    every_area = {a["id"] for a in plan["areas"]}
    camera = plan["camera"]
    for state, open_areas in (("new", {FIRST_AREA}), ("full", every_area)):
        scene = Scene(plan, sprites, open_areas)
        body = scene.svg_body()
        render(body, out / f"salon_{state}.png", (0, 0, scene.width, scene.height), (scene.width, scene.height))
        for suffix, half in (("start", camera["start_half_height"]), ("wide", camera["half_height"][1])):
            render(body, out / f"salon_{state}_{suffix}.png", camera_view(scene, camera["start"], half), (1080, 1920))
        print(out / f"salon_{state}.png")


if __name__ == "__main__":
    main()
