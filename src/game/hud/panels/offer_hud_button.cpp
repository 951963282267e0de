#include "game/hud/panels/offer_hud_button.h"

#include "engine/core/log.h"
#include "engine/data/component_registry.h"
#include "engine/data/template_builder.h"
#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/framework/events/events_holder.h"
#include "game/framework/events/reward_events.h"
#include "game/framework/helpers/text_helpers.h"
#include "game/framework/helpers/time_texts.h"
#include "game/framework/seams/i_offers.h"
#include "game/hud/popups/tooltip/i_ui_tooltip.h"
#include "game/startup/features/i_features_availability_service.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>

namespace veloria {

VELORIA_COMPONENT(GenericOfferButton);
VELORIA_COMPONENT(OfferHudButtonsContainer);

void GenericOfferButton::Inject(IFeaturesAvailabilityService& features, IUITooltip& tooltip,
                                IOfferPopup& popup) {
    HudButton::Inject(features, tooltip);
    _genericOfferPopup = &popup;
}

bool GenericOfferButton::SetAttribute(std::string_view, std::string_view, engine::BuildContext& context,
                                      std::string&) {
    // Each offer names its art variant at run time, so the button keeps the scene's sprite lookup.
    _sprites = context.lookup.sprite;
    return false;
}

bool GenericOfferButton::IsOfferActive() const { return _offer && _offer->IsActive(); }

std::int64_t GenericOfferButton::StartTime() const {
    return IsOfferActive() ? _offer->StateStartTime() : std::numeric_limits<std::int64_t>::min();
}

void GenericOfferButton::Initialize(IOfferModel& offer) {
    if (!_listening) {
        EventsHolder<veloria::OnOfferStateChanged>::Subscribe(*this,
                                                              &GenericOfferButton::OnOfferStateChanged);
        _listening = true;
    }
    _offer = &offer;
    StartCountdown();
    ShowArt();
    GetNode().SetActive(true);
}

void GenericOfferButton::StartCountdown() {
    _countdown.Dispose();
    if (!_offer) return;
    _countdown = _offer->LeftDuration().Subscribe(*this, [this](const std::int32_t& left) {
        if (_timer) _timer->SetMarkup(SecondsToFormattedTime(left));
    });
}

void GenericOfferButton::ShowArt() {
    if (!_offer) return;
    const bool starterPack = SafeEquals(_offer->Id(), kStarterPackId);
    if (_starterPackIcon) _starterPackIcon->GetNode().SetActive(starterPack);
    if (!_art) return;
    _art->GetNode().SetActive(!starterPack || !_starterPackIcon);
    if (starterPack && _starterPackIcon) return;
    const std::string name = fmt::format("{}:hud_button_{}", _artSheet, _offer->Config().ArtVariant());
    const engine::SpriteFrame* sprite = _sprites ? _sprites(name) : nullptr;
    if (!sprite)
        engine::log::Error("{}: no offer button art \"{}\" for {}", GetNode().Name(), name, _offer->Id());
    _art->SetSprite(sprite);
}

void GenericOfferButton::OnOfferStateChanged(const veloria::OnOfferStateChanged& record) {
    if (!_offer || !record.Offer || record.Offer->Id() != _offer->Id() || record.Offer->IsActive()) return;
    _countdown.Dispose();
    _offer = nullptr;
    GetNode().SetActive(false);
}

void GenericOfferButton::OnPressed() {
    if (_offer) _genericOfferPopup->OpenOfferFromSource("hud_button", *_offer);
}

void GenericOfferButton::OnEnable() {
    HudButton::OnEnable();
    if (!_offer) return;
    ShowArt();
    StartCountdown();
    if (!_hudButtonsContainer) {
        for (engine::Node* parent = GetNode().Parent(); parent && !_hudButtonsContainer;
             parent = parent->Parent())
            _hudButtonsContainer = parent->GetComponent<OfferHudButtonsContainer>();
    }
    if (_hudButtonsContainer) _hudButtonsContainer->OnOfferButtonEnabled();
}

void GenericOfferButton::OnDisable() {
    _countdown.Dispose();
    HudButton::OnDisable();
}

void GenericOfferButton::OnDestroy() {
    _countdown.Dispose();
    if (_listening)
        EventsHolder<veloria::OnOfferStateChanged>::Unsubscribe(*this,
                                                                &GenericOfferButton::OnOfferStateChanged);
    HudButton::OnDestroy();
}

void OfferHudButtonsContainer::OnStart() {
    Collect();
    OnOfferButtonEnabled();
}

void OfferHudButtonsContainer::Collect() {
    _allButtons.clear();
    for (engine::Component* component : GetNode().GetComponentsInChildren<engine::Component>(true)) {
        if (auto* button = dynamic_cast<IOfferHudButton*>(component)) _allButtons.push_back(button);
    }
}

void OfferHudButtonsContainer::OnOfferButtonEnabled() {
    // Buttons made after the start (pooled ones) join the order as they show.
    Collect();
    struct Entry {
        std::int64_t start;
        std::size_t collected;
        engine::Component* button;
    };
    std::vector<Entry> active;
    for (std::size_t i = 0; i < _allButtons.size(); ++i) {
        if (!_allButtons[i]->IsOfferActive()) continue;
        active.push_back({_allButtons[i]->StartTime(), i, dynamic_cast<engine::Component*>(_allButtons[i])});
    }
    std::ranges::sort(active, [](const Entry& a, const Entry& b) {
        return a.start != b.start ? a.start > b.start : a.collected < b.collected;
    });
    for (std::size_t i = 0; i < active.size(); ++i) {
        if (active[i].button) active[i].button->GetNode().SetSiblingIndex(i);
    }
}

}  // namespace veloria
