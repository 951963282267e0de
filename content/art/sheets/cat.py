"""The parts of the salon cat's skeleton ("cat:<name>"): "body" (pivot at its bottom centre), "head" and
"head_sleep" (pivot at the chin), "tail" (pivot at its root) and "paw" (pivot at the shoulder)."""

from kit.world import cat

from .effects import sprite as part


def sprites():
    yield part("body", cat.body, -38, -40, 38, 4)
    yield part("head", lambda d: cat.head(d, True), -22, -42, 22, 6)
    yield part("head_sleep", lambda d: cat.head(d, False), -22, -42, 22, 6)
    yield part("tail", cat.tail, -6, -26, 34, 6)
    yield part("paw", cat.paw, -7, -3, 7, 19)
