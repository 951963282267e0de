/*
 * Holds one character's pose over shared skeleton data. The constructor combines the default skin,
 * copies the setup pose and derives the world transforms. After that, callers change the local
 * pose through Pose and must call UpdateWorldTransform before BoneWorld reflects it. SetSkins
 * resolves skins to picture pointers per slot, which FindAttachment then searches by name index.
 */
#include "engine/skeleton/skeleton.h"

#include "engine/core/log.h"

#include <algorithm>
#include <numeric>

namespace engine {

Skeleton::Skeleton(std::shared_ptr<const SkeletonData> data)
    : _data(std::move(data)), _world(_data->bones.size()), _setupOrder(_data->slots.size()) {
    std::iota(_setupOrder.begin(), _setupOrder.end(), 0);
    SetSkins({});
    SetToSetupPose();
    UpdateWorldTransform();
}

void Skeleton::SetSkins(std::span<const std::string> names) {
    ++_revision;
    _skinNames.assign(names.begin(), names.end());
    _combined.assign(_data->slots.size(), {});
    // The cache must be cleared together with the table, or FindAttachment would keep returning
    // the previous skins' pictures. -1 can mark an empty entry because negative names are rejected
    // before the cache is read.
    _lastFound.assign(_data->slots.size(), {-1, nullptr});
    auto copy = [this](const Skin& skin) {
        for (std::size_t slot = 0; slot < skin.slots.size() && slot < _combined.size(); ++slot) {
            auto& target = _combined[slot];
            for (const auto& [name, region] : skin.slots[slot]) {
                auto found = std::find_if(target.begin(), target.end(),
                                          [&](const auto& e) { return e.first == name; });
                // Replacing in place keeps one entry per name: if the default skin and a later one
                // both give name 4, only the later picture stays. The pointers lead into _data,
                // which this skeleton keeps alive.
                if (found != target.end()) {
                    found->second = &region;
                } else {
                    target.emplace_back(name, &region);
                }
            }
        }
    };
    if (const Skin* fallback = _data->DefaultSkin()) copy(*fallback);
    for (const std::string& name : names) {
        if (name.empty() || name == "default") continue;
        if (const Skin* skin = _data->FindSkin(name)) {
            copy(*skin);
        } else {
            log::Warning("skeleton {} has no skin '{}'", _data->name, name);
        }
    }
}

const RegionAttachment* Skeleton::FindAttachment(int slot, int attachment) const {
    if (attachment < 0 || slot < 0 || static_cast<std::size_t>(slot) >= _combined.size()) return nullptr;
    auto& last = _lastFound[static_cast<std::size_t>(slot)];
    if (last.first == attachment) return last.second;
    const RegionAttachment* found = nullptr;
    for (const auto& [name, region] : _combined[static_cast<std::size_t>(slot)]) {
        if (name == attachment) {
            found = region;
            break;
        }
    }
    // Misses are cached too, so a repeated name without a picture is not searched again.
    last = {attachment, found};
    return found;
}

void Skeleton::SetToSetupPose() {
    _pose.bones.resize(_data->bones.size());
    for (std::size_t i = 0; i < _data->bones.size(); ++i) {
        const BoneData& bone = _data->bones[i];
        _pose.bones[i] = {bone.x, bone.y, bone.rotation, bone.scaleX, bone.scaleY};
    }
    _pose.slots.resize(_data->slots.size());
    for (std::size_t i = 0; i < _data->slots.size(); ++i) {
        _pose.slots[i] = {_data->slots[i].attachment, _data->slots[i].color};
    }
    _pose.drawOrder = nullptr;
}

void Skeleton::UpdateWorldTransform() {
    const Affine placement{_scaleX, 0, 0, _scaleY, 0, 0};
    for (std::size_t i = 0; i < _data->bones.size(); ++i) {
        const BonePose& p = _pose.bones[i];
        const Affine local = Affine::FromParts(p.x, p.y, p.rotation, p.scaleX, p.scaleY);
        const int parent = _data->bones[i].parent;
        // One pass is enough because the reader only accepts parents listed before their children,
        // so the parent's entry is already up to date.
        _world[i] = (parent < 0 ? placement : _world[static_cast<std::size_t>(parent)]) * local;
    }
}

std::span<const int> Skeleton::DrawOrder() const { return _pose.drawOrder ? *_pose.drawOrder : _setupOrder; }

}  // namespace engine
