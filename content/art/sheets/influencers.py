"""Influencer card art: "influencers:background_Common" / _Rare / _Epic, class icons by class number
("influencers:class_1", off look "influencers:class_1_off"), star tiers ("influencers:star_gold") and the
placeholder portraits ("influencers:placeholder", "influencers:placeholder_locked"), and a portrait of every
influencer, bright and locked ("influencers:portrait_Lumina", "influencers:portrait_Lumina_off")."""

from kit import palette
from kit.ui import base, influencers
from kit.ui.portraits import Look

ICON = 96
PORTRAIT = 200
SKIN = palette.SKIN_TONES

# The collection, by the name each influencer's portrait is looked up with, and what each is known for.
INFLUENCERS = {
    "Marisol": (Look(SKIN[2], "long", "#5A2E2A", palette.ROSE, eyes="#7A4A2C", accent=palette.GOLD), "Singer"),
    "Tavi": (Look(SKIN[4], "quiff", "#2E1E2A", palette.BUY, lashes=False, earring=False), "SoccerPlayer"),
    "Juniper": (Look(SKIN[0], "curls", "#C2553A", palette.MINT, eyes="#4FB07A", accent=palette.SKY), "Photographer"),
    "Kiko": (Look(SKIN[1], "long", "#2A2238", palette.SKY, eyes="#5C3A2C", accent=palette.ROSE), "Blogger"),
    "Bexley": (Look(SKIN[3], "quiff", "#E8C36A", palette.VIOLET, eyes="#3E7AC8", lashes=False), "Choreographer"),
    "Pepper": (Look(SKIN[1], "curls", "#E0507A", palette.CORAL, eyes="#8E4AB8", accent=palette.WHITE), "MakeupArtist"),
    "Odessa": (Look(SKIN[5], "curls", "#1E1418", palette.GOLD, eyes="#A8663C", accent=palette.ROSE), "Model"),
    "Zephyra": (Look(SKIN[0], "long", "#B9A6F0", palette.TEAL, eyes="#5C9FE0", accent=palette.MINT), "Designer"),
    "Coralie": (Look(SKIN[2], "long", "#F08A4A", palette.BERRY, eyes="#4FB07A", accent=palette.WHITE), "Stylist"),
    "Figaro": (Look(SKIN[3], "quiff", "#5A3A2A", palette.ALERT, eyes="#7A4A2C", lashes=False, earring=False), "Actor"),
    "Lumina": (Look(SKIN[1], "long", "#FFE28A", palette.LILAC, eyes="#9470DE", accent=palette.GOLD), "Visionary"),
    "Rosalind": (Look(SKIN[4], "long", "#7A2E4A", palette.GRASS, eyes="#A8663C", accent=palette.ROSE), "Brand"),
    "Sunniva": (Look(SKIN[0], "curls", "#FFB23A", palette.SKY, eyes="#3FBDB3", accent=palette.CORAL), "Singer"),
}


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
    for name, (look, profession) in INFLUENCERS.items():
        for locked in (False, True):
            yield base.framed(
                f"portrait_{name}" + ("_off" if locked else ""),
                PORTRAIT,
                lambda d, lk=look, p=profession, o=locked: influencers.influencer_portrait(d, lk, p, o),
            )
    yield base.framed("placeholder", PORTRAIT, lambda d: influencers.placeholder(d, False))
    yield base.framed("placeholder_locked", PORTRAIT, lambda d: influencers.placeholder(d, True))
