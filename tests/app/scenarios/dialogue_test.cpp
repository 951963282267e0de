// A to-do list's start dialogue in the real game, played by taps over the grown salon: lines, names typed by
// the player shown as they are, a camera move the dialogue waits for, answers, skipping, and the game given
// back as it was.
#include "level_up_script.h"
#include "scenario.h"

#include "engine/audio/music_channel.h"
#include "engine/core/log.h"
#include "engine/graphics/camera.h"
#include "engine/scene/node.h"
#include "engine/scene/runtime.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "game/framework/events/app_events.h"
#include "game/framework/events/events_holder.h"
#include "game/framework/events/goal_events.h"
#include "game/goals/todo/to_do_list.h"
#include "game/goals/todo/to_do_lists_collection.h"
#include "game/hud/sound/sound_manager.h"
#include "game/simulation/runtime/runtime_manager.h"
#include "game/startup/loading/loading_screen.h"
#include "game/startup/persistence/progress_serializer.h"
#include "game/startup/player/player_data.h"
#include "game/tutorial/dialogue/dialogue_runner.h"
#include "game/tutorial/dialogue/dialogue_ui.h"
#include "to_do_script.h"

#include <gtest/gtest.h>

namespace {

engine::Node* FindNode(veloria::Playtest& playtest, std::string_view name) {
    for (engine::Scene* scene : playtest.GetApplication().GetRuntime().GetScenes().Loaded())
        for (engine::Canvas* canvas : scene->FindComponents<engine::Canvas>(true))
            if (canvas->GetNode().Name() == name) return &canvas->GetNode();
    for (engine::Scene* scene : playtest.GetApplication().GetRuntime().GetScenes().Loaded())
        for (const auto& node : scene->Roots())
            if (node->Name() == name) return node.get();
    return nullptr;
}

/// What a dialogue must leave as it found it.
struct GameState {
    float zoom = 0;
    engine::Vec2 camera;
    bool hud = false;
    bool customers = false;
    bool employees = false;
    bool paused = false;
    double timeScale = 0;
    bool music = false;
    bool operator==(const GameState&) const = default;
};

GameState Capture(veloria::Playtest& playtest) {
    GameState state;
    for (engine::Scene* scene : playtest.GetApplication().GetRuntime().GetScenes().Loaded())
        for (engine::Camera* camera : scene->FindComponents<engine::Camera>(true))
            if (camera->GetNode().Name() == "mainCam") {
                state.zoom = camera->OrthographicSize();
                state.camera = camera->GetNode().WorldPosition();
            }
    if (auto* hud = FindNode(playtest, "HUD")) state.hud = hud->GetComponent<engine::Canvas>()->Enabled();
    if (auto* customers = FindNode(playtest, "Customers")) state.customers = customers->ActiveSelf();
    if (auto* employees = FindNode(playtest, "Employees")) state.employees = employees->ActiveSelf();
    state.paused = veloria::RuntimeManager::IsPaused().Value();
    state.timeScale = playtest.GetApplication().GetRuntime().GetTime().TimeScale();
    if (auto* sound = veloria::SoundManager::Instance())
        if (auto* music = sound->GetMusicChannel()) state.music = music->IsPlaying();
    return state;
}

/// The text of the last shown label whose path ends so (the newest bubble's), or of the first.
std::string ShownText(veloria::Playtest& playtest, std::string_view pathEnd, bool first = false) {
    std::string text;
    for (const auto& item : playtest.Screen())
        if (item.path.ends_with(pathEnd) && !item.text.empty()) {
            text = item.text;
            if (first) break;
        }
    return text;
}

/// Where the scenario's pictures go, to look at after a run.
std::string Picture(std::string_view name) {
    return (std::filesystem::temp_directory_path() / ("veloria-dialogue-" + std::string(name) + ".png"))
        .string();
}

class DialogueScenario : public ::testing::Test {
protected:
    void Start(std::string_view name, const char* locale = "en") {
        auto options = scenario::Options(name);
        options.game.locale = locale;
        dataDir = options.game.dataDir;
        playtest = std::make_unique<veloria::Playtest>(options);
        // Pictures are taken on the way: the drawing starts before the game does.
        ASSERT_EQ(scenario::Play(*playtest, "shot " + Picture("start")), "");
        std::string error;
        ASSERT_TRUE(playtest->StartFromSave(
            scenario::EditedGrownSalon(std::string(name), [](std::string&) {}), error))
            << error;
        // The grown salon takes a while to load: play on until the loading screen has gone.
        for (int i = 0; i < 120; ++i) {
            ASSERT_EQ(scenario::Play(*playtest, "wait 0.5"), "");
            auto* loading = scenario::FindComponent<veloria::LoadingScreen>(*playtest);
            if (veloria::ProgressSerializer::IsReady().Value() && (!loading || !loading->IsActive())) break;
        }
        ASSERT_EQ(scenario::Play(*playtest, "wait 2"), "");
        scenario::CloseGreetings(*playtest);
        ASSERT_EQ(scenario::Play(*playtest, "wait 2"), "");
        runner = scenario::FindComponent<veloria::DialogueRunner>(*playtest);
        ASSERT_NE(runner, nullptr);
        list.ID = "DIALOGUE_TEST";
        list.SetFlags(true, false, false);
        list.StartDialogue = "SampleDialogue";
    }
    void TakeList() {
        veloria::EventsHolder<veloria::OnToDoListTaken>::Invoke({&list});
        ASSERT_EQ(scenario::Play(*playtest, "wait 1"), "");
    }

