"""Characters: cut-out parts drawn in layers (hair back, legs, torso, arms, head, face, hair front) for skeletons.

Parts are drawn as the three-quarter figure faces the lower right and are mirrored when exported, so that the
unmirrored skeleton faces the lower left ("sw_") or the upper right ("ne_"). The light offsets inside a part are
written for that mirror, so that the lit side ends up on the upper left.
"""
