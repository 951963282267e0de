/*
 * Keeps one model per offer and answers which offers are active, which one suits an occasion and
 * which store products belong to offers. ReadFrom builds the list through CreateModel, saved
 * offers first and the remaining configured ones after them. InitializeSystem then applies
 * formulas and checks timings, and OnSecond ticks the models. Inject has to come before these,
 * since they work through the pointers it stores. The list owns the models, so pointers handed out
 * are good only until the next ReadFrom. List order matters too: lookups return the first match,
 * and WriteTo saves in that order.
 */
#include "game/monetisation/offers/offers_service.h"

#include "engine/core/log.h"
#include "engine/data/json_describe.h"
#include "game/monetisation/offers/offer_config.h"
#include "game/monetisation/offers/offer_model.h"
#include "game/startup/save/serialized_info.h"

#include <algorithm>
#include <array>

namespace veloria {

OffersService::OffersService() = default;

OffersService::~OffersService() = default;

void OffersService::Inject(const OffersServiceConfig& serviceConfig, engine::Container& diContainer,
                           IFormulasService& formulas, IFormulasContainer& formulasContainer,
                           IBillsData& billsData) {
    _serviceConfig = &serviceConfig;
    _diContainer = &diContainer;
    _formulas = &formulas;
    _formulasContainer = &formulasContainer;
    _billsData = &billsData;
}

// Each offer is paired with its list index because std::ranges::sort is not stable, and the index
// settles equal start times. If the list holds A and B, both started at 5000, and then C, started
// at 3000, the result is C, B, A.
std::vector<IOfferModel*> OffersService::ActiveOffers() const {
    std::vector<std::pair<std::size_t, IOfferModel*>> active;
    for (std::size_t i = 0; i < _offers.size(); ++i) {
        if (_offers[i]->IsActive()) active.emplace_back(i, _offers[i].get());
    }
    // Earliest first; offers that started in the same millisecond come out in reverse list order.
    std::ranges::sort(active, [](const auto& a, const auto& b) {
        const auto startA = a.second->StateStartTime();
        const auto startB = b.second->StateStartTime();
        return startA != startB ? startA < startB : a.first > b.first;
    });
    std::vector<IOfferModel*> models;
    models.reserve(active.size());
    for (const auto& [index, model] : active) models.push_back(model);
    return models;
}

IOfferModel* OffersService::GetOffer(std::string_view id) const {
    for (const auto& offer : _offers) {
        if (offer->Id() == id) return offer.get();
    }
    return nullptr;
}

// The first match in list order wins, which need not be the offer that started first.
IOfferModel* OffersService::GetAvailableOfferWithShowingType(OfferShowingType type) const {
    for (const auto& offer : _offers) {
        if (offer->IsActive() && offer->Config().ShowingType() == type && !offer->IsAtShowingCoolDown())
            return offer.get();
    }
    return nullptr;
}

// The state is read when an offer's turn comes, so an offer that a call moves into a state further
// on in `states` is handled again.
void OffersService::TryForceTimings(const std::vector<OfferState>& states) {
    for (const OfferState state : states) {
        for (const auto& offer : _offers) {
            if (offer->State().Value() == state) offer->TryForceTimings();
        }
    }
}

bool OffersService::IsProductRelativeToOffer(std::string_view storeProductId) const {
    static constexpr std::array<std::string_view, 6> kOfferProducts = {
        "talvenko.veloria.offer_first_tier_payer",
        "talvenko.veloria.offer_second_tier_payer",
        "talvenko.veloria.offer_first_tier_nonpayer",
        "talvenko.veloria.offer_second_tier_nonpayer",
        "talvenko.veloria.starter_pack",
        "talvenko.veloria.starter_pack_paid"};
    // Compares whole ids, so a product that merely begins like one of these does not match.
    return std::ranges::find(kOfferProducts, storeProductId) != kOfferProducts.end();
}

bool OffersService::InitializeSystem() {
    for (const auto& offer : _offers) {
        // Formulas first, so an offer that activates now takes the player's current duration and amounts.
        if (offer->Config().HasFormulas()) {
            if (OfferConfig* config = _serviceConfig->GetConfig(offer->Id()))
                config->ApplyFormulasToOffer(*_formulas, *_formulasContainer);
        }
        offer->CheckTimings();
    }
    // Set after the loop, so whoever waits for the flag finds every offer's timings already
    // checked.
    _isInitialized.Set(true);
    return true;
}

void OffersService::Dispose() {
    for (const auto& offer : _offers) offer->Dispose();
}

void OffersService::OnSecond() {
    // An offer may complete or activate another inside its tick; the list itself does not change.
    for (std::size_t i = 0; i < _offers.size(); ++i) _offers[i]->OnSecond();
}

// The id must have a config, because the result of GetConfig is dereferenced at once. The returned
// reference is to a heap object, so it stays valid while the list grows.
OfferModel& OffersService::CreateModel(std::string_view id) {
    OfferConfig* config = _serviceConfig->GetConfig(id);
    auto model = std::make_unique<OfferModel>(*config);
    model->Inject(*_diContainer, *_formulas, *_formulasContainer, *_billsData);
    _offers.push_back(std::move(model));
    return *_offers.back();
}

void OffersService::WriteTo(SerializedInfo& save) const {
    SerializedOffers part;
    for (const auto& offer : _offers) part.Offers.push_back(engine::ToJsonValue(offer->Serialize()));
    save.OffersService = std::move(part);
}

void OffersService::ReadFrom(const SerializedInfo& save) {
    Dispose();
    _offers.clear();
    if (save.OffersService) {
        for (const engine::JsonValue& json : save.OffersService->Offers) {
            OfferModel::Serialized record;
            engine::JsonReadError error;
            if (!engine::ReadJsonValue(json, record, error)) {
                engine::log::Error("A saved offer cannot be read ({}); it starts afresh", error.Text());
                continue;
            }
            // The first record of an id wins. A record without a config is dropped here and is
            // therefore absent from the next save.
            if (!_serviceConfig->GetConfig(record.Id) || GetOffer(record.Id)) continue;
            CreateModel(record.Id).Deserialize(record);
        }
    }
    // Offers without a usable record start fresh, behind the restored ones. With A, B and C
    // configured and a save holding B, X, B, the list becomes B, A, C.
    for (const std::string& id : _serviceConfig->AllOffers()) {
        if (!GetOffer(id)) CreateModel(id);
    }
}

}  // namespace veloria
