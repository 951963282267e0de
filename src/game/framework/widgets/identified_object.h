#pragma once

#include "engine/reactive/property.h"
#include "engine/scene/component.h"

#include <boost/describe/class.hpp>

#include <optional>
#include <string>

namespace veloria {

class IIdentifiedObjectsContainer;

/// A scene object that modes find by id, switch off, and later put back as it was: HUD panels in
/// construction mode, characters in dialogues.
class IdentifiedObject : public engine::Component {
public:
    [[nodiscard]] const char* TypeName() const override { return "IdentifiedObject"; }

    /// Registers the object; called once its scene data is set, active or not.
    void Inject(IIdentifiedObjectsContainer& container);

    /// The register is going away before the object.
    void ForgetContainer(const IIdentifiedObjectsContainer& container) {
        if (_container == &container) {
            _container = nullptr;
            _registered = false;
        }
    }
    [[nodiscard]] const std::string& Id() const { return _id; }
    void SetId(std::string id) { _id = std::move(id); }

    /// The live state: the canvas's enabled flag when the object carries one, else its own active flag.
    [[nodiscard]] bool IsActive() const;
    /// Switches the object, remembering the state to put back at the next reset.
    void SetActive(bool active);
    /// Puts back the state from before the first switch since the last reset.
    void ResetState();
    /// The live state read when the object was created.
    [[nodiscard]] const engine::ReadOnlyProperty<bool>& CreatedActive() const { return _isActive; }
    [[nodiscard]] bool HasRememberedState() const { return _previousState.has_value(); }

protected:
    void OnDestroy() override;

private:
    IIdentifiedObjectsContainer* _container = nullptr;
    std::string _id;
    std::optional<bool> _previousState;
    engine::Property<bool> _isActive{true};
    bool _registered = false;
    BOOST_DESCRIBE_CLASS(IdentifiedObject, (), (), (), (_id))
};

}  // namespace veloria
