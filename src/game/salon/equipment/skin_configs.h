#pragma once

#include "game/salon/equipment/skin_type.h"

#include <boost/describe/class.hpp>

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace veloria {

/// Which sprite a look puts on one named part.
struct LocalPairWrapper {
    std::string RendererID;
    std::string Sprite;
};
BOOST_DESCRIBE_STRUCT(LocalPairWrapper, (), (RendererID, Sprite))

/// The same for a look whose sprites come from downloaded content.
struct EquipmentRemoteSkinInfo {
    std::string RendererID;
    std::string RemoteSpriteID;
    std::uint32_t PPU = 0;
};
BOOST_DESCRIBE_STRUCT(EquipmentRemoteSkinInfo, (), (RendererID, RemoteSpriteID, PPU))

/// One look of an equipment item as the designers describe it (content/design/skins/<Id>_<skin>.json).
class EquipmentSkinConfig {
public:
    /// Part name to sprite; nothing for a remote look. A part named twice is an error: the first one counts.
    [[nodiscard]] std::optional<std::map<std::string, std::string>> GetScheme() const;
    /// A copy of the remote content (empty when it has none) for a remote look; nothing for a local one.
    [[nodiscard]] std::optional<std::vector<EquipmentRemoteSkinInfo>> GetRemoteScheme() const;

    std::string ID;
    SkinType Type = SkinType::Default;
    bool IsHardRequire = false;
    bool IsRemoteLoadable = false;
    std::string Preview;
    std::vector<LocalPairWrapper> _localContent;
    std::optional<std::vector<EquipmentRemoteSkinInfo>> _remoteContent;
};
BOOST_DESCRIBE_STRUCT(EquipmentSkinConfig, (),
                      (ID, Type, IsHardRequire, IsRemoteLoadable, Preview, _localContent, _remoteContent))

/// The looks of one equipment item and which is its default (content/design/skins/<Id>_pack.json, naming
/// the skin files without their extension).
class EquipmentSkinsPack {
public:
    [[nodiscard]] const EquipmentSkinConfig* DefaultSkin() const { return _defaultSkin; }
    [[nodiscard]] std::vector<const EquipmentSkinConfig*> Skins() const { return _skins; }
    /// The first look with that id, or null.
    [[nodiscard]] const EquipmentSkinConfig* FindSkin(const std::string& id) const;
    void AddSkin(const EquipmentSkinConfig& skin) { _skins.push_back(&skin); }
    void SetDefaultSkin(const EquipmentSkinConfig* skin) { _defaultSkin = skin; }

private:
    const EquipmentSkinConfig* _defaultSkin = nullptr;
    std::vector<const EquipmentSkinConfig*> _skins;
};

/// The packs registered by equipment name, for the design tools.
class EquipmentSkinsData {
public:
    struct Wrapper {
        std::string EqName;
        const EquipmentSkinsPack* SkinsPack = nullptr;
    };

    [[nodiscard]] std::optional<std::vector<const EquipmentSkinConfig*>> GetAllSkinsForEquipment(
        const std::string& equipmentName) const;
    [[nodiscard]] const EquipmentSkinConfig* FindSkin(const std::string& equipmentName,
                                                      const std::string& id) const;
    void AddSkin(const EquipmentSkinsPack& pack, std::string equipmentName);
    /// Registers every pack under its asset name without "_pack"; with no packs the registrations stay. The
    /// packs must outlive the registrations.
    void Fill(const std::map<std::string, EquipmentSkinsPack>& packsByAssetName);
    [[nodiscard]] const std::vector<Wrapper>& Registrations() const { return _skins; }

private:
    [[nodiscard]] const EquipmentSkinsPack* FindPack(const std::string& equipmentName) const;

    std::vector<Wrapper> _skins;
};

/// Every skin asset of a folder: the looks by asset name and the packs that list them.
class SkinConfigLibrary {
public:
    /// Reads every .json file of the folder; files ending in "_pack" are packs. False, with the reasons in
    /// `error`, when a file cannot be read or a pack names a look that does not exist (the rest still loads).
    bool Load(const std::string& folder, std::string* error = nullptr);
    [[nodiscard]] const EquipmentSkinsPack* FindPack(const std::string& assetName) const;
    [[nodiscard]] const std::map<std::string, EquipmentSkinsPack>& Packs() const { return _packs; }
    [[nodiscard]] const EquipmentSkinConfig* FindSkinAsset(const std::string& assetName) const;

private:
    std::map<std::string, std::unique_ptr<EquipmentSkinConfig>> _skins;
    std::map<std::string, EquipmentSkinsPack> _packs;
};

}  // namespace veloria
