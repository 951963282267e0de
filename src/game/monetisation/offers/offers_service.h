#pragma once

#include "engine/core/lifetime.h"
#include "engine/reactive/property.h"
#include "game/framework/seams/i_offers.h"
#include "game/framework/states/dynamic_modules.h"
#include "game/startup/persistence/i_saved_part.h"

#include <memory>
#include <string_view>
#include <vector>

namespace engine {
class Container;
}  // namespace engine

namespace veloria {

class IBillsData;
class OfferModel;
class OffersServiceConfig;

/// Every offer of the game: one model per configured offer, created or restored from the save, started
/// once every other start-up module has run, and asked by windows, HUD buttons and shop slots which offers
/// are active and which opens on an occasion.
class OffersService final : public IOffersService,
                            public IDynamicLoadableModule,
                            public ISavedPart,
                            public engine::Owner {
public:
    static constexpr std::string_view TypeName = "OffersService";

    OffersService();
    ~OffersService() override;
    void Inject(const OffersServiceConfig& serviceConfig, engine::Container& diContainer,
                IFormulasService& formulas, IFormulasContainer& formulasContainer, IBillsData& billsData);

    // IOffersService
    [[nodiscard]] const engine::ReadOnlyProperty<bool>& IsInitialized() const override {
        return _isInitialized;
    }
    [[nodiscard]] std::vector<IOfferModel*> ActiveOffers() const override;
    [[nodiscard]] IOfferModel* GetOffer(std::string_view id) const override;
    [[nodiscard]] IOfferModel* GetAvailableOfferWithShowingType(OfferShowingType type) const override;
    void TryForceTimings(const std::vector<OfferState>& states) override;
    [[nodiscard]] bool IsProductRelativeToOffer(std::string_view storeProductId) const override;

    // IDynamicLoadableModule: the offers start after every other module.
    [[nodiscard]] std::int32_t PriorityOrder() const override { return 1000; }
    [[nodiscard]] std::string_view ModuleName() const override { return TypeName; }
    bool InitializeSystem() override;
    void Dispose() override;

    // ISavedPart
    [[nodiscard]] std::string_view Member() const override { return "OffersService"; }
    void WriteTo(SerializedInfo& save) const override;
    void ReadFrom(const SerializedInfo& save) override;

    /// One second of game time has passed: every live offer's timer moves on.
    void OnSecond();
    [[nodiscard]] const std::vector<std::unique_ptr<OfferModel>>& Offers() const { return _offers; }

private:
    OfferModel& CreateModel(std::string_view id);

    const OffersServiceConfig* _serviceConfig = nullptr;
    engine::Container* _diContainer = nullptr;
    IFormulasService* _formulas = nullptr;
    IFormulasContainer* _formulasContainer = nullptr;
    IBillsData* _billsData = nullptr;

    engine::Property<bool> _isInitialized{false};
    std::vector<std::unique_ptr<OfferModel>> _offers;
};

}  // namespace veloria
