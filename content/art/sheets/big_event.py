"""The big event, a nail-art festival ("big_event:<name>"): "hud_button", "event_ticket", "header" (the
announcement popup's art), "checkpoint/reached" and "checkpoint/locked" (the card of a checkpoint),
"segment/on" and "segment/off" (one star of the scale), "star/achieved" and "star/unachieved" (a checkpoint's
marker), "star/flying", "all_claimed", "claimed" (the tick over a claimed reward) and the reward pictures
"reward/<type>" (Soft, Hard, Experience, AdTickets, EventTickets, Lootbox) and "reward/<rarity>" (Common, Rare,
Epic)."""

from kit import svg
from kit.ui import base, big_event as event

ICON = 128
REWARD = 176


def sprites():
    yield base.framed("hud_button", 160, event.hud_button, padding=0.02)
    yield base.framed("event_ticket", ICON, event.event_ticket, padding=0.02)
    yield base.sprite("header", event.HEADER_W, event.HEADER_H, event.header)
    for name, reached in (("reached", True), ("locked", False)):
        yield base.sprite(
            f"checkpoint/{name}",
            event.CHECKPOINT_W,
            event.CHECKPOINT_H,
            lambda d, r=reached: event.checkpoint(d, r),
            border=(48, 48, 48, 60),
        )
    for name, filled in (("on", True), ("off", False)):
        yield base.sprite(
            f"segment/{name}",
            event.SEGMENT_W,
            event.SEGMENT_H,
            lambda d, f=filled: event.segment(d, f),
            border=(16, 14, 16, 16),
        )
    yield base.framed("star/achieved", 112, lambda d: event.star(d, True), padding=0.03)
    yield base.framed("star/unachieved", 112, lambda d: event.star(d, False), padding=0.03)
    yield base.framed("star/flying", 96, event.flying_star)
    yield base.sprite("all_claimed", event.ALL_CLAIMED_W, event.ALL_CLAIMED_H, event.all_claimed, pivot=(0.5, 1))
    yield base.framed("claimed", 96, event.claimed, padding=0.04)
    for name, draw in event.REWARDS.items():
        # Reward piles spill past the frame a little, so they are drawn a touch smaller.
        yield base.framed(f"reward/{name}", REWARD, lambda d, f=draw: svg.group(f(d), 0, 0, 0.86), padding=0.04)
