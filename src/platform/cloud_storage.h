#pragma once

#include <functional>
#include <string>

#include "platform/cloud_types.h"

namespace platform {

/// The backend's file storage: objects such as "Android/version.json" are fetched through a download address.
class ICloudStorage {
public:
    virtual ~ICloudStorage() = default;
    virtual void GetDownloadAddress(const std::string& object,
                                    std::function<void(const AddressResult&)> done) = 0;
};

}  // namespace platform
