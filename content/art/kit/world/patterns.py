"""Wallpaper patterns. Each takes the wall's width and height and returns shapes in wall space (y up is negative);
every period divides 64, so one-tile segments join seamlessly."""

from __future__ import annotations

from .. import colour, palette, svg


def stripes(c: str, opacity=0.24):
    return lambda w, h: "".join(svg.rect(x, -h, 16, h, c, opacity=opacity) for x in range(8, w, 32))


def pinstripes(c: str):
    return lambda w, h: "".join(svg.rect(x, -h, 3, h, c, opacity=0.45) for x in range(6, w, 16))


def hearts(c: str):
    def pattern(w, h):
        return "".join(
            svg.group(svg.path(svg.HEART, c), x + (row % 2) * 16, -h + 30 + row * 26, scale=0.22, opacity=0.55)
            for x in range(0, w + 32, 32)
            for row in range(int(h // 26))
        )

    return pattern


def fans(c: str):
    """Overlapping scallop arcs, like fish scales."""

    def pattern(w, h):
        return "".join(
            svg.stroke(f"M{x + (row % 2) * 16},{-h + 20 + row * 18}a16,16 0 0 0 32,0", c, 1.6, 0.45)
            for x in range(-32, w + 32, 32)
            for row in range(int(h // 18))
        )

    return pattern


def diamonds(c: str):
    def pattern(w, h):
        return "".join(
            svg.group(svg.rect(-5, -5, 10, 10, c, 1.5, opacity=0.5), x + (row % 2) * 16, -h + 24 + row * 22, rotate=45)
            for x in range(0, w + 32, 32)
            for row in range(int(h // 22))
        )

    return pattern


def stars(c: str):
    def pattern(w, h):
        return "".join(
            svg.group(svg.path(svg.star(6, 2.6), c, opacity=0.6), x + (row % 2) * 16, -h + 28 + row * 28)
            for x in range(0, w + 32, 32)
            for row in range(int(h // 28))
        )

    return pattern


def checks(c: str):
    def pattern(w, h):
        return "".join(
            svg.rect(x + (row % 2) * 16, -h + row * 16, 16, 16, c, opacity=0.22) for x in range(0, w, 32) for row in range(int(h // 16) + 1)
        )

    return pattern


def fruit(leaf: str, fruit_colour: str):
    """Little round fruits on leafy sprigs."""

    def pattern(w, h):
        out = ""
        for x in range(0, w + 32, 32):
            for row in range(int(h // 34)):
                cx, cy = x + (row % 2) * 16, -h + 30 + row * 34
                out += svg.path(f"M{cx},{cy - 5}q5,-8 10,-7q-3,7 -10,7Z", leaf, opacity=0.8)
                out += svg.circle(cx, cy, 4.6, fruit_colour, opacity=0.8) + svg.circle(cx - 1.5, cy - 1.5, 1.3, palette.WHITE, opacity=0.8)
        return out

    return pattern


def mouldings(gold: str):
    """White-and-gold panelling: framed panels with a gold bead."""

    def pattern(w, h):
        out = ""
        for x in range(0, w, 64):
            out += svg.rect(x + 8, -h + 24, 48, h - 100, "none", 4, gold, 2.2)
            out += svg.rect(x + 13, -h + 29, 38, h - 110, "none", 3, colour.lighten(gold, 0.5), 1.2)
        return out

    return pattern


def cracks(c: str):
    """Bare plaster with cracks and a nailed board: the closed look."""

    def pattern(w, h):
        out = ""
        for x in range(0, w, 64):
            out += svg.stroke(f"M{x + 14},{-h + 40}l6,12l-5,9l8,14", c, 1.6, 0.6)
            out += svg.stroke(f"M{x + 46},{-h * 0.45}l-7,8l4,10", c, 1.4, 0.5)
            out += svg.rect(x + 30, -h + 60, 22, 14, colour.lighten(c, 0.5), 2, c, 1, opacity=0.6)
        return out

    return pattern
