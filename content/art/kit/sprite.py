"""What a sheet module yields: one named picture with the metadata the baker and the engine need."""

from __future__ import annotations

from dataclasses import dataclass

PIXELS_PER_UNIT = 40  # world sprites: 40 pixels of the 1080x1920 reference per world unit


@dataclass(frozen=True)
class Sprite:
    """One picture of an atlas.

    name    unique in its sheet; "/" groups ("icons/coin"). Code and data refer to it as "sheet:name".
    svg     the SVG document, width x height pixels at the 1080x1920 reference size.
    pivot   the anchor point as fractions of the size from the top left: (0.5, 1) is bottom centre.
    border  nine-slice insets (left, top, right, bottom) in pixels, or None for a plain sprite.
    """

    name: str
    svg: str
    width: int
    height: int
    pivot: tuple[float, float] = (0.5, 0.5)
    border: tuple[int, int, int, int] | None = None

    def manifest(self) -> dict:
        entry = {"name": self.name, "width": self.width, "height": self.height, "pivot": list(self.pivot)}
        if self.border:
            entry["border"] = list(self.border)
        return entry
