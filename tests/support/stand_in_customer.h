/*
 * Replaces a customer's drawing and walking with plain public fields, so that a test can set what
 * the stations read and afterwards check what they wrote. Setters store their value for the
 * matching getters; nothing moves or plays by itself, and the test drives animation cycles through
 * the stored listener.
 */
#pragma once

// A customer that stands where a test puts it and records what the stations do to its figure.
#include "game/simulation/still_customer.h"

#include <functional>
#include <string>
#include <vector>

namespace test_support {

using namespace veloria;

class StandInCustomer final : public StillCustomer {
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
    // Holds only the latest listener, and is empty until OnAnimationCycle is called. A test
    // invokes it to act out a cycle.
    std::function<void()> cycle;

    [[nodiscard]] bool IsMale() const override { return male; }
    [[nodiscard]] engine::Vec2 Position() const override { return position; }
    void SetPosition(engine::Vec2 point) override { position = point; }
    [[nodiscard]] float ServiceMultiplier() const override { return serviceMultiplier; }
    [[nodiscard]] WorkType WishedWorkType() const override { return wish; }
    // Returns the preset wish instead of drawing one, so that a test knows which work comes next.
    WorkType SetRandomWorkType() override { return wish; }

    // Its walks never arrive: a test places it.
    void MoveTo(engine::Vec2, Arrival, std::string_view) override {}
    void MoveByPath(std::string_view, Arrival, std::string_view) override {}

    void PlayAnimation(std::string_view name, int, float) override { animation = name; }
    void ChangeSorting(int order) override { sorting = order; }
    void SetVisible(bool shown) override { visible = shown; }
    void UpdateSkinAfterService(WorkType workType) override { lookChanges.push_back(workType); }
    void ShowHappy() override { ++happy; }
    [[nodiscard]] std::string_view CurrentAnimation() const override { return animation; }
    void SetSkeletonScaleX(float value) override { scaleX = value; }
    void OnAnimationCycle(std::function<void()> listener) override { cycle = std::move(listener); }
};

}  // namespace test_support
