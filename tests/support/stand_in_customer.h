#pragma once

// A customer that stands where a test puts it and records what the stations do to its figure.
#include "game/simulation/i_customer.h"

#include <functional>
#include <string>
#include <vector>

namespace test_support {

using namespace veloria;

class StandInCustomer final : public ICustomer, public ICustomerNavigation, public ICustomerPresentation {
public:
    engine::Vec2 position{0, 0};
    bool male = false;
    WorkType wish = WorkType::Manicure;
    float serviceMultiplier = 1;
    int sorting = 0;
    bool visible = true;
    int happy = 0;
    float scaleX = 1;
    std::string animation;
    std::vector<WorkType> lookChanges;
    std::function<void()> cycle;

    veloria::Customer* AsCustomer() override { return nullptr; }
    IRestable* AsRestable() override { return nullptr; }
    [[nodiscard]] bool IsMale() const override { return male; }
    [[nodiscard]] veloria::SpawnPoint SpawnPoint() const override { return {}; }
    [[nodiscard]] engine::Vec2 Position() const override { return position; }
    void SetPosition(engine::Vec2 point) override { position = point; }
    [[nodiscard]] bool IsTweening() const override { return false; }
    [[nodiscard]] bool IsPaused() const override { return false; }
    [[nodiscard]] double ExperienceMultiplier() const override { return 1; }
    [[nodiscard]] float ServiceMultiplier() const override { return serviceMultiplier; }
    [[nodiscard]] BaseUnitState* CurrentState() const override { return nullptr; }
    [[nodiscard]] ICustomerQueue* CurrentQueue() const override { return nullptr; }
    void ChangeCurrentQueue(ICustomerQueue*) override {}
    [[nodiscard]] MovingState CurrentMovingState() const override { return {}; }
    void ChangeQueuingState(MovingState) override {}
    [[nodiscard]] float CurrentPatience() const override { return 10; }
    void AddPatience(float) override {}
    void UpdatePatience() override {}
    [[nodiscard]] bool IsTired() const override { return false; }
    [[nodiscard]] WorkType WishedWorkType() const override { return wish; }
    WorkType SetRandomWorkType() override { return wish; }
    void MakeScandalist() override {}
    void OnPause() override {}
    void ReturnToPool() override {}
    ICustomerNavigation& Navigation() override { return *this; }
    ICustomerPresentation& Presentation() override { return *this; }

    void Stop() override {}
    void MoveTo(engine::Vec2, Arrival, std::string_view) override {}
    void MoveByPath(std::string_view, Arrival, std::string_view) override {}

    void ShowEmoji(Emoji, bool) override {}
    [[nodiscard]] bool IsShowingEmotion() const override { return false; }
    void HideEmotion() override {}
    void ShowTiredButton(bool) override {}
    void ShowAnnoyance() override {}
    void HideAnnoyance() override {}
    void HideAll() override {}
    void ShowExperience(std::string_view) override {}
    void PlaySound(std::string_view) override {}
    void PlayAnimation(std::string_view name, int, float) override { animation = name; }
    void ResetSkeletonPosition() override {}
    void SetOpacity(float) override {}
    void StartService() override {}
    void SetWorkplaceVisual(WorkType, int) override {}
    void GetAngry() override {}
    void ChangeSorting(int order) override { sorting = order; }
    void SetVisible(bool shown) override { visible = shown; }
    void UpdateSkinAfterService(WorkType workType) override { lookChanges.push_back(workType); }
    void ShowHappy() override { ++happy; }
    [[nodiscard]] std::string_view CurrentAnimation() const override { return animation; }
    void SetSkeletonScaleX(float value) override { scaleX = value; }
    void SetSkeletonTimeScale(float) override {}
    void OnAnimationCycle(std::function<void()> listener) override { cycle = std::move(listener); }
};

}  // namespace test_support
