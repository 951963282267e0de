// The save document as the running game writes it: every member holds what the game holds, the settings and
// the service catalogue among them, and a restart brings the same document back.
#include "app/playtest/playtest.h"
#include "engine/data/json_value.h"
#include "game/framework/events/app_events.h"
#include "game/framework/events/events_holder.h"
#include "game/framework/events/reward_events.h"
#include "game/framework/inject/static_dependencies_resolver.h"
#include "game/framework/rewards/reward_config.h"
#include "game/framework/seams/i_credentials.h"
#include "game/hud/sound/music_manager.h"
#include "game/hud/sound/sound_manager.h"
#include "game/hud/sound/vibration.h"
#include "game/salon/services/i_customers_services_dispatcher.h"
#include "game/salon/services/service_data.h"
#include "game/simulation/runtime/runtime_manager.h"
#include "game/startup/entitlements/bills_data.h"
#include "game/startup/persistence/progress_serializer.h"
#include "game/startup/persistence/rdb_service.h"
#include "game/startup/player/player_data.h"
#include "game/startup/save/serialized_info.h"
#include "platform/purchase_dialog.h"
#include "platform/simulated_store.h"
#include "salon_script.h"
#include "scenario.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>

namespace {

using scenario::Play;

// Turns a missing binding into an exception, which the test framework reports as a failure, where
// a null pointer would crash the run. The reference belongs to the current run of the game, so
// resolve again after a restart instead of keeping it.
template <class T>
T& Resolve() {
    T* found = veloria::StaticDependenciesResolver::Resolve<T>();
    if (!found) throw std::runtime_error("nothing is bound for the scenario to use");
    return *found;
}

// The file name comes from the user signed in at the moment of the call. After an account change
// the same call names a different file, so take the path beforehand if the old one is needed.
std::filesystem::path LocalCopy(veloria::Playtest& playtest) {
    return playtest.Settings().dataDir / (Resolve<veloria::ICredentials>().UserID() + ".sv");
}

// A file that does not parse is recorded as a failure without ending the test; the caller then
// gets an empty value, and lookups in it fail by member name.
engine::JsonValue ReadLocal(veloria::Playtest& playtest) {
    std::ifstream in(LocalCopy(playtest));
    const std::string text((std::istreambuf_iterator<char>(in)), {});
    auto json = engine::ParseJson(text);
    EXPECT_TRUE(json && json->AsObject()) << LocalCopy(playtest);
    return json ? *json : engine::JsonValue();
}

/// Saves now, as the game does when something saved changes, and reads back the local copy.
engine::JsonValue SaveAndRead(veloria::Playtest& playtest) {
    // The wait after the event gives the write time to reach the disk before the file is read.
    veloria::OnNeedsToSave::Invoke();
    EXPECT_EQ(Play(playtest, "wait 1"), "");
    return ReadLocal(playtest);
}

// Returns a reference into the document passed in, so keep that document in a named variable while
// using the result. A missing member is reported by name and replaced with a static empty value,
// which stays valid after the call and lets nested lookups go on.
const engine::JsonValue& Member(const engine::JsonValue& save, std::string_view name) {
    static const engine::JsonValue kMissing;
    const engine::JsonValue* member = save.Find(name);
    EXPECT_NE(member, nullptr) << name;
    return member ? *member : kMissing;
}

// JSON may hold a whole number as an integer or as a double, so both are tried. Anything else
// becomes -1, which cannot pass for an expected value such as 600 or a volume.
double Number(const engine::JsonValue& value) {
    if (auto integer = value.AsInt64()) return static_cast<double>(*integer);
    return value.AsDouble().value_or(-1);
}

// A value that is not a boolean gives nullopt, which equals neither true nor false, so a wrong
// type fails the comparison instead of passing as false.
std::optional<bool> Bool(const engine::JsonValue& value) {
    if (const bool* flag = value.AsBool()) return *flag;
    return std::nullopt;
}

/// Experience, as the first customers bring it: the salon's saves are worth making from then on.
void GainExperience() {
    // Goes through the game's reward event and not straight to the player data, so the listeners
    // that react to a reward take part. A failed assertion inside a helper leaves only the helper,
    // not the test that called it.
    veloria::EventsHolder<veloria::OnGetReward>::Invoke(
        {.Rewards = {veloria::RewardConfig(veloria::RewardType::Experience, std::nullopt, std::nullopt, 0, 1,
                                           std::nullopt, false)}});
    ASSERT_GT(veloria::PlayerData::CurrentExperience(), 0);
}

/// The document with the payer flag left out: the one-off entitlements do not set it when bought, and the
/// next start derives it from them.
engine::JsonValue WithoutPayerFlag(engine::JsonValue save) {
    // Works on its own copy, so the caller's document keeps the flag. If Player or BillInfo is
    // absent, the document comes back unchanged.
    if (auto* player = save.Find("Player"))
        if (auto* bills = player->Find("BillInfo"); bills && bills->AsObject())
            std::erase_if(*bills->AsObject(), [](const auto& member) { return member.first == "isPayer"; });
    return save;
}

/// The save without the piggy bank's fill, which grows with every second of play.
engine::JsonValue WithoutPiggyFill(engine::JsonValue save) {
    // Built like the function above: only this one member is dropped, so the rest of the piggy
    // bank is still compared.
    if (auto* shop = save.Find("ShopData"))
        if (auto* piggy = shop->Find("PiggieBank"); piggy && piggy->AsObject())
            std::erase_if(*piggy->AsObject(),
                          [](const auto& member) { return member.first == "CurrentSecondsAmount"; });
    return save;
}

// Both scripts end with a newline, so more commands can be appended directly.
const std::string kSettings = "tap HUD/TopPanel/Settings\nwait 1\n";
const std::string kCloseSettings = "tap SettingsPopup/Window/CloseButton\nwait 1\n";

}  // namespace

