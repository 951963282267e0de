// Salon rewards applied to a small salon: skins, equipment, filled areas and skin packs.
#include "../salon_model/salon_fixture.h"
#include "game/framework/events/events_holder.h"
#include "game/framework/events/reward_events.h"
#include "game/framework/events/salon_events.h"
#include "game/framework/rewards/reward_config.h"
#include "game/salon/equipment/skins_controller.h"
#include "game/salon/rewards/salon_reward_seams.h"
#include "game/salon/rewards/salon_rewards_handler.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace veloria {
namespace {

using namespace veloria::testing;

/// An item whose looks are of every kind: "default", "recolor", "gold" (white gold) and "pomella".
class LookedItem final : public TestEquipment {
public:
    // The base class gets an empty list of looks, because this class builds its own four and
    // serves them through the overridden Skins().
    LookedItem(const EquipmentConfig& config, const ITimeService& time) : TestEquipment(config, time, {}) {
        for (auto [id, type] :
             {std::pair{"default", SkinType::Default}, std::pair{"recolor", SkinType::Recolor},
              std::pair{"gold", SkinType::WhiteGold}, std::pair{"pomella", SkinType::Pomella}})
            _looks.push_back(std::make_unique<Skin>(id, type, "", std::vector<SkinRendererContent>{}));
        // The controller is handed plain pointers, while _looks keeps ownership. The skins live on
        // the heap, so the pointers stay good even if the vector moves its elements.
        std::vector<ISkin*> looks;
        for (auto& look : _looks) looks.push_back(look.get());
        _skins.CopySkins(looks, config.Id());
    }
    [[nodiscard]] ISkinsController& Skins() override { return _skins; }
    [[nodiscard]] const ISkinsController& Skins() const override { return _skins; }
    // An empty string means that no skin is selected, which lets tests compare with "" instead of
    // handling a null skin.
    [[nodiscard]] std::string Current() const {
        return _skins.CurrentSkin().Value() ? _skins.CurrentSkin().Value()->Id() : "";
    }

private:
    // Declared before _skins so that it is destroyed after it: the controller was filled with
    // pointers to these objects.
    std::vector<std::unique_ptr<Skin>> _looks;
    SkinsController _skins;
};

// Builds catalogue items as LookedItem and keeps ownership of them in a public map, so a test can
// reach the concrete type and not just IEquipment.
class LookedFactory final : public IEquipmentFactory {
public:
    explicit LookedFactory(const TestCatalogue& catalogue, const ITimeService& time)
        : _catalogue(catalogue), _time(time) {}
    // Gives nullptr for an id that the catalogue lacks. For an id already made, emplace leaves the
    // stored model in place and the new one is dropped, so repeated calls return the same object.
    IEquipment* Create(const std::string& id) override {
        const CatalogueItem* item = _catalogue.Item(id);
        if (!item) return nullptr;
        auto& model =
            *models.emplace(id, std::make_unique<LookedItem>(EquipmentConfig(id, id, id, item->type), _time))
                 .first->second;
        return &model;
    }
    std::map<std::string, std::unique_ptr<LookedItem>> models;

private:
    const TestCatalogue& _catalogue;
    const ITimeService& _time;
};

// Records the calls made by the rewards handler. BuyAllAreaSkins only notes the area's id and buys
// nothing, so tests see that the skins were asked for, not what they would change.
class Badges final : public IUnseenBadges, public IAreaSkinsBuyer {
public:
    void MarkAsUnseen(UnseenBadge kind, const std::vector<std::string>& ids) override {
        for (const auto& id : ids)
            unseen.push_back((kind == UnseenBadge::Equipment ? "item:" : "skin:") + id);
    }
    void MarkAsSeen(const std::string& id) override { seen.push_back(id); }
    void BuyAllAreaSkins(BaseArea& area) override { areaSkins.push_back(area.ID()); }
    std::vector<std::string> unseen, seen, areaSkins;
};

class SalonRewardsTest : public ::testing::Test, protected SalonParts<LookedFactory> {
protected:
    // The catalogue, places and area layout have to be filled in before StartSalon, which the
    // fixture requires to succeed before it buys anything.
    void SetUp() override {
        PlayerData::SetSoft(1'000'000);
        catalogue.items = {{"Reception"},
                           {"ManicureTable"},
                           {"HairdressTable"},
                           {"NewTable"},
                           {"Vase", EquipmentType::Decor}};
        // Each row is area, type, index and accepted ids. Place 1 of MainArea takes both
        // ManicureTable and NewTable, which is what lets one replace the other in the equipment
        // test.
        const std::vector<std::tuple<std::string, EquipmentType, int, std::vector<std::string>>> places = {
            {"MainArea", EquipmentType::Workplace, 0, {"Reception"}},
            {"MainArea", EquipmentType::Workplace, 1, {"ManicureTable", "NewTable"}},
            {"MainArea", EquipmentType::Decor, 2, {"Vase"}},
            {"SideArea", EquipmentType::Workplace, 0, {"HairdressTable"}}};
        for (const auto& [area, type, index, ids] : places) AddPlace(area, type, index, ids);
        catalogue.entries = {{"SideArea", "area", VeloriaClass::None, 0, 500, 0, 60}};
        AreaSettings main, side;
        main.id = main.kind = "MainArea";
        side.id = "SideArea";
        side.kind = "AdditionalZoneArea";
        layout.areas = {main, side};
        ASSERT_TRUE(StartSalon());
        // SideArea stays closed on purpose: the FillArea test starts from there, and
        // HairdressTable belongs to it.
        salon.Buy("MainArea");
    }

