#pragma once

#include "app/installers/base_installer.h"

#include <boost/describe/class.hpp>

#include <memory>

namespace veloria {

class RewardWindow;
class SliderInfoWindow;
struct DailyServices;

/// Fills the main scene's container with the daily goals: the quest catalogue and the daily quests service,
/// the daily reward table, its checkpoints, the daily rewards service and its window, and their parts of the
/// save. Bound before the salon, whose installer gathers the saved parts.
class DailyInstaller final : public BaseInstaller {
public:
    DailyInstaller();
    ~DailyInstaller() override;
    void InstallBindings(engine::Container& container) override;
    [[nodiscard]] const char* TypeName() const override { return "DailyInstaller"; }

protected:
    void OnDestroy() override;

private:
    RewardWindow* _rewardWindow = nullptr;
    SliderInfoWindow* _sliderInfoWindow = nullptr;
    std::unique_ptr<DailyServices> _services;
    BOOST_DESCRIBE_CLASS(DailyInstaller, (), (), (), (_rewardWindow, _sliderInfoWindow))
};

}  // namespace veloria
