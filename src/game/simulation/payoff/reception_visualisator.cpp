/*
 * Answers each customer payment event with two currency flights, soft coins and experience, that
 * share a start point and particle count but differ in speed. The payment's own data is not read,
 * so its size does not change the effect.
 */
#include "game/simulation/payoff/reception_visualisator.h"

#include "engine/scene/node.h"
#include "game/framework/events/events_holder.h"
#include "game/framework/events/simulation_events.h"
#include "game/framework/rewards/reward_type.h"
#include "game/hud/flights/currencies_animations_controller.h"
#include "game/simulation/stations/hud_point.h"

namespace veloria {

void ReceptionVisualisator::OnCreate() {
    EventsHolder<OnCustomerPaidOff>::Subscribe(*this,
                                               [this](const OnCustomerPaidOff& paid) { OnPaid(paid); });
}

void ReceptionVisualisator::OnPaid(const OnCustomerPaidOff&) {
    auto* flights = CurrenciesAnimationsController::Instance();
    const auto start = HudPointOf(GetNode());
    // Without a controller or a start point, no flight is played.
    if (flights == nullptr || !start) return;
    flights->Play(CurrencyType::Soft, *start, true, kScale, kParticles, 0, kCoinsSpeed, false);
    flights->Play(CurrencyType::Exp, *start, true, kScale, kParticles, 0, kExperienceSpeed, false);
}

}  // namespace veloria
