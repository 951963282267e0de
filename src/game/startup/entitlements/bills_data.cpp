#include "game/startup/entitlements/bills_data.h"

#include "engine/core/log.h"
#include "game/framework/events/reward_events.h"
#include "game/framework/rewards/reward_config.h"
#include "game/startup/features/features_availability_service.h"
#include "platform/store.h"

#include <algorithm>
#include <cstdint>

namespace veloria {

bool BillsData::HasPremium() const {
    // A running subscription is premium for as long as the store says so; the stored fields stay as bought.
    if (_store && (_store->IsSubscriptionActive(std::string(PremiumSub)) ||
                   _store->IsSubscriptionActive(std::string(PremiumSubTrial))))
        return true;
    return _isAdsFree && _maxIdleMinutes >= 600 && _softMultiplier == 2.0f && _experienceMultiplier == 2.0f;
}

bool BillsData::StoreReportsPurchased(std::string_view productId) const {
    if (!_store) return true;
    const platform::Product* product = _store->FindProduct(std::string(productId));
    // A consumable is owned only in the moment it is bought, which is when it is handed here.
    if (product && product->type == platform::ProductType::Consumable) return true;
    return _store->Owns(std::string(productId));
}

void BillsData::SwitchOffAdTicketButtons() {
    // The flags belong to the main scene; between scenes there are none to switch, and the next restore
    // derives the flag from the premium test.
    if (auto* features = FeaturesAvailabilityService::Current())
        features->AffectAvailability(FeatureType::AdTickets, false);
}

bool BillsData::TryPurchase(std::string_view productId) {
    const bool purchased = StoreReportsPurchased(productId);
    engine::log::Info("[PURCHASE] {} {}", purchased, productId);
    if (!purchased) return false;
    if (productId == NoAds) {
        _isAdsFree = true;
    } else if (productId == ExtendedIdle) {
        _maxIdleMinutes = 600;
    } else if (productId == CoinsMultiplier) {
        _softMultiplier = 2;
    } else if (productId == ExpMultiplier) {
        _experienceMultiplier = 2;
    } else if (productId == Premium) {
        _isAdsFree = true;
        _experienceMultiplier = 2;
        _softMultiplier = 2;
        _maxIdleMinutes = 720;
        SwitchOffAdTicketButtons();
    } else if (productId == PremiumSub || productId == PremiumSubTrial) {
        SwitchOffAdTicketButtons();
    } else {
        _isPayer.Set(true);
        return false;
    }
    return true;
}

void BillsData::OnAdTicketUsed() {
    if (_adTickets.Value() <= 0) return;
    _adTickets.Set(_adTickets.Value() - 1);
    if (_adTickets.Value() == 0) _tryUseAdTickets.Set(false);
}

void BillsData::OnReceiveReward(const OnGetReward& reward) {
    if (reward.Rewards.empty()) return;
    const std::int32_t before = _adTickets.Value();
    std::int64_t count = before;
    for (const auto& item : reward.Rewards)
        if (item.GetRewardType() == RewardType::AdTickets && item.NumData() > 0) count += item.NumData();
    _adTickets.Set(static_cast<std::int32_t>(std::min<std::int64_t>(count, INT32_MAX)));
    if (before <= 0 && _adTickets.Value() > 0) _tryUseAdTickets.Set(true);
}

SerializedBillInfo BillsData::Serialize() const {
    return SerializedBillInfo{
        _isAdsFree,       _softMultiplier,    _maxIdleMinutes,         _experienceMultiplier,
        _isPayer.Value(), _adTickets.Value(), _tryUseAdTickets.Value()};
}

void BillsData::Deserialize(const SerializedBillInfo& info) {
    // Entitlements only grow from a save: a stored value below the present one is ignored.
    if (info.expMultiplier > 1) _experienceMultiplier = info.expMultiplier;
    if (info.softMultiplier > 1) _softMultiplier = info.softMultiplier;
    if (info.maxIdleMinutes > 360) _maxIdleMinutes = info.maxIdleMinutes;
    if (info.isAdsFree) _isAdsFree = true;
    if (info.isPayer) _isPayer.Set(true);
    if (_experienceMultiplier > 1 || _softMultiplier > 1 || _maxIdleMinutes > 360 || _isAdsFree)
        _isPayer.Set(true);
    _adTickets.Set(info.adTicketsCount);
    _tryUseAdTickets.Set(info.tryUseAdTickets);
}

}  // namespace veloria
