/*
 * Plays the building effect on a small node and counts its two signals: the item may appear, and
 * the effect has ended. The fixture builds the node, gives it a scale of 2 and subscribes before a
 * test calls Play, after which game time is advanced by hand. The tests check the order of the
 * signals, the clean-up, and that a restart neither ends twice nor loses the owner's scale.
 */
#include "engine/data/markup.h"
#include "engine/data/template_builder.h"
#include "game/hud/feedback/equipment_spawn_animation.h"
#include "game/hud_panels/hud_fixture.h"

#include <filesystem>

namespace veloria::testing {
namespace {

/// The building effect with the game's own dust, hammer and shine, read from the baked content.
class BuildAnimationTest : public WindowsTest {
protected:
    BuildAnimationTest() {
        // Chosen before the markup is built, so the effect finds the baked skeletons.
        UseBakedSkeletons();
        std::string error;
        markup = engine::ParseMarkup(R"(<Node name="Area"><EquipmentSpawnAnimation dust="build_dust"
            hammer="build_hammer" shine="build_shine"/></Node>)",
                                     "area.xml", &error);
        EXPECT_TRUE(markup) << error;
        engine::Node& holder = scene().CreateRoot("");
        area = &engine::TemplateBuilder::Build(holder, *markup, context);
        EXPECT_TRUE(context.errors.empty()) << context.errors.front();
        animation = area->GetComponent<EquipmentSpawnAnimation>();
        // Differs from the 1 that the effect sets while playing, so a lost scale would show.
        area->SetLocalScale({2, 2});
        animation->ReadyToSpawn.Subscribe(listener, [this] { ++ready; });
        animation->Completed.Subscribe(listener, [this] { ++completed; });
    }
    std::optional<engine::MarkupElement> markup;
    engine::Node* area = nullptr;
    EquipmentSpawnAnimation* animation = nullptr;
    // Looks for the dust skeleton alone and takes it as the sign that the content was baked;
    // without it the tests skip.
    bool baked =
        std::filesystem::exists(std::string(VELORIA_BINARY_DIR) + "/content/skeletons/build_dust.skel.json");
    int ready = 0;
    int completed = 0;
};

TEST_F(BuildAnimationTest, DustLetsTheItemAppearThenTheShineEndsIt) {
    if (!baked) GTEST_SKIP() << "the content is not baked in this build";
    animation->Play();
    EXPECT_TRUE(animation->IsPlaying());
    Play(0.2f);
    EXPECT_EQ(ready, 1);
    EXPECT_EQ(completed, 0);
    Play(3);
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(animation->IsPlaying());
    EXPECT_EQ(area->FindDeep("Dust"), nullptr);
}

TEST_F(BuildAnimationTest, ARestartEndsOnlyOnceAndKeepsTheOwnersScale) {
    if (!baked) GTEST_SKIP() << "the content is not baked in this build";
    animation->Play();
    EXPECT_FLOAT_EQ(area->LocalScale().x, 1.0f);
    Play(0.5f);
    // The area stands at 1 at this moment, so reading its scale afresh would lose the owner's 2.
    animation->Play();  // starts over from the remembered scale
    Play(4);
    // The interrupted run must not report an end of its own.
    EXPECT_EQ(completed, 1);
    animation->Play();
    EXPECT_FLOAT_EQ(area->FindDeep("Dust")->LocalScale().x, 2.0f);
}

}  // namespace
}  // namespace veloria::testing
