"""The game's palette. No black and no neutral grey anywhere: shadows are plum, outlines are darkened fills."""

INK = "#54305E"
CREAM = "#FFF7EC"
WHITE = "#FFFDFA"

ROSE = "#FF7FA8"
BERRY = "#D9467F"
BLUSH = "#FFC6CE"
CORAL = "#FF8B73"

MINT = "#8EE0C8"
TEAL = "#3FBDB3"  # staff uniforms
SKY = "#74C6F7"

LILAC = "#C8AEF5"
VIOLET = "#9470DE"
WOOD = "#F0BE86"
GRASS = "#A5DE8B"

GOLD = "#FFC745"
BUY = "#5FCE52"
ALERT = "#F5475C"
DISABLED = "#CEC6DA"

SKIN_TONES = ("#FFE0C8", "#FACBA4", "#E9AE7E", "#C98A5C", "#A56A46", "#85523A")

# Light and shade (upper-left light).
HIGHLIGHT = "#FFFBF0"  # tops move 32% toward it
SHADE_TINT = "#A874B8"  # right faces multiply toward it by 50%
SHADE_TINT_WARM = "#D0787C"  # for oranges
SHADE_TINT_COOL = "#5A9CB4"  # for greens
SHADOW = "#6A3570"  # contact shadows, 30%, blur 5
SHADOW_ON_GRASS = "#1F8A78"
WINDOW_DIM = "#38149A"  # behind windows, at 62%
NIGHT_TINT = (98, 127, 178)
