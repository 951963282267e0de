"""The big event, a nail-art festival: its HUD button, the checkpoint cards and the star scale, the stars that fly
to it, the reward pictures of the checkpoints, the event ticket, the announcement's header and the art shown once
every reward is claimed."""

from __future__ import annotations

from .. import colour, palette, svg
from . import base, currency, effects, rewards

FESTIVAL = palette.BERRY  # the event's own colour
CONFETTI = (palette.GOLD, palette.SKY, palette.MINT, palette.ROSE, palette.LILAC)


def polish_bottle(d: svg.Drawing, c: str, cap: str = palette.GOLD) -> str:
    """A festival polish bottle: a faceted glass with a tall gold cap and a star on its label."""
    glass = "M-26,-10Q-30,-10 -30,-4V30Q-30,40 -20,40H20Q30,40 30,30V-4Q30,-10 26,-10Z"
    out = base.soft_shadow(d, 0, 42, 34, 7, 0.3)
    out += base.shaded(
        d,
        glass,
        c,
        4,
        svg.stroke("M-20,-2V30", palette.WHITE, 5, 0.7) + svg.rect(-30, 14, 60, 4, colour.lighten(c, 0.4), opacity=0.6),
    )
    out += base.shaded(
        d, svg.rounded_rect(-12, -46, 24, 38, 6), cap, 3, svg.stroke("M-6,-40V-14", palette.WHITE, 3, 0.7)
    )
    out += svg.group(svg.path(svg.star(10, 4.5), palette.WHITE, colour.shade(c, 0.6), 1.6), 4, 14)
    return out + base.glint(-16, -2, 5)


def confetti(seed: int, count: int, w: float, h: float, x0: float = 0, y0: float = 0) -> str:
    """Little tilted strips and dots of festival confetti, scattered over a w x h box."""
    out = ""
    for i in range(count):
        x = x0 + (i * 173 + seed * 61) % int(w)
        y = y0 + (i * 97 + seed * 37) % int(h)
        c = CONFETTI[(i + seed) % len(CONFETTI)]
        if i % 3:
            out += svg.group(svg.rect(-6, -2.5, 12, 5, c, 2), x, y, rotate=(i * 47) % 180)
        else:
            out += svg.circle(x, y, 3.5, c)
    return out


def hud_button(d: svg.Drawing) -> str:
    out = base.drop(svg.ellipse_path(0, 0, 44), 5, 0.22)
    out += base.shaded(d, svg.ellipse_path(0, 0, 44), FESTIVAL, 4)
    out += confetti(1, 9, 70, 70, -35, -35)
    out += svg.group(polish_bottle(d, palette.ROSE), 0, 0, 0.78)
    return out + base.glint(-32, -30, 7, "#FFF3B8") + base.glint(34, 24, 5)


def event_ticket(d: svg.Drawing) -> str:
    """The event ticket: a festival-pink ticket with a gold star."""
    emblem = svg.path(svg.star(17, 8), palette.GOLD, colour.shade(palette.GOLD, 0.6), 2)
    return currency.ticket(d, FESTIVAL, emblem)


def star(d: svg.Drawing, achieved: bool) -> str:
    """A checkpoint's marker on the scale: a gold star on a berry disc, or a lilac one waiting."""
    disc = FESTIVAL if achieved else colour.mix(palette.LILAC, palette.INK, 0.15)
    out = base.shaded(d, svg.ellipse_path(0, 0, 44), disc, 4)
    c = palette.GOLD if achieved else colour.mix(palette.LILAC, palette.WHITE, 0.4)
    out += svg.group(base.shaded(d, svg.star(30, 14), c, 3, stroke=2.4), 0, 2)
    return out + (base.glint(-18, -20, 6) if achieved else "")


def flying_star(d: svg.Drawing) -> str:
    """A star on its way from the game to the scale: a halo and a bright core."""
    out = svg.circle(0, 0, 48, d.radial([(0, "#FFF3B8", 0.8), (0.5, palette.GOLD, 0.35), (1, palette.GOLD, 0)]))
    out += base.shaded(d, svg.star(34, 16), palette.GOLD, 3, svg.stroke("M-12,-8L-4,-20", palette.WHITE, 4, 0.85), 2.4)
    return out + base.glint(24, -24, 6)


SEGMENT_W, SEGMENT_H = 64, 40


def segment(d: svg.Drawing, filled: bool) -> str:
    """One star's step of the scale: a rounded cell, gold when earned, a plum groove when not."""
    cell = svg.rounded_rect(3, 4, SEGMENT_W - 6, SEGMENT_H - 10, 12)
    if not filled:
        return svg.path(
            cell,
            d.vertical(colour.shade(palette.LILAC, 0.7), colour.shade(palette.LILAC, 0.4)),
            base.line(palette.LILAC),
            2,
        )
    out = svg.path(
        cell,
        d.vertical(colour.lighten(palette.GOLD, 0.35), colour.shade(palette.GOLD, 0.25)),
        base.line(palette.GOLD),
        2,
    )
    return out + svg.stroke(f"M12,10H{SEGMENT_W - 12}", palette.WHITE, 4, 0.75)


CHECKPOINT_W, CHECKPOINT_H = 280, 320


def checkpoint(d: svg.Drawing, reached: bool) -> str:
    """The card of one checkpoint, where its rewards sit: cream with a berry rim when reached, lilac before."""
    rim = FESTIVAL if reached else palette.LILAC
    card = svg.rounded_rect(6, 6, CHECKPOINT_W - 12, CHECKPOINT_H - 20, 36)
    out = base.drop(card, 7, 0.22)
    out += svg.path(card, base.vertical(d, rim, 0.3), base.line(rim), 3)
    out += svg.path(
        svg.rounded_rect(20, 20, CHECKPOINT_W - 40, CHECKPOINT_H - 48, 26),
        d.vertical(palette.WHITE, palette.CREAM if reached else colour.mix(palette.CREAM, palette.LILAC, 0.35)),
    )
    return out + base.highlight_stroke(f"M40,13H{CHECKPOINT_W - 40}", 4, 0.7)


