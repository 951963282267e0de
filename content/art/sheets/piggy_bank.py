"""The piggy bank ("piggy_bank:<name>"): the pig "empty", "half", "full"; the fill scale's "marker/off" and
"marker/on", "scale/track" and "scale/fill"; "hud_button"."""

from kit.ui import base, offers

ICON = 176


def sprites():
    for fill, name in enumerate(("empty", "half", "full")):
        yield base.framed(name, ICON, lambda d, f=fill: offers.piggy(d, f), padding=0.04)
    for on in (False, True):
        yield base.framed(
            "marker/on" if on else "marker/off", 72, lambda d, o=on: offers.piggy_marker(d, o), padding=0.02
        )
    for filled, name in ((False, "scale/track"), (True, "scale/fill")):
        yield base.sprite(
            name, offers.SCALE_W, offers.SCALE_H, lambda d, f=filled: offers.piggy_scale(d, f), border=(24, 20, 24, 26)
        )
    yield base.framed("hud_button", 160, offers.piggy_hud, padding=0.02)
