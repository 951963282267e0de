"""Effect sprites: rays of shine, sparkles, glow, puff and flash, slider particles and the firefly."""

from __future__ import annotations

import math

from .. import colour, palette, svg
from ..sprite import Sprite
from . import base


def rays(d: svg.Drawing, size: float, count: int = 14, tint: str = palette.WHITE) -> str:
    """Soft wedges from the centre, fading out: the light behind a reward or a stage."""
    c = size / 2
    fade = d.radial([(0, tint, 0.9), (0.45, tint, 0.45), (1, tint, 0)])
    wedges = ""
    for i in range(count):
        a = i * 2 * math.pi / count
        half = math.pi / count * 0.55
        p1 = (c + c * math.cos(a - half), c + c * math.sin(a - half))
        p2 = (c + c * math.cos(a + half), c + c * math.sin(a + half))
        wedges += svg.path(svg.polygon([(c, c), p1, p2]), "#000")
    return d.clipped(wedges, svg.circle(c, c, c, fade))


def all_sprites() -> list[Sprite]:
    def glow(d):
        return svg.circle(
            64, 64, 64, d.radial([(0, palette.WHITE, 0.95), (0.35, "#FFF3B8", 0.6), (1, palette.GOLD, 0)])
        )

    def puff(d):
        fill = colour.mix(palette.WHITE, palette.LILAC, 0.2)
        out = ""
        for i in range(7):
            a = i * 2 * math.pi / 7
            out += svg.circle(64 + 34 * math.cos(a), 64 + 30 * math.sin(a), 24, fill)
        return out + svg.circle(64, 64, 36, palette.WHITE)

    def flash(d):
        return svg.group(base.glint(0, 0, 1, palette.WHITE), 64, 64, 6) + svg.circle(
            64, 64, 20, d.radial([(0, palette.WHITE, 1), (1, palette.WHITE, 0)])
        )

    def firefly(d):
        return svg.circle(24, 24, 24, d.radial([(0, "#FFFBE0", 1), (0.3, "#FFE680", 0.8), (1, palette.GOLD, 0)]))

    def particle(d):
        return base.glint(16, 16, 15, "#FFF3B8") + svg.circle(16, 16, 4, palette.WHITE)

    def swipe(d):
        # The band of light that sweeps across a button: slanted, brightest along its middle.
        band = d.linear([(0, palette.WHITE, 0), (0.5, palette.WHITE, 0.75), (1, palette.WHITE, 0)], x2=1.0, y2=0.0)
        return svg.path(svg.polygon([(34, 0), (80, 0), (46, 200), (0, 200)]), band)

    def snowflake(d):
        # A soft flake with a cold rim, so it reads against the pale street as well as the dark night.
        rim = d.radial([(0, palette.WHITE, 1), (0.55, palette.WHITE, 0.9), (0.8, "#CFE6FF", 0.6), (1, "#CFE6FF", 0)])
        return svg.circle(16, 16, 16, rim)

    return [
        base.sprite("rays", 512, 512, lambda d: rays(d, 512)),
        base.sprite("rays_gold", 512, 512, lambda d: rays(d, 512, 12, "#FFE680")),
        base.sprite("sparkle", 48, 48, lambda d: base.glint(24, 24, 23)),
        base.sprite("sparkle_gold", 48, 48, lambda d: base.glint(24, 24, 23, "#FFF3B8")),
        base.sprite("glow", 128, 128, glow),
        base.sprite("puff", 128, 128, puff),
        base.sprite("flash", 128, 128, flash),
        base.sprite("firefly", 48, 48, firefly),
        base.sprite("slider_particle", 32, 32, particle),
        base.sprite("snowflake", 32, 32, snowflake),
        base.sprite("swipe", 80, 200, swipe),
    ]
