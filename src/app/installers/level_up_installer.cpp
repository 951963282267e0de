/*
 * Links the scene's level-up popup to the save document. The popup holds the taken levels itself,
 * and the saved part only copies them out on saving and hands them back on loading. Without the
 * popup nothing is bound.
 */
#include "app/installers/level_up_installer.h"

#include "engine/core/log.h"
#include "engine/scene/node.h"
#include "game/goals/level_up/level_up_popup.h"
#include "game/startup/persistence/i_saved_part.h"
#include "game/startup/save/serialized_info.h"

namespace veloria {

namespace {

/// The levels whose reward was taken, as the save document keeps them.
class LevelUpSavedPart final : public ISavedPart {
public:
    explicit LevelUpSavedPart(LevelUpPopup& popup) : _popup(popup) {}
    [[nodiscard]] std::string_view Member() const override { return "RewardGainedLevels"; }
    void WriteTo(SerializedInfo& save) const override { save.RewardGainedLevels = _popup.Serialize(); }
    // The popup gets a pointer to the document's own list, never null; a save with no taken levels
    // gives it an empty list.
    void ReadFrom(const SerializedInfo& save) override { _popup.Deserialize(&save.RewardGainedLevels); }

private:
    LevelUpPopup& _popup;
};

}  // namespace

LevelUpInstaller::LevelUpInstaller() = default;

LevelUpInstaller::~LevelUpInstaller() = default;

void LevelUpInstaller::InstallBindings(engine::Container& container) {
    if (!_levelUpPopup) {
        engine::log::Error("{}: the level-up rewards need the levelUpPopup of the scene", GetNode().Name());
        return;
    }
    auto part = std::make_unique<LevelUpSavedPart>(*_levelUpPopup);
    container.Bind<LevelUpSavedPart>().FromInstance(*part).WithoutInjection().NotAsSelf().As<ISavedPart>();
    // The container refers to this object, so the installer keeps it alive.
    _savedPart = std::move(part);
}

}  // namespace veloria
