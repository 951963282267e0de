#pragma once

#include "game/events/bigevents/big_event_state.h"
#include "game/framework/seams/i_big_event_activity.h"
#include "game/startup/save/serialized_shop.h"

#include <span>
#include <string_view>

namespace veloria {

class IBigEvent;

/// The big events of the salon: created, ticked every frame, saved and restored by one service, whose
/// state changes open the event's popups.
class IBigEventsService : public IBigEventActivity {
public:
    /// Whether some event is running.
    [[nodiscard]] bool HasActiveEvent() const override = 0;
    /// The event of that id (exact), or none.
    [[nodiscard]] virtual IBigEvent* GetEvent(std::string_view id) const = 0;
    /// The first event in that state, or none.
    [[nodiscard]] virtual IBigEvent* GetEvent(BigEventState state) const = 0;
    [[nodiscard]] virtual std::span<IBigEvent* const> GetAllEvents() const = 0;
    [[nodiscard]] virtual SerializedBigEvents Serialize() const = 0;
    /// None changes nothing.
    virtual void Deserialize(const SerializedBigEvents* part) = 0;
};

}  // namespace veloria
