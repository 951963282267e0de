"""Effect skeletons: emotion stickers, emojis, coins, the collect and build effects, the rest and teleport puffs,
the upgrade burst, the raccoon in the bin, the dice, the customers' little effects and the street promoter.

Effects are drawn in pixels and placed in world units (40 pixels each), y up, origin where the effect is attached.
"""

from __future__ import annotations

import math

from kit.people.look import RACE_SKIN
from kit.sprite import PIXELS_PER_UNIT

from . import looks, moves
from .rig import FORWARD, build_character, key_poses, set_view
from .skeleton import EASE, EASE_OUT, LINEAR, SPRING, STEPPED, Skeleton

POP = 0.25  # windows and bubbles open in 250 ms with an 8% overshoot
OVERSHOOT = 1.08
CLEAR = "FFFFFF00"
SOLID = "FFFFFFFF"


def px(v: float) -> float:
    return round(v / PIXELS_PER_UNIT, 4)


def effect(name: str, parts) -> Skeleton:
    """A skeleton of (slot, parent bone, x px, y px, {attachment: sprite}) parts, each on a bone of its own name."""
    sk = Skeleton(name)
    sk.bone("root")
    for slot, parent, x, y, attachments in parts:
        sk.bone(slot, parent, px(x), px(y))
        first = next(iter(attachments), None)
        sk.slot(slot, slot, first)
        for attachment, sprite in attachments.items():
            sk.attach("default", slot, attachment, f"effects:{sprite}")
    return sk


def pop_in(anim, bone: str, at: float = 0.0) -> None:
    anim.scale(bone, [(at, 0.0, 0.0), (at + POP * 0.7, OVERSHOOT, OVERSHOOT), (at + POP, 1.0, 1.0)], EASE_OUT)


def burst(anim, bones, start: float, duration: float, distance: float) -> None:
    """Sparkles flying out from the centre and fading."""
    for i, bone in enumerate(bones):
        a = 2 * math.pi * i / len(bones) + 0.4
        anim.translate(
            bone, [(start, 0, 0), (start + duration, px(distance * math.cos(a)), px(distance * math.sin(a)))], EASE_OUT
        )
        anim.scale(bone, [(start, 0.4, 0.4), (start + duration * 0.4, 1.0, 1.0), (start + duration, 0.3, 0.3)])
        anim.color(bone, [(start, SOLID), (start + duration * 0.6, SOLID), (start + duration, CLEAR)])


# ---- over the heads -----------------------------------------------------------------------------------------------

STICKERS = {
    "guest_served": "heart",
    "guest_unserved": "broken_heart",
    "general_treatment_right": "check",
    "general_treatment_wrong": "cross",
    "general_treatment_dream": "dream",
}


def emotion_sticker() -> Skeleton:
    sk = effect(
        "emotion_sticker",
        [
            ("pop", "root", 0, 0, {"bubble": "bubble"}),
            ("icon", "pop", 0, 4, {k: f"icon/{k}" for k in STICKERS.values()}),
        ],
    )
    for name, kind in STICKERS.items():
        a = sk.animation(name, 1.6)
        a.attachment("icon", 0, kind)
        pop_in(a, "pop")
        if kind == "heart":
            a.scale("icon", [(0.3, 1, 1), (0.5, 1.18, 1.18), (0.7, 1, 1), (0.9, 1.12, 1.12), (1.1, 1, 1)], SPRING)
        elif kind in ("broken_heart", "cross"):
            a.rotate("icon", [(0.3, 0), (0.4, 10), (0.5, -10), (0.6, 8), (0.7, -6), (0.8, 0)])
        elif kind == "check":
            a.translate("icon", [(0.3, 0, 0), (0.45, 0, px(6)), (0.65, 0, 0)], SPRING)
        else:
            a.rotate("icon", [(0.3, -6), (0.95, 6), (1.6, -6)])
    return sk


def emojis() -> Skeleton:
    from kit.effects import EMOJI_MOODS

    sk = effect("emoji", [("face", "root", 0, 0, {m: f"emoji/{m}" for m in EMOJI_MOODS})])
    for mood in EMOJI_MOODS:
        a = sk.animation(mood, 1.2)
        a.attachment("face", 0, mood)
        pop_in(a, "face")
        if mood.startswith("furious"):
            a.translate("face", [(0.3 + 0.05 * i, px(3 if i % 2 else -3), 0) for i in range(8)] + [(0.7, 0, 0)], LINEAR)
        elif mood in ("tired", "sad"):
            a.rotate("face", [(0.3, 0), (0.75, -8), (1.2, 0)])
            a.translate("face", [(0.3, 0, 0), (0.75, 0, px(-3)), (1.2, 0, 0)])
        elif mood == "vomit":
            a.scale("face", [(0.3, 1, 1), (0.55, 1.1, 0.9), (0.8, 0.95, 1.06), (1.2, 1, 1)], SPRING)
        else:
            a.translate("face", [(0.3, 0, 0), (0.55, 0, px(6)), (0.8, 0, 0)], SPRING)
    return sk


