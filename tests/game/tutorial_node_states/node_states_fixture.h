#pragma once

#include "../goals/to_do_fixture.h"
#include "game/framework/seams/i_tutorial_visual_service.h"
#include "game/tutorial/core/tutorial_node.h"
#include "game/tutorial/core/tutorial_state_base.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace veloria::testing {

/// The guidance as the node states drive it: it keeps the target and the lines asked for; a test ends the
/// advisor's lines by hand.
class RecordingGuidance final : public ITutorialVisualService {
public:
    [[nodiscard]] const engine::ReadOnlyProperty<TutorialVisualTargetPtr>& CurrentTarget() const override {
        return target;
    }
    [[nodiscard]] const engine::ReadOnlyProperty<bool>& ShowingPointer() const override { return _showing; }
    [[nodiscard]] const engine::ReadOnlyProperty<bool>& HasActiveAvatar() const override { return _avatar; }
    void ForceSetTarget(TutorialVisualTargetPtr next) override { target.Set(std::move(next)); }
    void ForceRecalculateTarget() override {}
    void ShowAvatar(std::function<void()> onStart, std::function<void()> onFinish, float,
                    std::vector<AvatarKey> keys) override {
        if (keys.empty()) return;
        if (onStart) onStart();
        for (const AvatarKey& key : keys) lines.push_back(key.Key);
        pending.push_back(std::move(onFinish));
    }
    void ShowAvatar(std::function<void()> onStart, std::function<void()> onFinish, Emotions emotion,
                    float delay, const std::vector<std::string>& stringKeys) override {
        std::vector<AvatarKey> keys;
        for (const std::string& key : stringKeys) keys.push_back(AvatarKey{key, emotion});
        ShowAvatar(std::move(onStart), std::move(onFinish), delay, std::move(keys));
    }
    void ForceMoveCameraToTarget(bool) override {}

    /// The player confirms the oldest lines still on show.
    void FinishLines() {
        ASSERT_FALSE(pending.empty()) << "no advisor lines are on show";
        auto onFinish = std::move(pending.front());
        pending.erase(pending.begin());
        if (onFinish) onFinish();
    }
    [[nodiscard]] TutorialObserveType TargetKind() const {
        return target.Value() ? target.Value()->ObserveType() : TutorialObserveType::None;
    }

    engine::Property<TutorialVisualTargetPtr> target{nullptr};
    std::vector<std::string> lines;
    std::vector<std::function<void()>> pending;

private:
    engine::Property<bool> _showing{true};
    engine::Property<bool> _avatar{false};
};

/// A to-do salon with the guidance and a runner's end of the node: it counts each node's reports.
class NodeStatesFixture : public ::testing::Test, public ToDoFixture {
public:
    /// Takes the state into the runner's hands.
    template <class State>
    State& Attach(State& state) {
        state.Attach(guidance, scheduler);
        return state;
    }
    /// A node as designers write it.
    static TutorialNode Node(TutorialNodeType type, std::string id, std::int32_t value = 0) {
        TutorialNode node;
        node.CurrentType = type;
        node.Id = std::move(id);
        node.IntValue = value;
        return node;
    }
    /// Plays `node` with `state`; its reports are counted in `reports`.
    void Play(TutorialStateBase& state, const TutorialNode& node) {
        state.Execute(node, [this](const TutorialNode& finished) { reports.push_back(finished.Id); });
    }
    void Frames(int count, double seconds = 1.0 / 30) {
        for (int i = 0; i < count; ++i) {
            clock.Advance(engine::Seconds(seconds));
            scheduler.Update();
        }
    }
    /// The current list's task completes; the runner hands the record to the state.
    void CompleteTask(TutorialStateBase& state, ToDoEntity& task) {
        task.OnComplete();
        state.Update(OnToDoEntityCompleted{&task});
    }

    RecordingGuidance guidance;
    std::vector<std::string> reports;
};

}  // namespace veloria::testing
