#pragma once

#include <functional>
#include <string>

#include "platform/cloud_types.h"

namespace platform {

/// The backend's database of JSON nodes, addressed like "users/{id}" or "users/{id}/ApplicationVersion".
class ICloudDatabase {
public:
    virtual ~ICloudDatabase() = default;
    virtual void Read(const std::string& node, std::function<void(const NodeRead&)> done) = 0;
    /// Replaces the whole value; acknowledged once it is durable. Writes of this run land in the order made.
    virtual void Replace(const std::string& node, std::string json,
                         std::function<void(const CallResult&)> done) = 0;
    virtual void Remove(const std::string& node, std::function<void(const CallResult&)> done) = 0;
};

}  // namespace platform
