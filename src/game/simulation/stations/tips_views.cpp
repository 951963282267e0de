/*
 * Runs the tips cabinet of the salon and the popup that opens over it. The cabinet view builds the
 * popup from a template, binds it to the cabinet's model and shows an indicator while that model
 * holds uncollected tips. A tap on the cabinet opens the popup, which offers the tips at once,
 * doubled for an advert or tenfold for gems. Each choice ends in Take, which announces the
 * multiplier through OnTipsObtained and closes the popup; no amount is changed here. Hidden means
 * _isHidden is set and the popup's node is scaled to zero.
 */
#include "game/simulation/stations/tips_views.h"

#include "engine/core/log.h"
#include "engine/data/component_registry.h"
#include "engine/data/template_instantiator.h"
#include "engine/graphics/camera.h"
#include "engine/scene/node.h"
#include "engine/scene/runtime.h"
#include "engine/scene/scene.h"
#include "engine/tween/node_tweens.h"
#include "engine/tween/tween_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "game/framework/events/app_events.h"
#include "game/framework/events/events_holder.h"
#include "game/framework/events/reward_events.h"
#include "game/framework/events/simulation_events.h"
#include "game/framework/events/window_events.h"
#include "game/framework/helpers/short_numbers.h"
#include "game/framework/helpers/small_utilities.h"
#include "game/framework/input/input_controller.h"
#include "game/framework/localization/localize.h"
#include "game/framework/seams/i_rewarded_adverts.h"
#include "game/framework/windows/button_action.h"
#include "game/hud/flights/currencies_animations_controller.h"
#include "game/hud/popups/popup_texts.h"
#include "game/salon/equipment/equipment_models.h"
#include "game/simulation/stations/hud_point.h"
#include "game/startup/player/i_bills_data.h"
#include "game/startup/player/player_data.h"

#include <algorithm>

