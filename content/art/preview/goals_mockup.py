#!/usr/bin/env python3
"""Composes the goal and mini-game screens at 1080 x 1920 from their sprites and real text, to judge them in
place: the quests window, the daily rewards window, the manicure game's form stage, the big event's window and
the fortune wheel. Layouts and words are stand-ins for what the game lays out.

    goals_mockup.py OUT_DIR
"""

from __future__ import annotations

import argparse
import math
import pathlib
import subprocess
import sys
import tempfile

ART = pathlib.Path(__file__).resolve().parent.parent
sys.path.insert(0, str(ART))
sys.path.insert(0, str(ART / "preview"))

from kit import palette  # noqa: E402
from ui_mockup import HEIGHT, WIDTH, Composer, backdrop, top_hud  # noqa: E402

SHEETS = (
    "ui",
    "icons",
    "fx",
    "inline",
    "rewards",
    "quests",
    "daily_quests",
    "daily_rewards",
    "level_up",
    "manicure",
    "manicure_scene",
    "manicure_table_default",
    "big_event",
    "fortune_wheel",
)


def titled_window(page: Composer, title: str, top: int = 250) -> None:
    page.place("ui:window/main", 6, top, 1068, HEIGHT - top - 6)
    page.place("ui:ribbon/title", 100, top - 66, 880, 176)
    page.text(title, 540, top + 30, 66, palette.WHITE, "middle", "#7B2A5C")
    page.place("ui:button/close", 942, top - 48, 132, 132)


def quests(page: Composer) -> None:
    backdrop(page)
    top_hud(page)
    titled_window(page, "Quests")
    page.place("quests:milestone/track", 120, 400, 760, 52)
    page.place("quests:milestone/fill", 120, 400, 430, 52)
    for x, reached in ((300, True), (500, True), (700, False)):
        page.icon(f"quests:milestone/marker{'_reached' if reached else ''}", x, 424, 64)
    page.icon("quests:milestone/box_Rare", 940, 410, 150)
    page.text("7 / 15", 500, 436, 30, palette.WHITE, "middle", palette.INK)
    page.place("quests:current_list", 60, 500, 960, 740)
    page.icon("quests:TODOLIST_2", 180, 590, 160)
    page.text("A growing salon", 290, 580, 48)
    page.text("Upgrade and welcome more guests", 290, 630, 30, "#8A6A9A")
    rows = (
        ("active", "Upgrade the income of the manicure table", "1/2"),
        ("completed", "Welcome 10 customers", None),
        ("obtained", "Open the equipment window", None),
    )
    for i, (status, words, progress) in enumerate(rows):
        y = 720 + i * 170
        page.place(f"quests:task_row/{status}", 90, y, 900, 160)
        page.text(words, 130, y + 70, 32)
        if status == "active":
            page.place("ui:bar/track", 130, y + 92, 420, 34)
            page.place("ui:bar/fill_gold", 130, y + 92, 210, 34)
            page.text(progress, 340, y + 118, 24, palette.INK, "middle")
            page.place("ui:button/orange", 720, y + 26, 240, 100)
            page.text("Go", 840, y + 92, 44, palette.WHITE, "middle", "#8A4A12")
        elif status == "completed":
            page.icon("quests:task_gem", 660, y + 74, 90)
            page.place("ui:button/green", 720, y + 26, 240, 100)
            page.text("Take", 840, y + 92, 44, palette.WHITE, "middle", "#2E6B36")
        else:
            page.icon("quests:task_check", 880, y + 74, 90)
    for i, (look, words) in enumerate(
        (("done", "First steps"), ("current", "A growing salon"), ("locked", "Daily quests"))
    ):
        y = 1270 + i * 210
        page.place(f"quests:list_row/{look}", 80, y, 920, 200)
        page.icon(f"quests:TODOLIST_{i + 1}", 190, y + 92, 150)
        page.text(words, 300, y + 108, 42, palette.INK if look != "locked" else "#8A6A9A")
        if look == "locked":
            page.icon("icons:lock", 900, y + 92, 90)


