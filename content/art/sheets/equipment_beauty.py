"""Hair, make-up and pedicure stations: every skin type, split parts and ornaments."""

from kit.world import equipment

IDS = ("HairdressTable", "VisagisteTable", "PedicureTable")


def sprites():
    for item_id in IDS:
        yield from equipment.item_sprites(equipment.item(item_id))
