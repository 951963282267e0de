"""The language flags, one per language number ("flags:0" Russian ... "flags:9" Chinese); the number is the
language's place in the game's language table."""

from kit import svg
from kit.sprite import Sprite
from kit.ui import flags

PAD = 8


def sprites():
    width, height = flags.W + 2 * PAD, flags.H + 2 * PAD + 4
    for number, field in flags.FLAGS.items():
        d = svg.Drawing(width, height)
        d.add(flags.badge(d, field(), PAD, PAD))
        yield Sprite(str(number), d.text(), width, height)
