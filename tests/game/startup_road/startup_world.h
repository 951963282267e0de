/*
 * Gives a test one simulated device on which the game can be started, played and stopped
 * repeatedly over the same data folder. Start wires the services from the bottom up: platform,
 * notice panel, sign-in, database, save queue, then the bundle for the steps. Stop takes them down
 * in the opposite direction, so a restart is Stop followed by Start. PlayUntil runs frames until
 * asynchronous work shows its result. The loading screen, state machine and quit counter belong to
 * the fixture, so their records carry over between runs.
 */
#pragma once

// The start-up road over the real platform services and the embedded backend: sign-in, the notice panel built
// from its template, the cloud and local save, the save queue and the seven steps, with a loading screen and
// an application state machine that only record what they are asked.
#include "../framework_windows/windows_fixture.h"
#include "engine/core/log.h"
#include "engine/reactive/collection.h"
#include "engine/ui/label.h"
#include "fakes.h"
#include "game/framework/states/i_application_state_machine.h"
#include "game/framework/states/i_loading_screen.h"
#include "game/framework/states/i_resources_initializer.h"
#include "game/framework/windows/in_game_toast_message.h"
#include "game/startup/connectivity/connection_checker.h"
#include "game/startup/design/levels_handler.h"
#include "game/startup/entitlements/bills_data.h"
#include "game/startup/persistence/i_income_summary.h"
#include "game/startup/persistence/i_saved_part.h"
#include "game/startup/persistence/progress_serializer.h"
#include "game/startup/persistence/rdb_service.h"
#include "game/startup/persistence/saves_queue_service.h"
#include "game/startup/signin/credentials.h"
#include "game/startup/steps/startup_services.h"
#include "platform/backend_services.h"
#include "platform/desktop_device.h"
#include "platform/file_preferences.h"
#include "platform/file_writer.h"
#include "platform/services.h"
#include "support/state_machine_stub.h"

#include <chrono>
#include <deque>
#include <filesystem>
#include <memory>
#include <thread>

namespace veloria::testing {

// Keeps the latest readiness check and label and counts the tips; the progress function and
// failure keys are dropped.
class FakeLoadingScreen final : public ILoadingScreen {
public:
    void ShowLoading(std::function<bool()> isDone, std::function<float()>) override {
        done = std::move(isDone);
    }
    void UpdateTextLabel(std::string text) override { label = std::move(text); }
    void UpdateRandomLabel() override { ++tips; }
    void OnFail(const std::string&) override {}
    // Asks the stored check anew on each call, so the screen is active for as long as that check
    // answers false. Before ShowLoading there is no check and the screen is inactive.
    [[nodiscard]] bool IsActive() const override { return done && !done(); }
    std::function<bool()> done;
    std::string label;
    int tips = 0;
};

/// Holds the current state by hand; the receiver moves it to the main state as the real hand-over does.
class FakeStateMachine final : public IApplicationStateMachine, public IResourcesLoadedReceiver {
public:
    // Whatever is not `main` counts as loading, the reloading state included. States are compared
    // by address, not by name.
    [[nodiscard]] bool IsLoading() const override { return current.Value() != &main; }
    [[nodiscard]] bool IsRunningMainState() const override { return current.Value() == &main; }
    [[nodiscard]] const engine::ReadOnlyProperty<ApplicationState*>& CurrentState() const override {
        return current;
    }
    [[nodiscard]] const engine::ReactiveCollection<ApplicationState*>& AvailableStates() const override {
        return states;
    }
    void RunState(ApplicationState& state, std::vector<std::any>) override { current.Set(&state); }
    void ReloadGame() override { current.Set(&reloading); }
    engine::Task<void> OnResourcesLoaded() override {
        ++handOvers;
        current.Set(&main);
        co_return;
    }

