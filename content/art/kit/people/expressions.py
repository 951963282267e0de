"""The faces of the dialogue portraits: the character style's eyes, brows and mouth, set to one of eighteen moods.

A mood is a recipe of parts (which eyes, which brows, which mouth, what extra: a tear, a sweat drop, a flush).
Shapes are drawn around the head centre like the rig's faces, facing three-quarters to the right.
"""

from __future__ import annotations

from dataclasses import dataclass

from .. import colour, palette, svg
from .face import BLUSH, EYE_INK, EYES, cheeks, glasses, nose
from .look import FaceLook
from .shapes import line

LIP = "#8E2748"
TONGUE = "#FF8797"


@dataclass(frozen=True)
class Mood:
    eyes: str  # open, wide, happy, shut, wink, lidded, narrow, hearts, squeeze, up, down, aside
    brows: str  # calm, raised, high, angry, sad, quirk, flat
    mouth: str  # smile, grin, flat, frown, o, wavy, smirk, yawn, teeth, hmm, cat
    extra: str = ""  # tear, sweat, flush, mark, bags, sparkle


MOODS = {
    "default": Mood("open", "calm", "smile"),
    "smile": Mood("happy", "raised", "grin"),
    "anger": Mood("narrow", "angry", "frown", "mark"),
    "sadness": Mood("open", "sad", "frown", "tear"),
    "thinking": Mood("up", "quirk", "hmm"),
    "shy": Mood("down", "sad", "wavy", "flush"),
    "wondering": Mood("wide", "high", "o"),
    "fear": Mood("wide", "sad", "wavy", "sweat"),
    "wink": Mood("wink", "raised", "grin"),
    "closed_eyes": Mood("shut", "calm", "smile"),
    "lovely": Mood("hearts", "raised", "grin", "flush"),
    "yawn": Mood("squeeze", "sad", "yawn", "tear"),
    "tiredness": Mood("lidded", "sad", "flat", "bags"),
    "forced_smile": Mood("open", "sad", "teeth", "sweat"),
    "discontent": Mood("lidded", "flat", "frown"),
    "arrogance": Mood("aside", "quirk", "smirk"),
    "suspect": Mood("narrow", "quirk", "hmm"),
    "phone_smile": Mood("happy", "raised", "grin"),
}


def _open_eye(x: float, k: float, side: int, iris: str, lashes: bool, scale: float = 1.0, look=(0.0, 0.0)) -> str:
    """The rig's eye, optionally wider, with the pupil turned by look (dx, dy)."""
    dx, dy = look
    w, h = 8.8 * k * scale, 10 * scale
    out = svg.ellipse(x, 8, w, h, palette.WHITE)
    pupil = svg.ellipse(x + 1.2 + dx, 8.3 + dy, 6.9 * k, 9.3, EYE_INK)
    pupil += svg.ellipse(x + 1.2 + dx, 12 + dy, 4.8 * k, 4.4, iris) + svg.ellipse(
        x + 1.2 + dx, 8.5 + dy, 3.6 * k, 4.6, EYE_INK
    )
    pupil += svg.circle(x - 1.4 + dx, 4 + dy, 2.9, palette.WHITE) + svg.circle(x + 4 + dx, 12 + dy, 1.3, palette.WHITE)
    if scale > 1:  # a startled eye: the pupil small in a lot of white
        pupil = svg.group(pupil, x * 0.25, 2, 0.75)
    out += pupil
    out += svg.stroke(
        f"M{x - w},6C{x - 0.8 * w},{8 - 1.45 * h} {x + 0.8 * w},{8 - 1.45 * h} {x + w},6", EYE_INK, 3 if lashes else 2.2
    )
    if lashes:
        out += svg.stroke(f"M{x + side * 0.85 * w},{8 - 0.5 * h}l{side * 4.5},-3", EYE_INK, 2.4)
    return out


def _lid(x: float, k: float, skin: str, depth: float) -> str:
    """An upper lid lowered over an open eye: depth 0.45 is sleepy, 0.3 is a narrow look."""
    w = 9.6 * k
    top = 8 - 11
    bottom = top + 22 * depth
    lid = f"M{x - w},{top}H{x + w}V{bottom}Q{x},{bottom + 3} {x - w},{bottom}Z"
    return svg.path(lid, skin) + svg.stroke(
        f"M{x - w + 1},{bottom}Q{x},{bottom + 3} {x + w - 1},{bottom}", EYE_INK, 2.8
    )


