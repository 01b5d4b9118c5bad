// x × 10^k by at most three multiplications (or divisions) with nearest-extended powers of ten.
#include <cmath>

#include "calculation.h"
#include "conversion_internal.h"
#include "floating_point_status.h"
#include "power_of_ten_tables.inc"

namespace orvanta {

namespace {

constexpr int kLargestP3 = 9;

long double ScaleUp(long double x, unsigned k) {
    x *= kPowersP1[k % 32];
    if (const unsigned j = (k / 32) % 16; j != 0) x *= kPowersP2[j];
    if (const unsigned m = k / 512; m != 0) x *= kPowersP3[m];
    return x;
}

long double ScaleDown(long double x, unsigned k) {
    x /= kPowersP1[k % 32];
    if (const unsigned j = (k / 32) % 16; j != 0) x /= kPowersP2[j];
    if (const unsigned m = k / 512; m != 0) x /= kPowersP3[m];
    return x;
}

}  // namespace

long double ScalePowerOfTen(long double x, int k) {
    if (k == 0) return x;
    // Beyond the tables' reach, 10^4608 at a time until the rest is in reach; a value that
    // has already reached 0 or infinity stays there, so this ends after a few steps.
    const long double limit = kPowersP3[kLargestP3];
    if (k > 0) {
        unsigned rest = static_cast<unsigned>(k);
        while (rest >= kScaleLimit && x != 0 && std::isfinite(x)) {
            x *= limit;
            rest -= 512 * kLargestP3;
        }
        return rest >= kScaleLimit ? x : ScaleUp(x, rest);
    }
    unsigned rest = 0u - static_cast<unsigned>(k);
    while (rest >= kScaleLimit && x != 0 && std::isfinite(x)) {
        x /= limit;
        rest -= 512 * kLargestP3;
    }
    return rest >= kScaleLimit ? x : ScaleDown(x, rest);
}

}  // namespace orvanta

long double ScaleByPowerOfTen(long double x, int k) {
    using namespace orvanta::fpu;
    SettingsGuard settings;
    long double scaled = orvanta::ScalePowerOfTen(x, k);
    if (StatusAfter(scaled) & kFaults) [[unlikely]] {
        // The flag may be one the caller left behind: clear it and scale again to be sure.
        ClearFlags();
        Opaque(x);
        scaled = orvanta::ScalePowerOfTen(x, k);
        const std::uint16_t status = StatusAfter(scaled);
        ClearFlags();
        CheckFaults(status);
    }
    return scaled;
}
