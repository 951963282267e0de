#pragma once

#include "engine/tween/tween.h"
#include "game/framework/windows/deferred_window.h"

#include <boost/describe/class.hpp>

#include <cstdint>
#include <string>

namespace engine {
class Button;
class Image;
class Label;
class RectTransform;
class Slider;
}  // namespace engine

namespace veloria {

class AdsButton;
class SmallLootBoxIcon;
class IBaffMultipliers;
class IBillsData;
class IFeaturesAvailabilityService;
class IFormulasService;
class ILootboxService;
class ISalonContainer;
struct OnCloseWindow;
struct OnOpenWindow;

/// What the salon earned while the player was away: the time away against the most that counts, and the
/// coins and experience counting up. Closing takes them once; an advert doubles them; 50 gems multiply them
/// by five and add a regular lootbox. A player without the VIP status is offered it below, over this window.
class IdleRewardWindow : public DeferredWindow {
public:
    static constexpr std::int64_t kGemPrice = 50;
    static constexpr int kGemMultiplier = 5;
    static constexpr int kAdvertMultiplier = 2;

    [[nodiscard]] const char* TypeName() const override { return "IdleRewardWindow"; }
    [[nodiscard]] Greeting GetGreeting() const override { return Greeting::WhenPrioritized; }

    void Inject(IDeferredWindowsService& windowsService, IFormulasService& formulas, IBaffMultipliers& baffs,
                IBillsData& bills, ILootboxService& lootboxes, IFeaturesAvailabilityService& features,
                ISalonContainer& salon);

    using DeferredWindow::Open;
    /// Files the window with the queue for an absence of `minutes`.
    void Open(std::int32_t minutes);
    /// The income of a new absence is computed here, once the whole save is restored.
    BaseWindow* OnOpenFromQueue(std::string forcedSource) override;
    /// Closing grants the income of this absence, once.
    void Hide() override;

    /// The advert's success: twice the income.
    void OnVideo();
    /// 50 gems: five times the income and a regular lootbox.
    void OnGems();

    [[nodiscard]] std::int64_t CurrentMoney() const { return _currentMoney; }
    [[nodiscard]] std::int32_t CurrentExp() const { return _currentExp; }
    /// The income of this absence has been granted (or there was none to grant).
    [[nodiscard]] bool Claimed() const { return _claimed; }
    /// The "06:00" form of the most minutes that count.
    [[nodiscard]] static std::string MaxTimeLabel(std::int32_t maxIdleMinutes, bool underVipBuff);

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    void GetReward(float multiplier);
    void Grant(float multiplier, engine::Button* from);
    void CalculateIdle();
    void StartCounting();
    void OnWindowOpened(const OnOpenWindow& record);
    void OnWindowClosed(const OnCloseWindow& record);
    /// The VIP offer is shown only to those who do not hold the status.
    void UpdateOfferPanel();

    IFormulasService* _formulasService = nullptr;
    IBaffMultipliers* _baffs = nullptr;
    IBillsData* _bills = nullptr;
    ILootboxService* _lootboxService = nullptr;
    IFeaturesAvailabilityService* _featureService = nullptr;
    ISalonContainer* _salon = nullptr;

    std::int64_t _currentMoney = 0;
    std::int32_t _currentExp = 0;
    std::int32_t _minutes = 0;
    bool _claimed = true;
    bool _calculated = false;
    /// Hidden while the player visits the shop from here: the income stays for the return.
    bool _inShopDetour = false;
    engine::Sequence _moneyCount;
    engine::Sequence _expCount;

    engine::Slider* _slider = nullptr;
    AdsButton* _adsButton = nullptr;
    engine::Button* _gemsButton = nullptr;
    /// Takes the income as it is, like the close button.
    engine::Button* _takeButton = nullptr;
    engine::Label* _timeOutside = nullptr;
    engine::Label* _maxTimeText = nullptr;
    engine::Label* _money = nullptr;
    engine::Label* _exp = nullptr;
    engine::Label* _incomeLeft = nullptr;
    engine::Label* _incomeRight = nullptr;
    SmallLootBoxIcon* _smallLootBoxIcon = nullptr;
    /// Shows the VIP offer over this window.
    engine::Button* _vipButton = nullptr;
    /// The VIP offer's block, hidden for those who hold the status.
    engine::RectTransform* _offerPanel = nullptr;

    BOOST_DESCRIBE_CLASS(IdleRewardWindow, (DeferredWindow), (), (),
                         (_slider, _adsButton, _gemsButton, _takeButton, _timeOutside, _maxTimeText, _money,
                          _exp, _incomeLeft, _incomeRight, _smallLootBoxIcon, _vipButton, _offerPanel))
};

}  // namespace veloria
