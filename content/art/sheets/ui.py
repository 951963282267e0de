"""The interface sheet: nine-slice widgets, controls and effects. Code names them "ui:<name>"."""

from kit.ui import controls, effects, windows


def sprites():
    yield from windows.all_sprites()
    yield from controls.all_sprites()
    yield from effects.all_sprites()
