// Social campaigns in the real game: the street banner bought in the hall shows its sign; a tap opens the
// campaigns window, where the price follows the level and length chosen; the campaign is paid once, brings
// customers sooner while it runs, keeps its time left over a restart and ends.
#include "app/playtest/playtest.h"
#include "engine/app/application.h"
#include "engine/core/log.h"
#include "engine/scene/runtime.h"
#include "game/boosts/campaigns/social_campaign.h"
#include "game/simulation/runtime/runtime_manager.h"
#include "game/startup/persistence/i_runtime_manager.h"
#include "game/startup/player/player_data.h"
#include "salon_script.h"
#include "scenario.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <optional>
#include <string>

namespace {

using veloria::SocialCampaign;

// Matches by the end of the path, so a short tail such as "TimerHolder/Timer" is enough, and the
// first match in screen order wins. Covered and clipped items are skipped, so an empty result
// means "not in plain view", not "does not exist". The item is a copy taken at this moment and
// does not follow later changes on screen.
std::optional<veloria::Playtest::Visible> Find(veloria::Playtest& playtest, std::string_view path) {
    for (const auto& item : playtest.Screen())
        if (item.path.ends_with(path) && !item.covered && !item.clipped) return item;
    return std::nullopt;
}

// Aims at the middle of the item, cut to whole units: x 100 and width 55 give 127. The position is
// the one stored in `item`, so it only hits if nothing has moved since the item was found.
std::string TapAt(const veloria::Playtest::Visible& item) {
    return "tap " + std::to_string(static_cast<int>(item.x + item.width / 2)) + " " +
           std::to_string(static_cast<int>(item.y + item.height / 2)) + "\n";
}

/// The longest wait between two customers seen over `seconds` of play.
double LongestSpawnDelay(veloria::Playtest& playtest, int seconds) {
    double longest = 0;
    // Four samples a second: 40 seconds make 160 steps of 0.25.
    for (int i = 0; i < seconds * 4; ++i) {
        EXPECT_EQ(scenario::Play(playtest, "wait 0.25"), "");
        // Looked up again at each step rather than kept. If it is never found the result stays 0,
        // which the caller has to rule out.
        auto* manager = dynamic_cast<veloria::RuntimeManager*>(
            playtest.GetApplication().GetRuntime().Find<veloria::IRuntimeManager>());
        if (manager) longest = std::max(longest, manager->CurrentDelay());
    }
    return longest;
}

// The campaign's time left in whole seconds, with the fraction dropped.
std::chrono::seconds Left() {
    return std::chrono::duration_cast<std::chrono::seconds>(SocialCampaign::Duration());
}

// The command ends with a line break, so it can be joined between other script lines.
std::string Shot(const std::string& name) {
    return "shot " + (std::filesystem::temp_directory_path() / ("campaign-" + name + ".png")).string() + "\n";
}

}  // namespace

