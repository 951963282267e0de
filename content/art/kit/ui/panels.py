"""Panels: the one rounded-box helper behind windows, cards, tabs, pills, fields and frames."""

from __future__ import annotations

from dataclasses import dataclass

from .. import colour, palette, svg
from . import base


@dataclass(frozen=True)
class PanelStyle:
    """How a rounded panel is dressed. Every tone can be derived from `fill` when left None."""

    fill: str
    fill_bottom: str | None = None  # vertical gradient toward this; None keeps it flat
    rim: str | None = None  # a band around the face, `rim_width` wide
    rim_width: float = 0
    edge: str | None = None  # the thin outline around everything
    edge_width: float = 0
    lip: float = 0  # a darker band under the face that makes it read as raised
    lip_colour: str | None = None
    shadow: float = 0  # opacity of a soft blurred shadow beneath
    shadow_blur: float = 8
    sheen: bool = False  # a pale line just inside the top edge
    inset: bool = False  # a darker inner top band: the panel reads as sunken


def panel(d: svg.Drawing, x, y, w, h, radius: float, style: PanelStyle) -> str:
    """A rounded panel at (x, y) of w x h, lip included in h."""
    out = ""
    outer = svg.rounded_rect(x, y, w, h, radius)
    if style.shadow:
        out += d.blurred(
            svg.rect(x + 4, y + 10, w - 8, h - 4, palette.INK, radius, opacity=style.shadow), style.shadow_blur
        )
    if style.edge:
        out += svg.path(outer, style.edge, style.edge, style.edge_width * 2)
    face_h = h - style.lip
    if style.lip:
        out += svg.path(outer, style.lip_colour or colour.shade(style.fill, 0.7))
    if style.rim:
        out += svg.path(svg.rounded_rect(x, y, w, face_h, radius), style.rim)
    inner_r = max(2.0, radius - style.rim_width)
    rw = style.rim_width
    face = svg.rounded_rect(x + rw, y + rw, w - 2 * rw, face_h - 2 * rw, inner_r)
    fill = d.vertical(style.fill, style.fill_bottom) if style.fill_bottom else style.fill
    out += svg.path(face, fill)
    if style.inset:
        shade_fill = d.linear([(0, colour.shade(style.fill, 0.5), 0.55), (0.18, style.fill, 0)])
        out += svg.path(face, shade_fill)
    if style.sheen:
        r = inner_r
        left, right, top = x + rw + r * 0.6, x + w - rw - r * 0.6, y + rw + 4
        out += svg.stroke(f"M{left},{top}H{right}", palette.WHITE, 3, 0.7)
    return out


def rim_lines(c: str) -> PanelStyle:
    """A flat pale panel with a crisp outline in its own darker tone."""
    return PanelStyle(fill=c, edge=base.line(c), edge_width=1.5)
