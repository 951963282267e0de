// Build effects under a slot and the ornaments that upgrades uncover.
#include "../salon_model/salon_fixture.h"
#include "engine/graphics/sprite_mask.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/particles/particle_emitter.h"
#include "engine/scene/node.h"
#include "engine/scene/runtime.h"
#include "engine/scene/scene.h"
#include "game/salon/effects/equipment_decor.h"
#include "game/salon/effects/equipment_spawn_animation.h"
#include "game/salon/effects/spawn_animations_container.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace veloria {
namespace {

using namespace veloria::testing;

/// An effect that ends when the test says so.
class HeldEffect final : public engine::Component, public IEquipmentSpawnAnimation {
public:
    [[nodiscard]] const char* TypeName() const override { return "HeldEffect"; }
    void Play() override { ++plays; }
    // Play only counts, so an effect stays unfinished until a test calls this. It may be called
    // again after the run is over, which the late report below relies on.
    void Finish() { Completed(); }
    int plays = 0;
};

class EffectsTest : public ::testing::Test {
protected:
    // The destructor body runs before the members are destroyed, so the nodes and their components
    // go while the runtime is still whole. Locals of the test body are already gone by then.
    ~EffectsTest() override { runtime.GetScenes().Clear(); }
    engine::Node& Root(const std::string& name) { return runtime.GetScenes().Persistent().CreateRoot(name); }
    engine::Runtime runtime;
};

TEST_F(EffectsTest, BuildEffectsCompleteOnceAfterTheLastOne) {
    auto& empty = Root("Empty").AddComponent<SpawnAnimationsContainer>();
    int completed = 0;
    empty.PlaySpawnAnimation([&] { ++completed; });
    EXPECT_EQ(completed, 1) << "without effects it completes at once";

    engine::Node& slot = Root("Effects");
    std::vector<HeldEffect*> effects;
    for (int i = 0; i < 3; ++i) effects.push_back(&slot.CreateChild("Effect").AddComponent<HeldEffect>());
    // The slot is switched off before playing, so finding it active afterwards proves that
    // PlaySpawnAnimation turned it on.
    slot.SetActive(false);
    auto& container = slot.AddComponent<SpawnAnimationsContainer>();
    int ready = 0;
    completed = 0;
    container.PlaySpawnAnimation([&] { ++completed; }, [&] { ++ready; });
    EXPECT_TRUE(slot.ActiveSelf());
    for (HeldEffect* effect : effects) EXPECT_EQ(effect->plays, 1);
    effects[0]->ReadyToSpawn();
    EXPECT_EQ(ready, 1);
    EXPECT_FALSE(effects[1]->ReadyToSpawn) << "only the first effect says when the item appears";

    // The effects finish in the order 2, 0, 1. Completion depends on how many are still
    // outstanding, not on which one was started last: after two reports one is left and nothing
    // may fire.
    effects[2]->Finish();
    effects[0]->Finish();
    EXPECT_EQ(completed, 0);
    effects[1]->Finish();
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(slot.ActiveSelf());
    effects[1]->Finish();
    EXPECT_EQ(completed, 1) << "a late report completes nothing twice";
}

TEST_F(EffectsTest, ADestroyedEffectIsLeftOutOfTheCount) {
    engine::Node& slot = Root("Effects");
    auto& kept = slot.CreateChild("Kept").AddComponent<HeldEffect>();
    engine::Node& gone = slot.CreateChild("Gone");
    gone.AddComponent<HeldEffect>();
    auto& container = slot.AddComponent<SpawnAnimationsContainer>();
    // This first run never completes, because only one of its two effects reports; the empty
    // callback is therefore not reached.
    container.PlaySpawnAnimation({});
    kept.Finish();
    gone.Destroy();
    runtime.Step(engine::Seconds(0.016));
    int completed = 0;
    // The second run has to count the effects afresh. One effect is left, so a single report
    // completes it; if the destroyed one were still counted, completed would stay 0.
    container.PlaySpawnAnimation([&] { ++completed; });
    kept.Finish();
    EXPECT_EQ(completed, 1);
}

/// A model whose upgrade progress the test sets.
class GapEquipment final : public TestEquipment {
public:
    using TestEquipment::TestEquipment;
    [[nodiscard]] std::int32_t CurrentUpgradeGap() const override { return gap; }
    // Writing this field notifies nobody. A test sets it first and then calls SetLevel, and only
    // after that expects the ornaments to have followed.
    std::int32_t gap = 0;
};

TEST_F(EffectsTest, OrnamentsAppearAsUpgradesPassTheirIndexAndWipeOnlyWhenNew) {
    TestTime time;
    GapEquipment model(EquipmentConfig("Reception", "Reception", "Reception", EquipmentType::Workplace), time,
                       {"default"});
    // An ornament shows while its index is below the gap. With a gap of 2, indices 0 and 1 are
    // shown and index 2 is hidden.
    model.gap = 2;
    engine::Property<ISkin*> shown{nullptr};
    // The two frames differ only in size, so comparing sizes tells which sprite the renderer got.
    engine::SpriteFrame plain{0, {0, 0, 1, 1}, {10, 10}}, gold{0, {0, 0, 1, 1}, {20, 20}};
    std::vector<EquipmentDecor*> ornaments;
    std::vector<engine::SpriteMask*> masks;
    engine::Node& view = Root("View");
    for (int index = 0; index < 3; ++index) {
        engine::Node& node = view.CreateChild("Ornament" + std::to_string(index));
        node.AddComponent<engine::SpriteRenderer>();
        auto& mask = node.CreateChild("Mask").AddComponent<engine::SpriteMask>();
        auto& sparkle = node.CreateChild("Sparkle").AddComponent<engine::ParticleEmitter>();
        auto& decor = node.AddComponent<EquipmentDecor>();
        decor.SetIndex(index);
        decor.SetSkins({{SkinType::Default, &plain}, {SkinType::WhiteGold, &gold}});
        decor.SetWipe(&mask, &sparkle);
        // Mask and node start switched off, so whatever is on after Init was turned on by the
        // ornament itself.
        mask.SetEnabled(false);
        node.SetActive(false);
        ornaments.push_back(&decor);
        masks.push_back(&mask);
    }
    for (EquipmentDecor* decor : ornaments) decor->Init(shown, model);
    EXPECT_TRUE(ornaments[0]->IsShown());
    EXPECT_TRUE(ornaments[1]->IsShown());
    EXPECT_FALSE(ornaments[2]->IsShown());
    for (engine::SpriteMask* mask : masks) EXPECT_FALSE(mask->Enabled()) << "no wipe at start";

    // The gap must change before the level does, since the level change is what makes the
    // ornaments look at it again. Index 2 is now below 3, while 0 and 1 were shown already and
    // must not wipe again.
    model.gap = 3;
    model.SetLevel(5);
    EXPECT_TRUE(ornaments[2]->IsShown());
    EXPECT_FALSE(masks[0]->Enabled());
    EXPECT_FALSE(masks[1]->Enabled());
    EXPECT_TRUE(masks[2]->Enabled()) << "the newly uncovered ornament wipes in";
    // 30 frames of 0.016 s make 0.48 s, within which the wipe has to end and switch its mask off.
    for (int frame = 0; frame < 30; ++frame) runtime.Step(engine::Seconds(0.016));
    EXPECT_FALSE(masks[2]->Enabled()) << "the wipe resets when it is over";

    model.gap = 1;
    model.SetLevel(0);
    EXPECT_TRUE(ornaments[0]->IsShown());
    EXPECT_FALSE(ornaments[1]->IsShown()) << "progress lost hides it again";

    ornaments[0]->ShowSkin(SkinType::WhiteGold);
    EXPECT_EQ(ornaments[0]->GetNode().GetComponent<engine::SpriteRenderer>()->Sprite()->size, gold.size);
    // The skins set above hold only Default and WhiteGold. Pomella therefore falls back to the
    // first entry, which makes the order of the list given to SetSkins matter.
    ornaments[0]->ShowSkin(SkinType::Pomella);
    EXPECT_EQ(ornaments[0]->GetNode().GetComponent<engine::SpriteRenderer>()->Sprite()->size, plain.size)
        << "a missing skin type shows the first entry";
}

}  // namespace
}  // namespace veloria
