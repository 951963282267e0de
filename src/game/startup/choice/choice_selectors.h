#pragma once

#include "engine/scene/component.h"
#include "game/startup/choice/choice_types.h"

#include <boost/describe/class.hpp>

#include <functional>
#include <vector>

namespace engine {
class Label;
class RectTransform;
}  // namespace engine

namespace veloria {

class CharapterSlot;
class LocationSlot;

/// The row of avatars of the first-run choice; exactly one is chosen.
class CharacterAvatarSelector : public engine::Component {
public:
    void Initialize(std::function<void(CharacterAvatar)> onSelect, CharacterAvatar current);
    [[nodiscard]] const std::vector<CharapterSlot*>& Slots() const { return _slots; }
    [[nodiscard]] const char* TypeName() const override { return "CharacterAvatarSelector"; }

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    void OnSlotSelected(CharacterAvatar avatar);

    engine::Label* _title = nullptr;
    /// The slots are the `CharapterSlot`s below this node, in order.
    engine::RectTransform* _slotsRoot = nullptr;
    std::vector<CharapterSlot*> _slots;
    std::function<void(CharacterAvatar)> _onSelect;
    BOOST_DESCRIBE_CLASS(CharacterAvatarSelector, (), (), (), (_title, _slotsRoot))
};

/// The salon locations of the first-run choice: finished ones greyed out, one of the others chosen.
class LocationSelector : public engine::Component {
public:
    /// `completed` in the order the player finished them.
    void Initialize(const std::vector<SalonLocation>& completed,
                    std::function<void(SalonLocation)> onSelectLocation);
    [[nodiscard]] SalonLocation GetCurrentLocation() const { return _currentLocation; }
    [[nodiscard]] const std::vector<LocationSlot*>& Slots() const { return _slots; }
    [[nodiscard]] const char* TypeName() const override { return "LocationSelector"; }

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    void OnSlotSelected(SalonLocation location);
    /// Which slot starts chosen; -1 for none.
    [[nodiscard]] int DefaultSelection(const std::vector<SalonLocation>& completed) const;

    engine::Label* _title = nullptr;
    engine::RectTransform* _slotsRoot = nullptr;
    std::vector<LocationSlot*> _slots;
    SalonLocation _currentLocation = SalonLocation::None;
    std::function<void(SalonLocation)> _onSelectLocation;
    std::vector<LocationSlot*> _completedSlots;
    BOOST_DESCRIBE_CLASS(LocationSelector, (), (), (), (_title, _slotsRoot))
};

}  // namespace veloria
