#pragma once

namespace engine {

/// Gives the memory that the allocator holds free back to the system. Loading leaves many megabytes of
/// freed scratch (decoded sheets, parsed scenes) scattered through the heap, which the allocator keeps for
/// good otherwise; worth about a millisecond once loading is over and when the game goes to the background.
void ReturnFreeMemory();

}  // namespace engine
