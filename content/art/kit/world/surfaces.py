"""Floors and walls: seamless floor textures and wall segments, one tile long, that the game tiles along runs.

A floor texture is a rectangle of the isometric pattern whose top-left corner is the top vertex of a tile; it repeats
every (width, height) pixels on the screen plane, so a floor is any polygon filled with it. A period of n tiles gives
a 128n x 64n texture. Wall segments stand on one tile edge; their pivot is the start of the edge on the floor.
"""

from __future__ import annotations

import random

from .. import colour, palette, svg
from ..sprite import Sprite
from .stage import Stage

WALL_CAP = 6  # pixels of the coloured cap on top of every wall
WALL_DEPTH = 0.22  # tiles of wall thickness, shown on the cap


# ---- floor textures ------------------------------------------------------------------------------------------


def floor_texture(name: str, tile_art, period: int = 1, overlay=None) -> Sprite:
    """tile_art(stage, i, j) returns the flat art of tile (i, j) mod period, drawn 64 units square."""
    w, h = 128 * period, 64 * period
    stage = Stage(w, h, (0, 0))
    shapes = ""
    for i in range(-2, 2 * period + 2):
        for j in range(-2 * period - 2, 2 * period + 2):
            sx, sy = stage.p(i, j)
            if -140 < sx < w + 140 and -80 < sy < h + 10:
                shapes += stage.on_floor(tile_art(stage, i % period, j % period), i, j)
    if overlay:
        shapes += overlay(stage)
    return stage.sprite(name, stage.clip(svg.rect(0, 0, w, h, "#000"), shapes))


def planks(base: str, seed: int = 1):
    """Wooden boards of varied length and tone, in a 2x2-tile repeat."""
    rnd = random.Random(seed)
    tones_ = [colour.lighten(base, 0.12), base, colour.lighten(base, 0.25), colour.mix(base, colour.shade(base, 0.3), 0.5)]
    rows = []
    for row in range(8):
        x, row_planks = -rnd.uniform(0, 60), []
        while x < 128:
            length = rnd.uniform(50, 90)
            row_planks.append((x, length, rnd.choice(tones_)))
            x += length
        rows.append(row_planks)
    gap = colour.shade(base, 0.55)

    def art(stage, i, j):
        out = svg.rect(0, 0, 64, 64, gap)
        for row, row_planks in enumerate(rows):
            y = row * 16 - j * 64
            for x, length, tone in row_planks:
                for shift in (-128, 0, 128):
                    px = x + shift - i * 64
                    out += svg.rect(px + 0.7, y + 0.7, length - 1.4, 14.6, tone, 2)
        return stage.clip(svg.rect(0, 0, 64, 64, "#000"), out)

    return art


def checker(a: str, b: str, squares: int = 2):
    def art(stage, i, j):
        size = 64 / squares
        return "".join(
            svg.rect(u * size, v * size, size, size, a if (u + v) % 2 else b) for u in range(squares) for v in range(squares)
        )

    return art


def inset_tiles(light: str, dark: str, inset: str):
    """Large square tiles in two tones with small diamonds at the corners: a lobby floor."""

    def art(stage, i, j):
        out = svg.rect(0, 0, 64, 64, colour.shade(light, 0.25))
        out += svg.rect(1, 1, 62, 62, light if (i + j) % 2 else dark, 3)
        for cx, cy in ((0, 0), (64, 0), (0, 64), (64, 64)):
            out += svg.group(svg.rect(-6, -6, 12, 12, inset, 2), cx, cy, rotate=45)
        return out

    return art


def marble(base: str, vein: str, grout: str):
    """Polished squares with soft veins and a fine grout line."""

    def art(stage, i, j):
        rnd = random.Random(i * 7 + j * 13 + 5)
        out = svg.rect(0, 0, 64, 64, grout) + svg.rect(1.2, 1.2, 61.6, 61.6, base, 2)
        for _ in range(2):
            x0, y0 = rnd.uniform(4, 30), rnd.uniform(4, 60)
            out += svg.stroke(
                f"M{x0:.1f},{y0:.1f}q{rnd.uniform(8, 16):.1f},{rnd.uniform(-10, 10):.1f} {rnd.uniform(20, 30):.1f},{rnd.uniform(-6, 6):.1f}",
                vein,
                1.3,
                0.55,
            )
        return out

    return art


def basket(base: str):
    """Parquet in a basket weave: each half tile turns its boards."""
    light, dark, gap = colour.lighten(base, 0.2), base, colour.shade(base, 0.5)

    def art(stage, i, j):
        out = svg.rect(0, 0, 64, 64, gap)
        for u in range(2):
            for v in range(2):
                across = (u + v + i + j) % 2
                for k in range(3):
                    tone = light if k % 2 else dark
                    if across:
                        out += svg.rect(u * 32 + 0.8, v * 32 + k * 10.6 + 0.8, 30.4, 9.2, tone, 1.5)
                    else:
                        out += svg.rect(u * 32 + k * 10.6 + 0.8, v * 32 + 0.8, 9.2, 30.4, tone, 1.5)
        return out

    return art


def speckled(base: str, flecks: list[str]):
    """Terrazzo: a base with scattered chips."""

    def art(stage, i, j):
        rnd = random.Random(i * 31 + j * 17 + 3)
        out = svg.rect(0, 0, 64, 64, colour.shade(base, 0.2)) + svg.rect(1, 1, 62, 62, base, 2)
        for _ in range(9):
            out += svg.ellipse(rnd.uniform(5, 59), rnd.uniform(5, 59), rnd.uniform(1.4, 3), rnd.uniform(1, 2.2), rnd.choice(flecks))
        return out

    return art


