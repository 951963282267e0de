#pragma once

#include "app/installers/base_installer.h"

#include <boost/describe/class.hpp>

#include <memory>

namespace veloria {

class ChainedRewardsPopup;
struct ChainedRewardsServices;

/// Fills the main scene's container with the chained rewards sale (its design, the service, ticked here every
/// frame, its popup and its part of the save) and the piggy bank (its keeper, which the shop's record carries
/// and which fills here with the real time of every frame).
class ChainedRewardsInstaller final : public BaseInstaller, public engine::Updatable {
public:
    ChainedRewardsInstaller();
    ~ChainedRewardsInstaller() override;
    void InstallBindings(engine::Container& container) override;
    [[nodiscard]] const char* TypeName() const override { return "ChainedRewardsInstaller"; }
    void OnUpdate() override;

protected:
    void OnDestroy() override;

private:
    ChainedRewardsPopup* _popup = nullptr;
    std::unique_ptr<ChainedRewardsServices> _services;
    BOOST_DESCRIBE_CLASS(ChainedRewardsInstaller, (), (), (), (_popup))
};

}  // namespace veloria
