/*
 * Loads equipment looks and packs from a folder of JSON files and answers lookups on them. Loading
 * reads the files first and then turns the skin names stored in packs into pointers to the loaded
 * skins. The library owns the skins and packs, while packs and registrations hold bare pointers,
 * so the library has to outlive their use. Filling the registrations from the library's packs
 * comes after loading and makes the packs reachable by equipment name.
 */
#include "game/salon/equipment/skin_configs.h"

#include "engine/core/log.h"
#include "game/startup/design/design_asset_file.h"

#include <algorithm>
#include <filesystem>

namespace veloria {

namespace {

/// A pack file as stored: the asset names of its default and of all its looks.
struct StoredPack {
    // Both fields hold file names without extension, not the ID inside a skin file; Load resolves
    // them with FindSkinAsset.
    std::string DefaultSkin;
    std::vector<std::string> _skins;
};
BOOST_DESCRIBE_STRUCT(StoredPack, (), (DefaultSkin, _skins))

constexpr std::string_view kPackSuffix = "_pack";

// Joins problems with "; " so one text can report several files; a null `error` drops the text,
// and callers track failure separately.
void Append(std::string* error, const std::string& problem) {
    if (!error) return;
    if (!error->empty()) *error += "; ";
    *error += problem;
}

}  // namespace

std::optional<std::map<std::string, std::string>> EquipmentSkinConfig::GetScheme() const {
    if (IsRemoteLoadable) return std::nullopt;
    std::map<std::string, std::string> scheme;
    for (const LocalPairWrapper& pair : _localContent) {
        // emplace leaves an existing entry alone, which is what keeps the first sprite of a
        // repeated part.
        if (!scheme.emplace(pair.RendererID, pair.Sprite).second)
            engine::log::Error("Skin {} names the part {} twice", ID, pair.RendererID);
    }
    return scheme;
}

std::optional<std::vector<EquipmentRemoteSkinInfo>> EquipmentSkinConfig::GetRemoteScheme() const {
    if (!IsRemoteLoadable) return std::nullopt;
    // Missing content becomes an empty list, so nullopt here means only that the look is local.
    return _remoteContent.value_or(std::vector<EquipmentRemoteSkinInfo>{});
}

const EquipmentSkinConfig* EquipmentSkinsPack::FindSkin(const std::string& id) const {
    const auto found =
        std::find_if(_skins.begin(), _skins.end(), [&](const auto* skin) { return skin->ID == id; });
    return found == _skins.end() ? nullptr : *found;
}

const EquipmentSkinsPack* EquipmentSkinsData::FindPack(const std::string& equipmentName) const {
    const auto found = std::find_if(_skins.begin(), _skins.end(),
                                    [&](const Wrapper& entry) { return entry.EqName == equipmentName; });
    return found == _skins.end() ? nullptr : found->SkinsPack;
}

std::optional<std::vector<const EquipmentSkinConfig*>> EquipmentSkinsData::GetAllSkinsForEquipment(
    const std::string& equipmentName) const {
    const EquipmentSkinsPack* pack = FindPack(equipmentName);
    // An unknown equipment name gives nullopt, while a known pack without looks gives an empty
    // list.
    if (!pack) return std::nullopt;
    return pack->Skins();
}

const EquipmentSkinConfig* EquipmentSkinsData::FindSkin(const std::string& equipmentName,
                                                        const std::string& id) const {
    const EquipmentSkinsPack* pack = FindPack(equipmentName);
    return pack ? pack->FindSkin(id) : nullptr;
}

void EquipmentSkinsData::AddSkin(const EquipmentSkinsPack& pack, std::string equipmentName) {
    // Keeps the address of the pack, not a copy. Names are not checked for duplicates; FindPack
    // returns the earliest registration.
    _skins.push_back({std::move(equipmentName), &pack});
}

void EquipmentSkinsData::Fill(const std::map<std::string, EquipmentSkinsPack>& packsByAssetName) {
    if (packsByAssetName.empty()) return;
    _skins.clear();
    for (const auto& [name, pack] : packsByAssetName) {
        std::string equipment = name;
        // Cuts the first "_pack" out of the name, so "chair_pack" is registered as "chair"; a name
        // without it is used whole.
        if (const auto at = equipment.find(kPackSuffix); at != std::string::npos)
            equipment.erase(at, kPackSuffix.size());
        AddSkin(pack, std::move(equipment));
    }
}

bool SkinConfigLibrary::Load(const std::string& folder, std::string* error) {
    std::error_code failure;
    std::vector<std::filesystem::path> files;
    // If the folder cannot be opened, the iterator starts at its end and the loop is skipped;
    // `failure` then tells this apart from an empty folder.
    for (const auto& entry : std::filesystem::directory_iterator(folder, failure))
        if (entry.is_regular_file() && entry.path().extension() == ".json") files.push_back(entry.path());
    if (failure) {
        Append(error, folder + ": " + failure.message());
        return false;
    }
    // Directory order is unspecified; sorting makes the order of loading and of the reported
    // problems repeatable.
    std::sort(files.begin(), files.end());

    bool ok = true;
    // Packs wait here until every file is read, because a pack can sort before its skins:
    // "chair_pack" comes before "chair_red".
    std::map<std::string, StoredPack> stored;
    for (const auto& file : files) {
        const std::string name = file.stem().string();
        std::string problem;
        if (name.ends_with(kPackSuffix)) {
            StoredPack pack;
            if (LoadDesignAsset(file, pack, &problem)) stored.emplace(name, std::move(pack));
        } else {
            auto skin = std::make_unique<EquipmentSkinConfig>();
            // Skins are keyed by file name, and each lives in its own allocation, so the pointers
            // given to packs stay valid as the map grows.
            if (LoadDesignAsset(file, *skin, &problem)) _skins.emplace(name, std::move(skin));
        }
        if (!problem.empty()) {
            ok = false;
            Append(error, problem);
        }
    }
    // All skins are loaded by now, so a name that is not found is really missing. The pack is kept
    // with the looks that were found.
    for (const auto& [name, pack] : stored) {
        EquipmentSkinsPack& resolved = _packs[name];
        for (const std::string& skinName : pack._skins) {
            if (const EquipmentSkinConfig* skin = FindSkinAsset(skinName)) {
                resolved.AddSkin(*skin);
            } else {
                ok = false;
                Append(error, name + " lists the missing skin " + skinName);
            }
        }
        // The default is looked up among all skins, not just those the pack lists; an unknown name
        // leaves it null and makes the load fail.
        resolved.SetDefaultSkin(FindSkinAsset(pack.DefaultSkin));
        if (!resolved.DefaultSkin()) {
            ok = false;
            Append(error, name + " has no default skin " + pack.DefaultSkin);
        }
    }
    return ok;
}

const EquipmentSkinsPack* SkinConfigLibrary::FindPack(const std::string& assetName) const {
    const auto found = _packs.find(assetName);
    return found == _packs.end() ? nullptr : &found->second;
}

const EquipmentSkinConfig* SkinConfigLibrary::FindSkinAsset(const std::string& assetName) const {
    const auto found = _skins.find(assetName);
    return found == _skins.end() ? nullptr : found->second.get();
}

}  // namespace veloria
