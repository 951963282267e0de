"""Window furniture: the cream window, title ribbon, row cards, tabs, HUD panels, pills, bubbles and frames.

Every function returns Sprites; most are nine-slice so that one small picture serves every size.
"""

from __future__ import annotations

from .. import colour, palette, svg
from ..sprite import Sprite
from . import base
from .panels import PanelStyle, panel

WINDOW_RADIUS = 60
WINDOW_RIM = "#F7B9C9"
WINDOW_RIM_LIGHT = "#FFD9E1"
WINDOW_EDGE = "#E58FAA"
ROW_LIP = "#EFD3CF"
INSET_FILL = "#F9E4DE"
LILAC_PALE = "#F1E9FC"
PILL_FILL = "#FBE6DE"
PILL_LIP = "#E6C3C8"
BUBBLE_EDGE = "#B98BBE"


def _nine(name, w, h, border, draw) -> Sprite:
    return base.sprite(name, w, h, draw, border=border)


def _window(name: str, rim: str, rim_light: str, edge: str, radius: float) -> Sprite:
    """A cream window inside a rim band that is lit from the top, over a darker lip and a soft shadow."""
    margin, size, lip, band = 18, 240, 12, 16
    style = PanelStyle(
        fill=palette.CREAM,
        edge=edge,
        edge_width=3,
        lip=lip,
        lip_colour=colour.shade(rim, 0.35),
        shadow=0.28,
        shadow_blur=10,
    )

    def draw(d):
        w = size - 2 * margin
        face = svg.rounded_rect(margin + band, margin + band, w - 2 * band, w - lip - 2 * band, radius - band)
        out = panel(d, margin, margin, w, w, radius, style)
        out += svg.path(svg.rounded_rect(margin, margin, w, w - lip, radius), d.vertical(rim_light, rim))
        out += svg.path(face, palette.CREAM, colour.mix(rim, palette.CREAM, 0.35), 2)
        out += svg.stroke(f"M{margin + radius},{margin + 6}H{size - margin - radius}", palette.WHITE, 4, 0.8)
        return out

    border = margin + radius + 4
    return _nine(name, size, size, (border, border, border, border + lip), draw)


def windows() -> list[Sprite]:
    popup_rim = colour.mix(palette.LILAC, palette.BLUSH, 0.45)
    return [
        _window("window/main", WINDOW_RIM, WINDOW_RIM_LIGHT, WINDOW_EDGE, WINDOW_RADIUS),
        _window("window/popup", popup_rim, colour.lighten(popup_rim, 0.5), colour.shade(popup_rim, 0.6), 48),
        _window(
            "window/privacy", palette.LILAC, colour.lighten(palette.LILAC, 0.55), colour.shade(palette.VIOLET, 0.2), 48
        ),
        _nine("window/dim", 8, 8, (2, 2, 2, 2), lambda d: svg.rect(0, 0, 8, 8, palette.WINDOW_DIM, opacity=0.62)),
    ]


def ribbon(name: str = "ribbon/title", c: str = palette.ROSE) -> Sprite:
    """The title banner: a glossy pill over two folded, notched tails."""
    w, h = 600, 176
    body_x, body_y, body_w, body_h = 96, 10, 408, 116
    tail = colour.mix(palette.BERRY, c, 0.25)
    fold = colour.shade(palette.BERRY, 0.75)

    def mirrored(points, mirror: bool):
        return [(w - px, py) for px, py in points] if mirror else points

    def tail_shape(d, mirror: bool) -> str:
        outline = svg.polygon(mirrored([(body_x + 36, 52), (4, 66), (40, 112), (8, 160), (body_x + 40, 150)], mirror))
        fold_points = mirrored(
            [(body_x + 40, 150), (body_x + 44, body_y + body_h), (body_x + 6, body_y + body_h - 10)], mirror
        )
        sheen = svg.stroke(
            svg.polygon(mirrored([(body_x - 6, 62), (20, 70)], mirror), close=False), palette.WHITE, 3, 0.35
        )
        fill = d.vertical(colour.lighten(tail, 0.15), colour.shade(tail, 0.3))
        return svg.path(outline, fill, base.line(tail), 3) + sheen + svg.path(svg.polygon(fold_points), fold)

    def draw(d):
        body = svg.rounded_rect(body_x, body_y, body_w, body_h, 36)
        face = svg.rounded_rect(body_x + 2, body_y + 2, body_w - 4, body_h - 16, 34)
        out = tail_shape(d, False) + tail_shape(d, True)
        out += base.drop(body, 6, 0.22)
        out += svg.path(body, colour.shade(c, 0.9), base.line(c), 3)
        out += svg.path(face, d.vertical(colour.lighten(c, 0.45), c))
        gloss = d.linear([(0, palette.WHITE, 0.6), (1, palette.WHITE, 0.05)])
        out += svg.rect(body_x + 14, body_y + 8, body_w - 28, body_h * 0.36, gloss, 18)
        out += svg.group(svg.ellipse(0, 0, 11, 5, palette.WHITE, opacity=0.9), body_x + 36, body_y + 21, rotate=-28)
        return out

    return _nine(name, w, h, (170, 50, 170, 64), draw)


