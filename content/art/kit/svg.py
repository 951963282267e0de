"""A small SVG writer. Shapes are plain strings; a Drawing collects them with the definitions they use."""

from __future__ import annotations

import math
from dataclasses import dataclass, field


def _num(v: float) -> str:
    text = f"{v:.2f}".rstrip("0").rstrip(".")
    return "0" if text == "-0" else text


def _paint(fill: str | None, stroke: str | None = None, width: float = 2, opacity: float = 1) -> str:
    text = f' fill="{fill or "none"}"'
    if stroke:
        text += f' stroke="{stroke}" stroke-width="{_num(width)}" stroke-linejoin="round" stroke-linecap="round"'
    if opacity != 1:
        text += f' opacity="{_num(opacity)}"'
    return text


@dataclass
class Drawing:
    """One SVG document. Gradients, filters and clips are registered once and referenced by id."""

    width: float
    height: float
    _defs: dict[str, str] = field(default_factory=dict)
    _body: list[str] = field(default_factory=list)

    def add(self, *shapes: str) -> "Drawing":
        self._body.extend(shapes)
        return self

    def define(self, body: str) -> str:
        """Registers a definition whose id is written as '@'; returns url(#id)."""
        key = self._defs.setdefault(body, f"d{len(self._defs)}")
        return f"url(#{key})"

    def linear(self, stops, x1=0.0, y1=0.0, x2=0.0, y2=1.0, user_space=False) -> str:
        units = ' gradientUnits="userSpaceOnUse"' if user_space else ""
        return self.define(
            f'<linearGradient id="@" x1="{_num(x1)}" y1="{_num(y1)}" x2="{_num(x2)}" y2="{_num(y2)}"{units}>'
            + _stops(stops)
            + "</linearGradient>"
        )

    def vertical(self, top: str, bottom: str) -> str:
        return self.linear([(0, top), (1, bottom)])

    def radial(self, stops, centre=None, radius=None) -> str:
        """A radial fade over each shape's own box, or, given a centre and radius, fixed in the drawing's space."""
        if centre is None:
            return self.define(f'<radialGradient id="@">{_stops(stops)}</radialGradient>')
        cx, cy = centre
        return self.define(
            f'<radialGradient id="@" cx="{_num(cx)}" cy="{_num(cy)}" r="{_num(radius)}" gradientUnits="userSpaceOnUse">'
            + _stops(stops)
            + "</radialGradient>"
        )

    def blurred(self, shapes: str, deviation: float) -> str:
        ref = self.define(
            '<filter id="@" x="-50%" y="-50%" width="200%" height="200%">'
            f'<feGaussianBlur stdDeviation="{_num(deviation)}"/></filter>'
        )
        return f'<g filter="{ref}">{shapes}</g>'

    def clipped(self, clip_shape: str, shapes: str) -> str:
        ref = self.define(f'<clipPath id="@">{clip_shape}</clipPath>')
        return f'<g clip-path="{ref}">{shapes}</g>'

    def text(self) -> str:
        defs = "".join(body.replace('id="@"', f'id="{key}"', 1) for body, key in self._defs.items())
        return (
            f'<svg xmlns="http://www.w3.org/2000/svg" width="{_num(self.width)}" height="{_num(self.height)}" '
            f'viewBox="0 0 {_num(self.width)} {_num(self.height)}"><defs>{defs}</defs>{"".join(self._body)}</svg>'
        )


def _stops(stops) -> str:
    out = []
    for stop in stops:
        offset, colour = stop[0], stop[1]
        opacity = stop[2] if len(stop) > 2 else 1
        out.append(f'<stop offset="{offset:.3f}" stop-color="{colour}" stop-opacity="{_num(opacity)}"/>')
    return "".join(out)


# ---- shapes --------------------------------------------------------------------------------------------------


def rect(x, y, w, h, fill, radius=0, stroke=None, width=2, opacity=1) -> str:
    return (
        f'<rect x="{_num(x)}" y="{_num(y)}" width="{_num(w)}" height="{_num(h)}" rx="{_num(radius)}"'
        f"{_paint(fill, stroke, width, opacity)}/>"
    )


