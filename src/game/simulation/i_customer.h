#pragma once

#include "engine/render/draw_types.h"
#include "game/simulation/units/unit_state_type.h"
#include "game/startup/design/work_type.h"

#include <functional>
#include <string_view>

namespace veloria {

class BaseUnitState;
class Customer;
class ICustomerQueue;
class IRestable;

/// Facial reactions shown in the customer's bubble.
enum class Emoji : std::uint8_t {
    Discontent = 0,
    Furious = 1,
    FuriousMini = 2,
    Tired = 3,
    Sad = 4,
    Smile = 5,
    Vomit = 6,
};

/// How a customer walks; every walk ends in the arrival callback unless a newer walk or `Stop` cancels it.
/// Short walks may arrive inside the call.
class ICustomerNavigation {
public:
    using Arrival = std::function<void(class ICustomer&)>;
    virtual ~ICustomerNavigation() = default;
    virtual void Stop() = 0;
    virtual void MoveTo(engine::Vec2 point, Arrival onArrival, std::string_view animation) = 0;
    /// A path without that name arrives at once.
    virtual void MoveByPath(std::string_view pathId, Arrival onArrival, std::string_view animation) = 0;
};

/// The customer's bubble and figure, as far as its states change them.
class ICustomerPresentation {
public:
    virtual ~ICustomerPresentation() = default;
    virtual void ShowEmoji(Emoji emoji, bool loop) = 0;
    [[nodiscard]] virtual bool IsShowingEmotion() const = 0;
    virtual void HideEmotion() = 0;
    virtual void ShowTiredButton(bool show) = 0;
    virtual void ShowAnnoyance() = 0;
    virtual void HideAnnoyance() = 0;
    virtual void HideAll() = 0;
    /// The experience popup over the customer.
    virtual void ShowExperience(std::string_view text) = 0;
    virtual void PlaySound(std::string_view name) = 0;

    /// Plays `name` looped, mirrored when `facing` is negative; a speed of 0 keeps the customer's own speed.
    virtual void PlayAnimation(std::string_view name, int facing, float speed) = 0;
    virtual void ResetSkeletonPosition() = 0;
    virtual void SetOpacity(float alpha) = 0;
    virtual void StartService() = 0;
    virtual void SetWorkplaceVisual(WorkType workType, int facing) = 0;
    virtual void GetAngry() = 0;

    // The staging of a service at its station.
    virtual void ChangeSorting(int order) = 0;
    /// Hides the whole figure (inside a cabin) or shows it again.
    virtual void SetVisible(bool visible) = 0;
    /// The look a finished service leaves (a new haircut, a tan ...).
    virtual void UpdateSkinAfterService(WorkType workType) = 0;
    /// The served sticker over the customer.
    virtual void ShowHappy() = 0;
    /// The animation on the first track; empty when none plays.
    [[nodiscard]] virtual std::string_view CurrentAnimation() const = 0;
    virtual void SetSkeletonScaleX(float scaleX) = 0;
    virtual void SetSkeletonTimeScale(float scale) = 0;
    /// Runs `listener` whenever an animation starts or completes a loop; an empty one removes it.
    virtual void OnAnimationCycle(std::function<void()> listener) = 0;
};

/// One visitor of the salon as its behaviour states drive it.
class ICustomer {
public:
    virtual ~ICustomer() = default;

    /// The record identity that scandal events carry.
    [[nodiscard]] virtual veloria::Customer* AsCustomer() = 0;
    [[nodiscard]] virtual IRestable* AsRestable() = 0;

    [[nodiscard]] virtual bool IsMale() const = 0;
    [[nodiscard]] virtual veloria::SpawnPoint SpawnPoint() const = 0;
    [[nodiscard]] virtual engine::Vec2 Position() const = 0;
    /// Puts the customer at `point` on the walking plane.
    virtual void SetPosition(engine::Vec2 point) = 0;
    /// A tween moves the customer (a walk placed it in flight that no state started).
    [[nodiscard]] virtual bool IsTweening() const = 0;
    [[nodiscard]] virtual bool IsPaused() const = 0;
    /// The player's experience multiplier, for the popup's note.
    [[nodiscard]] virtual double ExperienceMultiplier() const = 0;
    /// How many times faster than an ordinary customer this one is served (the tutorial's is quicker).
    [[nodiscard]] virtual float ServiceMultiplier() const = 0;

    [[nodiscard]] virtual BaseUnitState* CurrentState() const = 0;
    /// The queue the customer stands in or walks to; null once that queue is destroyed, so keep it as an
    /// `engine::Ref`.
    [[nodiscard]] virtual ICustomerQueue* CurrentQueue() const = 0;
    virtual void ChangeCurrentQueue(ICustomerQueue* queue) = 0;
    [[nodiscard]] virtual MovingState CurrentMovingState() const = 0;
    virtual void ChangeQueuingState(MovingState state) = 0;

    [[nodiscard]] virtual float CurrentPatience() const = 0;
    /// Adds a signed amount, never below 0.
    virtual void AddPatience(float amount) = 0;
    /// Patience := the current queue's workplace's tired time; unchanged without one.
    virtual void UpdatePatience() = 0;
    [[nodiscard]] virtual bool IsTired() const = 0;

    [[nodiscard]] virtual WorkType WishedWorkType() const = 0;
    /// Rolls the wished workplace again among the placed ones that offer a service.
    virtual WorkType SetRandomWorkType() = 0;
    /// Turns the customer into a scandalist without stopping its current state.
    virtual void MakeScandalist() = 0;
    /// Pauses the customer until the simulation resumes.
    virtual void OnPause() = 0;
    /// Gives the customer back to its pool.
    virtual void ReturnToPool() = 0;

    [[nodiscard]] virtual ICustomerNavigation& Navigation() = 0;
    [[nodiscard]] virtual ICustomerPresentation& Presentation() = 0;
};

}  // namespace veloria
