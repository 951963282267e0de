/*
 * Answers the steps' questions by searching the loaded scenes afresh on each call. It caches
 * nothing, so results follow scenes as they come and go, and a search that finds nothing gives
 * null. The manicure lookups all go through FindComponent, while FindObject searches by name.
 */
#include "game/tutorial/minigame/mini_game_tutorial_scene.h"

#include "engine/data/template_instantiator.h"
#include "engine/scene/node.h"
#include "engine/scene/runtime.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"
#include "game/events/manicure/manicure_mini_game.h"
#include "game/events/manicure/manicure_stage_ui.h"
#include "game/tutorial/pointers/path_tutorial_pointers.h"
#include "game/tutorial/pointers/tutorial_pointer.h"

namespace veloria {

template <class T>
T* MiniGameTutorialScene::FindComponent() const {
    // Scenes are tried in the order Loaded() gives them, and the first match ends the search.
    for (engine::Scene* scene : _runtime.GetScenes().Loaded())
        if (T* found = scene->FindComponent<T>(true)) return found;
    return nullptr;
}

engine::Node* MiniGameTutorialScene::FindObject(std::string_view name) const {
    // The mini game's own screens come first: the salon under it has buttons of the same names.
    ManicureMiniGame* root = Root();
    if (root)
        if (engine::Node* found = root->GetNode().FindDeep(name)) return found;
    // Reached also when the mini game is running but has no object of that name, so the result may
    // belong to another scene.
    for (engine::Scene* scene : _runtime.GetScenes().Loaded())
        if (engine::Node* found = scene->FindDeep(name)) return found;
    return nullptr;
}

ManicureMiniGame* MiniGameTutorialScene::Root() const { return FindComponent<ManicureMiniGame>(); }

NailInputBridge* MiniGameTutorialScene::Bridge() const {
    auto* former = FindComponent<ManicureGameFormerStageUI>();
    return former ? former->Bridge() : nullptr;
}

NailDeformationHandler* MiniGameTutorialScene::Handler() const {
    ManicureMiniGame* root = Root();
    return root ? root->CurrentHandler() : nullptr;
}

BezierTutorialPointer* MiniGameTutorialScene::NailPointer() const {
    return FindComponent<BezierTutorialPointer>();
}

TutorialPointer* MiniGameTutorialScene::CreatePointer(engine::Node& parent) const {
    auto* templates = _runtime.Find<engine::ITemplateInstantiator>();
    engine::Node* copy = templates ? templates->Instantiate(kPointerTemplate, parent) : nullptr;
    // Null also when the copy was made but its own node has no TutorialPointer, so callers have to
    // check the result.
    return copy ? copy->GetComponent<TutorialPointer>() : nullptr;
}

engine::Scheduler& MiniGameTutorialScene::Frames() const { return _runtime.GetScheduler(); }

}  // namespace veloria
