#pragma once

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "game/salon/slots/marker_state.h"

#include <boost/describe/class.hpp>

#include <cstdint>
#include <functional>
#include <string>

namespace engine {
struct SpriteFrame;
class Button;
class Image;
class Label;
class RectTransform;
}  // namespace engine

namespace veloria {

class ConstructionBuyView;
class ConstructionSpeedupView;
class ConstructionTimeSlider;
class ISalonContainer;

/// The in-world marker of one slot or closed area, on a world canvas: the sticker or lock that opens a buy
/// bubble, the bubble that pays, the timer of the build and the complete marker that confirms it. Only one
/// bubble of the salon is open at a time.
class ConstructionSlotUI : public engine::Component, public engine::Updatable {
public:
    /// Reads the marker's state afresh; called every frame while the marker lives.
    using StateSource = std::function<MarkerState()>;

    [[nodiscard]] const char* TypeName() const override { return "ConstructionSlotUI"; }

    /// How one marker looks: its title's text key, its zoom range, the level an area asks for as the player
    /// counts it, and the sticker's icon for sale and while locked.
    struct Look {
        std::string title;
        bool workplaceType = true;
        /// A decor slot only marks, faintly, where decor can stand: decor is bought in the market, so the
        /// mark takes no tap and opens no bubble. `decorFace` is its ring.
        bool decorMark = false;
        const engine::SpriteFrame* decorFace = nullptr;
        std::int32_t level = 0;
        const engine::SpriteFrame* offerIcon = nullptr;
        const engine::SpriteFrame* lockedIcon = nullptr;
        /// The price's face when it can be paid, and when it cannot.
        const engine::SpriteFrame* payFace = nullptr;
        const engine::SpriteFrame* refusedFace = nullptr;
        /// Texts where no language is loaded yet (the scene's own lookup).
        std::function<std::string(std::string_view)> translate;
        /// Times and speeds up the builds; without it a build cannot be sped up.
        ISalonContainer* salon = nullptr;
        /// The tutorial's guidance points here: a hand shows over what to tap next. Empty where nothing
        /// guides the player.
        std::function<bool(const MarkerState&)> guided;
    };

    /// Starts following a slot or an area.
    void Bind(StateSource state, Look look);
    /// The camera's size, which scales the marker.
    void SetCameraSize(float orthographicSize);

    [[nodiscard]] MarkerState State() const { return _state; }
    [[nodiscard]] bool IsSelected() const { return _selected; }
    /// Opens or closes the buy bubble, or the speed-up bubble of a build; the marker closes them by itself
    /// once there is nothing to buy or speed up.
    void SetSelected(bool selected);
    /// Raised when the player taps the sticker or lock, so the others can close.
    std::function<void(ConstructionSlotUI&)> OnSelected;
    /// Raised after the player confirmed a finished build here.
    std::function<void()> OnConfirmed;

    void OnUpdate() override;

private:
    void Refresh(bool force);
    void ShowAsDecorMark();
    void Buy();
    void Confirm();
    void ShowTimer();
    void OpenSpeedup();
    void Speedup(bool forHard);
    [[nodiscard]] bool Selectable(MarkerFace face) const;
    /// What the guide hand points at for the marker's face: the sticker, the bubble's price, the timer,
    /// the speed-up's gems button or the complete marker.
    [[nodiscard]] engine::Component* GuidedPart() const;
    void UpdateGuideHand();
    [[nodiscard]] std::string Text(std::string_view key) const;

    engine::RectTransform* _box = nullptr;
    engine::Button* _marker = nullptr;
    engine::Image* _markerIcon = nullptr;
    engine::Label* _markerLevel = nullptr;
    engine::Button* _offer = nullptr;
    engine::Label* _offerTitle = nullptr;
    engine::Image* _offerFace = nullptr;
    engine::Label* _offerPrice = nullptr;
    engine::Button* _timer = nullptr;
    engine::Button* _complete = nullptr;
    ConstructionBuyView* _buyView = nullptr;
    ConstructionTimeSlider* _timeSlider = nullptr;
    ConstructionSpeedupView* _speedup = nullptr;
    engine::RectTransform* _guideHand = nullptr;

    StateSource _source;
    MarkerState _state;
    Look _look;
    bool _selected = false;
    bool _bound = false;
    int _order = 0;
    std::int32_t _timerTotal = 0;
    std::int64_t _shownPrice = -1;
    int _shownPayable = -1;
    BOOST_DESCRIBE_CLASS(ConstructionSlotUI, (), (), (),
                         (_box, _marker, _markerIcon, _markerLevel, _offer, _offerTitle, _offerFace,
                          _offerPrice, _timer, _complete, _buyView, _timeSlider, _speedup, _guideHand))
};

}  // namespace veloria