def ellipse(cx, cy, rx, ry, fill, stroke=None, width=2, opacity=1) -> str:
    return f'<ellipse cx="{_num(cx)}" cy="{_num(cy)}" rx="{_num(rx)}" ry="{_num(ry)}"{_paint(fill, stroke, width, opacity)}/>'


def circle(cx, cy, r, fill, stroke=None, width=2, opacity=1) -> str:
    return ellipse(cx, cy, r, r, fill, stroke, width, opacity)


def path(d: str, fill, stroke=None, width=2, opacity=1) -> str:
    return f'<path d="{d}"{_paint(fill, stroke, width, opacity)}/>'


def stroke(d: str, colour: str, width=2, opacity=1, dash: str | None = None) -> str:
    extra = f' stroke-dasharray="{dash}"' if dash else ""
    return f'<path d="{d}"{_paint(None, colour, width, opacity)}{extra}/>'


def group(shapes: str, x=0.0, y=0.0, scale=1.0, rotate=0.0, mirror=False, opacity=1.0) -> str:
    sx = -scale if mirror else scale
    transform = f"translate({_num(x)},{_num(y)}) rotate({_num(rotate)}) scale({_num(sx)},{_num(scale)})"
    alpha = f' opacity="{_num(opacity)}"' if opacity != 1 else ""
    return f'<g transform="{transform}"{alpha}>{shapes}</g>'


def matrix(shapes: str, a, b, c, d, e, f) -> str:
    return f'<g transform="matrix({_num(a)},{_num(b)},{_num(c)},{_num(d)},{_num(e)},{_num(f)})">{shapes}</g>'


# ---- path builders ------------------------------------------------------------------------------------------


def polygon(points, close=True) -> str:
    return "M" + "L".join(f"{_num(x)},{_num(y)}" for x, y in points) + ("Z" if close else "")


def rounded_rect(x, y, w, h, r) -> str:
    r = min(r, w / 2, h / 2)
    return (
        f"M{_num(x + r)},{_num(y)}h{_num(w - 2 * r)}a{_num(r)},{_num(r)} 0 0 1 {_num(r)},{_num(r)}"
        f"v{_num(h - 2 * r)}a{_num(r)},{_num(r)} 0 0 1 {_num(-r)},{_num(r)}h{_num(2 * r - w)}"
        f"a{_num(r)},{_num(r)} 0 0 1 {_num(-r)},{_num(-r)}v{_num(2 * r - h)}a{_num(r)},{_num(r)} 0 0 1 {_num(r)},{_num(-r)}Z"
    )


def ellipse_path(cx, cy, rx, ry=None) -> str:
    ry = rx if ry is None else ry
    return f"M{_num(cx - rx)},{_num(cy)}a{_num(rx)},{_num(ry)} 0 1 1 {_num(2 * rx)},0a{_num(rx)},{_num(ry)} 0 1 1 {_num(-2 * rx)},0Z"


def scalloped(cx, cy, rx, ry, bumps, phase=0.0, depth=0.58) -> str:
    """A scalloped ellipse: trees, curls, flowers, badges."""
    pts = [
        (cx + rx * math.cos(phase + i * 2 * math.pi / bumps), cy + ry * math.sin(phase + i * 2 * math.pi / bumps))
        for i in range(bumps + 1)
    ]
    d = f"M{_num(pts[0][0])},{_num(pts[0][1])}"
    for p, q in zip(pts, pts[1:]):
        r = math.dist(p, q) * depth
        d += f"A{_num(r)},{_num(r)} 0 0 1 {_num(q[0])},{_num(q[1])}"
    return d + "Z"


def star(outer, inner, points=5) -> str:
    return polygon(
        [
            ((inner if i % 2 else outer) * math.sin(i * math.pi / points), -(inner if i % 2 else outer) * math.cos(i * math.pi / points))
            for i in range(2 * points)
        ]
    )


HEART = "M0,17C-26,0 -21,-18 -9,-18C-4,-18 -1,-15 0,-11C1,-15 4,-18 9,-18C21,-18 26,0 0,17Z"
