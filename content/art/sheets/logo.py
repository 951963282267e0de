"""The logo ("logo:logo") and the 256 x 256 window icon ("logo:window_icon")."""

from kit import svg
from kit.sprite import Sprite
from kit.ui import logo

LOGO_W, LOGO_H = 820, 300
ICON = 256


def sprites():
    d = svg.Drawing(LOGO_W, LOGO_H)
    d.add(logo.logo(d, LOGO_W, LOGO_H))
    yield Sprite("logo", d.text(), LOGO_W, LOGO_H)
    d = svg.Drawing(ICON, ICON)
    d.add(logo.window_icon(d, ICON))
    yield Sprite("window_icon", d.text(), ICON, ICON)
