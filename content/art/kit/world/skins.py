"""The four skin types of areas and equipment, and how each turns one base colour into a set of tones."""

from __future__ import annotations

from dataclasses import dataclass

from .. import colour, palette

# The skin types, as the game names them (the order is the enumeration's).
SKIN_TYPES = ("default", "recolor", "white_gold", "pomella")
# How a decor variant's id ends: the class id, "_" and this.
DECOR_SUFFIXES = {"recolor": "Recolor", "white_gold": "WhiteGold", "pomella": "Pomella"}

GOLD_TRIM = palette.GOLD
CHROME = "#D9D6EE"  # a lilac-tinted chrome: no neutral grey in this world
POMELLA_RED = "#E8506E"
POMELLA_LEAF = "#7CCB7A"


@dataclass(frozen=True)
class Tones:
    """The colours one skin gives a piece: body (frame, cabinet), soft (cushions, wallpaper), trim (metal),
    accent (small details) and light (tops, ceramics)."""

    body: str
    soft: str
    trim: str
    accent: str
    light: str


def tones(skin: str, base: str, alternative: str) -> Tones:
    """Tones of a piece whose default colour is base and whose recoloured skin is alternative."""
    if skin == "default":
        return Tones(base, colour.lighten(base, 0.25), GOLD_TRIM, colour.shade(base, 0.6), palette.WHITE)
    if skin == "recolor":
        return Tones(alternative, colour.lighten(alternative, 0.25), CHROME, colour.shade(alternative, 0.6), palette.WHITE)
    if skin == "white_gold":
        return Tones(palette.WHITE, "#FFF2DC", GOLD_TRIM, "#E8A92E", palette.CREAM)
    if skin == "pomella":
        return Tones(POMELLA_RED, palette.BLUSH, "#F6B26B", POMELLA_LEAF, "#FFF1F0")
    raise ValueError(f"unknown skin type {skin!r}")


# The recoloured hue of a decor piece drawn in one base colour: a neighbour that still suits its room.
_PARTNERS = {
    palette.ROSE: palette.MINT,
    palette.BERRY: palette.TEAL,
    palette.BLUSH: palette.LILAC,
    palette.CORAL: palette.SKY,
    palette.MINT: palette.LILAC,
    palette.TEAL: palette.ROSE,
    palette.SKY: palette.CORAL,
    palette.LILAC: palette.MINT,
    palette.VIOLET: palette.GOLD,
    palette.GOLD: palette.VIOLET,
    palette.WOOD: palette.LILAC,
    palette.WHITE: palette.BLUSH,
    CHROME: palette.GOLD,
}


def partner(base: str) -> str:
    return _PARTNERS.get(base, colour.mix(base, palette.LILAC, 0.5))


def sheet_for(group: str, skin: str) -> str:
    """The sheet that holds a group's pictures in one skin type: the default look is in the group's own sheet,
    each other type in a sheet of its own, loaded only once a piece wears it."""
    return group if skin == "default" else f"{group}_{skin}"
