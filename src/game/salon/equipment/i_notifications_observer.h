#pragma once

#include <string>

namespace veloria {

/// What equipment needs of the seen/unseen badges.
class INotificationsObserver {
public:
    virtual ~INotificationsObserver() = default;
    [[nodiscard]] virtual bool IsSeen(const std::string& id) const = 0;
};

}  // namespace veloria
