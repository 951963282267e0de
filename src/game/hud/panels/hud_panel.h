#pragma once

#include "engine/scene/component.h"
#include "engine/tasks/cancellation.h"

#include <boost/describe/class.hpp>

#include <functional>
#include <string>
#include <vector>

namespace engine {
class Image;
class RectTransform;
}  // namespace engine

namespace veloria {

class GenericOfferButton;
class HudButton;
class IFeaturesAvailabilityService;
class IOfferModel;
class IOffersService;
struct OnOfferStateChanged;

/// The side column of the HUD: keeps each of its buttons at its own place in the group whenever it shows,
/// shows the backing only while a button is visible, and gives every active offer that asks for one its
/// button (the starter pack and the legendary influencer have fixed ones; others take pooled buttons).
class HUDPanel final : public engine::Component {
public:
    /// Builds a new offer button under the group.
    using OfferButtonFactory = std::function<GenericOfferButton*(engine::Node& group)>;

    [[nodiscard]] const char* TypeName() const override { return "HUDPanel"; }
    void Inject(IFeaturesAvailabilityService& features, IOffersService& offers);
    void SetOfferButtonFactory(OfferButtonFactory factory) { _genericOfferButtonPool = std::move(factory); }

    void CreateOfferButton(IOfferModel& offer);
    [[nodiscard]] bool IsInfluencersAvailable() const;

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    void InitializeButtons();
    void UpdateGroupView(HudButton* button);
    void Listen(HudButton& button);
    engine::Task<> ChangeSiblingOfHudButton(HudButton& button, engine::CancellationToken token);
    void OnOfferStateChanged(const veloria::OnOfferStateChanged& record);

    IFeaturesAvailabilityService* _featuresAvailabilityService = nullptr;
    IOffersService* _offersService = nullptr;
    engine::RectTransform* _verticalGroup = nullptr;
    engine::Image* _genericOfferButtonPoolBackground = nullptr;
    GenericOfferButton* _starterPackButton = nullptr;
    GenericOfferButton* _influencersHudButton = nullptr;
    OfferButtonFactory _genericOfferButtonPool;
    /// The template new offer buttons are made from, when no factory is set.
    std::string _buttonTemplate;
    std::vector<HudButton*> _closeHudButtons;
    std::vector<HudButton*> _openHudButtons;
    engine::CancellationSource _cts;
    BOOST_DESCRIBE_CLASS(HUDPanel, (), (), (),
                         (_verticalGroup, _genericOfferButtonPoolBackground, _starterPackButton,
                          _influencersHudButton, _buttonTemplate))
};

}  // namespace veloria
