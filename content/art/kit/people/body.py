"""Bare limbs, neck and head in one skin tone: the parts a body skin and a face skin provide."""

from __future__ import annotations

from .. import colour, svg
from . import figure
from .figure import part_sprite
from .shapes import hand, line, shaded, soft_shadow, tube

HEAD_OUTLINE = (
    "M-45,-6C-45,-34 -26,-46 1,-46C29,-46 46,-32 46,-6C46,2 48,8 47,15" "C45,33 27,42 7,42C-22,42 -45,28 -45,-6Z"
)
LEG_WIDTH = 11.5
ARM_WIDTH = 9.5


def thigh(name: str, skin: str):
    return part_sprite(name, lambda d: tube(f"M0,-2L0,{figure.THIGH_LENGTH + 2}", skin, LEG_WIDTH), (-9, -9, 9, 32))


def shin(name: str, skin: str):
    return part_sprite(name, lambda d: tube(f"M0,0L0,{figure.SHIN_LENGTH + 1}", skin, LEG_WIDTH - 0.5), (-9, -8, 9, 31))


def upper_arm(name: str, skin: str):
    return part_sprite(
        name, lambda d: tube(f"M0,0Q0.5,9 0,{figure.UPPER_ARM_LENGTH}", skin, ARM_WIDTH), (-8, -8, 8, 27)
    )


def forearm(name: str, skin: str):
    """Forearm with the hand at its end; the thumb is on the side toward the viewer."""

    def draw(d):
        return tube(f"M0,0L0,{figure.FOREARM_LENGTH}", skin, ARM_WIDTH - 0.5) + svg.group(
            hand(d, skin, 1), 0, figure.FOREARM_LENGTH + 3
        )

    return part_sprite(name, draw, (-10, -8, 12, 31))


def collar(name: str, skin: str):
    """The skin showing at the neckline, drawn over the top."""
    return part_sprite(
        name, lambda d: svg.ellipse(3, 0, 10, 9, colour.shade(skin, 0.4), line(skin), 1.4), (-8, -10, 14, 10)
    )


def head(name: str, skin: str, back: bool = False):
    def draw(d):
        return shaded(d, HEAD_OUTLINE, skin, 3, 2)

    return part_sprite(name, draw, (-46, -47, 48, 43))


def ears(name: str, skin: str, back: bool, earring: str | None):
    """The far ear for the front view, the near one for the back view, with an optional hoop."""
    x = 36 if back else -42

    def draw(d):
        s = shaded(d, svg.ellipse_path(x, 12, 8, 9.5), skin, 1.5) + svg.stroke(
            f"M{x + 2},8q-5,2 -1,8", colour.shade(skin, 0.7), 1.8
        )
        if earring:
            s += svg.circle(x, 26, 5, None, colour.shade(earring, 0.5), 4) + svg.circle(x, 26, 5, None, earring, 2.2)
        return s

    return part_sprite(name, draw, (x - 10, 1, x + 10, 33))


def contact_shadow(name: str):
    """The soft plum shadow on the floor under a character."""
    return part_sprite(name, lambda d: soft_shadow(d, 0, 0, 40, 12), (-40, -12, 40, 12))


def shoulders(name: str, skin: str):
    """Bare shoulders and neck, for sitting in water with a towel round the chest."""
    outline = "M-27,-30Q-27,-46 -12,-48H14Q29,-46 29,-30L27,-14H-25Z"
    return part_sprite(name, lambda d: shaded(d, outline, skin, 3, 2), (-30, -50, 32, -12))