# ---- money ---------------------------------------------------------------------------------------------------------


def coins() -> list[Skeleton]:
    spin = []
    for name, with_rays in (("coin", False), ("coin_rays", True)):
        parts = ([("rays", "root", 0, 0, {"rays": "rays"})] if with_rays else []) + [
            ("coin", "root", 0, 0, {"coin": "coin"}),
            ("glint", "coin", -8, 8, {"sparkle": "sparkle"}),
        ]
        sk = effect(name, parts)
        a = sk.animation("animation2", 1.2)
        # A coin turning on its edge: the width narrows and widens twice per turn.
        a.scale("coin", [(0, 1, 1), (0.3, 0.15, 1), (0.6, 1, 1), (0.9, 0.15, 1), (1.2, 1, 1)])
        a.translate("coin", [(0, 0, 0), (0.6, 0, px(4)), (1.2, 0, 0)])
        a.color("glint", [(0, CLEAR), (0.55, CLEAR), (0.65, SOLID), (0.8, CLEAR)])
        if with_rays:
            a.rotate("rays", [(0, 0), (1.2, -30)], LINEAR)
            a.scale("rays", [(0, 0.9, 0.9), (0.6, 1.05, 1.05), (1.2, 0.9, 0.9)])
        spin.append(sk)
    collect = effect(
        "collect",
        [("ring", "root", 0, 0, {"ring": "ring_gold"})]
        + [(f"spark{i}", "root", 0, 0, {"sparkle": "sparkle_gold"}) for i in range(6)],
    )
    a = collect.animation("anim2", 0.6)
    a.scale("ring", [(0, 0.2, 0.2), (0.45, 1.6, 1.6)], EASE_OUT)
    a.color("ring", [(0, SOLID), (0.2, SOLID), (0.45, CLEAR)])
    burst(a, [f"spark{i}" for i in range(6)], 0, 0.6, 46)
    spin.append(collect)
    return spin


# ---- building ------------------------------------------------------------------------------------------------------


def build_effects() -> list[Skeleton]:
    dust = effect(
        "build_dust",
        [(f"cloud{i}", "root", x, y, {"dust": "dust"}) for i, (x, y) in enumerate(((-40, 0), (40, 6), (0, 18)))],
    )
    dust.events.update({"START": {}, "END": {}})
    a = dust.animation("animation", 1.4)
    a.event(0, "START")
    for i in range(3):
        start = 0.1 * i
        a.scale(f"cloud{i}", [(start, 0.3, 0.3), (start + 0.5, 1.1, 1.0), (1.3, 1.4, 1.2)], EASE_OUT)
        a.translate(f"cloud{i}", [(start, 0, 0), (1.3, 0, px(14))], EASE_OUT)
        a.color(f"cloud{i}", [(start, CLEAR), (start + 0.15, SOLID), (0.9, SOLID), (1.3, CLEAR)])
    a.event(1.3, "END")

    hammer = effect(
        "build_hammer",
        [("hammer", "root", 0, 0, {"hammer": "hammer"}), ("spark", "root", -30, 48, {"sparkle": "sparkle_gold"})],
    )
    a = hammer.animation("animation", 0.8)
    a.rotate("hammer", [(0, -30), (0.45, 20), (0.55, 60), (0.8, -30)], EASE)
    a.color("spark", [(0, CLEAR), (0.5, CLEAR), (0.55, SOLID), (0.75, CLEAR)])
    a.scale("spark", [(0.5, 0.4, 0.4), (0.6, 1.3, 1.3), (0.75, 0.6, 0.6)])

    shine = effect("build_shine", [("glow", "root", 0, 0, {"shine": "shine"})])
    a = shine.animation("animation", 1.0)
    a.scale("glow", [(0, 0.6, 0.6), (0.5, 1.1, 1.1), (1.0, 0.6, 0.6)])
    a.rotate("glow", [(0, 0), (1.0, -45)], LINEAR)
    a = shine.animation("animation2", 0.8)
    a.translate("glow", [(0, px(-40), px(-20)), (0.8, px(40), px(20))])
    a.color("glow", [(0, CLEAR), (0.2, SOLID), (0.6, SOLID), (0.8, CLEAR)])
    return [dust, hammer, shine]


