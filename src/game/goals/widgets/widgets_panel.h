#pragma once

#include "engine/scene/component.h"
#include "game/startup/features/i_features_availability_service.h"

#include <boost/describe/class.hpp>

#include <vector>

namespace engine {
class RectTransform;
}  // namespace engine

namespace veloria {

class IDailyQuestService;
class IFormulasService;
class ISalonContainer;
class WidgetSlot;
class WidgetSlotPool;

/// Up to three of the player's daily quests on the main screen, one widget each, in the service's order;
/// a completed quest's widget is its claim button, which collects the quest through the service. Shown while
/// the `Widgets` feature is on; `WidgetsWithoutQuestsWindow` turns that on.
class WidgetsPanel final : public engine::Component, public ISwitchableFeature {
public:
    static constexpr std::size_t kWidgetCount = 3;

    [[nodiscard]] const char* TypeName() const override { return "WidgetsPanel"; }
    void Inject(ISalonContainer& salonContainer, IDailyQuestService& questsService,
                IFeaturesAvailabilityService& featuresAvailabilityService, IFormulasService& formulasService);

    [[nodiscard]] FeatureType GetFeatureType() const override { return FeatureType::Widgets; }
    /// The panel follows its feature itself.
    void SetupFeatureAvailability(const engine::ReadOnlyProperty<bool>&) override {}

    /// Shows the quests that are available now, up to three.
    void Reinitialize();
    [[nodiscard]] const std::vector<WidgetSlot*>& Slots() const { return _slots; }

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    void RestartShines();
    void ShowPanelWhenFilled();

    ISalonContainer* _salonContainer = nullptr;
    IDailyQuestService* _questsService = nullptr;
    IFeaturesAvailabilityService* _featuresAvailabilityService = nullptr;
    IFormulasService* _formulasService = nullptr;
    bool _featureAvailable = true;
    std::vector<WidgetSlot*> _slots;

    WidgetSlotPool* _widgetsPool = nullptr;
    /// What shows and hides with the panel; the panel's own node stays active to keep following the quests.
    engine::RectTransform* _panel = nullptr;

    BOOST_DESCRIBE_CLASS(WidgetsPanel, (), (), (), (_widgetsPool, _panel))
};

}  // namespace veloria
