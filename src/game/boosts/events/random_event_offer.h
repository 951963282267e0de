#pragma once

#include "engine/scene/component.h"

#include <boost/describe/class.hpp>

namespace veloria {

class BonusButton;
class CardsUI;
class IDayNightService;
class IRandomEventsService;
struct OnRandomEventDropped;

/// Puts the top panel's random-event button up when an event drops and takes it down at night; a tap opens
/// the event's cards. Whenever the button goes, the countdown to the next event begins.
class RandomEventOffer final : public engine::Component {
public:
    [[nodiscard]] const char* TypeName() const override { return "RandomEventOffer"; }
    void Inject(IRandomEventsService& events, IDayNightService& dayNight, CardsUI& cards);

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    void OnEventDropped(const OnRandomEventDropped& record);
    void SetShown(bool shown);

    IRandomEventsService* _randomEventsService = nullptr;
    IDayNightService* _dayNightService = nullptr;
    CardsUI* _randomEventPopup = nullptr;
    BonusButton* _randomEventButton = nullptr;
    BOOST_DESCRIBE_CLASS(RandomEventOffer, (), (), (), (_randomEventButton))
};

}  // namespace veloria