def _arc(x: float, k: float, side: int, curve: float, lashes: bool) -> str:
    out = svg.stroke(f"M{x - 7 * k},9q{7 * k},{curve} {14 * k},0", EYE_INK, 3)
    if lashes:
        out += svg.stroke(f"M{x + side * 7 * k},9l{side * 3},-2", EYE_INK, 2.2)
    return out


def _heart(x: float, y: float, r: float) -> str:
    h = f"M{x},{y + r}C{x - 1.6 * r},{y} {x - 1.2 * r},{y - 1.2 * r} {x},{y - 0.45 * r}C{x + 1.2 * r},{y - 1.2 * r} {x + 1.6 * r},{y} {x},{y + r}Z"
    return svg.path(h, palette.BERRY, line(palette.BERRY), 1.4) + svg.circle(
        x - 0.45 * r, y - 0.4 * r, r * 0.22, palette.WHITE
    )


def _eyes(kind: str, look: FaceLook) -> str:
    lashes = look.sex == "female"
    out = ""
    for x, k, side in EYES:
        if kind == "open":
            out += _open_eye(x, k, side, look.eyes, lashes)
        elif kind == "wide":
            out += _open_eye(x, k, side, look.eyes, lashes, 1.12)
        elif kind == "up":
            out += _open_eye(x, k, side, look.eyes, lashes, look=(2.5, -2.5))
        elif kind == "down":
            out += _open_eye(x, k, side, look.eyes, lashes, look=(-1.5, 1.5)) + _lid(x, k, look.skin, 0.32)
        elif kind == "aside":
            out += _open_eye(x, k, side, look.eyes, lashes, look=(3, 0)) + _lid(x, k, look.skin, 0.45)
        elif kind == "lidded":
            out += _open_eye(x, k, side, look.eyes, lashes, look=(0, 1.5)) + _lid(x, k, look.skin, 0.5)
        elif kind == "narrow":
            out += _open_eye(x, k, side, look.eyes, lashes, look=(1.5, 1)) + _lid(x, k, look.skin, 0.42)
        elif kind == "happy":
            out += _arc(x, k, side, -10, lashes)
        elif kind == "shut":
            out += _arc(x, k, side, 6, lashes)
        elif kind == "squeeze":
            out += svg.stroke(
                f"M{x - 7 * k},5l{7 * k},4l{-7 * k},4" if side < 0 else f"M{x + 7 * k},5l{-7 * k},4l{7 * k},4",
                EYE_INK,
                3,
            )
        elif kind == "wink":
            out += _arc(x, k, side, -10, lashes) if side < 0 else _open_eye(x, k, side, look.eyes, lashes)
        elif kind == "hearts":
            out += _heart(x + 1, 8, 9.5 * k)
        else:
            raise ValueError(f"unknown eyes {kind!r}")
    return out


def _brows(kind: str, look: FaceLook) -> str:
    c = line(look.brows)
    w = 2 if look.sex == "female" else 3
    out = ""
    for x, k, side in EYES:
        if kind == "calm":
            out += svg.stroke(f"M{x - 6 * k},-8q{6 * k},-4 {12 * k},0", c, w)
        elif kind == "raised":
            out += svg.stroke(f"M{x - 6 * k},-11q{6 * k},-5 {12 * k},0", c, w)
        elif kind == "high":
            out += svg.stroke(f"M{x - 6 * k},-15q{6 * k},-5 {12 * k},0", c, w)
        elif kind == "angry":
            out += svg.stroke(f"M{x - side * 7 * k},-10L{x + side * 6 * k},-4", c, w + 0.6)
        elif kind == "sad":
            out += svg.stroke(f"M{x + side * 6},-6q{-side * 7},0 {-side * 12},-5", c, w)
        elif kind == "quirk":  # the near brow up, the far one level
            y = -15 if side > 0 else -7
            out += svg.stroke(f"M{x - 6 * k},{y}q{6 * k},-4 {12 * k},{1 if side > 0 else 0}", c, w)
        elif kind == "flat":
            out += svg.stroke(f"M{x - 6 * k},-6L{x + 6 * k},-6", c, w + 0.4)
        else:
            raise ValueError(f"unknown brows {kind!r}")
    return out


