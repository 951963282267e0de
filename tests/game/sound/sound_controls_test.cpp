/*
 * Builds one settings row from markup, with a live SoundManager behind it, and works its slider
 * and switch the way a player would. The constructor creates the manager first, then parses the
 * markup, builds the nodes and steps two frames before a test starts. The tests find nodes by id,
 * trigger the controls directly, and read the outcome from the components, from Vibration and from
 * SoundManager.
 */
#include "engine/data/markup.h"
#include "engine/data/template_builder.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "game/hud/sound/animated_switch.h"
#include "game/hud/sound/icon_switch.h"
#include "game/hud/sound/sound_settings_controls.h"
#include "game/hud/sound/vibration.h"
#include "game/hud/sound/volume_slider.h"
#include "sound_fixture.h"

namespace {

/// The sound row of a settings screen, built from markup as a screen file would hold it.
class SoundControlsTest : public sound_test::SoundFixture {
protected:
    SoundControlsTest() {
        CreateManager();
        engine::BuildContext context;
        context.lookup.sprite = [this](std::string_view name) -> const engine::SpriteFrame* {
            if (name == "icons:on") return &onIcon;
            if (name == "icons:off") return &offIcon;
            return name == "ui:plain" ? &plain : nullptr;
        };
        std::string error;
        auto markup = engine::ParseMarkup(R"(<Row name="Sound" size="860,150">
            <SoundSettingsControls musicSlider="" vibrationToggle="vibration"/>
            <Image id="soundIcon" name="soundIcon" sprite="ui:plain" size="72,72"/>
            <Image id="soundSlider" name="soundSlider" sprite="ui:plain" size="300,36">
              <VolumeSlider icon="soundIcon" fill="soundFill" handle="soundHandle" onIcon="icons:on" offIcon="icons:off"/>
              <Image id="soundFill" name="soundFill" sprite="ui:plain" anchor="stretch" margin="0"/>
              <Image id="soundHandle" name="soundHandle" sprite="ui:plain" size="56,56"/>
            </Image>
            <Image id="vibrationIcon" name="vibrationIcon" sprite="ui:plain" size="72,72"/>
            <Button id="vibration" name="vibration" sprite="ui:plain" size="168,60">
              <Image id="knob" name="knob" sprite="ui:plain" size="52,52" anchor="left" pos="4,0"/>
              <AnimatedSwitch back="vibration" button="vibration" knob="knob" textOn="" textOff=""
                              offBack="#000000" onBack="#FFFFFF"/>
              <IconSwitch icon="vibrationIcon" toggle="vibration" onIcon="icons:on" offIcon="icons:off"/>
            </Button>
          </Row>)",
                                          "settings.xml", &error);
        EXPECT_TRUE(markup) << error;
        engine::Node& holder = runtime.GetScenes().Persistent().CreateRoot("Holder");
        row = &engine::TemplateBuilder::Build(holder, *markup, context);
        // The message after << is evaluated when the check fails, so front() is not called on an
        // empty list.
        EXPECT_TRUE(context.errors.empty()) << context.errors.front();
        Run(0.04);
    }

    // The id must exist in the row and its node must carry a T, since both pointers are
    // dereferenced unchecked. One node can answer for several types: "vibration" gives both its
    // Button and its Image.
    template <class T>
    T& Find(const char* id) {
        return *row->FindDeep(id)->GetComponent<T>();
    }

    engine::SpriteFrame plain{0, {0, 0, 1, 1}, {10, 10}};
    engine::SpriteFrame onIcon{1, {0, 0, 1, 1}, {10, 10}};
    engine::SpriteFrame offIcon{2, {0, 0, 1, 1}, {10, 10}};
    engine::Node* row = nullptr;
};

TEST_F(SoundControlsTest, TheVibrationSwitchSlidesShadesAndSwitchesVibrationOff) {
    auto& toggle = Find<engine::Button>("vibration");
    auto& knob = Find<engine::RectTransform>("knob");
    auto& back = Find<engine::Image>("vibration");
    // Vibration is on at this point, so this is the knob's place in the on state; off lies
    // kKnobTravel to the left of it.
    const float start = knob.AnchoredPosition().x;
    EXPECT_EQ(back.GetColor(), engine::Color::White());  // vibration on: the on look
    EXPECT_EQ(Find<engine::Image>("vibrationIcon").Sprite()->texture, onIcon.texture);

    toggle.Clicked.Raise();
    EXPECT_TRUE(veloria::Vibration::IsMuted());
    // The icon has to change within the click itself, as no frame has run yet; shade and knob are
    // checked after frames.
    EXPECT_EQ(Find<engine::Image>("vibrationIcon").Sprite()->texture, offIcon.texture);
    Run(0.1);
    // Five frames in, red must lie strictly between white's 1 and black's 0, which shows a gradual
    // change and not a jump.
    EXPECT_GT(back.GetColor().r, 0.0f);
    EXPECT_LT(back.GetColor().r, 1.0f);
    Run(0.3);
    // The extra parentheses keep the commas inside the braces from being read as macro argument
    // separators.
    EXPECT_EQ(back.GetColor(), (engine::Color{0, 0, 0, 1}));
    EXPECT_FLOAT_EQ(knob.AnchoredPosition().x, start - veloria::AnimatedSwitch::kKnobTravel);

    toggle.Clicked.Raise();
    Run(0.4);
    EXPECT_FALSE(veloria::Vibration::IsMuted());
    EXPECT_FLOAT_EQ(knob.AnchoredPosition().x, start);
}

TEST_F(SoundControlsTest, TheSoundSliderSetsTheVolumeAndShowsSilence) {
    auto& slider = Find<veloria::VolumeSlider>("soundSlider").GetSlider();
    EXPECT_FLOAT_EQ(slider.Value().Value(), 1);
    // No frame runs between setting the slider and the checks, so volume and icon must follow the
    // value at once. Zero shows the off icon, and 0.4 brings the on icon back.
    slider.SetValue(0);
    EXPECT_FLOAT_EQ(veloria::SoundManager::GeneralSoundVolume().Value(), 0);
    EXPECT_EQ(Find<engine::Image>("soundIcon").Sprite()->texture, offIcon.texture);
    slider.SetValue(0.4f);
    EXPECT_FLOAT_EQ(Source(veloria::SoundSourceType::UI).Volume(), 0.4f);
    EXPECT_EQ(Find<engine::Image>("soundIcon").Sprite()->texture, onIcon.texture);
}

}  // namespace
