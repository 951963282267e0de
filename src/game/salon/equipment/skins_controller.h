#pragma once

#include "engine/reactive/collection.h"
#include "engine/reactive/property.h"
#include "game/salon/equipment/skin.h"
#include "game/startup/save/serialized_salon.h"

#include <string>
#include <vector>

namespace veloria {

/// The skin state of one equipment model or area part: every look it has, the owned ones and the current one.
class ISkinsController {
public:
    virtual ~ISkinsController() = default;
    [[nodiscard]] virtual const engine::ReadOnlyProperty<ISkin*>& CurrentSkin() const = 0;
    /// The first owned skin, or null.
    [[nodiscard]] virtual ISkin* DefaultSkin() const = 0;
    /// The owned skins, in the order they became owned.
    [[nodiscard]] virtual const engine::ReactiveCollection<ISkin*>& AvailableSkins() const = 0;
    [[nodiscard]] virtual const std::vector<ISkin*>& AllSkins() const = 0;
    [[nodiscard]] virtual bool IsAbleToChangeSkin() const = 0;
    virtual void SetCurrentSkin(const std::string& id) = 0;
    /// The skin whose id is exactly `id`, or null.
    [[nodiscard]] virtual ISkin* GetSkinById(const std::string& id) const = 0;
    virtual void SetSkinAsAvailable(const std::string& id) = 0;
    [[nodiscard]] virtual SerializedSkinsData Serialize() const = 0;
    /// Null restores nothing but still owns the first skin when none is owned.
    virtual void Deserialize(const SerializedSkinsData* data) = 0;
    /// Takes the looks of a template; owned and current skins stay as they are.
    virtual void CopySkins(const std::vector<ISkin*>& sourceSkins, const std::string& equipmentId) = 0;
};

class SkinsController final : public ISkinsController {
public:
    [[nodiscard]] const engine::ReadOnlyProperty<ISkin*>& CurrentSkin() const override {
        return _currentSkin;
    }
    [[nodiscard]] ISkin* DefaultSkin() const override;
    [[nodiscard]] const engine::ReactiveCollection<ISkin*>& AvailableSkins() const override {
        return _availableSkins;
    }
    [[nodiscard]] const std::vector<ISkin*>& AllSkins() const override { return _skins; }
    [[nodiscard]] bool IsAbleToChangeSkin() const override { return !_skins.empty(); }
    void SetCurrentSkin(const std::string& id) override;
    [[nodiscard]] ISkin* GetSkinById(const std::string& id) const override;
    void SetSkinAsAvailable(const std::string& id) override;
    [[nodiscard]] SerializedSkinsData Serialize() const override;
    void Deserialize(const SerializedSkinsData* data) override;
    void CopySkins(const std::vector<ISkin*>& sourceSkins, const std::string& equipmentId) override;

    [[nodiscard]] bool IsOwned(const ISkin& skin) const;

private:
    /// Saved ids are matched as parts of skin ids, so "gold" finds "default_gold".
    [[nodiscard]] ISkin* TryGetSkin(const std::string& id, bool logError) const;

    engine::Property<ISkin*> _currentSkin{nullptr};
    engine::ReactiveCollection<ISkin*> _availableSkins;
    std::vector<ISkin*> _skins;
};

}  // namespace veloria
