"""Equipment that moves while it serves: the solarium, the hydromassage bath and the fish pool.

Each skeleton's origin is its piece's pivot, the centre of the footprint on the floor, so it stands exactly where the
piece's still picture does. The solarium and the bath come once per skin family (default, white-gold, Pomella): the
white-gold and Pomella ones wear those skins' pictures, the default one serves every other skin.
"""

from __future__ import annotations

from kit.world.service import LID_LIFT
from kit.world.skins import SKIN_TYPES

from .skeleton import EASE_OUT, LINEAR, Skeleton

PIXELS_PER_UNIT = 40
WHO = ("man", "woman")
# Skeleton name suffix, the skin type whose pictures it wears, and the suffix of its service skins.
FAMILIES = (("", "default", ""), ("_white_gold", "white_gold", "_premium"), ("_pomella", "pomella", ""))
BATH_COLOURS = {"blue": "74C6F7FF", "green": "8EE0C8FF", "pink": "FF9FC0FF", "purple": "C8AEF5FF"}
CALM_WATER = "A8E4FFFF"
CLEAR = "FFFFFF00"
SOLID = "FFFFFFFF"


def cycle(shape, start: float, period: float, duration: float):
    """Linear keys over [0, duration] of a shape that repeats every period, begun at start: the keys wrap round the
    end of the animation, so it loops without a seam."""

    def value(t: float) -> float:
        u = ((t - start) % period) / period
        for (u0, v0), (u1, v1) in zip(shape, shape[1:]):
            if u0 <= u <= u1:
                return v0 + (v1 - v0) * (u - u0) / (u1 - u0) if u1 > u0 else v1
        return shape[-1][1]

    times = {0.0, duration}
    for lap in range(int(duration / period) + 2):
        for u, _ in shape:
            t = start + (lap - 1) * period + u * period
            if 0 < t < duration:
                times.add(round(t, 4))
    return [(t, value(t)) for t in sorted(times)]


def px(v: float) -> float:
    return round(v / PIXELS_PER_UNIT, 4)


def floor(x: float, y: float, z: float = 0.0) -> tuple[float, float]:
    """A point in tiles (and pixels of height) around the pivot, in skeleton units with y up."""
    return px((x - y) * 64), px(-(x + y) * 32 + z)


# ---- the solarium ------------------------------------------------------------------------------------------------


def solarium(suffix: str, skin: str, service: str) -> Skeleton:
    """Lying: the lid lifts over the tanner and the tubes pulse. Standing: a booth closes around the tanner."""
    sk = Skeleton(f"solarium{suffix}")
    sheet = "equipment_wellness" if skin == "default" else f"equipment_wellness_{skin}"
    sk.bone("root")
    sk.bone("lid", "root")
    sk.bone("light", "root")
    sk.bone("tanner_lying", "root", *floor(0.05, 0.1, 0))
    sk.bone("tanner_standing", "root", *floor(0, 0, 14))
    sk.bone("booth_light", "root")
    shell = {
        "bed": ("root", "bed"),
        "tanner_lying": ("tanner_lying", None),
        "struts": ("root", None),
        "light": ("light", None),
        "lid": ("lid", "lid"),
        "booth_back": ("root", None),
        "tanner_standing": ("tanner_standing", None),
        "booth_light": ("booth_light", None),
        "booth_front": ("root", None),
    }
    for slot, (bone, setup) in shell.items():
        sk.slot(slot, bone, setup)
    for part in ("bed", "struts", "light", "lid", "booth_back", "booth_light", "booth_front"):
        sk.attach("default", part, part, f"{sheet}:Solarium/{skin}/{part}")
    for who in WHO:
        for pose in ("horizontal", "vertical"):
            name = f"{who}_{pose}{service}"
            # Both tanners are in each skin; the animation shows the one of its pose.
            sk.attach(name, "tanner_lying", "tanner_lying", f"people_procedures:solarium/{who}_horizontal")
            sk.attach(name, "tanner_standing", "tanner_standing", f"people_procedures:solarium/{who}_vertical")
    sk.required_skins = ("default",) + tuple(f"{w}_{p}{service}" for w in WHO for p in ("horizontal", "vertical"))

    pulse = [(0, "FFFFFFB0"), (0.6, SOLID), (1.2, "FFFFFFB0")]
    a = sk.animation("horizontal_solary", 1.2)
    a.attachment("tanner_lying", 0, "tanner_lying").attachment("light", 0, "light")
    # The lid swings up and back on its hinge and hums while the tubes pulse.
    lift_x, lift_y = px(LID_LIFT[0]), px(LID_LIFT[1])
    a.translate("lid", [(0, lift_x, lift_y), (0.6, lift_x, lift_y + px(2)), (1.2, lift_x, lift_y)])
    a.attachment("struts", 0, "struts")
    a.color("light", pulse)
    a.scale("light", [(0, 1, 1), (0.6, 1.04, 1.04), (1.2, 1, 1)])

    a = sk.animation("vertical_solary", 1.6)
    for slot in ("bed", "lid"):
        a.attachment(slot, 0, None)
    for slot in ("booth_back", "tanner_standing", "booth_light", "booth_front"):
        a.attachment(slot, 0, slot)
    a.color("booth_light", [(0, "FFFFFF90"), (0.8, SOLID), (1.6, "FFFFFF90")])
    # Breathing, eyes shut under the goggles.
    a.scale("tanner_standing", [(0, 1, 1), (0.8, 1.01, 1.02), (1.6, 1, 1)])
    sk.required_animations = ("horizontal_solary", "vertical_solary")
    return sk


