"""Reward window art: lootbox backgrounds ("rewards:background_blue"), the tiling star layer ("rewards:stars") and
the reward piles ("rewards:coins", "rewards:gems", "rewards:experience", "rewards:ad_tickets")."""

from kit.ui import base, rewards

PILE = 256


def sprites():
    for name, c in rewards.BACKGROUND_COLOURS.items():
        yield base.sprite(
            f"background_{name}", rewards.BACKGROUND_W, rewards.BACKGROUND_H, lambda d, c=c: rewards.background(d, c)
        )
    yield base.sprite("stars", rewards.STAR_TILE, rewards.STAR_TILE, rewards.star_layer)
    for name, draw in rewards.REWARDS.items():
        yield base.framed(name, PILE, draw, padding=0.02)
    yield base.framed("sparkle_ring", PILE, rewards.sparkle_ring)
