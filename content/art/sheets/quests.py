"""The quests window's to-do lists and milestone scale ("quests:<name>").

Rows (nine-slice): "task_row/active", "task_row/completed", "task_row/obtained" (a task by its status),
"list_row/done", "list_row/current", "list_row/locked" (a to-do list by its look), "current_list" (the current
list's block). Marks: "task_gem" (a completed task's reward) and "task_check" (obtained).
Milestone scale: "milestone/track", "milestone/fill" (nine-slice), "milestone/marker" and "milestone/marker_reached",
"milestone/box_<Regular|Rare|Epic>" (the box the next claim gives). A picture per to-do list, named by its id
("TODOLIST_0" ... "TODOLIST_9")."""

from kit.ui import base, goals

MARK = 96


def sprites():
    for status, (face, rim) in goals.TASK_LOOKS.items():
        yield base.sprite(
            f"task_row/{status}",
            goals.ROW_W,
            goals.ROW_H,
            lambda d, f=face, r=rim: goals.card(d, goals.ROW_W, goals.ROW_H, f, r),
            border=(44, 40, 44, 50),
        )
    for look, (face, rim) in goals.LIST_LOOKS.items():
        yield base.sprite(
            f"list_row/{look}",
            goals.ROW_W,
            goals.LIST_H,
            lambda d, f=face, r=rim: goals.card(d, goals.ROW_W, goals.LIST_H, f, r),
            border=(44, 40, 44, 50),
        )
    yield base.sprite("current_list", goals.BLOCK_W, goals.BLOCK_H, goals.current_block, border=(60, 190, 60, 60))
    yield base.framed("task_gem", MARK, goals.gem_badge, padding=0.04)
    yield base.framed("task_check", MARK, goals.check_badge, padding=0.04)
    yield base.sprite("milestone/track", goals.TRACK_W, goals.TRACK_H, goals.track, border=(24, 20, 24, 26))
    yield base.sprite("milestone/fill", goals.TRACK_W, goals.TRACK_H, goals.fill, border=(22, 18, 22, 24))
    yield base.framed("milestone/marker", 72, lambda d: goals.marker(d, False), padding=0.06)
    yield base.framed("milestone/marker_reached", 72, lambda d: goals.marker(d, True), padding=0.06)
    for kind in goals.MILESTONE_KINDS:
        yield base.framed(f"milestone/box_{kind}", 160, lambda d, k=kind: goals.lootbox_still(d, k, False))
    for list_id, (tile, main, extra) in goals.TODOLISTS.items():
        yield base.framed(
            list_id, 200, lambda d, t=tile, m=main, e=extra: goals.todolist_picture(d, t, m, e), padding=0.03
        )
