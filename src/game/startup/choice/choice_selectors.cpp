/*
 * Fills and runs the two rows of slots in the first-run choice, one for avatars and one for salon
 * locations. Creation collects the slots below a root node, and Initialize then gives them
 * handlers and selects a starting slot. A slot's Select calls back into OnSlotSelected, which
 * resets the other slots and passes the choice on to the owner's callback. Because the starting
 * slot goes through the same Select as a click, the owner can be called before Initialize returns.
 */
#include "game/startup/choice/choice_selectors.h"

#include "engine/data/component_registry.h"
#include "engine/scene/node.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "game/framework/localization/localize.h"
#include "game/startup/choice/choice_slots.h"

#include <algorithm>

namespace veloria {

VELORIA_COMPONENT(CharacterAvatarSelector);
VELORIA_COMPONENT(LocationSelector);

namespace {

// Leaves the label's existing text alone when the key has no translation.
void SetLocalized(engine::Label* label, std::string_view key) {
    if (label && HasLocalization(key)) label->SetText(Localize(key));
}

// A missing root gives an empty list, so the loops over the slots simply do nothing.
template <class Slot>
std::vector<Slot*> FindSlots(engine::RectTransform* root) {
    return root ? root->GetNode().GetComponentsInChildren<Slot>(true) : std::vector<Slot*>{};
}

}  // namespace

void CharacterAvatarSelector::OnCreate() { _slots = FindSlots<CharapterSlot>(_slotsRoot); }

void CharacterAvatarSelector::OnStart() { SetLocalized(_title, "FAKE_CHARAPTER_SELECTOR_TITLE"); }

void CharacterAvatarSelector::Initialize(std::function<void(CharacterAvatar)> onSelect,
                                         CharacterAvatar current) {
    // Stored before the loop, since Select on the matching slot already calls it.
    _onSelect = std::move(onSelect);
    for (CharapterSlot* slot : _slots) {
        slot->OnSelect = [this](CharacterAvatar avatar) { OnSlotSelected(avatar); };
        if (slot->CurrentCharapter() == current)
            slot->Select();
        else
            slot->UpdateView(CharapterSlotState::Inactive);
    }
    // With no avatar chosen yet the first slot is picked, after the loop so that every slot has
    // its handler.
    if (current == CharacterAvatar::None && !_slots.empty()) _slots.front()->Select();
}

void CharacterAvatarSelector::OnSlotSelected(CharacterAvatar avatar) {
    // The chosen slot is skipped because it turns itself Active once this handler returns.
    for (CharapterSlot* slot : _slots)
        if (slot->CurrentCharapter() != avatar) slot->UpdateView(CharapterSlotState::Inactive);
    if (_onSelect) _onSelect(avatar);
}

void LocationSelector::OnCreate() { _slots = FindSlots<LocationSlot>(_slotsRoot); }

void LocationSelector::OnStart() {
    // Keeps the title set by Initialize when that ran first and found completed slots.
    if (_completedSlots.empty()) SetLocalized(_title, "FAKE_LOCATION_SELECTOR_TITLE");
}

void LocationSelector::Initialize(const std::vector<SalonLocation>& completed,
                                  std::function<void(SalonLocation)> onSelectLocation) {
    _onSelectLocation = std::move(onSelectLocation);
    SetLocalized(_title, "FAKE_LOCATION_SELECTOR_TITLE_AFTER_TUTORIAL");
    _completedSlots.clear();
    for (LocationSlot* slot : _slots) {
        if (slot->State() != LocationSlotState::Completed) slot->UpdateView(LocationSlotState::Inactive);
        if (std::ranges::find(completed, slot->CurrentLocation()) != completed.end()) {
            // Completed slots get no handler here, and their Select returns early in any case.
            slot->MarkAsCompleted();
            _completedSlots.push_back(slot);
        } else {
            slot->OnSelect = [this](SalonLocation location) { OnSlotSelected(location); };
        }
    }
    if (const int chosen = DefaultSelection(completed); chosen >= 0)
        _slots[static_cast<std::size_t>(chosen)]->Select();
}

// Prefers the second slot once something is completed, then the slot after the last completed one.
// With slots A, B, C, D and B then D completed, last is 3 and next is (3 + 1) % 4 = 0, so A is
// offered.
int LocationSelector::DefaultSelection(const std::vector<SalonLocation>& completed) const {
    if (_slots.empty()) return -1;
    auto isCompleted = [&](SalonLocation location) {
        return std::ranges::find(completed, location) != completed.end();
    };
    if (completed.empty()) return 0;
    // With a single slot there is no second one to offer; the first is offered when still open.
    if (_slots.size() < 2) return isCompleted(_slots[0]->CurrentLocation()) ? -1 : 0;
    if (!isCompleted(_slots[1]->CurrentLocation())) return 1;
    if (completed.size() >= _slots.size()) return -1;
    // Stays -1 when the last completed location has no slot, which makes next 0, the first slot.
    int last = -1;
    for (std::size_t i = 0; i < _slots.size(); ++i)
        if (_slots[i]->CurrentLocation() == completed.back()) last = static_cast<int>(i);
    const int next = (last + 1) % static_cast<int>(_slots.size());
    return isCompleted(_slots[static_cast<std::size_t>(next)]->CurrentLocation()) ? -1 : next;
}

void LocationSelector::OnSlotSelected(SalonLocation location) {
    for (LocationSlot* slot : _slots)
        if (slot->CurrentLocation() != location) slot->Deselect();
    // Set before the callback, so GetCurrentLocation already gives the new location inside it.
    _currentLocation = location;
    if (_onSelectLocation) _onSelectLocation(location);
}

}  // namespace veloria
