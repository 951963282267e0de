/*
 * Plays a staged start-up on the loading screen found in the loaded scenes. OnCreate first injects
 * the screen from a private container of gallery services, then subscribes the button on its own
 * node. A tap notes the real time, hands the screen a closing condition and a progress function
 * that both measure from that moment, and starts a task that changes the status text and ends on a
 * failure. The task and the two functions share nothing but the screen and the clock, so the
 * failure does not stop the bar.
 */
#include "game/devtools/gallery/loading_screen_demo.h"

#include "engine/core/log.h"
#include "engine/data/component_registry.h"
#include "engine/inject/container.h"
#include "engine/scene/node.h"
#include "engine/scene/runtime.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"
#include "engine/tasks/scheduler.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "game/devtools/gallery/gallery_services.h"
#include "game/startup/loading/loading_screen.h"
#include "platform/desktop_device.h"
#include "platform/memory_preferences.h"
#include "platform/services.h"

namespace veloria {

VELORIA_COMPONENT(LoadingScreenDemo);

// The container is declared last and so destroyed first, while the instances bound into it still
// exist.
struct LoadingScreenDemo::StandIns {
    GalleryAccount account;
    GalleryConnection connection;
    GalleryPush push;
    platform::MemoryPreferences preferences;
    engine::Container container;
};

// Both are defaulted here because the unique_ptr member can only destroy StandIns where that type
// is complete.
LoadingScreenDemo::LoadingScreenDemo() = default;
LoadingScreenDemo::~LoadingScreenDemo() = default;

void LoadingScreenDemo::Wire(LoadingScreen& screen) {
    _standIns = std::make_unique<StandIns>();
    engine::Container& container = _standIns->container;
    container.Bind<engine::SceneManager>().FromInstance(GetRuntime().GetScenes());
    container.Bind<GalleryAccount>().As<ICredentials>().FromInstance(_standIns->account);
    container.Bind<GalleryConnection>().As<IConnectionChecker>().FromInstance(_standIns->connection);
    container.Bind<GalleryPush>().As<platform::IPushMessaging>().FromInstance(_standIns->push);
    container.Bind<platform::MemoryPreferences>().As<platform::IPreferences>().FromInstance(
        _standIns->preferences);
    // Without platform services nothing is bound for IDevice. If that leaves the screen
    // unresolved, the catch below deals with it.
    if (auto* services = GetRuntime().Find<platform::Services>())
        container.Bind<platform::DesktopDevice>().As<platform::IDevice>().FromInstance(services->Device());
    container.Build();
    try {
        container.Inject(screen);
    } catch (const engine::ResolveError& error) {
        engine::log::Error("The gallery cannot wire its loading screen: {}", error.what());
        screen.GetNode().SetActive(false);
    }
}

void LoadingScreenDemo::OnCreate() {
    // The scene builds the screen before this button, so it is wired before either starts.
    if (LoadingScreen* screen = FindScreen()) Wire(*screen);
    auto* button = GetNode().GetComponent<engine::Button>();
    if (!button) return;
    button->Clicked.Subscribe(*this, [this] {
        LoadingScreen* screen = FindScreen();
        if (!screen) return engine::log::Error("The gallery has no loading screen");
        const auto& time = GetRuntime().GetScheduler().GetTime();
        _startedAt = time.RealNow();
        auto elapsed = [this, &time] { return time.RealNow() - _startedAt; };
        // The closing condition holds at 9 seconds, while the progress reaches 1 at 9 - 2 = 7, so
        // the bar is full for the last two.
        screen->ShowLoading([elapsed] { return elapsed() >= kSeconds; },
                            [elapsed] { return static_cast<float>(elapsed() / (kSeconds - 2)); });
        // The lambda captures nothing: its temporary is gone once the task first suspends, whereas
        // parameters live on in the coroutine frame.
        StartTask([](LoadingScreenDemo& self, LoadingScreen& screen) -> engine::Task<> {
            // The last child is kept for the failure. With four labels, child 0 shows at 0 s,
            // child 1 at 2.5 s and child 3 at 5 s; child 2 is not used.
            for (std::size_t tip = 0; tip + 1 < self._texts->GetNode().Children().size() && tip < 2; ++tip) {
                screen.UpdateTextLabel(self.TextOf(tip));
                co_await engine::Delay(engine::Seconds(2.5f));
            }
            screen.OnFail("UPDATE_DATA_FAIL");
            screen.UpdateTextLabel(self.TextOf(self._texts->GetNode().Children().size() - 1));
        }(*this, *screen));
    });
}

// An index past the end or a child without a label gives an empty string.
std::string LoadingScreenDemo::TextOf(std::size_t index) const {
    const auto& children = _texts->GetNode().Children();
    if (index >= children.size()) return {};
    auto* label = children[index]->GetComponent<engine::Label>();
    return label ? label->PlainText() : std::string();
}

LoadingScreen* LoadingScreenDemo::FindScreen() const {
    for (engine::Scene* scene : GetRuntime().GetScenes().Loaded())
        for (const auto& root : scene->Roots())
            if (auto* screen = root->GetComponent<LoadingScreen>()) return screen;
    return nullptr;
}

}  // namespace veloria
