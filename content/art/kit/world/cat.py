"""The salon cat that lives in the cat bed, drawn as the parts its skeleton moves: the curled body, the head
(eyes open, and shut for blinks and sleep), the tail and the paw it licks. Pixels at the reference size; each part
is drawn around the point its bone holds."""

from __future__ import annotations

from .. import colour, palette, svg
from ..effects import line, shaded

FUR = palette.CORAL
BELLY = colour.mix(palette.CORAL, palette.CREAM, 0.65)
EAR = palette.BLUSH


def body(d: svg.Drawing) -> str:
    """The loaf, bottom centre at the origin: back to the right, tucked front paws at the lower left."""
    loaf = "M-30,0Q-34,-26 -8,-31Q22,-36 31,-14Q35,0 24,0Z"
    out = shaded(d, loaf, FUR, 3, 1.8, svg.path("M-24,-2Q-22,-18 -6,-18Q4,-12 2,0Z", BELLY))
    for x in (-22, -10):
        out += shaded(d, svg.ellipse_path(x, -2, 6, 4), BELLY, 1, 1.4)
    out += svg.stroke("M6,-26q6,4 14,2M10,-18q6,4 14,2", colour.shade(FUR, 0.6), 1.6, 0.7)
    return out


def head(d: svg.Drawing, awake: bool) -> str:
    """The head, its chin at the origin: ears, big low eyes with catchlights (or closed arcs), a pink nose."""
    face = "M-17,-6Q-20,-20 -14,-27L-13,-38L-4,-30Q0,-31 4,-30L13,-38L14,-27Q20,-20 17,-6Q12,2 0,2Q-12,2 -17,-6Z"
    out = shaded(d, face, FUR, 2, 1.8)
    out += svg.path("M-12,-33L-11,-28L-7,-30Z", EAR) + svg.path("M12,-33L11,-28L7,-30Z", EAR)
    out += svg.path("M-8,-4Q0,-12 8,-4Q4,1 0,1Q-4,1 -8,-4Z", BELLY)
    if awake:
        for x in (-7, 7):
            out += (
                svg.ellipse(x, -15, 3.4, 4.2, palette.INK)
                + svg.circle(x - 1.2, -16.6, 1.3, palette.WHITE)
                + svg.circle(x + 1, -13.8, 0.6, palette.WHITE)
            )
    else:
        out += svg.stroke("M-10,-14q3,3 6,0M4,-14q3,3 6,0", palette.INK, 1.6)
    out += svg.path("M-2,-8H2L0,-5.5Z", palette.BERRY)
    out += svg.ellipse(-11, -8, 3, 1.8, palette.ROSE, opacity=0.5) + svg.ellipse(
        11, -8, 3, 1.8, palette.ROSE, opacity=0.5
    )
    out += svg.stroke("M-5,-6L-16,-8M-5,-5L-15,-2M5,-6L16,-8M5,-5L15,-2", colour.shade(FUR, 0.7), 0.9, 0.8)
    return out


def tail(d: svg.Drawing) -> str:
    """The tail from its root at the origin, curling up to a cream tip."""
    curve = "M0,0C10,-2 22,-6 26,-18"
    out = svg.stroke(curve, line(FUR), 9) + svg.stroke(curve, FUR, 6)
    return out + svg.circle(26, -18, 3.2, BELLY, line(FUR), 1.2)


def paw(d: svg.Drawing) -> str:
    """The front paw raised to be licked, hanging from its shoulder at the origin."""
    leg = "M-4,0V10Q-5,15 0,15Q5,15 4,10V0Z"
    return shaded(d, leg, FUR, 1, 1.4) + svg.ellipse(0, 13, 3.4, 2.2, BELLY)


CAT_MOODS = ("default", "smile", "anger", "sadness", "wondering", "wink", "closed_eyes", "lovely", "suspect", "yawn")


