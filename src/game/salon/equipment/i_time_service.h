#pragma once

// Construction timers run on the device's clock in UTC, without the start-up offset of the game clock, so
// that they survive closing the game: the framework's time service.
#include "game/framework/time/time_service.h"
