"""Front-of-house equipment and the hand and face services: every skin type, split parts and ornaments."""

from kit.world import equipment

IDS = ("Reception", "CashRegister", "ManicureTable", "HairdressTable", "VisagisteTable", "PedicureTable")


def sprites():
    for item_id in IDS:
        yield from equipment.item_sprites(equipment.item(item_id))
