#pragma once

#include "engine/reactive/subscription.h"
#include "engine/render/draw_types.h"
#include "engine/scene/component.h"
#include "engine/tasks/cancellation.h"
#include "engine/tasks/task.h"
#include "engine/tween/tween.h"
#include "game/boosts/events/random_event_data.h"

#include <boost/describe/class.hpp>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace engine {
struct BuildContext;
struct Color;
class Button;
class Image;
class Label;
class RectTransform;
struct SpriteFrame;
}  // namespace engine

namespace veloria {

class AdsButton;
class BaffsHandler;
class EventsRollManager;
class ModifiersService;

/// The sprites of the event cards, looked up by name in one sheet ("events" gives "events:dice_6").
class EventSprites {
public:
    bool Read(std::string_view sheet, engine::BuildContext& context);
    [[nodiscard]] const engine::SpriteFrame* Find(std::string_view name) const;

private:
    std::string _sheet;
    std::function<const engine::SpriteFrame*(std::string_view)> _lookup;
};

/// The colours of an outcome card by how good the outcome is.
struct ColorSetting {
    std::string text = "#54305E";
    std::string gradientStart = "#FFFDFA";
    std::string gradientEnd = "#FFF7EC";
};

/// A dice: it tumbles when its button is tapped and lands on the face it was given. The description card's
/// dice rolls for free; an outcome card's dice is a reroll and shows only while tries last.
class Dice final : public engine::Component {
public:
    static constexpr std::int32_t kFaces = 6;
    [[nodiscard]] const char* TypeName() const override { return "Dice"; }
    void Inject(EventsRollManager& rolls) { _eventsRollManager = &rolls; }
    bool SetAttribute(std::string_view key, std::string_view value, engine::BuildContext& context,
                      std::string& error);

    void Initialize(std::function<void()> started, std::function<void()> finished, std::int32_t rollResult);
    void StartAnimation();
    [[nodiscard]] std::int32_t CurrentFace() const { return _currentCubeNum; }
    [[nodiscard]] engine::Button* RollButton() const { return _buttonRoll; }

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    void ShowFace(std::int32_t face);
    void UpdateCounter(std::int32_t tries, std::int32_t maximum);
    void Landed();
    engine::Task<> ArmAfterReveal(engine::CancellationToken token);

    EventsRollManager* _eventsRollManager = nullptr;
    engine::Image* _face = nullptr;
    engine::Button* _buttonRoll = nullptr;
    engine::Label* _label = nullptr;
    bool _infiniteButton = false;
    std::int32_t _currentCubeNum = kFaces;
    std::int32_t _rollResult = kFaces;
    bool _rolling = false;
    std::function<void()> _onAnimationStarted;
    std::function<void()> _onAnimationFinished;
    engine::Sequence _tumble;
    engine::CancellationSource _revealGuard;
    EventSprites _sprites;
    BOOST_DESCRIBE_CLASS(Dice, (), (), (), (_face, _buttonRoll, _label, _infiniteButton))
};

/// The question card: the event's picture and question, the free first roll, and how the salon took the
/// outcome once it shows.
class DescriptionCard final : public engine::Component {
public:
    [[nodiscard]] const char* TypeName() const override { return "DescriptionCard"; }
    bool SetAttribute(std::string_view key, std::string_view value, engine::BuildContext& context,
                      std::string& error);

    void UpdateView(const RandomEventData* event);
    void EnableIcon(bool enable);
    void HideAnimation();
    /// The mood badge grows back in, then shows how the salon took the outcome.
    void RestartAnim(ResultType type);
    void ResultAnimation(ResultType type);
    [[nodiscard]] Dice* GetDice() const { return _dice; }
    [[nodiscard]] engine::RectTransform* RT() const { return _rt; }

private:
    engine::RectTransform* _rt = nullptr;
    engine::Image* _icon = nullptr;
    engine::Label* _questionText = nullptr;
    Dice* _dice = nullptr;
    engine::Image* _mood = nullptr;
    EventSprites _sprites;
    BOOST_DESCRIBE_CLASS(DescriptionCard, (), (), (), (_rt, _icon, _questionText, _dice, _mood))
};

/// An outcome card: the answer, what happens and one line per effect, the button that takes it, and the
/// reroll with its tries or, once they are out, the advert and gem buttons that buy more.
class ResultCard final : public engine::Component {
public:
    struct Actions {
        std::function<void()> collect;
        std::function<void()> advert;
        std::function<void()> gems;
        std::function<void(ResultCard&)> finished;
    };

    [[nodiscard]] const char* TypeName() const override { return "ResultCard"; }
    void Inject(EventsRollManager& rolls, ModifiersService& modifiers, BaffsHandler& baffs);

    void Initialize(Actions actions);
    void UpdateView(const ColorSetting& colors, const ResultEvents& result);
    void ResetCard();
    void LockButton();
    [[nodiscard]] Dice* GetDice() const { return _dice; }
    [[nodiscard]] engine::Button* CollectButton() const { return _collectRewardButton; }
    /// The text of each effect line shown now.
    [[nodiscard]] std::vector<std::string> EffectLines() const;
    /// A coin effect's amount as its line shows it: the sign of the effect, then the short form of the
    /// amount, whichever sign the formula gave it.
    [[nodiscard]] static std::string SignedCoins(std::int64_t coins, bool isDebaff);
    /// The text of one effect line of an outcome, as the card writes it.
    [[nodiscard]] std::string EffectLine(const EventData& effect) const;

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    void FollowRolls();
    void Entrance();

    EventsRollManager* _eventsRollManager = nullptr;
    ModifiersService* _modifiersService = nullptr;
    BaffsHandler* _baffsHandler = nullptr;
    engine::RectTransform* _rt = nullptr;
    engine::Button* _collectRewardButton = nullptr;
    Dice* _dice = nullptr;
    engine::Label* _timer = nullptr;
    engine::RectTransform* _purchasingBlock = nullptr;
    AdsButton* _adsButton = nullptr;
    engine::Button* _hardButton = nullptr;
    engine::Image* _mainBackgroundGradient = nullptr;
    engine::Label* _answerText = nullptr;
    engine::Label* _resultText = nullptr;
    engine::Label* _separatorText = nullptr;
    engine::RectTransform* _rewardsContainer = nullptr;
    std::string _debuffTextColor = "#F5475C";
    std::string _buffTextColor = "#3E9A36";
    Actions _actions;
    engine::Sequence _sequence;
    engine::Vec2 _defaultPos{};
    bool _following = false;
    BOOST_DESCRIBE_CLASS(ResultCard, (), (), (),
                         (_rt, _collectRewardButton, _dice, _timer, _purchasingBlock, _adsButton, _hardButton,
                          _mainBackgroundGradient, _answerText, _resultText, _separatorText,
                          _rewardsContainer, _debuffTextColor, _buffTextColor))
};

}  // namespace veloria
