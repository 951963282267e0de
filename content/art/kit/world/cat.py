"""The salon cat that lives in the cat bed, drawn as the parts its skeleton moves: the curled body, the head
(eyes open, and shut for blinks and sleep), the tail and the paw it licks. Pixels at the reference size; each part
is drawn around the point its bone holds."""

from __future__ import annotations

from .. import colour, palette, svg
from ..effects import line, shaded

FUR = palette.CORAL
BELLY = colour.mix(palette.CORAL, palette.CREAM, 0.65)
EAR = palette.BLUSH


def body(d: svg.Drawing) -> str:
    """The loaf, bottom centre at the origin: back to the right, tucked front paws at the lower left."""
    loaf = "M-30,0Q-34,-26 -8,-31Q22,-36 31,-14Q35,0 24,0Z"
    out = shaded(d, loaf, FUR, 3, 1.8, svg.path("M-24,-2Q-22,-18 -6,-18Q4,-12 2,0Z", BELLY))
    for x in (-22, -10):
        out += shaded(d, svg.ellipse_path(x, -2, 6, 4), BELLY, 1, 1.4)
    out += svg.stroke("M6,-26q6,4 14,2M10,-18q6,4 14,2", colour.shade(FUR, 0.6), 1.6, 0.7)
    return out


def head(d: svg.Drawing, awake: bool) -> str:
    """The head, its chin at the origin: ears, big low eyes with catchlights (or closed arcs), a pink nose."""
    face = "M-17,-6Q-20,-20 -14,-27L-13,-38L-4,-30Q0,-31 4,-30L13,-38L14,-27Q20,-20 17,-6Q12,2 0,2Q-12,2 -17,-6Z"
    out = shaded(d, face, FUR, 2, 1.8)
    out += svg.path("M-12,-33L-11,-28L-7,-30Z", EAR) + svg.path("M12,-33L11,-28L7,-30Z", EAR)
    out += svg.path("M-8,-4Q0,-12 8,-4Q4,1 0,1Q-4,1 -8,-4Z", BELLY)
    if awake:
        for x in (-7, 7):
            out += (
                svg.ellipse(x, -15, 3.4, 4.2, palette.INK)
                + svg.circle(x - 1.2, -16.6, 1.3, palette.WHITE)
                + svg.circle(x + 1, -13.8, 0.6, palette.WHITE)
            )
    else:
        out += svg.stroke("M-10,-14q3,3 6,0M4,-14q3,3 6,0", palette.INK, 1.6)
    out += svg.path("M-2,-8H2L0,-5.5Z", palette.BERRY)
    out += svg.ellipse(-11, -8, 3, 1.8, palette.ROSE, opacity=0.5) + svg.ellipse(
        11, -8, 3, 1.8, palette.ROSE, opacity=0.5
    )
    out += svg.stroke("M-5,-6L-16,-8M-5,-5L-15,-2M5,-6L16,-8M5,-5L15,-2", colour.shade(FUR, 0.7), 0.9, 0.8)
    return out


def tail(d: svg.Drawing) -> str:
    """The tail from its root at the origin, curling up to a cream tip."""
    curve = "M0,0C10,-2 22,-6 26,-18"
    out = svg.stroke(curve, line(FUR), 9) + svg.stroke(curve, FUR, 6)
    return out + svg.circle(26, -18, 3.2, BELLY, line(FUR), 1.2)


def paw(d: svg.Drawing) -> str:
    """The front paw raised to be licked, hanging from its shoulder at the origin."""
    leg = "M-4,0V10Q-5,15 0,15Q5,15 4,10V0Z"
    return shaded(d, leg, FUR, 1, 1.4) + svg.ellipse(0, 13, 3.4, 2.2, BELLY)
