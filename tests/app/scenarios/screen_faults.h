#pragma once

// What a player would call broken in a window on screen: a control hanging off the screen, or one too small
// for a finger.
#include "app/playtest/playtest.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace scenario {

struct ScreenSize {
    const char* name;
    float width, height;
};

/// The least a finger can hit, in points. A finger's pad is about 44 points; a tenth less still takes every
/// tap. On a phone a point is a 360th of the short side; tablets and desktop windows draw a point a pixel.
constexpr float kFingerPoints = 40;

inline float PointOf(float width, float height) {
    const bool phone = std::max(width, height) / std::min(width, height) > 1.6f && height > width;
    return phone ? width / 360 : 1;
}

/// What is wrong with the window on screen now, one line a fault.
inline std::vector<std::string> Faults(veloria::Playtest& playtest, const ScreenSize& size,
                                       const char* root) {
    std::vector<std::string> faults;
    const float point = PointOf(size.width, size.height);
    bool seen = false;
    for (const auto& item : playtest.Screen()) {
        if (item.path.rfind(root, 0) != 0) continue;
        seen = true;
        if (!item.tappable || item.disabled || item.covered) continue;
        // A control slid wholly away (the collect-all button with nothing to collect) is not shown.
        const bool away = item.x >= size.width || item.y >= size.height || item.x + item.width <= 0 ||
                          item.y + item.height <= 0;
        if (away) continue;
        const bool off = item.x < -1 || item.y < -1 || item.x + item.width > size.width + 1 ||
                         item.y + item.height > size.height + 1;
        // What a list holds past its edge is reached by scrolling; the list itself must be on screen.
        const bool scrolled = item.path.find("/Viewport/") != std::string::npos;
        if (off && !scrolled) faults.push_back(item.path + " hangs off the screen");
        const float fingerSide = std::min(item.width, item.height) / point;
        if (fingerSide < kFingerPoints)
            faults.push_back(item.path + " is " + std::to_string(std::lround(fingerSide)) + " pt");
    }
    if (!seen) faults.push_back(std::string(root) + " is not on screen");
    return faults;
}

}  // namespace scenario
