"""Composes exported sprites into one SVG picture, and renders it, for judging the art as a player sees it."""

from __future__ import annotations

import itertools
import pathlib
import re
import subprocess
import sys

HERE = pathlib.Path(__file__).resolve().parent
sys.path.insert(0, str(HERE.parent))

_ids = itertools.count()


def place(sprite, x: float, y: float, scale: float = 1.0, mirror: bool = False) -> str:
    """The sprite's drawing with its pivot at (x, y). Definition ids are renamed so that sprites don't clash."""
    text = sprite.svg
    prefix = f"s{next(_ids)}_"
    text = re.sub(r'id="(d\d+)"', lambda m: f'id="{prefix}{m.group(1)}"', text)
    text = re.sub(r"url\(#(d\d+)\)", lambda m: f"url(#{prefix}{m.group(1)})", text)
    body = text[text.index(">") + 1 : text.rindex("</svg>")]
    px, py = sprite.pivot[0] * sprite.width, sprite.pivot[1] * sprite.height
    sx = -scale if mirror else scale
    return f'<g transform="translate({x:.2f},{y:.2f}) scale({sx},{scale}) translate({-px:.2f},{-py:.2f})">{body}</g>'


def render(svg_text: str, out: pathlib.Path, width: int, height: int, background: str | None = None) -> None:
    bg = f'<rect width="{width}" height="{height}" fill="{background}"/>' if background else ""
    doc = f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" viewBox="0 0 {width} {height}">{bg}{svg_text}</svg>'
    source = out.with_suffix(".svg")
    source.write_text(doc)
    subprocess.run(["rsvg-convert", str(source), "-o", str(out)], check=True)
    source.unlink()


def by_name(sprites) -> dict:
    return {s.name: s for s in sprites}