    /// The time of the newest save file in the data folder.
    std::filesystem::file_time_type LastSave() const {
        auto newest = std::filesystem::file_time_type::min();
        for (const auto& entry : std::filesystem::directory_iterator(dataDir))
            if (entry.path().extension() == ".sv") newest = std::max(newest, entry.last_write_time());
        return newest;
    }

    /// Plays on until a save newer than `since` is written; false when none comes within 20 s.
    bool SavedAfter(std::filesystem::file_time_type since) {
        for (int i = 0; i < 40; ++i) {
            if (LastSave() > since) return true;
            if (!scenario::Play(*playtest, "wait 0.5").empty()) return false;
        }
        return LastSave() > since;
    }

    std::filesystem::path dataDir;
    std::unique_ptr<veloria::Playtest> playtest;
    veloria::DialogueRunner* runner = nullptr;
    veloria::ToDoList list;
};

/// A tap once the line has been typed out.
constexpr const char* kTap = "wait 1.5\ntap 270 640\nwait 0.5";
/// The first answer button.
constexpr const char* kAnswer = "DialogueScreen/Responses/Answers/AnswerButton";

}  // namespace

TEST_F(DialogueScenario, AListsStartDialogueIsPlayedByTapsAndTheGameComesBackAsItWas) {
    Start("dialogue");
    const auto errorsBefore = engine::log::ErrorCount();
    // Names that hold placeholders and markup of their own, as an edited save may give them.
    veloria::PlayerData::SetName("[var name]");
    veloria::PlayerData::SetSalonName("<b>Rosy</b> [var");
    veloria::PlayerData::SetPetName("Tom{i}");
    int saves = 0;
    engine::Owner listener;
    veloria::EventsHolder<veloria::OnStartEpisode>::Subscribe(
        listener, std::function([&](const veloria::OnStartEpisode&) { ++saves; }));
    veloria::EventsHolder<veloria::OnEndEpisode>::Subscribe(
        listener, std::function([&](const veloria::OnEndEpisode&) { ++saves; }));
    const GameState before = Capture(*playtest);

    TakeList();
    ASSERT_TRUE(veloria::DialogueRunner::IsRunning());
    const GameState during = Capture(*playtest);
    EXPECT_FALSE(during.hud) << "the HUD is hidden";
    EXPECT_FALSE(during.customers);
    EXPECT_FALSE(during.employees);
    EXPECT_EQ(during.zoom, 25);
    EXPECT_EQ(runner->CurrentNode()->nodeId, 1);
    ASSERT_EQ(scenario::Play(*playtest, "shot " + Picture("1")), "");

    ASSERT_EQ(scenario::Play(*playtest, kTap), "");
    EXPECT_EQ(runner->CurrentNode()->nodeId, 2);
    ASSERT_EQ(scenario::Play(*playtest, kTap), "");
    ASSERT_EQ(runner->CurrentNode()->nodeId, 3);
    ASSERT_EQ(scenario::Play(*playtest, "wait 1.5"), "");
    // The names are shown as typed: not read as placeholders or markup.
    bool found = false;
    for (const auto& item : playtest->Screen())
        if (item.text.find("stretches on the counter") != std::string::npos) {
            found = true;
            EXPECT_EQ(item.text, "Tom{i} stretches on the counter of <b>Rosy</b> [var.");
        }
    EXPECT_TRUE(found) << "the narrator's line is on screen";
    ASSERT_EQ(scenario::Play(*playtest, "shot " + Picture("2")), "");

    // The camera glides to the reception with the panels away; taps meanwhile only speed the scene up.
    ASSERT_EQ(scenario::Play(*playtest, "wait 1.5\ntap 270 640\nwait 0.1"), "");
    EXPECT_EQ(runner->CurrentNode()->nodeId, 4);
    ASSERT_EQ(scenario::Play(*playtest, "tap 270 640\nwait 0.1"), "");
    EXPECT_EQ(playtest->GetApplication().GetRuntime().GetTime().TimeScale(), 8)
        << "a tap speeds the scene up";
    for (int i = 0; i < 40 && runner->CurrentNode()->nodeId != 5; ++i)
        ASSERT_EQ(scenario::Play(*playtest, "wait 0.1"), "");
    ASSERT_EQ(runner->CurrentNode()->nodeId, 5) << "the line after the camera's move";
    EXPECT_EQ(playtest->GetApplication().GetRuntime().GetTime().TimeScale(), 1)
        << "the line brings time back";
    // A tap while the line is typed shows it whole; the next one goes on.
    ASSERT_EQ(scenario::Play(*playtest, "tap 270 640\nwait 0.1"), "");
    EXPECT_EQ(runner->CurrentNode()->nodeId, 5);
    EXPECT_TRUE(runner->OfferedAnswers().empty());
    EXPECT_EQ(ShownText(*playtest, "Player/playerText"), "Shall we open the doors, [var name]?");
    ASSERT_EQ(scenario::Play(*playtest, kTap), "");
    ASSERT_EQ(scenario::Play(*playtest, std::string("until ") + kAnswer + " 5\nwait 0.5"), "");
    EXPECT_EQ(runner->OfferedAnswers().size(), 2u);
    EXPECT_EQ(ShownText(*playtest, kAnswer + std::string("/label"), true), "Let's go!");
    ASSERT_EQ(scenario::Play(*playtest, "shot " + Picture("3")), "");

    ASSERT_EQ(scenario::Play(*playtest, std::string("tap ") + kAnswer + "\nwait 0.5"), "");
    EXPECT_EQ(runner->CurrentNode()->nodeId, 6);
    ASSERT_EQ(scenario::Play(*playtest, kTap), "");
    EXPECT_EQ(runner->CurrentNode()->nodeId, 8);
    ASSERT_EQ(scenario::Play(*playtest, kTap), "");
    ASSERT_EQ(scenario::Play(*playtest, "until DialogueScreen/Responses/EndButton 5\nshot " + Picture("4")),
              "");
    ASSERT_EQ(scenario::Play(*playtest, "tap DialogueScreen/Responses/EndButton\nwait 0.3"), "");
    ASSERT_EQ(scenario::Play(*playtest, "shot " + Picture("5") + "\nwait 2"), "");
    EXPECT_FALSE(veloria::DialogueRunner::IsRunning());
    EXPECT_EQ(saves, 2) << "the episode's start and end each save";
    const GameState after = Capture(*playtest);
    EXPECT_EQ(after.zoom, before.zoom);
    EXPECT_EQ(after.camera, before.camera);
    EXPECT_EQ(after, before);

    // Again, skipped this time: the rest is logged at once and the end button closes it the same way.
    TakeList();
    ASSERT_TRUE(veloria::DialogueRunner::IsRunning());
    ASSERT_EQ(scenario::Play(*playtest, "tap DialogueScreen/SkipButton\nwait 0.5"), "");
    EXPECT_EQ(runner->CurrentNode()->nodeId, 8) << "the first answer is taken on the way";
    ASSERT_EQ(scenario::Play(*playtest, "tap DialogueScreen/Responses/EndButton\nwait 2"), "");
    EXPECT_FALSE(veloria::DialogueRunner::IsRunning());
    EXPECT_EQ(Capture(*playtest), before);
    EXPECT_EQ(engine::log::ErrorCount(), errorsBefore);
}

