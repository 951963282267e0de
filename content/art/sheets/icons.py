"""The icon sheet: currencies, rewards, HUD and navigation icons, settings and status marks, 128 x 128 unless noted.
Code names them "icons:<name>"."""

from kit import palette
from kit.ui import base, currency, icons

SIZE = 128
LARGE = 192  # lootboxes and the bottom navigation, shown big


def _icon(name, draw, size=SIZE):
    return base.framed(name, size, draw, padding=0.02)


ICONS = {
    "coin": currency.coin,
    "gem": currency.gem,
    "experience": currency.experience_star,
    "clock": icons.clock_face,
    "stopwatch": icons.stopwatch,
    "advert": icons.advert,
    "ad_ticket": currency.ad_ticket,
    "event_ticket": currency.event_ticket,
    "finished": icons.check_mark,
    "gift": icons.gift,
    "daily_gift": icons.daily_gift,
    "settings": icons.settings,
    "gear_white": icons.gear,
    "plus": icons.plus,
    "close": icons.close,
    "arrow_left": lambda d: icons.arrow(d, "left"),
    "arrow_right": lambda d: icons.arrow(d, "right"),
    "arrow_up": lambda d: icons.arrow(d, "up"),
    "arrow_becomes": icons.big_arrow,
    "arrow_rise": lambda d: icons.big_arrow(d, angle=-90),
    "sound_on": lambda d: icons.speaker(d, True),
    "sound_off": lambda d: icons.speaker(d, False),
    "music_on": lambda d: icons.music(d, True),
    "music_off": lambda d: icons.music(d, False),
    "vibration_on": lambda d: icons.vibration(d, True),
    "vibration_off": lambda d: icons.vibration(d, False),
    "sun": icons.sun,
    "moon": icons.moon,
    "day_night": icons.day_night_dial,
    "quests": icons.quests,
    "build": icons.build,
    "market": icons.market,
    "shop": icons.shop_bag,
    "spin": icons.spin_wheel,
    "boost": icons.lightning,
    "heart": icons.heart,
    "construction": icons.hammer,
    "income": currency.coin_stack,
    "speed": icons.stopwatch,
    "tips": icons.tips_jar,
    "customers": icons.person,
    "influencer": icons.influencer,
    "skins": icons.nail_polish,
    "connection_lost": icons.connection_lost,
    "error": icons.error,
    "share": icons.share,
    "contact": icons.mail,
    "trash": icons.trash,
    "info": icons.info,
    "star_on": lambda d: icons.star_shape(d, True),
    "star_off": lambda d: icons.star_shape(d, False),
    "lock": icons.lock,
    "scissors": icons.scissors,
}
# The market's rooms, each by what it is for.
ROOMS = {
    "room_main": (palette.BLUSH, palette.CREAM, icons.scissors),
    "room_styling": (palette.LILAC, palette.WOOD, icons.nail_polish),
    "room_rest": (palette.MINT, palette.WOOD, icons.heart),
    "room_manager": (palette.SKY, palette.CREAM, icons.quests),
    "room_cafe": (palette.CORAL, palette.WOOD, icons.tips_jar),
    "room_avatar": (palette.ROSE, palette.CREAM, icons.person),
    "room_second_floor": (palette.VIOLET, palette.BLUSH, lambda d: icons.big_arrow(d, angle=-90)),
}
for _name, (_wall, _floor, _emblem) in ROOMS.items():
    ICONS[_name] = lambda d, w=_wall, f=_floor, e=_emblem: icons.room(d, w, f, e)
LARGE_ICONS = {
    "lootbox_regular": lambda d: currency.lootbox(d, "regular"),
    "lootbox_rare": lambda d: currency.lootbox(d, "rare"),
    "lootbox_epic": lambda d: currency.lootbox(d, "epic"),
    "nav_quests": icons.quests,
    "nav_build": icons.build,
    "nav_market": icons.market,
    "nav_shop": icons.shop_bag,
}


def sprites():
    for name, draw in ICONS.items():
        yield _icon(name, draw)
    for name, draw in LARGE_ICONS.items():
        yield _icon(name, draw, LARGE)
