/*
 * Answers questions about products from the product table, the formulas and the store, and pays
 * out what a product grants. ProductHandler searches the table, and ProductService adds computed
 * values, price labels and the payout. Purchases come in through the two store events subscribed
 * to in the constructor, free products through OnWatchAds, and both end in Grant, which sends the
 * rewards out as OnGetReward events. Inject must run before the first lookup or purchase event,
 * since its pointers are used without a check.
 */
#include "game/monetisation/purchases/product_service.h"

#include "engine/core/log.h"
#include "game/framework/events/events_holder.h"
#include "game/framework/events/reward_events.h"
#include "game/framework/helpers/reward_kinds.h"
#include "game/framework/localization/localization.h"
#include "game/framework/seams/i_offers.h"
#include "game/monetisation/piggy/piggie_bank.h"
#include "game/monetisation/purchases/product_handler.h"
#include "game/startup/formulas/i_formulas_service.h"
#include "game/startup/player/i_bills_data.h"

#include <fmt/format.h>
#include <boost/describe/enum_to_string.hpp>

#include <algorithm>
#include <cctype>
#include <cmath>

namespace veloria {

namespace {

constexpr std::string_view kPrefix = "talvenko.veloria.";
constexpr std::string_view kTrial = "talvenko.veloria.premium_sub_trial";
constexpr std::string_view kUnknownPrice = "? USD";

// Texts of different length are never equal. The casts are needed because std::tolower is
// undefined for negative char values.
bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
    });
}

std::string Full(std::string_view suffix) { return std::string(kPrefix) + std::string(suffix); }

}  // namespace

bool ProductHandler::IsProductFree(const std::string& productName) const {
    return std::ranges::any_of(_freeProductConfigs, [&](const FreeProductConfig& row) {
        return EqualsIgnoringCase(row.ProductName, productName);
    });
}

const ProductConfig* ProductHandler::GetProductById(const std::string& id) const {
    // Whether an id is free is decided without regard to case, but the row itself needs the exact
    // name. With a free row "gems", the id "Gems" counts as free, matches no row and gives null;
    // the paid rows are not searched.
    if (IsProductFree(id)) {
        for (const auto& row : _freeProductConfigs)
            if (row.ProductName == id) return &row;
        return nullptr;
    }
    for (const auto& row : _configs)
        if (row.ProductName == id) return &row;
    return nullptr;
}

bool ProductHandler::TryGetProductGemPrice(const std::string& id, std::int32_t& price) const {
    // Cleared first, so a caller that ignores the result reads 0. False means either no row, which
    // is logged, or a row that is not sold for gems, which is not.
    price = 0;
    const ProductConfig* row = GetProductById(id);
    if (!row) {
        engine::log::Warning("ProductHandler: failed to find product {} for gem price. Return 0.", id);
        return false;
    }
    price = row->GemPrice;
    return price > 0;
}

std::int32_t ProductHandler::GetFreeProductCoolDown(const std::string& productName,
                                                    IFormulasService* formulas) const {
    const auto row = std::ranges::find_if(_freeProductConfigs, [&](const FreeProductConfig& r) {
        return EqualsIgnoringCase(r.ProductName, productName);
    });
    if (row == _freeProductConfigs.end()) return -1;
    float minutes = 0;
    // The formula wins whenever it evaluates, even to 0. In the default rounding mode halves go to
    // the even number: 2.5 minutes become 2 and 3.5 become 4.
    if (formulas && !row->CoolDownFormula.empty() && formulas->TryEvaluate(row->CoolDownFormula, minutes, {}))
        return static_cast<std::int32_t>(std::nearbyint(minutes));
    return row->CoolDownMinutes;
}

ProductService::ProductService() {
    // Every completed purchase, live or delayed, for as long as the main scene keeps this service.
    StorePurchaseEvents::Success().Subscribe(*this, [this](const StoreProduct& p) { OnPurchase(p); });
    StorePurchaseEvents::Delayed().Subscribe(*this, [this](const StoreProduct& p) { OnPurchase(p); });
}

ProductService::~ProductService() = default;

void ProductService::Inject(const ProductHandler& handler, IBillsData& bills, IFormulasService& formulas,
                            const platform::IStore& store, const Localization& texts) {
    _handler = &handler;
    _bills = &bills;
    _formulas = &formulas;
    _store = &store;
    _texts = &texts;
}

