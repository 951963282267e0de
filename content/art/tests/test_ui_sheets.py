"""Checks of the interface sheets and the font outline reader.

    python3 -m unittest discover -s content/art/tests
"""

from __future__ import annotations

import pathlib
import sys
import unittest
import xml.etree.ElementTree as ElementTree

ART = pathlib.Path(__file__).resolve().parent.parent
sys.path.insert(0, str(ART))

from kit import glyphs  # noqa: E402
from kit.ui import buffs, logo  # noqa: E402

SHEETS = (
    "ui",
    "fx",
    "icons",
    "inline",
    "buffs",
    "flags",
    "portraits",
    "rewards",
    "influencers",
    "logo",
    "quests",
    "daily_quests",
    "daily_rewards",
    "level_up",
    "manicure",
    "manicure_scene",
    "manicure_table_default",
    "manicure_table_pomella",
    "big_event",
    "fortune_wheel",
    "cat",
    "shop",
    "offers",
    "piggy_bank",
    "chained_sale",
)
ATLAS_SIDE = 2048
PADDING = 2
SVG = "{http://www.w3.org/2000/svg}"


def load(sheet: str) -> list:
    from sheets import all_sheets

    return list(all_sheets()[sheet]())


def shelf_packed_height(sprites, side: int) -> int:
    """The height that simple shelf packing needs at the given width: a plain, pessimistic stand-in for the
    baker's packer."""
    x = y = shelf = 0
    for sprite in sorted(sprites, key=lambda s: s.height, reverse=True):
        w, h = sprite.width + PADDING, sprite.height + PADDING
        if w > side:
            return side + 1
        if x + w > side:
            x, y, shelf = 0, y + shelf, 0
        x, shelf = x + w, max(shelf, h)
    return y + shelf


