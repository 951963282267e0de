"""Shading helpers for characters: shaded blobs, limb tubes, hands. Each takes the Drawing that holds its defs."""

from __future__ import annotations

from .. import colour, palette, svg

# Parts are mirrored on export, so light that must come from the upper left is offset to the right here.
LIGHT_X = 1.0
LIGHT_Y = -0.8
CHARACTER_OUTLINE = 1.6


def line(fill: str) -> str:
    return colour.outline(fill, CHARACTER_OUTLINE)


def shaded(d: svg.Drawing, path_d: str, fill: str, light: float = 4, outline_width: float = 2, inner: str = "") -> str:
    """Crescent shading: the shade fill, then the base fill shifted toward the light and clipped to the outline."""
    lit = svg.group(svg.path(path_d, fill), light * LIGHT_X, light * LIGHT_Y)
    body = svg.path(path_d, colour.shade(fill, 0.36)) + d.clipped(svg.path(path_d, "#000"), lit + inner)
    if outline_width:
        body += svg.stroke(path_d, line(fill), outline_width)
    return body


def tube(path_d: str, fill: str, width: float) -> str:
    """A limb: a curved stroke drawn as outline, shade, then a thinner base toward the light."""
    return (
        svg.stroke(path_d, line(fill), width + 3.6)
        + svg.stroke(path_d, colour.shade(fill, 0.36), width)
        + svg.group(svg.stroke(path_d, fill, width - 3.4), 1.5 * LIGHT_X, -0.6)
    )


def hand(d: svg.Drawing, skin: str, thumb_side: float = 1) -> str:
    """A round mitten hand at the origin with its thumb toward thumb_side (+1 right, -1 left)."""
    return (
        svg.circle(thumb_side * 5.5, -2.5, 3.9, line(skin))
        + shaded(d, svg.ellipse_path(0, 0, 6.6, 7), skin, 1.5, 1.7)
        + svg.circle(thumb_side * 5.2, -2.3, 2.6, skin)
    )


def soft_shadow(d: svg.Drawing, cx: float, cy: float, rx: float, ry: float, opacity: float = 0.34) -> str:
    """The contact shadow under anything standing: plum, fading out."""
    c = palette.SHADOW
    fill = d.radial([(0, c, opacity), (0.55, c, opacity * 0.75), (1, c, 0)])
    return svg.ellipse(cx, cy, rx, ry, fill)


def shine(path_d: str, fill: str, width: float = 5.5, dash: str = "25 9 3 99") -> str:
    """A dashed gloss stroke, the hair's highlight."""
    return svg.stroke(path_d, colour.mix(fill, "#FFE2D0", 0.42), width, dash=dash)
