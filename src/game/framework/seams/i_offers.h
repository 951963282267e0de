#pragma once

#include "engine/reactive/property.h"

#include <cstdint>
#include <string>
#include <vector>

namespace veloria {

enum class OfferState : std::int32_t { None = 0, Waiting = 1, Active = 2, Cooldown = 3, Completed = 4 };

/// One offer of the shop's offer service, as the HUD sees it.
class IOfferModel {
public:
    virtual ~IOfferModel() = default;
    [[nodiscard]] virtual const std::string& Id() const = 0;
    [[nodiscard]] virtual const engine::ReadOnlyProperty<OfferState>& State() const = 0;
    [[nodiscard]] bool IsActive() const { return State().Value() == OfferState::Active; }
    /// The offer's configuration asks for a HUD button.
    [[nodiscard]] virtual bool ShowInHUD() const = 0;
};

/// The offers the HUD gives buttons to.
class IOffersService {
public:
    virtual ~IOffersService() = default;
    /// Oldest activation first.
    [[nodiscard]] virtual std::vector<IOfferModel*> ActiveOffers() const = 0;
    [[nodiscard]] virtual const engine::ReadOnlyProperty<bool>& IsInitialized() const = 0;
};

}  // namespace veloria