# ---- the hydromassage bath -------------------------------------------------------------------------------------


BUBBLE_SPOTS = ((-0.3, -0.5), (0.2, -0.2), (-0.1, 0.2), (0.3, 0.45), (-0.35, 0.55), (0.1, -0.7))
# A bubble's life as (fraction of its period, value): it swells as it rises, bursts and stays gone a moment.
BUBBLE_SIZE = ((0, 0.3), (0.7, 1.1), (0.8, 1.4), (0.82, 0), (1, 0))
BUBBLE_RISE = ((0, 0), (0.8, 12), (0.82, 0), (1, 0))
EXTRAS = {"default": None, "white_gold": "bath/sparkle", "pomella": "bath/petal"}


def hydromassage_bath(suffix: str, skin: str) -> Skeleton:
    """Water over the bather, tinted by the chosen colour, with bubbles that rise and pop; white-gold adds gold
    glints to the foam and Pomella floating petals."""
    sk = Skeleton(f"hydromassage_bath{suffix}")
    sk.bone("root")
    sk.bone("water", "root")
    sk.slot("water", "water", "water", CALM_WATER)
    sk.attach("default", "water", "water", "equipment_service:bath/water")
    for i, (x, y) in enumerate(BUBBLE_SPOTS):
        sk.bone(f"bubble_{i}", "root", *floor(x, y, 41))
        sk.slot(f"bubble_{i}", f"bubble_{i}", None)
        sk.attach("default", f"bubble_{i}", "bubble", "equipment_service:bath/bubble")
    for i, (x, y) in enumerate(((-0.25, -0.1), (0.25, 0.3))):
        sk.bone(f"foam_{i}", "root", *floor(x, y, 41))
        sk.slot(f"foam_{i}", f"foam_{i}", None)
        sk.attach("default", f"foam_{i}", "foam", "equipment_service:bath/foam")
    extra = EXTRAS[skin]
    if extra:
        for i, (x, y) in enumerate(((-0.3, 0.0), (0.25, -0.45), (0.05, 0.6))):
            sk.bone(f"extra_{i}", "root", *floor(x, y, 42))
            sk.slot(f"extra_{i}", f"extra_{i}", None)
            sk.attach("default", f"extra_{i}", "extra", f"equipment_service:{extra}")

    a = sk.animation("idle", 3.0)
    a.color("water", [(0, CALM_WATER), (1.5, "B8EAFFFF"), (3.0, CALM_WATER)])
    a.scale("water", [(0, 1, 1), (1.5, 1.0, 1.01), (3.0, 1, 1)])

    period = 1.2
    for name, tint in BATH_COLOURS.items():
        a = sk.animation(f"{name}_bubbles_idle", period * 2)
        a.color("water", [(0, tint)], LINEAR)
        for i in range(len(BUBBLE_SPOTS)):
            # Each bubble rises and pops in turn, so the surface never stops boiling.
            start = i * period / len(BUBBLE_SPOTS)
            a.attachment(f"bubble_{i}", 0, "bubble")
            a.scale(f"bubble_{i}", [(t, v, v) for t, v in cycle(BUBBLE_SIZE, start, period, period * 2)], LINEAR)
            a.translate(f"bubble_{i}", [(t, 0, px(v)) for t, v in cycle(BUBBLE_RISE, start, period, period * 2)], LINEAR)
        for i in range(2):
            a.attachment(f"foam_{i}", 0, "foam")
            a.scale(f"foam_{i}", [(0, 1, 1), (period * (0.5 + i), 1.12, 1.08), (period * 2, 1, 1)])
        if extra:
            for i in range(3):
                a.attachment(f"extra_{i}", 0, "extra")
                a.rotate(f"extra_{i}", [(0, 0), (period, 20 if i % 2 else -20), (period * 2, 0)])
                a.translate(f"extra_{i}", [(0, 0, 0), (period, px(4), px(2)), (period * 2, 0, 0)])
    sk.required_animations = ("idle",) + tuple(f"{c}_bubbles_idle" for c in BATH_COLOURS)
    return sk


