/*
 * Runs the level-up popup and the move popup from their templates against one influencer and a
 * stub service. Both take a callback when opened and leave the actual change to it, so the tests
 * count how often it runs. The popups have to call it at most once for each opening and not at all
 * when they are merely closed.
 */
#include "game/boosts/influencers/ui/influencer_popups.h"
#include "engine/ui/toggle.h"
#include "game/framework/widgets/generic_button.h"
#include "game/framework_windows/windows_fixture.h"
#include "game/salon/model/salon_container.h"
#include "support/influencers_stub.h"
#include "support/one_influencer.h"

#include <gtest/gtest.h>

namespace {

using namespace veloria;

/// The level-up and move popups from their templates, over the one influencer.
class InfluencerPopupsTest : public veloria::testing::WindowsTest, protected veloria::testing::OneInfluencer {
protected:
    veloria::testing::InfluencersStub service;
};

TEST_F(InfluencerPopupsTest, TheUpgradeButtonIsLiveOnlyWhileTheCardsSufficeAndRunsOnce) {
    auto* popup = Build("ui/influencers/influencer_level_up_popup").GetComponent<InfluencerLevelUpPopup>();
    ASSERT_NE(popup, nullptr);
    influencer.AddCards(2);  // level 1, one card left of the two level 2 costs
    int upgrades = 0;
    // The callback does the upgrade itself and counts only the successful ones, so a press that
    // changed nothing would not show up as an upgrade.
    popup->Open(influencer, [&] { upgrades += influencer.TryUpgrade() ? 1 : 0; });
    Play(0.4f);
    ASSERT_NE(popup->UpgradeButton(), nullptr);
    EXPECT_FALSE(popup->UpgradeButton()->InteractableFlag().Value());
    EXPECT_EQ(popup->UpgradeButton()->CurrentColor(), Colors::Grey);

    influencer.AddCards(1);  // the popup follows the cards while it shows
    EXPECT_TRUE(popup->UpgradeButton()->InteractableFlag().Value());
    EXPECT_EQ(popup->UpgradeButton()->CurrentColor(), Colors::Green);
    // Three cards in all: one opened level 1 and the other two pay for level 2.
    Tap(popup->UpgradeButton()->GetNode());
    Play(0.4f);
    EXPECT_EQ(upgrades, 1);
    EXPECT_EQ(influencer.Level().Value(), 2);
    EXPECT_TRUE(popup->IsHidden());
    EXPECT_EQ(popup->Shown(), nullptr) << "the closed popup holds on to nobody";
}

TEST_F(InfluencerPopupsTest, TheMoveIsAskedUntilThePlayerSaysNotToAndClosingChangesNothing) {
    auto* popup = Build("ui/influencers/influencer_reassign_popup").GetComponent<InfluencerReassignPopup>();
    ASSERT_NE(popup, nullptr);
    SalonContainer salon;
    popup->Inject(service, salon);
    influencer.AddCards(1);
    int moves = 0;

    popup->Open(influencer, "ManicureTable", [&] { ++moves; });
    Play(0.4f);
    ASSERT_NE(popup->DontAskToggle(), nullptr);
    EXPECT_FALSE(popup->DontAskToggle()->IsOn().Value());
    // Ticking the box only marks a wish. The service learns of it when the move is confirmed, so
    // closing now leaves the question switched on.
    popup->DontAskToggle()->SetIsOn(true);
    popup->Close();
    Play(0.4f);
    EXPECT_EQ(moves, 0);
    EXPECT_TRUE(service.AskAboutInfluencerSwap()) << "closing keeps the setting";

    // Opened afresh after the close, with a new callback, so this round can be confirmed.
    popup->Open(influencer, "ManicureTable", [&] { ++moves; });
    Play(0.4f);
    popup->DontAskToggle()->SetIsOn(true);
    popup->OnConfirmed();
    // The count below stays at 1, so the callback has to be spent by the first press.
    popup->OnConfirmed();  // a second press of a spent popup moves nobody again
    EXPECT_EQ(moves, 1);
    EXPECT_FALSE(service.AskAboutInfluencerSwap());
}

}  // namespace