TEST(SaveDocumentScenario, EveryMemberHoldsWhatTheGameHoldsAndComesBackAfterARestart) {
    veloria::Playtest playtest(scenario::Options("save-document"));
    std::string error;
    ASSERT_TRUE(playtest.StartFromSave(
        std::filesystem::path(VELORIA_SOURCE_DIR) / "tests/saves/full_salon.json", error))
        << error;

    // Every setting, by taps: the sound at the track's first quarter, the music at its middle, vibration
    // switched over; closing the popup saves them.
    const bool vibrationWasOff = veloria::Vibration::IsMuted();
    ASSERT_EQ(
        Play(playtest, kSettings + "tap SettingsPopup/Window/Rows/SoundRow/SoundSlider\n"
                                   "tap SettingsPopup/Window/Rows/VibrationRow/VibrationSwitch\nwait 1\n"),
        "");
    // Returns a copy of the track's place on screen. A row that is not shown gives a default
    // value, whose width the assertion below catches before a tap is worked out from it.
    const auto track = [&playtest](const std::string& row) {
        for (const auto& item : playtest.Screen())
            if (item.path == "SettingsPopup/Window/Rows/" + row + "/Track") return item;
        return veloria::Playtest::Visible{};
    };
    const auto sound = track("SoundRow/SoundSlider");
    ASSERT_GT(sound.width, 0);
    // Picks a point at the fraction t of the width and at half the height. An item at x 100, y 40,
    // 200 wide and 20 high gives "150 50" for t = 0.25.
    const auto at = [](const veloria::Playtest::Visible& item, float t) {
        return std::to_string(int(item.x + item.width * t)) + " " +
               std::to_string(int(item.y + item.height / 2));
    };
    ASSERT_EQ(Play(playtest, "tap " + at(sound, 0.25f) + "\ntap " + at(track("MusicRow/MusicSlider"), 0.5f) +
                                 "\nwait 0.5\n" + kCloseSettings),
              "");
    // The value the game holds is the reference from here on, not 0.25 itself, since the tap lands
    // on a whole pixel and the slider decides what that means.
    const float soundVolume = veloria::SoundManager::GeneralSoundVolume().Value();
    {
        // Closing the popup wrote them, with nothing else asking for a save.
        const engine::JsonValue closed = ReadLocal(playtest);
        const auto& written = Member(closed, "SoundSettings");
        EXPECT_FLOAT_EQ(float(Number(Member(written, "SoundVolume"))), soundVolume);
        // The member named Notification is true when vibration is muted, so it is compared with
        // IsMuted directly and not inverted.
        EXPECT_EQ(Bool(Member(written, "Notification")), veloria::Vibration::IsMuted());
    }
    const float musicVolume = veloria::SoundManager::GetMusicManager()->Volume();
    // Loose bounds for taps aimed at 0.25 and 0.5 of the tracks: they show that the sliders
    // reacted without tying the test to an exact mapping.
    ASSERT_LT(soundVolume, 0.5f) << "the tap on the sound track took";
    ASSERT_LT(musicVolume, 0.8f) << "the tap on the music track took";
    ASSERT_NE(veloria::Vibration::IsMuted(), vibrationWasOff);

    // A service raised a level, as a level reward raises it, and the longer idle cap bought.
    auto& catalogue = Resolve<veloria::ICustomersServicesDispatcher>();
    // The next line takes the first bought service, which needs a list that is not empty.
    ASSERT_FALSE(catalogue.BoughtServices().empty());
    veloria::ServiceData& upgraded = *catalogue.BoughtServices().front();
    // Each of the two upgrades has to succeed, so the level compared with the save later has
    // really moved.
    ASSERT_TRUE(upgraded.TryUpgrade());
    ASSERT_TRUE(upgraded.TryUpgrade());
    // The longer idle cap is bought from the store, its card answered "buy", then granted.
    struct BuyingDialog : platform::IPurchaseDialog {
        // Keeps the answer without calling it, so the purchase stays open until the test decides.
        // An empty function afterwards means that the store never asked.
        void Open(const platform::Product&, std::function<void(bool)> answer) override {
            asked = std::move(answer);
        }
        void Close() override {}
        std::function<void(bool)> asked;
    } dialog;
    auto& store = Resolve<platform::SimulatedStore>();
    // The store gets the address of a local variable, so it is detached again once the purchase is
    // over and before the restart.
    store.SetDialog(&dialog);
    if (!store.IsInitialized()) store.Initialize([](const platform::StoreStart&) {});
    ASSERT_EQ(Play(playtest, "wait 0.2"), "");
    // Stays empty until the store reports back, so a purchase without any result fails the check
    // below just as a refused one does.
    std::optional<platform::PurchaseOutcome> outcome;
    std::string refusal;
    store.Buy(std::string(veloria::BillsData::ExtendedIdle), "",
              [&outcome, &refusal](const platform::PurchaseResult& result) {
                  outcome = result.outcome;
                  refusal = result.error;
              });
    // The question may arrive a few frames after Buy, so the script runs on before the dialog is
    // looked at.
    ASSERT_EQ(Play(playtest, "wait 0.2"), "");
    ASSERT_TRUE(dialog.asked) << "the store asks before it sells";
    dialog.asked(true);
    ASSERT_EQ(Play(playtest, "wait 0.5"), "");
    store.SetDialog(nullptr);
    ASSERT_EQ(outcome, platform::PurchaseOutcome::Completed) << refusal;
    auto& bills = Resolve<veloria::IBillsData>();
    // The grant is made here explicitly, after the store has reported completion. The limit it
    // gives, 600 minutes, is the number looked for in the save.
    bills.TryPurchase(veloria::BillsData::ExtendedIdle);
    ASSERT_EQ(bills.MaxIdleMinutes(), 600);

    // Kept in a variable to the end of the test: the references below point into it, and it is the
    // side compared after the restart.
    const engine::JsonValue first = SaveAndRead(playtest);
    const auto& settings = Member(first, "SoundSettings");
    EXPECT_FLOAT_EQ(float(Number(Member(settings, "SoundVolume"))), soundVolume);
    EXPECT_FLOAT_EQ(float(Number(Member(settings, "MusicVolume"))), musicVolume);
    EXPECT_EQ(Bool(Member(settings, "Notification")), veloria::Vibration::IsMuted());
    EXPECT_EQ(Bool(Member(settings, "IsFirstRun")), true);
    EXPECT_EQ(Number(Member(first, "MaxIdle")), 600);
    const auto* services = Member(first, "BoughtServices").AsArray();
    ASSERT_TRUE(services && services->size() == catalogue.BoughtServices().size());
    EXPECT_EQ(*services->front().Find("ID")->AsString(), upgraded.ID());
    EXPECT_EQ(Number(*services->front().Find("CurrentLevel")), upgraded.CurrentLevel());
    // Despite their names, MeanCoins and MeanExp are compared with the profit and experience of
    // the service with the highest level, not with an average over services.
    const veloria::ServiceData* best = catalogue.GetMaxLevelService();
    ASSERT_NE(best, nullptr);
    EXPECT_EQ(Number(Member(first, "MeanCoins")), best->Profit());
    EXPECT_EQ(Number(Member(first, "MeanExp")), best->ExpRevenue());

    // The next start reads it all back: the same document, but for the moments of writing and playing.
    ASSERT_EQ(Play(playtest, "restart 2\nwait 8"), "");
    EXPECT_FLOAT_EQ(veloria::SoundManager::GeneralSoundVolume().Value(), soundVolume);
    EXPECT_FLOAT_EQ(veloria::SoundManager::GetMusicManager()->Volume(), musicVolume);
    const engine::JsonValue second = WithoutPiggyFill(WithoutPayerFlag(SaveAndRead(playtest)));
    // Members left out of the comparison because they may rightly differ between two saves made at
    // different moments.
    const std::set<std::string, std::less<>> moments{
        "Salt",      "CreatedAt",           "LatestReward", "AnalyticsData", "DirtManager", "IdleServiceData",
        "BaffsData", "DayNightServiceData", "GemSpawner"};
    // Both documents pass through the same two filters, or the members removed from one would show
    // up as differences.
    const engine::JsonValue before = WithoutPiggyFill(WithoutPayerFlag(first));
    ASSERT_TRUE(before.AsObject() && second.AsObject());
    for (const auto& [name, value] : *before.AsObject()) {
        if (moments.contains(name)) continue;
        const engine::JsonValue* again = second.Find(name);
        ASSERT_NE(again, nullptr) << name;
        // Compares the written text of each member, so a change at any depth inside it is found
        // and the message names the top-level member.
        EXPECT_EQ(engine::WriteJson(*again), engine::WriteJson(value)) << name << " changed over the restart";
    }
}

