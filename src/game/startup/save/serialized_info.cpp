/*
 * Turns a whole save into JSON text and back. WriteSave builds a document tree first, so that the
 * explicit form can be extended before the text is made, while ReadSave goes straight from text to
 * the struct. The added "Skins" members are not described in SerializedEquipment, so reading
 * ignores them.
 */
#include "game/startup/save/serialized_info.h"

namespace veloria {

namespace {

constexpr int kSaveIndent = 2;

/// The explicit form repeats each equipment's skins in a "Skins" member, for readers that take them from
/// there.
void AddSkinsToEquipment(engine::JsonValue* salon) {
    if (!salon) return;
    engine::JsonValue* equipment = salon->Find("EquipmentList");
    if (!equipment || !equipment->AsArray()) return;
    for (auto& item : *equipment->AsArray()) {
        if (!item.IsObject()) continue;
        engine::JsonValue skins = engine::JsonValue::Object{};
        // Both lookups rely on SerializedEquipment describing these members; a rename or removal
        // there must be matched here.
        skins.Add("CurrentSkin", *item.Find("CurrentSkin"));
        skins.Add("AvailableSkins", *item.Find("AvailableSkins"));
        item.Add("Skins", std::move(skins));
    }
}

}  // namespace

std::string WriteSave(const SerializedInfo& save, SaveWriteOptions options) {
    engine::JsonValue document = engine::ToJsonValue(save, {options.absentAsNull});
    if (options.absentAsNull) {
        AddSkinsToEquipment(document.Find("SalonData"));
        if (auto* tutorial = document.Find("TutorialLocation"))
            AddSkinsToEquipment(tutorial->Find("SalonData"));
    }
    return engine::WriteJson(document, {options.prettyPrint ? kSaveIndent : 0});
}

std::optional<SerializedInfo> ReadSave(std::string_view text, std::string* error) {
    return engine::FromJsonText<SerializedInfo>(text, error);
}

}  // namespace veloria
