"""Decor: the furnishing pieces of every room, wall dressing, rugs, plants, the construction site and the closed look."""

from kit.world import decor


def sprites():
    yield from decor.sprites()