bool ProductService::IsProductFree(const std::string& productName) const {
    return _handler->IsProductFree(productName);
}

std::string ProductService::GetGemPriceTag(const std::string& productId) const {
    std::int32_t price = 0;
    // This text also stands for a product that exists but has no gem price, because the lookup
    // returns false for a price of 0.
    if (!TryGetProductGemPrice(productId, price)) return "Failed to find product with ID " + productId;
    return fmt::format("<sprite=0>{}", price);
}

std::string ProductService::GetGemPriceTag(LootBoxType type) const {
    std::int32_t price = 0;
    if (!TryGetProductGemPrice(type, price))
        return fmt::format("Failed to find product with ID {}",
                           boost::describe::enum_to_string(type, "None"));
    return fmt::format("<sprite=0>{}", price);
}

std::string ProductService::GetLootBoxProductId(LootBoxType type) const {
    if (type == LootBoxType::Rare) return Full("lootbox_rare");
    if (type == LootBoxType::Epic) return Full("lootbox_epic");
    return {};
}

std::string ProductService::PriceLabel(const platform::Product& product) {
    // Millionths to cents, halves to even; the catalogue's own number of decimals is kept up to two.
    const std::int64_t micros = product.priceMicros;
    // For 4990000 millionths this gives 499 cents and no rest. A rest of exactly 5000 goes to the
    // even cent: 4985000 stays at 498, while 4995000 goes from 499 to 500.
    std::int64_t cents = micros / 10000;
    const std::int64_t rest = micros % 10000;
    if (rest > 5000 || (rest == 5000 && cents % 2 != 0)) ++cents;
    // The store's price text only tells how many decimals to show: "4.99" gives 2, "4.9" gives 1,
    // "5" gives 0, and "1.500" is cut to 2.
    const auto dot = product.price.find('.');
    const std::size_t decimals =
        dot == std::string::npos ? 0 : std::min<std::size_t>(product.price.size() - dot - 1, 2);
    std::string amount = std::to_string(cents / 100);
    // The cents are padded to two digits before the cut, so 405 cents show as "4.05" and not
    // "4.5". With one decimal, 490 cents give "90", cut to "9", and so "4.9".
    if (decimals > 0) {
        const std::string fraction = fmt::format("{:02}", cents % 100);
        amount += "." + fraction.substr(0, decimals);
    }
    return amount + " " + product.currency;
}

std::string ProductService::GetProductPriceAsString(const std::string& productId) const {
    // The store is checked before the free rows, so a free product also shows the unknown price
    // until the store is initialized.
    if (productId.empty() || !_store->IsInitialized()) return std::string(kUnknownPrice);
    if (IsProductFree(productId)) return _texts->GetText("FREE");
    if (const platform::Product* product = _store->FindProduct(productId)) return PriceLabel(*product);
    return std::string(kUnknownPrice);
}

std::string ProductService::GetProductPriceAsString(const IOfferModel* offer) const {
    if (!offer || offer->Id().empty() || !_store->IsInitialized()) return std::string(kUnknownPrice);
    // From here the offer's product follows the same rules as any id, including the free label and
    // the unknown price.
    return GetProductPriceAsString(offer->GetStoreProductName());
}

std::int64_t ProductService::RewardValue(const RewardConfig& reward) const {
    // For the shop lots the stored number is an input to the formula and not the amount, and only
    // its low 32 bits are passed on. Other rewards are worth their stored number.
    switch (reward.GetRewardType()) {
        case RewardType::ShopSoftLot:
        case RewardType::ShopHardLot:
        case RewardType::ShopAdTicketsLot:
            return _formulas->GetShopReward(SimplifyRewardType(reward.GetRewardType()),
                                            static_cast<std::int32_t>(reward.NumData() & 0xffffffff));
        default:
            return reward.NumData();
    }
}

bool ProductService::TryGetProductValue(const std::string& productId, std::int64_t& value) const {
    value = 0;
    const ProductConfig* row = _handler->GetProductById(productId);
    // False means there is nothing to value; a reward that is worth 0 still returns true.
    if (!row || row->Rewards.empty()) return false;
    value = RewardValue(row->Rewards.front());
    return true;
}

bool ProductService::TryGetProductGemPrice(const std::string& productId, std::int32_t& price) const {
    return _handler->TryGetProductGemPrice(productId, price);
}

