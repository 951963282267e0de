/*
 * Shows offers as HUD buttons with art, a looping animation and a countdown, and orders them by
 * start time. GenericOfferButton is bound to an offer by Initialize, lets go of it when an event
 * says the offer has ended, and rebuilds its art and countdown each time it is enabled. Enabling
 * also tells the nearest OfferHudButtonsContainer above it, which collects its buttons afresh and
 * reorders them. OfferButtonView is the simpler button, with one looping animation and a formatted
 * timer text.
 */
#include "game/hud/panels/offer_hud_button.h"

#include "engine/core/log.h"
#include "engine/data/component_registry.h"
#include "engine/data/template_builder.h"
#include "engine/scene/node.h"
#include "engine/skeleton/skeleton.h"
#include "engine/skeleton/skeleton_graphic.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/framework/events/events_holder.h"
#include "game/framework/events/reward_events.h"
#include "game/framework/helpers/text_helpers.h"
#include "game/framework/helpers/time_texts.h"
#include "game/framework/seams/i_offers.h"
#include "game/hud/markup_lookups.h"
#include "game/hud/popups/tooltip/i_ui_tooltip.h"
#include "game/hud/sound/sound_manager.h"
#include "game/startup/features/i_features_availability_service.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <limits>

namespace veloria {

VELORIA_COMPONENT(GenericOfferButton);
VELORIA_COMPONENT(OfferButtonView);
VELORIA_COMPONENT(OfferHudButtonsContainer);

void GenericOfferButton::Inject(IFeaturesAvailabilityService& features, IUITooltip& tooltip,
                                IOfferPopup& popup) {
    HudButton::Inject(features, tooltip);
    _genericOfferPopup = &popup;
}

bool GenericOfferButton::SetAttribute(std::string_view key, std::string_view value,
                                      engine::BuildContext& context, std::string& error) {
    // Each offer names its art variant at run time, so the button keeps the scene's sprite lookup.
    _sprites = context.lookup.sprite;
    // False with `error` untouched means the key is not handled here; false with `error` filled in
    // means a bad value.
    if (key != "animations") return false;
    // The attribute replaces the whole list. For example "2,girl,idle; 3,cat,run" gives two
    // entries: variant 2 plays idle on the girl skeleton and variant 3 plays run on the cat.
    _animations.clear();
    for (std::string_view entry : SplitFields(value, ';')) {
        // Empty entries are skipped, so a trailing semicolon does no harm.
        if (entry.empty()) continue;
        const auto fields = SplitFields(entry, ',');
        Animation animation;
        const auto parsed =
            fields.size() == 3
                ? std::from_chars(fields[0].data(), fields[0].data() + fields[0].size(), animation.artVariant)
                : std::from_chars_result{nullptr, std::errc::invalid_argument};
        if (parsed.ec != std::errc() || fields[2].empty()) {
            error = "an offer button animation is \"variant,skeleton,animation\", not \"" +
                    std::string(entry) + "\"";
            return false;
        }
        animation.data = FindSkeleton(context, fields[1], error);
        if (!animation.data) return false;
        animation.animationName = std::string(fields[2]);
        _animations.push_back(std::move(animation));
    }
    return true;
}

bool GenericOfferButton::TryPlayAnimation(std::int32_t artVariant) {
    // Stopping first means that a variant without an animation leaves the skeleton hidden, not
    // looping the previous offer's picture.
    StopAnimation();
    if (!_skeleton) return false;
    for (const Animation& animation : _animations) {
        if (animation.artVariant != artVariant) continue;
        _skeleton->SetData(animation.data);
        if (auto* state = _skeleton->GetAnimationState())
            state->SetAnimation(0, animation.animationName, true);
        _skeleton->GetNode().SetActive(true);
        return true;
    }
    return false;
}

void GenericOfferButton::StopAnimation() {
    if (!_skeleton) return;
    if (auto* state = _skeleton->GetAnimationState()) state->SetEmptyAnimation(0, 0);
    _skeleton->GetNode().SetActive(false);
}

bool GenericOfferButton::IsOfferActive() const { return _offer && _offer->IsActive(); }

std::int64_t GenericOfferButton::StartTime() const {
    // Without an active offer the lowest possible value is returned, which falls last in the
    // newest-first order.
    return IsOfferActive() ? _offer->StateStartTime() : std::numeric_limits<std::int64_t>::min();
}

void GenericOfferButton::Initialize(IOfferModel& offer) {
    // A pooled button is initialized again for each new offer, and the flag keeps it from
    // subscribing twice. The subscription lasts until OnDestroy, not just until the button is
    // disabled.
    if (!_listening) {
        EventsHolder<veloria::OnOfferStateChanged>::Subscribe(*this,
                                                              &GenericOfferButton::OnOfferStateChanged);
        _listening = true;
    }
    _offer = &offer;
    // The countdown and art are set here as well as in OnEnable, because a button that is already
    // active is not enabled again by SetActive(true).
    StartCountdown();
    ShowArt();
    GetNode().SetActive(true);
}

void GenericOfferButton::StartCountdown() {
    // The old subscription goes first, so a button that changes offers is not written to by two
    // countdowns, and calling this twice in a row is harmless.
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
    // Without a dedicated icon, the starter pack falls through and is drawn by its variant like
    // other offers.
    if (starterPack && _starterPackIcon) {
        StopAnimation();
        if (_art) _art->GetNode().SetActive(false);
        return;
    }
    // The variant's looping picture, or its still art when it has none.
    const bool animated = TryPlayAnimation(_offer->Config().ArtVariant());
    if (!_art) return;
    _art->GetNode().SetActive(!animated);
    if (animated) return;
    // With the art sheet "offers" and variant 3 the name looked up is "offers:hud_button_3". If it
    // is not found, the error is logged and the image's sprite is set to null.
    const std::string name = fmt::format("{}:hud_button_{}", _artSheet, _offer->Config().ArtVariant());
    const engine::SpriteFrame* sprite = _sprites ? _sprites(name) : nullptr;
    if (!sprite)
        engine::log::Error("{}: no offer button art \"{}\" for {}", GetNode().Name(), name, _offer->Id());
    _art->SetSprite(sprite);
}

void GenericOfferButton::OnOfferStateChanged(const veloria::OnOfferStateChanged& record) {
    // Offers are compared by id, and only the end of this button's own offer passes. Hiding the
    // node afterwards is what makes a pooled button free for HUDPanel to take again.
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
    // The container is searched for upwards once and then remembered.
    if (!_hudButtonsContainer) {
        for (engine::Node* parent = GetNode().Parent(); parent && !_hudButtonsContainer;
             parent = parent->Parent())
            _hudButtonsContainer = parent->GetComponent<OfferHudButtonsContainer>();
    }
    if (_hudButtonsContainer) _hudButtonsContainer->OnOfferButtonEnabled();
}

void GenericOfferButton::OnDisable() {
    // Stops what OnEnable starts again. The offer itself is kept, so a button hidden along with
    // the HUD comes back with the same offer.
    StopAnimation();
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

void OfferButtonView::OnCreate() {
    HudButton::OnCreate();
    if (_button) _button->Clicked.Subscribe(*this, [] { SoundManager::PlayButtonClick(); });
    // The loop is picked only when the skeleton has exactly one animation; with several the name
    // stays empty and OnEnable starts nothing.
    if (_skeleton)
        if (const engine::Skeleton* skeleton = _skeleton->GetSkeleton();
            skeleton && skeleton->Data().animations.size() == 1)
            _loopAnimation = skeleton->Data().animations.front().name;
}

void OfferButtonView::OnEnable() {
    if (_skeleton && !_loopAnimation.empty())
        if (auto* state = _skeleton->GetAnimationState()) state->SetAnimation(0, _loopAnimation, true);
    HudButton::OnEnable();
}

void OfferButtonView::OnDisable() {
    if (_skeleton)
        if (auto* state = _skeleton->GetAnimationState()) state->SetEmptyAnimation(0, 0);
    HudButton::OnDisable();
}

// The parts are cut from the total in seconds: 125 gives "02:05", 3661 gives "01:01:01", and 90061
// gives "1d 1h", its minutes and seconds dropped.
std::string OfferButtonView::FormatTime(TimeSpan left) {
    using namespace std::chrono;
    const auto total = duration_cast<seconds>(left).count();
    const auto hours = (total / 3600) % 24;
    const auto minutes = (total / 60) % 60;
    const auto secondsPart = total % 60;
    // A whole day or hour left is written in the larger unit: "1d 0h", not "00:00:00".
    if (total >= 86400) return fmt::format("{}d {}h", total / 86400, hours);
    if (total >= 3600) return fmt::format("{:02}:{:02}:{:02}", hours, minutes, secondsPart);
    return fmt::format("{:02}:{:02}", minutes, secondsPart);
}

void OfferButtonView::UpdateTimer(TimeSpan left) {
    if (_timerText) _timerText->SetText(FormatTime(left));
}

void OfferHudButtonsContainer::OnStart() {
    Collect();
    OnOfferButtonEnabled();
}

void OfferHudButtonsContainer::Collect() {
    _allButtons.clear();
    for (engine::Component* component : GetNode().GetComponentsInChildren<engine::Component>(true)) {
        // Buttons are found through their interface, so different button classes can share one
        // order.
        if (auto* button = dynamic_cast<IOfferHudButton*>(component)) _allButtons.push_back(button);
    }
}

void OfferHudButtonsContainer::OnOfferButtonEnabled() {
    // Buttons made after the start (pooled ones) join the order as they show.
    Collect();
    struct Entry {
        // `collected` is the place in the collected list and settles equal start times.
        std::int64_t start;
        std::size_t collected;
        engine::Component* button;
    };
    std::vector<Entry> active;
    for (std::size_t i = 0; i < _allButtons.size(); ++i) {
        if (!_allButtons[i]->IsOfferActive()) continue;
        active.push_back({_allButtons[i]->StartTime(), i, dynamic_cast<engine::Component*>(_allButtons[i])});
    }
    // The newest offer comes first. Starts of 100, 300 and 300 give the second, third and then
    // first button; without the tie-break, equal ones could swap, as this sort is not stable.
    std::ranges::sort(active, [](const Entry& a, const Entry& b) {
        return a.start != b.start ? a.start > b.start : a.collected < b.collected;
    });
    for (std::size_t i = 0; i < active.size(); ++i) {
        // Places are handed out from 0 upwards, so each button lands directly behind those already
        // placed, and children without an active offer are pushed back.
        if (active[i].button) active[i].button->GetNode().SetSiblingIndex(i);
    }
}

}  // namespace veloria
