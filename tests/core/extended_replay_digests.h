// Digests of the x87's outcomes (bits and flags) on a fixed set of generated cases per operation.
// The x87 test checks that they are the x87's; every processor must reproduce them.
#pragma once

#include <cstdint>

#include "extended_cases.h"

namespace extended_replay {

inline constexpr std::uint64_t kSeed = 0x87;
inline constexpr int kCases = 20'000;

inline std::uint64_t Digest(extended_cases::Operation operation) {
    using extended_cases::Operation;
    switch (operation) {
        case Operation::kAdd: return 0xFD3B71ED3FED6C48;
        case Operation::kSubtract: return 0x6402DEBB91407085;
        case Operation::kMultiply: return 0xAB73ED293C01779E;
        case Operation::kDivide: return 0x63937C578ADA0800;
        case Operation::kDividePrepared: return 0x97797E866ECD50BA;
        case Operation::kSquareRoot: return 0xD8599A0182C3C810;
        case Operation::kScaleByPowerOfTwo: return 0xF0092C6256809D5B;
        case Operation::kFromUint64: return 0x097C31B0D0AEE285;
        case Operation::kFromInt64: return 0xF9F07182FC5B584F;
        case Operation::kFromDouble: return 0xD3A2B792B28D30D6;
        case Operation::kToDouble: return 0x0EE4DEAF752314E4;
        case Operation::kRoundToInt64: return 0x5C1EB2398D4F90AB;
        case Operation::kCompare: return 0xFCA5DEB2158B59A2;
        case Operation::kNegate: return 0x1FC0DD1662A5FD36;
        case Operation::kAbs: return 0xCA46B8A460C42D36;
        case Operation::kBinaryExponent: return 0x7B8F229303E95405;
    }
    return 0;
}

}  // namespace extended_replay
