"""Solarium, fish pool and wraps couch: every skin type, split parts and ornaments."""

from kit.world import equipment

IDS = ("Solarium", "Pilling", "CouchForWraps")


def sprites():
    for item_id in IDS:
        yield from equipment.item_sprites(equipment.item(item_id))
