#pragma once

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "game/salon/equipment/i_workplace_view.h"
#include "game/salon/views/typed_equipment_views.h"

#include <boost/describe/class.hpp>

#include <cstdint>

namespace engine {
class Button;
class Image;
class Label;
class Node;
class RectTransform;
}  // namespace engine

namespace veloria {

class IRewardedAdverts;
class TipsTumba;

/// The small popup beside the tips cabinet: the tips waiting and three ways to take them, as they are,
/// doubled, or ten times for 10 gems.
class TipsView final : public engine::Component {
public:
    static constexpr std::int64_t kGemsCost = 10;
    static constexpr const char* kAdvertPlacement = "tips_window";
    [[nodiscard]] const char* TypeName() const override { return "TipsView"; }
    void Inject(IRewardedAdverts& adverts);

    /// Big enough for a finger on a phone at the closest zoom.
    static constexpr float kShownScale = 0.8f;
    static constexpr float kArrowHiddenFrom = 1.4f;

    void Bind(TipsTumba& tips);
    void Open();
    void Hide();
    [[nodiscard]] bool IsHidden() const { return _isHidden; }
    /// "<sprite=1>+" and the tips in short form, with the premium note when coins are multiplied.
    [[nodiscard]] static std::string AmountText(std::int64_t tips, double coinsMultiplier);
    /// The content's scale at a camera size: size / 20 within 1..3; the arrow shows below 1.4.
    [[nodiscard]] static float ZoomScale(float orthographicSize);
    void ApplyZoom(float orthographicSize);
    void Take(std::int32_t multiplier);
    /// Doubles the tips for a watched advert.
    void TakeDoubleForAdvert();
    void BuyTenTimes();
    /// Shows the tips the cabinet holds now.
    void Refresh();

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    IRewardedAdverts* _adverts = nullptr;
    TipsTumba* _tips = nullptr;
    bool _isHidden = true;
    engine::RectTransform* _contentRT = nullptr;
    engine::Image* _arrow = nullptr;
    engine::Button* _takeButton = nullptr;
    engine::Button* _adsButton = nullptr;
    engine::Button* _gemsButton = nullptr;
    engine::Label* _tipsNumberText = nullptr;
    BOOST_DESCRIBE_CLASS(TipsView, (), (), (),
                         (_contentRT, _arrow, _takeButton, _adsButton, _gemsButton, _tipsNumberText))
};

/// The placed tips cabinet: a coin over it while tips wait, a tap opens the popup, and the coins fly to the
/// wallet when they are taken.
class TipsTumbaView final : public FunctionalEquipmentView, public ITipsCabinetView {
public:
    [[nodiscard]] const char* TypeName() const override { return "TipsTumbaView"; }
    void Initialize(IEquipment& model) override;
    ITipsCabinetView* AsTipsCabinet() override { return this; }
    void OnSelected() override;

    // ITipsCabinetView
    [[nodiscard]] engine::Vec2 PointToMove() const override;
    [[nodiscard]] engine::Vec2 Position() const override;
    void OnTipsTaken() override;

    [[nodiscard]] TipsView* Popup() const { return _tipsView.Get(); }
    [[nodiscard]] bool IsIndicatorShown() const;

private:
    void OnTipsChanged(std::int64_t tips);

    engine::Ref<TipsView> _tipsView;
    engine::Ref<engine::Node> _indicator;
};

}  // namespace veloria
