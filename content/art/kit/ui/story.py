"""The pictures of the salon's story: full-screen backgrounds of the street and the awards night, the pictures a
dialogue shows in its chat log, and the backdrop of each episode's end screen. No picture carries a word."""

from __future__ import annotations

import math

from .. import colour, palette, svg
from ..people.bust import Bust, bust
from ..people.catalogue import EMPLOYEES
from ..world import cat
from . import base

BG_W, BG_H = 540, 960  # backgrounds and episode backdrops, stretched over the screen
PIC_W, PIC_H = 720, 480  # pictures in the chat log

OUR_WALL = "#E3F6EF"
RIVAL_WALL = "#FFC6DA"


def _staff(name: str) -> Bust:
    e = next(e for e in EMPLOYEES if e.name == name)
    return Bust(e.face, e.hair)


# Sky, far town and street ---------------------------------------------------------------------------------------

SKIES = {
    "day": ("#8FD3FA", "#E6F6FF"),
    "evening": ("#8A6BD6", "#FFB8B0"),
    "rain": ("#5E5A9E", "#A9A2D8"),
    "night": ("#2E1F6E", "#6A4BB8"),
}


def _cloud(x: float, y: float, k: float = 1.0, c: str = palette.WHITE, opacity: float = 0.95) -> str:
    blob = svg.scalloped(x, y, 46 * k, 18 * k, 7, 0.2, 0.45)
    return svg.path(blob, c, opacity=opacity)


def _far_town(y: float, c: str) -> str:
    """A row of roofs and towers at the horizon, in one flat tone."""
    out = ""
    x = -10
    heights = (70, 110, 84, 130, 96, 60, 118, 88)
    for i, h in enumerate(heights):
        w = 62 + (i * 17) % 30
        out += svg.rect(x, y - h, w, h + 4, c, 6)
        if i % 3 == 1:
            out += svg.path(svg.polygon([(x + 6, y - h), (x + w / 2, y - h - 34), (x + w - 6, y - h)]), c)
        x += w + 4
    return out


def _street(d: svg.Drawing, y: float, wet: bool) -> str:
    pavement = "#F3DCCB" if not wet else "#9F95CF"
    road = "#B9A6D6" if not wet else "#6F67B0"
    out = svg.rect(0, y, BG_W, 60, pavement) + svg.stroke(f"M0,{y}H{BG_W}", colour.shade(pavement, 0.4), 3)
    out += svg.rect(0, y + 60, BG_W, BG_H - y - 60, road)
    out += "".join(svg.rect(x, y + 150, 60, 12, palette.WHITE, 6, opacity=0.8) for x in range(20, BG_W, 120))
    out += svg.rect(0, y + 56, BG_W, 10, colour.shade(pavement, 0.3))
    if wet:
        out += "".join(
            svg.ellipse(x, yy, 50, 8, colour.lighten(road, 0.4), opacity=0.5)
            for x, yy in ((90, y + 110), (330, y + 210), (470, y + 120), (200, y + 260))
        )
    return out


def _awning(d: svg.Drawing, x: float, y: float, w: float, c: str) -> str:
    stripes = "".join(svg.rect(x + i * w / 8, y, w / 16, 40, palette.WHITE, opacity=0.9) for i in range(8))
    scallops = "".join(svg.circle(x + (i + 0.5) * w / 8, y + 40, w / 16, c) for i in range(8))
    body = svg.rect(x, y, w, 40, c) + stripes + scallops
    return body + svg.stroke(f"M{x},{y}H{x + w}", base.line(c), 3)


def _window(d: svg.Drawing, x: float, y: float, w: float, h: float, glow: bool) -> str:
    glass = d.vertical("#FFE9A8", "#FFC873") if glow else d.vertical("#CFEFFF", "#9FD8F6")
    out = svg.rect(x, y, w, h, glass, 10, base.line(palette.WHITE), 4)
    out += svg.stroke(f"M{x + w * 0.2},{y + 12}L{x + w * 0.45},{y + h * 0.55}", palette.WHITE, 6, 0.55)
    return out