bool ProductService::TryGetProductGemPrice(LootBoxType type, std::int32_t& price) const {
    price = 0;
    // A price found by formula is final: if it is 0 or less the answer is false, and the table is
    // not asked.
    if (_formulas->TryGetGemPriceForLootBox(boost::describe::enum_to_string(type, "None"), price))
        return price > 0;
    // Cleared again, as the failed formula call may have written to it. A box kind without a
    // product id then returns false with a price of 0.
    price = 0;
    const std::string id = GetLootBoxProductId(type);
    return !id.empty() && _handler->TryGetProductGemPrice(id, price);
}

bool ProductService::TryGetProductLootBoxType(const std::string& productId, LootBoxType& type) const {
    type = LootBoxType::None;
    const ProductConfig* row = _handler->GetProductById(productId);
    if (!row || row->Rewards.empty()) return false;
    // Only the first reward decides the box kind. On failure the type is set back to None,
    // whatever the call left in it.
    if (TryGetLootBoxTypeFromData(row->Rewards.front(), type)) return true;
    type = LootBoxType::None;
    return false;
}

std::optional<platform::Product> ProductService::GetProduct(const std::string& productId) const {
    if (const platform::Product* product = _store->FindProduct(productId)) return *product;
    return std::nullopt;
}

const ProductConfig* ProductService::GetProductConfig(const std::string& productId) const {
    return _handler->GetProductById(productId);
}

void ProductService::OnWatchAds(const std::string& productId, std::function<void(std::int32_t)> onCooldown) {
    // Worked out before the grant, so the rewards paid below cannot change the result of the
    // cooldown formula.
    const std::int32_t minutes = _handler->GetFreeProductCoolDown(productId, _formulas);
    // Granted before the cooldown starts: the slot saves as its cooldown starts, and that save must hold
    // what the advert paid.
    Grant(productId);
    if (onCooldown) onCooldown(minutes);
}

void ProductService::OnPurchase(const StoreProduct& product) {
    const std::string& id = product.Id();
    if (id == kTrial) _hasUsedTrial = true;
    const bool free = IsProductFree(id);
    // Live and delayed purchases alike: the entitlement or the payer mark, then the row.
    const bool entitled = !free && _bills->TryPurchase(id);
    // An offer's, a chain step's (both named by the payload) and the piggy bank's purchases are paid by their
    // own features.
    const bool paidElsewhere = !product.Payload.empty() || PiggieBank::IsPiggyProduct(id);
    // Grant stands first in the condition because it must run for each purchase; behind another
    // test, short-circuiting would skip the payout. The other flags only decide whether an empty
    // payout is logged as an error, so a row is paid even when the purchase has a payload.
    if (!Grant(id) && !entitled && !free && !paidElsewhere)
        engine::log::Error("The purchase of {} granted nothing: the product table has no rewards for it", id);
}

// True means at least one reward event went out. There is no guard against repeats here: each call
// pays the row again, which is how several units of one purchase add up.
bool ProductService::Grant(const std::string& productId) {
    const ProductConfig* row = _handler->GetProductById(productId);
    if (!row) return false;
    bool granted = false;
    for (const RewardConfig& reward : row->Rewards) {
        // A box is sent on as it stands, without a computed value or the check for an amount above
        // 0.
        if (reward.GetRewardType() == RewardType::Lootbox) {
            EventsHolder<OnGetReward>::Invoke({.Rewards = {reward},
                                               .IgnoreMultipliers = true,
                                               .Sender = TypeIdentity("ShopWindow"),
                                               .SubSource = productId});
            granted = true;
            continue;
        }
        // A shop lot is turned into its amount here and leaves below under its simplified type, so
        // listeners get a plain amount instead of a formula input.
        const std::int64_t value = RewardValue(reward);
        // A reward worth nothing is skipped, and the rest of the row is still paid. If all are
        // skipped, Grant returns false.
        if (value <= 0) continue;
        // The row's texts stay: a card, a skin, a piece of equipment or a bundle is named by them.
        RewardConfig given(SimplifyRewardType(reward.GetRewardType()), reward.Data(), reward.AdditionalData(),
                           value, 0, reward.ExclusionKey(), false);
        EventsHolder<OnGetReward>::Invoke({.Rewards = {given},
                                           .IgnoreMultipliers = true,
                                           .Sender = TypeIdentity("ShopWindow"),
                                           .SubSource = productId});
        granted = true;
    }
    return granted;
}

}  // namespace veloria
