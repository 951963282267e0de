#pragma once

#include "engine/scene/component.h"
#include "game/startup/driver/i_resources_initializer.h"

#include <boost/describe/class.hpp>

namespace veloria {

/// A start-up driver with an empty chain: hands over to the receiver in the next frame. It lets the boot be
/// played until the real driver is placed in the start-up scene.
class ImmediateResourcesInitializer final : public engine::Component, public IResourcesInitializer {
public:
    void Init(IResourcesLoadedReceiver& receiver) override;
    [[nodiscard]] bool DoneCondition() const override { return _done; }
    [[nodiscard]] const char* TypeName() const override { return "ImmediateResourcesInitializer"; }

private:
    engine::Task<> Run(IResourcesLoadedReceiver& receiver);
    bool _done = false;
    BOOST_DESCRIBE_CLASS(ImmediateResourcesInitializer, (), (), (), ())
};

}  // namespace veloria
