#pragma once

#include "engine/reactive/subscription.h"
#include "game/framework/seams/i_offers.h"
#include "game/hud/buttons/hud_button.h"

#include <boost/describe/class.hpp>

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Image;
class Label;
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
    void StartCountdown();

    IOfferPopup* _genericOfferPopup = nullptr;
    std::function<const engine::SpriteFrame*(std::string_view)> _sprites;
    engine::Label* _timer = nullptr;
    engine::Image* _starterPackIcon = nullptr;
    engine::Image* _art = nullptr;
    /// The sheet whose "hud_button_<n>" picture shows each art variant.
    std::string _artSheet = "offers";
    IOfferModel* _offer = nullptr;
    engine::Subscription _countdown;
    IOfferHudButtonsContainer* _hudButtonsContainer = nullptr;
    bool _listening = false;
    BOOST_DESCRIBE_CLASS(GenericOfferButton, (HudButton), (), (), (_timer, _starterPackIcon, _art, _artSheet))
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
