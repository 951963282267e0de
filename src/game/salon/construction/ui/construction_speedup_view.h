#pragma once

#include "engine/reactive/subscription.h"
#include "engine/scene/component.h"

#include <boost/describe/class.hpp>

#include <functional>

namespace engine {
class Button;
class Image;
class Label;
}  // namespace engine

namespace veloria {

class AdsButton;
class IConstructable;
class ISalonContainer;

/// The bubble over a build in progress that finishes it sooner: an advert takes time off, gems finish it.
/// It shows the time left and the share built, and the advert button says how much an advert saves.
class ConstructionSpeedupView : public engine::Component {
public:
    [[nodiscard]] const char* TypeName() const override { return "ConstructionSpeedupView"; }

    /// Opens over `constructable` while it is being built; otherwise stays closed and answers false.
    bool Open(IConstructable& constructable, ISalonContainer& salon, std::string title,
              std::function<void()> byAdvert, std::function<void()> byGems);
    void Hide();
    [[nodiscard]] bool IsShown() const;
    /// The button that finishes the build for gems.
    [[nodiscard]] engine::Button* GemsButton() const { return _speedupByHardButton; }

protected:
    void OnDisable() override { _compositeDisposable.Dispose(); }

private:
    engine::Label* _title = nullptr;
    engine::Label* _speedupByHardText = nullptr;
    AdsButton* _speedupByAdsButton = nullptr;
    engine::Button* _speedupByHardButton = nullptr;
    engine::Image* _slider = nullptr;
    engine::Label* _timerText = nullptr;
    engine::Subscription _compositeDisposable;
    engine::Subscription _hardPressed;
    bool _advertsBound = false;
    BOOST_DESCRIBE_CLASS(ConstructionSpeedupView, (), (), (),
                         (_title, _speedupByHardText, _speedupByAdsButton, _speedupByHardButton, _slider,
                          _timerText))
};

}  // namespace veloria