def daily(page: Composer) -> None:
    backdrop(page)
    titled_window(page, "Daily rewards", 300)
    pictures = (
        "rewards:coins",
        "rewards:gems",
        "rewards:ad_tickets",
        "icons:lootbox_regular",
        "rewards:experience",
        "rewards:coins",
    )
    for i in range(6):
        x, y = 90 + (i % 3) * 310, 460 + (i // 3) * 300
        current = i == 2
        page.place(f"daily_rewards:day/slot{'_current' if current else ''}", x, y, 280, 280)
        page.text(f"Day {i + 1}", x + 140, y + 58, 34, palette.WHITE, "middle", palette.INK)
        page.icon(pictures[i], x + 140, y + 160, 150)
        if i < 2:
            page.icon("daily_rewards:collected", x + 220, y + 220, 100)
    page.place("daily_rewards:day/big", 90, 1080, 900, 300)
    page.text("Day 7", 540, 1138, 34, palette.WHITE, "middle", palette.INK)
    page.icon("daily_rewards:lootbox/Epic/closed", 540, 1250, 220)
    page.place("daily_rewards:scale/track", 130, 1500, 820, 52)
    page.place("daily_rewards:scale/fill", 130, 1500, 300, 52)
    for x, kind, opened in ((300, "Regular", True), (560, "Rare", False), (860, "Epic", False)):
        page.icon(f"daily_rewards:lootbox/{kind}/{'opened' if opened else 'closed'}", x, 1470, 150)
        if opened:
            page.icon("daily_rewards:claimed", x + 50, 1520, 70)
    page.place("ui:button/green", 300, 1650, 480, 130)
    page.text("Claim", 540, 1735, 56, palette.WHITE, "middle", "#2E6B36")


def manicure(page: Composer) -> None:
    page.place("manicure_table_default:background", 0, 0)
    page.place("manicure_scene:scene_finger/Euro", 330, -20)
    # The task card, top right, with its finger and target nail.
    page.place("ui:card/row", 700, 60, 340, 420)
    page.place("manicure:task_finger/Euro", 786, 20)
    page.icon("manicure:nail/Type1_shadow", 870, 320, 150)
    page.icon("manicure:nail/Type1", 870, 320, 150)
    page.raw('<g opacity="0.55" style="mix-blend-mode:multiply">')
    page.icon("manicure:nail/Type1", 870, 320, 150)
    page.raw("</g>")
    page.place("manicure:nail_file", 180, 760)
    page.place("manicure:hue/track", 160, 1640, 760, 64)
    page.place("manicure:hue/knob", 470, 1624, 96, 96)
    page.icon("manicure:sound_on", 90, 100, 120)
    for i, on in enumerate((True, True, False)):
        page.icon(f"manicure:star/{'filled' if on else 'empty'}", 400 + i * 140, 1500, 130)
    page.place("ui:button/green", 360, 1760, 360, 130)
    page.text("Next", 540, 1845, 56, palette.WHITE, "middle", "#2E6B36")


def big_event(page: Composer) -> None:
    backdrop(page)
    page.place("ui:window/main", 6, 200, 1068, 1714)
    page.place("big_event:header", 90, 130)
    page.text("Nail-art festival", 540, 470, 56, palette.WHITE, "middle", "#7B2A5C")
    page.place("ui:pill/dark", 380, 540, 320, 64)
    page.text("2d 14:05", 540, 584, 34, palette.WHITE, "middle")
    for i in range(10):
        page.place(f"big_event:segment/{'on' if i < 6 else 'off'}", 160 + i * 76, 660, 70, 44)
    page.icon("big_event:star/achieved", 160 + 5 * 76 + 35, 682, 96)
    page.icon("big_event:star/unachieved", 160 + 9 * 76 + 35, 682, 96)
    page.icon("big_event:star/flying", 800, 760, 90)
    for i, (state, rewards) in enumerate((("reached", ("Soft", "Hard")), ("locked", ("EventTickets", "Rare")))):
        x = 120 + i * 450
        page.place(f"big_event:checkpoint/{state}", x, 800, 390, 420)
        for j, reward in enumerate(rewards):
            page.icon(f"big_event:reward/{reward}", x + 110 + j * 170, 960, 150)
        if state == "reached":
            page.icon("big_event:claimed", x + 300, 880, 80)
    page.place("big_event:all_claimed", 300, 1260)
    page.place("ui:button/green", 300, 1740, 480, 130)
    page.icon("big_event:event_ticket", 400, 1800, 90)
    page.text("Play", 580, 1825, 56, palette.WHITE, "middle", "#2E6B36")


def wheel(page: Composer) -> None:
    page.place("fortune_wheel:background", 0, 0, WIDTH, HEIGHT)
    page.place("ui:button/close", 930, 40, 132, 132)
    page.place("fortune_wheel:wheel", 90, 380)
    for k in range(16):
        a = k * math.pi / 8
        lit = k % 2 == 0
        page.icon(f"fortune_wheel:lamp/{'on' if lit else 'off'}", 540 + 470 * math.sin(a), 830 - 470 * math.cos(a), 64)
    for i, sector in enumerate(("Coins", "Gems", "Coins2", "NoAds", "Exp", "Coins3", "Lootbox", "Gems2")):
        a = i * math.pi / 4
        page.icon(f"fortune_wheel:sector/{sector}", 540 + 270 * math.sin(a), 830 - 270 * math.cos(a), 130)
    page.place("fortune_wheel:hub", 440, 730)
    page.place("fortune_wheel:pointer", 465, 300)
    page.icon("fortune_wheel:sparkle", 700, 420, 96)
    page.place("fortune_wheel:milestone_panel", 90, 1380, 900, 200)
    page.place("quests:milestone/track", 160, 1450, 600, 52)
    page.place("quests:milestone/fill", 160, 1450, 260, 52)
    page.icon("quests:milestone/box_Rare", 860, 1470, 150)
    page.place("ui:button/green", 120, 1660, 400, 140)
    page.text("Free spin", 320, 1750, 50, palette.WHITE, "middle", "#2E6B36")
    page.place("ui:button/violet", 560, 1660, 400, 140)
    page.icon("icons:gem", 640, 1728, 70)
    page.text("50", 800, 1750, 56, palette.WHITE, "middle", "#4A2E8A")


SCREENS = {
    "quests": quests,
    "daily_rewards": daily,
    "manicure": manicure,
    "big_event": big_event,
    "fortune_wheel": wheel,
}


def main() -> None:
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("out", type=pathlib.Path)
    args = parser.parse_args()
    work = pathlib.Path(tempfile.mkdtemp(prefix="goals-mockup-"))
    command = [sys.executable, str(ART / "export.py"), str(work)] + sum((["--sheet", s] for s in SHEETS), [])
    subprocess.run(command, check=True, stdout=subprocess.DEVNULL)
    args.out.mkdir(parents=True, exist_ok=True)
    for name, draw in SCREENS.items():
        page = Composer(work)
        draw(page)
        svg_path = work / f"{name}.svg"
        svg_path.write_text(page.document())
        subprocess.run(["rsvg-convert", str(svg_path), "-o", str(args.out / f"{name}.png")], check=True)
        print(args.out / f"{name}.png")


if __name__ == "__main__":
    main()
