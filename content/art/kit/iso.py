"""The 2:1 isometric projection. A tile is 128x64 pixels; x and y are in tiles, z (height) in pixels.

    screen x = 64 (x - y),  screen y = 32 (x + y) - z

Walls: back 200 high, inner 172, front 26. Counters 54, seats 30. Paint back to front.
"""

from . import svg

TILE_W = 128
TILE_H = 64
WALL_BACK = 200
WALL_INNER = 172
WALL_FRONT = 26
COUNTER = 54
SEAT = 30


def project(x: float, y: float, z: float = 0.0, origin=(0.0, 0.0)) -> tuple[float, float]:
    return origin[0] + (x - y) * TILE_W / 2, origin[1] + (x + y) * TILE_H / 2 - z


def on_floor(shapes: str, x=0.0, y=0.0, z=0.0, origin=(0.0, 0.0)) -> str:
    """Draw flat, then skew onto the floor: 64 drawing units per tile edge."""
    a, b = project(x, y, z, origin)
    return svg.matrix(shapes, 1, 0.5, -1, 0.5, a, b)


def on_left_wall(shapes: str, x=0.0, y=0.0, z=0.0, origin=(0.0, 0.0)) -> str:
    """A plane facing lower left (runs along x)."""
    a, b = project(x, y, z, origin)
    return svg.matrix(shapes, 1, 0.5, 0, 1, a, b)


def on_right_wall(shapes: str, x=0.0, y=0.0, z=0.0, origin=(0.0, 0.0)) -> str:
    """A plane facing lower right (runs along y)."""
    a, b = project(x, y, z, origin)
    return svg.matrix(shapes, 1, -0.5, 0, 1, a, b)
