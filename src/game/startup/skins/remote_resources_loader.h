#pragma once

#include "game/framework/states/dynamic_modules.h"

#include <cstdint>
#include <vector>

namespace veloria {

class IConnectionChecker;
class IDynamicLoadableRig;
class ILoadingScreen;
class RigLoader;

/// The main scene's start-up module that loads the remote skin of every listed character before play begins,
/// telling the loading screen what it does and how far it has come.
class RemoteResourcesLoader final : public IAsyncDynamicLoadableModule {
public:
    static constexpr std::int32_t kPriorityOrder = 1;

    void Inject(RigLoader& loader, ILoadingScreen& loadingScreen, IConnectionChecker& checker);
    /// The characters to load, in order.
    void SetLoadableRigs(std::vector<IDynamicLoadableRig*> rigs) { _loadableRigs = std::move(rigs); }

    [[nodiscard]] std::int32_t PriorityOrder() const override { return kPriorityOrder; }
    [[nodiscard]] std::string_view ModuleName() const override { return "RemoteResourcesLoader"; }
    /// Finishes only with success: after a failure it waits behind the "UPDATE_DATA_FAIL" notice, whose
    /// confirm starts the loading over.
    engine::Task<bool> InitializeSystem() override;

    /// The loading screen's bar during start-up: 0.1, then 0.1 + loaded / total (up to 1.1, shown full).
    /// The counts outlive the main scene, so a reload shows the last run's progress until this starts again.
    [[nodiscard]] static float GetProgress();

private:
    engine::Task<bool> LoadAll();
    engine::Task<> WaitForRetry();

    RigLoader* _loader = nullptr;
    ILoadingScreen* _loadingScreen = nullptr;
    IConnectionChecker* _checker = nullptr;
    std::vector<IDynamicLoadableRig*> _loadableRigs;
};

}  // namespace veloria