    NamedState resources{"ResourceInitializationApplicationState"};
    NamedState main{"MainApplicationState"};
    NamedState reloading{"ReloadingApplicationState"};
    engine::Property<ApplicationState*> current{&resources};
    engine::ReactiveCollection<ApplicationState*> states;
    int handOvers = 0;

protected:
    void ReportMissingState(const char*) const override {}
    void ReportWrongState(const char*) const override {}
};

/// One device with its data folder; `Start` builds the process-wide services of one run of the game.
class StartupWorld : public WindowsTest {
protected:
    // The process id keeps parallel test processes apart and the counter keeps fixtures within one
    // process apart: in process 4242 the first two get veloria-startup-4242-1 and
    // veloria-startup-4242-2.
    StartupWorld()
        : folder(std::filesystem::temp_directory_path() /
                 ("veloria-startup-" + std::to_string(::getpid()) + "-" + std::to_string(++counter))) {
        std::filesystem::create_directories(folder);
    }
    ~StartupWorld() override {
        // Stop flushes queued writes into the folder, so it has to run before the folder is
        // removed.
        Stop();
        std::filesystem::remove_all(folder);
    }

    /// A start of the game on this device: new services over the same data folder.
    void Start(std::string backendAddress = {}) {
        std::string problem;
        platform::ServicesOptions options{folder, std::filesystem::path(VELORIA_SOURCE_DIR) / "content",
                                          std::move(backendAddress)};
        platform = platform::Services::Create(runtime.GetDispatcher(), runtime.GetClock(), options, problem);
        ASSERT_TRUE(platform) << problem;
        checker = Build("ui/connection_checker").GetComponent<ConnectionChecker>();
        ASSERT_NE(checker, nullptr);
        toast = Build("ui/toast_message").GetComponent<InGameToastMessage>();
        ASSERT_NE(toast, nullptr);
        checker->Inject(platform->Web(), *toast);
        // The database takes the credentials and the queue takes the database, which fixes the
        // order of the next three objects.
        credentials = std::make_unique<Credentials>(
            Credentials::Services{platform->GameService(), platform->Authentication(), platform->Database(),
                                  *checker, runtime.GetScheduler(), nullptr, nullptr, &platform->Device()});
        database = std::make_unique<RDBService>(RDBService::Services{platform->Database(),
                                                                     platform->Files(),
                                                                     *credentials,
                                                                     *checker,
                                                                     folder,
                                                                     "0.1.0",
                                                                     nullptr,
                                                                     &platform->Web(),
                                                                     &platform->Device(),
                                                                     {},
                                                                     &platform->Authentication()});
        saves = std::make_unique<SavesQueueService>(
            SavesQueueService::Services{runtime.GetScheduler(), *database, *checker,
                                        [this] { return &simulation; }, [this] { ++quits; }});
        // The queue depends on the credentials through the database, so the credentials can be
        // given the queue no sooner than here.
        credentials->UseSaveGate(saves.get());
        services = std::make_unique<StartupServices>(StartupServices{
            runtime.GetScheduler(), loading, *checker, *credentials, *database, *saves,
            platform->Authentication(), platform->Storage(), platform->Web(), platform->RemoteConfig(),
            platform->Device(), [this] { ++quits; }, StartupSettings{.applicationVersion = "0.1.0"}});
    }

    /// The program ends: queued file writes land, the services go, the process-wide state is reset.
    void Stop() {
        // Makes a second call do nothing, so a test may stop by hand and the destructor can still
        // call Stop. It also covers a Start that never ran or could not create the platform.
        if (!platform) return;
        services.reset();
        saves.reset();
        database.reset();
        credentials.reset();
        if (checker) checker->GetNode().Destroy();
        checker = nullptr;
        Frame();
        // The file writer is reached through the platform, so the flush must come before the
        // reset; the next Start then reads what this run saved.
        platform->Files().Flush();
        platform.reset();
        // Comes last, when the services built by Start are gone and can no longer use the
        // process-wide state.
        engine::ProcessState::ResetAll();
    }