def cards() -> list[Sprite]:
    row = PanelStyle(fill=palette.WHITE, lip=8, lip_colour=ROW_LIP, shadow=0.1, shadow_blur=4)
    inset = PanelStyle(fill=INSET_FILL, inset=True)
    stage = PanelStyle(
        fill=colour.mix(palette.LILAC, palette.WHITE, 0.78),
        fill_bottom=colour.mix(palette.LILAC, palette.WHITE, 0.5),
        edge=colour.mix(palette.LILAC, palette.VIOLET, 0.3),
        edge_width=2,
    )
    tag = PanelStyle(fill=LILAC_PALE)
    sprites = [
        _nine("card/row", 160, 150, (44, 44, 44, 56), lambda d: panel(d, 6, 6, 148, 136, 28, row)),
        _nine("panel/inset", 140, 140, (44, 44, 44, 44), lambda d: panel(d, 0, 0, 140, 140, 36, inset)),
        _nine("panel/stage", 160, 160, (50, 50, 50, 50), lambda d: panel(d, 4, 4, 152, 152, 40, stage)),
        _nine(
            "pill/white",
            96,
            52,
            (26, 24, 26, 24),
            lambda d: panel(
                d,
                0,
                0,
                96,
                52,
                26,
                PanelStyle(fill=palette.WHITE, edge=colour.mix(palette.LILAC, palette.WHITE, 0.4), edge_width=1),
            ),
        ),
        _nine("pill/tag", 96, 52, (26, 24, 26, 24), lambda d: panel(d, 0, 0, 96, 52, 26, tag)),
        _nine(
            "pill/dark",
            96,
            52,
            (26, 24, 26, 24),
            lambda d: panel(d, 2, 2, 92, 48, 24, PanelStyle(fill=palette.INK, edge=palette.WHITE, edge_width=1.5)),
        ),
    ]
    tints = {
        "gold": palette.GOLD,
        "sky": palette.SKY,
        "pink": palette.ROSE,
        "mint": palette.MINT,
        "lilac": palette.LILAC,
        "coral": palette.CORAL,
    }
    for tint, c in tints.items():
        style = PanelStyle(fill=colour.mix(c, palette.WHITE, 0.62), fill_bottom=colour.mix(c, palette.WHITE, 0.45))
        sprites.append(
            _nine(f"card/tile_{tint}", 128, 128, (36, 36, 36, 36), lambda d, s=style: panel(d, 0, 0, 128, 128, 28, s))
        )
    return sprites


def tabs() -> list[Sprite]:
    def tab(selected: bool):
        c = palette.ROSE if selected else colour.mix(palette.LILAC, palette.WHITE, 0.62)
        edge = colour.outline(palette.ROSE if selected else palette.LILAC, base.UI_LINE if selected else 1.2)

        def draw(d):
            body = svg.rounded_rect(3, 3, 194, 114, 26)
            face = svg.rounded_rect(5, 5, 190, 100, 24)
            out = svg.path(body, colour.shade(c, 0.8 if selected else 0.45), edge, 3)
            out += svg.path(face, base.vertical(d, c, 0.4 if selected else 0.6))
            if selected:
                out += d.clipped(
                    svg.path(face, "#000"),
                    svg.rect(0, 0, 200, 46, d.linear([(0, palette.WHITE, 0.5), (1, palette.WHITE, 0.06)])),
                )
                out += svg.group(svg.ellipse(0, 0, 10, 4.5, palette.WHITE, opacity=0.85), 30, 20, rotate=-30)
            else:
                out += svg.stroke("M30,10H170", palette.WHITE, 3, 0.9)
            return out

        return _nine("tab/" + ("selected" if selected else "normal"), 200, 122, (40, 40, 40, 44), draw)

    return [tab(True), tab(False)]


def hud_panels() -> list[Sprite]:
    def top_panel(d):
        out = d.blurred(svg.rect(6, -60, 188, 236, palette.INK, 48, opacity=0.3), 8)
        out += svg.rect(0, -60, 200, 234, "#EDBBC6", 48)
        out += svg.rect(0, -60, 200, 224, d.vertical(palette.WHITE, "#FFF0E6"), 48)
        return out

    def bottom_panel(d):
        out = d.blurred(svg.rect(6, 20, 188, 240, palette.INK, 52, opacity=0.3), 8)
        out += svg.rect(0, 14, 200, 260, d.vertical(palette.WHITE, "#FFD9D6"), 52)
        out += svg.rect(8, 22, 184, 260, d.vertical("#FFF3E8", "#FFD2D2"), 46)
        return out

    def counter(d):
        out = svg.rect(0, 0, 140, 92, PILL_LIP, 40)
        out += svg.rect(0, 5, 140, 87, PILL_FILL, 40)
        out += svg.stroke("M34,12H106", palette.WHITE, 3, 0.8)
        return out

    return [
        _nine("hud/top_panel", 200, 200, (64, 20, 64, 84), top_panel),
        _nine("hud/bottom_panel", 200, 220, (64, 80, 64, 20), bottom_panel),
        _nine("pill/counter", 140, 92, (44, 40, 44, 40), counter),
    ]


