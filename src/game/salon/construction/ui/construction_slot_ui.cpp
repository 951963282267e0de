#include "game/salon/construction/ui/construction_slot_ui.h"

#include "engine/core/log.h"
#include "engine/data/component_registry.h"
#include "engine/scene/node.h"
#include "engine/scene/runtime.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "game/framework/localization/localization.h"
#include "game/salon/construction/ui/construction_buy_view.h"
#include "game/salon/construction/ui/construction_speedup_view.h"
#include "game/salon/construction/ui/construction_time_slider.h"
#include "game/salon/equipment/constructable.h"
#include "game/salon/model/i_salon_container.h"
#include "game/startup/player/player_data.h"

#include <algorithm>
#include <cmath>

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
constexpr std::string_view kRefusedPriceTag = "#F5475C";
/// The guide hand's bob: its height and speed, and how far right of the part's centre it stands.
constexpr float kGuideBob = 18;
constexpr double kGuideBobSpeed = 3;
constexpr float kGuideHandShift = 30;
/// A decor place's spot on the floor, soft enough that a full room stays calm.
constexpr engine::Color kDecorMark{1, 1, 1, 0.85f};

}  // namespace

void ConstructionSlotUI::Bind(StateSource state, Look look) {
    // The references bind after the component is made, so the buttons are wired here.
    if (!_bound) {
        if (_marker) _marker->Clicked.Subscribe(*this, [this] { SetSelected(true); });
        if (_offer) _offer->Clicked.Subscribe(*this, [this] { Buy(); });
        if (_complete) _complete->Clicked.Subscribe(*this, [this] { Confirm(); });
        if (_timer) _timer->Clicked.Subscribe(*this, [this] { SetSelected(true); });
    }
    _source = std::move(state);
    _look = std::move(look);
    if (auto* canvas = GetNode().GetComponent<engine::Canvas>()) {
        canvas->SetSpace(engine::Canvas::Space::World);
        if (!_bound) _order = canvas->SortingOrder();
    }
    _bound = true;
    if (_offerTitle) _offerTitle->SetText(Text(_look.title));
    if (_look.decorMark) ShowAsDecorMark();
    Refresh(true);
}

std::string ConstructionSlotUI::Text(std::string_view key) const {
    const Localization* localization = Localization::Instance();
    if (localization) return localization->GetText(key);
    return _look.translate ? _look.translate(key) : std::string(key);
}

void ConstructionSlotUI::SetCameraSize(float orthographicSize) {
    if (!_box) return;
    const float scale =
        MarkerScale(orthographicSize, _look.workplaceType) / MarkerScale(kReferenceSize, _look.workplaceType);
    _box->GetNode().SetLocalScale({scale, scale});
}

void ConstructionSlotUI::ShowAsDecorMark() {
    if (!_marker) return;
    if (auto* face = _marker->GetNode().GetComponent<engine::Image>()) {
        if (_look.decorFace) face->SetSprite(_look.decorFace);
        face->SetColor(kDecorMark);
        face->SetRaycastTarget(false);
        // The spot lies on the floor: as wide as the sticker, half as high.
        if (auto* rect = _marker->GetNode().GetComponent<engine::RectTransform>();
            rect && _look.decorFace && _look.decorFace->size.x > 0)
            rect->SetSizeDelta({rect->SizeDelta().x,
                                rect->SizeDelta().x * _look.decorFace->size.y / _look.decorFace->size.x});
    }
    if (_markerIcon) _markerIcon->GetNode().SetActive(false);
}

bool ConstructionSlotUI::Selectable(MarkerFace face) const {
    if (_look.decorMark) return false;
    if (face == MarkerFace::Building) return _speedup && _look.salon;
    return face == MarkerFace::Offer || face == MarkerFace::Locked;
}

void ConstructionSlotUI::SetSelected(bool selected) {
    selected = selected && Selectable(_state.face);
    if (_selected == selected) return;
    _selected = selected;
    // The open bubble draws and takes taps above the other markers.
    if (auto* canvas = GetNode().GetComponent<engine::Canvas>())
        canvas->SetSortingOrder(selected ? kOpenOrder : _order);
    if (selected && OnSelected) OnSelected(*this);
    Refresh(true);
}

void ConstructionSlotUI::Buy() {
    if (!_selected || !_state.target || _state.face != MarkerFace::Offer) return;
    if (_state.target->TryBuy(nullptr)) {
        _selected = false;
        Refresh(true);
    }
}

void ConstructionSlotUI::Confirm() {
    Refresh(false);
    if (_state.face != MarkerFace::Complete || !_state.target) return;
    _state.target->OnCompletedPressed();
    Refresh(true);
    if (OnConfirmed) OnConfirmed();
}

void ConstructionSlotUI::OnUpdate() {
    if (!_bound) return;
    Refresh(false);
    UpdateGuideHand();
}

