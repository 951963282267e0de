/*
 * Keeps ticket counts and discount bundles, fed by a loaded save and by reward events. Deserialize
 * restores the state first and then subscribes to rewards; from there OnReceiveReward adds tickets
 * and bundles, TryPurchase and TryUpgrade spend tickets, and OnSuccessPurchase removes bundles.
 * Bundle definitions are looked up through the holder at the moment they are needed, and a missing
 * holder is treated like an unknown id.
 */
#include "game/boosts/consumables/consumable_service.h"

#include "engine/core/log.h"
#include "game/framework/events/events_holder.h"
#include "game/framework/events/reward_events.h"
#include "game/framework/inject/static_dependencies_resolver.h"
#include "game/framework/rewards/reward_config.h"

#include <algorithm>
#include <limits>

namespace veloria {

namespace {

/// A ticket count plus a grant, kept within the count's range.
std::int32_t Added(std::int32_t count, std::int64_t grant) {
    // The sum is taken in 64 bits so it cannot wrap before the clamp: 2147483647 plus 5 stays
    // 2147483647. A grant of 4294967299 counts as 3.
    const std::int64_t sum =
        std::int64_t{count} + static_cast<std::int32_t>(grant);  // the grant's lower 32 bits
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(sum, std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}

// The pointer leads into the given vector and lasts no longer than it. Later entries of the same
// type are ignored, so two entries of one ticket type grant the first amount alone.
const RewardConfig* FirstOf(const std::vector<RewardConfig>& rewards, RewardType type) {
    const auto found = std::find_if(rewards.begin(), rewards.end(),
                                    [type](const RewardConfig& r) { return r.GetRewardType() == type; });
    return found == rewards.end() ? nullptr : &*found;
}

// A count of zero or below refuses the spend and leaves both numbers untouched. The used counter
// is not part of Serialize.
bool Spend(engine::Property<std::int32_t>& tickets, std::int32_t& used) {
    if (tickets.Value() <= 0) return false;
    tickets.Set(tickets.Value() - 1);
    ++used;
    return true;
}

}  // namespace

ConsumableService::ConsumableService()
    : ConsumableService([] { return StaticDependenciesResolver::Resolve<IDiscountBundleHolder>(); }) {}

ConsumableService::ConsumableService(HolderLookup holder) : _holder(std::move(holder)) {}

ConsumableService::~ConsumableService() { Dispose(); }

// The subscription captures this, so the destructor has to end it too. Clearing the flag lets a
// later Deserialize subscribe again.
void ConsumableService::Dispose() {
    _listeners.End();
    _listening = false;
}

// A bundle is saved as its id and used flag; its swaps come from the holder again on load.
SerializedConsumableManager ConsumableService::Serialize() const {
    SerializedConsumableManager part;
    part.UpgradeServiceTickets = _upgradeServiceTickets.Value();
    part.BuyServiceTickets = _buyServiceTickets.Value();
    for (const auto& bundle : _bundles) part.Bundles.push_back({bundle->Config().Id(), bundle->IsUsed()});
    return part;
}

void ConsumableService::Deserialize(const SerializedConsumableManager& part) {
    _upgradeServiceTickets.Set(part.UpgradeServiceTickets);
    _buyServiceTickets.Set(part.BuyServiceTickets);
    _bundles.Clear();
    const IDiscountBundleHolder* holder = Holder();
    for (const auto& saved : part.Bundles) {
        // Without a holder all saved bundles are skipped, while the tickets above are already
        // restored.
        const DiscountBundleConfig* config = holder ? holder->GetBundle(saved.Id) : nullptr;
        if (!config) {
            // The rest of the part, and of the save, is restored all the same.
            engine::log::Warning("No bundle with id {} was found", saved.Id);
            continue;
        }
        auto bundle = std::make_shared<DiscountBundle>(*config);
        bundle->SetUsed(saved.IsUsed);
        _bundles.Add(std::move(bundle));
    }
    // A second load replaces the state but must not subscribe twice, or one reward would be added
    // two times.
    if (_listening) return;
    _listening = true;
    EventsHolder<OnGetReward>::Subscribe(
        _listeners,
        std::function<void(const OnGetReward&)>([this](const OnGetReward& r) { OnReceiveReward(r); }));
}

// The three checks are independent, so one reward can grant both kinds of ticket and a bundle.
void ConsumableService::OnReceiveReward(const OnGetReward& reward) {
    if (const auto* buy = FirstOf(reward.Rewards, RewardType::BuyServiceTickets))
        _buyServiceTickets.Set(Added(_buyServiceTickets.Value(), buy->NumData()));
    if (const auto* upgrade = FirstOf(reward.Rewards, RewardType::UpgradeServiceTickets))
        _upgradeServiceTickets.Set(Added(_upgradeServiceTickets.Value(), upgrade->NumData()));
    if (const auto* bundle = FirstOf(reward.Rewards, RewardType::DiscountBundle)) AddBundle(bundle->Data());
}

void ConsumableService::AddBundle(std::string_view id) {
    const IDiscountBundleHolder* holder = Holder();
    const DiscountBundleConfig* config = holder ? holder->GetBundle(id) : nullptr;
    if (!config) {
        engine::log::Warning("No config {} was found", id);
        return;
    }
    // A held bundle blocks its id even when it is used, so the repeated grant does not reset the
    // used flag.
    if (std::any_of(_bundles.begin(), _bundles.end(),
                    [&](const auto& b) { return b->Config().Id() == id; })) {
        engine::log::Info("Bundle {} has been already obtained", id);
        return;
    }
    _bundles.Add(std::make_shared<DiscountBundle>(*config));
}

void ConsumableService::OnSuccessPurchase(std::string_view storeSpecificId) {
    // Walking backwards keeps the indices still to visit valid after RemoveAt. The test before the
    // decrement handles an empty collection with an unsigned index.
    for (std::size_t i = _bundles.Count(); i-- > 0;)
        if (_bundles[i]->Config().HasOriginalProductId(storeSpecificId)) _bundles.RemoveAt(i);
}

bool ConsumableService::TryPurchase(const ServiceData* service) {
    // The service is checked first, so a null one costs no ticket.
    if (!service || !Spend(_buyServiceTickets, _buyServiceTicketsUsed)) return false;
    engine::log::Info("_buyServiceTickets.Value{}", _buyServiceTickets.Value());
    return true;
}

bool ConsumableService::TryUpgrade(const ServiceData* service) {
    return service && Spend(_upgradeServiceTickets, _upgradeServiceTicketsUsed);
}

// The collection keeps ownership: the pointer is good while the bundle is held, and
// OnSuccessPurchase or Deserialize may end that.
DiscountBundle* ConsumableService::GetDiscountBundleForProduct(std::string_view productId) const {
    for (const auto& bundle : _bundles)
        if (!bundle->IsUsed() && bundle->Config().HasOriginalProductId(productId)) return bundle.get();
    return nullptr;
}

std::optional<DiscountTransformation> ConsumableService::TryGetDiscountByOriginalId(
    std::string_view productId) const {
    if (_bundles.Empty()) {
        engine::log::Info("No actual discounts for {} now", productId);
        return std::nullopt;
    }
    for (const auto& bundle : _bundles)
        if (const auto* swap = bundle->Config().TryGetDiscountByOriginalId(productId)) return *swap;
    return std::nullopt;
}

}  // namespace veloria
