"""Animated effects' pictures: puffs, sparkles, coins, stickers, emojis, build tools, the raccoon and dice."""

from kit import effects as fx
from kit import palette, svg
from kit.sprite import Sprite


def sprite(name: str, draw, left: float, top: float, right: float, bottom: float) -> Sprite:
    """A picture drawn around its pivot at (0, 0), with the box it needs around it."""
    width, height = round(right - left), round(bottom - top)
    d = svg.Drawing(width, height)
    d.add(svg.group(draw(d), -left, -top))
    return Sprite(name, d.text(), width, height, (round(-left / width, 4), round(-top / height, 4)))


def sprites():
    yield sprite("puff", lambda d: fx.puff(d, 24), -32, -28, 32, 28)
    yield sprite("puff_pink", lambda d: fx.puff(d, 20, palette.BLUSH), -28, -24, 28, 24)
    yield sprite("sparkle", lambda d: fx.sparkle(12), -14, -14, 14, 14)
    yield sprite("sparkle_gold", lambda d: fx.sparkle(12, palette.GOLD), -14, -14, 14, 14)
    yield sprite("sparkle_rose", lambda d: fx.sparkle(10, palette.ROSE), -12, -12, 12, 12)
    yield sprite("sparkle_lilac", lambda d: fx.sparkle(10, palette.LILAC), -12, -12, 12, 12)
    yield sprite("dust", fx.dust, -50, -40, 50, 36)
    # The curtain a new item is revealed from behind: only its shape matters, it is never drawn.
    yield sprite("wipe", lambda d: svg.rect(-32, -64, 64, 64, palette.WHITE), -32, -64, 32, 0)
    yield sprite("coin", lambda d: fx.coin(d), -26, -26, 26, 26)
    yield sprite("rays", lambda d: fx.rays(d), -62, -62, 62, 62)
    yield sprite("ring_gold", lambda d: fx.ring(30, palette.GOLD), -36, -36, 36, 36)
    yield sprite("ring_white", lambda d: fx.ring(30, palette.WHITE, 5), -36, -36, 36, 36)
    yield sprite("bubble", fx.bubble, -46, -38, 46, 38)
    for kind in ("heart", "broken_heart", "check", "cross", "dream"):
        yield sprite(f"icon/{kind}", lambda d, k=kind: fx.icon(d, k), -26, -32, 26, 20)
    for mood in fx.EMOJI_MOODS:
        yield sprite(f"emoji/{mood}", lambda d, m=mood: fx.emoji(d, m), -32, -34, 32, 34)
    yield sprite("hammer", fx.hammer, -22, -60, 22, 6)
    yield sprite("shine", fx.shine, -32, -32, 32, 32)
    yield sprite("trail", fx.trail, -62, -18, 2, 18)
    yield sprite("bin", fx.bin_body, -30, -56, 30, 6)
    yield sprite("bin_lid", fx.bin_lid, -34, -20, 34, 6)
    yield sprite("raccoon_head", fx.raccoon_head, -28, -42, 28, 12)
    yield sprite("raccoon_paw", fx.raccoon_paw, -9, -8, 9, 8)
    yield sprite("sign", fx.sign, -50, -74, 44, 4)
    yield sprite("bird", fx.bird_body, -30, -38, 32, 4)
    yield sprite("bird_wing", fx.bird_wing, -2, -8, 24, 8)
    yield sprite("butterfly_body", fx.butterfly_body, -8, -20, 8, 12)
    for skin, fill in fx.BUTTERFLY_WINGS.items():
        yield sprite(f"butterfly_wing/{skin}", lambda d, f=fill: fx.butterfly_wing(d, f), -2, -24, 28, 20)
    for n in range(1, 7):
        yield sprite(f"die/{n}", lambda d, k=n: fx.die(d, k), -28, -28, 28, 28)
