/*
 * Looks skins up by name in the meta list and converts the list from and to JSON. `Parse` is all
 * or nothing: one bad entry discards the whole list, while an empty list is a valid result.
 */
#include "game/startup/skins/skins_meta.h"

#include "engine/data/json_value.h"

#include <limits>

namespace veloria {

SkinsMeta::Entry* SkinsMeta::Find(std::string_view name) {
    // The first of several equal names wins. The pointer leads into the vector, so adding or
    // removing entries can invalidate it.
    for (auto& entry : IncludedMeta)
        if (entry.Name == name) return &entry;
    return nullptr;
}

const SkinsMeta::Entry* SkinsMeta::Find(std::string_view name) const {
    return const_cast<SkinsMeta*>(this)->Find(name);
}

std::optional<SkinsMeta> SkinsMeta::Parse(std::string_view text, std::string* error) {
    auto fail = [error](const char* why) -> std::optional<SkinsMeta> {
        if (error) *error = why;
        return std::nullopt;
    };
    auto json = engine::ParseJson(text, error);
    if (!json) return std::nullopt;
    const auto* list = json->Find("IncludedMeta");
    if (!list || !list->IsArray()) return fail("no IncludedMeta list");
    SkinsMeta meta;
    for (const auto& item : *list->AsArray()) {
        const auto* name = item.Find("Name");
        const auto* hash = item.Find("Hash");
        if (!name || !name->IsString() || !hash) return fail("an entry lacks its name or stamp");
        // Read as 64 bits first, so that a value such as 2147483648 is refused here and not turned
        // into a negative stamp by the cast.
        auto stamp = hash->AsInt64();
        if (!stamp || *stamp < std::numeric_limits<std::int32_t>::min() ||
            *stamp > std::numeric_limits<std::int32_t>::max())
            return fail("a stamp is not a 32-bit integer");
        meta.IncludedMeta.push_back({*name->AsString(), static_cast<std::int32_t>(*stamp)});
    }
    return meta;
}

std::string SkinsMeta::Write() const {
    engine::JsonValue::Array list;
    for (const auto& entry : IncludedMeta) {
        engine::JsonValue item;
        item.Add("Name", entry.Name);
        item.Add("Hash", std::int64_t{entry.Hash});
        list.push_back(std::move(item));
    }
    engine::JsonValue root;
    root.Add("IncludedMeta", std::move(list));
    return engine::WriteJson(root, {.indent = 2});
}

}  // namespace veloria
