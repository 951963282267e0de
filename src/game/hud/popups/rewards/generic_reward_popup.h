#pragma once

#include "engine/render/draw_types.h"
#include "game/framework/rewards/reward_config.h"
#include "game/framework/windows/popup_window.h"
#include "game/framework/windows/returnable_window.h"
#include "game/hud/popups/rewards/reward_icons.h"

#include <boost/describe/class.hpp>

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {
class Button;
class Image;
class Label;
struct BuildContext;
struct SpriteFrame;
}  // namespace engine

namespace veloria {

class ICurrencyFlights;
class IRewardedAdverts;
class IBillsData;
struct OnGetRewardThroughGenericWindow;
struct OnOpenWindow;

/// The reward of a finished to-do list (or of any object a collectable service hands out), taken as it is,
/// doubled after an advert or tenfold for gems. Any feature asks for it with
/// `OnGetRewardThroughGenericWindow`.
class GenericRewardPopup : public PopupWindow, public IReturnableWindow {
public:
    static constexpr float kShortestIconSide = 100;
    static constexpr float kLongestIconSide = 160;

    [[nodiscard]] WindowType GetWindowType() const override { return WindowType::Others; }
    [[nodiscard]] const char* TypeName() const override { return "GenericRewardPopup"; }

    void Inject(IBillsData& billsData, IRewardedAdverts& advert, ICurrencyFlights& flights);
    /// `icons="Soft,icons:coin; Hard,icons:gem"`: the icon of each reward kind.
    bool SetAttribute(std::string_view key, std::string_view value, engine::BuildContext& context,
                      std::string& error);

    /// Fills the popup from the request and opens it.
    void UpdateView(const OnGetRewardThroughGenericWindow& request);

    void OpenAsReturnable(std::string source) override;
    [[nodiscard]] BaseWindow* WindowToReturn() override { return _previousWindow; }

    /// The amount as the popup shows it: the coins' short number followed at once by the gems'.
    [[nodiscard]] static std::string RewardsText(const std::vector<RewardConfig>& rewards);
    /// The icon's size for a sprite of `native` size: its longer side held within 100..160.
    [[nodiscard]] static engine::Vec2 IconSize(engine::Vec2 native);

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    struct Claim;

    void OnShopOpened(const OnOpenWindow& record);
    void Take(const std::shared_ptr<Claim>& claim, double multiplier, engine::Button* from);
    void OnClickGems(const std::shared_ptr<Claim>& claim);
    void Fly(const Claim& claim, const std::vector<RewardConfig>& granted, engine::Button* from);
    void ShowIcon(const std::vector<RewardConfig>& rewards);

    IBillsData* _billsData = nullptr;
    IRewardedAdverts* _advert = nullptr;
    ICurrencyFlights* _flights = nullptr;
    RewardIcons _iconConfigs;
    BaseWindow* _previousWindow = nullptr;

    engine::Image* _icon = nullptr;
    engine::Label* _text = nullptr;
    engine::Button* _takeButton = nullptr;
    engine::Button* _adsButton = nullptr;
    engine::Button* _gemsButton = nullptr;

    BOOST_DESCRIBE_CLASS(GenericRewardPopup, (PopupWindow), (), (),
                         (_icon, _text, _takeButton, _adsButton, _gemsButton))
};

}  // namespace veloria
