"""The story's pictures, in three sheets so that a dialogue loads only what it shows: "story_backgrounds" (the
full-screen backgrounds), "story_pictures" (pictures in the chat log) and "story_episodes" (the backdrop of each
episode's end screen, "story_episodes:episode_1" to "episode_5")."""

from kit import svg
from kit.sprite import Sprite
from kit.ui import story


def _picture(name: str, w: int, h: int, draw) -> Sprite:
    d = svg.Drawing(w, h)
    d.add(draw(d))
    return Sprite(name, d.text(), w, h)


def _background(name, draw):
    return _picture(name, story.BG_W, story.BG_H, draw)


def _backgrounds():
    yield _background("street_rival", lambda d: story.street(d, "day"))
    yield _background("street_evening", lambda d: story.street(d, "evening"))
    yield _background("street_rain", lambda d: story.street(d, "rain"))
    yield _background("awards_hall", story.awards_hall)


def _pictures():
    for name, draw in (
        ("magazine", story.magazine),
        ("team_photo", story.team_photo),
        ("cat_trophy", story.cat_trophy),
    ):
        yield _picture(name, story.PIC_W, story.PIC_H, draw)


def _episodes():
    for i, draw in enumerate(
        (story.our_salon_by_day, lambda d: story.street(d, "evening"), story.spa, story.nomination, story.golden_comb),
        start=1,
    ):
        yield _background(f"episode_{i}", draw)


def sheets():
    yield "story_backgrounds", lambda: list(_backgrounds())
    yield "story_pictures", lambda: list(_pictures())
    yield "story_episodes", lambda: list(_episodes())
