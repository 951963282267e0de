#pragma once

#include "game/salon/equipment/equipment_view_template.h"
#include "game/salon/equipment/skin_configs.h"

#include <boost/describe/class.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace veloria {

/// The view templates of every equipment id, one per place it may stand.
class IEquipmentPrefabsContainer {
public:
    virtual ~IEquipmentPrefabsContainer() = default;
    /// The template for the id at (area, index), else one allowed in the area, else its first; null (and
    /// an error logged) when the id has none. No area asks for the id's first template.
    [[nodiscard]] virtual EquipmentViewTemplate* GetPrefab(const std::string& id, const std::string& areaId,
                                                           std::int32_t slotIndex) = 0;
    [[nodiscard]] virtual bool Exists(const std::string& id, const std::string& areaId,
                                      std::int32_t slotIndex) = 0;
    /// The preview sprite of the id's first look, empty when it has none.
    [[nodiscard]] virtual std::string GetPreview(const std::string& id) = 0;
};

/// The templates of one equipment id.
struct EquipmentVariantsContainer {
    std::string _id;
    /// An entry without a view class is a template that went missing in the data.
    std::vector<std::optional<EquipmentViewTemplate>> _prefabs;
};
BOOST_DESCRIBE_STRUCT(EquipmentVariantsContainer, (), (_id, _prefabs))

/// The templates as stored in content/design/EquipmentPrefabsContainer.json.
class EquipmentPrefabsContainer final : public IEquipmentPrefabsContainer {
public:
    [[nodiscard]] EquipmentViewTemplate* GetPrefab(const std::string& id, const std::string& areaId,
                                                   std::int32_t slotIndex) override;
    [[nodiscard]] bool Exists(const std::string& id, const std::string& areaId,
                              std::int32_t slotIndex) override;
    [[nodiscard]] std::string GetPreview(const std::string& id) override;
    [[nodiscard]] const std::vector<EquipmentVariantsContainer>& Variants() const { return _prefabVariants; }
    /// Gives every template the looks of its skins pack; remote looks cannot be shown and are left out.
    /// False, with the templates named in `error`, when a pack is missing.
    bool ApplySkins(const SkinConfigLibrary& library, std::string* error = nullptr);

private:
    std::vector<EquipmentVariantsContainer> _prefabVariants;

    BOOST_DESCRIBE_CLASS(EquipmentPrefabsContainer, (), (), (), (_prefabVariants))
};

}  // namespace veloria
