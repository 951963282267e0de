/*
 * Reports news on a banner that slides up into place, stays for a while and slides back down.
 * ShowMessage either starts a message through Show or puts it in _queue. The callback at the end
 * of Show's sequence frees the banner and calls ShowNext, which sends the front entry through
 * ShowMessage again. _isHidden decides between starting and queueing, so it has to be right before
 * each of these calls.
 */
#include "game/framework/windows/in_game_toast_message.h"

#include "engine/core/log.h"
#include "engine/data/component_registry.h"
#include "engine/scene/node.h"
#include "engine/scene/runtime.h"
#include "engine/tween/node_tweens.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "game/framework/localization/localize.h"

#include <algorithm>

namespace veloria {

VELORIA_COMPONENT(InGameToastMessage);

const char* ToastTextKey(InGameToastMessage::MessageType type) {
    switch (type) {
        case InGameToastMessage::MessageType::DiskIsFull:
            return "NO_DISK_SPACE";
        case InGameToastMessage::MessageType::ConnectionLost:
            return "CONNECTION_LOST";
        case InGameToastMessage::MessageType::LowMemory:
            return "LOW_MEMORY";
        case InGameToastMessage::MessageType::PurchaseCancelled:
            return "PURCHASE_CANCELLED";
        case InGameToastMessage::MessageType::PurchaseFailed:
            return "PURCHASE_FAILED";
    }
    return nullptr;
}

void InGameToastMessage::OnCreate() {
    if (_rt) _rt->GetNode().SetActive(false);
}

void InGameToastMessage::ShowMessage(MessageType type, engine::Seconds stay) {
    // ToastTextKey doubles as the range check: a number cast to MessageType that matches no case
    // gives null and stops here.
    if (!ToastTextKey(type)) {
        engine::log::Error("No toast message of type {}", static_cast<int>(type));
        return;
    }
    if (_isHidden) {
        Show(type, stay);
        return;
    }
    // The same news twice in a row says nothing new, and would show long after it happened.
    const bool waiting =
        std::any_of(_queue.begin(), _queue.end(), [type](const auto& m) { return m.first == type; });
    if (_showing == type || waiting) return;
    _queue.emplace_back(type, stay);
}

void InGameToastMessage::Show(MessageType type, engine::Seconds stay) {
    if (!_rt) return;
    _isHidden = false;
    _showing = type;
    auto& tweens = GetRuntime().GetTweens();
    _seq.Kill();
    tweens.KillTarget(_rt);
    engine::Node& banner = _rt->GetNode();
    banner.SetActive(true);
    // Canvas y points down, so one height down is just below the bottom edge.
    const float below = _rt->Size().y > 0 ? _rt->Size().y : _rt->SizeDelta().y;
    // A banner 120 high starts at y = 120, slides to 0, stays, then returns to 120.
    _rt->SetAnchoredPosition({0, below});
    if (_message) _message->SetText(Localize(ToastTextKey(type)));
    _seq = tweens.NewSequence(*this);
    _seq.Append(engine::tween::MoveAnchored(tweens, *_rt, {0, 0}, kSlideTime))
        .AppendInterval(stay)
        .Append(engine::tween::MoveAnchored(tweens, *_rt, {0, below}, kSlideTime))
        .AppendCallback([this] {
            // Must come before ShowNext: while the banner counts as shown, ShowMessage would put
            // the next entry back in the queue and nothing would start it.
            _isHidden = true;
            _rt->GetNode().SetActive(false);
            ShowNext();
        });
}

void InGameToastMessage::ShowNext() {
    if (_queue.empty()) return;
    // Copies the entry, since pop_front destroys the original.
    auto [type, stay] = _queue.front();
    _queue.pop_front();
    ShowMessage(type, stay);
}

}  // namespace veloria
