/*
 * Matches active offers to HUD buttons and keeps the button column and its backing in step with
 * what is showing. OnStart subscribes to the services and gathers the buttons already in the
 * group; from then on, button signals and offer events end in UpdateGroupView. _openHudButtons is
 * the shared list: CreateOfferButton looks there for a free button, and the backing is judged from
 * it. Moving a button to its place is left to a task that runs a frame later and stops when the
 * panel is destroyed.
 */
#include "game/hud/panels/hud_panel.h"

#include "engine/core/ref.h"
#include "engine/data/component_registry.h"
#include "engine/data/template_instantiator.h"
#include "engine/scene/node.h"
#include "engine/scene/runtime.h"
#include "engine/tasks/scheduler.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/framework/events/events_holder.h"
#include "game/framework/events/reward_events.h"
#include "game/framework/seams/i_offers.h"
#include "game/hud/panels/offer_hud_button.h"
#include "game/startup/features/i_features_availability_service.h"

#include <algorithm>

namespace veloria {

VELORIA_COMPONENT(HUDPanel);

namespace {
constexpr std::string_view kStarterPack = "offer_starterPack";
constexpr std::string_view kLegendaryInfluencer = "legendaryinfluencer";
}  // namespace

void HUDPanel::Inject(IFeaturesAvailabilityService& features, IOffersService& offers) {
    _featuresAvailabilityService = &features;
    _offersService = &offers;
}

bool HUDPanel::IsInfluencersAvailable() const {
    return _featuresAvailabilityService->IsAvailable(FeatureType::Influencers).Value();
}

void HUDPanel::OnStart() {
    // A factory set before the start wins over the template. The lambda holds its own copy of the
    // template name and returns null when there is no instantiator or the built node has no
    // GenericOfferButton.
    if (!_genericOfferButtonPool && !_buttonTemplate.empty()) {
        auto* instantiator = GetRuntime().Find<engine::ITemplateInstantiator>();
        _genericOfferButtonPool = [instantiator,
                                   name = _buttonTemplate](engine::Node& group) -> GenericOfferButton* {
            engine::Node* node = instantiator ? instantiator->Instantiate(name, group) : nullptr;
            return node ? node->GetComponent<GenericOfferButton>() : nullptr;
        };
    }
    _featuresAvailabilityService->IsAvailable(FeatureType::HUD).Subscribe(*this, [this](bool on) {
        GetNode().SetActive(on);
    });
    _offersService->IsInitialized().Subscribe(*this, [this](bool initialized) {
        // Offers are neither read nor listened to until the service reports that it is
        // initialized.
        if (!initialized) return;
        EventsHolder<veloria::OnOfferStateChanged>::Subscribe(*this, &HUDPanel::OnOfferStateChanged);
        InitializeButtons();
    });
    if (_verticalGroup) _closeHudButtons = _verticalGroup->GetNode().GetComponentsInChildren<HudButton>(true);
    for (HudButton* button : _closeHudButtons) {
        Listen(*button);
        _openHudButtons.push_back(button);
    }
    UpdateGroupView(nullptr);
}

void HUDPanel::OnDestroy() { _cts.Cancel(); }

void HUDPanel::Listen(HudButton& button) {
    // Both signals take the same path: UpdateGroupView checks for itself whether the button is on,
    // so a deactivated one only causes the backing to be worked out again.
    button.Activate.Subscribe(*this, [this](HudButton& b) { UpdateGroupView(&b); });
    button.Deactivate.Subscribe(*this, [this](HudButton& b) { UpdateGroupView(&b); });
}

void HUDPanel::InitializeButtons() {
    for (IOfferModel* offer : _offersService->ActiveOffers()) {
        if (offer) CreateOfferButton(*offer);
    }
    UpdateGroupView(nullptr);
}

void HUDPanel::CreateOfferButton(IOfferModel& offer) {
    // The starter pack needs an exact id, while the influencer below matches its text anywhere in
    // the id. Either way the offer stops here: if its fixed button is not set, it does not fall
    // back to a pooled one.
    if (offer.Id() == kStarterPack) {
        if (_starterPackButton) _starterPackButton->Initialize(offer);
        return UpdateGroupView(nullptr);
    }
    if (offer.Id().find(kLegendaryInfluencer) != std::string::npos) {
        if (_influencersHudButton) _influencersHudButton->Initialize(offer);
        return UpdateGroupView(nullptr);
    }
    // Only a pooled button that is hidden itself may be taken: the fixed offer buttons, and a button hidden
    // only because the whole HUD is, still belong to their offers.
    for (HudButton* button : _openHudButtons) {
        auto* generic = dynamic_cast<GenericOfferButton*>(button);
        if (!generic || generic == _starterPackButton || generic == _influencersHudButton) continue;
        if (generic->GetNode().ActiveSelf()) continue;
        generic->Initialize(offer);
        return UpdateGroupView(generic);
    }
    if (!_genericOfferButtonPool || !_verticalGroup) return;
    GenericOfferButton* created = _genericOfferButtonPool(_verticalGroup->GetNode());
    if (!created) return;
    // Listening comes before Initialize, because Initialize turns the node on and an Activate
    // raised by that should already reach UpdateGroupView.
    Listen(*created);
    created->Initialize(offer);
    UpdateGroupView(created);
}

// Null means that no particular button changed, and only the backing is refreshed.
void HUDPanel::UpdateGroupView(HudButton* button) {
    if (button && button->GetNode().ActiveSelf()) {
        StartTask(ChangeSiblingOfHudButton(*button, _cts.Token()));
        // The same button can come through here many times, so it is added only if absent; this is
        // also how a newly created button enters the list.
        if (std::find(_openHudButtons.begin(), _openHudButtons.end(), button) == _openHudButtons.end())
            _openHudButtons.push_back(button);
    }
    if (!_genericOfferButtonPoolBackground) return;
    // Visibility in the hierarchy counts here, not the button's own flag: a button that is on
    // under a hidden parent does not keep the backing on.
    const bool anyShown = std::any_of(_openHudButtons.begin(), _openHudButtons.end(),
                                      [](HudButton* b) { return b->GetNode().ActiveInHierarchy(); });
    _genericOfferButtonPoolBackground->SetEnabled(anyShown);
}

engine::Task<> HUDPanel::ChangeSiblingOfHudButton(HudButton& button, engine::CancellationToken token) {
    engine::Ref<HudButton> held(&button);
    co_await engine::NextFrame(token);
    // The button may have been destroyed or the panel torn down during the frame's wait, so both
    // are checked before the reference is used again.
    if (token.IsCancellationRequested() || !held) co_return;
    // A negative position means the button has no fixed place, and it stays where it is.
    if (button.PositionInGroup() >= 0)
        button.GetNode().SetSiblingIndex(static_cast<std::size_t>(button.PositionInGroup()));
}

void HUDPanel::OnOfferStateChanged(const veloria::OnOfferStateChanged& record) {
    // Only an offer that has become active and wants a HUD place gets a button. One that ended is
    // dropped by its own GenericOfferButton, so the panel just refreshes the backing.
    if (record.Offer && record.Offer->IsActive() && record.Offer->ShowInHUD())
        CreateOfferButton(*record.Offer);
    UpdateGroupView(nullptr);
}

}  // namespace veloria