def _storefront(d: svg.Drawing, x: float, ground: float, w: float, h: float, wall: str, accent: str, glow: bool) -> str:
    top = ground - h
    out = base.shaded(d, svg.rounded_rect(x, top, w, h + 4, 14), wall, 4)
    out += svg.rect(x + w * 0.18, top + 18, w * 0.64, 44, accent, 14, base.line(accent), 3)  # the sign plate
    out += base.glint(x + w * 0.75, top + 30, 8)
    out += _awning(d, x + 10, top + 78, w - 20, accent)
    out += _window(d, x + 22, top + 138, w * 0.42, h - 170, glow)
    door_x = x + w * 0.6
    out += svg.rect(door_x, top + 138, w * 0.3, h - 138, colour.shade(accent, 0.2), 10, base.line(accent), 3)
    out += svg.rect(door_x + 10, top + 150, w * 0.3 - 20, h * 0.32, "#CFEFFF", 8)
    out += svg.circle(door_x + w * 0.25, top + h * 0.62 + 40, 5, palette.GOLD)
    for px in (x - 6, x + w - 30):  # potted shrubs by the door
        out += svg.rect(px, ground - 34, 36, 34, palette.WOOD, 6, base.line(palette.WOOD), 2)
        out += svg.path(svg.scalloped(px + 18, ground - 50, 26, 22, 7, 0.3, 0.5), "#6FCB86", base.line("#6FCB86"), 2)
    return out


def _palace(d: svg.Drawing, cx: float, ground: float, wet: bool) -> str:
    """Glamour Palace: a tall pink front with columns, a gold crown of a roof and a fountain before it."""
    w, h = 330, 470
    x, top = cx - w / 2, ground - h
    out = base.shaded(d, svg.rounded_rect(x, top, w, h + 4, 18), RIVAL_WALL, 5)
    crown = svg.polygon(
        [
            (x - 10, top + 10),
            (x + 40, top - 50),
            (cx - 50, top - 10),
            (cx, top - 80),
            (cx + 50, top - 10),
            (x + w - 40, top - 50),
            (x + w + 10, top + 10),
        ]
    )
    out += base.shaded(d, crown, palette.GOLD, 4)
    out += svg.rect(x + 50, top + 28, w - 100, 56, palette.BERRY, 18, base.line(palette.BERRY), 3)
    out += base.glint(x + w - 70, top + 40, 10) + base.glint(x + 62, top + 70, 7)
    for i in range(4):
        col_x = x + 30 + i * (w - 90) / 3
        out += base.shaded(d, svg.rounded_rect(col_x, top + 110, 30, h - 110, 8), palette.WHITE, 3)
    for i in range(3):
        wx = x + 70 + i * (w - 90) / 3
        out += _window(d, wx, top + 140, 50, 120, True)
    out += svg.rect(cx - 45, ground - 150, 90, 150, palette.BERRY, 40, base.line(palette.BERRY), 3)
    # The fountain: a round basin and a plume.
    fx, fy = cx, ground + 40
    out += base.shaded(d, svg.ellipse_path(fx, fy, 120, 30), palette.WHITE, 3)
    out += svg.ellipse(fx, fy - 6, 100, 18, d.vertical("#9FE0FF", "#5FB8F0"))
    out += base.shaded(d, svg.rounded_rect(fx - 10, fy - 90, 20, 84, 8), palette.WHITE, 2)
    if wet:  # burst: water everywhere
        for a in range(-60, 61, 20):
            r = math.radians(a - 90)
            out += svg.stroke(
                f"M{fx},{fy - 90}Q{fx + 120 * math.cos(r)},{fy - 190 + 40 * math.sin(r)} "
                f"{fx + 200 * math.cos(r)},{fy - 20}",
                "#BFE8FF",
                6,
                0.8,
            )
    else:
        out += svg.stroke(f"M{fx},{fy - 90}Q{fx - 40},{fy - 150} {fx - 70},{fy - 20}", "#BFE8FF", 6, 0.9)
        out += svg.stroke(f"M{fx},{fy - 90}Q{fx + 40},{fy - 150} {fx + 70},{fy - 20}", "#BFE8FF", 6, 0.9)
    return out