class SpriteSheets(unittest.TestCase):
    """Every sprite must be a valid SVG of its stated size, free of text, with sane pivots and nine-slice borders."""

    @classmethod
    def setUpClass(cls):
        cls.sheets = {sheet: load(sheet) for sheet in SHEETS}

    def test_sprites_are_well_formed(self):
        for sheet, sprites in self.sheets.items():
            for sprite in sprites:
                with self.subTest(sprite=f"{sheet}:{sprite.name}"):
                    root = ElementTree.fromstring(sprite.svg)
                    self.assertEqual(
                        (float(root.get("width")), float(root.get("height"))), (sprite.width, sprite.height)
                    )
                    self.assertEqual(list(root.iter(f"{SVG}text")), [], "text must be drawn by the engine")
                    self.assertTrue(all(0 <= p <= 1 for p in sprite.pivot))
                    if sprite.border:
                        left, top, right, bottom = sprite.border
                        self.assertLess(left + right, sprite.width, "no stretchable column left")
                        self.assertLess(top + bottom, sprite.height, "no stretchable row left")

    def test_references_resolve(self):
        """Every url(#id) a sprite uses is defined in that sprite."""
        for sheet, sprites in self.sheets.items():
            for sprite in sprites:
                root = ElementTree.fromstring(sprite.svg)
                ids = {e.get("id") for e in root.iter() if e.get("id")}
                used = set()
                for element in root.iter():
                    for value in element.attrib.values():
                        if value.startswith("url(#"):
                            used.add(value[5:-1])
                with self.subTest(sprite=f"{sheet}:{sprite.name}"):
                    self.assertLessEqual(used, ids)

    def test_each_sheet_packs_into_one_atlas(self):
        for sheet, sprites in self.sheets.items():
            with self.subTest(sheet=sheet):
                self.assertLessEqual(shelf_packed_height(sprites, ATLAS_SIDE), ATLAS_SIDE)

    def test_named_sprites_that_code_and_data_use(self):
        names = {sheet: {s.name for s in sprites} for sheet, sprites in self.sheets.items()}
        cases = [
            ("inline", {"0", "1", "2", "3", "7", "9", "11", "12", "13", "14", "15", "16", "17"}),
            ("inline", {"AddSoftMoney", "AddExperience", "AddHardMoney", "AddVisitors_Baff", "MultiplyExp_Baff"}),
            ("inline", {f"{kind}_{form}" for kind in buffs.EVENT_KINDS for form in ("Baff", "Debaff")}),
            ("buffs", set(buffs.BUFF_KINDS)),
            ("flags", {"0", "1", "2", "3", "4", "5", "6", "7", "9"}),
            ("portraits", {"femaleeuro", "femaleafro", "maleeuro"}),
            (
                "portraits",
                {
                    f"{place}{form}"
                    for place in ("quenhaven", "pasadena", "beverlyhills", "malibu", "santamonica")
                    for form in ("", "_bw")
                },
            ),
            ("logo", {"logo", "window_icon"}),
            (
                "rewards",
                {
                    "background_blue",
                    "background_violet",
                    "background_red",
                    "background_gold",
                    "stars",
                    "coins",
                    "gems",
                    "experience",
                    "ad_tickets",
                },
            ),
            (
                "influencers",
                {"background_Common", "background_Rare", "background_Epic", "class_0", "class_3_off", "placeholder"},
            ),
            ("ui", {"button/green", "button/green_pressed", "button/disabled", "radial/circle", "badge/red"}),
            ("fx", {"rays", "sparkle", "puff", "flash"}),
            ("icons", {"lock", "connection_lost", "error", "sun", "moon", "star_on", "star_off"}),
            ("quests", {f"TODOLIST_{n}" for n in range(10)}),
            ("daily_quests", {"0", "1", "2", "ServeCustomers0", "GainSoft2", "add_quest_row", "widget/claim"}),
            ("quests", {f"milestone/box_{kind}" for kind in ("Regular", "Rare", "Epic")}),
            ("daily_rewards", {f"lootbox/{kind}/{look}" for kind in ("Regular", "Rare", "Epic") for look in ("closed", "opened")}),
            (
                "manicure",
                {f"nail/{form}{part}" for form in ["Tutorial"] + [f"Type{n}" for n in range(1, 8)] for part in ("", "_shadow")},
            ),
            ("manicure", {f"{kind}/{race}" for kind in ("task_finger", "result_card") for race in ("Euro", "Asian", "Afro")}),
            ("manicure", {"nail_file", "hue/track", "hue/knob", "star/filled", "star/empty", "sound_on", "sound_off"}),
            ("manicure_scene", {f"scene_finger/{race}" for race in ("Euro", "Asian", "Afro")}),
            ("manicure_table_default", {"background"}),
            (
                "big_event",
                {
                    f"reward/{kind}"
                    for kind in ("Soft", "Hard", "Experience", "AdTickets", "EventTickets", "Lootbox", "Common", "Rare", "Epic")
                },
            ),
            ("fortune_wheel", {f"sector/{sector}" for sector in ("Coins", "Coins2", "Gems", "NoAds", "Exp", "Lootbox")}),
            ("fortune_wheel", {"wheel", "pointer", "lamp/on", "lamp/off", "sparkle", "milestone_panel", "hud_button"}),
        ]
        for sheet, expected in cases:
            with self.subTest(sheet=sheet, sample=sorted(expected)[:3]):
                self.assertLessEqual(expected, names[sheet])
        self.assertNotIn("8", names["flags"], "the eighth language is never offered")

    def test_pressed_buttons_keep_their_size(self):
        ui = {s.name: s for s in self.sheets["ui"]}
        for name, sprite in ui.items():
            if name.endswith("_pressed"):
                normal = ui[name.removesuffix("_pressed")]
                with self.subTest(button=name):
                    self.assertEqual(
                        (sprite.width, sprite.height, sprite.border), (normal.width, normal.height, normal.border)
                    )


class FontOutlines(unittest.TestCase):
    """The reader behind the logo lettering."""

    @classmethod
    def setUpClass(cls):
        if not logo.LOGO_FONT.exists():
            raise unittest.SkipTest("the logo font is not installed")
        cls.font = glyphs.Font(logo.LOGO_FONT)

    def test_contours_and_advances(self):
        cases = [("o", 2), ("l", 1), ("B", 3), ("i", 2)]  # closed outlines per letter
        for char, contours in cases:
            with self.subTest(char=char):
                glyph = self.font.glyph(char)
                self.assertEqual(glyph.path.count("M"), contours)
                self.assertEqual(glyph.path.count("M"), glyph.path.count("Z"))
                self.assertGreater(glyph.advance, 0)

    def test_space_has_advance_and_no_outline(self):
        glyph = self.font.glyph(" ")
        self.assertEqual(glyph.path, "")
        self.assertGreater(glyph.advance, 0)

    def test_composite_letter_has_base_and_accent(self):
        plain, accented = self.font.glyph("e"), self.font.glyph("é")
        self.assertGreater(accented.path.count("M"), plain.path.count("M"))

    def test_missing_character_falls_back_to_the_default_glyph(self):
        self.assertEqual(self.font.glyph("\ue000"), self.font.glyph("\ue001"))

    def test_text_width_adds_advances_and_tracking(self):
        size, tracking = 100, 5
        _, width = glyphs.text_path(self.font, "lo", size, tracking)
        expected = (
            self.font.glyph("l").advance + self.font.glyph("o").advance
        ) * size / self.font.units_per_em + tracking
        self.assertAlmostEqual(width, expected)


if __name__ == "__main__":
    unittest.main()
