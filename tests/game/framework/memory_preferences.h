#pragma once

#include "platform/memory_preferences.h"

namespace veloria::testing {

using MemoryPreferences = platform::MemoryPreferences;

}  // namespace veloria::testing