def _mouth(d: svg.Drawing, kind: str, skin: str) -> str:
    dark_skin = skin in palette.SKIN_TONES[3:]
    lip_line = "#7A2340" if dark_skin else "#C23D5E"
    if kind == "smile":
        return svg.stroke("M3,27q7,7 14,-.5", lip_line, 2.6)
    if kind == "grin":
        m = "M1,25Q10,28 20,24.5C19,40 3,40 1,25Z"
        inside = svg.ellipse(10, 37, 6.5, 4.5, TONGUE) + svg.rect(0, 23, 22, 5, palette.WHITE)
        return svg.path(m, LIP, LIP, 1) + d.clipped(svg.path(m, "#000"), inside)
    if kind == "teeth":
        m = "M-2,26Q10,24 23,26C22,33 0,34 -2,26Z"
        teeth = svg.rect(-3, 24, 27, 12, palette.WHITE) + svg.stroke(
            "M-2,29.5H23M5,26V33M10,25.5V34M15,25.5V34", "#E6D6E0", 1
        )
        return svg.path(m, LIP, LIP, 1.2) + d.clipped(svg.path(m, "#000"), teeth)
    if kind == "flat":
        return svg.stroke("M4,30H16", LIP, 2.6)
    if kind == "frown":
        return svg.stroke("M4,32q6,-5 12,0", LIP, 2.6)
    if kind == "o":
        return svg.ellipse(10, 31, 4, 5, LIP) + svg.ellipse(10, 33, 2.5, 2, TONGUE)
    if kind == "wavy":
        return svg.stroke("M2,31q3,-3 5,0t5,0t5,0", LIP, 2.4)
    if kind == "smirk":
        return svg.stroke("M3,30Q11,31 18,25", lip_line, 2.6) + svg.stroke("M17,24.5l2.5,1.5", lip_line, 1.8)
    if kind == "hmm":
        return svg.stroke("M5,31Q10,29 16,31.5", LIP, 2.4) + svg.stroke("M16,31.5l2,-1", LIP, 1.6)
    if kind == "yawn":
        m = svg.ellipse_path(10, 32, 7.5, 9.5)
        return svg.path(m, LIP, LIP, 1.2) + d.clipped(svg.path(m, "#000"), svg.ellipse(10, 40, 6, 5, TONGUE))
    raise ValueError(f"unknown mouth {kind!r}")


def _extra(kind: str, skin: str) -> str:
    if kind == "tear":
        return svg.path("M-14,18q-3,6 0,8q3,-2 0,-8Z", palette.SKY, line(palette.SKY), 1) + svg.circle(
            -14.8, 23, 0.9, palette.WHITE
        )
    if kind == "sweat":
        drop = "M48,-22q-6,9 0,12q6,-3 0,-12Z"
        return svg.path(drop, palette.SKY, line(palette.SKY), 1.4) + svg.circle(47, -14, 1.2, palette.WHITE)
    if kind == "flush":
        lines = "".join(svg.stroke(f"M{x},19l-3,5", BLUSH, 1.6) for x in (-22, -18, -14, 34, 38))
        return (
            svg.ellipse(-18, 22, 11, 6.5, BLUSH, opacity=0.55)
            + svg.ellipse(37, 22, 8, 6.5, BLUSH, opacity=0.55)
            + lines
        )
    if kind == "mark":
        return svg.path("M-30,-20l5,-6 3,5 6,-2 -4,6 5,3 -7,1", palette.ALERT, line(palette.ALERT), 1.2)
    if kind == "bags":
        return svg.stroke("M-15,21q6,3 12,0M22,21q5,2.5 10,0", colour.shade(skin, 0.55), 1.8, 0.8)
    if kind == "":
        return ""
    raise ValueError(f"unknown extra {kind!r}")


def expressive_face(d: svg.Drawing, look: FaceLook, mood_name: str) -> str:
    """Eyes, brows, nose, mouth, blush and the mood's extra, around the head centre."""
    mood = MOODS[mood_name]
    out = cheeks(look) + _eyes(mood.eyes, look) + _brows(mood.brows, look) + nose(look)
    out += _mouth(d, mood.mouth, look.skin) + glasses(look)
    return out + _extra(mood.extra, look.skin)
