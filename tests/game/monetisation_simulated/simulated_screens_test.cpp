// The simulated platform screens against the real desktop services, played by taps.
#include "game/monetisation/simulated/simulated_advert_card.h"
#include "game/monetisation/simulated/simulated_consent_form.h"
#include "game/monetisation/simulated/simulated_purchase_dialog.h"

#include "../framework_windows/windows_fixture.h"
#include "engine/ui/label.h"
#include "platform/simulated_adverts.h"

#include <chrono>
#include <thread>

namespace {

using namespace std::chrono_literals;
using platform::AdKind;

// Helpers for services that wait in real time while the screens advance by frames. A test has to
// let both move on, which is what the polling helper does.
class SimulatedScreensTest : public veloria::testing::WindowsTest {
protected:
    /// Frames until `done`, letting the services' real-time delays pass.
    bool FramesUntil(const std::function<bool()>& done, std::chrono::milliseconds limit = 3s) {
        const auto end = std::chrono::steady_clock::now() + limit;
        // The condition is checked before the clock, so one that already holds succeeds without a
        // frame. Running out of time returns false and reports nothing itself, so callers wrap the
        // call in ASSERT_TRUE.
        while (!done()) {
            if (std::chrono::steady_clock::now() > end) return false;
            std::this_thread::sleep_for(1ms);
            Frame();
        }
        return true;
    }
    // A missing node or label gives "(none)", which turns a wrong name into a readable mismatch
    // and not a null dereference.
    static std::string Text(engine::Node& root, std::string_view name) {
        auto* node = root.FindDeep(name);
        auto* label = node ? node->GetComponent<engine::Label>() : nullptr;
        return label ? label->PlainText() : "(none)";
    }
    // A node that does not exist counts as inactive.
    static bool Active(engine::Node& root, std::string_view name) {
        auto* node = root.FindDeep(name);
        return node && node->ActiveInHierarchy();
    }
};

TEST_F(SimulatedScreensTest, ARewardedCardCountsDownAndAnEarlyCloseSendsOnlyClosed) {
    engine::Clock clock;
    // Delays are shortened so the countdown fits the polling limit: five counts of 150 ms take
    // about 750 ms, well under 3 s.
    platform::SimulatedAdverts adverts(runtime.GetDispatcher(), clock,
                                       {.loadLatency = 1ms, .countdownSecond = 150ms});
    std::vector<std::string> events;
    adverts.SetListener({
        .shown = [&](AdKind, const std::string& placement) { events.push_back("shown " + placement); },
        .closed = [&](AdKind) { events.emplace_back("closed"); },
        .finished = [&](double, const std::string&) { events.emplace_back("finished"); },
    });
    engine::Node& root = Build("ui/simulated_advert_card");
    auto* card = root.GetComponent<veloria::SimulatedAdvertCard>();
    ASSERT_TRUE(card);
    adverts.SetCard(card);
    // With automatic caching off, adverts load when the test asks, which is why Load is called
    // again before the second showing.
    adverts.SetAutoCache(AdKind::Rewarded, false);
    adverts.Initialize({std::string(48, 'a'), true, false}, [](const platform::CallResult&) {});
    ASSERT_TRUE(FramesUntil([&] { return adverts.IsInitialized(); }));
    adverts.Load(AdKind::Rewarded);
    ASSERT_TRUE(FramesUntil([&] { return adverts.IsLoaded(AdKind::Rewarded); }));

    // Counts taps that reach a button lying under the card.
    int behind = 0;
    ButtonBehind(behind);
    adverts.Show(AdKind::Rewarded, "gems_collect");
    ASSERT_TRUE(card->IsShown());
    EXPECT_EQ(Text(root, "Seconds"), "5");
    EXPECT_TRUE(Active(root, "Countdown"));
    // Waiting for "4" proves that the countdown is running and unfinished when the card is closed.
    ASSERT_TRUE(FramesUntil([&] { return Text(root, "Seconds") == "4"; }));
    TapAt({270, 480});
    EXPECT_EQ(behind, 0) << "the card takes every tap";
    Tap(*root.FindDeep("CloseAdvert"));
    EXPECT_FALSE(card->IsShown());
    ASSERT_TRUE(FramesUntil([&] { return events.size() >= 2; }));
    // Plays on for half a second after the close, so a late "finished" would still land in the
    // list and break the exact comparison.
    Play(0.5f);
    EXPECT_EQ(events, (std::vector<std::string>{"shown gems_collect", "closed"}));

    // Watched to the end: the reward, then the close, and the card says so before it goes.
    events.clear();
    adverts.Load(AdKind::Rewarded);
    ASSERT_TRUE(FramesUntil([&] { return adverts.IsLoaded(AdKind::Rewarded); }));
    adverts.Show(AdKind::Rewarded, "gems_collect");
    ASSERT_TRUE(FramesUntil([&] { return Active(root, "Earned"); }));
    EXPECT_FALSE(Active(root, "Countdown"));
    Tap(*root.FindDeep("CloseAdvert"));
    ASSERT_TRUE(FramesUntil([&] { return events.size() >= 3; }));
    EXPECT_EQ(events, (std::vector<std::string>{"shown gems_collect", "finished", "closed"}));
    // The card belongs to the fixture's scene and outlives the local advert service, so the link
    // is cut before the service goes out of scope.
    adverts.SetCard(nullptr);
}

TEST_F(SimulatedScreensTest, ThePurchaseDialogAnswersOnceAndEveryWayOutButBuyCancels) {
    engine::Node& root = Build("ui/simulated_purchase_dialog");
    auto* dialog = root.GetComponent<veloria::SimulatedPurchaseDialog>();
    ASSERT_TRUE(dialog);
    const platform::Product product{
        "talvenko.veloria.premium_sub", platform::ProductType::Subscription, "4.99", 4'990'000, "USD", 30};
    std::vector<bool> answers;
    // Opens the dialog and plays 0.4 s before anything is read or tapped. Answers are added to one
    // list, so a request answered twice would show as an extra entry.
    const auto ask = [&] {
        dialog->Open(product, [&](bool buy) { answers.push_back(buy); });
        Play(0.4f);
    };
    ask();
    EXPECT_EQ(Text(root, "Price"), "4.99 USD");
    EXPECT_EQ(Text(root, "Days"), "30");
    EXPECT_TRUE(Active(root, "SubscriptionKind"));
    EXPECT_FALSE(Active(root, "ConsumableKind"));
    EXPECT_FALSE(Active(root, "PermanentKind"));
    Tap(*root.FindDeep("ConfirmPurchase"));
    ask();
    Tap(*root.FindDeep("CancelPurchase"));
    ask();
    Tap(*root.FindDeep("CloseButton"));
    ask();
    dialog->Close();  // the store's own time limit: no answer from the view
    Play(0.4f);
    // Four requests, three answers: the one ended by Close adds nothing.
    EXPECT_EQ(answers, (std::vector<bool>{true, false, false}));
    ask();
    ask();  // a second request ends the first as cancelled
    EXPECT_EQ(answers, (std::vector<bool>{true, false, false, false}));
    root.Destroy();  // so does the card going while it asks
    // Six requests end with five answers. The two cancelled last are the one replaced by a newer
    // request and the one whose card was destroyed.
    EXPECT_EQ(answers, (std::vector<bool>{true, false, false, false, false}));
}

TEST_F(SimulatedScreensTest, TheConsentFormMarksTheStoredChoiceAndClosingKeepsIt) {
    engine::Node& root = Build("ui/simulated_consent_form");
    auto* form = root.GetComponent<veloria::SimulatedConsentForm>();
    ASSERT_TRUE(form);
    // An empty optional has two meanings here: passed to Open it says no choice is stored, and as
    // an answer it says the form was closed without choosing.
    std::vector<std::optional<bool>> answers;
    form->Open(std::nullopt, [&](std::optional<bool> choice) { answers.push_back(choice); });
    Play(0.4f);
    EXPECT_FALSE(Active(root, "PersonalisedMark"));
    EXPECT_FALSE(Active(root, "GeneralMark"));
    Tap(*root.FindDeep("GeneralAds"));
    // Opens again with the choice just made, false for general ads, so that its mark should now
    // show.
    form->Open(false, [&](std::optional<bool> choice) { answers.push_back(choice); });
    Play(0.4f);
    EXPECT_TRUE(Active(root, "GeneralMark"));
    EXPECT_FALSE(Active(root, "PersonalisedMark"));
    Tap(*root.FindDeep("CloseButton"));
    EXPECT_EQ(answers, (std::vector<std::optional<bool>>{false, std::nullopt}));
}

}  // namespace
