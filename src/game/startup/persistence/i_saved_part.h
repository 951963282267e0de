#pragma once

namespace veloria {

struct SerializedInfo;

/// A service that keeps its progress in the save document: it writes its part into every snapshot and takes
/// it back from the loaded save (an empty document for a new player).
class ISavedPart {
public:
    virtual ~ISavedPart() = default;
    virtual void WriteTo(SerializedInfo& save) const = 0;
    virtual void ReadFrom(const SerializedInfo& save) = 0;
};

}  // namespace veloria