def carpet(base: str, motif: str):
    """Soft carpet with a small repeated star."""

    def art(stage, i, j):
        out = svg.rect(0, 0, 64, 64, base)
        out += svg.group(svg.path(svg.star(7, 3.2, 4), motif), 16, 16) + svg.group(svg.path(svg.star(5, 2.4, 4), motif), 48, 48, opacity=0.7)
        return out

    return art


def dusty_boards(base: str = "#C9B6D6"):
    """The closed look: worn grey-lilac boards with patches of dust."""
    boards = planks(base, seed=9)

    def art(stage, i, j):
        rnd = random.Random(i * 5 + j * 11)
        dust = "".join(
            svg.ellipse(rnd.uniform(8, 56), rnd.uniform(8, 56), rnd.uniform(8, 16), rnd.uniform(5, 10), "#EDE3F1", opacity=0.35)
            for _ in range(2)
        )
        return boards(stage, i, j) + dust

    return art


# ---- walls ---------------------------------------------------------------------------------------------------


def _segment_stage(along_x: bool, tiles: int, height: float) -> Stage:
    top = height + WALL_CAP + 8
    if along_x:
        return Stage(64 * tiles + 16, top + 32 * tiles + 4, (2, top))
    return Stage(64 * tiles + 16, top + 32 * tiles + 4, (64 * tiles + 14, top))


def wallpaper_wall(base: str, panel: str, pattern, tiles: int = 1, height: float = 200, extra=""):
    """The flat face of a papered wall: paper with its pattern, a panelled dado, rail, skirting and top trim.
    pattern(width, height) returns shapes in wall space (y up is negative)."""
    w = 64 * tiles
    paper = svg.rect(0, -height, w, height, base)
    face = paper + svg.group(pattern(w, height), 0, 0)
    dado = min(54, height * 0.4)
    face += svg.rect(0, -dado, w, dado, panel)
    count = max(1, round(w / 64))
    face += "".join(
        svg.rect(6 + k * w / count, -dado + 10, w / count - 12, dado - 24, "none", 3, colour.shade(panel, 0.25), 2)
        for k in range(count)
    )
    face += svg.rect(0, -dado - 4, w, 5, palette.WHITE) + svg.rect(0, -dado + 1, w, 2, palette.INK, opacity=0.1)
    face += svg.rect(0, -9, w, 9, palette.WHITE) + svg.rect(0, -height, w, 8, palette.WHITE)
    face += svg.rect(0, -height + 8, w, 4, palette.INK, opacity=0.08)
    return face + extra


def wall_segment(name: str, along_x: bool, face: str, tiles: int = 1, height: float = 200, cap: str = "#E2649A") -> Sprite:
    """A wall on `tiles` tile edges with the given flat face, lit by its facing, with a coloured cap on top."""
    stage = _segment_stage(along_x, tiles, height)
    plane = stage.on_x_wall if along_x else stage.on_y_wall
    light = svg.rect(0, -height, 64 * tiles, height, "#FFFBF0" if along_x else "#6A3570", opacity=0.1 if along_x else 0.12)
    # A face on a y wall is drawn from its front end, where drawing x starts.
    body = plane(face + light, 0, 0) if along_x else plane(face + light, 0, tiles)
    if along_x:
        cap_shape = stage.box(0, -WALL_DEPTH, tiles, WALL_DEPTH, height, WALL_CAP, cap, 0.02, outline=False, rim=False)
    else:
        cap_shape = stage.box(-WALL_DEPTH, 0, WALL_DEPTH, tiles, height, WALL_CAP, cap, 0.02, outline=False, rim=False)
    return stage.sprite(name, body, cap_shape)


def low_wall(name: str, along_x: bool, base: str, cap: str, tiles: int = 1, height: float = 26) -> Sprite:
    """A low wall: the cut-away front of a room, or a partition. Bricks on the outer face."""
    stage = _segment_stage(along_x, tiles, height)
    w = 64 * tiles
    bricks = "".join(
        svg.rect(q + row * 14 % 28, -height + 4 + row * 11, 24, 8, colour.lighten(base, 0.25), 2)
        for q in range(-20, w, 28)
        for row in range(int((height - 6) // 11))
    )
    face = svg.rect(0, -height, w, height, base) + bricks
    if along_x:
        body = stage.box(0, 0, tiles, WALL_DEPTH, 0, height, base, 0.02, outline=False, rim=False)
        body += stage.on_x_wall(stage.clip(svg.rect(0, -height, w, height, "#000"), face), 0, WALL_DEPTH)
        body += stage.box(-0.02, -0.02, tiles + 0.04, WALL_DEPTH + 0.06, height, 5, cap, 0.03, rim=False)
    else:
        body = stage.box(0, 0, WALL_DEPTH, tiles, 0, height, base, 0.02, outline=False, rim=False)
        body += stage.on_y_wall(stage.clip(svg.rect(0, -height, w, height, "#000"), face + svg.rect(0, -height, w, height, "#6A3570", opacity=0.14)), WALL_DEPTH, tiles)
        body += stage.box(-0.02, -0.02, WALL_DEPTH + 0.06, tiles + 0.04, height, 5, cap, 0.03, rim=False)
    return stage.sprite(name, body)


def corner_post(name: str, height: float, c: str, cap: str) -> Sprite:
    """The post where two walls meet, hiding the joint."""
    stage = Stage(60, height + 60, (30, height + 30))
    return stage.sprite(name, stage.box(-0.2, -0.2, 0.24, 0.24, 0, height, c, 0.02, rim=False) + stage.box(-0.24, -0.24, 0.32, 0.32, height, WALL_CAP, cap, 0.03, rim=False))
