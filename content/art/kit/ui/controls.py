"""Controls: button sprites in every colour, progress bars, slider, toggle, checkbox, radial circle and badge."""

from __future__ import annotations


from .. import colour, palette, svg
from ..sprite import Sprite
from . import base, buttons

BUTTON_COLOURS = {
    "green": palette.BUY,
    "pink": palette.ROSE,
    "yellow": palette.GOLD,
    "orange": "#FFB43C",
    "teal": palette.TEAL,
    "blue": palette.SKY,
    "violet": palette.VIOLET,
    "red": palette.ALERT,
    "disabled": palette.DISABLED,
}
NAV_COLOURS = {"blue": palette.SKY, "orange": "#FFB43C", "teal": palette.TEAL, "pink": palette.ROSE}
BAR_TRACK = "#6E4478"
DISC_EDGE = "#B98BBE"
BAR_COLOURS = {
    "gold": palette.GOLD,
    "pink": palette.ROSE,
    "green": palette.BUY,
    "blue": palette.SKY,
    "violet": palette.VIOLET,
    "teal": palette.TEAL,
}


def _button_sprite(name: str, c: str, w: int, face_h: int, radius: int, lip: int, pressed: bool, border=True) -> Sprite:
    h = round(buttons.canvas_height(face_h, lip)) + 2
    edge = radius + 6
    # The bottom inset keeps the lip, the drop shadow and the lower corners out of the stretched middle.
    nine = (edge, edge, edge, round(lip + buttons.SHADOW_DROP + radius + 4)) if border else None
    return base.sprite(
        name, w, h, lambda d: buttons.button(d, 1.5, 1.5, w - 3, face_h, c, radius, lip, pressed), border=nine
    )


def button_sprites() -> list[Sprite]:
    out = []
    for name, c in BUTTON_COLOURS.items():
        for pressed in (False, True):
            suffix = "_pressed" if pressed else ""
            out.append(_button_sprite(f"button/{name}{suffix}", c, 168, 112, 36, buttons.LIP, pressed))
            out.append(_button_sprite(f"button/round_{name}{suffix}", c, 124, 112, 56, 8, pressed, border=False))
            out.append(_button_sprite(f"button/square_{name}{suffix}", c, 112, 104, 30, 8, pressed, border=False))
    for name, c in NAV_COLOURS.items():
        for pressed in (False, True):
            out.append(_button_sprite(f"nav/{name}{'_pressed' if pressed else ''}", c, 240, 138, 40, 12, pressed))
    for name in ("pink", "violet", "teal", "blue", "orange"):
        for pressed in (False, True):
            out.append(side_button(name, BUTTON_COLOURS[name], pressed))
    out += [close_button(False), close_button(True)]
    return out


def side_button(name: str, c: str, pressed: bool) -> Sprite:
    """The round HUD side button: a glossy ring of colour around a pale disc that holds the icon."""
    size = 124

    def draw(d):
        sink = buttons.PRESS_SINK if pressed else 0
        out = buttons.button(d, 6, 2, 112, 112, c, 56, 8, pressed)
        return out + svg.circle(62, 57 + sink, 44, d.vertical(palette.WHITE, colour.lighten(c, 0.62)))

    return base.sprite(f"button/side_{name}" + ("_pressed" if pressed else ""), size, size + 4, draw)


def close_button(pressed: bool) -> Sprite:
    """The round red close button with its white cross and white ring."""
    size = 132

    def draw(d):
        sink = buttons.PRESS_SINK if pressed else 0
        out = buttons.button(d, 6, 4, 120, 112, palette.ALERT, 56, 9, pressed)
        out += svg.circle(66, 60 + sink, 54, None, palette.WHITE, 5)
        return out + svg.group(buttons.glyph("M-19,-19L19,19M19,-19L-19,19", palette.ALERT, 13), 66, 60 + sink)

    return base.sprite("button/close" + ("_pressed" if pressed else ""), size, size, draw)


