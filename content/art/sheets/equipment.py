"""The 21 pieces of equipment in five groups. Each group's default look is one sheet and each other skin type a
sheet of its own ("equipment_spa_white_gold"), so a salon loads only the skins it shows."""

from kit.world import equipment, service
from kit.world.skins import SKIN_TYPES, sheet_for

GROUPS = {
    "equipment_front": ("Reception", "CashRegister", "ManicureTable"),
    "equipment_beauty": ("HairdressTable", "VisagisteTable", "PedicureTable"),
    "equipment_spa": ("DepilationChair", "MassageTable", "Sauna", "HydromassageBath"),
    "equipment_wellness": ("Solarium", "Pilling", "CouchForWraps"),
    "equipment_seats": ("AdsBanner", "CatBed", "RestChair", "RestSofa", "SecondFloorSofa", "VisitorsChair", "VisitorsSofa", "TipsTumba"),
}


# The skin types that have animated solarium shells: a recoloured solarium serves with the default one.
SOLARIUM_SKINS = ("default", "white_gold", "pomella")


def _group_sprites(ids, skin):
    for item_id in ids:
        yield from equipment.item_sprites(equipment.item(item_id), skin)
        if item_id == "Solarium" and skin in SOLARIUM_SKINS:
            yield from service.solarium_sprites(skin)
        if item_id == "Sauna":
            yield from service.sauna_sprites(skin)


def sheets():
    for group, ids in GROUPS.items():
        for skin in SKIN_TYPES:
            yield sheet_for(group, skin), lambda ids=ids, skin=skin: _group_sprites(ids, skin)
    # What moves in the bath and the fish pool while they serve, in every skin.
    yield "equipment_service", service.shared_sprites
