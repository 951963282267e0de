#pragma once

#include "engine/reactive/subject.h"
#include "engine/scene/component.h"

#include <boost/describe/class.hpp>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Button;
class RectTransform;
}  // namespace engine

namespace veloria {

class IEquipment;
class ISalonContainer;

/// Where a dot of the pager stands: the reception first, the cash register at 50, other placed items by
/// their order, and items not placed yet after every placed one.
[[nodiscard]] std::int32_t EquipmentDotOrder(std::string_view id, float order, bool available);

/// The dot that paging by `delta` from `selected` lands on, among dots flagged available in pager order:
/// past the last it wraps to the first and back, and dots of items not placed are stepped over. -1 when
/// none is available.
[[nodiscard]] int ChooseEquipmentDot(const std::vector<bool>& available, int selected, int delta);

/// One dot of the pager: not owned, owned, and selected looks.
class EquipmentDotView final : public engine::Component {
public:
    [[nodiscard]] const char* TypeName() const override { return "EquipmentDotView"; }
    [[nodiscard]] std::int32_t Order() const;
    void UpdateState(bool isSelected);

    IEquipment* Equipment = nullptr;
    bool IsSelected = false;
    bool IsAvailable = false;

private:
    engine::RectTransform* _notGained = nullptr;
    engine::RectTransform* _gained = nullptr;
    engine::RectTransform* _selected = nullptr;
    BOOST_DESCRIBE_CLASS(EquipmentDotView, (), (), (), (_notGained, _gained, _selected))
};

/// The equipment window's pager: one dot per equipment with properties, and previous and next buttons that
/// step through the placed ones.
class EquipmentsOrderView final : public engine::Component {
public:
    [[nodiscard]] const char* TypeName() const override { return "EquipmentsOrderView"; }
    void Inject(ISalonContainer& salon) { _salonContainer = &salon; }

    engine::Subject<IEquipment*>& OnEquipmentSwitched() { return _onEquipmentSwitched; }
    void RedrawDotsState(const std::string& selectedId);
    void SwitchEquipment(int delta);
    [[nodiscard]] const std::vector<EquipmentDotView*>& Dots() const { return _dots; }

private:
    void Initialize();

    ISalonContainer* _salonContainer = nullptr;
    engine::Button* _previousEquipment = nullptr;
    engine::Button* _nextEquipment = nullptr;
    engine::RectTransform* _dotsRoot = nullptr;
    std::vector<EquipmentDotView*> _dots;
    engine::Subject<IEquipment*> _onEquipmentSwitched;
    bool _isInitialized = false;
    BOOST_DESCRIBE_CLASS(EquipmentsOrderView, (), (), (), (_previousEquipment, _nextEquipment, _dotsRoot))
};

}  // namespace veloria
