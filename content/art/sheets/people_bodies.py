"""Limbs and heads in each of the six skin tones."""

from kit import palette
from kit.people import body
from kit.people.catalogue import skin_id


def sprites():
    yield body.contact_shadow("shadow")
    for skin in palette.SKIN_TONES:
        tone = skin_id(skin)
        yield body.thigh(f"{tone}/thigh", skin)
        yield body.shin(f"{tone}/shin", skin)
        yield body.upper_arm(f"{tone}/upper_arm", skin)
        yield body.forearm(f"{tone}/forearm", skin)
        yield body.collar(f"{tone}/collar", skin)
        yield body.shoulders(f"{tone}/shoulders", skin)
        yield body.head(f"{tone}/sw_head", skin)
        yield body.head(f"{tone}/ne_head", skin, back=True)
