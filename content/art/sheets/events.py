"""The random events' cards: a picture per event ("events:cat"), the dice faces "events:dice_1" to "events:dice_6"
and the salon's mood after an outcome ("events:mood_Positive", "_Neutral", "_Negative")."""

from kit.ui import base, events

PICTURE = 360
DICE = 160
MOOD = 240


def sprites():
    for name, draw in events.PICTURES.items():
        yield base.framed(name, PICTURE, draw, padding=0.04)
    for face in range(1, 7):
        yield base.framed(f"dice_{face}", DICE, lambda d, f=face: events.dice(d, f), padding=0.04)
    for kind in ("Positive", "Neutral", "Negative"):
        yield base.framed(f"mood_{kind}", MOOD, lambda d, k=kind: events.mood(d, k), padding=0.03)
