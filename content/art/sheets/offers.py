"""Offers and the VIP popup ("offers:<name>"): per art variant n (1 to 4) "POPUP_MAIN_n",
"POPUP_ADDITIONAL_LEFT_n", "POPUP_ADDITIONAL_RIGHT_n", "SLOT_MAIN_n" and "hud_button_n"; "timer_pill";
"starter_pack/icon" and "starter_pack/box"; "vip/badge", "vip/crown", "vip/gems", "vip/box"; "influencer_frame"."""

from kit.ui import base, icons, offers

ICON = 176
HUD = 160


def sprites():
    for n in offers.VARIANTS:
        yield base.sprite(
            f"POPUP_MAIN_{n}", offers.POPUP_MAIN_W, offers.POPUP_MAIN_H, lambda d, n=n: offers.popup_main(d, n)
        )
        for side, left in (("LEFT", True), ("RIGHT", False)):
            yield base.sprite(
                f"POPUP_ADDITIONAL_{side}_{n}",
                offers.SIDE_W,
                offers.SIDE_H,
                lambda d, n=n, lf=left: offers.popup_side(d, n, lf),
            )
        yield base.sprite(
            f"SLOT_MAIN_{n}", offers.SLOT_MAIN_W, offers.SLOT_MAIN_H, lambda d, n=n: offers.slot_main(d, n)
        )
        yield base.framed(f"hud_button_{n}", HUD, lambda d, n=n: offers.hud_button(d, n), padding=0.02)
    yield base.sprite("timer_pill", offers.TIMER_W, offers.TIMER_H, offers.timer_pill, border=(34, 24, 34, 30))
    yield base.framed("starter_pack/icon", HUD, offers.starter_icon, padding=0.02)
    yield base.framed("starter_pack/box", 360, offers.starter_box, padding=0.04)
    yield base.framed("vip/badge", ICON, offers.vip_badge, padding=0.04)
    yield base.framed("vip/crown", 96, icons.crown, padding=0.04)
    yield base.framed("vip/gems", ICON, offers.vip_gems, padding=0.06)
    yield base.framed("vip/box", ICON, offers.vip_box, padding=0.06)
    yield base.sprite(
        "influencer_frame", offers.FRAME_W, offers.FRAME_H, offers.influencer_frame, border=(60, 60, 60, 76)
    )
