#pragma once

#include "engine/inject/container.h"
#include "game/framework/windows/deferred_window.h"
#include "game/startup/save/serialized_settings.h"

#include <boost/describe/class.hpp>

#include <array>
#include <functional>
#include <string>
#include <string_view>

namespace engine {
class Button;
class Image;
class Label;
struct BuildContext;
struct SpriteFrame;
}  // namespace engine

namespace platform {
class IDevice;
}  // namespace platform

namespace veloria {

class ICurrencyFlights;
class IEquipment;
struct OnEquipmentGained;
struct OnGetReward;

/// The 10 gems for rating the game five stars.
class RateUsRewardWindow : public DeferredWindow {
public:
    static constexpr std::int32_t kGemCount = 10;

    [[nodiscard]] const char* TypeName() const override { return "RateUsRewardWindow"; }
    void Inject(IDeferredWindowsService& windowsService, ICurrencyFlights& flights);

    void SetOnGetReward(std::function<void()> action) { _onGetReward = std::move(action); }
    BaseWindow* OnOpenFromQueue(std::string forcedSource) override;
    /// However it closes, the gems are granted once.
    void Hide() override;

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    ICurrencyFlights* _flights = nullptr;
    std::function<void()> _onGetReward;
    engine::Button* _obtainButton = nullptr;
    engine::Label* _rewardText = nullptr;
    BOOST_DESCRIBE_CLASS(RateUsRewardWindow, (DeferredWindow), (), (), (_obtainButton, _rewardText))
};

/// Asks for one to five stars after a level-up from the tenth level on, and again after new equipment, at
/// most once an hour. Five stars open the store's review and then the reward. It owns the rate record.
class RateUsPopup : public DeferredWindow {
public:
    static constexpr std::size_t kStars = 5;
    static constexpr std::int32_t kFirstLevel = 9;  // counted from 0

    [[nodiscard]] const char* TypeName() const override { return "RateUsPopup"; }
    // reward: the window that pays for five stars, where the scene holds one; the salon holds none yet.
    void Inject(IDeferredWindowsService& windowsService, platform::IDevice& device,
                engine::Optional<RateUsRewardWindow> reward);
    /// Whether the tutorial forbids the offer now (its node that forces buying equipment).
    void SetTutorialHold(std::function<bool()> hold) { _tutorialHold = std::move(hold); }
    /// Gained equipment that does not count (the advertising banner).
    void SetIgnoredEquipment(std::function<bool(const IEquipment&)> ignored) {
        _ignored = std::move(ignored);
    }

    /// `starSprites="ui:star_off,ui:star_on"`: the empty and the filled star.
    bool SetAttribute(std::string_view key, std::string_view value, engine::BuildContext& context,
                      std::string& error);

    [[nodiscard]] SerializedRateData Serialize() const { return _rateUsData; }
    /// Takes the record and starts listening for the moments to ask.
    void Deserialize(const SerializedRateData& record);

    /// Queues the popup unless it was shown less than the cool-down ago.
    void Show(std::string source);
    BaseWindow* OnOpenFromQueue(std::string forcedSource) override;
    void Hide() override;

    void OnPressStar(std::size_t index);
    void OnPressRate();

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void OnGetReward(const OnGetReward& reward);
    void OnAddEquipment(const OnEquipmentGained& gained);
    [[nodiscard]] std::int64_t Now();
    [[nodiscard]] std::array<engine::Button*, kStars> Stars() const {
        return {_star1, _star2, _star3, _star4, _star5};
    }

    platform::IDevice* _device = nullptr;
    RateUsRewardWindow* _rewardWindow = nullptr;
    std::function<bool()> _tutorialHold;
    std::function<bool(const IEquipment&)> _ignored;
    SerializedRateData _rateUsData;
    bool _listening = false;
    int _currentRate = 0;
    double _coolDownHours = 1;
    const engine::SpriteFrame* _inactiveStar = nullptr;
    const engine::SpriteFrame* _activeStar = nullptr;

    engine::Button* _star1 = nullptr;
    engine::Button* _star2 = nullptr;
    engine::Button* _star3 = nullptr;
    engine::Button* _star4 = nullptr;
    engine::Button* _star5 = nullptr;
    engine::Button* _rateButton = nullptr;

    BOOST_DESCRIBE_CLASS(RateUsPopup, (DeferredWindow), (), (),
                         (_coolDownHours, _star1, _star2, _star3, _star4, _star5, _rateButton))
};

}  // namespace veloria
