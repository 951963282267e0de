"""The six hair styles, each in two layers (behind the head and in front of it) for the front and back views.

Shapes are around the head centre. Every colour is derived from the one hair colour; the tie colour is the band,
ring or clip that some styles wear.
"""

from __future__ import annotations

from .. import colour, palette, svg
from .figure import part_sprite
from .look import HairLook
from .shapes import line, shaded, shine

SWEPT = "M-47,16C-62,-28 -38,-57 2,-57C38,-57 59,-32 48,8C45,-8 36,-21 24,-30C12,-15 -12,-9 -31,-9C-33,0 -34,8 -36,15Z"
NAPE = "M-50,4C-57,-34 -32,-57 2,-57C36,-57 56,-34 49,-6C42,-8 36,-4 31,2C28,22 14,36 -8,37C-32,37 -47,24 -50,4Z"
BOB_FRONT = (
    "M-55,28C-66,-26 -40,-58 2,-58C42,-58 63,-28 55,24C54,33 48,40 42,41C48,22 46,2 41,-14Q34,-11 27,-12L24,-23"
    "L20,-12Q0,-10 -13,-13L-16,-22L-20,-12Q-27,-11 -31,-12C-35,8 -34,28 -26,44C-40,48 -52,42 -55,28Z"
)
BOB_BACK = "M-55,26C-66,-26 -40,-58 2,-58C40,-58 60,-30 51,-4C44,0 40,14 41,36C24,50 -46,54 -55,26Z"
QUIFF = (
    "M-45,12C-56,-18 -49,-44 -27,-51C-14,-66 16,-70 38,-62Q36,-58 38,-55C46,-57 53,-55 58,-50C55,-38 51,-31 47,-27"
    "L46,-8C42,-14 40,-20 38,-25C16,-17 -10,-21 -23,-27C-25,-15 -31,-9 -33,-5L-34,13Z"
)
QUIFF_CREST = "M-10,-52C6,-68 30,-68 44,-62L42,-56L56,-52Q56,-36 46,-22Z"
CURLS_FRONT = (
    "M-46,12C-62,-30 -36,-56 2,-56C38,-56 60,-30 47,2A11,11 0 0 1 38,-16A12,12 0 0 1 19,-23A12,12 0 0 1 -3,-23"
    "A12,12 0 0 1 -23,-15A11,11 0 0 1 -33,0L-36,12Z"
)
CURLS_EDGE = "M47,2A11,11 0 0 1 38,-16A12,12 0 0 1 19,-23A12,12 0 0 1 -3,-23A12,12 0 0 1 -23,-15A11,11 0 0 1 -33,0"
POT_FRONT = "M-50,14C-60,-30 -36,-60 2,-60C40,-60 62,-30 52,12L46,12C46,0 44,-10 42,-14L-36,-14C-39,-6 -40,4 -42,14Z"
POT_BACK = "M-52,12C-62,-32 -36,-60 2,-60C40,-60 62,-32 52,12C50,22 44,28 36,30L-40,30C-48,26 -51,20 -52,12Z"
LOCS_CAP = "M-47,10C-60,-30 -36,-57 2,-57C38,-57 60,-32 49,6C44,-10 30,-24 10,-28C-6,-18 -24,-14 -34,-6L-38,10Z"
LOCS_FRONT_STRANDS = ((-44, -4, -50, 40), (-34, -8, -36, 44), (44, -4, 50, 32))
LOCS_BACK_STRANDS = ((-42, -10, -54, 40), (-24, -14, -30, 48), (-4, -14, -6, 50), (16, -14, 20, 48), (36, -10, 46, 40))


def _tones(h: str):
    return colour.mix(h, line(h), 0.55), colour.mix(h, "#FFE2D0", 0.42)


def _curl_marks(points, h: str) -> str:
    return "".join(svg.stroke(f"M{x},{y}a6,6 0 0 1 10,-3", _tones(h)[1], 2.6, 0.8) for x, y in points)


def _bun(d, x: float, y: float, h: str) -> str:
    strands, hi = _tones(h)
    inner = svg.stroke(f"M{x - 14},{y + 8}q-2,-18 14,-21M{x - 3},{y + 10}q-1,-14 14,-17", strands, 1.8) + svg.stroke(
        f"M{x - 15},{y - 7}q3,-7 9,-9", hi, 3.5
    )
    return shaded(d, svg.ellipse_path(x, y, 23, 21), h, 4, 2, inner)


def _band(path_d: str, tie: str, width: float = 9) -> str:
    return svg.stroke(path_d, line(tie), width + 3) + svg.stroke(path_d, tie, width)


