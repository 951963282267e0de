"""The Veloria logo and the window icon. The lettering is the logo font's outline, turned into paths at bake time,
then dressed like the titles: a deep extruded shadow, a thick white rim, a rose-to-berry fill and a gloss."""

from __future__ import annotations

import pathlib

from .. import colour, glyphs, palette, svg
from . import base, currency, icons

LOGO_FONT = pathlib.Path("/usr/share/fonts/truetype/comfortaa/Comfortaa-Bold.ttf")
NAME = "Veloria"
LETTER_SIZE = 180
TRACKING = 4
RIM = 26
DEPTH = 10


def _font() -> glyphs.Font:
    return glyphs.Font(LOGO_FONT)


def lettering(
    d: svg.Drawing, text: str, size: float, top: str = "#FF9DC0", bottom: str = palette.BERRY
) -> tuple[str, float]:
    """Dressed lettering with its baseline at y 0; returns the SVG and the width of the letters."""
    font = _font()
    letters, width = glyphs.text_path(font, text, size, TRACKING)
    to_font_units = font.units_per_em / size  # strokes sit inside each letter's scaled transform
    deep = colour.shade(bottom, 0.9)

    def layer(fill: str, stroke: str | None = None, stroke_width: float = 0, dy: float = 0, opacity: float = 1) -> str:
        paint = f' fill="{fill}"'
        if stroke:
            paint += f' stroke="{stroke}" stroke-width="{stroke_width * to_font_units:.1f}" stroke-linejoin="round"'
        if opacity != 1:
            paint += f' opacity="{opacity}"'
        return f'<g transform="translate(0,{dy})"{paint}>{letters}</g>'

    # Gradients run in the letters' own space: font units with y up, the cap height near 0.75 em.
    em = font.units_per_em
    fill = d.linear([(0, top), (0.55, colour.mix(top, bottom, 0.5)), (1, bottom)], 0, em * 0.75, 0, 0, user_space=True)
    out = layer(palette.INK, palette.INK, RIM, DEPTH + 6, 0.25)
    out += layer(deep, deep, RIM, DEPTH)
    out += layer(palette.WHITE, palette.WHITE, RIM)
    out += layer(deep, deep, 5, 4)
    out += layer(fill)
    gloss = d.linear([(0, palette.WHITE, 0.75), (1, palette.WHITE, 0.0)], 0, em * 0.75, 0, em * 0.4, user_space=True)
    out += layer(gloss)
    return out, width


def logo(d: svg.Drawing, width: float, height: float) -> str:
    art, letters_width = lettering(d, NAME, LETTER_SIZE)
    x = (width - letters_width) / 2
    baseline = height * 0.66
    out = svg.group(art, x, baseline)
    out += svg.group(icons.heart(d, palette.ROSE), x + letters_width + 4, baseline - LETTER_SIZE * 0.62, 0.42, 14)
    out += base.glint(x + 8, baseline - LETTER_SIZE * 0.7, 16) + base.glint(
        x + letters_width * 0.62, baseline - LETTER_SIZE * 0.78, 11, "#FFF3B8"
    )
    return out


def window_icon(d: svg.Drawing, size: float) -> str:
    """The application icon: the logo's first letter on a rose tile with the heart coin."""
    tile = svg.rounded_rect(8, 8, size - 16, size - 16, size * 0.22)
    out = base.drop(tile, 6, 0.25)
    out += svg.path(tile, d.vertical(colour.lighten(palette.ROSE, 0.35), palette.BERRY), base.line(palette.BERRY), 4)
    gloss = d.linear([(0, palette.WHITE, 0.45), (1, palette.WHITE, 0.0)])
    out += d.clipped(svg.path(tile, "#000"), svg.ellipse(size / 2, size * 0.18, size * 0.62, size * 0.34, gloss))
    letter, letter_width = lettering(d, NAME[0], size * 0.78, currency.COIN_LIGHT, currency.COIN_DEEP)
    out += svg.group(letter, (size - letter_width) / 2 - size * 0.04, size * 0.74)
    out += svg.group(currency.coin(d, 30), size * 0.74, size * 0.74, size / 256)
    return out + base.glint(size * 0.24, size * 0.22, size * 0.07)
