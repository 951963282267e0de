"""Head-and-shoulder busts of the cast for the dialogue portraits: an employee's own face and hair from the
catalogue, over the staff top, or a guest's own clothes. The head is the rig's, a little larger and tilted."""

from __future__ import annotations

from dataclasses import dataclass

from .. import colour, palette, svg
from .body import HEAD_OUTLINE
from .expressions import expressive_face
from .hair import front_layers
from .look import FaceLook, HairLook
from .shapes import line, shaded

SHOULDERS = "M-70,112C-70,74 -44,58 2,58C46,58 72,74 72,112Z"


@dataclass(frozen=True)
class Bust:
    """Who a portrait shows and what they wear: "staff" is the salon's teal top with white straps, "dress" a guest's
    neckline in its own colour with a necklace of the accent colour."""

    face: FaceLook
    hair: HairLook
    clothes: str = "staff"
    colour: str = palette.TEAL
    accent: str = palette.WHITE


def _ear(d: svg.Drawing, x: float, look: FaceLook) -> str:
    out = shaded(d, svg.ellipse_path(x, 12, 8, 9.5), look.skin, 1.5, 1.8)
    out += svg.stroke(f"M{x + 2},8q-5,2 -1,8", colour.shade(look.skin, 0.7), 1.8)
    if look.earrings:
        out += svg.circle(x, 26, 5, None, colour.shade(look.earrings, 0.5), 4) + svg.circle(
            x, 26, 5, None, look.earrings, 2.2
        )
    return out


def _clothes(d: svg.Drawing, bust: Bust) -> str:
    skin = bust.face.skin
    neck = shaded(d, svg.rounded_rect(-12, 26, 26, 40, 9), colour.shade(skin, 0.2), 2, 1.8)
    if bust.clothes == "staff":
        v = svg.path("M-20,60Q2,84 24,60Q2,70 -20,60Z", colour.shade(skin, 0.3))
        straps = svg.stroke("M-34,66L-14,112M38,66L18,112", palette.WHITE, 9, 0.95)
        straps += svg.stroke("M-34,66L-14,112M38,66L18,112", colour.shade(palette.WHITE, 0.25), 1.4)
        tag = svg.rect(30, 82, 22, 10, palette.WHITE, 3, line(palette.WHITE), 1.4) + svg.rect(
            33, 85, 10, 3, palette.ROSE, 1.5
        )
        top = shaded(d, SHOULDERS, bust.colour, 4, 2.4, v + straps + tag)
    else:
        neckline = "M-30,60Q2,98 34,60Z"
        chain = svg.stroke("M-22,64Q2,90 26,64", bust.accent, 2.6) + svg.circle(
            2, 80, 4.5, bust.accent, line(bust.accent), 1.4
        )
        shine = svg.stroke("M-52,80Q-40,68 -24,66", palette.WHITE, 3.5, 0.45)
        top = shaded(d, SHOULDERS, bust.colour, 4, 2.4, svg.path(neckline, colour.shade(skin, 0.25)) + chain + shine)
    return neck + top


def bust(d: svg.Drawing, who: Bust, mood: str) -> str:
    """The bust around the head centre at the origin; the shoulders reach 112 below it."""
    back, front = front_layers(d, who.hair)
    head = back
    head += shaded(d, HEAD_OUTLINE, who.face.skin, 3, 2)
    head += _ear(d, -42, who.face)
    head += expressive_face(d, who.face, mood) + front
    return _clothes(d, who) + svg.group(head, 0, 0, rotate=-4)
