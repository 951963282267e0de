"""Gems lying on the salon floor: a single gem resting on its shadow, and a bunch of them heaped together."""

from __future__ import annotations

from kit import palette, svg
from kit.ui import base, currency


def _shadow(d: svg.Drawing, rx: float, ry: float) -> str:
    return d.blurred(svg.ellipse(0, 0, rx, ry, palette.SHADOW, opacity=0.3), 3)


def _gem(d: svg.Drawing) -> str:
    body = svg.group(_shadow(d, 26, 9), 0, 38)
    body += svg.group(currency.gem(d, 36), 0, -2, rotate=-8)
    body += base.glint(24, -30, 7)
    return body


def _bunch(d: svg.Drawing) -> str:
    body = svg.group(_shadow(d, 44, 12), 0, 36)
    for x, y, r, turn in ((-24, 14, 24, -18), (24, 14, 24, 16), (0, 18, 26, 4), (-12, -8, 26, -8), (14, -10, 24, 12),
                          (0, -28, 24, 0)):
        body += svg.group(currency.gem(d, r), x, y, rotate=turn)
    body += base.glint(-30, -30, 8) + base.glint(34, -20, 6)
    return body


def sprites():
    return [base.framed("gem", 128, _gem), base.framed("bunch", 192, _bunch)]