# The pictures of checkpoint rewards, by reward type and by lootbox rarity.
REWARDS = {
    "Soft": rewards.coin_pile,
    "Hard": rewards.gem_pile,
    "Experience": rewards.star_cluster,
    "AdTickets": rewards.ticket_fan,
    "EventTickets": lambda d: "".join(
        svg.group(event_ticket(d), dx, 4 - abs(a) * 0.3, 0.8, a) for a, dx in ((-20, -10), (0, 0), (18, 10))
    ),
    "Lootbox": lambda d: currency.lootbox(d, "epic"),
    "Common": lambda d: currency.lootbox(d, "regular"),
    "Rare": lambda d: currency.lootbox(d, "rare"),
    "Epic": lambda d: currency.lootbox(d, "epic"),
}


def claimed(d: svg.Drawing) -> str:
    """The tick over a claimed reward."""
    out = base.shaded(d, svg.ellipse_path(0, 0, 40), palette.BUY, 4)
    return (
        out
        + svg.stroke("M-18,0L-5,14L20,-14", colour.shade(palette.BUY, 0.7), 14)
        + svg.stroke("M-18,0L-5,14L20,-14", palette.WHITE, 9)
    )


HEADER_W, HEADER_H = 900, 380


def header(d: svg.Drawing) -> str:
    """The announcement popup's header: a festival stage of bunting, a giant polish bottle and its smaller
    friends, rays and confetti; the popup writes its title over the banner at the bottom."""
    cx = HEADER_W / 2
    out = svg.group(effects.rays(d, 760, 18, "#FFE680"), cx - 380, -180, opacity=0.6)
    for k, side in enumerate((-1, 1)):
        string = f"M{cx},{30}Q{cx + side * 200},{110} {cx + side * 440},{40}"
        out += svg.stroke(string, colour.shade(palette.WOOD, 0.5), 4)
        for i in range(6):
            t = (i + 0.5) / 6
            x = cx + side * 440 * t
            y = 30 + 80 * 4 * t * (1 - t) * 0.55 + 10 * t
            flag = svg.polygon([(-20, 0), (20, 0), (0, 34)])
            out += svg.group(base.shaded(d, flag, CONFETTI[(i + k) % len(CONFETTI)], 2, stroke=2), x, y)
    out += confetti(3, 40, HEADER_W - 80, 220, 40, 20)
    out += svg.group(polish_bottle(d, palette.LILAC, palette.ROSE), cx - 210, 190, 2.5, -12)
    out += svg.group(polish_bottle(d, palette.TEAL), cx + 210, 196, 2.4, 12)
    out += svg.group(polish_bottle(d, palette.ROSE), cx, 168, 3.0)
    for x, y, r in ((cx - 330, 110, 14), (cx + 320, 120, 16), (cx - 110, 60, 9), (cx + 130, 70, 11)):
        out += base.glint(x, y, r, "#FFF3B8")
    banner = svg.rounded_rect(90, HEADER_H - 110, HEADER_W - 180, 96, 40)
    out += base.drop(banner, 7, 0.25)
    out += base.shaded(
        d, banner, FESTIVAL, 6, base.highlight_stroke(f"M130,{HEADER_H - 100}H{HEADER_W - 130}", 5, 0.6), 3
    )
    for side in (-1, 1):
        tail = svg.polygon(
            [
                (cx + side * 360, HEADER_H - 94),
                (cx + side * 440, HEADER_H - 80),
                (cx + side * 410, HEADER_H - 56),
                (cx + side * 440, HEADER_H - 30),
                (cx + side * 360, HEADER_H - 30),
            ]
        )
        out = svg.path(tail, colour.shade(FESTIVAL, 0.5), base.line(FESTIVAL), 3) + out
    return out


ALL_CLAIMED_W, ALL_CLAIMED_H = 480, 440


def all_claimed(d: svg.Drawing) -> str:
    """Shown once every reward of the event is claimed: a gold trophy in the shape of a polish bottle on a
    pedestal, with ribbons, rays and confetti."""
    cx = ALL_CLAIMED_W / 2
    out = svg.group(effects.rays(d, 460, 14, "#FFE680"), cx - 230, -10, opacity=0.7)
    out += base.soft_shadow(d, cx, 410, 150, 22, 0.35)
    out += base.shaded(
        d,
        svg.rounded_rect(cx - 120, 330, 240, 76, 18),
        palette.VIOLET,
        5,
        base.highlight_stroke(f"M{cx - 100},340H{cx + 100}", 4, 0.6),
    )
    out += svg.group(polish_bottle(d, palette.GOLD, palette.ROSE), cx, 220, 3.2)
    for side in (-1, 1):
        ribbon = f"M{cx + side * 70},{300}C{cx + side * 150},{290} {cx + side * 170},{340} {cx + side * 200},{380}L{cx + side * 160},{372}L{cx + side * 170},{410}C{cx + side * 130},{360} {cx + side * 110},{330} {cx + side * 70},{330}Z"
        out += base.shaded(d, ribbon, palette.ROSE, 3, stroke=2.4)
    out += confetti(5, 34, ALL_CLAIMED_W - 40, 300, 20, 10)
    for x, y, r in ((cx - 170, 80, 16), (cx + 160, 60, 14), (cx + 120, 200, 9)):
        out += base.glint(x, y, r, "#FFF3B8")
    return out