# ---- puffs and bursts ----------------------------------------------------------------------------------------------


def puffs() -> list[Skeleton]:
    rest = effect(
        "rest_done",
        [("ring", "root", 0, 40, {"ring": "ring_white"})]
        + [(f"spark{i}", "root", 0, 40, {"sparkle": "sparkle_gold"}) for i in range(5)],
    )
    a = rest.animation("1", 1.0)
    a.scale("ring", [(0, 0.3, 0.3), (0.6, 1.5, 1.5)], EASE_OUT)
    a.color("ring", [(0, SOLID), (0.6, CLEAR)])
    burst(a, [f"spark{i}" for i in range(5)], 0.1, 0.9, 50)

    teleport = effect(
        "teleport",
        [
            (f"puff{i}", "root", x, y, {"puff": "puff"})
            for i, (x, y) in enumerate(((-22, 20), (22, 24), (0, 50), (0, 10)))
        ]
        + [("spark", "root", 18, 70, {"sparkle": "sparkle"})],
    )
    a = teleport.animation("animation", 0.7)
    for i in range(4):
        a.scale(f"puff{i}", [(0.03 * i, 0.2, 0.2), (0.25 + 0.03 * i, 1.1, 1.1), (0.7, 1.4, 1.4)], EASE_OUT)
        a.color(f"puff{i}", [(0, SOLID), (0.35, SOLID), (0.7, CLEAR)])
    a.color("spark", [(0, CLEAR), (0.2, SOLID), (0.5, CLEAR)])

    upgrade = effect(
        "upgrade_burst",
        [("rays", "root", 0, 0, {"rays": "rays"})]
        + [(f"spark{i}", "root", 0, 0, {"sparkle": "sparkle"}) for i in range(8)],
    )
    a = upgrade.animation("burst", 0.9)
    a.scale("rays", [(0, 0.2, 0.2), (0.35, 1.3, 1.3), (0.9, 1.6, 1.6)], EASE_OUT)
    a.rotate("rays", [(0, 0), (0.9, 40)], LINEAR)
    a.color("rays", [(0, SOLID), (0.5, SOLID), (0.9, CLEAR)])
    burst(a, [f"spark{i}" for i in range(8)], 0.05, 0.8, 70)
    return [rest, teleport, upgrade]


def customer_effects() -> list[Skeleton]:
    out = []
    hair_puff = effect(
        "fx_hair_puff",
        [
            (f"puff{i}", "root", x, y, {"puff": "puff_pink" if i % 2 else "puff"})
            for i, (x, y) in enumerate(((-24, 0), (24, 4), (0, 20)))
        ],
    )
    a = hair_puff.animation("animation", 0.8)
    for i in range(3):
        a.scale(f"puff{i}", [(0.05 * i, 0.2, 0.2), (0.3, 1.0, 1.0), (0.8, 1.3, 1.3)], EASE_OUT)
        a.color(f"puff{i}", [(0, SOLID), (0.45, SOLID), (0.8, CLEAR)])
    out.append(hair_puff)
    for name, sprite, count in (
        ("fx_hair_glitter", "sparkle_gold", 6),
        ("fx_manicure_glitter_0", "sparkle_rose", 5),
        ("fx_manicure_glitter_1", "sparkle_lilac", 5),
    ):
        sk = effect(name, [(f"spark{i}", "root", 0, 0, {"sparkle": sprite}) for i in range(count)])
        a = sk.animation("animation", 1.0)
        burst(a, [f"spark{i}" for i in range(count)], 0, 1.0, 34)
        out.append(sk)
    trail = effect("fx_speed_trail", [("trail", "root", 0, 8, {"trail": "trail"})])
    a = trail.animation("animation", 0.3)
    a.scale("trail", [(0, 1.0, 1.0), (0.15, 0.8, 1.0), (0.3, 1.0, 1.0)])
    a.color("trail", [(0, SOLID), (0.15, "FFFFFFAA"), (0.3, SOLID)])
    out.append(trail)
    return out


# ---- the raccoon and the dice --------------------------------------------------------------------------------------


