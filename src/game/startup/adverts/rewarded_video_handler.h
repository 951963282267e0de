#pragma once

#include <functional>
#include <string>

namespace veloria {

/// The advertising handler's side of a rewarded video, as the advert facade drives it: the placement, then
/// the callbacks, then the show. The success callback runs once the video has both finished and closed.
class IRewardedVideoHandler {
public:
    virtual ~IRewardedVideoHandler() = default;
    virtual IRewardedVideoHandler& SetPlacement(std::string placement) = 0;
    virtual IRewardedVideoHandler& SetCallBacks(std::function<void()> onSuccess,
                                                std::function<void()> onFail) = 0;
    virtual void ShowRewardedVideo() = 0;
};

}  // namespace veloria