TEST(CampaignsScenario, TheBannerSellsACampaignThatBringsCustomersSurvivesARestartAndEnds) {
    veloria::Playtest playtest(scenario::Options("campaigns"));
    // Compared with the count at the end, so errors logged before this point do not fail the test.
    const auto errorsBefore = engine::log::ErrorCount();
    ASSERT_EQ(scenario::Play(playtest, scenario::FirstSalonScript() + "wait 2\n" + Shot("salon")), "");
    // Set only after the salon script has run, so its spending does not touch these sums. The 200
    // gems cover the 54 the campaign costs below.
    veloria::PlayerData::SetSoft(5000);
    veloria::PlayerData::SetHard(200);
    ASSERT_EQ(
        scenario::Play(playtest, scenario::TapMarker("Marker_MainArea_7", "Sticker") +
                                     scenario::TapMarker("Marker_MainArea_7", "BuyBubble") + "wait 32\n" +
                                     scenario::TapMarker("Marker_MainArea_7", "CompleteMarker") + "wait 3\n" +
                                     Shot("banner")),
        "");
    const auto caption = Find(playtest, "AdsBannerSign/AdsBannerCanvas/Sign/CaptionHolder/Caption");
    ASSERT_TRUE(caption) << "the placed banner shows its caption";
    // The baseline has to be taken before the campaign starts, since the check of the halved delay
    // is relative to it.
    const double before = LongestSpawnDelay(playtest, 40);
    // With a baseline of 0 the later comparison would be 0 against 0 with no tolerance and would
    // pass without proving anything.
    ASSERT_GT(before, 0);

    // Uses the caption's position from before the 40 seconds of play, so the view must not have
    // moved in between.
    ASSERT_EQ(scenario::Play(playtest, TapAt(*caption) + "wait 1\n"), "");
    const auto price = Find(playtest, "SocialCompaniesWindow/Window/BeginButton/Content/Caption");
    ASSERT_TRUE(price) << "a tap on the banner opens the campaigns window";
    EXPECT_EQ(price->text, " 8") << "the gem sprite and the price";
    // Level 5 for two steps of 72 minutes: 27 gems a step.
    ASSERT_EQ(
        scenario::Play(
            playtest, std::string("tap SocialCompaniesWindow/Window/CustomersBlock/PlusCustomers\n"
                                  "tap SocialCompaniesWindow/Window/CustomersBlock/PlusCustomers\n"
                                  "tap SocialCompaniesWindow/Window/CustomersBlock/PlusCustomers\n"
                                  "tap SocialCompaniesWindow/Window/CustomersBlock/PlusCustomers\n"
                                  "tap SocialCompaniesWindow/Window/CustomersBlock/PlusCustomers\n"
                                  "tap SocialCompaniesWindow/Window/DurationBlock/PlusDuration\nwait 0.3\n") +
                          Shot("window")),
        "");
    // Two steps at 27 gems each make 54.
    EXPECT_EQ(Find(playtest, "BeginButton/Content/Caption")->text, " 54");
    // Read right before the purchase, so the difference afterwards is the campaign's price alone.
    const auto gems = veloria::PlayerData::HardMoney();
    ASSERT_EQ(scenario::Play(playtest, "tap SocialCompaniesWindow/Window/BeginButton\nwait 0.6\n" +
                                           Shot("confirm") + "tap \"Yes\"\nwait 0.6\n" + Shot("running")),
              "");
    EXPECT_EQ(veloria::PlayerData::HardMoney(), gems - 54) << "paid once";
    // Stops the test here if nothing runs, before the current campaign's data is read through its
    // pointer.
    ASSERT_TRUE(SocialCampaign::IsRunning());
    EXPECT_EQ(SocialCampaign::CurrentData()->PercentType, 5);
    // Two steps of 72 minutes are 144. The five seconds allow for the time played since the
    // confirming tap.
    EXPECT_GE(Left(), std::chrono::minutes(144) - std::chrono::seconds(5));
    // The window has to go before the sign is looked for, because covered items are not found.
    ASSERT_EQ(scenario::Play(playtest, "tap SocialCompaniesWindow/Window/CloseButton\nwait 1\n"), "");

    const double during = LongestSpawnDelay(playtest, 40);
    // The tolerance is a tenth of the expected value: a baseline of 8 seconds accepts 3.6 to 4.4.
    EXPECT_NEAR(during, before * 0.5, before * 0.05) << "customers come twice as often";
    ASSERT_EQ(scenario::Play(playtest, Shot("sign")), "");
    const auto timer = Find(playtest, "AdsBannerSign/AdsBannerCanvas/Sign/TimerHolder/Timer");
    ASSERT_TRUE(timer) << "the banner counts the campaign down";
    // Well under two minutes of the 144 have passed, so the hour part is still 2.
    EXPECT_EQ(timer->text.substr(0, 3), "02:");

    // Ten minutes with the game closed.
    const auto left = Left();
    // Waiting for the hall's sticker makes sure the salon is back before the campaign is read.
    ASSERT_EQ(scenario::Play(playtest, "restart 600\nuntil Marker_MainArea/Box/Sticker 20\nwait 1"), "");
    ASSERT_TRUE(SocialCampaign::IsRunning());
    EXPECT_LE(Left(), left - std::chrono::minutes(10));
    // Together the two bounds show that the closed time counts, and counts once: with 8590 seconds
    // left before, 7960 to 7990 are accepted.
    EXPECT_GE(Left(), left - std::chrono::minutes(10) - std::chrono::seconds(30))
        << "the boot takes a few seconds";
    EXPECT_EQ(SocialCampaign::CurrentData()->PercentType, 5);
    EXPECT_TRUE(Find(playtest, "TimerHolder/Timer")) << "a banner made while a campaign runs shows its timer";

    // It ends when its time is out, and the factor is back to 1.
    ASSERT_EQ(
        scenario::Play(playtest, "restart " + std::to_string(Left().count() + 5) +
                                     "\nuntil Marker_MainArea/Box/Sticker 20\nwait 2\n" + Shot("ended")),
        "");
    // The game stayed closed five seconds longer than the campaign had left, so it ran out while
    // nothing was playing and must be found ended after the boot.
    EXPECT_FALSE(SocialCampaign::IsRunning());
    EXPECT_DOUBLE_EQ(SocialCampaign::GetMultiplier(), 1.0);
    EXPECT_TRUE(Find(playtest, "CaptionHolder/Caption")) << "the banner shows its caption again";
    EXPECT_EQ(engine::log::ErrorCount(), errorsBefore);
}