def raccoon() -> Skeleton:
    sk = Skeleton("raccoon")
    sk.bone("root")
    sk.bone("body", "root")
    sk.bone("head", "body", 0, px(50))
    sk.bone("paw_left", "body", px(-16), px(54))
    sk.bone("paw_right", "body", px(16), px(54))
    sk.bone("lid", "root", 0, px(52))
    for slot, bone, sprite in (
        ("head", "head", "raccoon_head"),
        ("bin", "root", "bin"),
        ("paw_left", "paw_left", "raccoon_paw"),
        ("paw_right", "paw_right", "raccoon_paw"),
        ("lid", "lid", "bin_lid"),
    ):
        sk.slot(slot, bone, slot)
        sk.attach("default", slot, slot, f"effects:{sprite}")
    hidden = -1.2  # units down: inside the bin

    def paws(a, keys) -> None:
        # The paws grip the rim in front of the bin and the head would show below it, so both fade out inside.
        for slot in ("paw_left", "paw_right", "head"):
            a.color(slot, keys, STEPPED)

    def peek(a, up_at: float, down_at: float) -> None:
        a.translate(
            "body",
            [(0, 0, hidden), (up_at, 0, hidden), (up_at + 0.25, 0, 0), (down_at, 0, 0), (down_at + 0.2, 0, hidden)],
            EASE_OUT,
        )
        paws(a, [(0, CLEAR), (up_at + 0.15, SOLID), (down_at + 0.05, CLEAR)])

    a = sk.animation("trash_can_close", 2.0)
    a.translate("body", [(0, 0, hidden)])
    paws(a, [(0, CLEAR)])
    a.rotate("lid", [(0, 0), (1.6, 0), (1.7, 4), (1.8, -4), (1.9, 0)])
    a = sk.animation("trash_can_open", 2.4)
    a.translate("lid", [(0, 0, 0), (0.25, px(-10), px(30))], SPRING)
    a.rotate("lid", [(0, 0), (0.25, 35)], SPRING)
    a.translate("body", [(0, 0, hidden), (0.2, 0, hidden), (0.5, 0, 0)], SPRING)
    paws(a, [(0, CLEAR), (0.35, SOLID)])
    a.rotate("head", [(0.5, 0), (1.0, 12), (1.6, -12), (2.4, 0)])
    a = sk.animation("trash_can_open_close", 2.0)
    a.translate("lid", [(0, 0, 0), (0.2, px(-10), px(30)), (1.5, px(-10), px(30)), (1.75, 0, 0)], EASE_OUT)
    a.rotate("lid", [(0, 0), (0.2, 35), (1.5, 35), (1.75, 0)], EASE_OUT)
    peek(a, 0.15, 1.3)
    a.rotate("head", [(0.4, 0), (0.8, 10), (1.2, -6)])
    return sk


def raccoon_at_bin() -> Skeleton:
    """The raccoon of the street: its shut bin rattles now and then, the lid flies open, the raccoon looks about
    and chews, and ducks back in as the lid falls shut. Each animation starts in the pose the one before ends in:
    shut, or open with the raccoon up."""
    sk = raccoon()
    sk.name = "raccoon_bin"
    hidden = -1.2
    lid_open = [(0, px(-10), px(30))]

    def stay_open(a, duration: float) -> None:
        a.translate("lid", [(0, px(-10), px(30)), (duration, px(-10), px(30))])
        a.rotate("lid", [(0, 35), (duration, 35)])
        a.translate("body", [(0, 0, 0), (duration, 0, 0)])
        for slot in ("paw_left", "paw_right", "head"):
            a.color(slot, [(0, SOLID)], STEPPED)

    a = sk.animation("trash_can_rattle", 1.6)
    a.translate("body", [(0, 0, hidden)])
    for slot in ("paw_left", "paw_right", "head"):
        a.color(slot, [(0, CLEAR)], STEPPED)
    a.translate("lid", [(0, 0, 0), (0.3, 0, px(8)), (0.45, 0, 0), (0.8, 0, px(6)), (0.95, 0, 0)], EASE_OUT)
    a.rotate("lid", [(0, 0), (0.3, -6), (0.45, 0), (0.8, 5), (0.95, 0)])
    a = sk.animation("raccoon_look", 2.4)
    stay_open(a, 2.4)
    a.rotate("head", [(0, 0), (0.5, 16), (1.1, 16), (1.7, -14), (2.4, 0)])
    a = sk.animation("raccoon_chew", 2.0)
    stay_open(a, 2.0)
    a.translate("head", [(0, 0, 0), (0.25, 0, px(-4)), (0.5, 0, 0), (0.75, 0, px(-4)), (1.0, 0, 0)])
    a.rotate("paw_left", [(0, 0), (0.5, 20), (1.0, 0), (1.5, 20), (2.0, 0)])
    a.rotate("paw_right", [(0, 0), (0.5, -20), (1.0, 0), (1.5, -20), (2.0, 0)])
    # The closing that follows the open bin: the raccoon ducks, the lid falls shut and settles.
    del sk.animations["trash_can_open_close"]
    a = sk.animation("trash_can_open_close", 1.4)
    a.translate("lid", lid_open + [(0.45, px(-10), px(30)), (0.7, 0, 0)], EASE_OUT)
    a.rotate("lid", [(0, 35), (0.45, 35), (0.7, 0), (0.85, -5), (1.0, 0)], EASE_OUT)
    a.translate("body", [(0, 0, 0), (0.15, 0, 0), (0.45, 0, hidden)], EASE_OUT)
    for slot in ("paw_left", "paw_right", "head"):
        a.color(slot, [(0, SOLID), (0.4, CLEAR)], STEPPED)
    return sk


