#pragma once

#include "engine/core/lifetime.h"
#include "engine/reactive/property.h"
#include "game/simulation/simulation_services.h"

#include <cstdint>
#include <functional>

namespace engine {
class Random;
}

namespace veloria {

class ICashRegister;
class IFormulasService;

/// Sends served customers to the salon's cash register, and holds the tips rules employees use: when a
/// customer leaves a tip and what a batch of tips is worth.
class PayoffService final : public IPayoffService, public engine::Owner {
public:
    static constexpr std::int32_t kDefaultMaxTipsCount = 3;
    static constexpr std::int64_t kTipsWithoutIncome = 100;

    struct Services {
        /// The placed register, or null; asked at every payment, as it may be rebuilt.
        std::function<ICashRegister*()> cashRegister;
        IFormulasService* formulas = nullptr;
        /// The `PayoffSplit` feature: tips are given only while it is on.
        const engine::ReadOnlyProperty<bool>* isAvailable = nullptr;
        engine::Random* random = nullptr;
        /// The save system's ready flag, after which the formulas hold the real limit.
        const engine::ReadOnlyProperty<bool>* saveReady = nullptr;
    };
    explicit PayoffService(Services services);

    ICustomerQueue* TryRegisterPayer(ICustomer& customer) override;
    [[nodiscard]] std::int32_t MaxTipsCount() const override { return _maxTipsCount; }
    [[nodiscard]] std::int64_t TryGetTips(std::int32_t count, const IWorkplace& workplace) const override;
    [[nodiscard]] bool CanGiveTips(std::int32_t count) override;
    void Dispose() { GetLifetime().End(); }

private:
    [[nodiscard]] float TipsAmount() const;

    Services _services;
    std::int32_t _maxTipsCount = kDefaultMaxTipsCount;
};

}  // namespace veloria
