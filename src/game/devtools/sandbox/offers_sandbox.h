#pragma once

#include "engine/reactive/subject.h"
#include "engine/scene/component.h"
#include "game/monetisation/offers/offer_trigger.h"
#include "game/startup/formulas/formula_inputs.h"

#include <boost/describe/class.hpp>

#include <cstdint>
#include <string>

namespace engine {
class Application;
class Button;
class Label;
}  // namespace engine

namespace platform {
class IPreferences;
}  // namespace platform

namespace veloria {

class IDynamicLoadableModule;
class IOffersService;
class OffersService;
class OffersServiceConfig;

/// Becomes active once `_delay` seconds of game time have passed since it began listening.
class DelayOfferTrigger final : public OfferTriggerOf<DelayOfferTrigger> {
public:
    [[nodiscard]] std::string_view Id() const override { return "DelayedOffer"; }
    void Subscribe() override;
    void OnSecond() override;

private:
    float _delay = 0;
    float _currentValue = 0;
    BOOST_DESCRIBE_CLASS(DelayOfferTrigger, (), (), (), (_delay, _currentValue))
};

/// Becomes active once a keyboard key went down `_count` times in the sandbox.
class SandboxTrigger final : public OfferTriggerOf<SandboxTrigger> {
public:
    void Inject(engine::Application& application) { _application = &application; }
    [[nodiscard]] std::string_view Id() const override { return "Sandbox"; }
    void Subscribe() override;
    [[nodiscard]] std::string GetInfoInternal() const override;

private:
    engine::Application* _application = nullptr;
    std::string _keyCode = "Space";
    std::int32_t _count = 1;
    std::int32_t _currentCount = 0;
    BOOST_DESCRIBE_CLASS(SandboxTrigger, (), (), (), (_keyCode, _count, _currentCount))
};

/// Lets design data name the sandbox's two triggers ("DelayOfferTriggerWrapper", "SandboxTriggerWrapper").
void RegisterSandboxTriggers();

/// The income the sandbox's formulas see: there is no salon.
class NoSalonIncome final : public ISalonIncome {
public:
    [[nodiscard]] float IncomePerMinute() const override { return 0; }
    [[nodiscard]] float BaseIncome() const override { return 0; }
    [[nodiscard]] float BaseIncomeMultiplier() const override { return 1; }
    [[nodiscard]] float BaseIncomeGapModifier() const override { return 0; }
};

/// Runs the offers alone in a scene of their own: they start from the device's sandbox preference, every
/// state change is logged and saved there, so a session goes on after a restart.
class OffersSandbox final : public engine::Component, public engine::Updatable {
public:
    static constexpr std::string_view SAVE_KEY = "SERIALIZED_OFFERS";

    [[nodiscard]] const char* TypeName() const override { return "OffersSandbox"; }
    void Inject(OffersService& offersService, IDynamicLoadableModule& offersServiceModule,
                platform::IPreferences& preferences);
    void OnUpdate() override;

    void Save();
    void ClearSave();
    void TryPurchase();
    /// Raised every frame while the sandbox runs, for its key trigger.
    static engine::Subject<>& Frame();

protected:
    void OnCreate() override;

private:
    void Start();

    OffersService* _offersService = nullptr;
    IDynamicLoadableModule* _offersServiceModule = nullptr;
    platform::IPreferences* _preferences = nullptr;
    engine::Button* _clearSaveButton = nullptr;
    engine::Button* _tryPurchaseButton = nullptr;
    engine::Label* _offersText = nullptr;
    bool _started = false;
    BOOST_DESCRIBE_CLASS(OffersSandbox, (), (), (), (_clearSaveButton, _tryPurchaseButton, _offersText))
};

/// Listens to the offers without any visible effect.
class Poop final : public engine::Component {
public:
    [[nodiscard]] const char* TypeName() const override { return "Poop"; }
    void Inject(IOffersService& offersService, const OffersServiceConfig& offersServiceConfig);
};

}  // namespace veloria
