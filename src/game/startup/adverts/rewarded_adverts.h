#pragma once

#include "game/framework/seams/i_rewarded_adverts.h"

namespace veloria {

/// The HUD's advert buttons as the process's advert facade serves them; without a facade every request
/// fails at once.
class RewardedAdverts final : public IRewardedAdverts {
public:
    void ShowRewarded(std::function<void()> onSuccess, std::function<void()> onFailure,
                      std::string_view placement) override;
    void ShowInterstial(std::string_view placement) override;
};

}  // namespace veloria