namespace veloria {

VELORIA_COMPONENT(TipsView);

namespace {

// Shared by the popup's growth and the camera moves, so both finish together when the popup opens.
constexpr engine::Seconds kOpenTime{0.3f};
constexpr const char* kBoxTemplate = "salon/stations/tips_box";
// The orthographic size up to which the popup keeps its plain scale of 1.
constexpr float kReferenceZoom = 20;

// Without bills data the multiplier is neutral, so the popup can still show an amount.
double CoinsMultiplier() {
    const IBillsData* bills = PlayerData::BillsInfo();
    return bills ? bills->SoftMultiplier() : 1.0;
}

}  // namespace

std::string TipsView::AmountText(std::int64_t tips, double coinsMultiplier) {
    return "<sprite=1>+" + AddMultiplierPostFix(GetShortNumber(tips, 1000), coinsMultiplier);
}

// Grows the popup as the camera zooms out, so that it stays readable: size 30 gives 30 / 20 = 1.5,
// size 10 is held at 1 and size 80 at 3.
float TipsView::ZoomScale(float orthographicSize) {
    return std::clamp(orthographicSize / kReferenceZoom, 1.0f, 3.0f);
}

void TipsView::OnCreate() {
    // A hidden popup can skip this, because Open refreshes the amount itself.
    EventsHolder<OnTipsCollected>::Subscribe(*this, [this](const OnTipsCollected&) {
        if (!_isHidden) Refresh();
    });
    EventsHolder<OnTutorialStart>::Subscribe(*this, [this](const OnTutorialStart&) { Hide(); });
    EventsHolder<OnCloseLocalPopup>::Subscribe(*this, [this](const OnCloseLocalPopup&) { Hide(); });
    if (_takeButton) ButtonAction::Set(*_takeButton, [this] { Take(1); });
    if (_adsButton) ButtonAction::Set(*_adsButton, [this] { TakeDoubleForAdvert(); });
    if (_gemsButton) ButtonAction::Set(*_gemsButton, [this] { BuyTenTimes(); });
    SetButtonCaption(_takeButton, Localize("GAIN"));
    SetButtonCaption(_adsButton, Localize("TAKE_X2_REWARD") + "  <sprite=3>");
    // The 10 gems here are fixed text, while BuyTenTimes charges kGemsCost; change the two
    // together.
    SetButtonCaption(_gemsButton, Localize("TAKE_X10_REWARD") + " <sprite=0> 10");
    GetNode().SetLocalScale({0, 0});
}

void TipsView::OnStart() {
    InputController::OnZoomChanged().Subscribe(*this, [this](float size) { ApplyZoom(size); });
    // The subscription covers later zoom changes; this call fits the popup to the zoom already in
    // force.
    ApplyZoom(InputController::CurrentZoom());
}

void TipsView::Inject(IRewardedAdverts& adverts) { _adverts = &adverts; }

// Keeps a bare pointer, so the model has to outlive the popup's use of it.
void TipsView::Bind(TipsTumba& tips) { _tips = &tips; }

void TipsView::ApplyZoom(float orthographicSize) {
    const float scale = ZoomScale(orthographicSize);
    // Scales the content and not the popup's own node, whose scale belongs to the opening tween
    // and to Hide.
    if (_contentRT) _contentRT->GetNode().SetLocalScale({scale, scale});
    if (_arrow) _arrow->GetNode().SetActive(scale < kArrowHiddenFrom);
}

// Does nothing while unbound or when there are no tips to take.
void TipsView::Open() {
    if (_tips == nullptr || _tips->CollectedTips().Value() <= 0) return;
    if (auto* input = GetNode().GetScene().FindComponent<InputController>()) {
        input->TryStopSliding();
        input->ForceMoveCameraToPosition(_tips->Position(), false, {}, kOpenTime.count());
    }
    ApplyZoom(InputController::CurrentZoom());
    GetNode().SetActive(true);
    _isHidden = false;
    auto& tweens = GetRuntime().GetTweens();
    // Ends a tween still running on this node, so that two never drive its scale at once.
    tweens.KillTarget(&GetNode());
    (void)engine::tween::Scale(tweens, GetNode(), {kShownScale, kShownScale}, kOpenTime);
    Refresh();
}

void TipsView::Refresh() {
    if (_tipsNumberText && _tips)
        _tipsNumberText->SetMarkup(AmountText(_tips->CollectedTips().Value(), CoinsMultiplier()));
}

void TipsView::Hide() {
    if (_isHidden) return;
    _isHidden = true;
    // An opening tween left alive would scale the popup up again after it was hidden.
    GetRuntime().GetTweens().KillTarget(&GetNode());
    GetNode().SetLocalScale({0, 0});
}

// Hiding at the end makes one opening pay once: a second tap finds _isHidden set and returns.
void TipsView::Take(std::int32_t multiplier) {
    if (_isHidden) return;
    EventsHolder<OnTipsObtained>::Invoke(OnTipsObtained{multiplier});
    Hide();
}

void TipsView::TakeDoubleForAdvert() {
    if (_isHidden) return;
    // The doubled tips are the advert's reward: paid once it has been watched, while the popup still shows.
    _adverts->ShowRewarded(
        [self = engine::Ref<TipsView>(this)] {
            // The advert ends later, when the popup may be gone, hence the check on the reference.
            // Take then checks _isHidden again, so a popup closed meanwhile gives nothing.
            if (self) self->Take(2);
        },
        {}, kAdvertPlacement);
}

void TipsView::BuyTenTimes() {
    if (_isHidden) return;
    // The tips are granted only after the gems are spent; a refused purchase leaves the popup open
    // and raises OnFailedPurchase.
    if (PlayerData::TryPurchaseByHard(kGemsCost, "tips_window", "", false, false, nullptr)) {
        Take(10);
        return;
    }
    EventsHolder<OnFailedPurchase>::Invoke({.CurrencyType = CurrencyType::Hard, .PreviousWindow = nullptr});
}

void TipsTumbaView::Initialize(IEquipment& model) {
    // Read before anything is built. Once the popup exists, a repeated call runs only the base's
    // part, so neither popup nor subscriptions are doubled.
    const bool first = !_tipsView;
    FunctionalEquipmentView::Initialize(model);
    auto* tips = dynamic_cast<TipsTumba*>(&model);
    if (!first || tips == nullptr) return;
    auto* instantiator = GetRuntime().Find<engine::ITemplateInstantiator>();
    engine::Node* built = instantiator ? instantiator->Instantiate(kBoxTemplate, GetNode()) : nullptr;
    if (built == nullptr) {
        engine::log::Error("{}: the tips cabinet has no popup", GetNode().Path());
        return;
    }
    built->SetLocalPosition({0, 0});
    _indicator = built->FindDeep("Indicator");
    _tipsView = built->GetComponentInChildren<TipsView>(true);
    if (auto* canvas = built->GetComponentInChildren<engine::Canvas>(true)) {
        canvas->SetSpace(engine::Canvas::Space::World);
        if (auto* input = GetNode().GetScene().FindComponent<InputController>())
            input->AppendRaycasters({canvas});
    }
    built->SetActive(true);
    if (auto* popup = _tipsView.Get()) popup->Bind(*tips);
    tips->CollectedTips().Subscribe(*this, [this](std::int64_t value) { OnTipsChanged(value); });
    EventsHolder<OnGoTo>::Subscribe(*this, [this](const OnGoTo& record) {
        // OnGoTo is shared by many destinations; only a record naming this cabinet's type moves
        // the camera here.
        if (record.WindowType.Name() != TipsTumba::TypeName) return;
        if (auto* input = GetNode().GetScene().FindComponent<InputController>())
            input->ForceMoveCameraToTransform(GetNode(), false, {}, kOpenTime.count());
    });
}

bool TipsTumbaView::IsIndicatorShown() const {
    const engine::Node* indicator = _indicator.Get();
    return indicator != nullptr && indicator->ActiveSelf();
}

void TipsTumbaView::OnTipsChanged(std::int64_t tips) {
    if (engine::Node* indicator = _indicator.Get()) indicator->SetActive(tips > 0);
    if (TipsView* popup = _tipsView.Get(); popup && !popup->IsHidden()) popup->Refresh();
}

void TipsTumbaView::OnSelected() {
    // The cabinet's tap is the popup's alone: the item window, which the base opens, would cover it.
    engine::log::Info("Selected TipsView");
    if (TipsView* popup = _tipsView.Get()) popup->Open();
}

engine::Vec2 TipsTumbaView::Position() const { return GetNode().WorldPosition(); }

// Prefers the point named in the layout. Without it, a fixed offset applies: a cabinet at (10, 5)
// gives (8.4, 4.2).
engine::Vec2 TipsTumbaView::PointToMove() const {
    return Point("PointToMove").value_or(GetNode().WorldPosition() + engine::Vec2{-1.6f, -0.8f});
}

void TipsTumbaView::OnTipsTaken() {
    auto& tweens = GetRuntime().GetTweens();
    tweens.KillTarget(&GetNode());
    // A punch cut short leaves the scale off its rest value, and the next one would start from
    // there.
    GetNode().SetLocalScale({1, 1});
    (void)engine::tween::PunchScale(tweens, GetNode(), {0.1f, 0.1f}, engine::Seconds(0.3), 10);
    if (auto* flights = CurrenciesAnimationsController::Instance()) {
        if (const auto start = HudPointOf(GetNode()))
            flights->Play(CurrencyType::Soft, *start, false, 1, 5, 0.3f, 0.5f, false);
    }
    if (engine::Node* indicator = _indicator.Get()) indicator->SetActive(false);
}

}  // namespace veloria