# ---- the fish pool ---------------------------------------------------------------------------------------------


FISH = (("coral", 34, 1), ("gold", 24, -1), ("rose", 44, 1), ("sky", 16, -1), ("coral", 40, -1))


def fish_pool() -> Skeleton:
    """Fish swimming round the pool: wide, lazy rounds while feet dangle in, a tight darting swarm round a body."""
    sk = Skeleton("fish_pool")
    sk.bone("root")
    sk.bone("water", "root")
    sk.slot("water", "water", "water")
    sk.attach("default", "water", "water", "equipment_service:pool/water")
    # Rounds on the floor are ellipses: the fish swim on a plane squashed to the floor's 2:1.
    sk.bone("pond", "root", *floor(0, 0, 35), scale_y=0.5)
    for i, (kind, radius, way) in enumerate(FISH):
        sk.bone(f"round_{i}", "pond", rotation=i * 72)
        # Nose along the round: anticlockwise rounds face +90 degrees from the spoke, clockwise ones -90.
        sk.bone(f"fish_{i}", f"round_{i}", px(radius), 0, rotation=90 * way)
        sk.slot(f"fish_{i}", f"fish_{i}", "fish")
        sk.attach("default", f"fish_{i}", "fish", f"equipment_service:pool/fish_{kind}")
    sk.bone("ripple", "root", *floor(0.1, 0.35, 35))
    sk.slot("ripple", "ripple", None)
    sk.attach("default", "ripple", "ripple", "equipment_service:pool/ripple")

    def swim(name: str, duration: float, laps: int, pull: float) -> None:
        a = sk.animation(name, duration)
        for i, (_, radius, way) in enumerate(FISH):
            turns = (laps + i % 2) * way
            a.rotate(f"round_{i}", [(0, 0), (duration, 360 * turns)], LINEAR)
            # Tails beat; in the swarm the fish crowd in toward the body.
            beat = duration / (8 + 2 * i)
            a.rotate(f"fish_{i}", [(k * beat, 12 if k % 2 else -12) for k in range(int(duration / beat) + 1)])
            a.translate(f"fish_{i}", [(0, -px(radius) * pull, 0), (duration / 2, -px(radius) * pull * 0.6, 0), (duration, -px(radius) * pull, 0)])
        a.attachment("ripple", 0, "ripple")
        a.scale("ripple", [(0, 0.4, 0.4), (duration / 2, 1.2, 1.2), (duration / 2 + 0.01, 0.4, 0.4), (duration, 1.2, 1.2)], EASE_OUT)
        a.color("ripple", [(0, SOLID), (duration / 2, CLEAR), (duration / 2 + 0.01, SOLID), (duration, CLEAR)])

    swim("fish_piling_legs", 8.0, 1, 0.0)
    swim("fish_piling_body", 4.0, 2, 0.45)
    sk.required_animations = ("fish_piling_legs", "fish_piling_body")
    return sk


def skeletons():
    for suffix, skin, service in FAMILIES:
        yield solarium(suffix, skin, service)
        yield hydromassage_bath(suffix, skin)
    yield fish_pool()
    yield from service_covers()


# ---- the sauna, the bath and the pool while someone is in them -----------------------------------------------------


# Where steam leaves the hut, in tiles and pixels of height: out of the open door, and up from the roof's vent.
STEAM_VENTS = ((-0.55, 1.0, 150), (-0.2, 1.0, 140), (0.6, -0.6, 185), (0.35, -0.35, 182))
STEAM_PERIOD = 2.4


