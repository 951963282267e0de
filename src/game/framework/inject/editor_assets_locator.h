#pragma once

#include "engine/core/log.h"

namespace veloria {

/// Design-time lookup of assets by type. The game's builds carry no editor, so every lookup is refused.
class EditorAssetsLocator {
public:
    template <class T>
    static bool TryGet(T*& asset) {
        engine::log::Error("EditorAssetsLocator shouldn't be used in builds!");
        asset = nullptr;
        return false;
    }
    template <class T>
    [[nodiscard]] static T* Get() {
        T* asset = nullptr;
        TryGet(asset);
        return asset;
    }
    template <class T>
    static void Open() {}
};

}  // namespace veloria
