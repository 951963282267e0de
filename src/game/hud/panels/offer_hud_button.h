#pragma once

#include "engine/reactive/subscription.h"
#include "engine/skeleton/skeleton_graphic.h"
#include "game/framework/seams/i_offers.h"
#include "game/hud/buttons/hud_button.h"

#include <boost/describe/class.hpp>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Image;
class Label;
class SkeletonData;
struct BuildContext;
struct SpriteFrame;
}  // namespace engine

namespace veloria {

struct OnOfferStateChanged;

/// A HUD button of an active offer, which the offer buttons' container keeps in order.
class IOfferHudButton {
public:
    virtual ~IOfferHudButton() = default;
    [[nodiscard]] virtual bool IsOfferActive() const = 0;
    /// While active, when the offer's active period began (unix milliseconds); otherwise the smallest value.
    [[nodiscard]] virtual std::int64_t StartTime() const = 0;
};

/// Keeps the buttons of active offers below it in order, newest first.
class IOfferHudButtonsContainer {
public:
    virtual ~IOfferHudButtonsContainer() = default;
    virtual void OnOfferButtonEnabled() = 0;
};

/// The HUD button of one offer: its art, the time it has left, and a tap that shows the offer's popup at
/// once. Bound to an offer, it shows while the offer is active and hides itself when the offer leaves that
/// state.
class GenericOfferButton : public HudButton, public IOfferHudButton {
public:
    static constexpr std::string_view kStarterPackId = "offer_starterPack";

    [[nodiscard]] const char* TypeName() const override { return "GenericOfferButton"; }
    void Inject(IFeaturesAvailabilityService& features, IUITooltip& tooltip, IOfferPopup& popup);
    /// Markup: `animations="1,offer_button_1,idle; 2,..."`, the looping picture of each art variant, shown
    /// instead of the still art.
    bool SetAttribute(std::string_view key, std::string_view value, engine::BuildContext& context,
                      std::string& error);

    virtual void Initialize(IOfferModel& offer);
    [[nodiscard]] IOfferModel* Offer() const { return _offer; }
    [[nodiscard]] bool IsOfferActive() const override;
    [[nodiscard]] std::int64_t StartTime() const override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnPressed() override;
    [[nodiscard]] IOfferPopup& Popup() const { return *_genericOfferPopup; }

private:
    void OnOfferStateChanged(const veloria::OnOfferStateChanged& record);
    void ShowArt();
    /// Plays the animation of `artVariant` in the animation view; false when it has none.
    bool TryPlayAnimation(std::int32_t artVariant);
    void StopAnimation();
    void StartCountdown();

    struct Animation {
        std::int32_t artVariant = 0;
        std::shared_ptr<const engine::SkeletonData> data;
        std::string animationName;
    };

    IOfferPopup* _genericOfferPopup = nullptr;
    std::function<const engine::SpriteFrame*(std::string_view)> _sprites;
    engine::Label* _timer = nullptr;
    engine::Image* _starterPackIcon = nullptr;
    engine::Image* _art = nullptr;
    engine::SkeletonGraphic* _skeleton = nullptr;
    std::vector<Animation> _animations;
    /// The sheet whose "hud_button_<n>" picture shows each art variant.
    std::string _artSheet = "offers";
    IOfferModel* _offer = nullptr;
    engine::Subscription _countdown;
    IOfferHudButtonsContainer* _hudButtonsContainer = nullptr;
    bool _listening = false;
    BOOST_DESCRIBE_CLASS(GenericOfferButton, (HudButton), (), (),
                         (_timer, _starterPackIcon, _art, _skeleton, _artSheet))
};

/// A plain HUD button of an offer: a looping animation and the time left, "1d 3h", "01:30:00" or "45:00".
class OfferButtonView final : public HudButton, public IShowableTimer {
public:
    [[nodiscard]] const char* TypeName() const override { return "OfferButtonView"; }
    [[nodiscard]] engine::Button* OfferButton() const { return _button; }
    void UpdateTimer(TimeSpan left) override;
    /// The countdown as the button writes it.
    [[nodiscard]] static std::string FormatTime(TimeSpan left);

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Label* _timerText = nullptr;
    engine::Button* _button = nullptr;
    engine::SkeletonGraphic* _skeleton = nullptr;
    /// The skeleton's only animation, looped while the button shows.
    std::string _loopAnimation;
    BOOST_DESCRIBE_CLASS(OfferButtonView, (HudButton), (), (), (_timerText, _button, _skeleton))
};

/// The column of offer buttons: it orders the buttons of active offers below it, the latest started first;
/// buttons of inactive offers keep their places.
class OfferHudButtonsContainer final : public engine::Component, public IOfferHudButtonsContainer {
public:
    [[nodiscard]] const char* TypeName() const override { return "OfferHudButtonsContainer"; }
    void OnOfferButtonEnabled() override;

protected:
    void OnStart() override;

private:
    void Collect();
    std::vector<IOfferHudButton*> _allButtons;
    BOOST_DESCRIBE_CLASS(OfferHudButtonsContainer, (), (), (), ())
};

}  // namespace veloria
