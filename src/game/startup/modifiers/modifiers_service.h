#pragma once

#include "engine/inject/container.h"
#include "engine/scene/component.h"
#include "game/framework/states/dynamic_modules.h"
#include "game/startup/modifiers/modifier_inputs.h"

#include <cstdint>
#include <string_view>

namespace veloria {

class IBillsData;
class IFormulasService;
class LevelsHandler;
struct OnRandomEventHappened;

/// Where the economy's multipliers meet the salon: the length of one service, what a customer pays and the
/// experience it brings, and the grants of random events.
class ModifiersService : public engine::Component, public IDynamicLoadableModule {
public:
    static constexpr float kMinWorkTime = 0.1f;
    static constexpr float kTiredFlow = 20;
    static constexpr std::int64_t kRandomEventGems = 20;

    /// Nothing in the game gives the bought services' figures yet; without them the service reckons with the
    /// figures of a salon that has bought none.
    void Inject(IBaffMultipliers& baffs, LevelsHandler& levels, engine::Optional<IBoughtServices> services,
                IFormulasService& formulas, IBillsData& bills);

    [[nodiscard]] std::int32_t PriorityOrder() const override { return 2; }
    [[nodiscard]] std::string_view ModuleName() const override { return "ModifiersService"; }
    /// Starts listening for random events until this service goes.
    bool InitializeSystem() override;
    void Dispose() override;

    /// Seconds one service takes at the workplace, before the customer's and the dirt's own factors.
    [[nodiscard]] virtual double CalculateWorkTime(const IModifiedWorkplace& workplace) const;
    [[nodiscard]] virtual std::int64_t CalculatePay(const IModifiedCustomer& customer,
                                                    const IModifiedWorkplace& workplace) const;
    [[nodiscard]] virtual double CalculateExp(const IModifiedCustomer& customer,
                                              const IModifiedWorkplace& workplace) const;

    /// For the developer panel: the best profit among bought services (100 with none) and the best
    /// experience revenue (0 with none).
    [[nodiscard]] std::int64_t GetMaxProfitFromServices() const;
    [[nodiscard]] std::int32_t GetMaxExpFromAllServices() const;

    [[nodiscard]] std::int64_t GetRandomEventSoftReward(bool isDebaff) const;
    [[nodiscard]] float GetRandomEventExp() const;

    /// Grants the experience still missing to reach `level`.
    void SetCertainHigherLevel(std::int32_t level) const;

    [[nodiscard]] const char* TypeName() const override { return "ModifiersService"; }

private:
    void OnRandomEventHappened(const veloria::OnRandomEventHappened& record);
    [[nodiscard]] float Multiplier(BaffType kind) const;

    IBaffMultipliers* _baffs = nullptr;
    LevelsHandler* _levels = nullptr;
    IBoughtServices* _services = nullptr;
    IFormulasService* _formulas = nullptr;
    IBillsData* _bills = nullptr;
};

}  // namespace veloria
