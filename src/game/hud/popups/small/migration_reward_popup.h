#pragma once

#include "game/framework/windows/deferred_window.h"

#include <boost/describe/class.hpp>

#include <cstdint>
#include <functional>

namespace engine {
class Label;
}  // namespace engine

namespace veloria {

struct OnMigrationRewarded;

/// The coins and gems that a player with earlier progress is given at the end of the intro. It opens over
/// everything and closes only through its continue button.
class MigrationRewardPopup : public DeferredWindow {
public:
    static constexpr std::string_view TypeIdName = "MigrationRewardPopup";

    [[nodiscard]] const char* TypeName() const override { return "MigrationRewardPopup"; }

    void OnMigrationReward(const OnMigrationRewarded& record);

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void Collect(std::int64_t soft, std::int64_t hard, const std::function<void()>& callback);

    bool _collected = true;
    engine::Button* _continueButton = nullptr;
    engine::Label* _text = nullptr;
    engine::Label* _softReward = nullptr;
    engine::Label* _hardReward = nullptr;

    BOOST_DESCRIBE_CLASS(MigrationRewardPopup, (DeferredWindow), (), (),
                         (_continueButton, _text, _softReward, _hardReward))
};

}  // namespace veloria
