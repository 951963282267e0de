/*
 * Reads the offer catalogue from JSON and lets formulas overwrite parts of a loaded offer. Loading
 * parses the text and builds one offer per list entry; an offer reads its plain fields through its
 * class description and its triggers by hand. The stored triggers serve as prototypes: an offer
 * model works on copies, so its progress does not reach the config. Formula results do reach it,
 * since they are written into the offer's own duration and rewards.
 */
#include "game/monetisation/offers/offer_config.h"

#include "engine/data/json_describe.h"
#include "game/framework/helpers/text_helpers.h"
#include "game/startup/formulas/i_formula.h"
#include "game/startup/formulas/i_formulas_container.h"
#include "game/startup/formulas/i_formulas_service.h"

#include <boost/describe/enum_to_string.hpp>

#include <algorithm>

namespace veloria {

// The described fields are read first, so later messages can name the offer. `_triggers` stays out
// of the class description because each entry must first pick its concrete type through
// `MakeOfferTrigger`. A false return can leave the offer partly filled: when entry 2 is bad,
// triggers 0 and 1 are already stored.
bool OfferConfig::Load(const engine::JsonValue& json, std::string* error) {
    engine::JsonReadError readError;
    if (!engine::ReadJsonValue(json, *this, readError)) {
        if (error) *error = "offer " + _id + ": " + readError.Text();
        return false;
    }
    if (_id.empty()) {
        if (error) *error = "an offer has no _id";
        return false;
    }
    _triggers.clear();
    const engine::JsonValue* triggers = json.Find("_triggers");
    if (!triggers || triggers->IsNull()) return true;
    const auto* list = triggers->AsArray();
    if (!list) {
        if (error) *error = "offer " + _id + ": _triggers is not a list";
        return false;
    }
    for (std::size_t i = 0; i < list->size(); ++i) {
        const engine::JsonValue& wrapper = (*list)[i];
        const engine::JsonValue* kind = wrapper.Find("Wrapper");
        const std::string* name = kind ? kind->AsString() : nullptr;
        auto trigger = name ? MakeOfferTrigger(*name) : nullptr;
        const std::string where = "offer " + _id + ": _triggers[" + std::to_string(i) + "]";
        if (!trigger) {
            if (error) *error = where + ": unknown trigger kind " + (name ? *name : std::string("(none)"));
            return false;
        }
        // A wrapper without fields, or with null ones, is accepted; the trigger keeps the values
        // it was made with.
        if (const engine::JsonValue* fields = wrapper.Find("_trigger"); fields && !fields->IsNull()) {
            if (!trigger->ReadJson(*fields)) {
                if (error) *error = where + ": the trigger's fields do not fit";
                return false;
            }
        }
        _triggers.push_back(std::move(trigger));
    }
    return true;
}

std::vector<std::unique_ptr<OfferTrigger>> OfferConfig::TriggersCopies() const {
    std::vector<std::unique_ptr<OfferTrigger>> copies;
    for (const auto& trigger : _triggers) {
        if (trigger) copies.push_back(trigger->GetCopy());
    }
    return copies;
}

// Formulas belong to an offer by name: for an offer `starter`, `Offer_starter_duration` gives the
// minutes and `Offer_starter_Soft` the amount of a Soft reward. Rewards without a formula stay as
// they are. Amounts are replaced, not scaled, so repeated calls from `OfferModel::RefreshRewards`
// do not compound.
void OfferConfig::ApplyFormulasToOffer(IFormulasService& formulas, IFormulasContainer& container) {
    const std::string prefix = "Offer_" + _id + "_";
    std::vector<IFormula*> own;
    for (IFormula* formula : container.ExistingFormulas()) {
        if (formula && formula->Id().starts_with(prefix)) own.push_back(formula);
    }
    if (std::ranges::any_of(own, [](IFormula* f) { return f->Id().ends_with("duration"); })) {
        // The formula's real result, to the nearest whole number (halves to even).
        const auto minutes = formulas.GetValueFromCompositeFormulaId(prefix + "duration", false);
        _duration = static_cast<std::int32_t>(minutes);
    }
    std::vector<RewardConfig> rewards;
    rewards.reserve(_rewards.size());
    for (const RewardConfig& reward : _rewards) {
        const std::string id =
            prefix + std::string(boost::describe::enum_to_string(reward.GetRewardType(), "None"));
        const auto found = std::ranges::find_if(own, [&](IFormula* f) { return SafeEquals(f->Id(), id); });
        if (found == own.end()) {
            rewards.push_back(reward);
            continue;
        }
        const std::int64_t amount = formulas.GetValueFromCompositeFormulaId((*found)->Id(), true);
        // Two rewards of one type look up the same id, so both get the same amount.
        rewards.emplace_back(reward.GetRewardType(), reward.Data(), reward.AdditionalData(), amount,
                             reward.DoubleData(), reward.ExclusionKey(), reward.HideInView());
    }
    _rewards = std::move(rewards);
}

// Text that does not parse or has no list leaves the old catalogue in place. After that the old
// offers are destroyed, which ends pointers handed out by `GetConfig`, and a bad entry leaves just
// the offers before it.
bool OffersServiceConfig::Load(std::string_view text, std::string* error) {
    auto json = engine::ParseJson(text, error);
    if (!json) return false;
    const engine::JsonValue* configs = json->Find("_configs");
    const auto* list = configs ? configs->AsArray() : nullptr;
    if (!list) {
        if (error) *error = "_configs is missing or not a list";
        return false;
    }
    _configs.clear();
    for (const engine::JsonValue& entry : *list) {
        auto config = std::make_unique<OfferConfig>();
        if (!config->Load(entry, error)) return false;
        _configs.push_back(std::move(config));
    }
    return true;
}

std::vector<std::string> OffersServiceConfig::AllOffers() const {
    std::vector<std::string> ids;
    ids.reserve(_configs.size());
    for (const auto& config : _configs) ids.push_back(config->Id());
    return ids;
}

OfferConfig* OffersServiceConfig::GetConfig(std::string_view id) const {
    for (const auto& config : _configs) {
        if (config->Id() == id) return config.get();
    }
    return nullptr;
}

}  // namespace veloria
