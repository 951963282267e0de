"""Small flat props drawn upright at a point: bottles, flowers, leaves, plants, sparkles, fish."""

from __future__ import annotations

import math

from .. import colour, palette, svg
from .stage import Stage

POLISH = (palette.ROSE, palette.CORAL, palette.GOLD, palette.TEAL, palette.VIOLET, palette.ALERT, palette.SKY, palette.BERRY)
LEAF = "#5FBF77"


def bottle(c: str, kind: int = 0) -> str:
    """0 nail polish, 1 pump bottle, 2 jar."""
    if kind == 0:
        return svg.rect(-2.5, -21, 5, 10, palette.INK, 1.5) + svg.rect(-6, -12, 12, 12, c, 4) + svg.rect(-4, -10, 2.4, 6, "#FFFFFF", 1, opacity=0.75)
    if kind == 1:
        return (
            svg.rect(-2, -30, 4, 7, palette.WHITE) + svg.rect(-2, -32, 9, 3.5, palette.WHITE, 1.5) + svg.rect(-6.5, -25, 13, 25, c, 4)
            + svg.rect(2.5, -23, 4, 22, colour.shade(c, 0.36), 2) + svg.rect(-4, -17, 8, 9, palette.WHITE, 2)
        )
    return svg.rect(-8, -12, 16, 12, c, 3) + svg.rect(-9, -16, 18, 5, palette.GOLD, 2) + svg.rect(-5, -9, 10, 5, palette.WHITE, 1.5)


def flower(c: str, r: float = 6) -> str:
    return svg.path(svg.scalloped(0, 0, r, r, 5, 0, 0.52), c) + svg.circle(0, 0, r * 0.35, palette.GOLD)


def leaf(c: str, length=56, width=15) -> str:
    n, w = length, width
    return (
        svg.path(f"M0,0C{-w * 1.3},{-n * 0.35} {-w},{-n * 0.8} 0,{-n}C{w},{-n * 0.8} {w * 1.3},{-n * 0.35} 0,0Z", c)
        + svg.path(f"M0,0L0,{-n}C{w},{-n * 0.8} {w * 1.3},{-n * 0.35} 0,0Z", colour.shade(c, 0.3))
        + svg.stroke(f"M0,-4V{-n * 0.8}", colour.lighten(c, 0.4), 1.3)
    )


def potted_plant(stage: Stage, pot: str, scale: float = 1.0) -> str:
    """A leafy plant in a round pot, drawn standing on (0, 0)."""
    s = stage.blob("M-21,-34H21L17,-4C12,6 -12,6 -17,-4Z", pot, 7, 0, svg.stroke("M-20,-19Q0,-8 20,-19", colour.lighten(pot, 0.7), 3))
    s += svg.ellipse(0, -34, 22, 10, colour.lighten(pot, 0.45)) + svg.ellipse(0, -33, 17, 7, "#7C4A48")
    for angle, stem, tone in ((-52, 12, 0), (50, 12, 0), (-16, 34, 0), (20, 30, 0), (-34, 18, 1), (36, 16, 1), (2, 14, 2)):
        c = [colour.shade(LEAF, 0.45), LEAF, colour.mix(LEAF, "#D8F58A", 0.45)][tone]
        s += svg.group(svg.stroke(f"M0,0V{-stem - 4}", colour.shade(LEAF, 0.7), 2.6) + svg.group(leaf(c, 50), 0, -stem), 0, -33, rotate=angle)
    return svg.group(s, scale=scale)


def vase_of_flowers(stage: Stage, c: str, scale=1.0) -> str:
    s = svg.stroke("M0,-16L-10,-34M0,-16V-42M0,-16L11,-33", colour.shade(LEAF, 0.4), 2)
    s += stage.blob("M-5,-22H5C4,-14 13,-12 9,-2Q0,4 -9,-2C-13,-12 -4,-14 -5,-22Z", c, 3, 0)
    s += svg.group(flower(palette.ROSE), -11, -35) + svg.group(flower(palette.CORAL), 11, -33) + svg.group(flower(palette.WHITE), 0, -44)
    return svg.group(s, scale=scale)


def sparkle(x, y, r, c="#FFFFFF", opacity=1.0) -> str:
    d = "M0,-10Q1.5,-1.5 10,0Q1.5,1.5 0,10Q-1.5,1.5 -10,0Q-1.5,-1.5 0,-10Z"
    return svg.group(svg.path(d, c), x, y, scale=r / 10, opacity=opacity)


def fish(c: str, mirror=False) -> str:
    body = svg.path("M-9,0Q-2,-7 8,0Q-2,7 -9,0ZM8,0L14,-5V5Z", c) + svg.circle(-4, -1, 1.2, palette.INK)
    return svg.group(body, mirror=mirror)


def bow(c: str) -> str:
    return svg.path("M0,0C-10,-10 -16,-2 -14,4C-12,9 -4,5 0,0C4,5 12,9 14,4C16,-2 10,-10 0,0Z", c, colour.outline(c), 1.5) + svg.circle(0, 0, 3.5, colour.shade(c, 0.4))


def crown(c: str) -> str:
    return svg.path("M-12,0L-14,-14L-6,-7L0,-17L6,-7L14,-14L12,0Z", c, colour.outline(c), 1.5) + svg.circle(0, -4, 2.4, palette.ROSE)


def heart(c: str, scale=1.0) -> str:
    return svg.group(svg.path(svg.HEART, c, colour.outline(c), 2), scale=scale)


def towel_roll(c: str) -> str:
    return svg.ellipse(0, -6, 12, 7, c) + svg.ellipse(-7, -6, 5, 6, colour.lighten(c, 0.4)) + svg.circle(-7, -6, 2, colour.shade(c, 0.3))


def glow(stage: Stage, r: float, c="#FFF3B8", opacity=0.8) -> str:
    return svg.circle(0, 0, r, stage.glow(c, opacity))


def bulbs(stage: Stage, points) -> str:
    return "".join(svg.group(glow(stage, 11, "#FFF9D0", 0.95) + svg.circle(0, 0, 4.2, "#FFFFFF"), x, y) for x, y in points)


def ring_points(cx, cy, rx, ry, count, start=math.pi, end=2 * math.pi):
    return [(cx + rx * math.cos(start + (end - start) * i / (count - 1)), cy + ry * math.sin(start + (end - start) * i / (count - 1))) for i in range(count)]
