"""The interface sheet: nine-slice widgets and controls. Code names them "ui:<name>"."""

from kit.ui import controls, windows


def sprites():
    yield from windows.all_sprites()
    yield from controls.all_sprites()
