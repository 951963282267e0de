#pragma once

#include "engine/tasks/cancellation.h"
#include "engine/tasks/task.h"
#include "game/events/wheel/fortune_spinner_sector.h"
#include "game/framework/helpers/time_span.h"
#include "game/framework/windows/fullscreen_window.h"
#include "game/framework/windows/returnable_window.h"

#include <boost/describe/class.hpp>

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Button;
class Image;
class Label;
class RectTransform;
class SkeletonGraphic;
struct BuildContext;
struct SpriteFrame;
}  // namespace engine

namespace veloria {

class AdsButton;
class GenericButton;
class IApplicationStateMachine;
class IBillsData;
class IFeaturesAvailabilityService;
class IFormulasService;
class IFortuneSpinnerService;
class FortuneSpinnerSectorsHolder;
class ISalonContainer;
class MileStoneBlock;

/// The fortune wheel's full-screen window: the wheel with its hostess, lamps and a motivation line, a free
/// spin for an advert once the cat bed is in the salon and the hour's cooldown is over, a spin for the gems
/// shown on its button, and the milestone scale. A spin turns the wheel for four seconds onto the sector the
/// wheel's service picked; its prize then shines in a layer that a tap takes. A prize that was not taken is
/// never lost: hiding the window takes it, and one left by a closed game is shown at the next start.
class FortuneSpinner final : public FullscreenWindow, public IReturnableWindow {
public:
    static constexpr std::string_view kAdvertPlacement = "fortune_spinner_spin";
    static constexpr std::string_view kSender = "fortune_spinner";
    /// The source of the window opened to show a prize a closed game left waiting.
    static constexpr std::string_view kKeptPrizeSource = "kept_prize";
    static constexpr float kSpinSeconds = 4;
    static constexpr float kSpinDelaySeconds = 2;

    [[nodiscard]] const char* TypeName() const override { return "FortuneSpinner"; }
    [[nodiscard]] WindowType GetWindowType() const override { return WindowType::FortuneSpinner; }
    void Inject(IFortuneSpinnerService& fortuneSpinnerService, const FortuneSpinnerSectorsHolder& sectors,
                IFormulasService& formulasService, ISalonContainer& salonContainer,
                IFeaturesAvailabilityService& featuresAvailabilityService, IBillsData& bills,
                IApplicationStateMachine& stateMachine);
    /// The sign of a turn that shows counter-clockwise on screen: the wheel's angle runs that way.
    static constexpr float kCounterClockwise = -1;
    /// Markup: the lamps' pictures, `lampDefault` (off) and `lampLit`.
    bool SetAttribute(std::string_view key, std::string_view value, engine::BuildContext& context,
                      std::string& error);

    /// Null when a gate (the tutorial, a dialogue) refuses, and then nothing changes.
    BaseWindow* Open(std::string source) override;
    /// Refused while the wheel turns; a prize on show is taken first.
    void Hide() override;
    void OpenAsReturnable(std::string source) override { Open(std::move(source)); }
    [[nodiscard]] BaseWindow* WindowToReturn() override { return this; }

    /// The tutorial's first spin: free, landing on `sectorId`, then `onHidePointer`.
    void ApplyTutorialSettings(std::string_view sectorId, std::function<void()> onHidePointer);