// A copy without experience goes up only where the cloud holds no progress: kept on the device alone, what a
// new player did before the first customer paid would be gone at the next start.
TEST(SaveDocumentScenario, WhatANewPlayerDidOfflineBeforeAnyExperienceSurvivesTheNextStart) {
    veloria::Playtest playtest(scenario::Options("save-fresh-copy"));
    ASSERT_EQ(Play(playtest, scenario::FirstSalonScript() + "wait 2"), "");
    // The case depends on this: building the hall and its furniture must not bring experience, or
    // the save would no longer be that of a fresh player.
    ASSERT_EQ(veloria::PlayerData::CurrentExperience(), 0) << "no customer has paid yet";
    // Coins changed and saved while the cloud is away: the local copy has them, the cloud does not.
    ASSERT_EQ(Play(playtest, "backend down"), "");
    // Adds to the current balance, so the local copy differs from whatever was uploaded before the
    // cloud went away.
    veloria::PlayerData::SetSoft(veloria::PlayerData::SoftMoney() + 777);
    Resolve<veloria::ProgressSerializer>().Serialize();
    ASSERT_EQ(Play(playtest, "wait 1"), "");
    // Reads the file itself to prove that the new balance reached the disk before the restart. The
    // parsed copy stays in memory and serves as the expected value afterwards.
    std::ifstream in(LocalCopy(playtest));
    const auto local = veloria::ReadSave(std::string((std::istreambuf_iterator<char>(in)), {}));
    ASSERT_TRUE(local && local->Player);
    ASSERT_EQ(local->Player->SoftMoney, veloria::PlayerData::SoftMoney());
    // The copy's file name is built from the user's ID, so the check after the restart makes sure
    // that the same player, and so the same file, is in use.
    const std::string user = Resolve<veloria::ICredentials>().UserID();

    ASSERT_EQ(Play(playtest, "restart 1\nwait 8"), "");
    ASSERT_EQ(Resolve<veloria::ICredentials>().UserID(), user);
    // Two places are checked: the balance in the running game here, and the save that the cloud
    // service loaded at the start below.
    EXPECT_EQ(veloria::PlayerData::SoftMoney(), local->Player->SoftMoney);
    const auto& loaded = Resolve<veloria::RDBService>().CurrentlyLoadedSave();
    ASSERT_TRUE(loaded && loaded->Player) << "the start-up uploaded the copy and read it back";
    EXPECT_EQ(loaded->Player->SoftMoney, local->Player->SoftMoney);
}