engine::Component* ConstructionSlotUI::GuidedPart() const {
    if (!_look.guided || !_look.guided(_state)) return nullptr;
    switch (_state.face) {
        case MarkerFace::Offer:
            return _selected ? static_cast<engine::Component*>(_offerFace) : _marker;
        case MarkerFace::Building:
            if (!_selected) return _timer;
            return _speedup && _speedup->IsShown() ? _speedup->GemsButton() : nullptr;
        case MarkerFace::Complete:
            return _complete;
        default:
            return nullptr;
    }
}

void ConstructionSlotUI::UpdateGuideHand() {
    if (!_guideHand) return;
    engine::Component* part = GuidedPart();
    engine::Node& hand = _guideHand->GetNode();
    if (part == nullptr || !part->GetNode().ActiveInHierarchy()) {
        Show(_guideHand, false);
        return;
    }
    // The hand rides on the part it points at, its fingertip bobbing on the part's middle.
    if (hand.Parent() != &part->GetNode()) hand.SetParent(&part->GetNode());
    Show(_guideHand, true);
    const double now = GetNode().GetScene().GetRuntime().GetTime().RealNow();
    const float bob = static_cast<float>(std::abs(std::sin(now * kGuideBobSpeed))) * kGuideBob;
    _guideHand->SetAnchoredPosition({kGuideHandShift, _guideHand->Size().y / 2 + bob});
}

void ConstructionSlotUI::Refresh(bool force) {
    const MarkerState state = _source ? _source() : MarkerState{};
    const bool changed = !(state == _state);
    _state = state;
    // Every change of state closes the open bubble: what it offered has changed.
    if (changed && _selected) _selected = false;
    if (changed || force) {
        const bool waiting = state.face == MarkerFace::Offer || state.face == MarkerFace::Locked;
        const bool building = state.face == MarkerFace::Building;
        Show(_marker, waiting && !_selected);
        Show(_offer, waiting && _selected);
        Show(_timer, building && !_selected);
        Show(_complete, state.face == MarkerFace::Complete);
        if (building && _selected)
            OpenSpeedup();
        else if (_speedup)
            _speedup->Hide();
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
        if (building && !_selected) ShowTimer();
        if (waiting && _selected && _buyView && state.target) {
            // A locked room has no build to time yet.
            const bool locked = state.face == MarkerFace::Locked;
            _buyView->Open(Text(_look.title),
                           !locked && _look.salon ? _look.salon->GetConstructionTime(*state.target) : 0,
                           [this](std::string_view key) { return Text(key); });
        }
        _shownPrice = -1;
        _shownPayable = -1;
    }
    if (_selected && state.target && _offerPrice) {
        const std::int64_t price = state.target->Cost();
        const bool locked = state.face == MarkerFace::Locked;
        const bool payable = !locked && PlayerData::SoftMoney() >= price;
        if (price != _shownPrice || static_cast<int>(payable) != _shownPayable) {
            _shownPrice = price;
            _shownPayable = payable;
            if (_offer) _offer->SetInteractable(payable);
            // A price that cannot be paid shows on the grey face in alert red; the coin keeps its gold.
            const engine::SpriteFrame* face = payable ? _look.payFace : _look.refusedFace;
            if (_offerFace && face) _offerFace->SetSprite(face);
            if (locked) {
                // A locked room names the level it waits for instead of a price it cannot take yet.
                _offerPrice->SetColor(kRefusedPrice);
                _offerPrice->SetText(Text("LEVEL_SHORT") + " " + std::to_string(_look.level));
            } else {
                _offerPrice->SetColor(engine::Color::White());
                _offerPrice->SetMarkup(ConstructionBuyView::CostText(
                    price, [this](std::string_view key) { return Text(key); },
                    payable ? "" : kRefusedPriceTag));
            }
        }
    }
}

void ConstructionSlotUI::ShowTimer() {
    if (!_timeSlider || !_state.target) return;
    // The full time of the build; without the salon, the time left when the timer first shows.
    const std::int32_t total = _look.salon ? _look.salon->GetConstructionTime(*_state.target)
                                           : std::max(1, _state.target->StateLeftTime().Value());
    _timeSlider->Show(*_state.target, total);
}

void ConstructionSlotUI::OpenSpeedup() {
    if (!_speedup || !_look.salon || !_state.target) return;
    if (!_speedup->Open(
            *_state.target, *_look.salon, Text(_look.title), [this] { Speedup(false); },
            [this] { Speedup(true); }))
        SetSelected(false);
}

void ConstructionSlotUI::Speedup(bool forHard) {
    IConstructable* target = _state.target;
    if (!_look.salon || !target || _state.face != MarkerFace::Building) return;
    // A gem speed-up finishes the build, which is then taken into use at once; an advert only takes time off.
    auto self = engine::Ref<ConstructionSlotUI>(this);
    _look.salon->TrySpeedup(*target, forHard,
                            [self, target] {
                                if (self && target->IsComplete()) self->Confirm();
                            },
                            {});
}

VELORIA_COMPONENT(ConstructionSlotUI);

}  // namespace veloria
