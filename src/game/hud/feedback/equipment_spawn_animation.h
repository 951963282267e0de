#pragma once

#include "engine/reactive/subject.h"
#include "engine/render/draw_types.h"
#include "engine/scene/component.h"

#include <memory>
#include <string>
#include <string_view>

namespace engine {
class Node;
class SkeletonData;
class SkeletonRenderer;
struct BuildContext;
}  // namespace engine

namespace veloria {

/// The building effect of a finished construction: dust, a hammer at a random angle, then a shine. It says
/// when the new item may appear and when the effect is over.
class EquipmentSpawnAnimation final : public engine::Component {
public:
    [[nodiscard]] const char* TypeName() const override { return "EquipmentSpawnAnimation"; }
    /// Markup: the three effects by skeleton name ("dust", "shine", "hammer").
    bool SetAttribute(std::string_view key, std::string_view value, engine::BuildContext& context,
                      std::string& error);

    void Play();
    [[nodiscard]] bool IsPlaying() const { return _isPlaying; }

    engine::Subject<> ReadyToSpawn;
    engine::Subject<> Completed;

private:
    engine::SkeletonRenderer* Copy(const std::shared_ptr<const engine::SkeletonData>& data, const char* name,
                                   bool ownerScale);
    void OnDustEvent(std::string_view name);
    void DestroyEffects();

    std::shared_ptr<const engine::SkeletonData> _dustTemplate;
    std::shared_ptr<const engine::SkeletonData> _shineTemplate;
    std::shared_ptr<const engine::SkeletonData> _hammerTemplate;
    engine::SkeletonRenderer* _dust = nullptr;
    engine::SkeletonRenderer* _shine = nullptr;
    engine::SkeletonRenderer* _hammer = nullptr;
    engine::Vec2 _defaultScale{0, 0};
    bool _isPlaying = false;
    int _play = 0;
};

}  // namespace veloria
