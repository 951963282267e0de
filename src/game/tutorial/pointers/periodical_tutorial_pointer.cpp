/*
 * Blinks the tutorial hand by switching its node on and off from a task, restarting the bob at
 * each showing. The task and the public calls meet only in the cancellation source: the loop goes
 * on until its token is cancelled, as Hide and OnDestroy do.
 */
#include "game/tutorial/pointers/periodical_tutorial_pointer.h"

#include "engine/data/component_registry.h"
#include "engine/scene/node.h"
#include "engine/tasks/scheduler.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

#include <chrono>

namespace veloria {

VELORIA_COMPONENT(PeriodicalTutorialPointer);

PeriodicalTutorialPointer& PeriodicalTutorialPointer::ShowPointerPeriodically(bool isPeriodical) {
    if (!isPeriodical) {
        GetNode().SetActive(true);
        Animate();
        return *this;
    }
    _cts.Reset();
    StartTask([](PeriodicalTutorialPointer& self, engine::CancellationToken token) -> engine::Task<> {
        using Ms = std::chrono::duration<float, std::milli>;
        while (!token.IsCancellationRequested()) {
            self.GetNode().SetActive(true);
            self.Animate();
            co_await engine::Delay(std::chrono::duration_cast<engine::Seconds>(Ms(PHASE1)), token);
            self.GetNode().SetActive(false);
            co_await engine::Delay(std::chrono::duration_cast<engine::Seconds>(Ms(PHASE2)), token);
        }
    }(*this, _cts.Token()));
    return *this;
}

ITutorialPointer* PeriodicalTutorialPointer::Hide() {
    // Cancelled before the base class hides the node; a loop left running would switch it on again
    // within seven seconds.
    _cts.Cancel();
    return TutorialPointer::Hide();
}

void PeriodicalTutorialPointer::OnDestroy() {
    _cts.Cancel();
    TutorialPointer::OnDestroy();
}

}  // namespace veloria
