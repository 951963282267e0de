#pragma once

#include "game/startup/persistence/i_saved_part.h"
#include "game/startup/save/serialized_info.h"

#include <memory>
#include <string_view>
#include <vector>

namespace veloria {

/// A member of the save document whose feature this game does not have yet: what the
/// loaded save holds is written back unchanged, so nothing a save carries is lost.
template <class T>
class KeptSavedPart final : public ISavedPart {
public:
    KeptSavedPart(std::string_view member, T SerializedInfo::* field) : _member(member), _field(field) {}
    [[nodiscard]] std::string_view Member() const override { return _member; }
    void WriteTo(SerializedInfo& save) const override { save.*_field = _kept; }
    void ReadFrom(const SerializedInfo& save) override { _kept = save.*_field; }

private:
    std::string_view _member;
    T SerializedInfo::* _field;
    T _kept{};
};

/// One kept part for each member of the document whose feature is not built; every member has its feature
/// now.
inline std::vector<std::unique_ptr<ISavedPart>> MakeKeptSavedParts() { return {}; }

}  // namespace veloria
