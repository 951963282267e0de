"""Shared pieces of the interface kit: UI outlines, crescent-shaded forms, glints, soft shadows and sprite framing.

Drawing functions take the Drawing first (it owns the gradients and clips) and return SVG text. Icons are drawn in a
100 x 100 frame centred on the origin and placed into sprites of any size with `framed`.
"""

from __future__ import annotations

from .. import colour, palette, svg
from ..sprite import Sprite

UI_LINE = 2.2  # outline darkness for interface pieces: crisp but not as heavy as the 3 of flat panels
GLINT = "M0,-10Q1.5,-1.5 10,0Q1.5,1.5 0,10Q-1.5,1.5 -10,0Q-1.5,-1.5 0,-10Z"
ICON_FRAME = 100


def line(c: str) -> str:
    """The outline of an interface fill."""
    return colour.outline(c, UI_LINE)


def shaded(d: svg.Drawing, outline_path: str, c: str, offset: float = 4, inner: str = "", stroke: float = 2.4) -> str:
    """Crescent shading: the path in its shade, the same path in its base colour shifted toward the upper-left
    light and clipped to itself, then an outline. `inner` is drawn on top inside the clip."""
    lit = svg.group(svg.path(outline_path, c), -offset, -offset * 0.8)
    out = svg.path(outline_path, colour.shade(c, 0.36))
    out += d.clipped(svg.path(outline_path, "#000"), lit + inner)
    if stroke:
        out += svg.path(outline_path, None, line(c), stroke)
    return out


def glint(x: float, y: float, r: float, c: str = palette.WHITE, opacity: float = 1) -> str:
    """A four-pointed sparkle."""
    return svg.group(svg.path(GLINT, c), x, y, r / 10, opacity=opacity)


def highlight_stroke(d_path: str, width: float = 4, opacity: float = 0.85) -> str:
    """A white sheen stroke along a lit edge."""
    return svg.stroke(d_path, palette.WHITE, width, opacity)


def soft_shadow(d: svg.Drawing, cx: float, cy: float, rx: float, ry: float, opacity: float = 0.3) -> str:
    """A contact shadow under a floating piece: a plum radial fade."""
    fill = d.radial([(0, palette.SHADOW, opacity), (0.55, palette.SHADOW, opacity * 0.75), (1, palette.SHADOW, 0)])
    return svg.ellipse(cx, cy, rx, ry, fill)


def drop(shape_path: str, dy: float = 5, opacity: float = 0.2) -> str:
    """The same outline in ink, lowered: the hard drop shadow under buttons and badges."""
    return svg.group(svg.path(shape_path, palette.INK, opacity=opacity), 0, dy)


def vertical(d: svg.Drawing, c: str, lift: float = 0.28, sink: float = 0.0) -> str:
    """A top-lit vertical gradient derived from one colour."""
    bottom = colour.shade(c, sink) if sink else c
    return d.vertical(colour.lighten(c, lift), bottom)


def framed(name: str, size: int, draw, pivot=(0.5, 0.5), padding: float = 0.0) -> Sprite:
    """A square sprite holding an icon drawn in the 100-unit frame, scaled to fill `size` less the padding."""
    d = svg.Drawing(size, size)
    scale = size * (1 - 2 * padding) / ICON_FRAME
    d.add(svg.group(draw(d), size / 2, size / 2, scale))
    return Sprite(name, d.text(), size, size, pivot)


def sprite(name: str, width: int, height: int, draw, pivot=(0.5, 0.5), border=None) -> Sprite:
    """A sprite whose drawing function paints straight into a width x height canvas."""
    d = svg.Drawing(width, height)
    d.add(draw(d))
    return Sprite(name, d.text(), width, height, pivot, border)
