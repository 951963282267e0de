"""Colour arithmetic: every tone of a thing is derived from its one base colour."""

from . import palette


def to_rgb(colour: str) -> tuple[int, int, int]:
    return tuple(int(colour[i : i + 2], 16) for i in (1, 3, 5))


def to_hex(rgb) -> str:
    return "#%02X%02X%02X" % tuple(max(0, min(255, round(c))) for c in rgb)


def mix(a: str, b: str, t: float) -> str:
    """The colour t of the way from a to b."""
    return to_hex([p + (q - p) * t for p, q in zip(to_rgb(a), to_rgb(b))])


def multiply(a: str, b: str) -> str:
    return to_hex([p * q / 255 for p, q in zip(to_rgb(a), to_rgb(b))])


def lighten(colour: str, amount: float = 0.32) -> str:
    """A lit top: toward the warm highlight."""
    return mix(colour, palette.HIGHLIGHT, amount)


def _family_tint(colour: str) -> str:
    r, g, b = to_rgb(colour)
    if r > b + 40 and g > b:
        return palette.SHADE_TINT_WARM
    if g > r + 20:
        return palette.SHADE_TINT_COOL
    return palette.SHADE_TINT


def shade(colour: str, amount: float = 0.5) -> str:
    """A face turned from the light: multiplied toward a plum, rust or blue tint by colour family."""
    return mix(colour, multiply(colour, _family_tint(colour)), amount)


def outline(colour: str, darkness: float = 1.4) -> str:
    """The outline of a fill: the fill darkened. Furniture 1.4, characters 1.6, UI 3."""
    amount = min(1.0, 0.35 * darkness)
    dark = mix(shade(colour, 1.0), palette.INK, min(1.0, 0.18 * darkness))
    return mix(colour, dark, min(1.0, amount + 0.25))