def _figure(x: float, ground: float, c: str, k: float = 1.0) -> str:
    """A waiting customer as a soft silhouette: a capsule body and a round head."""
    body = svg.rounded_rect(x - 20 * k, ground - 90 * k, 40 * k, 90 * k, 20 * k)
    return svg.path(body, c, base.line(c), 2) + svg.circle(
        x, ground - 108 * k, 20 * k, colour.lighten(c, 0.25), base.line(c), 2
    )


def _lights(y: float) -> str:
    out = svg.stroke(f"M0,{y}Q{BG_W / 2},{y + 60} {BG_W},{y}", "#54305E", 2, 0.6)
    for i in range(1, 12):
        t = i / 12
        px = BG_W * t
        py = y + 60 * 2 * t * (1 - t) + 4
        c = (palette.GOLD, palette.ROSE, palette.MINT)[i % 3]
        out += svg.circle(px, py, 9, c, opacity=0.35) + svg.circle(px, py, 5, c)
    return out


def street(d: svg.Drawing, mood: str) -> str:
    """The street of the salon: "day" with Glamour Palace across it, "evening" with the queue at our door,
    "rain" with the palace's fountain burst."""
    top, bottom = SKIES[mood]
    out = svg.rect(0, 0, BG_W, BG_H, d.vertical(top, bottom))
    ground = 640
    wet = mood == "rain"
    if mood == "day":
        out += svg.circle(430, 140, 60, "#FFE680", opacity=0.35) + svg.circle(430, 140, 44, "#FFE680")
        out += _cloud(120, 120) + _cloud(330, 230, 0.8)
    elif mood == "evening":
        out += svg.circle(100, 300, 50, "#FFD08A", opacity=0.5) + _cloud(380, 140, 0.9, "#FFD6E0", 0.8)
    else:
        out += _cloud(140, 110, 1.6, "#8D86C8") + _cloud(400, 170, 1.4, "#7C75BC")
    out += _far_town(ground - 140, colour.mix(top, bottom, 0.55))
    if mood == "evening":
        out += _storefront(d, 60, ground, 420, 440, OUR_WALL, palette.TEAL, True)
        out += _lights(150)
        tones = (palette.ROSE, palette.LILAC, palette.CORAL, palette.SKY, palette.VIOLET, palette.MINT)
        out += _street(d, ground, False)
        for i in range(7):
            out += _figure(40 + i * 72, ground + 48 + (i % 2) * 10, tones[i % len(tones)], 0.9)
        return out
    out += _palace(d, BG_W / 2, ground, wet)
    out += _street(d, ground + 40, wet)
    if wet:
        out += "".join(
            svg.stroke(f"M{x},{y}l-14,40", "#D9D4FF", 3, 0.7)
            for x in range(10, BG_W + 40, 38)
            for y in range(20 + (x * 7) % 60, BG_H, 150)
        )
    return out


# The awards night ------------------------------------------------------------------------------------------------


