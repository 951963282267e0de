/*
 * Loads the listed skins one after another and starts the whole list over until a pass succeeds.
 * InitializeSystem drives the passes, LoadAll makes one and WaitForRetry holds until the player
 * confirms; the progress counts sit in process-wide state because GetProgress is static. Inject
 * has to come first, as its pointers are used unchecked.
 */
#include "game/startup/skins/remote_resources_loader.h"

#include "engine/core/process_state.h"
#include "engine/tasks/scheduler.h"
#include "game/framework/localization/localize.h"
#include "game/framework/seams/i_connection_checker.h"
#include "game/framework/states/i_loading_screen.h"
#include "game/startup/skins/rig_loader.h"

#include <fmt/format.h>

#include <memory>
#include <string>

namespace veloria {
namespace {

struct PackageCounts {
    std::int32_t toLoad = 0;
    std::int32_t loaded = 0;
};

PackageCounts& Counts() { return engine::Global<PackageCounts>::Get(); }

}  // namespace

void RemoteResourcesLoader::Inject(RigLoader& loader, ILoadingScreen& loadingScreen,
                                   IConnectionChecker& checker) {
    _loader = &loader;
    _loadingScreen = &loadingScreen;
    _checker = &checker;
}

float RemoteResourcesLoader::GetProgress() {
    const auto& counts = Counts();
    // Until a pass has set a total it is 0, and the division is skipped. With 3 of 4 loaded the
    // result is 0.85.
    if (counts.toLoad <= 0) return 0.1f;
    return 0.1f + static_cast<float>(counts.loaded) / static_cast<float>(counts.toLoad);
}

engine::Task<bool> RemoteResourcesLoader::InitializeSystem() {
    while (true) {
        // Reset for each pass, since a retry walks the list from its start and would otherwise
        // count skins twice.
        Counts() = {.toLoad = static_cast<std::int32_t>(_loadableRigs.size()), .loaded = 0};
        if (co_await LoadAll()) {
            _loadingScreen->UpdateTextLabel(Localize("OPENING_SALON"));
            co_return true;
        }
        _loadingScreen->UpdateTextLabel(Localize("ERROR_OCCURED"));
        co_await WaitForRetry();
    }
}

engine::Task<bool> RemoteResourcesLoader::LoadAll() {
    if (!co_await _loader->Initialize()) co_return false;
    _loader->SetInfoListener([this](const std::string& info) { _loadingScreen->UpdateTextLabel(info); });
    for (IDynamicLoadableRig* rig : _loadableRigs) {
        if (!co_await _loader->Load(*rig)) {
            _loader->SetInfoListener({});
            co_return false;
        }
        auto& counts = Counts();
        ++counts.loaded;
        _loadingScreen->UpdateTextLabel(
            fmt::format("{}{}/{}", Localize("CHECKING"), counts.loaded, counts.toLoad));
    }
    _loader->SetInfoListener({});
    co_return true;
}

engine::Task<> RemoteResourcesLoader::WaitForRetry() {
    // Shared with the notice, whose callback may run after this coroutine has been dropped.
    auto retry = std::make_shared<bool>(false);
    // One notice shows at a time: while another one holds the panel, ours is asked for again once it is free.
    while (!*retry) {
        if (_checker->IsHidden()) {
            _checker->ShowCustomNotification("UPDATE_DATA_FAIL", [checker = _checker, retry] {
                checker->HideNotification();
                *retry = true;
            });
        }
        // Gives way at least once a round; the wait after it ends on a confirm or when the panel
        // is free again.
        co_await engine::NextFrame();
        co_await engine::WaitUntil([this, retry] { return *retry || _checker->IsHidden(); });
    }
}

}  // namespace veloria
