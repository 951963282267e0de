"""The pictures of equipment that moves while it serves: the solarium opening into its glow or closing as a standing
booth, the hydromassage bath's water and bubbles, and the fish pool's water and fish.

Each picture shares its piece's pivot (the centre of the footprint on the floor), so a skeleton hangs them at its
origin and moves them from there. The solarium's shell takes the skin's tones; water, bubbles and fish are the same
in every skin and live on one sheet of their own.
"""

from __future__ import annotations

from .. import colour, palette, svg
from ..sprite import Sprite
from .equipment import item
from .skins import tones
from .stage import Stage, stage_for

UV_LIGHT = "#B9A8FF"  # the tanning tubes: lilac, never neutral
WATER = "#F4FBFF"  # drawn pale, tinted by the skeleton's slot colour
BOOTH_HEIGHT = 230
LID_LIFT = (-30, 70)  # pixels left and up that the lid rises while someone tans


def _solarium_stage() -> Stage:
    piece = item("Solarium")
    return stage_for(piece.w, piece.d, BOOTH_HEIGHT + 20)


def solarium_sprites(skin: str):
    """The solarium's shell in one skin type, split for its two services: the bed and its lid (lifted over the
    tanner), the light between them, and the standing booth's back, light and glass front."""
    piece = item("Solarium")
    t = tones(skin, piece.base, piece.alternative)
    prefix = f"Solarium/{skin}"

    s = _solarium_stage()
    bed = s.contact_shadow(-0.6, -1.15, 1.2, 2.3) + s.box(-0.55, -1.1, 1.1, 2.2, 0, 34, t.body, 0.45)
    tubes = "".join(svg.rect(14, y, 42, 5, UV_LIGHT, 2) for y in range(18, 130, 14))
    bed += s.on_floor(svg.path(svg.rounded_rect(6, 6, 58, 128, 26), "#E6E0FF") + tubes, -0.55, -1.1, 34)
    yield s.sprite(f"{prefix}/bed", bed)

    s = _solarium_stage()
    lid = s.box(-0.6, -1.15, 1.2, 2.3, 48, 26, t.body, 0.55, colour.lighten(t.body, 0.2))
    vents = "".join(svg.rect(8 + k * 16, -19, 10, 8, "#A9F0FF", 2, colour.shade(t.body, 0.4), 1) for k in range(4))
    lid += s.on_y_wall(vents, 0.6, 0.5, 48) + s.on_y_wall(svg.rect(14, -3, 44, 7, t.trim, 3.5, colour.outline(t.trim), 1.2), 0.6, 0.5, 46)
    yield s.sprite(f"{prefix}/lid", lid)

    s = _solarium_stage()
    light = s.on_floor(svg.path(svg.rounded_rect(-10, -10, 90, 160, 40), s.glow(UV_LIGHT, 0.85)), -0.55, -1.1, 40)
    yield s.sprite(f"{prefix}/light", s.blur(light, 6))

    # The struts that hold the lifted lid (the skeleton lifts it by LID_LIFT pixels).
    s = _solarium_stage()
    struts = ""
    for y in (-0.8, 0.8):
        x0, y0 = s.p(-0.55, y, 40)
        d = f"M{x0:.1f},{y0:.1f}L{x0 + LID_LIFT[0]:.1f},{y0 - LID_LIFT[1]:.1f}"
        struts += svg.stroke(d, colour.shade(t.trim, 0.5), 6) + svg.stroke(d, t.trim, 3)
    yield s.sprite(f"{prefix}/struts", struts)

    # The booth: a round cabin on the bed's footprint, tubes inside, a glass front and a lit cap.
    s = _solarium_stage()
    back = s.contact_shadow(-0.7, -0.7, 1.4, 1.4, 0.7) + s.cylinder(0, 0, 0.62, 0, 14, t.body)
    back += s.cylinder(0, 0, 0.56, 14, 4, colour.lighten(t.body, 0.3))
    x0, y0 = s.p(-0.62, 0.62, 0)
    x1, _ = s.p(0.62, -0.62, 0)
    wall = svg.rect(x0, y0 - BOOTH_HEIGHT, x1 - x0, BOOTH_HEIGHT - 12, colour.lighten(t.soft, 0.3), 8)
    back += wall + "".join(svg.rect(x0 + 10 + k * (x1 - x0 - 20) / 5, y0 - BOOTH_HEIGHT + 16, 7, BOOTH_HEIGHT - 44, UV_LIGHT, 3.5) for k in range(6))
    yield s.sprite(f"{prefix}/booth_back", back)

    s = _solarium_stage()
    glow = svg.ellipse((x0 + x1) / 2, y0 - BOOTH_HEIGHT / 2, (x1 - x0) / 2, BOOTH_HEIGHT / 2, s.glow(UV_LIGHT, 0.7))
    yield s.sprite(f"{prefix}/booth_light", glow)

    s = _solarium_stage()
    glass = svg.rect(x0, y0 - BOOTH_HEIGHT, x1 - x0, BOOTH_HEIGHT - 10, "#D8F4FF", 8, colour.outline(t.body), 2.5, opacity=0.28)
    shine = svg.stroke(f"M{x0 + 16},{y0 - BOOTH_HEIGHT + 30}V{y0 - 40}", palette.WHITE, 6, 0.55)
    front = glass + shine
    front += s.cylinder(0, 0, 0.66, BOOTH_HEIGHT - 2, 16, t.body)
    yield s.sprite(f"{prefix}/booth_front", front)


