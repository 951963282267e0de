// The advertising consent form of the start: asked of a new player before the privacy note, kept for the next
// start, and opened again from the settings; behind them the salon opens on its widest view.
#include "app/playtest/playtest.h"
#include "engine/app/application.h"
#include "engine/scene/runtime.h"
#include "game/framework/input/input_controller.h"
#include "platform/services.h"
#include "platform/simulated_consent.h"
#include "scenario.h"

#include <gtest/gtest.h>

#include <optional>
#include <string_view>

namespace {

using scenario::Play;

bool Shows(veloria::Playtest& playtest, std::string_view text) {
    for (const auto& item : playtest.Screen())
        if (item.text == text && !item.covered) return true;
    return false;
}

std::optional<bool> StoredChoice(veloria::Playtest& playtest) {
    auto* services = playtest.GetApplication().GetRuntime().Find<platform::Services>();
    return services ? services->Consent().PersonalisedAds() : std::nullopt;
}

}  // namespace

TEST(ConsentScenario, AskedAtTheFirstStartKeptForTheNextAndChangedFromTheSettings) {
    veloria::Playtest playtest(scenario::Options("consent"));
    ASSERT_EQ(Play(playtest, "until GeneralAds 10\nwait 0.5"), "");
    EXPECT_TRUE(Shows(playtest, "No, general adverts"));
    for (const auto& item : playtest.Screen())
        EXPECT_NE(item.text, "Accept") << "the privacy note waits until the form is answered";
    ASSERT_EQ(Play(playtest, "tap GeneralAds\nuntil \"Accept\" 10\nwait 0.5"), "");
    EXPECT_TRUE(Shows(playtest, "Accept")) << "then it opens, with nothing over it";
    ASSERT_EQ(Play(playtest, "tap \"Accept\"\nuntil Settings 20\nwait 2"), "");
    EXPECT_EQ(StoredChoice(playtest), false);
    // The salon opens on its widest view; the wheel turned away from the player zooms out, towards them in.
    EXPECT_EQ(veloria::InputController::CurrentZoom(), veloria::InputController::MaxZoom);
    ASSERT_EQ(Play(playtest, "wheel -2\nwait 0.2"), "");
    EXPECT_LT(veloria::InputController::CurrentZoom(), veloria::InputController::MaxZoom);
    ASSERT_EQ(Play(playtest, "wheel 2\nwait 0.2"), "");
    EXPECT_EQ(veloria::InputController::CurrentZoom(), veloria::InputController::MaxZoom);

    ASSERT_EQ(Play(playtest, "restart\nuntil Settings 20\nwait 2"), "");
    EXPECT_FALSE(Shows(playtest, "No, general adverts")) << "a stored answer is not asked again";
    EXPECT_FALSE(Shows(playtest, "Accept"));
    EXPECT_EQ(StoredChoice(playtest), false);

    ASSERT_EQ(Play(playtest,
                   "tap Settings\nuntil ConsentButton 5\nwait 1\ntap ConsentButton\n"
                   "until PersonalisedAds 5\nwait 0.5"),
              "");
    EXPECT_TRUE(Shows(playtest, "Yes, personalised"));
    ASSERT_EQ(Play(playtest, "tap PersonalisedAds\nwait 1"), "");
    EXPECT_FALSE(Shows(playtest, "Yes, personalised"));
    EXPECT_EQ(StoredChoice(playtest), true);
    ASSERT_EQ(Play(playtest, "restart\nuntil Settings 20\nwait 2"), "");
    EXPECT_EQ(StoredChoice(playtest), true) << "the changed answer is the one kept";
}
