"""The figure's geometry, shared by the drawing kit and the skeletons, and the export of one part as a sprite.

Figure units are drawing units: y down, origin on the floor between the feet, the figure facing the lower right
(it is mirrored on export). FIGURE_SCALE turns them into reference pixels, so a figure of about 198 units stands
about 155 pixels tall.
"""

from __future__ import annotations

import math

from .. import svg
from ..sprite import PIXELS_PER_UNIT, Sprite

FIGURE_SCALE = 0.78
PADDING = 3  # figure units around a part's box, for outlines

# Joints, in figure units (y down, facing right as drawn).
HIP = (0.0, -54.0)
HIP_HALF_WIDTH = 9.0
THIGH_LENGTH = 24.0
SHIN_LENGTH = 23.0
SHOULDER = (17.5, -93.0)  # the near shoulder; the far one is mirrored
UPPER_ARM_LENGTH = 19.0
FOREARM_LENGTH = 18.0
NECK = (1.0, -100.0)
HEAD_CENTRE_ABOVE_NECK = 40.0


def figure_to_world(x: float, y: float) -> tuple[float, float]:
    """A point of the drawing in world units of the unmirrored skeleton (mirrored, y up)."""
    k = FIGURE_SCALE / PIXELS_PER_UNIT
    return round(-x * k, 4), round(-y * k, 4)


def part_sprite(name: str, draw, box: tuple[float, float, float, float]) -> Sprite:
    """One part as a sprite whose pivot is its joint.

    draw(d) returns the part's shapes around its joint at (0, 0) in figure units; box is (left, top, right, bottom)
    around the joint, before mirroring.
    """
    x0, y0, x1, y1 = box[0] - PADDING, box[1] - PADDING, box[2] + PADDING, box[3] + PADDING
    width = max(1, math.ceil((x1 - x0) * FIGURE_SCALE))
    height = max(1, math.ceil((y1 - y0) * FIGURE_SCALE))
    d = svg.Drawing(width, height)
    shapes = draw(d)
    # Mirror: a drawing x becomes (x1 - x) scaled; the joint lands at x1 * scale.
    d.add(
        f'<g transform="translate({x1 * FIGURE_SCALE:.3f},{-y0 * FIGURE_SCALE:.3f}) '
        f'scale({-FIGURE_SCALE},{FIGURE_SCALE})">{shapes}</g>'
    )
    pivot = (round(x1 * FIGURE_SCALE / width, 5), round(-y0 * FIGURE_SCALE / height, 5))
    return Sprite(name, d.text(), width, height, pivot)


def quad_path(a, b, c, t: float = 1.0) -> str:
    """The part of the quadratic curve a-b-c from a up to parameter t, as a path: sleeves are limbs cut short."""

    def lerp(p, q):
        return (p[0] + (q[0] - p[0]) * t, p[1] + (q[1] - p[1]) * t)

    p = lerp(a, b)
    q = lerp(p, lerp(b, c))
    return f"M{a[0]:.1f},{a[1]:.1f}Q{p[0]:.1f},{p[1]:.1f} {q[0]:.1f},{q[1]:.1f}"
