"""Things built into walls: windows, doors, the salon's sign, and the posts of the entrance."""

from __future__ import annotations

from .. import colour, palette, svg
from .stage import Stage

WALL_HEIGHT = 200


def framed(stage: Stage, d: str, art: str, frame=palette.GOLD, width=6) -> str:
    """Art inside a frame: a drop shadow, the art clipped to the shape, a two-tone frame."""
    return (
        svg.group(svg.path(d, palette.INK, palette.INK, width), 3, 3, opacity=0.16)
        + stage.clip(svg.path(d, "#000"), art)
        + svg.stroke(d, colour.shade(frame, 0.5), width + 1.5)
        + svg.group(svg.stroke(d, frame, width - 1.5), -0.7, -0.7)
    )


def glass(stage: Stage, x, y, w, h, behind="") -> str:
    sheen = f"M{x},{y + h * 0.55}L{x + w},{y + h * 0.05}v{h * 0.14}L{x},{y + h * 0.69}Z"
    return svg.rect(x, y, w, h, stage.drawing.vertical("#BFE9FB", "#F0FBFF")) + behind + svg.path(sheen, "#FFFFFF", opacity=0.45)


def window_face(stage: Stage, curtain=palette.ROSE, x=10, y=-170, w=88, h=96) -> str:
    """A sash window looking onto the garden, with tied-back curtains."""
    sky = svg.rect(x, y, w, h, stage.drawing.vertical("#7FD0FA", "#E4F8FF"))
    sky += svg.circle(x + w * 0.62, y + 22, 9, "#FFFFFF") + svg.rect(x + w * 0.5, y + 22, 30, 9, "#FFFFFF", 4)
    sky += svg.path(svg.scalloped(x + w * 0.25, y + h, 30, 22, 9), "#8FDB8C") + svg.path(svg.scalloped(x + w * 0.8, y + h + 6, 26, 18, 9), "#6CC97C")
    sky += svg.stroke(f"M{x + w / 2},{y}v{h}M{x},{y + h * 0.45}h{w}", palette.WHITE, 4)
    out = framed(stage, svg.rounded_rect(x, y, w, h, 6), sky, palette.WHITE, 7) + svg.rect(x - 8, y + h, w + 16, 7, palette.WHITE, 3)
    for mirror, cx in ((False, x - 10), (True, x + w + 10)):
        drape = f"M0,0H26Q24,{h * 0.45} 10,{h * 0.68}Q17,{h * 0.9} 15,{h + 14}H0Z"
        piece = stage.blob(drape, curtain, 3, 0) + svg.rect(-1, h * 0.64, 13, 5, palette.GOLD, 2)
        out += svg.group(piece, cx, y - 8, mirror=mirror)
    return out + svg.stroke(f"M{x - 14},{y - 8}h{w + 28}", palette.GOLD, 4.5)


def door_face(stage: Stage, c=palette.MINT, x=30, w=76, h=150) -> str:
    """An arched door with a round window and a gold knob; 2 tiles of wall wide."""
    d = f"M{x},0V{-h + w / 2}a{w / 2},{w / 2} 0 0 1 {w},0V0Z"
    cx = x + w / 2
    out = svg.path(d, stage.drawing.vertical(c, colour.shade(c, 0.5)))
    out += framed(stage, svg.ellipse_path(cx, -h + 44, 19), glass(stage, cx - 19, -h + 25, 38, 38), palette.WHITE, 5)
    out += svg.rect(x + 10, -56, w - 20, 40, "none", 5, colour.shade(c, 0.4), 2.5)
    out += svg.circle(x + w - 10, -70, 5, palette.GOLD, colour.outline(palette.GOLD), 1.4)
    return out + svg.stroke(d[:-1], palette.WHITE, 7)


def sign_face(stage: Stage, title="Veloria") -> str:
    """The salon's name on a berry plaque: anchored at its start, since centred text drifts under a skew."""
    return (
        svg.rect(3, -56, 200, 60, palette.INK, 28, opacity=0.16)
        + svg.rect(0, -60, 200, 60, palette.BERRY, 28, palette.GOLD, 5)
        + f'<text x="22" y="-17" font-family="Comfortaa" font-weight="bold" font-size="38" fill="#FFFFFF">{title}</text>'
        + svg.group(svg.path(svg.HEART, palette.GOLD), 186, -44, scale=0.35)
    )


def wall_overlay(name: str, along_x: bool, face: str, tiles: int, stage: Stage):
    if along_x:
        return stage.sprite(name, stage.on_x_wall(face, 0, 0))
    return stage.sprite(name, stage.on_y_wall(face, 0, tiles))


def overlay_stage(along_x: bool, tiles: int) -> Stage:
    top = WALL_HEIGHT + 20
    if along_x:
        return Stage(64 * tiles + 16, top + 32 * tiles + 4, (2, top))
    return Stage(64 * tiles + 16, top + 32 * tiles + 4, (64 * tiles + 14, top))
