#pragma once

#include "engine/scene/component.h"
#include "engine/tasks/task.h"

#include <boost/describe/class.hpp>

#include <functional>
#include <string>

namespace engine {
struct BuildContext;
struct SpriteFrame;
}  // namespace engine

namespace veloria {

/// One build effect under a slot: it plays, says when the item may appear, and says when it is over.
class IEquipmentSpawnAnimation {
public:
    virtual ~IEquipmentSpawnAnimation() = default;
    virtual void Play() = 0;
    /// The moment the built item may appear, partway through.
    std::function<void()> ReadyToSpawn;
    std::function<void()> Completed;
};

/// A build effect of dust puffs bursting out of a slot and fading. The item may appear at its height.
///     <BuildDustAnimation sprite="fx:puff" puffs="9" duration="0.9"/>
class BuildDustAnimation : public engine::Component, public IEquipmentSpawnAnimation {
public:
    [[nodiscard]] const char* TypeName() const override { return "BuildDustAnimation"; }
    bool SetAttribute(std::string_view key, std::string_view value, engine::BuildContext& context,
                      std::string& error);
    void Play() override;
    void SetSprite(const engine::SpriteFrame* puff) { _puff = puff; }

private:
    engine::Task<> Run();

    const engine::SpriteFrame* _puff = nullptr;
    int _puffs = 9;
    float _duration = 0.9f;
    float _radius = 5;
    BOOST_DESCRIBE_CLASS(BuildDustAnimation, (), (), (), (_puffs, _duration, _radius))
};

}  // namespace veloria
