"""The fortune wheel window ("fortune_wheel:<name>"): "wheel" (eight sectors, sector i centred i x 45 degrees
clockwise from the top), "hub", "pointer", "lamp/on" and "lamp/off", "sparkle", a picture per sector reward
"sector/<sector id>", "milestone_panel", "background" and "hud_button". The milestone scale's own pieces are the
quests sheet's."""

from kit.ui import base, fortune_wheel as wheel, rewards

SECTOR = 176
HUD = 160


def sprites():
    yield base.sprite("wheel", wheel.WHEEL, wheel.WHEEL, wheel.wheel)
    yield base.sprite("hub", wheel.HUB, wheel.HUB, wheel.hub)
    # The pointer is pinned at its round head and points down at the wheel.
    pin = round((wheel.POINTER_H - 130) / wheel.POINTER_H, 4)
    yield base.sprite("pointer", wheel.POINTER_W, wheel.POINTER_H, wheel.pointer, pivot=(0.5, pin))
    yield base.sprite("lamp/on", wheel.LAMP, wheel.LAMP, lambda d: wheel.lamp(d, True))
    yield base.sprite("lamp/off", wheel.LAMP, wheel.LAMP, lambda d: wheel.lamp(d, False))
    yield base.framed("sparkle", 96, wheel.sparkle)
    for sector, draw in wheel.SECTOR_REWARDS.items():
        yield base.framed(f"sector/{sector}", SECTOR, draw, padding=0.04)
    yield base.sprite("milestone_panel", wheel.PANEL_W, wheel.PANEL_H, wheel.milestone_panel, border=(60, 60, 60, 70))
    yield base.sprite(
        "background", rewards.BACKGROUND_W, rewards.BACKGROUND_H, lambda d: rewards.background(d, wheel.BACKGROUND)
    )
    yield base.framed("hud_button", HUD, wheel.hud_button, padding=0.02)
