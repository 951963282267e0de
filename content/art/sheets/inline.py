"""Sprites used inside text, 64 x 64, square and centred. Text refers to them by number ("<sprite=1>") or by name
("<sprite name="AddSoftMoney">"), so both the numbered slots and the named effect icons live here."""

from kit.ui import base, buffs, currency, icons

SIZE = 64

# The numbered slots. Unlisted numbers are unused.
NUMBERED = {
    0: currency.gem,
    1: currency.coin,
    2: icons.clock_face,
    3: icons.advert,
    7: icons.check_mark,
    9: currency.experience_star,
    11: icons.person,  # customers flow
    12: icons.tips_jar,
    13: currency.ad_ticket,
    14: lambda d: currency.lootbox(d, "regular"),
    15: lambda d: currency.lootbox(d, "epic"),
    16: lambda d: currency.lootbox(d, "rare"),
    17: currency.event_ticket,
}
# Effects named plainly in reward lines.
PLAIN = ("AddSoftMoney", "AddExperience", "AddHardMoney")


def sprites():
    for number, draw in NUMBERED.items():
        yield base.framed(str(number), SIZE, draw, padding=0.02)
    for name in PLAIN:
        yield base.framed(name, SIZE, buffs.symbol(name), padding=0.02)
    for kind in sorted(set(buffs.EVENT_KINDS) | set(buffs.BUFF_KINDS)):
        yield base.framed(f"{kind}_Baff", SIZE, lambda d, k=kind: buffs.marked(d, k, True))
        yield base.framed(f"{kind}_Debaff", SIZE, lambda d, k=kind: buffs.marked(d, k, False))
