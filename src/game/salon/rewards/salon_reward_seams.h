#pragma once

#include <string>
#include <vector>

namespace veloria {

class BaseArea;

/// Which unseen-item badge a grant adds.
enum class UnseenBadge { Equipment, Skins };

/// The unseen-item badges as the salon rewards mark them.
class IUnseenBadges {
public:
    virtual ~IUnseenBadges() = default;
    virtual void MarkAsUnseen(UnseenBadge kind, const std::vector<std::string>& ids) = 0;
    virtual void MarkAsSeen(const std::string& id) = 0;
};

/// Buys every floor and wall skin of an area, as a filled-area reward grants them.
class IAreaSkinsBuyer {
public:
    virtual ~IAreaSkinsBuyer() = default;
    virtual void BuyAllAreaSkins(BaseArea& area) = 0;
};

}  // namespace veloria
