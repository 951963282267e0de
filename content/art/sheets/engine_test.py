"""A small sheet for the engine's own tests and demos: plain shapes, a nine-slice panel and a floor tile."""

from __future__ import annotations

from kit import colour, palette
from kit.sprite import Sprite
from kit.svg import HEART, Drawing, circle, group, path, rect, rounded_rect, star


def _circle() -> Sprite:
    d = Drawing(64, 64)
    d.add(circle(32, 32, 28, d.vertical(colour.lighten(palette.ROSE), palette.ROSE), colour.outline(palette.ROSE, 3), 4))
    d.add(circle(22, 21, 6, palette.WHITE, opacity=0.7))
    return Sprite("shapes/circle", d.text(), 64, 64)


def _star() -> Sprite:
    d = Drawing(72, 72)
    fill = d.vertical(colour.lighten(palette.GOLD), palette.GOLD)
    d.add(group(path(star(32, 14), fill, colour.outline(palette.GOLD, 3), 4), 36, 38))
    return Sprite("shapes/star", d.text(), 72, 72, pivot=(0.5, 0.55))


def _heart() -> Sprite:
    d = Drawing(64, 56)
    fill = d.vertical(colour.lighten(palette.BERRY), palette.BERRY)
    d.add(group(path(HEART, fill, colour.outline(palette.BERRY, 3), 3), 32, 30, scale=1.35))
    return Sprite("shapes/heart", d.text(), 64, 56, pivot=(0.5, 1))


def _square() -> Sprite:
    d = Drawing(16, 16)
    d.add(rect(0, 0, 16, 16, palette.WHITE))
    return Sprite("shapes/square", d.text(), 16, 16)


def _panel() -> Sprite:
    """A window body: cream with a pink rim, its rounded corners kept whole by the 48-pixel border."""
    size, radius, rim = 128, 40, 8
    d = Drawing(size, size)
    d.add(path(rounded_rect(0, 0, size, size, radius), palette.BLUSH))
    d.add(path(rounded_rect(rim, rim, size - 2 * rim, size - 2 * rim, radius - rim), palette.CREAM))
    d.add(path(rounded_rect(rim, rim, size - 2 * rim, 20, 10), palette.WHITE, opacity=0.6))
    return Sprite("ui/panel", d.text(), size, size, border=(48, 48, 48, 48))


def _checker() -> Sprite:
    """A floor that repeats every 64 pixels: two tones of lilac."""
    d = Drawing(64, 64)
    light, dark = colour.lighten(palette.LILAC, 0.45), palette.LILAC
    d.add(rect(0, 0, 64, 64, light), rect(0, 0, 32, 32, dark), rect(32, 32, 32, 32, dark))
    return Sprite("tile/checker", d.text(), 64, 64)


def sprites():
    yield _circle()
    yield _star()
    yield _heart()
    yield _square()
    yield _panel()
    yield _checker()