def bubbles() -> list[Sprite]:
    def body(d):
        shape = svg.rounded_rect(8, 8, 144, 124, 40)
        return base.drop(shape, 6, 0.2) + svg.path(shape, palette.WHITE, BUBBLE_EDGE, 5)

    tail_path = "M6,0L30,34L54,0Z"

    def tail(d):
        out = svg.group(svg.path(tail_path, palette.INK, opacity=0.2), 0, 6)
        out += svg.path(tail_path, palette.WHITE, BUBBLE_EDGE, 5)
        return out + svg.rect(4, 0, 52, 6, palette.WHITE)

    def speech(d):
        shape = svg.ellipse_path(64, 58, 52, 48) + "M36,96L30,126L64,104Z"
        out = base.drop(shape, 6, 0.2) + svg.path(shape, BUBBLE_EDGE, BUBBLE_EDGE, 10)
        out += svg.path(shape, palette.WHITE)
        return out + svg.stroke("M30,38Q40,20 60,16", colour.mix(palette.WHITE, palette.LILAC, 0.35), 4, 0.7)

    def toast(d):
        style = PanelStyle(
            fill=colour.mix(palette.INK, palette.VIOLET, 0.35),
            edge=palette.WHITE,
            edge_width=3,
            shadow=0.25,
            shadow_blur=6,
        )
        return panel(d, 8, 6, 224, 92, 46, style)

    return [
        _nine("bubble/body", 160, 144, (48, 48, 48, 52), body),
        base.sprite("bubble/tail", 60, 44, tail, pivot=(0.5, 1)),
        base.sprite("bubble/speech", 128, 132, speech, pivot=(0.23, 0.97)),
        _nine("toast/banner", 240, 112, (56, 50, 56, 56), toast),
    ]


def fields_and_frames() -> list[Sprite]:
    scroll = PanelStyle(fill=INSET_FILL, edge=colour.mix(INSET_FILL, palette.ROSE, 0.35), edge_width=2, inset=True)
    field_style = PanelStyle(
        fill=palette.WHITE, edge=colour.mix(palette.LILAC, palette.VIOLET, 0.35), edge_width=2.5, inset=True
    )
    loading_panel = PanelStyle(
        fill=palette.WHITE, fill_bottom="#FFEFF3", edge=WINDOW_RIM, edge_width=4, shadow=0.25, shadow_blur=8
    )
    return [
        _nine("frame/scroll", 140, 140, (44, 44, 44, 44), lambda d: panel(d, 2, 2, 136, 136, 34, scroll)),
        _nine("field/input", 140, 100, (36, 36, 36, 36), lambda d: panel(d, 3, 3, 134, 94, 28, field_style)),
        _nine("loading/panel", 200, 180, (64, 64, 64, 64), lambda d: panel(d, 14, 10, 172, 156, 48, loading_panel)),
    ]


def level_badge() -> Sprite:
    """The player's level on the HUD: a scalloped violet rosette holding a gold-ringed disc for the number."""

    def draw(d):
        flower = svg.scalloped(0, 0, 46, 46, 10)
        out = svg.group(svg.path(flower, base.line(palette.VIOLET)), 0, 5)
        out += svg.path(flower, d.vertical(palette.LILAC, palette.VIOLET), base.line(palette.VIOLET), 3)
        out += svg.circle(0, 0, 37, d.vertical("#7A52C8", "#A57FEA"), palette.GOLD, 5)
        out += svg.stroke("M-26,-14Q-20,-28 -6,-31", palette.WHITE, 3.5, 0.6)
        return svg.group(out, 56, 54)

    return base.sprite("hud/level_badge", 112, 114, draw)


def clock_face() -> Sprite:
    """The day and night clock on the HUD: a gold-rimmed disc of sky, day blue at the upper left and night violet
    at the lower right."""

    def draw(d):
        c = 64
        r = 54
        sky = svg.circle(c, c, r, d.vertical("#9FD8FF", "#D9F1FF"))
        night = d.clipped(svg.circle(c, c, r, "#000"), svg.path(f"M{c + r},{c - r - 4}L{c + r + 4},{c + r + 4}L{c - r - 4},{c + r + 4}Z", d.vertical("#5B4BA8", "#7C62C9")))
        rim = svg.circle(c, c, r, None, palette.GOLD, 7) + svg.circle(c, c, r + 3.5, None, colour.shade(palette.GOLD, 0.3), 1.6)
        shadow = svg.circle(c, c + 5, r + 4, palette.INK, opacity=0.2)
        glint = svg.stroke(f"M{c - 38},{c - 20}Q{c - 30},{c - 40} {c - 10},{c - 46}", palette.WHITE, 4, 0.7)
        return shadow + sky + night + rim + glint

    return base.sprite("hud/clock_face", 128, 128, draw)


def all_sprites() -> list[Sprite]:
    return windows() + [ribbon(), level_badge(), clock_face()] + cards() + tabs() + hud_panels() + bubbles() + fields_and_frames()
