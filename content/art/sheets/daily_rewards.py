"""The daily rewards window ("daily_rewards:<name>"): day cards "day/slot" and "day/slot_current" (days 1 to 6)
and "day/big" and "day/big_current" (day 7), all nine-slice; "collected" (the mark over a claimed day); the
checkpoint scale "scale/track" and "scale/fill" (nine-slice); lootbox stills for the checkpoints
"lootbox/<Regular|Rare|Epic>/closed" and ".../opened"; "claimed" (a claimed checkpoint's tick)."""

from kit.ui import base, goals

BOX = 192


def sprites():
    for name, w in (("slot", goals.DAY_W), ("big", goals.BIG_DAY_W)):
        yield base.sprite(
            f"day/{name}", w, goals.DAY_H, lambda d, w=w: goals.day_slot(d, w, False), border=(40, 80, 40, 48)
        )
        yield base.sprite(
            f"day/{name}_current", w, goals.DAY_H, lambda d, w=w: goals.day_slot(d, w, True), border=(40, 80, 40, 48)
        )
    yield base.framed("collected", 112, goals.collected, padding=0.04)
    yield base.sprite("scale/track", goals.TRACK_W, goals.TRACK_H, goals.track, border=(24, 20, 24, 26))
    yield base.sprite(
        "scale/fill", goals.TRACK_W, goals.TRACK_H, lambda d: goals.fill(d, "#FF9FC0"), border=(22, 18, 22, 24)
    )
    for kind in goals.MILESTONE_KINDS:
        yield base.framed(f"lootbox/{kind}/closed", BOX, lambda d, k=kind: goals.lootbox_still(d, k, False))
        yield base.framed(f"lootbox/{kind}/opened", BOX, lambda d, k=kind: goals.lootbox_still(d, k, True))
    yield base.framed("claimed", 96, goals.check_badge, padding=0.04)