def _cat_eye(x: float, kind: str) -> str:
    """One eye of the portrait's head, at (x, -15)."""
    if kind in ("happy", "shut"):
        curve = -3.2 if kind == "happy" else 2.6
        return svg.stroke(f"M{x - 3.6},-14.5q3.6,{curve} 7.2,0", palette.INK, 1.6)
    if kind == "heart":
        h = f"M{x},-11C{x - 5.5},-15 {x - 4},-19.5 {x},-17C{x + 4},-19.5 {x + 5.5},-15 {x},-11Z"
        return svg.path(h, palette.BERRY, line(palette.BERRY), 0.8)
    ry = {"open": 4.2, "wide": 5, "lidded": 2.4, "sad": 4.2}[kind]
    eye = svg.ellipse(x, -15, 3.4 if kind != "wide" else 4, ry, palette.INK)
    eye += svg.circle(x - 1.2, -15 - ry * 0.4, 1.3, palette.WHITE) + svg.circle(x + 1, -13.8, 0.6, palette.WHITE)
    if kind == "lidded":
        eye += svg.stroke(f"M{x - 4},-16.6H{x + 4}", colour.shade(FUR, 0.5), 1.6)
    if kind == "sad":
        eye += svg.stroke(
            f"M{x - 3.5},-21.5L{x + 3.5},-23.5" if x > 0 else f"M{x - 3.5},-23.5L{x + 3.5},-21.5", palette.INK, 1.2
        )
    return eye


def portrait(d: svg.Drawing, mood: str) -> str:
    """The cat from the chest up for the dialogue portraits, its chin at the origin, in the head's own units."""
    eyes = {
        "default": ("open", "open"),
        "smile": ("happy", "happy"),
        "anger": ("lidded", "lidded"),
        "sadness": ("sad", "sad"),
        "wondering": ("wide", "wide"),
        "wink": ("happy", "open"),
        "closed_eyes": ("shut", "shut"),
        "lovely": ("heart", "heart"),
        "suspect": ("lidded", "open"),
        "yawn": ("shut", "shut"),
    }[mood]
    chest = "M-22,22Q-24,0 -12,-2H12Q24,0 22,22Z"
    out = shaded(d, chest, FUR, 2, 1.8, svg.path("M-9,22Q-10,4 0,2Q10,4 9,22Z", BELLY))
    face = "M-17,-6Q-20,-20 -14,-27L-13,-38L-4,-30Q0,-31 4,-30L13,-38L14,-27Q20,-20 17,-6Q12,2 0,2Q-12,2 -17,-6Z"
    if mood == "anger":  # ears laid flat
        face = "M-17,-6Q-20,-20 -14,-27L-21,-33L-5,-30Q0,-31 5,-30L21,-33L14,-27Q20,-20 17,-6Q12,2 0,2Q-12,2 -17,-6Z"
    out += shaded(d, face, FUR, 2, 1.8)
    if mood != "anger":
        out += svg.path("M-12,-33L-11,-28L-7,-30Z", EAR) + svg.path("M12,-33L11,-28L7,-30Z", EAR)
    out += svg.path("M-8,-4Q0,-12 8,-4Q4,1 0,1Q-4,1 -8,-4Z", BELLY)
    out += _cat_eye(-7, eyes[0]) + _cat_eye(7, eyes[1])
    if mood == "anger":
        out += svg.stroke("M-11,-21L-4,-19M11,-21L4,-19", palette.INK, 1.3)
    out += svg.path("M-2,-8H2L0,-5.5Z", palette.BERRY)
    if mood in ("yawn", "anger", "wondering"):
        mouth = svg.ellipse_path(0, -2.5, 2.6 if mood != "yawn" else 3.6, 2.2 if mood != "yawn" else 3.4)
        out += svg.path(mouth, "#8E2748") + svg.ellipse(0, -1.6, 1.6, 1, "#FF8797")
        if mood == "anger":
            out += svg.path("M-2,-4.2l0.7,1.6 0.7,-1.6ZM0.6,-4.2l0.7,1.6 0.7,-1.6Z", palette.WHITE)
    else:
        out += svg.stroke("M-3,-4.4q1.5,1.6 3,0q1.5,1.6 3,0", "#8E2748", 0.9)
    out += svg.ellipse(-11, -8, 3, 1.8, palette.ROSE, opacity=0.5 if mood != "lovely" else 0.9)
    out += svg.ellipse(11, -8, 3, 1.8, palette.ROSE, opacity=0.5 if mood != "lovely" else 0.9)
    out += svg.stroke("M-5,-6L-16,-8M-5,-5L-15,-2M5,-6L16,-8M5,-5L15,-2", colour.shade(FUR, 0.7), 0.9, 0.8)
    if mood == "sadness":
        out += svg.path("M-9,-10q-1.4,3 0,4q1.4,-1 0,-4Z", palette.SKY, line(palette.SKY), 0.5)
    if mood == "suspect":
        out += svg.stroke("M3,-21L11,-22", palette.INK, 1.2)
    return out
