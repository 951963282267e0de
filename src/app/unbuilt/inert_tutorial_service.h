#pragma once

#include "game/tutorial/i_tutorial_service.h"

namespace veloria {

/// Stands for a finished tutorial until the real one is built: no step ever runs, every window may open,
/// and the save part is kept as it came.
class InertTutorialService final : public ITutorialService {
public:
    [[nodiscard]] bool HasActiveStep() const override { return false; }
    [[nodiscard]] bool IsAbleToOpen(const BaseWindow&) const override { return true; }
    [[nodiscard]] SerializedTutorialData Serialize() const override { return _record; }
    void Deserialize(const std::optional<SerializedTutorialData>& record) override {
        _record = record.value_or(SerializedTutorialData{});
    }
    void StopTutorial() override {}

private:
    SerializedTutorialData _record;
};

}  // namespace veloria
