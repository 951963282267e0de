"""The dialogue portraits: one sheet per speaker, "cast_<speaker>", with one sprite per emotion ("cast_tamara:smile").

The staff are drawn from their catalogue looks, so a portrait matches the character walking in the salon. The main
cast has every emotion the dialogues use; the other staff have a few. Each speaker is its own sheet so that a
dialogue loads only the faces it shows. A sprite whose name holds "phone" is framed as a phone call.
"""

from kit import palette, svg
from kit.people.bust import Bust, bust
from kit.people.catalogue import EMPLOYEES
from kit.people.look import FaceLook, HairLook
from kit.sprite import Sprite
from kit.world import cat

SIZE = 280
SCALE = 1.3  # drawing units to pixels
HEAD_Y = 0.47  # the head centre, down the canvas

MAIN = (
    "default",
    "smile",
    "anger",
    "sadness",
    "thinking",
    "shy",
    "wondering",
    "fear",
    "wink",
    "closed_eyes",
    "lovely",
    "tiredness",
    "forced_smile",
    "discontent",
    "suspect",
)
STAFF = ("default", "smile", "wondering", "thinking", "sadness", "fear")

# The owner of the salon across the street.
VIVIENNE = Bust(
    FaceLook("female", palette.SKIN_TONES[1], "#9470DE", "#2E1C2E", palette.GOLD),
    HairLook("bob", "#2E1C2E", palette.GOLD),
    clothes="dress",
    colour=palette.BERRY,
    accent=palette.GOLD,
)


def _staff(name: str) -> Bust:
    e = next(e for e in EMPLOYEES if e.name == name)
    return Bust(e.face, e.hair)


def speakers():
    """(sheet suffix, bust or None for the cat, emotions)."""
    main = ("Jane", "Tamara", "Gretta", "Kamilla", "Dita")
    for name in main:
        moods = MAIN + (("phone_smile",) if name == "Dita" else ())
        yield name.lower(), _staff(name), moods
    yield "vivienne", VIVIENNE, MAIN + ("arrogance", "phone_smile")
    for e in EMPLOYEES:
        if e.name not in main:
            yield e.name.lower(), _staff(e.name), STAFF
    yield "cat", None, cat.CAT_MOODS


def _portrait(who, mood: str) -> Sprite:
    d = svg.Drawing(SIZE, SIZE)
    if who is None:
        d.add(svg.group(cat.portrait(d, mood), SIZE / 2, SIZE * 0.62, 3.6))
    else:
        d.add(svg.group(bust(d, who, mood), SIZE / 2, SIZE * HEAD_Y, SCALE))
    return Sprite(mood, d.text(), SIZE, SIZE)


def sheets():
    for key, who, moods in speakers():
        yield f"cast_{key}", lambda who=who, moods=moods: [_portrait(who, m) for m in moods]
