#pragma once

#include "game/boosts/buffs/baff.h"

#include <boost/describe/class.hpp>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace veloria {

/// The design document of the configured buffs, in designer order.
struct SerializedBaffs {
    std::vector<BaffData> SerializedBaffs;
};
BOOST_DESCRIBE_STRUCT(SerializedBaffs, (), (SerializedBaffs))

/// Every configured buff, and what the game asks of a kind: does it exist, is it instant, how long does a
/// collection last, what follows it on the HUD, from which level it may be offered. Every lookup takes the
/// first buff of the kind in designer order; a kind without one is "not configured".
class BaffsHandler {
public:
    BaffsHandler() = default;
    explicit BaffsHandler(const std::vector<BaffData>& baffs) { SetBaffs(baffs); }

    /// Replaces the configured buffs; an entry of a kind that has no buff class is skipped.
    void SetBaffs(const std::vector<BaffData>& baffs);
    /// Reads the design file; false (and nothing changed) when it is missing or does not fit.
    bool Load(std::string_view json, std::string* error = nullptr);

    /// A fresh copy of the configured buff, or null.
    [[nodiscard]] std::unique_ptr<Baff> GetBaffByType(BaffType type) const;
    /// The configured buff itself, for reading; null when not configured.
    [[nodiscard]] const Baff* GetConfigured(BaffType type) const;
    [[nodiscard]] bool DoesBaffExist(BaffType type) const { return GetConfigured(type) != nullptr; }
    [[nodiscard]] bool DoesBaffHasCollectType(BaffType type, BaffCollectType collectType) const;
    [[nodiscard]] bool IsBaffIstant(BaffType type) const;
    [[nodiscard]] std::int64_t GetBaffValue(BaffType type) const;
    [[nodiscard]] std::string GetBaffValueAsString(BaffType type) const;
    [[nodiscard]] std::int32_t GetBaffMaxDuration(BaffType type) const;
    [[nodiscard]] std::int32_t GetDurationInMinutesByCollectType(BaffType type,
                                                                 BaffCollectType collectType) const;
    /// The duration as "mm:ss"; whole hours drop out (90 minutes read 30:00).
    [[nodiscard]] std::string GetDurationByCollectTypeAsTimerFormat(BaffType type,
                                                                    BaffCollectType collectType) const;
    [[nodiscard]] BaffType GetNextBaffToOffer(BaffType type) const;
    [[nodiscard]] std::int32_t GetBaffsLevelRequired(BaffType type) const;
    /// The kinds that the HUD may offer, in designer order, once per such buff.
    [[nodiscard]] std::vector<BaffType> GetAllHUDBaffs() const;
    [[nodiscard]] std::vector<BaffCollectType> GetAllCollectTypesOfBaff(BaffType type) const;

    /// The balance form of every buff.
    [[nodiscard]] std::string ToJson() const;
    /// A balance overwrite: each entry sets the first buff of its kind, all but the kind; entries of kinds
    /// not configured, and a text without entries, change nothing.
    void FromJson(std::string_view json);

    /// Instant buffs act on these; the configured ones get them too, for the values they show.
    void Inject(const BaffServices& services);

private:
    std::vector<std::unique_ptr<Baff>> _baffWrappers;
};

}  // namespace veloria
