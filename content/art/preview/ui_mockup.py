#!/usr/bin/env python3
"""Composes the upgrade window at 1080 x 1920 from the kit's sprites and real text, to judge the kit's finish in
place. Sprites are nested as vectors; nine-slice sprites are cut into their nine parts. The room behind the window
and the piece on the stage are stand-ins.

    ui_mockup.py OUT.png [--svg OUT.svg]
"""

from __future__ import annotations

import argparse
import json
import pathlib
import re
import subprocess
import sys
import tempfile

ART = pathlib.Path(__file__).resolve().parent.parent
sys.path.insert(0, str(ART))

from kit import palette  # noqa: E402

WIDTH, HEIGHT = 1080, 1920
FONT = "Quicksand"
INK_SOFT = "#8A6A9A"  # secondary figures
GAIN_GREEN = "#23893E"
PRICE_RED = "#E8334F"


class Composer:
    """Places exported sprites and text onto one page."""

    def __init__(self, exported: pathlib.Path):
        self._exported = exported
        self._manifests = {}
        self._uses = 0
        self._parts: list[str] = []

    def _entry(self, sheet: str, name: str) -> dict:
        if sheet not in self._manifests:
            manifest = json.loads((self._exported / sheet / "manifest.json").read_text())
            self._manifests[sheet] = {e["name"]: e for e in manifest["sprites"]}
        return self._manifests[sheet][name]

    def _inner(self, sheet: str, name: str) -> str:
        """The sprite's document body with its ids made unique on the page."""
        text = (self._exported / sheet / f"{name}.svg").read_text()
        body = text[text.index(">") + 1 : text.rindex("</svg>")]
        self._uses += 1
        prefix = f"u{self._uses}_"
        body = re.sub(r'id="(d\d+)"', lambda m: f'id="{prefix}{m.group(1)}"', body)
        return re.sub(r"url\(#(d\d+)\)", lambda m: f"url(#{prefix}{m.group(1)})", body)

    def place(self, ref: str, x: float, y: float, w: float | None = None, h: float | None = None) -> None:
        """Draws "sheet:name" with its top left at (x, y), stretched to w x h (nine-slice when it has a border)."""
        sheet, name = ref.split(":", 1)
        entry = self._entry(sheet, name)
        sw, sh = entry["width"], entry["height"]
        w, h = w or sw, h or sh
        inner = self._inner(sheet, name)
        border = entry.get("border")
        if not border or (w, h) == (sw, sh):
            self._parts.append(
                f'<svg x="{x}" y="{y}" width="{w}" height="{h}" viewBox="0 0 {sw} {sh}" preserveAspectRatio="none" overflow="visible">{inner}</svg>'
            )
            return
        left, top, right, bottom = border
        columns = [
            (0, left, 0, left),
            (left, sw - left - right, left, w - left - right),
            (sw - right, right, w - right, right),
        ]
        rows = [
            (0, top, 0, top),
            (top, sh - top - bottom, top, h - top - bottom),
            (sh - bottom, bottom, h - bottom, bottom),
        ]
        defs = f'<symbol id="s{self._uses}" overflow="visible">{inner}</symbol>'
        pieces = [defs]
        for sx, sw_part, dx, dw in columns:
            for sy, sh_part, dy, dh in rows:
                if sw_part <= 0 or sh_part <= 0 or dw <= 0 or dh <= 0:
                    continue
                pieces.append(
                    f'<svg x="{x + dx}" y="{y + dy}" width="{dw}" height="{dh}" viewBox="{sx} {sy} {sw_part} {sh_part}" '
                    f'preserveAspectRatio="none"><use href="#s{self._uses}"/></svg>'
                )
        self._parts.append("".join(pieces))

    def icon(self, ref: str, cx: float, cy: float, size: float) -> None:
        self.place(ref, cx - size / 2, cy - size / 2, size, size)

    def text(
        self,
        words: str,
        x: float,
        y: float,
        size: float,
        fill: str = palette.INK,
        anchor: str = "start",
        outline: str | None = None,
    ) -> None:
        """Quicksand Bold; white text gets a dark outline drawn beneath it, as the style asks."""
        common = f'x="{x}" y="{y}" font-family="{FONT}" font-weight="bold" font-size="{size}" text-anchor="{anchor}"'
        if outline:
            width = size * 0.2
            self._parts.append(
                f'<text {common} dy="{size * 0.06:.1f}" fill="{outline}" stroke="{outline}" stroke-width="{width:.1f}" stroke-linejoin="round">{words}</text>'
            )
            self._parts.append(
                f'<text {common} fill="{outline}" stroke="{outline}" stroke-width="{width:.1f}" stroke-linejoin="round">{words}</text>'
            )
        self._parts.append(f'<text {common} fill="{fill}">{words}</text>')

    def raw(self, shapes: str) -> None:
        self._parts.append(shapes)

    def document(self, defs: str = "") -> str:
        return (
            f'<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" width="{WIDTH}" height="{HEIGHT}">'
            f"<defs>{defs}</defs>{''.join(self._parts)}</svg>"
        )


