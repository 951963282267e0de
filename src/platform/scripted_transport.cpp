/*
 * Records each request and answers it from the first scripted entry that matches. Without a match
 * the request goes to the inner transport, or fails if there is none. One mutex guards the entries
 * and the record, and it is released before any waiting or forwarding.
 */
#include "platform/scripted_transport.h"

#include <optional>
#include <thread>

namespace platform {

ScriptedTransport::ScriptedTransport(std::shared_ptr<ITransport> inner) : _inner(std::move(inner)) {}

void ScriptedTransport::Script(Entry entry) {
    std::lock_guard lock(_mutex);
    _entries.push_back(std::move(entry));
}

std::vector<backend::Request> ScriptedTransport::Sent() const {
    std::lock_guard lock(_mutex);
    return _sent;
}

WireReply ScriptedTransport::Send(const backend::Request& request, std::chrono::milliseconds limit,
                                  TransferProgress* progress) {
    std::optional<Entry> match;
    {
        std::lock_guard lock(_mutex);
        _sent.push_back(request);
        for (auto it = _entries.begin(); it != _entries.end(); ++it) {
            // An empty method matches any, and the path must start with the prefix: "/user" fits
            // "/user/1" but not "/a/user".
            if ((!it->method.empty() && it->method != request.method) ||
                request.path.rfind(it->pathPrefix, 0) != 0) {
                continue;
            }
            // Copied first, because erasing a used-up entry destroys it; a count of 0 or less
            // never runs out.
            match = *it;
            if (it->times > 0 && --it->times == 0) _entries.erase(it);
            break;
        }
    }
    if (!match) {
        if (_inner) return _inner->Send(request, limit, progress);
        return {Delivery::Failed, {}, "nothing scripted for " + request.path};
    }
    if (match->delay.count() > 0) std::this_thread::sleep_for(match->delay);
    WireReply reply{match->delivery, {}, match->delivery == Delivery::Answered ? "" : "scripted failure"};
    reply.response.status = match->status;
    reply.response.body = match->body;
    reply.response.headers = match->headers;
    return reply;
}

}  // namespace platform
