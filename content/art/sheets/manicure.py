"""The manicure game's pictures. Sheet "manicure": the task card's nails "nail/<Form>" and their shadows
"nail/<Form>_shadow" (forms Tutorial, Type1 ... Type7), the task card's fingers "task_finger/<Race>" and the result
cards "result_card/<Race>" (races Euro, Asian, Afro), "nail_file", "hue/track", "hue/knob",
"star/filled", "star/empty", "sound_on", "sound_off" and "hud_button". Sheet "manicure_scene": the big fingers of the form and
colouring stages, "scene_finger/<Race>". Each skin type of the manicure table has the game's
backdrop in a sheet of its own, "manicure_table_<skin type>:background", loaded only for the table's skin."""

from kit import svg
from kit.sprite import Sprite
from kit.ui import base, icons, manicure
from kit.world.skins import SKIN_TYPES

NAIL = 160
STAR = 160
ICON = 128
# Fingers: (width, length above the nail bed's centre) and the margin the shadow needs around them.
TASK_FINGER = (120, 300)
SCENE_FINGER = (300, 860)


def finger_sprite(name: str, skin: str, width: float, length: float) -> Sprite:
    """A finger on a canvas just big enough for it and its shadow, pivoted on the centre of its nail bed."""
    half = width / 2
    canvas_w = round(width * 1.4)
    below = round(half * 1.1 + half * 1.3 + 12)
    canvas_h = round(length + below)
    d = svg.Drawing(canvas_w, canvas_h)
    d.add(svg.group(manicure.finger(d, skin, width, length), canvas_w / 2, length))
    return Sprite(name, d.text(), canvas_w, canvas_h, (0.5, round(length / canvas_h, 4)))


def _manicure():
    for form in manicure.FORMS:
        yield base.framed(f"nail/{form}", NAIL, lambda d, f=form: manicure.nail(d, f))
        yield base.framed(f"nail/{form}_shadow", NAIL, lambda d, f=form: manicure.nail_shadow(d, f))
    for race, skin in manicure.RACES.items():
        yield finger_sprite(f"task_finger/{race}", skin, *TASK_FINGER)
        yield base.sprite(
            f"result_card/{race}", manicure.CARD_W, manicure.CARD_H, lambda d, s=skin: manicure.result_card(d, s)
        )
    yield base.sprite("nail_file", manicure.FILE_W, manicure.FILE_H, manicure.nail_file, pivot=(0.5, 0.3))
    yield base.sprite("hue/track", manicure.HUE_W, manicure.HUE_H, manicure.hue_track)
    yield base.sprite("hue/knob", manicure.KNOB, manicure.KNOB, manicure.hue_knob)
    yield base.framed("star/filled", STAR, lambda d: icons.star_shape(d, True), padding=0.02)
    yield base.framed("star/empty", STAR, lambda d: icons.star_shape(d, False), padding=0.02)
    yield base.framed("sound_on", ICON, lambda d: icons.speaker(d, True), padding=0.04)
    yield base.framed("sound_off", ICON, lambda d: icons.speaker(d, False), padding=0.04)
    yield base.framed("hud_button", 160, manicure.hud_button, padding=0.02)


def _scene_fingers():
    for race, skin in manicure.RACES.items():
        yield finger_sprite(f"scene_finger/{race}", skin, *SCENE_FINGER)


def sheets():
    yield "manicure", _manicure
    yield "manicure_scene", _scene_fingers
    for skin in SKIN_TYPES:
        yield f"manicure_table_{skin}", lambda s=skin: [
            base.sprite("background", manicure.TABLE_W, manicure.TABLE_H, lambda d: manicure.table_background(d, s))
        ]
