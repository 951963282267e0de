"""Portraits and location pictures of the first-run choice: "portraits:femaleeuro" and the other avatars, and every
location with its "_bw" completed form ("portraits:pasadena_bw")."""

from kit import svg
from kit.sprite import Sprite
from kit.ui import locations, portraits

AVATAR_SIZE = 256


def _avatar(name, look) -> Sprite:
    d = svg.Drawing(AVATAR_SIZE, AVATAR_SIZE)
    d.add(svg.group(portraits.portrait(d, look), AVATAR_SIZE / 2, AVATAR_SIZE * 0.47, AVATAR_SIZE / 175))
    return Sprite(name, d.text(), AVATAR_SIZE, AVATAR_SIZE)


def _location(name, scene, completed) -> Sprite:
    d = svg.Drawing(locations.W, locations.H)
    d.add(locations.postcard(d, scene, completed))
    return Sprite(name + ("_bw" if completed else ""), d.text(), locations.W, locations.H)


def sprites():
    for name, look in portraits.LOOKS.items():
        yield _avatar(name, look)
    for name, scene in locations.LOCATIONS.items():
        yield _location(name, scene, False)
        yield _location(name, scene, True)
