#pragma once

#include "engine/render/draw_types.h"
#include "game/framework/windows/popup_window.h"
#include "game/framework/windows/returnable_window.h"

#include <boost/describe/class.hpp>

#include <cstdint>
#include <string>

namespace engine {
class Button;
class Label;
}  // namespace engine

namespace veloria {

class ICleaningSession;
class ICurrencyFlights;
class IRewardedAdverts;
struct OnCloseWindow;
struct OnOpenWindow;

/// The coins for rubbing a dirty zone clean: taken as they are, doubled after an advert, or ten times with a
/// regular lootbox for 10 gems. Showing it ends the cleaning mode.
class CleanRewardPopup : public PopupWindow, public IReturnableWindow {
public:
    static constexpr std::int64_t kGemPrice = 10;
    /// Over the HUD, whose buttons would otherwise sit on its ribbon, and under the windows it opens.
    static constexpr int kShownOrder = 7;
    static constexpr int kBehindShopOrder = -2;

    [[nodiscard]] WindowType GetWindowType() const override { return WindowType::Others; }
    [[nodiscard]] const char* TypeName() const override { return "CleanRewardPopup"; }

    void Inject(ICleaningSession& session, IRewardedAdverts& advert, ICurrencyFlights& flights);

    /// Computes and shows the reward of the cleaned zone.
    void Show(std::string areaId);
    void OpenAsReturnable(std::string source) override;
    [[nodiscard]] BaseWindow* WindowToReturn() override { return this; }

    [[nodiscard]] std::int64_t Reward() const { return _reward; }
    [[nodiscard]] std::string SourceForAnalytics() const { return "cleaned_area_" + _currentAreaId; }

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void Grant(int multiplier, engine::Button* from);
    void OnGems();
    void OnWindowOpened(const OnOpenWindow& record);
    void OnWindowClosed(const OnCloseWindow& record);

    ICleaningSession* _session = nullptr;
    IRewardedAdverts* _advert = nullptr;
    ICurrencyFlights* _flights = nullptr;
    std::int64_t _reward = 0;
    std::string _currentAreaId;
    bool _granted = true;

    engine::Label* _rewardText = nullptr;
    engine::Button* _takeButton = nullptr;
    engine::Button* _takeAdsButton = nullptr;
    engine::Button* _takeGemsButton = nullptr;

    BOOST_DESCRIBE_CLASS(CleanRewardPopup, (PopupWindow), (), (),
                         (_rewardText, _takeButton, _takeAdsButton, _takeGemsButton))
};

}  // namespace veloria
