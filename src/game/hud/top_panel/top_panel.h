#pragma once

#include "engine/inject/container.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "game/framework/seams/i_shop_navigation.h"
#include "game/startup/features/i_features_availability_service.h"
// Injected by their full types.
#include "game/hud/popups/daynight/day_night_popup.h"
#include "game/hud/popups/settings/settings_popup.h"

#include <boost/describe/class.hpp>

#include <cstdint>

namespace engine {
class Button;
class Canvas;
class Image;
class Label;
class RectTransform;
}  // namespace engine

namespace veloria {

class BaseWindow;
class DayNightClock;
class IBillsData;
class IConstructionMode;
class IDayNightService;

/// Lets a popup show the currencies above itself while it is open.
class ITopPanel {
public:
    virtual ~ITopPanel() = default;
    virtual void BringToFront() = 0;
    virtual void RestoreSorting() = 0;
};

/// The bar across the top of the main screen: level and experience, coins, gems and ad tickets, the day/night
/// clock with its skip-night button, and settings. Every counter follows the wallet the moment it changes.
class TopPanel final : public engine::Component, public ITopPanel, public ISwitchableFeature {
public:
    /// The coin balance from which the max mark shows.
    static constexpr std::int64_t MAX_VALUE = 9'220'000'000'000'000'000;

    [[nodiscard]] const char* TypeName() const override { return "TopPanel"; }

    /// The settings and day/night popups come from scene data, or else from the windows the scene binds.
    // construction, settings, nightPopup: a HUD shown without the salon (the developer's HUD gallery) has no
    // construction mode and no such popups, and hides the controls that would open them.
    void Inject(IFeaturesAvailabilityService& features, IBillsData& bills, IDayNightService& dayNight,
                engine::Optional<IConstructionMode> construction, engine::Optional<SettingsPopup> settings,
                engine::Optional<DayNightPopup> nightPopup, IShopNavigation& shop);

    [[nodiscard]] veloria::FeatureType GetFeatureType() const override { return veloria::FeatureType::HUD; }
    void SetupFeatureAvailability(const engine::ReadOnlyProperty<bool>& available) override;
    void BringToFront() override;
    void RestoreSorting() override;

protected:
    void OnStart() override;

private:
    struct Counter {
        engine::Label* text = nullptr;
        engine::Sequence pulse;
    };
    void OnLevelUpdate(std::int32_t lower, std::int32_t max);
    void OnExperienceUpdate(std::int32_t experience);
    void UpdateCounter(Counter& counter, std::int64_t value);
    void OnSoft(std::int64_t coins);
    void HandleDayNight(bool isDay);
    void HandleDayNightFeature(bool available);
    void OpenShop(bool coins);
    void OpenWindow(BaseWindow* window, const char* source);

    IFeaturesAvailabilityService* _featuresAvailabilityService = nullptr;
    IBillsData* _billsData = nullptr;
    IDayNightService* _dayNightService = nullptr;
    IConstructionMode* _constructionService = nullptr;
    engine::Canvas* _canvas = nullptr;
    engine::Label* _softText = nullptr;
    engine::Button* _softButton = nullptr;
    engine::Label* _hardText = nullptr;
    engine::Button* _hardButton = nullptr;
    engine::Label* _ticketsText = nullptr;
    engine::RectTransform* _ticketsPanel = nullptr;
    DayNightClock* _dayNightClock = nullptr;
    engine::Button* _skipNightButton = nullptr;
    engine::Button* _settingsButton = nullptr;
    engine::Label* _lvlText = nullptr;
    engine::Label* _sliderText = nullptr;
    engine::Image* _sliderFill = nullptr;
    engine::RectTransform* _maxMark = nullptr;
    BaseWindow* _settingsPopup = nullptr;
    BaseWindow* _dayNightPopup = nullptr;
    IShopNavigation* _shop = nullptr;
    Counter _soft, _hard, _tickets;
    float _sliderMin = 0;
    float _sliderMax = 0;
    bool _isDay = true;
    bool _dayNightAvailable = true;
    int _originalSortingOrder = 1;
    BOOST_DESCRIBE_CLASS(TopPanel, (), (), (),
                         (_canvas, _softText, _softButton, _hardText, _hardButton, _ticketsText,
                          _ticketsPanel, _dayNightClock, _skipNightButton, _settingsButton, _lvlText,
                          _sliderText, _sliderFill, _maxMark, _settingsPopup, _dayNightPopup))
};

}  // namespace veloria
