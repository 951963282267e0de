#pragma once

#include "engine/reactive/property.h"
#include "engine/reactive/subject.h"

#include <string>
#include <string_view>

namespace veloria {

/// What the collect-all button asks of the salon: whether tips wait anywhere, which equipment is owned, and
/// each workplace as it is placed.
class ISalonTips {
public:
    virtual ~ISalonTips() = default;
    [[nodiscard]] virtual const engine::ReadOnlyProperty<bool>& HasTipsToCollect() const = 0;
    [[nodiscard]] virtual bool HasGainedEquipment(std::string_view id) const = 0;
    /// Raised with the id of every workplace placed.
    [[nodiscard]] virtual engine::Subject<std::string>& OnWorkplacePlaced() = 0;
};

}  // namespace veloria
