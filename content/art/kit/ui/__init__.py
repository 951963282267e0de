"""The interface kit: widgets, icons, flags, portraits and the logo, drawn as SVG for the sheets."""