def bars() -> list[Sprite]:
    h = 48

    def track(d):
        out = svg.rect(1.5, 1.5, 117, h - 3, BAR_TRACK, h / 2 - 1.5, colour.shade(BAR_TRACK, 0.6), 3)
        return out + svg.rect(6, 5, 108, 10, colour.shade(BAR_TRACK, 0.7), 5, opacity=0.6)

    def fill(c):
        def draw(d):
            out = svg.rect(1.5, 1.5, 117, h - 3, d.vertical(colour.lighten(c, 0.4), c), h / 2 - 1.5, base.line(c), 3)
            return out + svg.rect(14, 7, 92, h * 0.2, palette.WHITE, h * 0.1, opacity=0.55)

        return draw

    nine = (26, 22, 26, 22)
    out = [base.sprite("bar/track", 120, h, track, border=nine)]
    out += [base.sprite(f"bar/fill_{name}", 120, h, fill(c), border=nine) for name, c in BAR_COLOURS.items()]

    # The slim bar over a worker's head in the salon: a light pill with a white rim and a soft shadow, and a
    # white fill the scene tints. World-space canvases stretch them whole, so they are drawn at their size.
    slim_w, slim_h = 90, 24

    def slim_track(d):
        out = d.blurred(svg.rect(5, 8, slim_w - 10, 14, palette.SHADOW, 7, opacity=0.35), 1.6)
        out += svg.rect(2, 2, slim_w - 4, 17, palette.WHITE, 8.5, colour.mix(palette.LILAC, palette.WHITE, 0.35), 1.2)
        return out + svg.rect(5, 5, slim_w - 10, 11, colour.mix(palette.LILAC, palette.WHITE, 0.7), 5.5)

    def slim_fill(d):
        out = svg.rect(0, 0, slim_w - 10, 11, d.vertical(palette.WHITE, "#E4E4E4"), 5.5)
        return out + svg.rect(5, 2, slim_w - 20, 2.6, palette.WHITE, 1.3, opacity=0.75)

    out += [
        base.sprite("bar/slim_track", slim_w, slim_h, slim_track),
        base.sprite("bar/slim_fill", slim_w - 10, 11, slim_fill),
    ]

    big = 64

    def loading_track(d):
        return svg.rect(2, 2, 156, big - 4, colour.mix(BAR_TRACK, palette.LILAC, 0.25), big / 2 - 2, palette.WHITE, 4)

    def loading_fill(d):
        body = svg.rounded_rect(6, 6, 148, big - 12, big / 2 - 6)
        stripes = "".join(
            svg.path(
                svg.polygon([(x, 6), (x + 18, 6), (x - 2, big - 6), (x - 20, big - 6)]), palette.WHITE, opacity=0.22
            )
            for x in range(10, 190, 40)
        )
        out = svg.path(body, d.vertical(colour.lighten(palette.ROSE, 0.45), palette.BERRY))
        out += d.clipped(svg.path(body, "#000"), stripes)
        return out + svg.rect(20, 11, 120, 9, palette.WHITE, 4.5, opacity=0.6)

    out += [
        base.sprite("loading/bar_track", 160, big, loading_track, border=(34, 30, 34, 30)),
        base.sprite("loading/bar_fill", 160, big, loading_fill, border=(34, 30, 34, 30)),
    ]
    return out


def slider() -> list[Sprite]:
    h = 36

    def track(d):
        return svg.rect(
            2,
            2,
            116,
            h - 4,
            colour.mix(palette.LILAC, palette.WHITE, 0.45),
            h / 2 - 2,
            colour.shade(palette.LILAC, 0.6),
            3,
        ) + svg.rect(8, 6, 104, 7, colour.shade(palette.LILAC, 0.4), 3.5, opacity=0.5)

    def fill(d):
        return svg.rect(
            2,
            2,
            116,
            h - 4,
            d.vertical(colour.lighten(palette.ROSE, 0.4), palette.ROSE),
            h / 2 - 2,
            base.line(palette.ROSE),
            3,
        )

    def handle(d):
        out = svg.circle(40, 44, 34, palette.INK, opacity=0.2)
        out += svg.circle(40, 38, 34, d.vertical(palette.WHITE, "#F6E8F3"), base.line(palette.ROSE), 4)
        out += svg.circle(40, 38, 16, d.vertical(colour.lighten(palette.ROSE, 0.3), palette.ROSE))
        return out + svg.group(svg.ellipse(0, 0, 8, 4, palette.WHITE, opacity=0.9), 28, 22, rotate=-35)

    return [
        base.sprite("slider/track", 120, h, track, border=(20, 16, 20, 16)),
        base.sprite("slider/fill", 120, h, fill, border=(20, 16, 20, 16)),
        base.sprite("slider/handle", 80, 84, handle),
    ]