TEST(SaveDocumentScenario, AReconnectWhileBuildingLeavesTheSalonPausedUntilTheModeIsLeft) {
    veloria::Playtest playtest(scenario::Options("save-construction-pause"));
    ASSERT_EQ(Play(playtest, scenario::FirstSalonScript() + "wait 2"), "");
    GainExperience();
    // A save waits for its upload when the player opens construction mode and the cloud goes away.
    ASSERT_EQ(Play(playtest, "backend down"), "");
    // The order matters: the cloud is already away when the save is asked for, so the upload is
    // still waiting when construction mode opens.
    veloria::OnNeedsToSave::Invoke();
    ASSERT_EQ(Play(playtest, "tap Build\nwait 1"), "");
    ASSERT_TRUE(veloria::RuntimeManager::IsPaused().Value()) << "construction mode pauses the salon";
    // Waits for the connection notice's OK button but does not tap it; the cloud comes back while
    // the notice is up, and the longer wait leaves time to reconnect.
    ASSERT_EQ(Play(playtest, "until \"OK\" 30\nbackend up\nwait 10"), "");
    EXPECT_TRUE(veloria::RuntimeManager::IsPaused().Value()) << "the reconnect left construction mode paused";
    // Leaving the mode is the step that has to lift the pause, so the state is read again after
    // it.
    ASSERT_EQ(Play(playtest, "tap ConstructionWindow/Window/Back\nwait 1"), "");
    EXPECT_FALSE(veloria::RuntimeManager::IsPaused().Value())
        << "leaving construction mode resumes the salon";
}

