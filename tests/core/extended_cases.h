// Operands that stress extended arithmetic, generated from a seed by integer arithmetic alone, so
// every processor generates the same cases: near-ties, exact results, denormal and deeply
// underflowing results, overflow, the exponent extremes, zeros, infinities, quiet and signalling
// NaNs, unnormals and pseudo-denormals, and values at the double's overflow and subnormal edges.
#pragma once

#include <cstdint>
#include <string>

#include "extended.h"
#include "extended_arithmetic.h"

namespace extended_cases {

using orvanta::Extended;

// The operations of extended_arithmetic.h, each checked with the operands it needs.
enum class Operation {
    kAdd,
    kSubtract,
    kMultiply,
    kDivide,
    kDividePrepared,
    kSquareRoot,
    kScaleByPowerOfTwo,
    kFromUint64,
    kFromInt64,
    kFromDouble,
    kToDouble,
    kRoundToInt64,
    kCompare,
    kNegate,
    kAbs,
    kBinaryExponent,
};
inline constexpr Operation kOperations[] = {
    Operation::kAdd,
    Operation::kSubtract,
    Operation::kMultiply,
    Operation::kDivide,
    Operation::kDividePrepared,
    Operation::kSquareRoot,
    Operation::kScaleByPowerOfTwo,
    Operation::kFromUint64,
    Operation::kFromInt64,
    Operation::kFromDouble,
    Operation::kToDouble,
    Operation::kRoundToInt64,
    Operation::kCompare,
    Operation::kNegate,
    Operation::kAbs,
    Operation::kBinaryExponent,
};
const char* Name(Operation operation);

// One case: the operands an operation takes (a and b; `integer` for the conversions from
// integers and doubles, as their bits).
struct Case {
    Extended a, b;
    std::uint64_t integer = 0;
};

// What an operation gave: an extended result, or the bits of a double, an integer, an ordering
// or an exponent in `integer`; and the exception flags in x87 status-word bits.
struct Outcome {
    Extended value;
    std::uint64_t integer = 0;
    std::uint8_t flags = 0;
    friend bool operator==(const Outcome&, const Outcome&) = default;
};

class CaseGenerator {
public:
    explicit CaseGenerator(std::uint64_t seed);
    Case Next(Operation operation);

private:
    std::uint64_t Bits();
    std::uint64_t Below(std::uint64_t n) { return Bits() % n; }
    bool OneIn(std::uint64_t n) { return Below(n) == 0; }
    std::uint64_t Significand();
    std::uint16_t Exponent();
    Extended Operand();
    Extended Finite(std::uint16_t biasedExponent);
    Extended NearDoubleEdges();
    Extended NearIntegers();
    std::uint64_t DoubleBits();
    Case Pair(Operation operation);

    std::uint64_t state_[4];
};

// The soft arithmetic's outcome of one case.
Outcome Soft(Operation operation, const Case& c);

// Folds an outcome into a running digest (FNV-1a over its bytes, in a fixed order).
std::uint64_t Fold(std::uint64_t digest, const Outcome& outcome);
inline constexpr std::uint64_t kDigestStart = 0xCBF29CE484222325;

std::string Describe(Extended x);
std::string Describe(Operation operation, const Case& c);
std::string Describe(const Outcome& outcome);

}  // namespace extended_cases
