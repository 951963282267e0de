#pragma once

#include <boost/describe/class.hpp>

#include <string>
#include <vector>

namespace veloria {

class IDesignAsset;

/// One asset's data in a snapshot: the asset's name and its JSON.
class SerializedBalanceEntry {
public:
    SerializedBalanceEntry() = default;
    SerializedBalanceEntry(std::string id, std::string json) : _id(std::move(id)), _json(std::move(json)) {}
    [[nodiscard]] const std::string& Id() const { return _id; }
    [[nodiscard]] const std::string& Json() const { return _json; }

private:
    std::string _id;
    std::string _json;
    BOOST_DESCRIBE_CLASS(SerializedBalanceEntry, (), (), (), (_id, _json))
};

/// A recorded balance: the data of every target asset as the designers tuned it for one A/B group (or for
/// the tutorial).
class SerializedBalanceSnapshot {
public:
    SerializedBalanceSnapshot() = default;
    SerializedBalanceSnapshot(std::string name, std::string group)
        : _name(std::move(name)), _group(std::move(group)) {}

    [[nodiscard]] const std::string& Name() const { return _name; }
    [[nodiscard]] const std::string& Group() const { return _group; }
    [[nodiscard]] const std::vector<SerializedBalanceEntry>& Entries() const { return _entries; }

    static const std::string& GetId(const IDesignAsset& asset);
    /// The asset's own text when it has one, else its fields.
    static std::string GetJson(IDesignAsset& asset);
    void Add(IDesignAsset& asset);
    void Clear() { _entries.clear(); }
    /// Overwrites the asset from its entry; an asset without an entry, or with an empty one, stays as it is.
    void Apply(IDesignAsset& asset) const;
    static void Apply(IDesignAsset& asset, const std::string& json);

private:
    std::string _name;
    std::string _group;
    std::vector<SerializedBalanceEntry> _entries;
    BOOST_DESCRIBE_CLASS(SerializedBalanceSnapshot, (), (), (), (_name, _group, _entries))
};

}  // namespace veloria