    [[nodiscard]] engine::RectTransform* WheelRT() const { return _wheelRT; }
    [[nodiscard]] GenericButton* HardSpinButton() const { return _hardSpinButton; }
    [[nodiscard]] AdsButton* FreeSpinButton() const { return _freeSpinButton; }
    [[nodiscard]] bool IsSpinning() const { return _spinningRightNow; }
    /// The gem price of a spin now.
    [[nodiscard]] std::int32_t SpinPrice() const;
    /// The price the gem button shows, which a press charges.
    [[nodiscard]] std::int32_t ShownPrice() const { return _shownPrice; }
    [[nodiscard]] bool IsRewardShown() const { return _rewardShown; }
    [[nodiscard]] std::string RewardText() const;
    [[nodiscard]] std::string MotivationText() const;
    [[nodiscard]] IFortuneSpinnerService& Service() const { return *_fortuneSpinnerService; }

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void FirstActivation();
    void SetDefaultButtonsSettings();
    void UpdateFreeSpinView(TimeSpan left);
    void RefreshHardSpinLabel();
    void OnFreeSpin();
    void OnPaidSpin();
    /// Picks the result and turns the wheel onto it; false when there is nothing to pick.
    bool StartSpin();
    void OnWheelStopped();
    void SetWheelAngle(float degrees);
    void ShowReward(const FortuneSpinnerSector& sector, bool kept);
    void TakeReward();
    void HideRewardLayer();
    void ShowRandomMotivation();
    void PlaceSectorIcons();
    void PlayHostIdle();
    void SetLamps(bool lit);
    engine::Task<> LightLamps(engine::CancellationToken token);
    engine::Task<> BlinkLamps(engine::CancellationToken token);
    engine::Task<> RunSparkles(engine::CancellationToken token);
    engine::Task<> ShowKeptPrize();
    [[nodiscard]] const engine::SpriteFrame* SectorSprite(std::string_view id) const;
    [[nodiscard]] std::vector<engine::Image*> Lamps() const;

    IFortuneSpinnerService* _fortuneSpinnerService = nullptr;
    const FortuneSpinnerSectorsHolder* _sectors = nullptr;
    IFormulasService* _formulasService = nullptr;
    ISalonContainer* _salonContainer = nullptr;
    IFeaturesAvailabilityService* _featuresAvailabilityService = nullptr;
    IBillsData* _bills = nullptr;
    IApplicationStateMachine* _stateMachine = nullptr;

    engine::Label* _motivationTextField = nullptr;
    engine::RectTransform* _wheelRT = nullptr;
    /// Holds one picture per sector, named by the sector's id, placed round the wheel at creation.
    engine::RectTransform* _sectorIcons = nullptr;
    float _sectorIconsRadius = 300;
    engine::RectTransform* _buttonsPanel = nullptr;
    AdsButton* _freeSpinButton = nullptr;
    GenericButton* _hardSpinButton = nullptr;
    /// The VIP offer beside the wheel, shown to players without the status, and its button.
    engine::RectTransform* _offerPanel = nullptr;
    engine::Button* _getOffer = nullptr;
    engine::Button* _rewardButton = nullptr;
    engine::SkeletonGraphic* _fortuneAnim = nullptr;
    std::string _startWheelAnim = "spin_start";
    std::string _firstIdle = "idle_1";
    std::string _secondIdle = "idle_2";
    engine::SkeletonGraphic* _rewardShineAnim = nullptr;
    std::string _shineStart = "start";
    std::string _shineIdle = "idle";
    /// Holds the sparkle effects round a prize as its children.
    engine::RectTransform* _particles = nullptr;
    /// Holds the lamps round the wheel as its children, in order.
    engine::RectTransform* _lamps = nullptr;
    const engine::SpriteFrame* _lampDefault = nullptr;
    const engine::SpriteFrame* _lampLit = nullptr;
    engine::Image* _rewardBackground = nullptr;
    engine::Image* _rewardIcon = nullptr;
    engine::Label* _rewardText = nullptr;
    engine::Label* _rewardCaption = nullptr;
    MileStoneBlock* _mileStoneBlock = nullptr;

    engine::CancellationSource _delaysCts;
    engine::CancellationSource _fxDelaysCts;
    bool _spinningRightNow = false;
    bool _rewardShown = false;
    bool _activated = false;
    bool _tutorialSpin = false;
    std::int32_t _shownPrice = 0;
    float _wheelAngle = 0;
    int _lastTick = 0;
    std::vector<std::string> _motivationQuotes;
    std::string _previousMotivationQuote;

    BOOST_DESCRIBE_CLASS(FortuneSpinner, (FullscreenWindow), (), (),
                         (_motivationTextField, _wheelRT, _sectorIcons, _sectorIconsRadius, _buttonsPanel,
                          _freeSpinButton, _hardSpinButton, _rewardButton, _fortuneAnim, _startWheelAnim,
                          _firstIdle, _secondIdle, _rewardShineAnim, _shineStart, _shineIdle, _particles,
                          _lamps, _rewardBackground, _rewardIcon, _rewardText, _rewardCaption,
                          _mileStoneBlock, _offerPanel, _getOffer))
};

}  // namespace veloria
