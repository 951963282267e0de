#pragma once

#include "engine/inject/container.h"
#include "engine/scene/component.h"

#include <boost/describe/class.hpp>

#include <cstdint>

namespace engine {
class Label;
class RectTransform;
}  // namespace engine

namespace veloria {

class IFeaturesAvailabilityService;
class NotificationsObserver;

/// The badge on the HUD's shop button: the number of lootboxes waiting there once influencers are open, or
/// the free marker. The unseen-item service decides when it shows:
///     <ShopHUDNotificator numberText="count" freeNotificator="free" numberNotificator="number"/>
class ShopHUDNotificator final : public engine::Component {
public:
    [[nodiscard]] const char* TypeName() const override { return "ShopHUDNotificator"; }
    // Both absent in the HUD gallery, which shows the bar without the game's services.
    void Inject(engine::Optional<IFeaturesAvailabilityService> features,
                engine::Optional<NotificationsObserver> observer) {
        _featureAvailabilityService = features;
        _observer = observer;
    }

    /// The free marker for none, the number marker for some (while influencers are open); the number is
    /// written either way.
    void ActivateNotificator(std::int32_t lootboxes);
    void HideNotificator();

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    engine::Optional<IFeaturesAvailabilityService> _featureAvailabilityService;
    engine::Optional<NotificationsObserver> _observer;
    engine::Label* _numberText = nullptr;
    engine::RectTransform* _freeNotificator = nullptr;
    engine::RectTransform* _numberNotificator = nullptr;
    BOOST_DESCRIBE_CLASS(ShopHUDNotificator, (), (), (), (_numberText, _freeNotificator, _numberNotificator))
};

}  // namespace veloria
