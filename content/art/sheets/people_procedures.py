"""Customers during procedures: towels, bare feet, lying bodies and their effects, for every race."""

from kit.people import procedures as p
from kit.people.catalogue import customer_face
from kit.people.figure import part_sprite
from kit.people.look import RACE_SKIN, RACES, SEXES


def sprites():
    for view in ("sw", "ne"):
        yield part_sprite(f"towel/{view}_turban", lambda d, v=view: p.turban(d, v == "ne"), (-66, -76, 66, 14))
        yield part_sprite(f"towel/{view}_robe", lambda d, v=view: p.robe(d, v == "ne"), (-28, -52, 28, -2))
    yield part_sprite("towel/shorts", p.towel_shorts, (-26, -14, 26, 18))
    for race in RACES:
        skin = RACE_SKIN[race]
        yield part_sprite(f"{race}/bare_foot", lambda d, s=skin: p.bare_foot(d, s), (-8, -6, 16, 10))
        yield p.massage_sprite(f"{race}/massage", skin, False)
        yield p.massage_sprite(f"{race}/massage_stones", skin, True)
        yield p.head_sprite(f"{race}/massage_head", lambda d, s=skin: p.massage_head(d, s))
        for sex in SEXES:
            yield p.head_sprite(f"{sex}_{race}/lying_head", lambda d, f=customer_face(sex, race): p.lying_head(d, f))
    for kind, foil in p.FOILS.items():
        yield p.wrap_sprite(f"wrap/{kind}", foil)
    yield part_sprite("wrap/frost", p.frost, p.LYING_BOX)
    # For the solarium's own skeletons: who lies or stands inside while the lid is shut.
    for who in ("man", "woman"):
        for horizontal in (True, False):
            yield p.tanning_sprite(f"solarium/{who}_{'horizontal' if horizontal else 'vertical'}", who, horizontal)
    yield part_sprite("wrap/steam", p.steam, p.LYING_BOX)
