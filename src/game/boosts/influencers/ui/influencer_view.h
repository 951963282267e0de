#pragma once

#include "engine/reactive/property.h"
#include "engine/scene/component.h"
#include "game/boosts/influencers/i_influencer.h"
#include "game/boosts/influencers/ui/influencers_sprites_holder.h"
#include "game/framework/widgets/button_colors.h"
#include "game/salon/equipment_window/i_equipment_info_tab.h"

#include <boost/describe/class.hpp>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
struct BuildContext;
class Button;
class Image;
class Label;
class Node;
class RectTransform;
struct SpriteFrame;
}  // namespace engine

namespace veloria {

class GenericButton;
class IEquipment;
class IInfluencersService;

/// An influencer's level as a row of stars: each tier of stars has its own colour, and the star an upgrade
/// would add pulses. The row's first child is the glow laid on the pulsing star; every later child is a star
/// frame whose first child is its full star.
class InfluencerLevelView final : public engine::Component, public engine::Updatable {
public:
    [[nodiscard]] const char* TypeName() const override { return "InfluencerLevelView"; }
    bool SetAttribute(std::string_view key, std::string_view value, engine::BuildContext& context,
                      std::string& error);

    InfluencerLevelView& Show(std::int32_t level);
    /// Shows the level and pulses the star that the next level adds.
    void ShowUpcomingUpgrade(std::int32_t level);
    /// The level-up: the new star spins in, fades up and bounces to size.
    void ShowUpgrade(std::int32_t level);
    void OnUpdate() override;

    [[nodiscard]] std::size_t StarCount() { return Stars().size(); }
    /// How many full stars show, and the tier of their sprite.
    [[nodiscard]] std::size_t ShownStars();
    [[nodiscard]] const engine::SpriteFrame* ShownTierSprite();
    [[nodiscard]] bool IsPulsing() const { return _starToAnimate != nullptr; }

protected:
    void OnDisable() override;

private:
    struct Star {
        engine::Node* frame = nullptr;
        engine::Image* full = nullptr;
    };
    std::vector<Star>& Stars();

    std::vector<const engine::SpriteFrame*> _starsByTiers;
    float _minUpgradeStarAlpha = 0.5f;
    float _upgradeStarAnimationSpeed = 1;
    float _newStarAnimationDelay = 1;
    float _newStarAnimationDuration = 1;
    float _newStarAnimationScale = 2;
    bool _alwaysShowAtLeastOneStar = false;
    engine::Image* _starToAnimate = nullptr;
    engine::Image* _upgradeStarVfx = nullptr;
    std::optional<std::vector<Star>> _stars;
    BOOST_DESCRIBE_CLASS(InfluencerLevelView, (), (), (),
                         (_minUpgradeStarAlpha, _upgradeStarAnimationSpeed, _newStarAnimationDelay,
                          _newStarAnimationDuration, _newStarAnimationScale, _alwaysShowAtLeastOneStar))
};

/// The card of one influencer, used by every screen that shows one: handle, profession, portrait on its
/// rarity's background, class badge, star row, bonus, and the cover while it is still to be found. Screens
/// configure it through its chained setters.
class InfluencerView final : public engine::Component, public IEquipmentInfoSlot {
public:
    using PressHandler = std::function<void(InfluencerView&)>;
    using SlotHandler = std::function<void(InfluencerView&, const EquipmentSlotData&)>;

    InfluencerView();
    ~InfluencerView() override;
    [[nodiscard]] const char* TypeName() const override { return "InfluencerView"; }
    bool SetAttribute(std::string_view key, std::string_view value, engine::BuildContext& context,
                      std::string& error);
    void Inject(IInfluencersService& influencersService) { _influencersService = &influencersService; }

    // IEquipmentInfoSlot
    [[nodiscard]] std::string ID() const override { return _influencer ? _influencer->Id() : std::string(); }
    [[nodiscard]] engine::RectTransform* MainButtonRT() const override;

    InfluencerView& Setup(IInfluencer& influencer);
    InfluencerView& Setup(std::string_view influencerId);
    InfluencerView& SetOnPressed(PressHandler onPressed);
    InfluencerView& DontResetOnDisable();
    InfluencerView& ResetOnDisable();
    InfluencerView& SetSelectionFrameState(bool shown);
    /// The button's caption becomes the key's text and its only action the callback.
    InfluencerView& SetActionButton(std::string_view textKey, std::function<void()> onPressed,
                                    std::optional<Colors> color = std::nullopt);
    InfluencerView& SetActionButtonState(bool shown);
    /// Called with the influencer's slot now and at every move.
    InfluencerView& SetSlotHandling(SlotHandler handler);
    InfluencerView& SetRelativeEquipment(IEquipment* equipment);
    /// Every button of the card but the action button.
    InfluencerView& SetInteractable(bool interactable);
    void Reset();

    [[nodiscard]] IInfluencer* Influencer() const { return _influencer; }
    [[nodiscard]] InfluencerLevelView* LevelView();
    [[nodiscard]] const engine::ReadOnlyProperty<float>& ShownMultiplier() const { return _shownMultiplier; }
    [[nodiscard]] GenericButton* ActionButton() const { return _actionButton; }
    [[nodiscard]] bool IsSelected() const;
    [[nodiscard]] std::string MultiplierText() const;
    /// The collection's order, by the bonuses the cards show.
    [[nodiscard]] int CompareTo(const InfluencerView& other,
                                std::optional<VeloriaClass> classFilter = std::nullopt) const;
    void OnPressed();

protected:
    void OnCreate() override;
    void OnDisable() override;

private:
    void HandleCurrentState();
    void UpdateMultiplier();

    IInfluencersService* _influencersService = nullptr;
    InfluencersSpritesHolder _sprites;
    engine::Label* _name = nullptr;
    engine::Label* _profile = nullptr;
    engine::Image* _portrait = nullptr;
    engine::Image* _portraitOff = nullptr;
    engine::Image* _portraitDemo = nullptr;
    engine::Image* _portraitBackground = nullptr;
    engine::Image* _veloriaClassIcon = nullptr;
    engine::Label* _multiplier = nullptr;
    GenericButton* _actionButton = nullptr;
    engine::RectTransform* _selectionFrame = nullptr;
    engine::RectTransform* _blocker = nullptr;
    engine::RectTransform* _isAssignedMark = nullptr;
    engine::RectTransform* _upgradeBadge = nullptr;
    bool _showUpgradedState = false;
    bool _resetOnDisable = true;
    bool _hasPortrait = false;
    PressHandler _onPressed;
    std::vector<InfluencerLevelView*> _levelViews;
    bool _levelViewsFound = false;
    std::optional<std::vector<engine::Button*>> _buttons;
    std::unique_ptr<engine::Lifetime> _disposables;
    engine::Property<float> _shownMultiplier{0};
    IEquipment* _relativeEquipment = nullptr;
    IInfluencer* _influencer = nullptr;
    BOOST_DESCRIBE_CLASS(InfluencerView, (), (), (),
                         (_name, _profile, _portrait, _portraitOff, _portraitDemo, _portraitBackground,
                          _veloriaClassIcon, _multiplier, _actionButton, _selectionFrame, _blocker,
                          _isAssignedMark, _upgradeBadge, _showUpgradedState))
};

}  // namespace veloria
