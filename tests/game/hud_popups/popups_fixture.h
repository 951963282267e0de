#pragma once

#include "../framework_windows/windows_fixture.h"

namespace popups_test {

/// The window fixture, whose screens the popup tests write in the test itself: a HUD or world canvas around a
/// template.
using PopupsTest = veloria::testing::WindowsTest;

}  // namespace popups_test
