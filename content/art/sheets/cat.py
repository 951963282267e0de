"""The parts of the salon cat's skeleton ("cat:<name>"): "body" (pivot at its bottom centre), "head" and
"head_sleep" (pivot at the chin), "tail" (pivot at its root) and "paw" (pivot at the shoulder)."""

from kit import svg
from kit.sprite import Sprite
from kit.world import cat


def part(name: str, draw, left: float, top: float, right: float, bottom: float) -> Sprite:
    """A part drawn around its pivot at (0, 0), with the box it needs around it."""
    width, height = round(right - left), round(bottom - top)
    d = svg.Drawing(width, height)
    d.add(svg.group(draw(d), -left, -top))
    return Sprite(name, d.text(), width, height, (round(-left / width, 4), round(-top / height, 4)))


def sprites():
    yield part("body", cat.body, -38, -40, 38, 4)
    yield part("head", lambda d: cat.head(d, True), -22, -42, 22, 6)
    yield part("head_sleep", lambda d: cat.head(d, False), -22, -42, 22, 6)
    yield part("tail", cat.tail, -6, -26, 34, 6)
    yield part("paw", cat.paw, -7, -3, 7, 19)
