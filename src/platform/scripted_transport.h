#pragma once

#include <chrono>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/transport.h"

namespace platform {

/// A transport that answers from a script, for tests of the game's services: each entry gives the outcome,
/// a delay and how often it repeats, for requests whose method and path match. Unmatched requests go to the
/// inner transport (usually the embedded backend), or fail.
class ScriptedTransport : public ITransport {
public:
    struct Entry {
        std::string method;  // empty: any
        std::string pathPrefix;
        Delivery delivery = Delivery::Answered;
        int status = 200;
        std::string body;
        std::map<std::string, std::string> headers;
        std::chrono::milliseconds delay{0};
        /// How many requests it answers; 0 or less: every one from then on.
        int times = 1;
    };

    explicit ScriptedTransport(std::shared_ptr<ITransport> inner = {});
    void Script(Entry entry);
    /// Every request sent so far, in order.
    [[nodiscard]] std::vector<backend::Request> Sent() const;

    WireReply Send(const backend::Request& request, std::chrono::milliseconds limit,
                   TransferProgress* progress) override;

private:
    std::shared_ptr<ITransport> _inner;
    mutable std::mutex _mutex;
    std::deque<Entry> _entries;
    std::vector<backend::Request> _sent;
};

}  // namespace platform
