/*
 * Queues conditions and waits for them one at a time, in order, behind a single overlay. The first
 * Show turns the overlay on and starts the task; later calls only add to the queue that task is
 * emptying. When the queue is empty the task calls Stop, which makes the indicator ready for
 * another Show.
 */
#include "game/framework/windows/async_operation_indicator.h"

#include "engine/core/process_state.h"
#include "engine/core/ref.h"
#include "engine/data/component_registry.h"
#include "engine/scene/node.h"
#include "engine/scene/runtime.h"
#include "engine/tasks/scheduler.h"
#include "engine/tween/node_tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

#include <algorithm>

namespace veloria {

VELORIA_COMPONENT(AsyncOperationIndicator);

namespace {

constexpr engine::Seconds kHalfTurn{1.0f};

struct IndicatorSlot {
    engine::Ref<AsyncOperationIndicator> instance;
};

}  // namespace

AsyncOperationIndicator* AsyncOperationIndicator::Instance() {
    return engine::Global<IndicatorSlot>::Get().instance.Get();
}

void AsyncOperationIndicator::ShowLoading(DoneCondition isDone) {
    if (auto* indicator = Instance(); indicator && isDone) indicator->Show(std::move(isDone));
}

void AsyncOperationIndicator::OnCreate() {
    engine::Global<IndicatorSlot>::Get().instance = this;
    if (_blackBG) _blackBG->GetNode().SetActive(false);
}

void AsyncOperationIndicator::OnDestroy() { _cts.Cancel(); }

void AsyncOperationIndicator::Show(DoneCondition isDone) {
    // Compares the shared pointers, not the functions: two conditions made separately from the
    // same lambda are both queued.
    if (std::find(_conditions.begin(), _conditions.end(), isDone) == _conditions.end()) {
        _conditions.push_back(std::move(isDone));
    }
    // The running task looks at the queue again after each wait, so it reaches the new entry
    // itself.
    if (_isInUse) return;
    _isInUse = true;
    if (_blackBG) _blackBG->GetNode().SetActive(true);
    StartSpinning();
    StartTask(CheckConditions(_cts.Token()));
}

void AsyncOperationIndicator::StartSpinning() {
    if (!_circleImage) return;
    auto& tweens = GetRuntime().GetTweens();
    engine::Image& circle = *_circleImage;
    engine::Node& node = circle.GetNode();
    circle.SetFillAmount(0);
    // The fill grows clockwise, then the circle is mirrored so that it empties counter-clockwise.
    _spin = tweens.NewSequence(*this);
    _spin.Append(engine::tween::Fill(tweens, circle, 1, kHalfTurn).SetEase(engine::Ease::Linear))
        .AppendCallback([&node] { node.SetLocalScale({-1, 1}); })
        .Append(engine::tween::Fill(tweens, circle, 0, kHalfTurn).SetEase(engine::Ease::Linear))
        .AppendCallback([&node] { node.SetLocalScale({1, 1}); })
        .SetLoops(-1);
}

engine::Task<> AsyncOperationIndicator::CheckConditions(engine::CancellationToken token) {
    while (!_conditions.empty() && !token.IsCancellationRequested()) {
        // The entry stays in the queue while it is awaited, so Show can still recognise it as a
        // duplicate; it is removed only once it holds.
        const DoneCondition condition = _conditions.front();
        // Cancelled when the indicator is destroyed, which ends this loop quietly.
        co_await engine::WaitUntil([condition] { return (*condition)(); }, token);
        _conditions.pop_front();
    }
    Stop();
}

void AsyncOperationIndicator::Stop() {
    if (_blackBG) _blackBG->GetNode().SetActive(false);
    _spin.Kill();
    // The spin can be killed at any point, even with the circle mirrored, so fill and scale are
    // put back.
    if (_circleImage) {
        _circleImage->SetFillAmount(0);
        _circleImage->GetNode().SetLocalScale({1, 1});
    }
    _isInUse = false;
}

}  // namespace veloria
