#pragma once

#include "engine/core/lifetime.h"
#include "game/events/bigevents/big_event_state.h"
#include "game/framework/windows/popup_window.h"

#include <boost/describe/class.hpp>

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Label;
class Node;
class RectTransform;
}  // namespace engine

namespace veloria {

class ActiveEventWindow;
class CheckpointReward;
class GenericButton;
class IActionsQueue;
class IBigEvent;
class IBigEventsService;
class RewardSlot;

/// What the big event's popups share: the event's title, a state label, a description, its time left, one
/// action button and up to four reward cards. Each popup picks the event it shows when it opens; closing it
/// by any means completes an event whose time is over, paying what was left.
class BigEventPopupBase : public PopupWindow {
public:
    /// Most reward cards shown.
    static constexpr std::size_t MAX_REWARDS = 4;

    [[nodiscard]] WindowType GetWindowType() const override { return WindowType::Others; }
    void Inject(IBigEventsService& events, IActionsQueue& actions);

    BaseWindow* Open(std::string source) override;
    void Hide() override;
    /// Opens once the player is idle in the salon, if by then an event still waits to be shown.
    void OpenThroughQueue();
    /// Some event is in a state this popup shows.
    [[nodiscard]] bool HasEventToShow() const;

    [[nodiscard]] IBigEvent* Event() const { return _event; }
    [[nodiscard]] std::span<RewardSlot* const> RewardSlots() const { return _rewardSlots; }

protected:
    void OnCreate() override;
    void OnHidden() override;
    /// Follows the event's state while shown.
    virtual void HandleEventState(BigEventState state) { (void)state; }
    /// The events this popup shows.
    [[nodiscard]] virtual bool Shows(const IBigEvent& event) const = 0;
    /// A tap beside the window; nothing unless the popup says otherwise.
    virtual void OnBackgroundPressed() {}

    /// Shows the first event this popup shows, or logs `missing` and stays closed.
    BaseWindow* OpenFor(std::string source, std::string_view missing);
    BigEventPopupBase& SetState(std::string_view key);
    BigEventPopupBase& SetInfo(std::string_view key);
    BigEventPopupBase& SetAction(std::string_view key, std::function<void()> action);
    BigEventPopupBase& SetRewards(std::span<CheckpointReward* const> rewards);
    void ShowCloseButton(bool show);

    IBigEventsService* EventsService = nullptr;

private:
    void ShowTime(std::int32_t seconds);
    void ReleaseSlots();

    IActionsQueue* _actions = nullptr;
    engine::Label* _title = nullptr;
    engine::Label* _info = nullptr;
    engine::Label* _timer = nullptr;
    engine::Label* _state = nullptr;
    engine::RectTransform* _stateContainer = nullptr;
    GenericButton* _actionButton = nullptr;
    engine::RectTransform* _rewardsContainer = nullptr;
    /// The area beside the window that takes a tap there; may be absent.
    engine::Button* _backgroundButton = nullptr;
    std::string _slotTemplate = "ui/events/reward_slot";

    IBigEvent* _event = nullptr;
    std::vector<RewardSlot*> _rewardSlots;
    std::vector<RewardSlot*> _freeSlots;
    std::unique_ptr<engine::Lifetime> _shown;

    BOOST_DESCRIBE_CLASS(BigEventPopupBase, (PopupWindow), (), (),
                         (_title, _info, _timer, _state, _stateContainer, _actionButton, _rewardsContainer,
                          _backgroundButton, _slotTemplate))
};

/// Tells that the festival is coming, with the time left; once the announcement is over it offers BEGIN
/// and cannot be put away without it.
class EventAnnouncementPopup final : public BigEventPopupBase {
public:
    [[nodiscard]] const char* TypeName() const override { return "EventAnnouncementPopup"; }
    [[nodiscard]] WindowType GetWindowType() const override { return WindowType::EventAnnouncement; }
    void Inject(IBigEventsService& events, IActionsQueue& actions, ActiveEventWindow& activeWindow);

    BaseWindow* Open(std::string source) override;

protected:
    void OnCreate() override;
    void HandleEventState(BigEventState state) override;
    [[nodiscard]] bool Shows(const IBigEvent& event) const override;
    /// Puts the announcement away, unless the festival may begin: then only BEGIN goes on.
    void OnBackgroundPressed() override;

private:
    void Begin();

    ActiveEventWindow* _activeEventWindow = nullptr;
    BOOST_DESCRIBE_CLASS(EventAnnouncementPopup, (BigEventPopupBase), (), (), ())
};

/// Closes a festival whose time is over: the rewards reached but not claimed, paid as it closes, or the
/// trophy when everything was claimed.
class CompletedEventPopup final : public BigEventPopupBase {
public:
    [[nodiscard]] const char* TypeName() const override { return "CompletedEventPopup"; }
    [[nodiscard]] WindowType GetWindowType() const override { return WindowType::CompletedEvent; }

    BaseWindow* Open(std::string source) override;

protected:
    [[nodiscard]] bool Shows(const IBigEvent& event) const override;

private:
    engine::RectTransform* _allClaimedArt = nullptr;
    std::vector<std::unique_ptr<CheckpointReward>> _leftRewards;
    BOOST_DESCRIBE_CLASS(CompletedEventPopup, (BigEventPopupBase), (), (), (_allClaimedArt))
};

}  // namespace veloria
