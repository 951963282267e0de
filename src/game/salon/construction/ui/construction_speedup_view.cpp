/*
 * Opens a bubble over a running build and keeps it current from the build's time left, while its
 * buttons offer to shorten the wait. Open hands the caller's callbacks to the buttons and
 * subscribes to the countdown; each value it delivers redraws the timer, the bar, the advert's
 * saving and the gem price. That subscription refers to the constructable and salon given to Open,
 * so both have to outlive it; Hide, disabling the component or the next successful Open ends it.
 */
#include "game/salon/construction/ui/construction_speedup_view.h"

#include "engine/data/component_registry.h"
#include "engine/inject/container.h"
#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/framework/inject/static_dependencies_resolver.h"
#include "game/framework/localization/localize.h"
#include "game/framework/seams/i_rewarded_adverts.h"
#include "game/hud/ads_button/ads_button.h"
#include "game/salon/construction/ui/construction_time_slider.h"
#include "game/salon/equipment/constructable.h"
#include "game/salon/model/i_salon_container.h"
#include "game/startup/features/i_features_availability_service.h"
#include "game/startup/player/i_bills_data.h"

#include <fmt/format.h>

namespace veloria {

VELORIA_COMPONENT(ConstructionSpeedupView);

bool ConstructionSpeedupView::IsShown() const { return GetNode().ActiveSelf(); }

bool ConstructionSpeedupView::Open(IConstructable& constructable, ISalonContainer& salon, std::string title,
                                   std::function<void()> byAdvert, std::function<void()> byGems) {
    // Without a running build there is no countdown to follow, so a bubble still open from an
    // earlier call is closed too.
    if (!constructable.IsConstructing()) {
        Hide();
        return false;
    }
    // Read once and captured by value: the bar divides by this total until the next Open, while
    // the advert's saving and the gem price are asked of the salon again on each value.
    const std::int32_t total = salon.GetConstructionTime(constructable);
    GetNode().SetActive(true);
    if (_title) _title->SetText(title);
    if (_speedupByAdsButton) {
        // The bubble is made from its template while the game runs, so its advert button is given the
        // scene's services here.
        if (!_advertsBound) {
            if (engine::Container* container = StaticDependenciesResolver::DiContainer())
                container->Inject(*_speedupByAdsButton);
            _advertsBound = true;
        }
        _speedupByAdsButton->Setup(std::move(byAdvert), Localize("COMPLETE"), "construction_speedup");
    }
    _hardPressed.Dispose();
    if (_speedupByHardButton)
        _hardPressed = _speedupByHardButton->Clicked.Subscribe(*this, std::move(byGems));
    _compositeDisposable.Dispose();
    _compositeDisposable = constructable.StateLeftTime().Subscribe(*this, [this, &constructable, &salon,
                                                                           total](const std::int32_t& left) {
        // Both slider helpers count a negative time as 0, so the -1 of a stopped timer shows no
        // time left and a full bar.
        if (_timerText) _timerText->SetMarkup(ConstructionTimeSlider::LeftText(left));
        if (_slider) _slider->SetFillAmount(ConstructionTimeSlider::ElapsedShare(left, total));
        if (_speedupByAdsButton)
            _speedupByAdsButton->SetLeftTimeToSpeedup(left,
                                                      salon.GetConstructionSpeedupTimeByAdv(constructable));
        if (_speedupByHardText)
            _speedupByHardText->SetMarkup(fmt::format("{}\n<sprite=0> {}", Localize("COMPLETE"),
                                                      salon.GetConstructionSpeedupHardCost(constructable)));
    });
    return true;
}

void ConstructionSpeedupView::Hide() {
    _compositeDisposable.Dispose();
    GetNode().SetActive(false);
}

}  // namespace veloria
