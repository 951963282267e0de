"""The daily quests, in the quests window, the reward windows and the main screen's widgets
("daily_quests:<name>"): tier backgrounds "0" ... "4", icons named by template id and tier ("ServeCustomers0" ...
"GainHard4"), the widgets "widget/frame", "widget/claim" and "widget/panel", and "add_quest_row"."""

from kit import palette
from kit.ui import base, goals

ICON = 144


def sprites():
    for tier, c in enumerate(goals.TIER_COLOURS):
        yield base.framed(str(tier), ICON, lambda d, c=c: goals.tier_background(d, c), padding=0.03)
    for quest, draw in goals.QUEST_ICONS.items():
        for tier in range(goals.TIERS):
            yield base.framed(f"{quest}{tier}", ICON, lambda d, f=draw, t=tier: goals.quest_icon(d, f, t), padding=0.04)
    yield base.sprite(
        "widget/frame",
        goals.WIDGET_W,
        goals.WIDGET_H,
        lambda d: goals.widget(d, palette.LILAC, False),
        border=(36, 36, 36, 44),
    )
    yield base.sprite(
        "widget/claim",
        goals.WIDGET_W,
        goals.WIDGET_H,
        lambda d: goals.widget(d, palette.GOLD, True),
        border=(36, 36, 36, 44),
    )
    yield base.sprite(
        "widget/panel",
        340,
        600,
        lambda d: goals.card(d, 340, 600, palette.VIOLET, palette.VIOLET, 40),
        border=(48, 48, 48, 58),
    )
    yield base.sprite(
        "add_quest_row",
        goals.ROW_W,
        goals.ROW_H,
        lambda d: goals.card(d, goals.ROW_W, goals.ROW_H, palette.LILAC, palette.VIOLET, dashed=True),
        border=(44, 40, 44, 50),
    )