def trophy(d: svg.Drawing, x: float, y: float, k: float = 1.0) -> str:
    """The Golden Comb: a gold cup on a berry plinth holding up a great gold comb; (x, y) is the plinth's foot."""
    g = palette.GOLD
    out = base.shaded(d, svg.rounded_rect(x - 50 * k, y - 40 * k, 100 * k, 40 * k, 8 * k), palette.BERRY, 3)
    cup = (
        f"M{x - 44 * k},{y - 150 * k}H{x + 44 * k}Q{x + 40 * k},{y - 80 * k} {x + 10 * k},{y - 70 * k}"
        f"V{y - 50 * k}H{x + 30 * k}V{y - 40 * k}H{x - 30 * k}V{y - 50 * k}H{x - 10 * k}V{y - 70 * k}"
        f"Q{x - 40 * k},{y - 80 * k} {x - 44 * k},{y - 150 * k}Z"
    )
    out += base.shaded(d, cup, g, 4)
    comb = svg.rounded_rect(x - 60 * k, y - 230 * k, 120 * k, 36 * k, 14 * k)
    teeth = "".join(
        svg.rect(x - 54 * k + i * 12 * k, y - 196 * k, 7 * k, 44 * k, g, 3 * k, base.line(g), 1.6) for i in range(10)
    )
    out += teeth + base.shaded(d, comb, g, 4)
    out += base.glint(x + 34 * k, y - 220 * k, 12 * k) + base.glint(x - 26 * k, y - 120 * k, 8 * k)
    return out


def _confetti(seed: int, count: int, w: float, h: float) -> str:
    tones = (palette.GOLD, palette.ROSE, palette.MINT, palette.SKY, palette.LILAC, palette.CORAL)
    out = ""
    for i in range(count):
        px = (i * 97 + seed * 31) % int(w)
        py = (i * 53 + seed * 17) % int(h)
        angle = (i * 37) % 180
        out += svg.group(svg.rect(-6, -3, 12, 6, tones[i % len(tones)], 2), px, py, rotate=angle)
    return out


def awards_hall(d: svg.Drawing) -> str:
    """The stage of the awards night: curtains, spotlights, the trophy on its stand, the audience below."""
    out = svg.rect(0, 0, BG_W, BG_H, d.vertical("#2E1F6E", "#6A3FA8"))
    for cx in (120, 270, 420):
        cone = svg.polygon([(cx - 20, 0), (cx + 20, 0), (cx + 140, 700), (cx - 140, 700)])
        out += svg.path(cone, d.vertical("#FFF3C8", "#FFF3C8"), opacity=0.12)
    curtain = palette.BERRY
    for side in (0, 1):
        path_d = (
            "M0,0H150Q110,300 140,700Q70,720 0,700Z"
            if side == 0
            else f"M{BG_W},0H{BG_W - 150}Q{BG_W - 110},300 {BG_W - 140},700Q{BG_W - 70},720 {BG_W},700Z"
        )
        out += base.shaded(d, path_d, curtain, 6)
        for i in range(1, 4):
            fx = 35 * i if side == 0 else BG_W - 35 * i
            out += svg.stroke(
                f"M{fx},0Q{fx - 8 if side == 0 else fx + 8},350 {fx},690", colour.shade(curtain, 0.4), 3, 0.6
            )
    out += svg.path("M0,0H540V70Q270,110 0,70Z", colour.shade(curtain, 0.15), base.line(curtain), 3)
    out += "".join(svg.circle(x, 84 + 18 * math.sin(x / 60), 6, palette.GOLD) for x in range(20, BG_W, 40))
    # The stage.
    out += svg.rect(0, 640, BG_W, 80, d.vertical(palette.WOOD, colour.shade(palette.WOOD, 0.4)))
    out += svg.stroke("M0,640H540", palette.GOLD, 6)
    out += svg.ellipse(BG_W / 2, 640, 170, 26, "#FFF3C8", opacity=0.35)
    out += trophy(d, BG_W / 2, 630, 1.25)
    out += _confetti(3, 60, BG_W, 600)
    # The audience.
    out += svg.rect(0, 720, BG_W, BG_H - 720, "#3A2470")
    tones = ("#6A4BB8", "#7A58C8", "#5C3FA6")
    for row, y in enumerate((800, 880, 960)):
        for i in range(9):
            x = 30 + i * 62 + (row % 2) * 30
            c = tones[(i + row) % 3]
            out += svg.circle(x, y - 40, 26, c) + svg.path(svg.rounded_rect(x - 34, y - 18, 68, 60, 26), c)
    return out


