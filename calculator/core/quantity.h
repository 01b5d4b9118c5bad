// The three quantities the calculator computes, in the order of their buttons pr, pl and ob.
#pragma once

#include <cstdint>

namespace orvanta {

enum class Quantity : std::uint8_t { Perimeter, Area, Volume };

}  // namespace orvanta
