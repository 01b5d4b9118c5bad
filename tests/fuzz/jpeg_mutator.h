// Mutations that know the JPEG marker layout, for the decoder fuzzer: the system's libjpeg gives
// the fuzzer no coverage feedback of its own, so the mutations go where libjpeg's decisions are
// made, the marker segments (frame type, sizes, sampling, tables, scan parameters, restarts).
#pragma once

#include <cstddef>
#include <cstdint>

// Mutates `data` (of `size` bytes, room for `maxSize`) in place; returns the new size.
std::size_t MutateJpegSegments(std::uint8_t* data, std::size_t size, std::size_t maxSize,
                               unsigned seed);
