"""Veloria's drawing kit: Python that writes SVG, so that skins, hair and colours are parameters."""
