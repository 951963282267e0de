/*
 * Holds what all offer triggers share: an active flag, a group number, the list of running
 * subscriptions and the JSON save format. Concrete triggers hand their subscriptions to
 * RegisterDisposable, so one Dispose ends them together. Serialize writes the virtual ToJson as
 * text and Deserialize feeds the parsed text to the virtual ReadJson, so fields added by derived
 * classes travel the same path.
 */
#include "game/monetisation/offers/offer_trigger.h"

#include "game/framework/events/app_events.h"

namespace veloria {

void OfferTrigger::Dispose() {
    for (auto& subscription : _subscriptions) subscription.Dispose();
    _subscriptions.clear();
}

bool OfferTrigger::TryHandleReward(const RewardConfig& raw, RewardConfig& reward) const {
    reward = raw;
    return false;
}

std::string OfferTrigger::GetInfo() const {
    return "Trigger " + std::string(Id()) + " (" + (_isActive.Value() ? "True" : "False") +
           "): " + GetInfoInternal();
}

OfferTrigger::Serialized OfferTrigger::Serialize() const {
    return Serialized{std::string(Id()), engine::WriteJson(ToJson())};
}

bool OfferTrigger::Deserialize(const Serialized& record) {
    auto json = engine::ParseJson(record.Data);
    return json && ReadJson(*json);
}

engine::JsonValue OfferTrigger::ToJson() const {
    engine::JsonValue json;
    json.Add("_group", engine::JsonValue(_group));
    // The flag sits one level deeper, as in {"_group":2,"_isActive":{"value":true}}, and ReadJson
    // looks for exactly this shape.
    engine::JsonValue flag;
    flag.Add("value", engine::JsonValue(_isActive.Value()));
    json.Add("_isActive", std::move(flag));
    return json;
}

bool OfferTrigger::ReadJson(const engine::JsonValue& json) {
    if (!json.IsObject()) return false;
    if (const auto* group = json.Find("_group")) {
        auto value = group->AsInt64();
        if (!value) return false;
        _group = static_cast<std::int32_t>(*value);
    }
    // A missing or non-boolean flag leaves the current one standing, whereas a non-integer group
    // fails the read.
    if (const auto* flag = json.Find("_isActive")) {
        const auto* value = flag->Find("value");
        const bool* active = value ? value->AsBool() : nullptr;
        if (active) _isActive.Set(*active);
    }
    return true;
}

void OfferTrigger::RegisterDisposable(engine::Subscription subscription) {
    _subscriptions.push_back(std::move(subscription));
}

void OfferTrigger::OnNeedsToSaveProgress() const { OnNeedsToSave::Invoke(); }

}  // namespace veloria
