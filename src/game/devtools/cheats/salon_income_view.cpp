/*
 * Keeps the label on its own node in step with the salon's income per minute by subscribing to
 * that value.
 */
#include "game/devtools/cheats/salon_income_view.h"

#include "engine/core/log.h"
#include "engine/data/component_registry.h"
#include "engine/scene/node.h"
#include "engine/ui/label.h"
#include "game/framework/helpers/short_numbers.h"
#include "game/salon/model/i_salon_container.h"

namespace veloria {

VELORIA_COMPONENT(SalonIncomePerMinuteView);

void SalonIncomePerMinuteView::Inject(ISalonContainer& salonContainer) {
    auto* label = GetNode().GetComponent<engine::Label>();
    if (!label) {
        engine::log::Error("SalonIncomePerMinuteView: {} has no label", GetNode().Name());
        return;
    }
    // The subscription comes after the label check because the callback writes through the
    // captured pointer without testing it again.
    salonContainer.IncomePerMinuteValue().Subscribe(*this, [label](float income) {
        label->SetMarkup("Income per minute (<b>b</b>): <b>" + GetShortNumber(income, 1000));
    });
}

}  // namespace veloria
