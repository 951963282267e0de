#pragma once

#include <functional>
#include <string_view>

namespace veloria {

/// The rewarded-advert facade: it decides whether an advert plays, a ticket is spent or the reward comes at
/// once, and calls back on the outcome.
class IRewardedAdverts {
public:
    virtual ~IRewardedAdverts() = default;
    virtual void ShowRewarded(std::function<void()> onSuccess, std::function<void()> onFailure,
                              std::string_view placement) = 0;
    virtual void ShowInterstial(std::string_view placement) = 0;
};

}  // namespace veloria
