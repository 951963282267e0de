"""Glossy buttons: a dark lip under a top-lit face, gloss on the upper half and one glint.

A pressed button sinks 6 pixels and loses its lip; both states share one canvas so the layout does not jump when
the sprite swaps.
"""

from __future__ import annotations

from .. import colour, palette, svg
from . import base

LIP = 9
PRESS_SINK = 6
SHADOW_DROP = 5


def canvas_height(face_height: float, lip: float = LIP) -> float:
    return face_height + lip + SHADOW_DROP


def button(d: svg.Drawing, x, y, w, face_h, c: str, radius: float, lip: float = LIP, pressed: bool = False) -> str:
    """A button whose face is w x face_h with its top at y (unpressed)."""
    sink = PRESS_SINK if pressed else 0
    lip_now = 0.0 if pressed else lip
    top = y + sink
    body_h = face_h + lip_now
    body = svg.rounded_rect(x, top, w, body_h, radius)
    face = svg.rounded_rect(x + 1.5, top + 1.5, w - 3, face_h - 2, radius - 1)
    out = base.drop(body, SHADOW_DROP if not pressed else 2, 0.2)
    out += svg.path(body, colour.shade(c, 0.85), base.line(c), 3)
    out += svg.path(face, base.vertical(d, c, 0.3 if not pressed else 0.18))
    gloss_clip = svg.rect(x + 7, top + 6, w - 14, face_h - 12, "#000", max(4, radius - 6))
    gloss = d.linear([(0, palette.WHITE, 0.55), (1, palette.WHITE, 0.08)])
    out += d.clipped(gloss_clip, svg.rect(x, top, w, face_h * 0.47, gloss))
    glint_rx, glint_ry = min(9, w / 11), min(4.5, w / 20)
    out += svg.group(
        svg.ellipse(0, 0, glint_rx, glint_ry, palette.WHITE, opacity=0.85 if not pressed else 0.6),
        x + radius * 0.42 + 9,
        top + radius * 0.3 + 8,
        rotate=-32,
    )
    return out


def glyph(shape: str, c: str, width: float) -> str:
    """A white symbol on a button (plus, cross, arrow) with the button's outline beneath it."""
    return svg.group(svg.stroke(shape, base.line(c), width + 5), 0, 3) + svg.stroke(shape, palette.WHITE, width)
