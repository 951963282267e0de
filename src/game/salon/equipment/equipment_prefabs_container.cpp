#include "game/salon/equipment/equipment_prefabs_container.h"

#include "engine/core/log.h"

#include <algorithm>

namespace veloria {

EquipmentViewTemplate* EquipmentPrefabsContainer::GetPrefab(const std::string& id, const std::string& areaId,
                                                            std::int32_t slotIndex) {
    const auto variants =
        std::find_if(_prefabVariants.begin(), _prefabVariants.end(),
                     [&](const EquipmentVariantsContainer& entry) { return entry._id == id; });
    EquipmentViewTemplate* found = nullptr;
    if (variants != _prefabVariants.end()) {
        auto& prefabs = variants->_prefabs;
        for (auto it = prefabs.size(); it-- > 0;) {
            if (prefabs[it]) continue;
            engine::log::Error("EquipmentVariantsContainer of {} has null prefab", id);
            prefabs.erase(prefabs.begin() + static_cast<std::ptrdiff_t>(it));
        }
        const auto first = [&](auto&& allowed) -> EquipmentViewTemplate* {
            for (auto& prefab : prefabs)
                if (allowed(*prefab)) return &*prefab;
            return nullptr;
        };
        found =
            first([&](const EquipmentViewTemplate& view) { return view.CanBePlacedAt(areaId, slotIndex); });
        if (!found)
            found = first([&](const EquipmentViewTemplate& view) { return view.CanBePlacedAt(areaId); });
        if (!found && !prefabs.empty()) found = &*prefabs.front();
    }
    if (!found)
        engine::log::Error("There is no prefab for {} (or it has wrong id), so it will be skipped", id);
    return found;
}

bool EquipmentPrefabsContainer::Exists(const std::string& id, const std::string& areaId,
                                       std::int32_t slotIndex) {
    return GetPrefab(id, areaId, slotIndex) != nullptr;
}

std::string EquipmentPrefabsContainer::GetPreview(const std::string& id) {
    const EquipmentViewTemplate* view = GetPrefab(id, {}, 0);
    if (!view || view->Skins().empty()) return {};
    return view->Skins().front().Preview();
}

bool EquipmentPrefabsContainer::ApplySkins(const SkinConfigLibrary& library, std::string* error) {
    bool ok = true;
    for (EquipmentVariantsContainer& variants : _prefabVariants) {
        for (auto& prefab : variants._prefabs) {
            if (!prefab) continue;
            const EquipmentSkinsPack* pack = library.FindPack(prefab->SkinsPack());
            if (!pack) {
                ok = false;
                if (error)
                    *error += (error->empty() ? "" : "; ") + variants._id + " has no skins pack " +
                              prefab->SkinsPack();
                continue;
            }
            std::vector<Skin> skins;
            for (const EquipmentSkinConfig* config : pack->Skins()) {
                if (config->IsRemoteLoadable) continue;
                std::vector<SkinRendererContent> contents;
                for (const LocalPairWrapper& pair : config->_localContent)
                    contents.push_back({pair.RendererID, pair.Sprite, false});
                skins.emplace_back(config->ID, config->Type, config->Preview, std::move(contents));
            }
            prefab->SetSkins(std::move(skins));
        }
    }
    return ok;
}

}  // namespace veloria
