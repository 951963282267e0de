"""Seats, beds, the banner and the tips cabinet: every skin type, split parts and ornaments."""

from kit.world import equipment

IDS = ("AdsBanner", "CatBed", "RestChair", "RestSofa", "SecondFloorSofa", "VisitorsChair", "VisitorsSofa", "TipsTumba")


def sprites():
    for item_id in IDS:
        yield from equipment.item_sprites(equipment.item(item_id))
