/*
 * Builds loot from a template and cycles it between a free and an active list. The attributes only
 * record what to build; the first of OnStart, Get or TemplateId to run fills the pool. Get moves
 * an object to the active list and switches its node on, and Pool does the reverse, which is also
 * what makes Loot::IsPlaced change.
 */
#include "game/boosts/gems/loot_pool.h"

#include "engine/core/log.h"
#include "engine/data/component_registry.h"
#include "engine/data/value_parse.h"
#include "engine/scene/node.h"
#include "engine/ui/canvas.h"
#include "game/boosts/gems/loot.h"

#include <algorithm>

namespace veloria {

VELORIA_COMPONENT(LootPool);

bool LootPool::SetAttribute(std::string_view key, std::string_view value, engine::BuildContext& context,
                            std::string& error) {
    _library = context.library;
    _lookup = context.lookup;
    if (key == "loot") {
        _template = value;
        return true;
    }
    if (key == "size") {
        if (auto size = engine::ParseValue<int>(value)) {
            _size = *size;
            return true;
        }
        // The key was recognised, so the result is still true; the bad value is reported through
        // error and _size keeps its earlier value.
        error = "size must be a whole number";
        return true;
    }
    return false;
}

void LootPool::OnStart() { InitializePool(); }

void LootPool::InitializePool() {
    if (_initialized) return;
    // Set before building, so a failed fill is not repeated by later calls; Get still tries Create
    // by itself.
    _initialized = true;
    for (int i = 0; i < _size; ++i) {
        Loot* loot = Create();
        // The next try would use the same template and fail alike, so one failure ends the fill.
        if (!loot) break;
        loot->GetNode().SetActive(false);
        _free.emplace_back(loot);
    }
}

Loot* LootPool::Create() {
    if (!_library) {
        engine::log::Error("LootPool on {} has no templates to build its loot from", GetNode().Path());
        return nullptr;
    }
    engine::BuildContext context;
    context.library = _library;
    context.lookup = _lookup;
    const engine::MarkupElement* element = _library->Get(_template, context, {});
    engine::Node* built = element ? &engine::TemplateBuilder::Build(GetNode(), *element, context) : nullptr;
    for (const auto& problem : context.errors) engine::log::Error("{}", problem);
    auto* loot = built ? built->GetComponent<Loot>() : nullptr;
    if (!loot) {
        engine::log::Error("The template {} makes no loot", _template);
        // A node without Loot would otherwise stay in the scene with nothing tracking it.
        if (built) built->Destroy();
        return nullptr;
    }
    // Loot lies in the world among the salon's objects, centred on its spawn point.
    if (auto* canvas = built->GetComponent<engine::Canvas>()) canvas->SetSpace(engine::Canvas::Space::World);
    loot->SetPool(this);
    if (_templateId.empty()) _templateId = loot->Id();
    return loot;
}

const std::string& LootPool::TemplateId() {
    InitializePool();
    return _templateId;
}

Loot* LootPool::Get() {
    InitializePool();
    // Drops destroyed objects first, or the front entry could be null while a usable one waits
    // behind it.
    std::erase_if(_free, [](const engine::Ref<Loot>& loot) { return !loot; });
    Loot* loot = nullptr;
    if (!_free.empty()) {
        loot = _free.front().Get();
        _free.erase(_free.begin());
    } else {
        // The pool grows on demand: with size 10 and ten out, the eleventh Get builds one, and it
        // joins the free list when returned.
        loot = Create();
    }
    if (!loot) return nullptr;
    loot->SetPool(this);
    _active.emplace_back(loot);
    loot->GetNode().SetActive(true);
    return loot;
}

void LootPool::Pool(Loot& loot) {
    std::erase_if(_active, [&loot](const engine::Ref<Loot>& ref) { return !ref || ref.Get() == &loot; });
    // A second return of the same object must not list it twice, or two Get calls would hand out
    // one object for two points.
    if (std::none_of(_free.begin(), _free.end(),
                     [&loot](const engine::Ref<Loot>& ref) { return ref.Get() == &loot; }))
        _free.emplace_back(&loot);
    loot.GetNode().SetActive(false);
}

}  // namespace veloria