# Pictures in the chat log ----------------------------------------------------------------------------------------


def _picture_card(d: svg.Drawing, inner: str, tint: str) -> str:
    card = svg.rounded_rect(10, 10, PIC_W - 20, PIC_H - 20, 40)
    out = svg.group(svg.path(card, palette.INK, opacity=0.18), 0, 8)
    out += svg.path(card, d.vertical(colour.lighten(tint, 0.5), tint))
    out += d.clipped(svg.path(card, "#000"), inner)
    return out + svg.path(card, None, palette.WHITE, 10) + svg.path(card, None, base.line(tint), 3)


def magazine(d: svg.Drawing) -> str:
    """The magazine with the salon's happy feet on its cover, lying open on a rug."""
    inner = _confetti(5, 30, PIC_W, PIC_H)
    cover = svg.rounded_rect(-150, -190, 300, 380, 16)
    page = svg.path(cover, palette.WHITE, base.line(palette.WHITE), 3)
    page += svg.rect(-130, -170, 260, 56, palette.BERRY, 10)  # the masthead band
    page += svg.rect(-130, 120, 160, 14, palette.LILAC, 7) + svg.rect(-130, 146, 110, 14, palette.LILAC, 7)
    # A happy foot with painted toes, and a star.
    foot = "M-70,90C-90,20 -60,-70 0,-80C40,-84 70,-60 66,-20C62,20 30,40 20,90Z"
    page += base.shaded(d, foot, palette.SKIN_TONES[1], 4)
    for i, (tx, ty, r) in enumerate(((-48, -78, 14), (-18, -92, 12), (10, -94, 11), (36, -86, 10), (56, -70, 9))):
        page += svg.circle(tx, ty, r, palette.SKIN_TONES[1], base.line(palette.SKIN_TONES[1]), 2)
        page += svg.circle(
            tx, ty - r * 0.3, r * 0.55, (palette.ROSE, palette.VIOLET, palette.MINT, palette.GOLD, palette.CORAL)[i]
        )
    page += svg.group(svg.path(svg.star(30, 13), palette.GOLD, base.line(palette.GOLD), 2), 90, -60)
    inner += svg.group(page, PIC_W / 2, PIC_H / 2 + 10, rotate=-6)
    return _picture_card(d, inner, palette.MINT)


def team_photo(d: svg.Drawing) -> str:
    """The team's photo for the salon's first year: five faces in a row and the cat in front."""
    inner = svg.rect(0, 0, PIC_W, PIC_H, d.vertical("#FFE3EA", "#FFC6CE"))
    inner += _confetti(9, 24, PIC_W, 200)
    for i, (name, mood) in enumerate(
        (("Gretta", "smile"), ("Kamilla", "wink"), ("Jane", "lovely"), ("Tamara", "smile"), ("Dita", "wink"))
    ):
        x = 90 + i * 135
        y = 200 + (18 if i % 2 else 0)
        inner += svg.group(bust(d, _staff(name), mood), x, y, 1.05)
    inner += svg.group(cat.portrait(d, "smile"), PIC_W / 2, PIC_H - 70, 2.6)
    return _picture_card(d, inner, palette.ROSE)


def cat_trophy(d: svg.Drawing) -> str:
    """The cat with the Golden Comb in her arms, very pleased with herself."""
    inner = svg.rect(0, 0, PIC_W, PIC_H, d.vertical("#5A3CB0", "#9470DE"))
    inner += _confetti(11, 50, PIC_W, PIC_H)
    inner += svg.circle(PIC_W / 2, PIC_H / 2 + 20, 190, "#FFF3C8", opacity=0.18)
    inner += svg.group(cat.portrait(d, "wink"), PIC_W / 2 - 70, PIC_H - 90, 5.2)
    inner += trophy(d, PIC_W / 2 + 120, PIC_H - 40, 1.25)
    return _picture_card(d, inner, palette.VIOLET)


