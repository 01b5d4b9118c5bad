// The square root: the integer root of the significand, widened to 128 bits, and its remainder,
// which decides the rounding (a root is never exactly halfway between two integers).
#include "extended_arithmetic.h"
#include "extended_rounding.h"

namespace orvanta {

namespace {

// ⌊√n⌋ for 2^62 <= n < 2^64, by Newton's iteration from above: x0 = 2^30 + n / 2^32 + 1 is at
// least √n (the arithmetic mean of 2^62 and n over 2^31), and the iterates fall to ⌊√n⌋.
std::uint64_t RootOf64(std::uint64_t n) {
    std::uint64_t x = (std::uint64_t{1} << 30) + (n >> 32) + 1;
    for (;;) {
        const std::uint64_t next = (x + n / x) / 2;
        if (next >= x) return x;
        x = next;
    }
}

bool SquareAbove(std::uint64_t r, Wide n) { return n < MultiplyWide(r, r); }

// ⌊√n⌋ for 2^126 <= n < 2^128: the root s of the top half, then one step that extends it by 32
// bits from the remainder (r ≈ s·2^32 + (n − s²·2^64) / (2s·2^32)), and a final correction of
// the few units that step can be off.
std::uint64_t RootOf128(Wide n) {
    const std::uint64_t s = RootOf64(n.hi);
    const std::uint64_t rest = n.hi - s * s;  // at most 2s < 2^33
    const std::uint64_t step = ((rest << 31) + (n.lo >> 33)) / s;
    const std::uint64_t base = s << 32;
    std::uint64_t r = step > ~base ? ~std::uint64_t{0} : base + step;
    while (SquareAbove(r, n))
        --r;
    while (r != ~std::uint64_t{0} && !SquareAbove(r + 1, n))
        ++r;
    return r;
}

}  // namespace

Extended SquareRoot(Extended a, ExtendedFlags& flags) {
    if (IsSpecialOperand(a)) return SpecialOperandResult(a, flags);
    if (a.IsZero()) return a;                          // √−0 is −0
    if (a.Negative()) return InvalidOperation(flags);  // a negative denormal is not reported
    if (a.IsDenormal()) flags.Raise(ExtendedFlags::kDenormal);
    if (a.IsInfinity()) return a;

    const int shift = std::countl_zero(a.Significand());
    const std::uint64_t significand = a.Significand() << shift;
    const int scale = Scale(a) - shift;
    // significand × 2^k in [2^126, 2^128) with scale − k even, so the root's scale is whole.
    const int k = (scale & 1) ? 63 : 64;
    const Wide n = ShiftLeft(Wide{0, significand}, k);
    const std::uint64_t root = RootOf128(n);
    const Wide remainder = n - MultiplyWide(root, root);
    // Below the root's last bit: above one half when the remainder exceeds the root (the square of
    // root + 1/2 is root² + root + 1/4), otherwise below it; nothing when the root is exact.
    std::uint64_t below = 0;
    if (!IsZero(remainder)) below = Wide{0, root} < remainder ? (std::uint64_t{1} << 63) | 1 : 1;
    return RoundToExtended(false, (scale - k) / 2 - 64, Wide{root, below}, flags);
}

}  // namespace orvanta
