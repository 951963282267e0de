"""The loading screen's picture ("loading:background", 1080 x 1920): the salon's shop front."""

from kit import svg
from kit.sprite import Sprite
from kit.ui import storefront


def sprites():
    d = svg.Drawing(storefront.W, storefront.H)
    d.add(storefront.storefront(d))
    yield Sprite("background", d.text(), storefront.W, storefront.H)
