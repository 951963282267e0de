#pragma once

namespace engine {

/// Gives the memory that the allocator holds free back to the system. Loading leaves many megabytes of
/// freed scratch (decoded sheets, parsed scenes) scattered through the heap, which the allocator keeps for
/// good otherwise; worth about a millisecond once loading is over and when the game goes to the background.
void ReturnFreeMemory();

/// Keeps up to `bytes` of memory freed at the top of the heap, and takes blocks of up to that size from the
/// heap rather than mapping them apart, so that work that frees and takes the same few megabytes every frame
/// (a software rasteriser's) does not map fresh pages, fault them in and give them back each time.
/// `ReturnFreeMemory` still gives it all back.
void ReuseFreedMemory(long bytes);

}  // namespace engine
