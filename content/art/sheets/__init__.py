"""The sprite sheets. A module here is one sheet, named after the module, when it defines sprites(); a module
that defines sheets() instead yields (sheet name, function giving the sprites) for several sheets."""

from __future__ import annotations

import importlib
import pathlib

HERE = pathlib.Path(__file__).resolve().parent


def all_sheets() -> dict:
    """Every sheet's name and a function that draws its sprites, in name order."""
    found = {}
    for path in sorted(HERE.glob("*.py")):
        if path.stem.startswith("_"):
            continue
        module = importlib.import_module(f"sheets.{path.stem}")
        pairs = module.sheets() if hasattr(module, "sheets") else [(path.stem, module.sprites)]
        for name, sprites in pairs:
            if name in found:
                raise SystemExit(f"sheets/{path.stem}.py: sheet {name!r} is defined twice")
            found[name] = sprites
    return dict(sorted(found.items()))
