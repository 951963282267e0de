"""The lootbox window's boxes: for every kind "lootboxes:<Kind>/body", "lootboxes:<Kind>/lid" and
"lootboxes:<Kind>/glow"."""

from kit.ui import base, lootboxes

SIZE = lootboxes.SPRITE_SIZE


def sprites():
    for kind, look in lootboxes.LOOKS.items():
        yield base.framed(f"{kind}/body", SIZE, lambda d, look=look: lootboxes.body(d, look))
        yield base.framed(f"{kind}/lid", SIZE, lambda d, look=look: lootboxes.lid(d, look))
        yield base.framed(f"{kind}/glow", SIZE, lambda d, look=look: lootboxes.glow(d, look))
