#pragma once

#include "game/boosts/events/event_cards.h"
#include "game/framework/windows/popup_window.h"
#include "game/framework/windows/returnable_window.h"

#include <boost/describe/class.hpp>

#include <array>
#include <cstdint>
#include <optional>

namespace veloria {

class EventsRollManager;
class ITutorialService;
struct OnCloseWindow;
struct OnOpenWindow;
struct OnRandomEventDropped;

/// The popup in which the player plays a dropped random event: the question card and its dice, then an
/// outcome card per roll, rerolls while tries last (more for an advert or gems), and the outcome taken.
class CardsUI final : public PopupWindow, public IReturnableWindow {
public:
    static constexpr std::int64_t kRollsGemPrice = 20;

    [[nodiscard]] const char* TypeName() const override { return "CardsUI"; }
    [[nodiscard]] WindowType GetWindowType() const override { return WindowType::RandomEvents; }
    void Inject(EventsRollManager& rolls, ITutorialService& tutorial);
    /// Markup: `colors="Positive:#text:#top:#bottom;Neutral:...;Negative:..."`, the outcome cards' colours.
    bool SetAttribute(std::string_view key, std::string_view value, engine::BuildContext& context,
                      std::string& error);

    /// Opens on the last dropped event and rolls it at once; stays closed without one or without an outcome.
    BaseWindow* Open(std::string source) override;
    void OpenAsReturnable(std::string source) override { Open(std::move(source)); }
    BaseWindow* WindowToReturn() override { return this; }

    void OnApply();
    void TryPurchaseRoll();
    void ChangeResultCard(ResultCard& shown);
    void LockCollectButtons();

    [[nodiscard]] const RandomEventData* CurrentEvent() const { return _currentEventData; }
    [[nodiscard]] const ResultEvents* CurrentResult() const {
        return _currentResult ? &*_currentResult : nullptr;
    }
    [[nodiscard]] std::int32_t EdgeNum() const { return _edgeNum; }
    [[nodiscard]] ResultCard* ShownCard() const { return _shownCard; }

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void OnEventDropped(const OnRandomEventDropped& record);
    void OnWindowOpened(const OnOpenWindow& record);
    void OnWindowClosed(const OnCloseWindow& record);
    void InitializeDice(std::function<void()> finished);
    void OnFirstRollFinished();
    void OnRerollFinished();
    void Show(const ResultEvents& result);
    [[nodiscard]] const ColorSetting& ColorsOf(ResultType type) const;
    [[nodiscard]] std::array<Dice*, 3> AllDice() const;

    EventsRollManager* _eventsRollManager = nullptr;
    ITutorialService* _tutorial = nullptr;
    DescriptionCard* _descriptionCard = nullptr;
    ResultCard* _firstResultCard = nullptr;
    ResultCard* _secondResultCard = nullptr;
    std::array<std::pair<ResultType, ColorSetting>, 3> _colorSettings{};
    ResultCard* _currentResultCard = nullptr;
    /// The card whose outcome is on display.
    ResultCard* _shownCard = nullptr;
    /// The event stays while the game runs: the design data it points into lives as long as the scene.
    const RandomEventData* _currentEventData = nullptr;
    std::optional<ResultEvents> _currentResult;
    std::int32_t _edgeNum = 0;
    bool _awaitingShopOpen = false;
    BOOST_DESCRIBE_CLASS(CardsUI, (PopupWindow), (), (),
                         (_descriptionCard, _firstResultCard, _secondResultCard))
};

}  // namespace veloria
