"""Effect sprites: shine rays, sparkles, glow, puff, flash, firefly and slider particles ("fx:rays")."""

from kit.ui import effects


def sprites():
    yield from effects.all_sprites()
