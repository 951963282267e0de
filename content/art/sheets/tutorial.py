"""The tutorial's guidance sheet: the hand that points at what to tap. Code names it "tutorial:<name>".

The hand points straight up with its fingertip at the top centre; the pointer turns it to face its target."""

from kit import colour, palette, svg
from kit.ui import base

WIDTH, HEIGHT = 150, 190

# The glove's outline, drawn in the 150 x 190 canvas: a raised index finger over a rounded fist with a thumb
# tucked across on the left and a cuff at the wrist.
FINGER = "M56,22Q56,4 71,4Q86,4 86,22L86,108L56,108Z"
FIST = (
    "M40,86Q40,74 52,74L116,74Q132,74 132,92L132,132Q132,158 108,164L64,164Q34,160 30,128L26,106"
    "Q24,92 36,92L50,96Z"
)
KNUCKLES = "M90,104Q108,98 126,106M90,130Q108,124 126,132"
THUMB = "M30,110Q22,100 30,94Q40,90 52,100L66,114Q72,124 62,128Q54,130 46,124Z"
CUFF = "M58,160L114,160Q120,160 120,168L120,182Q120,188 112,188L60,188Q52,188 52,182L52,168Q52,160 58,160Z"


def hand(d: svg.Drawing) -> str:
    glove = palette.WHITE
    ink = colour.outline(palette.BLUSH, 2.6)
    shadow = base.drop(FIST + FINGER, 5, 0.18)
    fist = base.shaded(d, FIST, glove, 3, "", 0) + svg.path(FIST, None, ink, 5)
    finger = base.shaded(d, FINGER, glove, 3, "", 0) + svg.path(FINGER, None, ink, 5)
    # The finger rises out of the fist: its lower part is hidden under a patch of glove.
    join = svg.rect(59, 80, 24, 32, glove)
    details = svg.stroke(KNUCKLES, colour.mix(ink, glove, 0.35), 4)
    thumb = base.shaded(d, THUMB, glove, 2, "", 0) + svg.path(THUMB, None, ink, 4.5)
    cuff = base.shaded(d, CUFF, palette.ROSE, 3, "", 0) + svg.path(CUFF, None, colour.outline(palette.ROSE, 2), 4.5)
    shine = base.highlight_stroke("M63,20L63,64", 5, 0.9)
    return shadow + fist + finger + join + details + thumb + cuff + shine


def sprites():
    yield base.sprite("hand", WIDTH, HEIGHT, hand, pivot=(0.5, 0.0))
