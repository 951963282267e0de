/*
 * Tracks which looks an item has, which are owned and which is current, all as pointers to skins
 * held elsewhere. CopySkins supplies the looks and has to run before Deserialize, since saved ids
 * are resolved against that list. Changes by id go through the partial match of TryGetSkin, while
 * GetSkinById wants the exact id.
 */
#include "game/salon/equipment/skins_controller.h"

#include "engine/core/log.h"

#include <algorithm>

namespace veloria {

const SkinRendererContent* Skin::GetContent(const std::string& rendererName) const {
    const auto found = std::find_if(
        _contents.begin(), _contents.end(),
        [&](const SkinRendererContent& content) { return content.RendererName() == rendererName; });
    return found == _contents.end() ? nullptr : &*found;
}

ISkin* SkinsController::DefaultSkin() const { return _availableSkins.Empty() ? nullptr : _availableSkins[0]; }

bool SkinsController::IsOwned(const ISkin& skin) const {
    // The cast only fits the collection's element type; the skin is not changed.
    return _availableSkins.Contains(const_cast<ISkin*>(&skin));
}

ISkin* SkinsController::TryGetSkin(const std::string& id, bool logError) const {
    // The first match in list order wins, so the order of the looks matters when one id is part of
    // another.
    for (ISkin* skin : _skins)
        if (skin->Id().find(id) != std::string::npos) return skin;
    if (logError) engine::log::Warning("There is no skin with id {}", id);
    return nullptr;
}

ISkin* SkinsController::GetSkinById(const std::string& id) const {
    const auto found =
        std::find_if(_skins.begin(), _skins.end(), [&](const ISkin* skin) { return skin->Id() == id; });
    return found == _skins.end() ? nullptr : *found;
}

void SkinsController::SetCurrentSkin(const std::string& id) {
    if (ISkin* skin = TryGetSkin(id, true)) _currentSkin.Set(skin);
}

void SkinsController::SetSkinAsAvailable(const std::string& id) {
    ISkin* skin = TryGetSkin(id, true);
    // Keeps each skin in the owned list once, also when a save names it twice.
    if (skin && !_availableSkins.Contains(skin)) _availableSkins.Add(skin);
}

SerializedSkinsData SkinsController::Serialize() const {
    SerializedSkinsData data;
    if (const ISkin* current = _currentSkin.Value()) data.CurrentSkin = current->Id();
    for (const ISkin* skin : _availableSkins) data.AvailableSkins.push_back(skin->Id());
    return data;
}

void SkinsController::Deserialize(const SerializedSkinsData* data) {
    if (data)
        for (const std::string& id : data->AvailableSkins) SetSkinAsAvailable(id);
    // Runs after the saved ids, so the first look is granted only if none of them matched.
    if (_availableSkins.Empty() && !_skins.empty()) _availableSkins.Add(_skins.front());
    // An empty id has to be kept out, because it is part of every id and would select the first
    // look.
    if (data && !data->CurrentSkin.empty()) SetCurrentSkin(data->CurrentSkin);
}

void SkinsController::CopySkins(const std::vector<ISkin*>& sourceSkins, const std::string& equipmentId) {
    _skins = sourceSkins;
    // The full id is written to the shared skin objects themselves: "chair" and "gold" give
    // "chair_gold".
    for (ISkin* skin : _skins) skin->SetFullId(equipmentId + "_" + skin->Id());
}

}  // namespace veloria
