"""A Stage is one drawing in isometric space: it projects tile coordinates around an origin and draws solids.

Every world sprite is drawn on a Stage whose origin is the sprite's pivot, the point where the thing touches the
floor. x runs down-right, y down-left (both in tiles of 128x64 pixels), z is height in pixels.
"""

from __future__ import annotations

import math

from .. import colour, palette, svg
from ..sprite import Sprite


def ring(x, y, w, d, r, steps=16):
    """The outline of a rounded floor rectangle, as tile points, corner by corner."""
    corners = [(x + w - r, y + d - r), (x + r, y + d - r), (x + r, y + r), (x + w - r, y + r)]
    return [
        (cx + r * math.cos((q + i / steps) * math.pi / 2), cy + r * math.sin((q + i / steps) * math.pi / 2))
        for q, (cx, cy) in enumerate(corners)
        for i in range(steps + 1)
    ]


def convex_hull(points):
    pts = sorted(set((round(a, 2), round(b, 2)) for a, b in points))

    def half(seq):
        out = []
        for p in seq:
            while len(out) > 1 and (out[-1][0] - out[-2][0]) * (p[1] - out[-2][1]) - (out[-1][1] - out[-2][1]) * (
                p[0] - out[-2][0]
            ) <= 0:
                out.pop()
            out.append(p)
        return out[:-1]

    return half(pts) + half(pts[::-1])


def edge_colour(c: str) -> str:
    """The silhouette line of a solid: between its deepest shade and its outline."""
    return colour.mix(colour.shade(c, 0.6), colour.outline(c), 0.5)


