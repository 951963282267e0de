#include "game/startup/save/serialized_info.h"

namespace veloria {

namespace {
constexpr int kSaveIndent = 2;
}

std::string WriteSave(const SerializedInfo& save, SaveWriteOptions options) {
    return engine::ToJsonText(save, {options.prettyPrint ? kSaveIndent : 0}, {options.absentAsNull});
}

std::optional<SerializedInfo> ReadSave(std::string_view text, std::string* error) {
    return engine::FromJsonText<SerializedInfo>(text, error);
}

}  // namespace veloria
