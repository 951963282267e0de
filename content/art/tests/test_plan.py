"""Checks of the salon's floor plan: the shipped plan is sound, and the check of hidden figures catches a piece that
stands in front of someone at work.

    python3 -m unittest discover -s content/art/tests
"""

from __future__ import annotations

import json
import pathlib
import sys
import unittest

ART = pathlib.Path(__file__).resolve().parent.parent
sys.path.insert(0, str(ART / "preview"))

import plan_check  # noqa: E402


def workplace(allowed: str, position, employee, customer):
    return {"id": f"Room/{allowed}", "area": "Room", "type": "Workplace", "allowed": [allowed], "position": position,
            "employee_point": employee, "customer_point": customer, "queue": []}


class PlanTest(unittest.TestCase):
    def test_the_salon_plan_is_sound(self):
        self.assertEqual(plan_check.faults(json.loads(plan_check.PLAN.read_text())), [])

    def test_a_tall_piece_in_front_of_someone_at_work_hides_them_and_one_aside_does_not(self):
        sauna = workplace("Sauna", [0.0, 0.0], [0.32, -2.24], [0.0, 0.0])
        cases = (
            ("an aquarium right in front of the sauna's attendant", [-0.32, -2.88], ["employee"]),
            ("the aquarium three units to the side", [-3.5, -2.88], []),
            ("the aquarium behind the attendant", [0.32, -1.0], []),
        )
        for label, aquarium, hidden in cases:
            with self.subTest(label):
                plan = {"slots": [sauna], "decor": [{"sprite": "PillingZoneAquarium", "position": aquarium}]}
                faults = plan_check.hidden_faults(plan)
                self.assertEqual([f.split(" the ")[1].split(" at ")[0] for f in faults], hidden, faults)

    def test_a_piece_does_not_hide_its_own_users_and_the_sauna_guest_is_meant_to_be_inside(self):
        pedicure = workplace("PedicureTable", [0.0, 0.0], [2.24, 1.12], [-0.72, -0.36])
        sauna = workplace("Sauna", [6.0, 0.0], [6.32, -2.24], [6.0, 0.0])
        self.assertEqual(plan_check.hidden_faults({"slots": [pedicure, sauna]}), [])

    def test_a_station_a_quarter_hidden_behind_the_pieces_in_front_is_a_fault_and_one_seen_whole_is_not(self):
        # The whirlpool bath as it once stood: behind two hairdressers' mirrors and beside a sofa.
        bath = workplace("HydromassageBath", [21.76, -15.68], [21.84, -17.16], [21.76, -15.68])
        sofa = {"id": "Room/Sofa", "type": "FunctionalEquipment", "allowed": ["SecondFloorSofa"], "position": [24.56, -17.08]}

        def mirror(index, position):
            return {**workplace("HairdressTable", position, position, position), "id": f"Room/Mirror{index}"}

        cases = (
            ("two mirrors and a sofa in front of the bath", [mirror(0, [18.4, -18.48]), mirror(1, [22.56, -20.56]), sofa], True),
            ("one mirror in front, nothing else", [mirror(1, [22.56, -20.56])], False),
            ("both mirrors, but the bath moved back into its corner", [mirror(0, [18.4, -18.48]), mirror(1, [22.56, -20.56])], False),
        )
        for label, pieces, hidden in cases:
            with self.subTest(label):
                station = bath if "corner" not in label else {**bath, "position": [22.8, -14.6]}
                faults = plan_check.covered_station_faults({"slots": [station] + pieces})
                self.assertEqual([f.split(":")[0] for f in faults], ["Room/HydromassageBath"] if hidden else [], faults)

if __name__ == "__main__":
    unittest.main()
