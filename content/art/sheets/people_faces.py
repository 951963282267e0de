"""Faces and ears: the customers' three per sex and each employee's own."""

from kit.people import body, face
from kit.people.catalogue import EMPLOYEES, customer_face
from kit.people.look import RACES, SEXES


def face_set(prefix: str, look):
    for mood in face.EXPRESSIONS:
        yield face.face_sprite(f"{prefix}/sw_face_{mood}", look, mood)
    yield face.back_face_sprite(f"{prefix}/ne_face", look)
    yield body.ears(f"{prefix}/sw_ears", look.skin, False, look.earrings)
    yield body.ears(f"{prefix}/ne_ears", look.skin, True, look.earrings)


def sprites():
    for sex in SEXES:
        for race in RACES:
            yield from face_set(f"{sex}_{race}", customer_face(sex, race))
    for employee in EMPLOYEES:
        yield from face_set(employee.name.lower(), employee.face)