    // Sends a single reward through the global OnGetReward event, the way it reaches the handler,
    // with no direct call. The meaning of extra depends on the type: a skin id for Skin and
    // Equipment, an area id for SkinsPack. Here exclusion names the equipment that must be owned
    // for the grant to apply.
    void Grant(RewardType type, std::string data, std::optional<std::string> extra = std::nullopt,
               std::optional<std::string> exclusion = std::nullopt) {
        OnGetReward grant;
        grant.Rewards.emplace_back(type, std::move(data), std::move(extra), 0, 0, std::move(exclusion),
                                   false);
        EventsHolder<OnGetReward>::Invoke(grant);
    }
    // Throws std::out_of_range if the factory has not made this id, so a mistyped id fails the
    // test at once.
    LookedItem& Item(const std::string& id) { return *factory.models.at(id); }

    // Must stay above handler, which takes its address twice, once for each interface. Both
    // members are constructed before SetUp runs, so the handler is made over a salon that has not
    // started yet.
    Badges badges;
    SalonRewardsHandler handler{salon, &badges, &badges};
};

TEST_F(SalonRewardsTest, ASkinBuysUnboughtDecorButNotAWorkplace) {
    std::vector<std::string> gained;
    auto listen = EventsHolder<OnEquipmentGained>::Subscribe(
        salon, std::function<void(const OnEquipmentGained&)>(
                   [&](const OnEquipmentGained& e) { gained.push_back(e.Equipment->ID()); }));
    Grant(RewardType::Skin, "Vase", "gold");
    EXPECT_EQ(gained, std::vector<std::string>{"Vase"}) << "the decor is bought";
    EXPECT_FALSE(Item("Vase").IsAvailable()) << "but not placed";
    EXPECT_EQ(Item("Vase").Current(), "gold");
    EXPECT_EQ(badges.unseen, std::vector<std::string>{"item:Vase"});

    badges.unseen.clear();
    // HairdressTable is neither bought nor in an open area, yet the skin is still selected on it.
    // The badge then goes to the skin and not to the item.
    Grant(RewardType::Skin, "HairdressTable", "pomella");
    EXPECT_EQ(gained.size(), 1u) << "a workplace is not bought by its skin";
    EXPECT_EQ(Item("HairdressTable").Current(), "pomella");
    ASSERT_EQ(badges.unseen.size(), 1u);
    EXPECT_TRUE(badges.unseen[0].starts_with("skin:")) << badges.unseen[0];

    badges.unseen.clear();
    // An empty skin id and an unknown equipment id are both ignored without a badge.
    Grant(RewardType::Skin, "HairdressTable", "");
    Grant(RewardType::Skin, "Nothing", "gold");
    EXPECT_TRUE(badges.unseen.empty());
}

TEST_F(SalonRewardsTest, EquipmentComesWithItsSkinAndMayReplaceWhatIsOwned) {
    Grant(RewardType::Equipment, "Reception", "gold");
    EXPECT_TRUE(Item("Reception").IsAvailable()) << "bought and placed in its free slot";
    EXPECT_EQ(Item("Reception").Current(), "gold");
    EXPECT_EQ(badges.unseen.back(), "item:Reception");
    // The skin is marked as seen by its FullId, not by the short id "gold" that the reward
    // carried.
    ASSERT_EQ(badges.seen.size(), 1u) << "the skin that came with it carries no badge";
    EXPECT_EQ(badges.seen[0], Item("Reception").Skins().GetSkinById("gold")->FullId());

    badges.unseen.clear();
    // ManicureTable exists but is not owned yet, so the exclusion blocks the whole grant: no
    // purchase and no badge.
    Grant(RewardType::Equipment, "NewTable", std::nullopt, "ManicureTable");
    EXPECT_FALSE(Item("NewTable").IsGained()) << "it replaces nothing the player owns";
    EXPECT_TRUE(badges.unseen.empty());

    salon.BuyEquipment(Item("ManicureTable"), true);
    // The same grant as before now goes through, since the only change is that ManicureTable has
    // been bought.
    Grant(RewardType::Equipment, "NewTable", std::nullopt, "ManicureTable");
    EXPECT_TRUE(Item("NewTable").IsAvailable());
    EXPECT_FALSE(Item("ManicureTable").IsAvailable()) << "the new table took the old one's slot";
}

TEST_F(SalonRewardsTest, FillAreaOpensAClosedAreaOnceAndAlwaysGivesItsSkins) {
    EXPECT_EQ(salon.FindArea("SideArea", true), nullptr);
    Grant(RewardType::FillArea, "SideArea");
    EXPECT_NE(salon.FindArea("SideArea", true), nullptr) << "the closed area is bought";
    // The area is already open by now, so this grant has nothing to buy, but it still asks for the
    // area's skins and adds the second entry.
    Grant(RewardType::FillAreaWithDecor, "SideArea");
    EXPECT_EQ(badges.areaSkins, (std::vector<std::string>{"SideArea", "SideArea"}));
    Grant(RewardType::FillArea, "NoSuchArea");
    Grant(RewardType::FillArea, "");
    EXPECT_EQ(badges.areaSkins.size(), 2u);
}

TEST_F(SalonRewardsTest, SkinPacksGiveTheirKindToGainedOrAreaEquipment) {
    salon.BuyEquipment(Item("Reception"), true);
    // With no area given, the pack goes to gained equipment, wherever it stands.
    Grant(RewardType::SkinsPack, "Premium");
    EXPECT_EQ(Item("Reception").Current(), "gold");
    EXPECT_EQ(Item("ManicureTable").Current(), "") << "equipment not bought keeps its skins";

    struct Case {
        const char* pack;
        const char* look;
    };
    // The cases run in this order on one salon, so each starts from the looks left by the one
    // before. Premium moves the area from "pomella" to "recolor", and Other is expected to end on
    // that same look.
    for (const Case& c : {Case{"Pomella", "pomella"}, Case{"Premium", "recolor"}, Case{"Other", "recolor"}}) {
        Grant(RewardType::SkinsPack, c.pack, "MainArea");
        // Only Reception was bought; the other three show that a pack with an area also reaches
        // equipment the player does not own.
        for (const char* id : {"Reception", "ManicureTable", "NewTable", "Vase"})
            EXPECT_EQ(Item(id).Current(), c.look) << c.pack << " " << id;
        EXPECT_EQ(Item("HairdressTable").Current(), "") << "another area's equipment";
    }
}

}  // namespace
}  // namespace veloria
