/*
 * Runs the offers service on its own, with its progress kept as JSON text under one preferences
 * key. The first update loads that text, initializes the service's module and subscribes to the
 * events that cause a save. Each update then raises the shared Frame subject, on which
 * SandboxTrigger polls its key, and lists the offers with their state and time left.
 */
#include "game/devtools/sandbox/offers_sandbox.h"

#include "engine/app/application.h"
#include "engine/core/log.h"
#include "engine/data/component_registry.h"
#include "engine/data/json_describe.h"
#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "game/devtools/cheats/enum_names.h"
#include "game/framework/events/app_events.h"
#include "game/framework/events/events_holder.h"
#include "game/framework/events/reward_events.h"
#include "game/framework/states/dynamic_modules.h"
#include "game/framework/windows/button_action.h"
#include "game/monetisation/offers/offer_config.h"
#include "game/monetisation/offers/offer_model.h"
#include "game/monetisation/offers/offers_service.h"
#include "game/startup/save/serialized_info.h"
#include "platform/preferences.h"

#include <fmt/format.h>

namespace veloria {

VELORIA_COMPONENT(OffersSandbox);
VELORIA_COMPONENT(Poop);

void DelayOfferTrigger::Subscribe() {
    // A count that has already reached the delay activates the trigger at once, without waiting
    // for another tick.
    if (_currentValue >= _delay) SetIsActive(true);
}

void DelayOfferTrigger::OnSecond() {
    // Counted on the offers' second ticks of game time, so it follows the time scale.
    _currentValue += 1;
    // With a delay of 3 the third tick activates the trigger; later ticks keep counting and set it
    // active again.
    if (_currentValue >= _delay) SetIsActive(true);
    OnNeedsToSaveProgress();
}

void SandboxTrigger::Subscribe() {
    if (_currentCount >= _count) SetIsActive(true);
    // Frame is raised by OffersSandbox::OnUpdate, so presses are counted only while a sandbox is
    // updating.
    RegisterDisposable(OffersSandbox::Frame().Subscribe(*this, [this] {
        if (!_application || !_application->GetInput().KeyPressed(_keyCode)) return;
        ++_currentCount;
        if (_currentCount >= _count) SetIsActive(true);
        OnNeedsToSaveProgress();
    }));
}

std::string SandboxTrigger::GetInfoInternal() const {
    return fmt::format("pressed {} times out ot {}", _currentCount, _count);
}

void RegisterSandboxTriggers() {
    RegisterOfferTrigger("DelayOfferTriggerWrapper", [] { return std::make_unique<DelayOfferTrigger>(); });
    RegisterOfferTrigger("SandboxTriggerWrapper", [] { return std::make_unique<SandboxTrigger>(); });
}

engine::Subject<>& OffersSandbox::Frame() {
    // Created on first use and shared by all callers, so a trigger can subscribe before any
    // sandbox exists.
    static engine::Subject<> frame;
    return frame;
}

void OffersSandbox::Inject(OffersService& offersService, IDynamicLoadableModule& offersServiceModule,
                           platform::IPreferences& preferences) {
    _offersService = &offersService;
    _offersServiceModule = &offersServiceModule;
    _preferences = &preferences;
}

void OffersSandbox::OnCreate() {
    ButtonAction::Set(*_clearSaveButton, [this] { ClearSave(); });
    ButtonAction::Set(*_tryPurchaseButton, [this] { TryPurchase(); });
}

void OffersSandbox::Start() {
    _started = true;
    SerializedInfo save;
    // An empty entry stands for no saved offers, and stays so when the stored text is empty or
    // cannot be read.
    save.OffersService.reset();
    const std::string text = _preferences->GetString(SAVE_KEY, "");
    if (!text.empty()) {
        // Parsed into a separate object, so a text that fails halfway leaves nothing half-read in
        // the save.
        SerializedOffers offers;
        std::string error;
        if (engine::OverwriteFromJsonText(text, offers, &error))
            save.OffersService = std::move(offers);
        else
            engine::log::Error("OffersSandbox: the saved offers cannot be read ({}); they start afresh",
                               error);
    }
    // The saved state goes in before the module is initialized, and the save handlers below are
    // subscribed only after both, so events raised during loading do not write through them.
    _offersService->ReadFrom(save);
    _offersServiceModule->InitializeSystem();
    EventsHolder<OnNeedsToSave>::Subscribe(*this, [this](const OnNeedsToSave&) { Save(); });
    // Offers ask for no save of their own when their state changes: the sandbox saves after each change.
    EventsHolder<OnOfferStateChanged>::Subscribe(*this, [this](const OnOfferStateChanged& changed) {
        engine::log::Info("Offer \"{}\" state changed from {} to {}", changed.Offer->Id(),
                          cheats::EnumName(changed.PreviousState),
                          cheats::EnumName(changed.Offer->State().Value()));
        Save();
    });
    if (IOfferModel* test = _offersService->GetOffer("test"))
        engine::log::Info("Left duration in seconds: {}", test->LeftDuration().Value());
}

void OffersSandbox::OnUpdate() {
    // Start sets the flag itself, so loading and subscribing happen once, on the first update.
    if (!_started) Start();
    // Raised before the list is built, so a trigger's reaction to a key can already show in this
    // update's text.
    Frame().Raise();
    std::string shown;
    for (const auto& offer : _offersService->Offers())
        shown += fmt::format("{}: {} ({} s)\n", offer->Id(), cheats::EnumName(offer->State().Value()),
                             offer->LeftDuration().Value());
    _offersText->SetText(shown);
}

void OffersSandbox::Save() {
    SerializedInfo save;
    _offersService->WriteTo(save);
    // A save without offers is stored as empty text, which Start treats as nothing saved.
    _preferences->SetString(SAVE_KEY, save.OffersService ? engine::ToJsonText(*save.OffersService) : "");
    _preferences->Save();
}

void OffersSandbox::ClearSave() {
    // Only the stored text is emptied; the running offers keep their state, and the next Save
    // writes them back.
    _preferences->SetString(SAVE_KEY, "");
    _preferences->Save();
}

void OffersSandbox::TryPurchase() {
    const auto active = _offersService->ActiveOffers();
    // With no active offer there is no front element to take; otherwise just the first one is
    // purchased.
    if (active.empty()) return;
    active.front()->OnPurchase();
}

void Poop::Inject(IOffersService& offersService, const OffersServiceConfig&) {
    EventsHolder<OnOfferStateChanged>::Subscribe(*this, [](const OnOfferStateChanged&) {});
    [[maybe_unused]] const auto active = offersService.ActiveOffers();
}

}  // namespace veloria
