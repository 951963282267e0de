/*
 * Gives the customer interfaces fixed answers and empty reactions, so a figure can be passed
 * wherever an ICustomer is expected without being simulated. One object plays all three roles:
 * Navigation() and Presentation() return the customer itself. What it remembers is its position,
 * its wish and the name of the last animation; most other calls leave no trace.
 */
#pragma once

#include "game/simulation/i_customer.h"

#include <functional>
#include <string>
#include <string_view>

namespace veloria {

/// A customer that no state machine drives: it stands where it is put, its walks arrive at once and its
/// bubble shows nothing. Figures that are posed rather than simulated override only what they show.
class StillCustomer : public ICustomer, public ICustomerNavigation, public ICustomerPresentation {
public:
    // Both conversions give null, so code that needs a full customer or a restable one must check
    // the result.
    Customer* AsCustomer() override { return nullptr; }
    IRestable* AsRestable() override { return nullptr; }
    [[nodiscard]] bool IsMale() const override { return false; }
    [[nodiscard]] veloria::SpawnPoint SpawnPoint() const override { return {}; }
    [[nodiscard]] engine::Vec2 Position() const override { return _position; }
    void SetPosition(engine::Vec2 point) override { _position = point; }
    [[nodiscard]] bool IsTweening() const override { return false; }
    [[nodiscard]] bool IsPaused() const override { return false; }
    [[nodiscard]] double ExperienceMultiplier() const override { return 1; }
    // A multiplier of 1 leaves the service time of a workplace unchanged.
    [[nodiscard]] float ServiceMultiplier() const override { return 1; }
    [[nodiscard]] BaseUnitState* CurrentState() const override { return nullptr; }
    // It belongs to no queue, even after ChangeCurrentQueue, so callers take their path for a null
    // queue.
    [[nodiscard]] ICustomerQueue* CurrentQueue() const override { return nullptr; }
    void ChangeCurrentQueue(ICustomerQueue*) override {}
    [[nodiscard]] MovingState CurrentMovingState() const override { return {}; }
    void ChangeQueuingState(MovingState) override {}
    // Patience is constant: AddPatience(5) still leaves 10, and the customer never tires.
    [[nodiscard]] float CurrentPatience() const override { return 10; }
    void AddPatience(float) override {}
    void UpdatePatience() override {}
    [[nodiscard]] bool IsTired() const override { return false; }
    [[nodiscard]] WorkType WishedWorkType() const override { return _wish; }
    // Nothing is drawn here; the wish given at construction is returned, so repeated calls agree
    // unless a subclass changes _wish.
    WorkType SetRandomWorkType() override { return _wish; }
    void MakeScandalist() override {}
    void OnPause() override {}
    void ReturnToPool() override {}
    ICustomerNavigation& Navigation() override { return *this; }
    ICustomerPresentation& Presentation() override { return *this; }

    void Stop() override {}
    void MoveTo(engine::Vec2 point, Arrival onArrival, std::string_view) override {
        // The position is set before the callback, so the callback already reads the destination.
        // It runs inside MoveTo, before the caller gets control back.
        SetPosition(point);
        if (onArrival) onArrival(*this);
    }
    // The path is not looked up: arrival is reported at once and the position stays where it was.
    void MoveByPath(std::string_view, Arrival onArrival, std::string_view) override {
        if (onArrival) onArrival(*this);
    }

    void ShowEmoji(Emoji, bool) override {}
    [[nodiscard]] bool IsShowingEmotion() const override { return false; }
    void HideEmotion() override {}
    void ShowTiredButton(bool) override {}
    void ShowAnnoyance() override {}
    void HideAnnoyance() override {}
    void HideAll() override {}
    void ShowExperience(std::string_view) override {}
    void PlaySound(std::string_view) override {}
    // The name is copied into a string of its own, so the caller's text need not outlive the call.
    void PlayAnimation(std::string_view name, int, float) override { _animation = name; }
    void ResetSkeletonPosition() override {}
    void SetOpacity(float) override {}
    void StartService() override {}
    void SetWorkplaceVisual(WorkType, int) override {}
    void GetAngry() override {}
    void ChangeSorting(int) override {}
    void SetVisible(bool) override {}
    void UpdateSkinAfterService(WorkType) override {}
    void ShowHappy() override {}
    // The view points into _animation and may be invalid after the next PlayAnimation.
    [[nodiscard]] std::string_view CurrentAnimation() const override { return _animation; }
    void SetSkeletonScaleX(float) override {}
    void SetSkeletonTimeScale(float) override {}
    // The callback is dropped and never runs, so no step may wait for an animation cycle of this
    // figure.
    void OnAnimationCycle(std::function<void()>) override {}

protected:
    // Protected, so this class is created only as the base of a concrete figure.
    explicit StillCustomer(WorkType wish = WorkType::Manicure) : _wish(wish) {}

    WorkType _wish;
    engine::Vec2 _position{0, 0};
    std::string _animation;
};

}  // namespace veloria
