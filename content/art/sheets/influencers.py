"""Influencer card art: "influencers:background_Common" / _Rare / _Epic, class icons by class number
("influencers:class_1", off look "influencers:class_1_off"), star tiers ("influencers:star_gold") and the
placeholder portraits ("influencers:placeholder", "influencers:placeholder_locked")."""

from kit.ui import base, influencers

ICON = 96
PORTRAIT = 200


def sprites():
    for rarity, c in influencers.RARITY_COLOURS.items():
        yield base.sprite(
            f"background_{rarity}",
            influencers.CARD_W,
            influencers.CARD_H,
            lambda d, c=c: influencers.rarity_background(d, c),
            border=(40, 40, 40, 40),
        )
    for number, name in enumerate(influencers.CLASS_NAMES):
        for on in (True, False):
            yield base.framed(
                f"class_{number}" + ("" if on else "_off"),
                ICON,
                lambda d, n=name, o=on: influencers.class_icon(d, n, o),
                padding=0.02,
            )
    for tier, c in influencers.STAR_TIERS.items():
        yield base.framed(f"star_{tier}", 64, lambda d, c=c: influencers.tier_star(d, c), padding=0.02)
    yield base.framed("placeholder", PORTRAIT, lambda d: influencers.placeholder(d, False))
    yield base.framed("placeholder_locked", PORTRAIT, lambda d: influencers.placeholder(d, True))