def _small(name: str, size: float, shapes: str) -> Sprite:
    s = Stage(size, size, (size / 2, size / 2))
    return s.sprite(name, shapes)


def shared_sprites():
    """The water, bubbles and fish, the same in every skin."""
    bath = item("HydromassageBath")
    s = stage_for(bath.w, bath.d, bath.height)
    ripples = "".join(svg.stroke(f"M{a},{b}q8,-4 16,0t16,0", palette.WHITE, 2, 0.7) for a, b in ((14, 30), (30, 58), (12, 84)))
    water = svg.path(svg.rounded_rect(2, 2, 72, 110, 32), WATER, opacity=0.72) + ripples
    yield s.sprite("bath/water", s.on_floor(water, -0.6, -0.9, 41))
    yield _small("bath/bubble", 20, svg.circle(10, 10, 7, "#FFFFFF", "#BFE9FB", 1.4, opacity=0.92) + svg.circle(7.5, 7.5, 2, "#FFFFFF"))
    foam = "".join(svg.circle(a, b, r, "#FFFFFF", "#D6F1FB", 1) for a, b, r in ((14, 22, 9), (26, 18, 10), (38, 23, 8), (22, 27, 7), (33, 28, 6)))
    yield _small("bath/foam", 52, foam)
    yield _small("bath/sparkle", 24, svg.group(svg.path(svg.star(10, 3.5, 4), palette.GOLD, colour.outline(palette.GOLD), 1), 12, 12))
    yield _small("bath/petal", 24, svg.path("M4,12Q12,0 20,12Q12,20 4,12Z", palette.ROSE, colour.outline(palette.ROSE), 1.2))

    pool = item("Pilling")
    s = stage_for(pool.w, pool.d, pool.height)
    rings = "".join(svg.circle(0, 0, r, "none", palette.WHITE, 2, 0.45) for r in (18, 34))
    disc = svg.circle(0, 0, 54, "#9BE0FA", opacity=0.55) + rings
    yield s.sprite("pool/water", s.on_floor(disc, 0, 0, 35))
    # A fish seen from above, nose toward +x; the skeleton squashes it onto the floor.
    for name, c in (("coral", palette.CORAL), ("gold", palette.GOLD), ("rose", palette.ROSE), ("sky", palette.SKY)):
        body = svg.path("M14,0Q4,-8 -8,-3L-16,-8L-14,0L-16,8L-8,3Q4,8 14,0Z", c, colour.outline(c), 1.4)
        body += svg.circle(8, -2.5, 1.6, palette.INK) + svg.circle(8, 2.5, 1.6, palette.INK)
        yield _small(f"pool/fish_{name}", 40, svg.group(body, 20, 20, opacity=0.92))
    yield _small("pool/ripple", 48, svg.ellipse(24, 24, 20, 10, "none", palette.WHITE, 2, 0.8))
