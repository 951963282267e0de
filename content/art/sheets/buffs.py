"""The buff slot icons on the HUD, 128 x 128, named after the buff kind ("buffs:MultiplyCoins")."""

from kit.ui import base, buffs

SIZE = 128


def sprites():
    for kind in buffs.BUFF_KINDS:
        yield base.framed(kind, SIZE, buffs.symbol(kind), padding=0.03)
