// x × 10^k by at most three multiplications (or divisions) with nearest-extended powers of ten.
#include "calculation.h"
#include "calculation_faults.h"
#include "conversion_internal.h"
#include "extended_fast_paths.h"
#include "power_of_ten_tables.inc"

namespace orvanta {

namespace {

constexpr int kLargestP3 = 9;

Extended ScaleUp(Extended x, unsigned k, ExtendedFlags& flags) {
    x = Multiply(x, kPowersP1[k % 32].value, flags);
    if (const unsigned j = (k / 32) % 16; j != 0) x = Multiply(x, kPowersP2[j].value, flags);
    if (const unsigned m = k / 512; m != 0) x = Multiply(x, kPowersP3[m].value, flags);
    return x;
}

Extended ScaleDown(Extended x, unsigned k, ExtendedFlags& flags) {
    x = DivideInline(x, kPowersP1[k % 32], flags);
    if (const unsigned j = (k / 32) % 16; j != 0) x = Divide(x, kPowersP2[j], flags);
    if (const unsigned m = k / 512; m != 0) x = Divide(x, kPowersP3[m], flags);
    return x;
}

}  // namespace

Extended ScalePowerOfTen(Extended x, int k, ExtendedFlags& flags) {
    if (k == 0) return x;
    // Beyond the tables' reach, 10^4608 at a time until the rest is in reach; a value that
    // has already reached 0 or infinity stays there, so this ends after a few steps.
    const PreparedDivisor& limit = kPowersP3[kLargestP3];
    const bool up = k > 0;
    unsigned rest = up ? static_cast<unsigned>(k) : 0u - static_cast<unsigned>(k);
    while (rest >= kScaleLimit && !x.IsZero() && x.IsFinite()) {
        x = up ? Multiply(x, limit.value, flags) : Divide(x, limit, flags);
        rest -= 512 * kLargestP3;
    }
    if (rest >= kScaleLimit) return x;
    return up ? ScaleUp(x, rest, flags) : ScaleDown(x, rest, flags);
}

}  // namespace orvanta

orvanta::Extended ScaleByPowerOfTen(orvanta::Extended x, int k) {
    orvanta::ExtendedFlags flags;
    const orvanta::Extended scaled = orvanta::ScalePowerOfTen(x, k, flags);
    orvanta::CheckFaults(flags);
    return scaled;
}
