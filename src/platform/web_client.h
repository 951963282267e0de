#pragma once

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "platform/cloud_types.h"
#include "platform/transport.h"

namespace platform {

/// The end of a web GET: delivered (with any status) or not.
struct WebResponse {
    bool delivered = false;
    int status = 0;
    std::string body;
    std::string error;

    [[nodiscard]] bool Ok() const { return delivered && status / 100 == 2; }
};

/// Web GETs for functions, downloads and pages; HTTPS, or plain HTTP to this machine only.
class IWebClient {
public:
    virtual ~IWebClient() = default;
    /// `progress` (optional) can be read every frame while a download runs.
    virtual void Get(const std::string& address, std::map<std::string, std::string> headers,
                     std::function<void(const WebResponse&)> done,
                     std::shared_ptr<TransferProgress> progress = {},
                     std::chrono::milliseconds limit = kDefaultCallLimit) = 0;
    /// The address of a backend function, such as "getCurrentTimestampProd".
    [[nodiscard]] virtual std::string FunctionAddress(const std::string& name) const = 0;
};

}  // namespace platform
