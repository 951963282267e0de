#pragma once

#include <string_view>

namespace veloria {

struct SerializedInfo;

/// A service that keeps its progress in the save document: it writes its part into every snapshot and takes
/// it back from the loaded save (an empty document for a new player). Each part owns one member of the
/// document, named as the document spells it; the progress serializer refuses to start while a member that
/// it does not write itself has no owner, or has two.
class ISavedPart {
public:
    virtual ~ISavedPart() = default;
    /// The member of the save document this part writes and reads, such as "SoundSettings".
    [[nodiscard]] virtual std::string_view Member() const = 0;
    virtual void WriteTo(SerializedInfo& save) const = 0;
    virtual void ReadFrom(const SerializedInfo& save) = 0;
};

}  // namespace veloria