def backdrop(page: Composer) -> None:
    """A plain lilac room stand-in, dimmed as behind every window."""
    page.raw(
        '<linearGradient id="room" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#C9B6E4"/>'
        '<stop offset="1" stop-color="#9C86C8"/></linearGradient>'
        f'<rect width="{WIDTH}" height="{HEIGHT}" fill="url(#room)"/>'
    )
    page.place("ui:window/dim", 0, 0, WIDTH, HEIGHT)


def top_hud(page: Composer) -> None:
    page.place("ui:hud/top_panel", 0, 0, WIDTH, 154)
    page.place("ui:bar/track", 96, 54, 184, 46)
    page.place("ui:bar/fill_pink", 96, 54, 122, 46)
    page.text("330/500", 200, 87, 26, palette.WHITE, "middle", palette.INK)
    page.place("ui:hud/level_badge", 16, 20)
    page.text("12", 72, 91, 44, palette.WHITE, "middle", "#56359E")
    page.place("ui:pill/counter", 326, 32, 244, 90)
    page.icon("icons:coin", 336, 76, 92)
    page.text("12.4K", 468, 81, 48, palette.INK, "middle")
    page.text("+860/min", 468, 112, 27, GAIN_GREEN, "middle")
    page.place("ui:pill/counter", 614, 42, 180, 70)
    page.icon("icons:gem", 624, 77, 80)
    page.text("85", 700, 94, 46, palette.INK, "middle")
    page.place("ui:button/square_green", 744, 38, 72, 78)
    page.raw(
        '<g transform="translate(780,70)"><path d="M-15,0H15M0,-15V15" stroke="#365F48" stroke-width="14" stroke-linecap="round" transform="translate(0,3)"/>'
        '<path d="M-15,0H15M0,-15V15" stroke="#FFFDFA" stroke-width="9" stroke-linecap="round"/></g>'
    )
    page.icon("icons:day_night", 888, 64, 100)
    page.place("ui:pill/dark", 843, 94, 90, 38)
    page.text("14:30", 888, 121, 26, palette.WHITE, "middle")
    page.place("ui:button/square_violet", 962, 24, 96, 104)
    page.icon("icons:gear_white", 1010, 70, 66)