def bird() -> Skeleton:
    sk = Skeleton("bird")
    sk.bone("root")
    sk.bone("body", "root")
    sk.bone("wing", "body", px(-2), px(16))
    sk.slot("body", "body", "body")
    sk.attach("default", "body", "body", "effects:bird")
    sk.slot("wing", "wing", "wing")
    sk.attach("default", "wing", "wing", "effects:bird_wing")
    a = sk.animation("idle", 4.0)
    # Looks about, pecks twice at the pavement and ruffles its wing.
    a.rotate("body", [(0, 0), (0.6, 0), (0.8, 24), (1.0, 0), (1.2, 24), (1.4, 0), (4.0, 0)], EASE_OUT)
    a.scale("body", [(0, 1.0, 1.0), (2.2, 1.0, 1.0), (2.4, 0.94, 1.06), (2.6, 1.0, 1.0), (4.0, 1.0, 1.0)])
    a.rotate("wing", [(0, 0), (2.8, 0), (2.9, -30), (3.0, 0), (3.1, -30), (3.2, 0), (4.0, 0)], LINEAR)
    return sk


def butterfly() -> Skeleton:
    sk = Skeleton("butterfly")
    sk.bone("root")
    sk.bone("body", "root")
    sk.bone("wing_right", "body")
    sk.bone("wing_left", "body")
    sk.slot("wing_left", "wing_left", "wing")
    sk.slot("wing_right", "wing_right", "wing")
    sk.slot("body", "body", "body")
    for skin in fx_wing_skins():
        for slot in ("wing_left", "wing_right"):
            sk.attach(skin, slot, "wing", f"effects:butterfly_wing/{skin}")
        sk.attach(skin, "body", "body", "effects:butterfly_body")

    def flaps(a, duration: float) -> None:
        beats = int(duration / 0.3)
        for side, sign in (("wing_right", 1.0), ("wing_left", -1.0)):
            keys = []
            for i in range(beats + 1):
                keys.append((round(i * 0.3, 3), sign * (1.0 if i % 2 == 0 else 0.25), 1.0))
            a.scale(side, keys, EASE)

    for name, points in (
        ("fly_1", [(0, 0), (1.2, 0.9), (2.4, 0.2), (3.6, -0.8), (4.8, 0)]),
        ("fly_2", [(0, 0), (1.2, -0.7), (2.4, 0.5), (3.6, 1.0), (4.8, 0)]),
    ):
        a = sk.animation(name, 4.8)
        flaps(a, 4.8)
        a.translate("root", [(t, x, 0.4 * math.sin(t * 2.6)) for t, x in points])
    return sk


def fx_wing_skins() -> tuple[str, ...]:
    return ("default", "sky", "gold", "lilac")


