"""The level-up popup ("level_up:<name>"): "burst" (the rays and rosette behind the level number), "banner" (the
ribbon the title is written on) and the fireworks "firework/<rose|gold|sky|mint|lilac>"."""

from kit.ui import base, goals

FIREWORK = 200


def sprites():
    yield base.sprite("burst", goals.BURST, goals.BURST, goals.burst)
    yield base.sprite("banner", goals.BANNER_W, goals.BANNER_H, goals.banner)
    for name, c in goals.FIREWORK_COLOURS.items():
        yield base.framed(f"firework/{name}", FIREWORK, lambda d, c=c: goals.firework(d, c))
