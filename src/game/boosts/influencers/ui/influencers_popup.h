#pragma once

#include "engine/inject/container.h"
#include "game/framework/windows/fullscreen_window.h"
#include "game/hud/buttons/hud_button.h"

#include <boost/describe/class.hpp>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Camera;
class Label;
class Node;
class RectTransform;
class ScrollView;
}  // namespace engine

namespace veloria {

class IInfluencer;
class IInfluencersService;
class IUITooltip;
class InfluencerLevelUpPopup;
class InfluencerView;
template <class T>
class ChildrenPool;

/// The collection: every influencer's card in rows of three, the obtained ones first on their own
/// background, then a line, then those still to be found; a counter of obtained cards out of all. An obtained
/// card opens the level-up popup, a missing one explains itself in the tooltip.
class InfluencersPopup final : public FullscreenWindow {
public:
    static constexpr int kCardsInRow = 3;

    InfluencersPopup();
    ~InfluencersPopup() override;
    [[nodiscard]] const char* TypeName() const override { return "InfluencersPopup"; }
    void Inject(engine::Named<engine::Camera, "mainCam"> mainCamera,
                engine::Named<engine::Camera, "uiCam"> uiCamera, IInfluencersService& influencersService,
                IUITooltip& tooltip, InfluencerLevelUpPopup& levelUpPopup);

    BaseWindow* Open(std::string source) override;
    void Hide() override;

    [[nodiscard]] const std::vector<InfluencerView*>& Cards() const { return _influencers; }
    [[nodiscard]] InfluencerView* CardOf(std::string_view influencerId) const;
    [[nodiscard]] engine::RectTransform* GetTutorialInfluencerRect(std::string_view influencerId) const;
    [[nodiscard]] std::string CounterText() const;
    /// Rows in use: the obtained ones, then the missing ones.
    [[nodiscard]] std::size_t ObtainedRows() const { return _obtainedRowCount; }
    [[nodiscard]] std::size_t MissingRows() const { return _missingRowCount; }

protected:
    void OnCreate() override;

private:
    void OnCardPressed(InfluencerView& card);
    void Sort();
    /// Deals a card to each influencer, in the order they show.
    void DealCards();
    void Clear();
    void FitObtainedBack();
    /// Puts the cards into rows of three under `parent`, and hides the rows left over.
    std::size_t Fill(engine::Node* parent, const std::vector<InfluencerView*>& cards);

    IInfluencersService* _influencersService = nullptr;
    IUITooltip* _uiTooltip = nullptr;
    InfluencerLevelUpPopup* _levelUpPopup = nullptr;
    engine::RectTransform* _separator = nullptr;
    engine::Label* _existedCounter = nullptr;
    engine::RectTransform* _availableInfluencersBack = nullptr;
    engine::RectTransform* _availableRows = nullptr;
    engine::RectTransform* _missingRows = nullptr;
    engine::ScrollView* _scrollRect = nullptr;
    std::string _notAvailableTip = "INFLUENCERS_NOT_AVAILABLE";
    std::vector<InfluencerView*> _influencers;
    std::unique_ptr<ChildrenPool<InfluencerView>> _pool;
    std::unique_ptr<engine::Lifetime> _disposables;
    std::size_t _obtainedRowCount = 0;
    std::size_t _missingRowCount = 0;
    BOOST_DESCRIBE_CLASS(InfluencersPopup, (FullscreenWindow), (), (),
                         (_separator, _existedCounter, _availableInfluencersBack, _availableRows,
                          _missingRows, _scrollRect, _notAvailableTip))
};

/// The lower panel's button to the collection, with a badge while some influencer can be levelled.
class InfluencersHudButton final : public HudButton {
public:
    [[nodiscard]] const char* TypeName() const override { return "InfluencersHudButton"; }
    // popup, service: a lower panel without the collection window (the HUD gallery) offers no button.
    void Inject(IFeaturesAvailabilityService& features, IUITooltip& tooltip,
                engine::Optional<InfluencersPopup> popup, engine::Optional<IInfluencersService> service);
    [[nodiscard]] std::string NotAvailableTip() const override;
    [[nodiscard]] bool BadgeShown() const;

protected:
    void OnPressed() override;
    void Construct() override;

private:
    InfluencersPopup* _popup = nullptr;
    IInfluencersService* _service = nullptr;
    engine::RectTransform* _upgradesNotification = nullptr;
    BOOST_DESCRIBE_CLASS(InfluencersHudButton, (HudButton), (), (), (_upgradesNotification))
};

}  // namespace veloria
