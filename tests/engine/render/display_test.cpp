/*
 * Checks that opening a display fails with a one-line message when the environment names no window
 * system. The guard object clears the variables before Open runs and puts them back when the test
 * ends, also after a failed expectation.
 */
#include "engine/render/display.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace {

// Hides the window system from SDL for one test, and restores it afterwards.
class NoWindowSystem {
public:
    NoWindowSystem() {
        for (const char* name : kNames) {
            const char* value = std::getenv(name);
            // The value is copied because later changes to the environment may invalidate getenv's
            // pointer. An empty optional means the variable was unset, which differs from set but
            // empty.
            _saved.emplace_back(name, value ? std::optional<std::string>(value) : std::nullopt);
            unsetenv(name);
        }
    }
    ~NoWindowSystem() {
        for (const auto& [name, value] : _saved) {
            if (value) setenv(name, value->c_str(), 1);
        }
    }

private:
    static constexpr const char* kNames[] = {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"};
    std::vector<std::pair<const char*, std::optional<std::string>>> _saved;
};

TEST(Display, WithoutAWindowSystemSaysSoInsteadOfOpeningAHeadlessWindow) {
    NoWindowSystem hidden;
    std::string error;
    auto display = engine::Display::Open({}, &error);
    EXPECT_FALSE(display);
    EXPECT_EQ(error.rfind("No display", 0), 0u) << error;
    EXPECT_EQ(error.find('\n'), std::string::npos) << "one line";
}

}  // namespace
