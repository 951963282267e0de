#pragma once

namespace veloria {

struct SerializableShopData;

/// A share of the shop's saved record that a feature beside the shop keeps (the piggy bank). The shop writes
/// and reads the whole record, and hands each share its fields.
class IShopRecordPart {
public:
    virtual ~IShopRecordPart() = default;
    virtual void WriteTo(SerializableShopData& shop) const = 0;
    virtual void ReadFrom(const SerializableShopData& shop) = 0;
};

}  // namespace veloria