class Stage:
    """An SVG drawing with an isometric origin, and the solids of the world's style drawn on it."""

    def __init__(self, width: int, height: int, origin: tuple[float, float]):
        self.width, self.height = int(math.ceil(width)), int(math.ceil(height))
        self.origin = origin
        self.drawing = svg.Drawing(self.width, self.height)
        self.flip = 1  # -1 while drawing a mirrored piece, so crescents still face the light

    # ---- projection -----------------------------------------------------------------------------------------

    def p(self, x, y, z=0.0):
        return (self.origin[0] + (x - y) * 64, self.origin[1] + (x + y) * 32 - z)

    def at(self, shapes, x=0.0, y=0.0, z=0.0, scale=1.0, mirror=False):
        """Flat art standing upright at a floor point."""
        return svg.group(shapes, *self.p(x, y, z), scale=scale, mirror=mirror)

    def on_floor(self, shapes, x=0.0, y=0.0, z=0.0):
        """Flat art laid on the floor: 64 drawing units per tile edge."""
        return svg.matrix(shapes, 1, 0.5, -1, 0.5, *self.p(x, y, z))

    def on_x_wall(self, shapes, x=0.0, y=0.0, z=0.0):
        """Flat art on a plane that runs along x and faces lower left; drawing y goes up with negative values."""
        return svg.matrix(shapes, 1, 0.5, 0, 1, *self.p(x, y, z))

    def on_y_wall(self, shapes, x=0.0, y=0.0, z=0.0):
        """Flat art on a plane that runs along y and faces lower right."""
        return svg.matrix(shapes, 1, -0.5, 0, 1, *self.p(x, y, z))

    # ---- paint helpers ---------------------------------------------------------------------------------------

    def clip(self, shape, shapes):
        return self.drawing.clipped(shape, shapes)

    def blur(self, shapes, deviation):
        return self.drawing.blurred(shapes, deviation)

    def gradient(self, stops, x1=0.0, y1=0.0, x2=0.0, y2=1.0, user_space=False):
        return self.drawing.linear(stops, x1, y1, x2, y2, user_space)

    def glow(self, c, opacity=0.8):
        return self.drawing.radial([(0, c, opacity), (1, c, 0)])

    def blob(self, d, c, offset=4.0, line=2.0, inner="", line_colour=None):
        """Crescent shading: a shape filled with its shade, then with itself shifted toward the light."""
        lit = svg.group(svg.path(d, c), -offset * self.flip, -offset * 0.8)
        body = svg.path(d, colour.shade(c, 0.36)) + self.clip(svg.path(d, "#000"), lit + inner)
        return body + (svg.stroke(d, line_colour or colour.outline(c), line) if line else "")

    def soft_shadow(self, x, y, rx, ry, opacity=0.3, tint=palette.SHADOW):
        """The soft oval under something round: a blurred plum ellipse."""
        fill = self.drawing.radial([(0, tint, opacity), (0.55, tint, opacity * 0.75), (1, tint, 0)])
        return svg.ellipse(*self.p(x, y), rx, ry, fill)

    def contact_shadow(self, x, y, w, d, radius=0.2, opacity=0.3, tint=palette.SHADOW):
        """A blurred footprint under a solid (style: plum, 30%, blur 5)."""
        r = svg.rect(-3, -3, w * 64 + 13, d * 64 + 8, tint, radius * 64, opacity=opacity)
        return self.blur(self.on_floor(r, x, y), 5)

    # ---- solids ----------------------------------------------------------------------------------------------

    def box(self, x, y, w, d, z, h, c, r=0.06, top=None, rim=True, outline=True):
        """The one rounded box: a projected rounded rectangle, its hull filled with a left-right gradient, a lit
        top and a pale rim. Full radius makes a cylinder."""
        r = min(r, w / 2, d / 2)
        base = ring(x, y, w, d, r)
        top_pts = [self.p(a, b, z + h) for a, b in base]
        silhouette = svg.polygon(convex_hull(top_pts + [self.p(a, b, z) for a, b in base]))
        mid = self.p(x + w, y + d)[0]
        spread = max(0.4, r * 56)
        side = self.gradient([(0, c), (1, colour.shade(c, 0.5))], mid - spread, 0, mid + spread, 0, True)
        top = top or colour.lighten(c, 0.32)
        out = svg.stroke(silhouette, edge_colour(c), 2.8) if outline else ""
        out += svg.path(silhouette, side) + svg.path(svg.polygon(top_pts), top)
        if rim:
            front = top_pts[:26][::-1] + top_pts[:-10:-1]
            out += svg.stroke(svg.polygon(front, close=False), colour.lighten(top, 0.6), 1.6)
        return out

    def cylinder(self, x, y, r, z, h, c, top=None):
        return self.box(x - r, y - r, 2 * r, 2 * r, z, h, c, r, top)

    def slab(self, along_x: bool, d, x, y, z, thickness, c, face="", face_colour=None):
        """Extrude a flat outline by stacking it: sofa backs, chair backs, headboards, wheels.

        along_x: the outline stands on a plane running along x and is pushed toward +y (the viewer), else it stands
        on a plane running along y and is pushed toward +x."""
        plane = self.on_x_wall if along_x else self.on_y_wall
        steps = max(2, int(thickness * 64))
        side = self.gradient(
            [
                (0, colour.lighten(c, 0.45)),
                (0.3, colour.shade(c, 0.4) if along_x else colour.lighten(c, 0.3)),
                (1, colour.shade(c, 0.55) if along_x else c),
            ]
        )

        def pos(u):
            return (x, y + u) if along_x else (x + u, y)

        out = "".join(plane(svg.stroke(d, edge_colour(c), 2.8), *pos(thickness * i / steps), z) for i in range(steps + 1))
        out += "".join(plane(svg.path(d, side), *pos(thickness * i / steps), z) for i in range(steps))
        fc = face_colour or (c if along_x else colour.shade(c, 0.28))
        return out + plane(svg.path(d, fc) + face, *pos(thickness), z)

    def rod(self, a, b, c, width):
        """A tube between two tile points (x, y, z)."""
        d = svg.polygon([self.p(*a), self.p(*b)], close=False)
        return svg.stroke(d, colour.shade(c, 0.5), width) + svg.group(svg.stroke(d, c, width * 0.55), -width * 0.18, -width * 0.1)

    def sprite(self, name: str, *shapes: str) -> Sprite:
        self.drawing.add(*shapes)
        pivot = (round(self.origin[0] / self.width, 4), round(self.origin[1] / self.height, 4))
        return Sprite(name, self.drawing.text(), self.width, self.height, pivot)


def stage_for(w: float, d: float, height: float, margin: float = 14) -> Stage:
    """A stage just big enough for a footprint of w x d tiles centred on the pivot, rising height pixels."""
    half_w = (w + d) * 32
    half_h = (w + d) * 16
    width = 2 * (half_w + margin)
    total = half_h * 2 + height + 2 * margin
    origin = (half_w + margin, margin + height + half_h)
    return Stage(width, total, origin)
