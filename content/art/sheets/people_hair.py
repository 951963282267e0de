"""Every hair style in every colour, and the employees' own hair."""

from kit.people.catalogue import EMPLOYEES, HOMELESS_HAIR, customer_hair, customer_hairs, hair_id
from kit.people.hair import hair_sprites


def sprites():
    for style, colour_name in customer_hairs():
        yield from hair_sprites(hair_id(style, colour_name), customer_hair(style, colour_name))
    yield from hair_sprites("homeless", HOMELESS_HAIR)
    for employee in EMPLOYEES:
        yield from hair_sprites(f"staff_{employee.name.lower()}", employee.hair)
