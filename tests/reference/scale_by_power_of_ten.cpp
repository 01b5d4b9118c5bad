// ScaleByPowerOfTen: x × P1[k mod 32], then × P2[(k div 32) mod 16] and × P3[k div 512] where
// those indices are not 0, each rounded to extended; dividing for k < 0. The tables hold the
// extended values nearest to the powers, which MPFR rounds correctly from the exact powers.
#include <cstdlib>

#include "model_steps.h"

namespace mpfr_reference {

namespace {

struct PowersOfTen {
    Extended p1[32];  // 10^i
    Extended p2[16];  // 10^(32 j), j from 1
    Extended p3[10];  // 10^(512 m), m from 1

    PowersOfTen() {
        const ExtendedRange range;
        for (unsigned long i = 0; i < 32; ++i)
            mpfr_ui_pow_ui(p1[i].get(), 10, i, MPFR_RNDN);
        for (unsigned long j = 1; j < 16; ++j)
            mpfr_ui_pow_ui(p2[j].get(), 10, 32 * j, MPFR_RNDN);
        for (unsigned long m = 1; m < 10; ++m)
            mpfr_ui_pow_ui(p3[m].get(), 10, 512 * m, MPFR_RNDN);
    }
};

const PowersOfTen& Powers() {
    static const PowersOfTen powers;
    return powers;
}

// Beyond the tables' reach (only direct calls): 10^4608 at a time first.
constexpr unsigned long long kTableLimit = 5120;
constexpr unsigned long long kLargestStep = 4608;

}  // namespace

void ScaleExtended(Extended& x, long long k) {
    if (k == 0) return;
    const PowersOfTen& powers = Powers();
    const bool down = k < 0;
    unsigned long long n =
        down ? 0ULL - static_cast<unsigned long long>(k) : static_cast<unsigned long long>(k);
    const auto step = [&](const Extended& power) {
        if (down)
            Divide(x, x, power);
        else
            Multiply(x, x, power);
    };
    while (n >= kTableLimit) {
        if (mpfr_zero_p(x.get()) || mpfr_inf_p(x.get()))
            return;  // further steps change nothing and raise nothing
        step(powers.p3[9]);
        n -= kLargestStep;
    }
    step(powers.p1[n % 32]);
    if ((n / 32) % 16 != 0) step(powers.p2[(n / 32) % 16]);
    if (n / 512 != 0) step(powers.p3[n / 512]);
}

NumberOutcome ScaleByPowerOfTen(ExtendedBits x, int k) {
    const ExtendedRange range;
    Extended value;
    FromBits(value, x);
    try {
        ScaleExtended(value, k);
    } catch (const ModelFault& fault) {
        return {fault.fault, {}};
    }
    return {Fault::kNone, ToBits(value)};
}

}  // namespace mpfr_reference
