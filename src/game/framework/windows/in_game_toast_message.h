#pragma once

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>

#include <cstdint>
#include <deque>
#include <optional>
#include <utility>

namespace engine {
class Label;
class RectTransform;
}  // namespace engine

namespace veloria {

/// The banner that rises from the bottom edge for a few seconds to report a lost connection, a full disk or
/// low memory. One message shows at a time; the others wait their turn, and one already showing or waiting
/// is not repeated.
class InGameToastMessage : public engine::Component {
public:
    enum class MessageType : std::int32_t {
        DiskIsFull = 0,
        ConnectionLost = 1,
        LowMemory = 2,
        PurchaseCancelled = 3,
        PurchaseFailed = 4,
    };
    static constexpr int kPriorityOrder = -100;
    static constexpr engine::Seconds kSlideTime{0.3f};

    /// Shows the message now if the banner is free, else queues it.
    void ShowMessage(MessageType type, engine::Seconds stay);

    [[nodiscard]] bool IsShowing() const { return !_isHidden; }
    [[nodiscard]] std::optional<MessageType> Showing() const { return _isHidden ? std::nullopt : _showing; }
    [[nodiscard]] std::size_t WaitingCount() const { return _queue.size(); }
    [[nodiscard]] const char* TypeName() const override { return "InGameToastMessage"; }

protected:
    void OnCreate() override;

private:
    void Show(MessageType type, engine::Seconds stay);
    void ShowNext();

    engine::Label* _message = nullptr;
    engine::RectTransform* _rt = nullptr;
    std::deque<std::pair<MessageType, engine::Seconds>> _queue;
    engine::Sequence _seq;
    bool _isHidden = true;
    std::optional<MessageType> _showing;

    BOOST_DESCRIBE_CLASS(InGameToastMessage, (), (), (), (_message, _rt))
};

BOOST_DESCRIBE_ENUM(InGameToastMessage::MessageType, DiskIsFull, ConnectionLost, LowMemory)

/// The text key of a message.
[[nodiscard]] const char* ToastTextKey(InGameToastMessage::MessageType type);

}  // namespace veloria
