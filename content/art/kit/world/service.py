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
    yield _small("sauna/steam", 56, svg.group(steam_puff(), 28, 28))
    yield from bath_body()
    yield from pool_body()


# ---- the sauna while someone sweats inside ------------------------------------------------------------------------

SAUNA_DOOR = (26, 90, 150)  # the door on the hut's near left face: from and to along the wall, and its height


def sauna_sprites(skin: str):
    """The hut's open doorway in one skin type, glowing and steamy inside, and the bather resting on the bench in
    her towel, softened by the steam. They hang where the closed door is, which hides while someone is inside."""
    piece = item("Sauna")
    t = tones(skin, piece.base, piece.alternative)
    left, right, height = SAUNA_DOOR
    width = right - left
    s = stage_for(piece.w, piece.d, piece.height)
    ember = s.gradient([(0, "#FFE7B0"), (0.7, "#FFB36B"), (1, "#E9875A")])
    inside = svg.rect(left, -height, width, height, ember, 10, colour.shade(t.body, 0.55), 3)
    bench = svg.rect(left + 4, -52, width - 8, 10, colour.shade(t.body, 0.2), 3, colour.shade(t.body, 0.5), 1.5)
    bench += svg.rect(left + 4, -98, width - 8, 8, colour.shade(t.body, 0.1), 3, colour.shade(t.body, 0.5), 1.5)
    stones = "".join(svg.circle(left + 14 + k * 9, -14 - (k % 2) * 4, 6, "#B07A8C", colour.outline("#B07A8C"), 1) for k in range(4))
    bucket = svg.path(f"M{right - 22},-34h16l-2,18h-12Z", t.accent, colour.outline(t.accent), 1.5)
    haze = svg.rect(left, -height, width, height * 0.55, "#FFFFFF", 10, opacity=0.28)
    yield s.sprite(f"Sauna/{skin}/doorway", s.on_x_wall(inside + bench + stones + bucket + haze, -1.0, 1.0))

    s = stage_for(piece.w, piece.d, piece.height)
    cx = left + width / 2
    skin_tone, towel, hair = "#F6C7A6", palette.BLUSH, "#8A5A44"
    line = colour.outline(skin_tone)
    # On the upper bench: knees up, a towel round her, bare shoulders and arms, eyes shut, cheeks glowing.
    legs = svg.path(f"M{cx - 13},-96h26l3,30h-9l-2,-16l-6,16h-9Z", skin_tone, line, 1.5)
    legs += svg.path(f"M{cx - 16},-104h32l2,12h-36Z", towel, colour.outline(towel), 1.5)
    torso = svg.path(f"M{cx - 14},-100Q{cx - 16},-124 {cx - 10},-128H{cx + 10}Q{cx + 16},-124 {cx + 14},-100Z", towel, colour.outline(towel), 1.8)
    torso += svg.stroke(f"M{cx - 12},-118H{cx + 12}", colour.lighten(towel, 0.5), 2.5)
    shoulders = svg.path(f"M{cx - 11},-128Q{cx},-134 {cx + 11},-128Z", skin_tone, line, 1.4)
    arms = svg.stroke(f"M{cx - 12},-126q-7,10 -2,22", line, 6.5) + svg.stroke(f"M{cx - 12},-126q-7,10 -2,22", skin_tone, 4)
    arms += svg.stroke(f"M{cx + 12},-126q7,10 2,22", line, 6.5) + svg.stroke(f"M{cx + 12},-126q7,10 2,22", skin_tone, 4)
    head = svg.circle(cx, -143, 12, skin_tone, line, 1.8)
    bun = svg.circle(cx + 2, -158, 6.5, hair, colour.outline(hair), 1.4) + svg.path(f"M{cx - 12},-145Q{cx - 11},-158 {cx},-157Q{cx + 12},-157 {cx + 12},-145Q{cx + 4},-151 {cx - 12},-145Z", hair, colour.outline(hair), 1.4)
    face = svg.stroke(f"M{cx - 7},-141q3,2 5,0M{cx + 2},-141q3,2 5,0", palette.INK, 1.6) + svg.stroke(f"M{cx - 2},-135q2,1.5 4,0", palette.BERRY, 1.4)
    face += svg.circle(cx - 8, -137, 3, palette.ROSE, opacity=0.55) + svg.circle(cx + 8, -137, 3, palette.ROSE, opacity=0.55)
    # She sits upright in the doorway, not flat on the wall: her middle goes where the door's middle is.
    x0, y0 = s.p(-1.0, 1.0, 0)
    bather = svg.group(legs + torso + arms + shoulders + head + bun + face, x0, y0 + cx / 2, opacity=0.9)
    yield s.sprite(f"Sauna/{skin}/bather", bather)


def steam_puff() -> str:
    return "".join(svg.circle(a, b, r, "#FFFFFF", "#F1E6F5", 1.2, 0.9) for a, b, r in ((-10, 2, 9), (2, -4, 11), (13, 3, 8), (1, 6, 8)))


# ---- bodies under the water -----------------------------------------------------------------------------------------


def foam_mound(rx: float, ry: float) -> str:
    """A heap of bubble-bath foam, wider than high: a soft outline round puffs of several sizes, a few loose bubbles."""
    puffs = ((-0.75, 0.1, 0.42), (-0.4, -0.35, 0.55), (0.0, -0.5, 0.62), (0.42, -0.3, 0.55), (0.78, 0.12, 0.4),
             (-0.2, 0.25, 0.5), (0.3, 0.3, 0.48))
    edge = "".join(svg.circle(u * rx, v * ry * 1.6, r * ry * 1.5, "#CBEAF6") for u, v, r in puffs)
    body = "".join(svg.circle(u * rx, v * ry * 1.6 - 1.5, r * ry * 1.5 - 1.5, "#FFFFFF") for u, v, r in puffs)
    shine = "".join(svg.circle(u * rx - 3, v * ry * 1.6 - r * ry * 0.6, 2.4, "#EAF8FF") for u, v, r in puffs[1:4])
    loose = "".join(svg.circle(a * rx, b * ry, 2.6, "#FFFFFF", "#CBEAF6", 1) for a, b in ((-0.9, -1.3), (0.5, -1.7), (1.0, -0.8)))
    return edge + body + shine + loose


def bath_body():
    """The foam a bather sinks into up to the chin: it hides the body below the towel, over the water's surface."""
    bath = item("HydromassageBath")
    s = stage_for(bath.w, bath.d, bath.height)
    yield s.sprite("bath/body_foam", s.at(foam_mound(40, 14), 0.05, 0.1, 50))


def pool_body():
    """The near half of the pool's water again, with a ring of foam, over a bather soaking in the middle."""
    pool = item("Pilling")
    s = stage_for(pool.w, pool.d, pool.height)
    # The water disc is 54 floor units round: on screen an ellipse 76 by 38, of which the lower half is near.
    near = svg.path("M-76,0A76,38 0 0 0 76,0Z", "#9BE0FA", opacity=0.72)
    near += svg.stroke("M-50,16q25,12 50,10t50,-10", palette.WHITE, 2.5, 0.6)
    yield s.sprite("pool/body_water", s.at(near, 0, 0, 35) + s.at(foam_mound(30, 9), 0, 0, 36))
