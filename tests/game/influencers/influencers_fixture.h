/*
 * Puts an influencer service with a four-entry collection on top of the equipment test base and
 * writes the collection's events down as short strings, which tests compare in order. SetUp brings
 * up the equipment first, then the formulas, then the service, and adds the listeners last, so
 * nothing raised during Initialize gets into the log. TearDown goes the other way round.
 * Configuration, service and log are members, so each test starts with its own.
 */
#pragma once

#include "engine/core/random.h"
#include "game/boosts/influencers/influencer_config.h"
#include "game/boosts/influencers/influencers_service.h"
#include "game/framework/events/influencer_events.h"
#include "game/salon_equipment/equipment_fixture.h"

#include <string>
#include <vector>

namespace influencers_test {

using namespace veloria;

/// A collection over two commons, a rare and an epic of every class, on the test catalogue's equipment (the
/// manicure table is of class Veloria and has two slots, the second locked). Level i gives
/// 1 + (u - 1) * i, the next level costs 2 * i cards, and every event of the collection is counted.
class InfluencersTest : public equipment_test::EquipmentTest {
protected:
    // The common Marisol and the epic Lumina share the manicure table's class. The other two
    // differ from it, so matching and non-matching assignments can both be tried on one table.
    InfluencersConfigsContainer configs{std::vector<InfluencerConfig>{
        {"InfluencerCom1", "Marisol", InfluencerProfile::Singer, Rarity::Common, VeloriaClass::Veloria, 10,
         1.5f},
        {"InfluencerCom2", "Tavi", InfluencerProfile::SoccerPlayer, Rarity::Common, VeloriaClass::Nature, 10,
         1.6f},
        {"InfluencerRare1", "Zephyra", InfluencerProfile::Designer, Rarity::Rare, VeloriaClass::Inspiration,
         5, 1.25f},
        {"InfluencerEpic1", "Lumina", InfluencerProfile::Visionary, Rarity::Epic, VeloriaClass::Veloria, 2,
         1.4f},
    }};
    engine::Random random{7};
    InfluencersService service;
    std::vector<std::string> events;

    void SetUp() override {
        EquipmentTest::SetUp();
        // The three influencer formulas are added to the standard ones before the service is
        // configured with formulasService. With u at 1.5 and i at 2 the multiplier is 1 + 0.5 * 2
        // = 2, and the upgrade costs 2 * 2 = 4 cards.
        auto list = equipment_test::StandardFormulas();
        list.push_back({"InfluencersUpgradeCost", "", "2 * i"});
        list.push_back({"InfluencersMultiplierProgress", "", "1 + (u - 1) * i"});
        list.push_back({"InfluencersRandomWeight", "", "rw"});
        UseFormulas(std::move(list));
        service.Configure(
            configs, [this](std::string_view id) -> IEquipment* { return factory.Find(std::string(id)); },
            formulasService, random);
        service.Initialize();
        Listen<OnInfluencerAssignedToEquipment>("assigned");
        Listen<OnInfluencerRemovedFromEquipment>("removed");
        EventsHolder<OnInfluencerBecameAvailable>::Subscribe(
            lifetime, [this](const OnInfluencerBecameAvailable& e) {
                events.push_back("available " + e.Influencer->Id());
            });
        EventsHolder<OnInfluencerUpgraded>::Subscribe(lifetime, [this](const OnInfluencerUpgraded& e) {
            events.push_back("upgraded " + e.Influencer->Id());
        });
    }
    void TearDown() override {
        // The service finds equipment through the fixture's factory, so it is disposed before the
        // base takes the equipment side down.
        service.Dispose();
        EquipmentTest::TearDown();
    }

    // Logs the event as name, influencer id and slot index, such as "assigned InfluencerCom1 0".
    // An event that carries no influencer is logged as "nobody". The name is captured by value
    // because the listener runs long after this call has returned.
    template <class Event>
    void Listen(std::string name) {
        EventsHolder<Event>::Subscribe(lifetime, [this, name](const Event& e) {
            events.push_back(name + " " + (e.Influencer ? e.Influencer->Id() : "nobody") + " " +
                             std::to_string(e.SlotIndex));
        });
    }

    IInfluencer& Get(const std::string& id) {
        IInfluencer* influencer = service.GetInfluencer(id);
        EXPECT_NE(influencer, nullptr) << id;
        return *influencer;
    }
    /// The manicure table, owned, with both slots open.
    EquipmentModel& Table() {
        EquipmentModel& table = Model("ManicureTable");
        for (auto& slot : table.GetInfluencersSlots()) slot.SetAvailable(true);
        return table;
    }
    static EquipmentSlotData SlotOf(const std::string& id, std::int32_t index) { return {id, index}; }
    float Income(const std::string& id) {
        return service.GetEquipmentIncomeMultiplier(id, EquipmentPropertyType::Income).Value();
    }
};

}  // namespace influencers_test
