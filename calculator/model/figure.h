#pragma once
#include <cstdint>

// The selected figure's code (1 to 10), kept by Unit1 outside the window object. It is 0 at
// start, while r1 is checked, until the first handler runs.
extern std::uint8_t figure;
