#pragma once

#include "engine/core/ref.h"
#include "engine/tasks/cancellation.h"
#include "engine/tasks/task.h"
#include "game/framework/helpers/time_span.h"
#include "game/salon/views/typed_equipment_views.h"

#include <vector>

namespace engine {
class Image;
class Label;
class Node;
class RectTransform;
struct SpriteFrame;
}  // namespace engine

namespace veloria {

struct OnSocialCompanyDone;
struct OnSocialCompanyStarted;

/// The advertising banner placed in the salon: its sign shows a caption, or while a campaign runs its time
/// left and a new picture every few seconds; a tap opens the campaigns window.
class AdsBannerView final : public FunctionalEquipmentView {
public:
    [[nodiscard]] const char* TypeName() const override { return "AdsBannerView"; }
    void Initialize(IEquipment& model) override;
    void OnSelected() override;

    [[nodiscard]] engine::RectTransform* TextRT() const;
    [[nodiscard]] bool ShowsTimer() const;
    [[nodiscard]] std::string TimerText() const;
    [[nodiscard]] const engine::SpriteFrame* VisiblePicture() const;
    /// The timer holder's scale for the camera's orthographic size: closer in it keeps 1, far out it stops
    /// at 2.
    [[nodiscard]] static float TimerScaleFor(float orthographicSize);

protected:
    void OnDestroy() override;

private:
    void OnCampaignStarted(const OnSocialCompanyStarted&);
    void OnCampaignDone(const OnSocialCompanyDone&);
    void OnTick(const TimeSpan& left);
    void ShowRandomPicture();
    void ShowDefaultPicture();
    engine::Task<> Slide(engine::CancellationToken token);
    void ChangeTimerScale(float orthographicSize);

    engine::Ref<engine::Node> _caption;
    engine::Ref<engine::Label> _text;
    engine::Ref<engine::Label> _timer;
    engine::Ref<engine::Node> _timerBackground;
    engine::Ref<engine::Image> _baseRenderer;
    engine::Ref<engine::Image> _additionalRenderer;
    engine::Image* _visibleRenderer = nullptr;
    const engine::SpriteFrame* _defaultSprite = nullptr;
    std::vector<const engine::SpriteFrame*> _sprites;
    float _animDuration = 2;
    float _posY = 120;
    bool _loop = false;
    engine::CancellationSource _cts;
    engine::Subscription _tick;
};

}  // namespace veloria