def _lock(x0, y0, x1, y1, h: str) -> str:
    """One dreadlock: a tube with ridges across it."""
    strands, hi = _tones(h)
    path_d = f"M{x0},{y0}Q{(x0 + x1) / 2 + 4},{(y0 + y1) / 2} {x1},{y1}"
    ridges = "".join(
        svg.circle(x0 + (x1 - x0) * t + 2 * t, y0 + (y1 - y0) * t, 3.4, None, strands, 1.1)
        for t in (0.3, 0.5, 0.7, 0.88)
    )
    return svg.stroke(path_d, line(h), 12) + svg.stroke(path_d, h, 8.5) + svg.stroke(path_d, hi, 2.2, 0.7) + ridges


def _forehead_shadow(path_d: str) -> str:
    # The fringe's shadow on the forehead; a plum veil works on every skin tone.
    return svg.group(svg.path(path_d, palette.SHADOW, opacity=0.22), 0, 4.5)


BEANIE = "M-50,-4C-56,-40 -30,-64 2,-64C36,-64 58,-40 52,-6Q0,-22 -50,-4Z"
BEANIE_BAND = "M-52,-8Q0,-26 54,-10L54,2Q0,-14 -52,4Z"


def _beanie(d, tie: str, back: bool) -> str:
    """A knitted hat pulled down to the brows, with a folded band and a pompom."""
    ribs = "".join(
        svg.stroke(f"M{x},-20Q{x * 0.9},-44 {x * 0.5},-58", colour.shade(tie, 0.3), 1.6) for x in (-30, -12, 6, 24, 40)
    )
    hat = shaded(d, BEANIE, tie, 3, 2, ribs) + shaded(d, BEANIE_BAND, colour.lighten(tie, 0.15), 2, 2)
    pompom = shaded(d, svg.scalloped(0, 0, 11, 10, 9, 0, 0.55), palette.CREAM, 2, 1.6)
    return hat + svg.group(pompom, 10 if back else -4, -66)


def _tufts(h: str, xs) -> str:
    return "".join(
        svg.stroke(f"M{x},-2q{-4 if x < 0 else 4},10 {-2 if x < 0 else 2},18", line(h), 7)
        + svg.stroke(f"M{x},-2q{-4 if x < 0 else 4},10 {-2 if x < 0 else 2},18", h, 4)
        for x in xs
    )


def front_layers(d: svg.Drawing, look: HairLook) -> tuple[str, str]:
    """(behind the head, in front of it) for the front view."""
    h, tie, style = look.colour, look.tie, look.style
    strands, hi = _tones(h)
    gloss = shine("M-37,-25Q-26,-44 -2,-46", h)
    if style == "bob":
        back = shaded(d, svg.rounded_rect(-50, -30, 102, 75, 24), colour.shade(h, 0.7), 0, 0)
        marks = svg.stroke("M-44,-8Q-48,16 -41,36M-16,-22Q-14,-34 -6,-42M24,-23Q23,-34 18,-42", strands, 1.7)
        return back, _forehead_shadow(BOB_FRONT) + shaded(d, BOB_FRONT, h, 3.5, 2, marks + gloss)
    if style == "beam":
        ring = _band("M-25,-53Q-8,-62 11,-57", tie, 6)
        marks = svg.stroke("M24,-30Q24,-44 16,-55M12,-34Q-4,-20 -28,-19", strands, 1.7)
        return _bun(d, -8, -66, h), _forehead_shadow(SWEPT) + shaded(d, SWEPT, h, 3.5, 2, marks + gloss) + ring
    if style == "african":
        back = shaded(
            d,
            svg.scalloped(-2, -14, 62, 56, 15, 0.1),
            h,
            5,
            2,
            _curl_marks([(-52, -28), (-36, -54), (-8, -62), (-58, 0), (22, -58)], h),
        )
        band = "M-47,-8C-40,-44 20,-56 48,-22"
        front = (
            _forehead_shadow(CURLS_FRONT)
            + svg.path(CURLS_FRONT, h)
            + svg.stroke(CURLS_EDGE, line(h), 2)
            + _band(band, tie, 7.5)
            + svg.stroke("M-36,-25Q-24,-38 -6,-40", colour.lighten(tie, 0.6), 2.4)
        )
        return back, front
    if style == "undercut":
        marks = svg.stroke("M-14,-34Q8,-36 30,-54M10,-28Q30,-30 44,-44", strands, 1.7)
        # Clipped sides: the hair colour thinned, so the skin shows through whatever its tone.
        fade = svg.path(
            "M-45,12C-50,-2 -50,-14 -46,-24L-34,-20C-33,-8 -33,2 -34,13Z", colour.shade(h, 0.3), opacity=0.45
        )
        return "", _forehead_shadow(QUIFF) + fade + shaded(d, QUIFF, h, 3.5, 2, marks + gloss)
    if style == "pot":
        marks = svg.stroke("M-30,-14L-28,-40M-12,-14L-10,-46M8,-14L8,-48M26,-14L24,-44", strands, 1.5)
        fringe_gloss = shine("M-34,-30Q-10,-50 30,-44", h, 5, "40 9 4 99")
        return "", _forehead_shadow(POT_FRONT) + shaded(d, POT_FRONT, h, 3.5, 2, marks + fringe_gloss)
    if style == "dreadlocks":
        back = "".join(_lock(*s, h) for s in ((-30, -30, -56, 44), (-6, -40, -26, 50), (20, -34, 36, 46)))
        front = "".join(_lock(*s, h) for s in LOCS_FRONT_STRANDS[:2])
        front += shaded(
            d, LOCS_CAP, h, 3.5, 2, svg.stroke("M10,-28Q4,-44 -4,-52M-20,-16Q-30,-30 -30,-44", strands, 1.7) + gloss
        )
        front += _band("M-44,-14C-34,-40 18,-50 46,-20", tie, 5)
        front += _lock(*LOCS_FRONT_STRANDS[2], h)
        return back, _forehead_shadow(LOCS_CAP) + front
    if style == "beanie":
        return "", _tufts(h, (-46, -40, 48)) + _beanie(d, tie, False)
    raise ValueError(f"unknown hair style {style!r}")


