"""The parameters of a look. Every skin tone, hair style, hair colour and garment is one of these values."""

from __future__ import annotations

from dataclasses import dataclass

from .. import palette

SEXES = ("female", "male")
RACES = ("euro", "asian", "afro")  # index-aligned with the customers' bodies and faces
RACE_SKIN = {"euro": palette.SKIN_TONES[0], "asian": palette.SKIN_TONES[2], "afro": palette.SKIN_TONES[4]}
RACE_EYES = {"euro": "#5C9FE0", "asian": "#8A5A3C", "afro": "#6E4230"}

HAIR_STYLES = ("undercut", "pot", "beam", "bob", "african", "dreadlocks")
HAIR_COLOURS = {
    "black": "#3E2834",
    "brown": "#7B4636",
    "auburn": "#A8503A",
    "ginger": "#EE7A3E",
    "blonde": "#FAD06A",
    "silver": "#DAD3EC",
    "pink": "#FF86B4",
    "lilac": "#A886EE",
}


@dataclass(frozen=True)
class FaceLook:
    sex: str
    skin: str
    eyes: str = "#A8663C"
    brows: str = "#5E3434"
    earrings: str | None = None  # a metal colour, or none
    beard: str | None = None  # a hair colour, or none
    glasses: str | None = None  # a frame colour, or none
    freckles: bool = False


@dataclass(frozen=True)
class HairLook:
    style: str
    colour: str
    tie: str = palette.ROSE  # hair band, bun ring or clip


@dataclass(frozen=True)
class TopLook:
    kind: str  # tee, stripes, jacket, blouse, knit, staff
    colour: str
    accent: str = palette.WHITE  # stripes, lapels, collar
    long_sleeves: bool = False


@dataclass(frozen=True)
class BottomLook:
    kind: str  # trousers, shorts, skirt
    colour: str
    shoes: str = palette.WHITE
    dots: bool = False
    belt: str | None = None