TEST(SaveDocumentScenario, DeletingTheAccountStartsTheGameOverAsANewPlayer) {
    const auto options = scenario::Options("save-account-deletion");
    veloria::Playtest playtest(options);
    ASSERT_EQ(Play(playtest, scenario::FirstSalonScript() + "wait 2"), "");
    // Gives the old player a level of progress to lose: without it, the zero experience checked at
    // the end would prove nothing.
    GainExperience();
    veloria::OnNeedsToSave::Invoke();
    ASSERT_EQ(Play(playtest, "wait 1"), "");
    // Both the ID and the path are taken before the deletion, because LocalCopy follows whoever is
    // signed in and would name the new player's file afterwards.
    const std::string old = Resolve<veloria::ICredentials>().UserID();
    const auto oldCopy = LocalCopy(playtest);
    // Without this the later check that the file is gone could pass for a file that was never
    // written.
    ASSERT_TRUE(std::filesystem::exists(oldCopy));

    ASSERT_EQ(Play(playtest, kSettings + "tap SettingsPopup/Window/Rows/DeleteAccountButton\nwait 1\n"
                                         "tap ConfirmationPopup/Window/Buttons/confirmButton\nwait 3\n"
                                         "until Marker_MainArea/Box/Sticker 20\nwait 1"),
              "")
        << "a new player's empty lot, to buy the hall on";
    const std::string now = Resolve<veloria::ICredentials>().UserID();
    EXPECT_FALSE(now.empty());
    EXPECT_NE(now, old) << "the new start signs in as a new player";
    EXPECT_FALSE(std::filesystem::exists(oldCopy)) << "the deleted player's copy is gone";
    EXPECT_EQ(veloria::PlayerData::CurrentExperience(), 0);
    EXPECT_EQ(veloria::PlayerData::CurrentLevel(), 0);
}

TEST(SaveDocumentScenario, ANewPlayersAnalyticsDateTheInstallFromTheFirstStart) {
    const auto options = scenario::Options("save-install-date");
    {
        // The inner block ends the game before the report is read, so everything it writes on
        // closing is in the file. The options stay outside because they hold the data directory.
        veloria::Playtest playtest(options);
        ASSERT_EQ(Play(playtest, std::string(scenario::kOpening) + "wait 3"), "");
    }
    std::ifstream in(options.game.dataDir / "reports" / "analytics.jsonl");
    std::string line;
    int events = 0;
    // Each line is one JSON event. Events without days_since_install are passed over, but a line
    // that does not parse fails the test.
    while (std::getline(in, line)) {
        const auto event = engine::ParseJson(line);
        ASSERT_TRUE(event) << line;
        const engine::JsonValue* parameters = event->Find("parameters");
        const engine::JsonValue* days = parameters ? parameters->Find("days_since_install") : nullptr;
        if (!days) continue;
        ++events;
        EXPECT_EQ(days->AsInt64(), 0) << line;
        // The virtual clock starts on 15 January 2027.
        EXPECT_EQ(parameters->Find("install_dt")->AsString()->substr(0, 10), "2027-01-15") << line;
    }
    // A missing report, or one where no event carries the install age, would skip every check in
    // the loop; this makes such a run fail.
    EXPECT_GT(events, 0);
}
