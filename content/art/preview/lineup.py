#!/usr/bin/env python3
"""Draws six characters front and back on cards, to set beside the style's reference line-up.

    lineup.py SKELETONS SPRITES OUT.png

SKELETONS holds the exported skeleton files, SPRITES the exported sheets.
"""

from __future__ import annotations

import pathlib
import subprocess
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent.parent))

from kit import colour, palette, svg  # noqa: E402
from kit.people.figure import FIGURE_SCALE  # noqa: E402
from preview.skeleton import Posed, SpriteStore, render  # noqa: E402

import json  # noqa: E402

CARDS = (
    ("Stylist", "employee_alejandro", [], ("sw_spec_working", 0.3), ("ne_general_walking", 0.1), palette.MINT),
    (
        "Regular",
        "customer_female",
        [
            "body/female/afro",
            "top/female/blouse_gold",
            "bottom/female/skirt_dots",
            "face/female/afro",
            "hair/female/haircut_african_black",
        ],
        ("sw_guest_idle3", 1.0),
        ("ne_general_walking", 0.4),
        "#FFDF8F",
    ),
    (
        "Student",
        "customer_female",
        [
            "body/female/euro",
            "top/female/stripes_sky",
            "bottom/female/jeans",
            "face/female/euro",
            "hair/female/haircut_bob_ginger",
        ],
        ("sw_guest_idle2", 0.6),
        ("ne_general_reception", 0.0),
        "#ADDDFB",
    ),
    (
        "Gentleman",
        "customer_male",
        [
            "body/male/asian",
            "top/male/jacket_coral",
            "bottom/male/jeans",
            "face/male/asian",
            "hair/male/undercut_black",
        ],
        ("sw_guest_idle4", 0.1),
        ("ne_general_walking", 0.2),
        "#FFC3AC",
    ),
    (
        "Influencer",
        "customer_female",
        [
            "body/female/euro",
            "top/female/jacket_sky",
            "bottom/female/trousers_white",
            "face/female/euro",
            "hair/female/haircut_beam_blonde",
        ],
        ("sw_guest_idle5", 1.0),
        ("ne_general_payment", 0.9),
        palette.BLUSH,
    ),
    ("Grand dame", "employee_gretta", [], ("sw_spec_idle_stand", 0.5), ("ne_general_walking", 0.5), palette.LILAC),
)


def figure(
    skeletons: pathlib.Path, sprites: SpriteStore, name: str, skins, animation, x: float, y: float, zoom: float
) -> str:
    data = json.loads((skeletons / f"{name}.skel.json").read_text())
    posed = Posed(data, animation[0], animation[1], skins)
    inner = render(posed, sprites, 10, 10, (0, 0), zoom)
    body = inner[inner.index(">") + 1 : inner.rindex("</svg>")]
    return f'<g transform="translate({x:.1f},{y:.1f})">{body}</g>'


def main() -> None:
    skeletons, sprite_dir, out = pathlib.Path(sys.argv[1]), pathlib.Path(sys.argv[2]), pathlib.Path(sys.argv[3])
    sprites = SpriteStore(sprite_dir)
    d = svg.Drawing(1180, 900)
    d.add(svg.rect(0, 0, 1180, 900, d.vertical("#FFF3E6", "#FFE0E2")))
    zoom = 1.16 / FIGURE_SCALE  # the reference line-up draws its figures 1.16 times their size in the game
    for i, (title, skel, skins, front, back, tint) in enumerate(CARDS):
        x, y = 28 + i % 3 * 378, 40 + i // 3 * 420
        d.add(svg.rect(x, y + 6, 364, 376, "#EFC3CC", 32), svg.rect(x, y, 364, 376, palette.WHITE, 32))
        d.add(svg.rect(x + 10, y + 10, 344, 312, d.vertical(colour.lighten(tint, 0.7), colour.lighten(tint, 0.35)), 24))
        d.add(svg.ellipse(x + 182, y + 292, 156, 22, "#FFFFFF", opacity=0.5))
        d.add(figure(skeletons, sprites, skel, skins, front, x + 100, y + 298, zoom))
        d.add(figure(skeletons, sprites, skel, skins, back, x + 268, y + 298, zoom))
        d.add(
            f'<text x="{x + 182}" y="{y + 359}" font-family="Quicksand" font-weight="bold" font-size="28" text-anchor="middle" fill="{palette.INK}">{title}</text>'
        )
    svg_path = out.with_suffix(".svg")
    svg_path.write_text(d.text())
    subprocess.run(["rsvg-convert", str(svg_path), "-o", str(out)], check=True)


if __name__ == "__main__":
    main()
