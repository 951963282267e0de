"""Buff and event-effect icons: one symbol per kind, with a green rising or red falling marker for the "_Baff" and
"_Debaff" forms used in text."""

from __future__ import annotations

from .. import palette, svg
from . import base, currency, icons

# The symbol of each buff kind (`BaffType` names) and each random-event effect (`EventType` names).
BUFF_SYMBOLS = {
    "MultiplyCoins": lambda d: svg.group(currency.coin(d, 30), -12, 8) + svg.group(currency.coin(d, 30), 12, -8),
    "IncreaseEmployersWorkSpeed": lambda d: svg.group(icons.scissors(d), -8, 4, 0.85)
    + svg.group(icons.lightning(d), 24, -14, 0.5),
    "IncreaseAllMoveSpeed": icons.sneaker,
    "IncreaseClientsAmount": lambda d: icons.person(d) + svg.group(icons.plus(d), 28, -26, 0.42),
    "ClientsWaitingTime": icons.hourglass,
    "MultiplyExp": lambda d: svg.group(currency.experience_star(d, 30), -12, 8)
    + svg.group(currency.experience_star(d, 30), 14, -10),
    "InstantVisitors": icons.crowd,
    "SpecialVIP": icons.crown,
    "SpecialCoinsMultiply": lambda d: svg.group(currency.coin(d, 34), 0, 10) + svg.group(icons.crown(d), 0, -26, 0.5),
    "InstantCoins": currency.coin_stack,
    "InstantGems": lambda d: svg.group(currency.gem(d, 26), -18, 12)
    + svg.group(currency.gem(d, 26), 18, 12)
    + svg.group(currency.gem(d, 30), 0, -14),
    "StartNewDay": icons.sunrise,
    "AddSpecialistEnergy": icons.energy,
    "AddSoftMoney": lambda d: currency.coin(d),
    "AddExperience": lambda d: currency.experience_star(d),
    "AddHardMoney": lambda d: currency.gem(d),
    "MakeVisitorsScandalist": icons.angry_face,
    "RandomBaff": icons.dice,
    "ForceGiveTips": icons.tips_jar,
    "AddVisitors": icons.crowd,
    "SpecialVIPOffer": icons.crown,
    "SpecialMultiplyCoinsOffer": lambda d: svg.group(currency.coin(d, 34), 0, 10)
    + svg.group(icons.crown(d), 0, -26, 0.5),
    "SpecialPack": lambda d: icons.gift(d, palette.VIOLET, palette.GOLD),
}
# Buff kinds, in `BaffType` order (without None): the HUD slot icons carry these names.
BUFF_KINDS = (
    "MultiplyCoins",
    "IncreaseEmployersWorkSpeed",
    "IncreaseAllMoveSpeed",
    "IncreaseClientsAmount",
    "ClientsWaitingTime",
    "MultiplyExp",
    "InstantVisitors",
    "SpecialVIP",
    "SpecialCoinsMultiply",
    "InstantCoins",
    "InstantGems",
    "StartNewDay",
)
# Effect kinds, in `EventType` order (without None).
EVENT_KINDS = (
    "AddSpecialistEnergy",
    "AddSoftMoney",
    "AddExperience",
    "AddHardMoney",
    "MakeVisitorsScandalist",
    "RandomBaff",
    "ForceGiveTips",
    "AddVisitors",
    "IncreaseEmployersWorkSpeed",
    "IncreaseClientsAmount",
    "MultiplyCoins",
    "MultiplyExp",
    "IncreaseAllMoveSpeed",
    "ClientsWaitingTime",
    "SpecialVIPOffer",
    "SpecialMultiplyCoinsOffer",
    "SpecialPack",
)


def marked(d: svg.Drawing, kind: str, rising: bool) -> str:
    """The kind's symbol with a small marker disc at the lower right: green up for a buff, red down for a debuff."""
    c = palette.BUY if rising else palette.ALERT
    marker = icons.disc(d, c, 40) + icons.white_glyph(
        "M0,18V-16M-15,-2L0,-17L15,-2" if rising else "M0,-18V16M-15,2L0,17L15,2", base.line(c), 10
    )
    return svg.group(BUFF_SYMBOLS[kind](d), -4, -4, 0.9) + svg.group(marker, 30, 30, 0.45)


def symbol(kind: str):
    return BUFF_SYMBOLS[kind]
