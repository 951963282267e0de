#pragma once

#include "engine/reactive/property.h"
#include "engine/render/draw_types.h"
#include "engine/scene/component.h"
#include "game/simulation/i_customer.h"

#include <boost/describe/class.hpp>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace engine {
class Button;
class Canvas;
class Image;
class RectTransform;
class SkeletonGraphic;
}  // namespace engine

namespace veloria {

class CustomerAnnoyance;
class IInputController;

/// What a customer feels, as its sticker shows it.
enum class VisitorEmotion : std::uint8_t {
    Neutral = 0,
    Happy = 1,
    Fulfiled = 2,
    Dissapointed = 3,
    Confused = 4,
    Disgusted = 5,
};

/// The small world-space bubble over a customer: the emotion sticker, the emoji, the thought bubble, the fill
/// bar, the tired button and, for a scandalist, the annoyance bubble the player taps to calm it.
class CustomerUI : public engine::Component {
public:
    [[nodiscard]] const char* TypeName() const override { return "CustomerUI"; }

    /// The customer this bubble floats over; the annoyance bubble names it in its events and picks its voice
    /// by its sex. `isSimulationPaused` holds the calming countdown.
    void SetCustomer(Customer* customer, bool isMale, std::function<bool()> isSimulationPaused = {});
    /// The camera whose zoom keeps the bubble readable.
    void SetInput(IInputController* input);
    /// Where a world point shows in the interface, for the coins that fly from the bubble; none: no flight.
    void SetWorldToInterface(std::function<std::optional<engine::Vec2>(engine::Vec2)> worldToInterface) {
        _worldToInterface = std::move(worldToInterface);
    }

    void ShowEmotion(VisitorEmotion emotion);
    void HideEmotion();
    [[nodiscard]] bool IsShowingEmotion() const { return _showingEmotion.Value(); }
    void ShowEmoji(Emoji emoji, bool loop);
    [[nodiscard]] std::string_view GetAnimationNameByEmoji(Emoji emoji) const;
    [[nodiscard]] std::string_view CurrentEmoji() const { return _currentEmoji; }
    /// The bubble's holder, where hands that point at the customer attach.
    [[nodiscard]] engine::RectTransform* EmojiRT() const { return _holder; }
    void ShowTiredButton(bool show);
    /// Replaces what the tired button does.
    void SetTiredAction(std::function<void()> action);
    /// Raises the bubble over its neighbours and starts the calming game; lowered again by `HideAnnoyance`.
    void ShowAnnoyance();
    void HideAnnoyance();
    void ShowThoughtsQueueIsFull();
    void ShowThoughtsNoPlacesForRest();
    void HideThoughts();
    void HideAll();
    /// Shows or hides the whole bubble, whatever it holds, as the customer's figure is shown or hidden.
    void SetShown(bool shown);
    void SetFlow(float fill);
    void HideFlow();
    void PlayCoinAnimation();
    void PlayExpAnimation();
    /// The bubble's scale for a camera half-height.
    void ChangeScale(float orthographicSize);
    [[nodiscard]] float BubbleScale() const { return _bubbleScale; }

    [[nodiscard]] CustomerAnnoyance* Annoyance() const { return _annoyance; }
    [[nodiscard]] engine::Button* TiredButton() const { return _restButton; }
    [[nodiscard]] bool IsAnnoyanceActive() const;

protected:
    void OnDestroy() override;

private:
    void Wire();
    void DeactivateEmotion();
    void HideEmoji();
    void ShowCustomBubble(engine::Image* thought);
    void PlayFlight(bool experience);
    void SetActive(engine::Component* part, bool active);

    IInputController* _input = nullptr;
    engine::Property<bool> _showingEmotion{false};
    std::string _currentEmoji;
    std::function<void()> _tiredAction;
    bool _annoyanceRaised = false;
    bool _wired = false;
    float _bubbleScale = 1;
    std::function<std::optional<engine::Vec2>(engine::Vec2)> _worldToInterface;

    // Set on the template.
    float _rigAnimScale = 0.35f;
    float _animDuration = 3;
    engine::Canvas* _canvas = nullptr;
    engine::RectTransform* _holder = nullptr;
    engine::SkeletonGraphic* _animatedSticker = nullptr;
    engine::SkeletonGraphic* _emojiButtonSkeleton = nullptr;
    engine::SkeletonGraphic* _emojiArtSkeleton = nullptr;
    engine::Button* _restButton = nullptr;
    engine::RectTransform* _thoughtsContainer = nullptr;
    engine::Image* _queueIsFull = nullptr;
    engine::Image* _noSeats = nullptr;
    engine::Image* _flowFillAmount = nullptr;
    CustomerAnnoyance* _annoyance = nullptr;
    BOOST_DESCRIBE_CLASS(CustomerUI, (), (), (),
                         (_rigAnimScale, _animDuration, _canvas, _holder, _animatedSticker,
                          _emojiButtonSkeleton, _emojiArtSkeleton, _restButton, _thoughtsContainer,
                          _queueIsFull, _noSeats, _flowFillAmount, _annoyance))
};

}  // namespace veloria