# Episode backdrops -----------------------------------------------------------------------------------------------


def our_salon_by_day(d: svg.Drawing) -> str:
    """The first episode's end: the salon's own front, with balloons."""
    out = svg.rect(0, 0, BG_W, BG_H, d.vertical(*SKIES["day"]))
    out += _cloud(110, 140) + _cloud(400, 90, 0.8)
    out += _far_town(500, colour.mix(*SKIES["day"], 0.55))
    out += _storefront(d, 60, 640, 420, 440, OUR_WALL, palette.TEAL, False)
    for i, (bx, c) in enumerate(((50, palette.ROSE), (90, palette.GOLD), (450, palette.SKY), (500, palette.MINT))):
        by = 330 + (i % 2) * 40
        out += svg.stroke(
            f"M{bx},{by + 40}Q{bx + 10},{by + 120} {bx - 4 if i < 2 else bx + 4},{640 - 60}", palette.INK, 2, 0.5
        )
        out += base.shaded(d, svg.ellipse_path(bx, by, 30, 38), c, 4)
    return out + _street(d, 640, False)


def spa(d: svg.Drawing) -> str:
    """The third episode's end: the warm sauna, towels and steam, the cat asleep on the bench."""
    out = svg.rect(0, 0, BG_W, BG_H, d.vertical("#F6C99A", "#E39E6A"))
    for y in range(0, BG_H, 64):
        out += svg.rect(0, y, BG_W, 60, d.vertical("#F3BE86", "#E6A874")) + svg.stroke(
            f"M0,{y + 62}H{BG_W}", "#C9804E", 3
        )
    bench = svg.rounded_rect(30, 600, 480, 60, 14)
    out += base.shaded(d, bench, palette.WOOD, 4)
    out += svg.rect(60, 660, 30, 160, colour.shade(palette.WOOD, 0.3)) + svg.rect(
        450, 660, 30, 160, colour.shade(palette.WOOD, 0.3)
    )
    for i, c in enumerate((palette.ROSE, palette.MINT, palette.SKY)):  # folded towels
        out += base.shaded(d, svg.rounded_rect(340, 560 - i * 34, 140, 36, 12), c, 3)
    out += svg.group(cat.body(d) + svg.group(cat.head(d, False), -20, -22), 170, 600, 2.4)
    for i in range(5):  # steam curls
        sx = 80 + i * 95
        out += svg.stroke(f"M{sx},520q-30,-60 0,-120t0,-120t0,-120", palette.WHITE, 14, 0.35)
    return out


def nomination(d: svg.Drawing) -> str:
    """The fourth episode's end: the awards stage under its lights."""
    return awards_hall(d)


def golden_comb(d: svg.Drawing) -> str:
    """The fifth episode's end: the trophy in a burst of gold and confetti."""
    out = svg.rect(0, 0, BG_W, BG_H, d.vertical("#5A3CB0", "#D9467F"))
    for i in range(16):
        a = math.radians(i * 22.5)
        ray = svg.polygon(
            [
                (BG_W / 2, 470),
                (BG_W / 2 + 900 * math.cos(a - 0.06), 470 + 900 * math.sin(a - 0.06)),
                (BG_W / 2 + 900 * math.cos(a + 0.06), 470 + 900 * math.sin(a + 0.06)),
            ]
        )
        out += svg.path(ray, "#FFE9A8", opacity=0.18)
    out += svg.circle(BG_W / 2, 470, 200, "#FFF3C8", opacity=0.2)
    out += trophy(d, BG_W / 2, 640, 1.6)
    return out + _confetti(21, 90, BG_W, BG_H)
