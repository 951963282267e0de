/*
 * Runs a marker that opens into a buy bubble when tapped, then becomes a timer and at last a
 * complete button. Bind sets a state source and a look. From then on each update pulls the state
 * from the source, and Refresh compares it with the last one to decide what to redraw. Taps go
 * through SetSelected, Buy and Confirm, which act on the stored state and then force a redraw.
 */
#include "game/salon/slots/construction_bubble.h"

#include "engine/core/log.h"
#include "engine/data/component_registry.h"
#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "game/framework/helpers/time_texts.h"
#include "game/framework/localization/localization.h"
#include "game/salon/equipment/constructable.h"
#include "game/startup/player/player_data.h"

#include <algorithm>

namespace veloria {

namespace {

void Show(engine::Component* part, bool shown) {
    if (part && part->GetNode().ActiveSelf() != shown) part->GetNode().SetActive(shown);
}

/// The camera size at which a marker has its drawn size.
constexpr float kReferenceSize = 25;
/// The open buy bubble's sorting order, above every closed marker.
constexpr int kOpenOrder = 6;
constexpr engine::Color kRefusedPrice{0xF5 / 255.0f, 0x47 / 255.0f, 0x5C / 255.0f, 1};

}  // namespace

void ConstructionBubble::Bind(StateSource state, Look look) {
    // The references bind after the component is made, so the buttons are wired here.
    if (!_bound) {
        if (_marker) _marker->Clicked.Subscribe(*this, [this] { SetSelected(true); });
        if (_offer) _offer->Clicked.Subscribe(*this, [this] { Buy(); });
        if (_complete) _complete->Clicked.Subscribe(*this, [this] { Confirm(); });
    }
    _source = std::move(state);
    _look = std::move(look);
    if (auto* canvas = GetNode().GetComponent<engine::Canvas>()) {
        canvas->SetSpace(engine::Canvas::Space::World);
        // The resting order is read on the first Bind only, before a selection can raise it.
        // Reading it again while the bubble is open would record kOpenOrder as the resting order.
        if (!_bound) _order = canvas->SortingOrder();
    }
    _bound = true;
    if (_offerTitle) _offerTitle->SetText(Text(_look.title));
    Refresh(true);
}

std::string ConstructionBubble::Text(std::string_view key) const {
    const Localization* localization = Localization::Instance();
    if (localization) return localization->GetText(key);
    // Without a Localization instance the look's own translator is used, and failing that the key
    // itself is shown.
    return _look.translate ? _look.translate(key) : std::string(key);
}

void ConstructionBubble::SetCameraSize(float orthographicSize) {
    if (!_box) return;
    // The workplace range clamps size 25 up to 20, so size 30 gives 23 / 20 = 1.15, while the
    // decor range gives about 1.22.
    const float scale =
        MarkerScale(orthographicSize, _look.workplaceType) / MarkerScale(kReferenceSize, _look.workplaceType);
    _box->GetNode().SetLocalScale({scale, scale});
}

void ConstructionBubble::SetSelected(bool selected) {
    const bool selectable = _state.face == MarkerFace::Offer || _state.face == MarkerFace::Locked;
    // A request to open is dropped while the face is Hidden, Building or Complete. A request to
    // close passes whatever the face is.
    selected = selected && selectable;
    if (_selected == selected) return;
    _selected = selected;
    // The open bubble draws and takes taps above the other markers.
    if (auto* canvas = GetNode().GetComponent<engine::Canvas>())
        canvas->SetSortingOrder(selected ? kOpenOrder : _order);
    if (selected && OnSelected) OnSelected(*this);
    Refresh(true);
}

void ConstructionBubble::Buy() {
    // Locked bubbles can be opened too, so being selected is not enough to buy: the face must be
    // Offer.
    if (!_selected || !_state.target || _state.face != MarkerFace::Offer) return;
    // A refused purchase leaves the bubble open. An accepted one closes it, and the forced Refresh
    // picks up the target's new state.
    if (_state.target->TryBuy(nullptr)) {
        _selected = false;
        Refresh(true);
    }
}

void ConstructionBubble::Confirm() {
    if (_state.face != MarkerFace::Complete || !_state.target) return;
    _state.target->OnCompletedPressed();
    // The source is read again first, so OnConfirmed runs when the marker already shows the state
    // that follows the tap.
    Refresh(true);
    if (OnConfirmed) OnConfirmed();
}

void ConstructionBubble::OnUpdate() {
    if (_bound) Refresh(false);
}

void ConstructionBubble::Refresh(bool force) {
    const MarkerState state = _source ? _source() : MarkerState{};
    const bool changed = !(state == _state);
    _state = state;
    if (changed && _selected && state.face != MarkerFace::Offer && state.face != MarkerFace::Locked)
        _selected = false;
    if (changed || force) {
        const bool waiting = state.face == MarkerFace::Offer || state.face == MarkerFace::Locked;
        Show(_marker, waiting && !_selected);
        Show(_offer, waiting && _selected);
        Show(_timer, state.face == MarkerFace::Building);
        Show(_complete, state.face == MarkerFace::Complete);
        if (_markerLevel) {
            _markerLevel->SetText(Text("LEVEL_SHORT") + " " + std::to_string(_look.level));
            // The level shows on its pill, which goes with it.
            engine::Node* pill = _markerLevel->GetNode().Parent();
            if (pill) pill->SetActive(state.face == MarkerFace::Locked);
        }
        if (_markerIcon) {
            const engine::SpriteFrame* icon =
                state.face == MarkerFace::Locked && _look.lockedIcon ? _look.lockedIcon : _look.offerIcon;
            if (icon) _markerIcon->SetSprite(icon);
        }
        if (state.face != MarkerFace::Building) _timerTotal = 0;
        // Reset values make the checks below write again after a change of face: the time left is
        // never below 0, and payable is 0 or 1.
        _shownLeft = -2;
        _shownPrice = -1;
        _shownPayable = -1;
    }
    if (state.face == MarkerFace::Building) ShowTimer();
    // This runs on each update while the bubble is open, so the button follows the player's money.
    // The remembered price and payable flag keep unchanged values from being written again.
    if (_selected && state.target && _offerPrice) {
        const std::int64_t price = state.target->Cost();
        const bool locked = state.face == MarkerFace::Locked;
        if (price != _shownPrice) {
            _shownPrice = price;
            // A locked room names the level it waits for instead of a price it cannot take yet.
            if (locked)
                _offerPrice->SetText(Text("LEVEL_SHORT") + " " + std::to_string(_look.level));
            else
                _offerPrice->SetMarkup(price > 0 ? "<sprite=1> " + state.target->CostString() : Text("FREE"));
        }
        const bool payable = !locked && PlayerData::SoftMoney() >= price;
        if (static_cast<int>(payable) != _shownPayable) {
            _shownPayable = payable;
            if (_offer) _offer->SetInteractable(payable);
            // A price that cannot be paid shows on the grey face in alert red.
            const engine::SpriteFrame* face = payable ? _look.payFace : _look.refusedFace;
            if (_offerFace && face) _offerFace->SetSprite(face);
            if (_offerPrice) _offerPrice->SetColor(payable ? engine::Color::White() : kRefusedPrice);
        }
    }
}

void ConstructionBubble::ShowTimer() {
    const std::int32_t left = std::max(0, _state.target ? _state.target->StateLeftTime().Value() : 0);
    // The full time is the longest left seen since the build began.
    _timerTotal = std::max(_timerTotal, left);
    if (left == _shownLeft) return;
    _shownLeft = left;
    if (_timerText) _timerText->SetMarkup("<sprite=2> " + SecondsToFormattedTime(left));
    if (_timerFill)
        _timerFill->SetFillAmount(_timerTotal > 0 ? 1.0f - static_cast<float>(left) / _timerTotal : 1.0f);
}

VELORIA_COMPONENT(ConstructionBubble);

}  // namespace veloria
