/*
 * Drives a salon banner whose sign switches between a resting caption and a running campaign's
 * countdown with changing pictures. Initialize builds the sign once, applies the current campaign
 * state and then follows the start and done events. Two image layers take turns: the hidden one
 * receives the next sprite, Slide moves it in while the other leaves, and _visibleRenderer passes
 * to it. During a campaign Slide waits and asks for another picture, so the rotation is a chain of
 * tasks that _loop and the cancellation token can break.
 */
#include "game/boosts/campaigns/ads_banner_view.h"

#include "engine/core/log.h"
#include "engine/data/component_registry.h"
#include "engine/data/template_instantiator.h"
#include "engine/scene/node.h"
#include "engine/scene/runtime.h"
#include "engine/scene/scene.h"
#include "engine/tasks/scheduler.h"
#include "engine/tween/node_tweens.h"
#include "engine/tween/tween_manager.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "game/boosts/campaigns/social_campaign.h"
#include "game/boosts/campaigns/social_companies_window.h"
#include "game/framework/events/boost_events.h"
#include "game/framework/events/events_holder.h"
#include "game/framework/input/input_controller.h"

#include <algorithm>

namespace veloria {

namespace {

constexpr const char* kSignTemplate = "salon/ads_banner_sign";
constexpr engine::Seconds kPicturePause{5.0};

// The initializer runs for its side effect, registering the factory under the view's name during
// static initialization; the value itself is not read.
[[maybe_unused]] const bool kRegistered = RegisterEquipmentView(
    "AdsBannerView", [](engine::Node& node) -> EquipmentView& { return node.AddComponent<AdsBannerView>(); });

}  // namespace

// Half the size divided by ten, held between 1 and 2: a size of 20 or less gives 1, 30 gives 1.5,
// and 40 or more gives 2.
float AdsBannerView::TimerScaleFor(float orthographicSize) {
    return std::clamp(orthographicSize * 0.5f / 10.0f, 1.0f, 2.0f);
}

// The base class is initialized on each call, but the sign is built once, with _baseRenderer
// marking that it exists. If the template yields no sign, the mark stays empty and a later call
// tries again.
void AdsBannerView::Initialize(IEquipment& model) {
    const bool first = !_baseRenderer;
    FunctionalEquipmentView::Initialize(model);
    if (!first) return;
    auto* instantiator = GetRuntime().Find<engine::ITemplateInstantiator>();
    engine::Node* sign = instantiator ? instantiator->Instantiate(kSignTemplate, GetNode()) : nullptr;
    if (!sign) {
        engine::log::Error("{}: the banner has no sign", GetNode().Path());
        return;
    }
    sign->SetLocalPosition({0, 0});
    if (auto* canvas = sign->GetComponentInChildren<engine::Canvas>(true))
        canvas->SetSpace(engine::Canvas::Space::World);
    auto image = [sign](const char* name) -> engine::Image* {
        engine::Node* node = sign->FindDeep(name);
        return node ? node->GetComponent<engine::Image>() : nullptr;
    };
    auto label = [sign](const char* name) -> engine::Label* {
        engine::Node* node = sign->FindDeep(name);
        return node ? node->GetComponent<engine::Label>() : nullptr;
    };
    _caption = sign->FindDeep("CaptionHolder");
    _text = label("Caption");
    _timer = label("Timer");
    _timerBackground = sign->FindDeep("TimerHolder");
    _baseRenderer = image("PictureBase");
    _additionalRenderer = image("PictureAdditional");
    if (engine::Image* fallback = image("DefaultPicture")) _defaultSprite = fallback->Sprite();
    // Only direct children that carry a sprite join the rotation; an empty list simply leaves the
    // picture as it is.
    if (engine::Node* pictures = sign->FindDeep("Pictures")) {
        for (const auto& child : pictures->Children())
            if (auto* picture = child->GetComponent<engine::Image>(); picture && picture->Sprite())
                _sprites.push_back(picture->Sprite());
    }
    if (!_baseRenderer || !_additionalRenderer) {
        engine::log::Error("{}: the banner's sign has no picture layers", GetNode().Path());
        return;
    }
    sign->SetActive(true);

    _baseRenderer->GetNode().GetComponent<engine::RectTransform>()->SetAnchoredPosition({0, 0});
    // The second layer waits 120 units below and fully transparent, ready to be the first one to
    // slide in.
    _additionalRenderer->GetNode().GetComponent<engine::RectTransform>()->SetAnchoredPosition({0, -_posY});
    _baseRenderer->SetSprite(_defaultSprite);
    _additionalRenderer->SetColor({1, 1, 1, 0});
    _visibleRenderer = _baseRenderer.Get();
    // A campaign may have started before this view existed, and its start event will not come
    // again, so the matching handler is called by hand. The layers and _visibleRenderer must be
    // set by now, since both handlers change the picture.
    if (SocialCampaign::IsRunning())
        OnCampaignStarted({});
    else
        OnCampaignDone({});
    EventsHolder<OnSocialCompanyStarted>::Subscribe(*this, &AdsBannerView::OnCampaignStarted);
    EventsHolder<OnSocialCompanyDone>::Subscribe(*this, &AdsBannerView::OnCampaignDone);
    InputController::OnZoomChanged().Subscribe(*this, [this](float size) { ChangeTimerScale(size); });
}

void AdsBannerView::OnCampaignStarted(const OnSocialCompanyStarted&) {
    ShowRandomPicture();
    // Dropping the old subscription first keeps a repeated start event from leaving two tick
    // handlers.
    _tick.Dispose();
    _tick = SocialCampaign::AppendOnTick(*this, [this](const TimeSpan& left) { OnTick(left); });
    // Fills the label at once, so the holder does not appear with old text before the first tick.
    OnTick(SocialCampaign::Duration());
    if (engine::Node* holder = _timerBackground.Get()) holder->SetActive(true);
    if (engine::Node* caption = _caption.Get()) caption->SetActive(false);
}

void AdsBannerView::OnCampaignDone(const OnSocialCompanyDone&) {
    ShowDefaultPicture();
    if (engine::Node* holder = _timerBackground.Get()) holder->SetActive(false);
    _tick.Dispose();
    if (engine::Node* caption = _caption.Get()) caption->SetActive(true);
}

void AdsBannerView::OnTick(const TimeSpan& left) {
    if (engine::Label* timer = _timer.Get()) timer->SetText(FormatCampaignTime(left));
}

// Puts a different sprite on the hidden layer and starts the slide. With sprites A, B and C and B
// in view, the draw is between A and C, at index 0 or 1. If the only sprite is already in view, no
// slide starts and the rotation rests.
void AdsBannerView::ShowRandomPicture() {
    engine::Image* hidden =
        _visibleRenderer == _baseRenderer.Get() ? _additionalRenderer.Get() : _baseRenderer.Get();
    if (!hidden || !_visibleRenderer) return;
    // Drawn among the pictures that differ from the one in view; with none, the current one stays.
    std::vector<const engine::SpriteFrame*> others;
    for (const auto* sprite : _sprites)
        if (sprite != _visibleRenderer->Sprite()) others.push_back(sprite);
    _loop = true;
    if (others.empty()) return;
    const auto pick =
        GetRuntime().GetRandom().Range(std::int64_t{0}, static_cast<std::int64_t>(others.size()) - 1);
    hidden->SetSprite(others[static_cast<std::size_t>(pick)]);
    _cts.Reset();
    GetRuntime().GetScheduler().Start(*this, Slide(_cts.Token()));
}

void AdsBannerView::ShowDefaultPicture() {
    engine::Image* hidden =
        _visibleRenderer == _baseRenderer.Get() ? _additionalRenderer.Get() : _baseRenderer.Get();
    if (!hidden || !_visibleRenderer) return;
    // Cleared before the early return below, so a Slide still in its pause cannot go on to a
    // random picture even when the default is already in view.
    _loop = false;
    if (_visibleRenderer->Sprite() == _defaultSprite) return;
    hidden->SetSprite(_defaultSprite);
    _cts.Reset();
    GetRuntime().GetScheduler().Start(*this, Slide(_cts.Token()));
}

// Both layers must exist, which the callers check. The incoming one rises from 120 units below to
// the centre while the outgoing one leaves to 120 above, both over 2 seconds.
engine::Task<> AdsBannerView::Slide(engine::CancellationToken token) {
    engine::Image* visible = _visibleRenderer;
    engine::Image* hidden = visible == _baseRenderer.Get() ? _additionalRenderer.Get() : _baseRenderer.Get();
    auto& tweens = GetRuntime().GetTweens();
    auto* visibleRect = visible->GetNode().GetComponent<engine::RectTransform>();
    auto* hiddenRect = hidden->GetNode().GetComponent<engine::RectTransform>();
    // A slide may begin while an earlier one is still moving. Tweens on the rects, images and
    // nodes are all stopped, then both positions are reset, so old and new motion do not pull
    // against each other.
    tweens.KillTarget(visibleRect);
    tweens.KillTarget(hiddenRect);
    for (const void* target :
         {static_cast<const void*>(visible), static_cast<const void*>(hidden),
          static_cast<const void*>(&visible->GetNode()), static_cast<const void*>(&hidden->GetNode())})
        tweens.KillTarget(target);
    hiddenRect->SetAnchoredPosition({0, -_posY});
    visibleRect->SetAnchoredPosition({0, 0});
    const engine::Seconds duration{_animDuration};
    // No clipping in world space: the leaving picture fades as it slides out, the new one as it slides in.
    (void)engine::tween::MoveAnchored(tweens, *visibleRect, {0, _posY}, duration);
    (void)engine::tween::Fade(tweens, *visible, 0, duration);
    (void)engine::tween::MoveAnchored(tweens, *hiddenRect, {0, 0}, duration);
    (void)engine::tween::Fade(tweens, *hidden, 1, duration);
    // The roles swap as the motion starts, not when it ends, so VisiblePicture already reports the
    // incoming sprite and the next change picks the right layer.
    _visibleRenderer = hidden;
    if (!SocialCampaign::IsRunning()) co_return;
    // The tweens are not awaited, so the 5 seconds include the 2 of motion and the picture rests
    // for about 3.
    if (co_await engine::Delay(kPicturePause, token).WithStatus() == engine::WaitStatus::Cancelled) co_return;
    if (_loop) ShowRandomPicture();
}

void AdsBannerView::ChangeTimerScale(float orthographicSize) {
    const float scale = TimerScaleFor(orthographicSize);
    if (engine::Node* holder = _timerBackground.Get()) holder->SetLocalScale({scale, scale});
}

void AdsBannerView::OnSelected() {
    FunctionalEquipmentView::OnSelected();
    if (auto* window = GetNode().GetScene().FindComponent<SocialCompaniesWindow>(true))
        window->Open("ads_banner");
    else
        engine::log::Error("The main scene has no campaigns window for the banner");
}

engine::RectTransform* AdsBannerView::TextRT() const {
    engine::Label* text = _text.Get();
    return text ? text->GetNode().GetComponent<engine::RectTransform>() : nullptr;
}

// Reads the holder's own active flag, the one the campaign handlers set, whatever the state of its
// parents.
bool AdsBannerView::ShowsTimer() const {
    const engine::Node* holder = _timerBackground.Get();
    return holder && holder->ActiveSelf();
}

std::string AdsBannerView::TimerText() const {
    const engine::Label* timer = _timer.Get();
    return timer ? timer->PlainText() : std::string();
}

const engine::SpriteFrame* AdsBannerView::VisiblePicture() const {
    return _visibleRenderer ? _visibleRenderer->Sprite() : nullptr;
}

// Ends the countdown and cancels a pending pause, after which Slide returns without touching the
// layers.
void AdsBannerView::OnDestroy() {
    _tick.Dispose();
    _cts.Cancel();
}

}  // namespace veloria
