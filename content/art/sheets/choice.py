"""White, tintable pieces of the first-run choice's slots: "choice:card" (the slot's body), "choice:frame" (its
rim, drawn over the art) and "choice:label" (the name plate). The slots colour them by state."""

from kit import palette, svg
from kit.ui import base


def _card(d: svg.Drawing) -> str:
    body = svg.rounded_rect(4, 4, 152, 152, 40)
    out = base.drop(body, 6, 0.18)
    out += svg.path(body, d.vertical(palette.WHITE, palette.WHITE))
    return out + svg.path(svg.rounded_rect(14, 12, 132, 40, 20), palette.WHITE, opacity=0.5)


def _frame(d: svg.Drawing) -> str:
    ring = svg.rounded_rect(5, 5, 150, 150, 36) + svg.rounded_rect(17, 17, 126, 126, 26)
    return f'<path d="{ring}" fill="{palette.WHITE}" fill-rule="evenodd"/>'


def _label(d: svg.Drawing) -> str:
    return svg.path(svg.rounded_rect(3, 3, 154, 66, 33), palette.WHITE)


def sprites():
    yield base.sprite("card", 160, 160, _card, border=(48, 48, 48, 48))
    yield base.sprite("frame", 160, 160, _frame, border=(44, 44, 44, 44))
    yield base.sprite("label", 160, 72, _label, border=(36, 34, 36, 34))
