"""Faces: big low-set eyes with two catchlights, blush, and the expressions the animations switch between."""

from __future__ import annotations

from .. import colour, palette, svg
from .figure import part_sprite
from .look import FaceLook
from .shapes import line

EXPRESSIONS = ("smile", "blink", "joy", "sad", "angry", "sleep")
EYE_INK = "#3A1F3A"
BLUSH = "#FF6F86"
EYES = ((-9, 1.0, -1), (28, 0.86, 1))  # far and near eye: centre x, width factor, side


def _closed_eye(x: float, k: float, side: int, curve: float, lashes: bool) -> str:
    s = svg.stroke(f"M{x - 7 * k},9q{7 * k},{curve} {14 * k},0", EYE_INK, 3)
    if lashes:
        s += svg.stroke(f"M{x + side * 7 * k},9l{side * 3},-2", EYE_INK, 2.2)
    return s


def _open_eye(x: float, k: float, side: int, iris: str, lashes: bool) -> str:
    s = (
        svg.ellipse(x, 8, 8.8 * k, 10, "#FFFFFF")
        + svg.ellipse(x + 1.2, 8.3, 6.9 * k, 9.3, EYE_INK)
        + svg.ellipse(x + 1.2, 12, 4.8 * k, 4.4, iris)
        + svg.ellipse(x + 1.2, 8.5, 3.6 * k, 4.6, EYE_INK)
        + svg.circle(x - 1.4, 4, 2.9, "#FFFFFF")
        + svg.circle(x + 4, 12, 1.3, "#FFFFFF")
        + svg.stroke(
            f"M{x - 8.8 * k},6C{x - 7 * k},-4.5 {x + 7 * k},-4.5 {x + 8.8 * k},6", EYE_INK, 3 if lashes else 2.2
        )
    )
    if lashes:
        s += svg.stroke(f"M{x + side * 7.5 * k},3l{side * 4.5},-3", EYE_INK, 2.4)
    return s


def _brow(x: float, k: float, side: int, mood: str, brows: str, heavy: bool) -> str:
    w = 3 if heavy else 2
    if mood == "sad":
        return svg.stroke(f"M{x + side * 6},-6q{-side * 7},0 {-side * 12},-5", line(brows), w)
    if mood == "angry":
        return svg.stroke(f"M{x - side * 7 * k},-10L{x + side * 6 * k},-4", line(brows), w + 0.6)
    return svg.stroke(f"M{x - 6 * k},-8q{6 * k},-4 {12 * k},0", line(brows), w)


def _mouth(d: svg.Drawing, mood: str, skin: str) -> str:
    dark_skin = skin in palette.SKIN_TONES[3:]
    if mood in ("joy", "open"):
        m = "M2,26Q10,28 18,25.5C17,38 4,38 2,26Z"
        inside = svg.ellipse(10, 35.5, 6, 4, "#FF8797") + svg.rect(0, 24, 20, 4.8, "#FFFFFF")
        return svg.path(m, "#8E2748", "#8E2748", 1) + d.clipped(svg.path(m, "#000"), inside)
    if mood == "sad":
        return svg.stroke("M4,32q6,-5 12,0", "#8E2748", 2.4)
    if mood == "angry":
        return svg.stroke("M4,31q6,-3.5 12,0", "#8E2748", 2.8) + svg.stroke("M3,30l2,1.6M17,30l-2,1.6", "#8E2748", 1.6)
    if mood == "sleep":
        return svg.ellipse(10, 30, 3, 2.4, "#8E2748")
    return svg.stroke("M3,27q7,7 14,-.5", "#7A2340" if dark_skin else "#C23D5E", 2.6)


def cheeks(look: FaceLook) -> str:
    """Blush, freckles and beard: what a face shows under its eyes whatever the mood."""
    s = svg.ellipse(-20, 23, 9, 5.5, BLUSH, opacity=0.42) + svg.ellipse(37, 23, 6.5, 5.5, BLUSH, opacity=0.42)
    if look.freckles:
        s += "".join(
            svg.circle(x, y, 1.1, colour.shade(look.skin, 0.9), opacity=0.6)
            for x, y in ((-24, 17), (-18, 20), (-14, 16), (33, 17), (38, 20))
        )
    if look.beard:
        s += svg.path(
            "M-36,8C-32,26 -18,34 -6,32C-2,42 22,42 26,31C36,31 43,25 47,15C47,36 28,48 8,48C-16,48 -38,34 -36,8Z",
            look.beard,
            line(look.beard),
            2,
        )
    return s


def nose(look: FaceLook) -> str:
    return svg.stroke("M12,17q3.5,2 0,4", colour.shade(look.skin, 0.95), 2)


def glasses(look: FaceLook) -> str:
    """The frames over the eyes, or nothing."""
    if not look.glasses:
        return ""
    g = look.glasses
    return (
        svg.circle(-9, 8, 14, "#FFFFFF", opacity=0.18)
        + svg.circle(-9, 8, 14, None, g, 2.8)
        + svg.ellipse(29, 8, 12, 14, None, g, 2.8)
        + svg.stroke("M5,6q6,-4 12,0M-23,5L-37,2", g, 2.6)
    )


def front_face(d: svg.Drawing, look: FaceLook, mood: str) -> str:
    """Eyes, brows, nose, mouth and blush, around the head centre."""
    woman = look.sex == "female"
    s = cheeks(look)
    for x, k, side in EYES:
        if mood in ("blink", "joy", "sleep"):
            s += _closed_eye(x, k, side, -10 if mood == "joy" else 8, woman)
        else:
            s += _open_eye(x, k, side, look.eyes, woman)
        s += _brow(x, k, side, mood, look.brows, not woman)
    s += nose(look)
    s += _mouth(d, mood, look.skin)
    if mood == "angry":
        s += svg.path("M-30,-20l5,-6 3,5 6,-2 -4,6 5,3 -7,1", palette.ALERT, line(palette.ALERT), 1.2)
    if mood == "sad":
        s += svg.path("M-14,17q-3,6 0,8q3,-2 0,-8Z", palette.SKY, line(palette.SKY), 1)
    return s + glasses(look)


def face_sprite(name: str, look: FaceLook, mood: str):
    return part_sprite(name, lambda d: front_face(d, look, mood), (-46, -30, 48, 50))


def back_face_sprite(name: str, look: FaceLook):
    """From behind only the near cheek's blush shows past the hair."""
    return part_sprite(name, lambda d: svg.ellipse(44, 23, 4, 5, BLUSH, opacity=0.35), (38, 16, 50, 30))