def window(page: Composer) -> None:
    page.place("ui:window/main", 6, 648, 1068, 1266)

    page.place("ui:panel/stage", 62, 738, 956, 384)
    page.raw(
        '<clipPath id="stage"><rect x="66" y="742" width="948" height="376" rx="36"/></clipPath>'
        '<g clip-path="url(#stage)" opacity="0.9">'
    )
    page.place("fx:rays", 40, 430, 1000, 1000)
    page.raw("</g>")
    for x, y, size in (
        (298, 240 + 580, 40),
        (262, 288 + 580, 22),
        (790, 250 + 580, 30),
        (246, 470 + 580, 22),
        (826, 460 + 580, 24),
        (600, 228 + 580, 26),
    ):
        page.icon("fx:sparkle", x, y, size)
    page.raw(
        '<ellipse cx="540" cy="1010" rx="190" ry="66" fill="#E9608F"/><ellipse cx="540" cy="996" rx="190" ry="66" fill="#FFFDFA"/>'
        '<ellipse cx="540" cy="994" rx="150" ry="48" fill="#EBDDF7"/>'
    )
    page.place("ui:ribbon/title", 100, 582, 880, 176)
    page.text("Manicure Table", 540, 678, 70, palette.WHITE, "middle", "#7B2A5C")
    page.place("ui:button/close", 942, 600, 132, 132)
    page.place("ui:pill/white", 892, 762, 104, 50)
    page.text("1 / 3", 945, 797, 28, palette.INK, "middle")
    page.place("icons:arrow_left", 82, 866, 116, 116)
    page.place("icons:arrow_right", 882, 866, 116, 116)

    page.text("Level 14", 72, 1190, 48, palette.INK)
    page.place("ui:bar/track", 290, 1150, 700, 52)
    page.place("ui:bar/fill_gold", 290, 1150, 462, 52)
    page.text("14 / 20", 520, 1188, 30, palette.INK, "middle")
    page.icon("icons:gift", 964, 1170, 96)

    page.place("ui:panel/inset", 56, 1232, 968, 638)
    page.place("ui:tab/selected", 64, 1240, 314, 92)
    page.icon("icons:arrow_rise", 108, 1282, 56)
    page.text("Properties", 248, 1298, 40, palette.WHITE, "middle", "#A3346F")
    page.place("ui:tab/normal", 394, 1244, 274, 88)
    page.icon("icons:skins", 466, 1284, 54)
    page.text("Skins", 554, 1298, 40, palette.INK, "middle")
    page.place("ui:tab/normal", 676, 1244, 350, 88)
    page.icon("icons:star_on", 728, 1285, 50)
    page.text("Influencers", 874, 1298, 40, palette.INK, "middle")
    page.place("ui:badge/red", 974, 1212)
    page.text("2", 1008, 1257, 32, palette.WHITE, "middle")

    rows = (
        ("Income", "Lv 6", "120", "145", "850", "icons:income", "gold", True),
        ("Speed", "Lv 5", "8.0s", "7.5s", "2.4K", "icons:stopwatch", "sky", True),
        ("Tips", "Lv 3", "12%", "15%", "18.5K", "icons:tips", "pink", False),
    )
    for i, (title, level, now, then, price, icon, tint, affordable) in enumerate(rows):
        upgrade_row(page, 1344 + i * 166, title, level, now, then, price, icon, tint, affordable)


def upgrade_row(page, y, title, level, now, then, price, icon, tint, affordable) -> None:
    page.place("ui:card/row", 70, y, 940, 156)
    page.place(f"ui:card/tile_{tint}", 88, y + 16, 122, 120)
    page.icon(icon, 149, y + 76, 112)
    page.text(title, 232, y + 64, 46)
    title_width = len(title) * 25 + 4
    page.place("ui:pill/tag", 232 + title_width + 20, y + 26, 92, 46)
    page.text(level, 232 + title_width + 66, y + 59, 28, "#8A67C2", "middle")
    page.text(now, 232, y + 122, 40, INK_SOFT)
    page.icon("icons:arrow_becomes", 232 + len(now) * 23 + 50, y + 108, 52)
    page.text(then, 232 + len(now) * 23 + 86, y + 122, 42, GAIN_GREEN)
    button = "ui:button/green" if affordable else "ui:button/disabled"
    page.place(button, 714, y + 16, 274, 122)
    page.icon("icons:coin", 772, y + 70, 66)
    if affordable:
        page.text(price, 890, y + 88, 54, palette.WHITE, "middle", "#2E6B36")
    else:
        page.text(price, 890, y + 88, 54, PRICE_RED, "middle")


def main() -> None:
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("out", type=pathlib.Path)
    parser.add_argument("--svg", type=pathlib.Path)
    args = parser.parse_args()
    work = pathlib.Path(tempfile.mkdtemp(prefix="ui-mockup-"))
    subprocess.run(
        [sys.executable, str(ART / "export.py"), str(work), "--sheet", "ui", "--sheet", "icons", "--sheet", "fx"],
        check=True,
        stdout=subprocess.DEVNULL,
    )
    page = Composer(work)
    backdrop(page)
    top_hud(page)
    window(page)
    svg_path = args.svg or work / "mockup.svg"
    svg_path.write_text(page.document())
    subprocess.run(["rsvg-convert", str(svg_path), "-o", str(args.out)], check=True)
    print(args.out)


if __name__ == "__main__":
    main()