def dice() -> Skeleton:
    sk = effect("dice", [("die", "root", 0, 0, {str(n): f"die/{n}" for n in range(1, 7)})])
    rolling = (3, 6, 2, 5, 1, 4)
    for n in range(1, 7):
        a = sk.animation(f"static_{n}", 0.0)
        a.attachment("die", 0, str(n))
        a = sk.animation(f"start_{n}", 0.6)
        for i, face in enumerate(rolling):
            a.attachment("die", 0.1 * i, str(face))
        a.rotate("die", [(0, 0), (0.6, -360)], LINEAR)
        a.translate("die", [(0, 0, 0), (0.15, 0, px(24)), (0.3, 0, 0), (0.45, 0, px(12)), (0.6, 0, 0)])
        a = sk.animation(f"finish_{n}", 0.6)
        a.attachment("die", 0, str(rolling[(n + 2) % 6]))
        a.attachment("die", 0.15, str(n))
        a.rotate("die", [(0, -40), (0.3, 6), (0.45, 0)], EASE_OUT)
        a.scale("die", [(0.25, 1.0, 1.0), (0.35, 1.15, 0.88), (0.5, 1.0, 1.0)], SPRING)
    return sk


# ---- the street promoter -------------------------------------------------------------------------------------------


def promoter() -> Skeleton:
    """A customer-looking helper on the street, twirling an arrow board toward the salon."""
    sk = build_character("promoter")
    looks.dress(
        sk, RACE_SKIN["afro"], "male_afro", "top/male/tee_sky", "bottom/male/shorts_sky", "shorts", "dreadlocks_black", True
    )
    sk.attach("default", "prop_right", "sign", "effects:sign")
    fwd = FORWARD["sw"]
    hold = moves.arms_rest(moves.standing("sw"), "sw").rot(arm_right_upper=fwd * 50 + 20, arm_right_lower=fwd * 60)

    def base(name: str, duration: float):
        a = sk.animation(name, duration)
        set_view(a, "sw")
        a.attachment("prop_right", 0, "sign")
        return a

    a = base("sw_spinner_idle", 2.0)
    key_poses(a, moves.breathing(hold, 2.0, 1))
    moves.blink(a, 1.5)
    a = base("sw_spinner_1", 1.2)  # one full twirl of the board
    key_poses(a, [(0, hold), (0.6, hold.copy().rot(arm_right_upper=fwd * 60 + 20)), (1.2, hold)])
    a.rotate("hand_right", [(0, 0), (1.2, -360)], EASE)
    moves.face(a, "sw_face_joy")
    a = base("sw_spinner_2", 1.4)  # toss and catch
    up = hold.copy().rot(arm_right_upper=fwd * 100 + 20, arm_right_lower=fwd * 20)
    key_poses(a, [(0, hold), (0.3, up), (1.0, up), (1.4, hold)])
    a.translate("hand_right", [(0, 0, 0), (0.35, 0, 0), (0.65, 0, px(40)), (0.95, 0, 0), (1.4, 0, 0)], EASE)
    a.rotate("hand_right", [(0.35, 0), (0.95, 360)], EASE)
    a = base("sw_spinner_3", 1.6)  # a little dance with the board
    sway = []
    for i in range(5):
        t = 1.6 * i / 4
        p = (
            hold.copy()
            .move("hip", 3 * math.sin(math.pi * i / 2), -2 * abs(math.sin(math.pi * i / 2)))
            .rot(torso=6 * math.sin(math.pi * i / 2), neck=-5 * math.sin(math.pi * i / 2))
        )
        sway.append((t, p))
    key_poses(a, sway)
    moves.face(a, "sw_face_joy")
    return sk


# Names the game plays on each effect; the export fails if one goes missing.
PLAYED = {
    "emotion_sticker": tuple(STICKERS),
    "coin": ("animation2",),
    "coin_rays": ("animation2",),
    "collect": ("anim2",),
    "build_dust": ("animation",),
    "build_hammer": ("animation",),
    "build_shine": ("animation", "animation2"),
    "rest_done": ("1",),
    "teleport": ("animation",),
    "upgrade_burst": ("burst",),
    "raccoon": ("trash_can_close", "trash_can_open", "trash_can_open_close"),
    "raccoon_bin": ("trash_can_close", "trash_can_rattle", "trash_can_open", "raccoon_look", "raccoon_chew",
                    "trash_can_open_close"),
    "bird": ("idle",),
    "butterfly": ("fly_1", "fly_2"),
    "dice": tuple(f"{kind}_{n}" for kind in ("static", "start", "finish") for n in range(1, 7)),
    "promoter": ("sw_spinner_idle", "sw_spinner_1", "sw_spinner_2", "sw_spinner_3"),
}


def skeletons():
    made = [emotion_sticker(), emojis(), *coins(), *build_effects(), *puffs(), *customer_effects(), raccoon(), dice()]
    made += [raccoon_at_bin(), bird(), butterfly()]
    made.append(promoter())
    for sk in made:
        sk.required_animations = PLAYED.get(sk.name, ())
        yield sk
