/*
 * Turns a list of buff records into owned buff objects and answers questions about them by kind.
 * Loading text goes through the same rebuild as a direct list, while a balance overwrite edits the
 * existing objects in place. The single-kind queries go through one linear search and fall back to
 * a neutral answer (null, false, 0, empty or None) when it finds nothing. Services reach only the
 * objects that exist when they are injected, so a rebuild has to come before the injection.
 */
#include "game/boosts/buffs/baffs_handler.h"

#include "engine/core/log.h"
#include "engine/data/json_describe.h"

#include <fmt/format.h>

namespace veloria {

namespace {

constexpr int kMinutesPerHour = 60;

}  // namespace

// The old objects are destroyed first, so pointers obtained from GetConfigured don't survive this
// call.
void BaffsHandler::SetBaffs(const std::vector<BaffData>& baffs) {
    _baffWrappers.clear();
    for (const BaffData& data : baffs) {
        if (auto baff = MakeBaff(data)) {
            _baffWrappers.push_back(std::move(baff));
        } else {
            engine::log::Error("BaffsHandler: no buff of kind {}", static_cast<int>(data.BaffType));
        }
    }
}

bool BaffsHandler::Load(std::string_view json, std::string* error) {
    // Parsing finishes before the list is touched, which is why a failed load leaves the previous
    // buffs in place.
    auto document = engine::FromJsonText<SerializedBaffs>(json, error);
    if (!document) return false;
    SetBaffs(document->SerializedBaffs);
    return true;
}

void BaffsHandler::Inject(const BaffServices& services) {
    for (auto& baff : _baffWrappers) baff->Inject(services);
}

// With two buffs of one kind the second is never returned here, though GetAllHUDBaffs and ToJson
// still visit it.
const Baff* BaffsHandler::GetConfigured(BaffType type) const {
    for (const auto& baff : _baffWrappers)
        if (baff->GetBaffType() == type) return baff.get();
    return nullptr;
}

std::unique_ptr<Baff> BaffsHandler::GetBaffByType(BaffType type) const {
    const Baff* baff = GetConfigured(type);
    return baff ? baff->GetCopy() : nullptr;
}

bool BaffsHandler::DoesBaffHasCollectType(BaffType type, BaffCollectType collectType) const {
    const Baff* baff = GetConfigured(type);
    return baff && baff->HasCollectType(collectType);
}

bool BaffsHandler::IsBaffIstant(BaffType type) const {
    const Baff* baff = GetConfigured(type);
    return baff && baff->IsInstant();
}

// A 0 can also be a configured value; DoesBaffExist tells the two cases apart.
std::int64_t BaffsHandler::GetBaffValue(BaffType type) const {
    const Baff* baff = GetConfigured(type);
    return baff ? baff->GetBaffValue() : 0;
}

std::string BaffsHandler::GetBaffValueAsString(BaffType type) const {
    const Baff* baff = GetConfigured(type);
    return baff ? baff->GetBaffValueAsString() : std::string();
}

std::int32_t BaffsHandler::GetBaffMaxDuration(BaffType type) const {
    const Baff* baff = GetConfigured(type);
    return baff ? baff->MaxDuration() : 0;
}

std::int32_t BaffsHandler::GetDurationInMinutesByCollectType(BaffType type,
                                                             BaffCollectType collectType) const {
    const Baff* baff = GetConfigured(type);
    return baff ? baff->GetDurationMinutesByCollectType(collectType) : 0;
}

std::string BaffsHandler::GetDurationByCollectTypeAsTimerFormat(BaffType type,
                                                                BaffCollectType collectType) const {
    // The second remainder keeps negative counts within 0 to 59: -15 becomes -15 + 60 = 45. Both
    // 120 minutes and a kind that is not configured read 00:00.
    const std::int32_t minutes = GetDurationInMinutesByCollectType(type, collectType);
    // A span's minutes part: whole hours drop out, and the seconds of whole minutes are always 0.
    const int shown = static_cast<int>(((minutes % kMinutesPerHour) + kMinutesPerHour) % kMinutesPerHour);
    return fmt::format("{:02}:00", shown);
}

BaffType BaffsHandler::GetNextBaffToOffer(BaffType type) const {
    const Baff* baff = GetConfigured(type);
    return baff ? baff->NextBaffToOffer() : BaffType::None;
}

std::int32_t BaffsHandler::GetBaffsLevelRequired(BaffType type) const {
    const Baff* baff = GetConfigured(type);
    return baff ? baff->LevelRequired() : 0;
}

std::vector<BaffType> BaffsHandler::GetAllHUDBaffs() const {
    std::vector<BaffType> kinds;
    for (const auto& baff : _baffWrappers)
        if (baff->CanBeOfferedInHUD()) kinds.push_back(baff->GetBaffType());
    return kinds;
}

std::vector<BaffCollectType> BaffsHandler::GetAllCollectTypesOfBaff(BaffType type) const {
    std::vector<BaffCollectType> types;
    const Baff* baff = GetConfigured(type);
    // The list of collect types may be absent, so it is tested before it is dereferenced; absent
    // and empty both give an empty result.
    if (baff && baff->Data().AvailableCollectTypes)
        for (const auto& entry : *baff->Data().AvailableCollectTypes) types.push_back(entry.CollectType);
    return types;
}

std::string BaffsHandler::ToJson() const {
    SerializedBaffs document;
    for (const auto& baff : _baffWrappers) document.SerializedBaffs.push_back(baff->Data());
    return engine::ToJsonText(document);
}

void BaffsHandler::FromJson(std::string_view json) {
    std::string error;
    auto document = engine::FromJsonText<SerializedBaffs>(json, &error);
    if (!document) {
        engine::log::Error("BaffsHandler: the balance overwrite does not fit: {}", error);
        return;
    }
    // Buffs without an entry keep their values. If two entries share a kind, both are applied to
    // the same first buff, in document order.
    for (const BaffData& entry : document->SerializedBaffs) {
        for (auto& baff : _baffWrappers) {
            if (baff->GetBaffType() != entry.BaffType) continue;
            baff->ApplyBaffData(entry);
            break;
        }
    }
}

}  // namespace veloria
