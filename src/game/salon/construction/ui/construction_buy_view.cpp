/*
 * Fills the buy bubble's labels: Open writes the name and build time, ShowCost the price, and a
 * label that is not bound is skipped. CostText is static and touches no label, so other markers
 * can build the same price text.
 */
#include "game/salon/construction/ui/construction_buy_view.h"

#include "engine/data/component_registry.h"
#include "engine/ui/label.h"
#include "game/framework/helpers/short_numbers.h"
#include "game/framework/helpers/time_texts.h"

#include <cctype>

namespace veloria {

VELORIA_COMPONENT(ConstructionBuyView);

std::string ConstructionBuyView::CostText(std::int64_t cost, const Translate& translate,
                                          std::string_view alertColor) {
    std::string price;
    if (cost <= 0) {
        price = translate("FREE");
        // A plain char may be negative for non-ASCII bytes, which tolower must not receive, hence
        // the unsigned cast.
        for (char& c : price) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    } else {
        price = GetShortNumber(cost, 1000);
    }
    std::string words = translate("BUILD") + " " + price;
    if (!alertColor.empty()) words = "<color=" + std::string(alertColor) + ">" + words + "</color>";
    return words + " <sprite=1>";
}

void ConstructionBuyView::Open(const std::string& title, std::int32_t seconds, const Translate& translate) {
    if (_title) _title->SetText(title);
    if (_constructionTime) {
        // Zero or negative seconds write an empty string, which clears the time a previous Open
        // left on the label.
        _constructionTime->SetMarkup(
            seconds > 0
                ? translate("BUILD_TIME") + " " +
                      SecondsToFormattedTime(seconds, {.show = true, .spriteIndex = 2, .sizePercent = 100})
                : std::string());
    }
}

void ConstructionBuyView::ShowCost(std::int64_t cost, const Translate& translate) {
    if (_cost) _cost->SetMarkup(CostText(cost, translate));
}

}  // namespace veloria