def back_layers(d: svg.Drawing, look: HairLook) -> tuple[str, str]:
    """(behind the head, over it) for the back view: the hair covers the head from behind."""
    h, tie, style = look.colour, look.tie, look.style
    strands, hi = _tones(h)
    gloss = shine("M0,-47Q26,-47 39,-31", h)
    if style == "bob":
        marks = svg.stroke("M-34,-4Q-38,22 -30,42M-8,4Q-9,26 -6,44M20,-2Q24,22 19,42", strands, 1.7)
        return "", shaded(d, BOB_BACK, h, 5, 2, marks + gloss)
    if style == "beam":
        marks = svg.stroke(
            "M-36,22Q-40,-8 -10,-40M-8,32Q-14,0 -10,-40M20,14Q14,-18 -10,-40M40,-16Q20,-38 -10,-40", strands, 1.7
        )
        ring = shaded(d, svg.ellipse_path(-11, -46, 22, 16), tie, 2, 2)
        return "", shaded(d, NAPE, h, 5, 2, marks + gloss) + ring + _bun(d, -12, -58, h)
    if style == "african":
        top = shaded(d, "M10,-66A14,14 0 0 1 34,-55A14,14 0 0 1 50,-34A14,14 0 0 1 52,-10A10,10 0 0 1 38,0Z", h, 3, 2)
        curls = _curl_marks([(-46, -28), (-28, -50), (0, -54), (-50, 0), (-20, -22), (10, -26), (-24, 10), (6, 4)], h)
        body = shaded(d, svg.scalloped(-12, -14, 49, 53, 14, 0.1), h, 5, 2, curls)
        return "", top + body + _band("M36,4C36,-26 24,-52 2,-64", tie, 6.5)
    if style == "undercut":
        marks = svg.stroke("M-30,8q2,12 8,18M-8,12q0,10 2,18M14,6q0,10 -4,18", strands, 1.7)
        return "", shaded(d, QUIFF_CREST, h, 3, 2) + shaded(d, NAPE, h, 5, 2, marks + gloss)
    if style == "pot":
        marks = svg.stroke("M-30,28L-32,-30M-8,30L-10,-44M14,30L14,-44M34,28L32,-30", strands, 1.5)
        return "", shaded(d, POT_BACK, h, 5, 2, marks + gloss)
    if style == "dreadlocks":
        cap = shaded(
            d, NAPE, h, 5, 2, svg.stroke("M-20,-30Q-24,-44 -14,-52M14,-30Q18,-44 10,-52", strands, 1.7) + gloss
        )
        locks = "".join(_lock(*s, h) for s in LOCS_BACK_STRANDS)
        return "", cap + _band("M-48,-12C-34,-40 24,-46 50,-14", tie, 5) + locks
    if style == "beanie":
        nape = shaded(d, "M-46,-4C-48,14 -30,34 -4,34C22,34 44,18 46,-6Z", h, 3, 2)
        return "", nape + _beanie(d, tie, True)
    raise ValueError(f"unknown hair style {style!r}")


HAIR_BOX = (-84, -92, 68, 72)


def hair_sprites(prefix: str, look: HairLook):
    """The four hair attachments of one look: sw_hair_back, sw_hair, ne_hair_back, ne_hair (empty ones skipped)."""
    out = []
    for view, layers in (("sw", front_layers), ("ne", back_layers)):
        for layer_index, suffix in ((0, "_back"), (1, "")):
            name = f"{prefix}/{view}_hair{suffix}"
            probe = svg.Drawing(1, 1)
            if not layers(probe, look)[layer_index]:
                continue
            out.append(part_sprite(name, lambda d, v=layers, i=layer_index: v(d, look)[i], HAIR_BOX))
    return out