def toggles() -> list[Sprite]:
    w, h = 150, 84

    def toggle(on: bool):
        c = palette.BUY if on else palette.DISABLED

        def draw(d):
            track = svg.rounded_rect(3, 6, w - 6, h - 12, (h - 12) / 2)
            out = svg.path(track, d.vertical(colour.shade(c, 0.35), colour.lighten(c, 0.1)), base.line(c), 3)
            knob_x = w - 42 if on else 42
            out += svg.circle(knob_x, h / 2 + 4, 30, palette.INK, opacity=0.2)
            out += svg.circle(knob_x, h / 2, 30, d.vertical(palette.WHITE, "#EFE6F4"), base.line(c), 3)
            return out + svg.group(svg.ellipse(0, 0, 8, 4, palette.WHITE), knob_x - 12, h / 2 - 16, rotate=-35)

        return base.sprite("toggle/" + ("on" if on else "off"), w, h, draw)

    def checkbox(on: bool):
        def draw(d):
            box = svg.rounded_rect(6, 6, 76, 72, 18)
            edge = colour.mix(palette.LILAC, palette.VIOLET, 0.5)
            out = base.drop(box, 5, 0.18) + svg.path(box, d.vertical(palette.WHITE, "#F1E9FC"), edge, 4)
            if on:
                out += svg.stroke("M24,42L38,56L66,22", colour.shade(palette.BUY, 0.9), 14)
                out += svg.stroke("M24,40L38,54L66,20", palette.BUY, 9)
            return out

        return base.sprite("checkbox/" + ("on" if on else "off"), 88, 88, draw)

    return [toggle(True), toggle(False), checkbox(True), checkbox(False)]


def radial() -> list[Sprite]:
    """The radial timer: a white disc, its track ring, a full fill ring the engine sweeps, and a plain circle."""
    size = 128
    c = size / 2

    def disc(d):
        return svg.circle(c, c + 5, 58, palette.INK, opacity=0.2) + svg.circle(c, c, 58, palette.WHITE, DISC_EDGE, 3)

    def ring(colour_: str):
        return lambda d: svg.circle(c, c, 44, None, colour_, 15)

    return [
        base.sprite("radial/disc", size, size, disc),
        base.sprite("radial/track", size, size, ring("#EBDDF0")),
        base.sprite("radial/fill", size, size, ring(palette.BUY)),
        base.sprite("radial/circle", size, size, lambda d: svg.circle(c, c, 62, palette.WHITE)),
    ]


def badges() -> list[Sprite]:
    def badge(fill_top: str, fill_bottom: str):
        def draw(d):
            out = svg.circle(34, 37, 28, palette.INK, opacity=0.25)
            return (
                out
                + svg.circle(34, 33, 27, d.vertical(fill_top, fill_bottom), palette.WHITE, 5)
                + svg.group(svg.ellipse(0, 0, 7, 3.5, palette.WHITE, opacity=0.8), 24, 20, rotate=-35)
            )

        return draw

    return [
        base.sprite("badge/red", 68, 70, badge("#FF6F7A", "#E82F4D")),
        base.sprite("badge/green", 68, 70, badge(colour.lighten(palette.BUY, 0.3), colour.shade(palette.BUY, 0.3))),
    ]


def all_sprites() -> list[Sprite]:
    return button_sprites() + bars() + slider() + toggles() + radial() + badges()