def sauna_steam(skin: str) -> Skeleton:
    """The open hut while someone sweats inside: the glowing doorway and the bather on the bench, and puffs of steam
    that roll out of the door and off the roof, swell and fade, one after another."""
    sk = Skeleton(f"sauna_steam_{skin}")
    sheet = "equipment_spa" if skin == "default" else f"equipment_spa_{skin}"
    sk.bone("root")
    sk.bone("bather", "root")
    for part in ("doorway", "bather"):
        sk.slot(part, "bather" if part == "bather" else "root", part)
        sk.attach("default", part, part, f"{sheet}:Sauna/{skin}/{part}")
    for i, (x, y, z) in enumerate(STEAM_VENTS):
        sk.bone(f"steam_{i}", "root", *floor(x, y, z))
        sk.slot(f"steam_{i}", f"steam_{i}", "steam", CLEAR)
        sk.attach("default", f"steam_{i}", "steam", "equipment_service:sauna/steam")
    a = sk.animation("idle", STEAM_PERIOD * 2)
    # The bather breathes slowly in the heat.
    a.scale("bather", [(0, 1, 1), (STEAM_PERIOD, 1.0, 1.015), (STEAM_PERIOD * 2, 1, 1)])
    for i in range(len(STEAM_VENTS)):
        start = i * STEAM_PERIOD / len(STEAM_VENTS) * 2
        life = ((0, 0.5), (0.25, 0.9), (1, 1.6))
        drift = ((0, 0), (1, 34))
        fade = ((0, 0.0), (0.15, 0.9), (0.6, 0.6), (1, 0.0))
        duration = STEAM_PERIOD * 2
        a.scale(f"steam_{i}", [(t, v, v) for t, v in cycle(life, start, STEAM_PERIOD, duration)], LINEAR)
        a.translate(f"steam_{i}", [(t, px(v * 0.35), px(v)) for t, v in cycle(drift, start, STEAM_PERIOD, duration)], LINEAR)
        a.color(f"steam_{i}", [(t, f"FFFFFF{round(v * 255):02X}") for t, v in cycle(fade, start, STEAM_PERIOD, duration)], LINEAR)
    sk.required_animations = ("idle",)
    return sk


# The bodies' covers hang this far below their pieces' pivots, so that they sort in front of the bather; their
# skeletons lift the pictures back by as much.
COVER_NEARER = 0.6


def cover(name: str, part: str, sprite: str) -> Skeleton:
    """A cover's skeleton: its root lifted back by COVER_NEARER, and one picture on a bone of its own."""
    sk = Skeleton(name)
    sk.bone("root", None, 0, COVER_NEARER)
    sk.bone(part, "root")
    sk.slot(part, part, part)
    sk.attach("default", part, part, f"equipment_service:{sprite}")
    return sk


def bath_body() -> Skeleton:
    """Foam up to the bather's chin, heaving gently, with a bubble now and then."""
    sk = cover("hydromassage_bath_body", "foam", "bath/body_foam")
    for i, (x, y) in enumerate(((-0.3, 0.35), (0.35, 0.05), (0.0, 0.45))):
        sk.bone(f"bubble_{i}", "root", *floor(x, y, 52))
        sk.slot(f"bubble_{i}", f"bubble_{i}", "bubble")
        sk.attach("default", f"bubble_{i}", "bubble", "equipment_service:bath/bubble")
    a = sk.animation("idle", 2.4)
    a.scale("foam", [(0, 1, 1), (1.2, 1.03, 1.06), (2.4, 1, 1)])
    for i in range(3):
        start = i * 0.8
        a.scale(f"bubble_{i}", [(t, v, v) for t, v in cycle(BUBBLE_SIZE, start, 2.4, 2.4)], LINEAR)
        a.translate(f"bubble_{i}", [(t, 0, px(v)) for t, v in cycle(BUBBLE_RISE, start, 2.4, 2.4)], LINEAR)
    sk.required_animations = ("idle",)
    return sk


def pool_body() -> Skeleton:
    """The water over a bather soaking in the pool, and three fish nibbling round her."""
    sk = cover("fish_pool_body", "water", "pool/body_water")
    sk.bone("swarm", "root", *floor(0, 0, 36), scale_y=0.5)
    for i, kind in enumerate(("gold", "rose", "sky")):
        sk.bone(f"circle_{i}", "swarm", rotation=120 * i + 200)
        sk.bone(f"nibbler_{i}", f"circle_{i}", px(50), 0, rotation=90)
        sk.slot(f"nibbler_{i}", f"nibbler_{i}", "fish")
        sk.attach("default", f"nibbler_{i}", "fish", f"equipment_service:pool/fish_{kind}")
    a = sk.animation("idle", 3.0)
    for i in range(3):
        # Each fish darts a little way round the near side and back, tail beating.
        a.rotate(f"circle_{i}", [(0, 0), (1.5, 40 if i % 2 else -40), (3.0, 0)])
        a.rotate(f"nibbler_{i}", [(k * 0.25, 100 if k % 2 else 80) for k in range(13)])
    a.scale("water", [(0, 1, 1), (1.5, 1.01, 1.03), (3.0, 1, 1)])
    sk.required_animations = ("idle",)
    return sk


def service_covers():
    for skin in SKIN_TYPES:
        yield sauna_steam(skin)
    yield bath_body()
    yield pool_body()
