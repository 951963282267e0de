"""Treatment and spa equipment: every skin type, split parts and ornaments."""

from kit.world import equipment

IDS = ("DepilationChair", "MassageTable", "Sauna", "HydromassageBath")


def sprites():
    for item_id in IDS:
        yield from equipment.item_sprites(equipment.item(item_id))
