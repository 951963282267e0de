#pragma once

#include "engine/render/draw_types.h"
#include "engine/tasks/task.h"
#include "game/boosts/buffs/baff_type.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace veloria {

class ICustomersFabric;
class IFormulasService;
class INightSkip;

/// What an instant buff acts on. Every member may be missing; the buff then skips that part.
struct BaffServices {
    IFormulasService* formulas = nullptr;
    ICustomersFabric* customers = nullptr;
    INightSkip* dayNight = nullptr;
    /// Runs a loop that ends with the buffs' owner.
    std::function<void(engine::Task<>)> startTask;
    /// Where the coins of an instant gift fly from, in the user interface's space.
    std::function<engine::Vec2()> giftOrigin;
};

/// A temporary boost of the salon. A timed buff lives in the buffs container with its remaining time and acts
/// through the container's queries; an instant one acts once, when collected, and is not kept. Buffs are
/// copied out of the configuration for every collection and keyed by identity, never by kind.
class Baff {
public:
    explicit Baff(BaffData data) : _data(std::move(data)) {}
    virtual ~Baff() = default;

    [[nodiscard]] BaffType GetBaffType() const { return _data.BaffType; }
    [[nodiscard]] std::int32_t LevelRequired() const { return _data.LevelRequired; }
    [[nodiscard]] bool IsInstant() const { return _data.IsInstant; }
    [[nodiscard]] bool ShowInHUD() const { return _data.ShowInHUD; }
    [[nodiscard]] bool CanBeOfferedInHUD() const { return _data.CanBeOfferedInHUD; }
    [[nodiscard]] std::int32_t MaxDuration() const { return _data.MaxDuration; }
    [[nodiscard]] BaffType NextBaffToOffer() const { return _data.NextBaffToOffer; }
    [[nodiscard]] const BaffData& Data() const { return _data; }

    // By way of obtaining, over the first entry of that way; nothing listed reads as 0 (and false).
    [[nodiscard]] bool HasCollectType(BaffCollectType type) const { return Entry(type) != nullptr; }
    [[nodiscard]] std::int32_t GetDurationMinutesByCollectType(BaffCollectType type) const;
    [[nodiscard]] std::int64_t GetLongValue(BaffCollectType type) const;
    [[nodiscard]] std::int32_t GetIntValue(BaffCollectType type) const;

    /// Takes every setting of a balance overwrite but the kind.
    void ApplyBaffData(const BaffData& data);

    [[nodiscard]] virtual std::int64_t GetBaffValue() const { return 0; }
    [[nodiscard]] virtual std::string GetBaffValueAsString() const { return {}; }
    /// A new buff with equal settings and a list of its own.
    [[nodiscard]] virtual std::unique_ptr<Baff> GetCopy() const = 0;
    /// What an instant buff does; timed kinds act only while active, through the container.
    virtual void OnCollectBaff(BaffCollectType type) { (void)type; }
    /// What it acts on; instant buffs get it before they act.
    void Inject(const BaffServices& services) { _services = services; }

protected:
    [[nodiscard]] const BaffServices& Services() const { return _services; }

private:
    [[nodiscard]] const BaffCollectTypeConfig* Entry(BaffCollectType type) const;

    BaffData _data;
    BaffServices _services;
};

/// The buff class of a kind, made from its settings; null for a kind that has no class (5, 9, 11, None).
[[nodiscard]] std::unique_ptr<Baff> MakeBaff(BaffData data);

}  // namespace veloria