TEST_F(DialogueScenario, AnEpisodesEndShowsItsScreenInTheLanguageOfThePlayerAndSavesTheGame) {
    Start("episode", "ru");
    const auto errorsBefore = engine::log::ErrorCount();
    auto& lists = scenario::MainContainer(*playtest)->Resolve<veloria::ToDoListsCollection>();
    veloria::ToDoList* ending = lists.FindList("TODOLIST_22");
    ASSERT_NE(ending, nullptr);
    ASSERT_TRUE(ending->HasEndDialogue());
    ASSERT_EQ(ending->EndDialogue, "EpisodeTwo");
    const auto savedBefore = LastSave();
    ASSERT_EQ(scenario::Play(*playtest, "wait 1.2"), "");  // file times are coarse

    veloria::EventsHolder<veloria::OnToDoListCompleted>::Invoke({ending});
    ASSERT_TRUE(veloria::DialogueRunner::IsRunning());
    EXPECT_TRUE(SavedAfter(savedBefore)) << "the episode's start is saved";
    ASSERT_EQ(scenario::Play(*playtest, "shot " + Picture("ru-1")), "");
    // Line by line to the episode's end screen.
    for (int i = 0;
         i < 20 && !scenario::FindShown(playtest->Screen(), "EpisodeEnd/EpisodeEndScreen/Continue"); ++i)
        ASSERT_EQ(scenario::Play(*playtest, kTap), "");
    ASSERT_TRUE(scenario::FindShown(playtest->Screen(), "EpisodeEnd/EpisodeEndScreen/Continue"));
    EXPECT_EQ(ShownText(*playtest, "congratulation"),
              veloria::EpisodeEndScreen::CongratulationText(veloria::PlayerData::CurrentLevel()));
    ASSERT_EQ(scenario::Play(*playtest, "wait 2\nshot " + Picture("ru-episode")), "");
    ASSERT_EQ(scenario::Play(*playtest, "tap EpisodeEnd/EpisodeEndScreen/Continue\nwait 2"), "");
    EXPECT_EQ(runner->CurrentNode()->nodeId, 8)
        << "the dialogue goes on once the player leaves the end screen";
    ASSERT_EQ(scenario::Play(*playtest, "shot " + Picture("ru-2") + "\n" + kTap), "");
    ASSERT_EQ(
        scenario::Play(*playtest, "until DialogueScreen/Responses/EndButton 5\nshot " + Picture("ru-3")), "");
    const auto savedAtStart = LastSave();
    ASSERT_EQ(scenario::Play(*playtest, "wait 1.2\ntap DialogueScreen/Responses/EndButton\nwait 3"), "");
    EXPECT_FALSE(veloria::DialogueRunner::IsRunning());
    EXPECT_TRUE(SavedAfter(savedAtStart)) << "the episode's end is saved";
    EXPECT_EQ(engine::log::ErrorCount(), errorsBefore);
}