    /// Plays frames until `condition` holds, giving background work real time; false after `seconds`.
    bool PlayUntil(const std::function<bool()>& condition, double seconds = 20) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (!condition()) {
            // Reached after a failed check, so the outcome of the last frame is judged before
            // giving up. A condition that already holds returns true without playing a frame. The
            // limit is real time, not game time.
            if (std::chrono::steady_clock::now() > end) return false;
            Frame();
            std::this_thread::sleep_for(std::chrono::microseconds(300));
        }
        return true;
    }

    // True means that the callback came within the default 20 seconds; it says nothing about the
    // account. Start must have run, or `credentials` is null.
    bool SignIn() {
        bool done = false;
        credentials->Authenticate([&done] { done = true; }, {}, true);
        return PlayUntil([&] { return done; });
    }

    /// A saved part that keeps nothing, standing for a feature the road's tests do not build.
    struct SilentPart final : ISavedPart {
        // Keeps a view and not a copy, so the text behind the name must outlive the part.
        explicit SilentPart(std::string_view member) : member(member) {}
        [[nodiscard]] std::string_view Member() const override { return member; }
        void WriteTo(SerializedInfo&) const override {}
        void ReadFrom(const SerializedInfo&) override {}
        std::string_view member;
    };

    /// A salon that earns nothing yet.
    struct NoIncome final : IIncomeSummary {
        [[nodiscard]] std::int64_t MeanCoins() const override { return 0; }
        [[nodiscard]] std::int32_t MeanExp() const override { return 0; }
    };

    /// The main scene's serializer, started as the main initialization starts it.
    ProgressSerializer& MainScene() {
        // Needs a completed Start, since the services are dereferenced below. A failed
        // initialization is reported by EXPECT, so the serializer is returned even then.
        auto& serializer = scene().CreateRoot("Main").AddComponent<ProgressSerializer>();
        serializer.Configure({*saves, *database, *credentials, *checker, levels, bills, income, nullptr,
                              &states, [] { return true; }, nullptr, [this] { ++quits; },
                              [this] {
                                  // Filled afresh on each call. Looping by reference makes the
                                  // pointers lead to the fixture's own parts and not to loop
                                  // copies.
                                  std::vector<ISavedPart*> all;
                                  for (auto& part : silentParts) all.push_back(&part);
                                  return all;
                              }});
        EXPECT_TRUE(serializer.InitializeSystem());
        return serializer;
    }

    /// Taps the notice's one button.
    void Confirm() {
        auto* button = checker->GetNode().FindDeep("ConfirmButton");
        ASSERT_NE(button, nullptr);
        Tap(*button);
    }
    [[nodiscard]] std::string NoticeText() {
        // Reads the label whether or not the notice is showing; the result is empty when the panel
        // has no node named Text.
        auto* text = checker->GetNode().FindDeep("Text");
        return text ? text->GetComponent<engine::Label>()->PlainText() : "";
    }

    static inline int counter = 0;
    std::filesystem::path folder;
    std::unique_ptr<platform::Services> platform;
    InGameToastMessage* toast = nullptr;
    ConnectionChecker* checker = nullptr;
    std::unique_ptr<Credentials> credentials;
    std::unique_ptr<RDBService> database;
    std::unique_ptr<SavesQueueService> saves;
    std::unique_ptr<StartupServices> services;
    LevelsHandler levels{{100, 250, 500, 1000, 2000}};
    BillsData bills;
    NoIncome income;
    // One part for each name the serializer lists. Nothing is added or removed later, so pointers
    // to the parts stay valid. Both PartMembers calls must give iterators into the same range.
    std::deque<SilentPart> silentParts{ProgressSerializer::PartMembers().begin(),
                                       ProgressSerializer::PartMembers().end()};
    FakeLoadingScreen loading;
    FakeStateMachine states;
    FakeRuntime simulation;
    // Raised by the queue, the services and the serializer alike, so it tells that a quit was
    // asked for but not by whom.
    int quits = 0;
};

}  // namespace veloria::testing
