// The square root: the integer root of the significand, widened to 128 bits, and its remainder,
// which decides the rounding (a root is never exactly halfway between two integers). The root is
// found by multiplications alone (the processor's division is slow): an estimate of the
// reciprocal root from a table, refined, then each step's error made exact by the remainder.
#include <array>

#include "extended_arithmetic.h"
#include "extended_rounding.h"

namespace orvanta {

namespace {

constexpr std::uint64_t RootOf(std::uint64_t n) {  // ⌊√n⌋, bit by bit; for the table
    std::uint64_t root = 0;
    for (std::uint64_t bit = std::uint64_t{1} << 31; bit != 0; bit >>= 1)
        if ((root | bit) * (root | bit) <= n) root |= bit;
    return root;
}

// 2^16 / √x at the middle of x's interval, for x = m / 2^62 in [1, 4) taken by m's top 8 bits.
constexpr std::array<std::uint16_t, 192> kReciprocalRoots = [] {
    std::array<std::uint16_t, 192> table{};
    for (std::uint64_t i = 0; i < table.size(); ++i)
        table[i] = static_cast<std::uint16_t>(RootOf((std::uint64_t{1} << 39) / (2 * (i + 64) + 1)));
    return table;
}();

// About 2^63 / √m for 2^62 <= m < 2^64 (relative error near 2^-29), below 2^32: the table's
// estimate and two Newton steps y := y (3 − x y²) / 2.
std::uint64_t ReciprocalRoot(std::uint64_t m) {
    const std::uint64_t y0 = kReciprocalRoots[(m >> 56) - 64];  // 2^16 scale
    const std::uint64_t x30 = m >> 32;                          // x at 2^30 scale
    const std::uint64_t u0 = (y0 * y0 * x30) >> 32;             // x y0² at 2^30 scale
    const std::uint64_t y1 = (y0 * ((std::uint64_t{3} << 30) - u0)) >> 15;  // 2^32 scale
    const Wide t = MultiplyWide((y1 * y1) >> 32, m);
    const std::uint64_t u1 = (t.hi << 32) | (t.lo >> 32);  // x y1² at 2^62 scale
    const Wide y2 = MultiplyWide(y1, (std::uint64_t{3} << 62) - u1);
    return std::min((y2.hi << 1) | (y2.lo >> 63), std::uint64_t{0xFFFFFFFF});
}

constexpr std::uint64_t kLargest = ~std::uint64_t{0};

// r moved by the root's error as the remainder n − r² tells it: (n − r²) / 2r, with 1/r taken
// from y = 2^95 / √n.
std::uint64_t Refine(Wide n, std::uint64_t r, std::uint64_t y) {
    const Wide square = MultiplyWide(r, r);
    const bool below = !(n < square);
    const Wide error = below ? n - square : square - n;
    const Wide step = MultiplyWide((error.hi << 24) | (error.lo >> 40), y);  // error / 2r × 2^-56
    const std::uint64_t move = (step.hi << 8) | (step.lo >> 56);
    if (below) return move > kLargest - r ? kLargest : r + move;
    return r - std::min(move, r);
}

struct RootAndRemainder {
    std::uint64_t root;
    Wide remainder;
};

// ⌊√n⌋ and n − ⌊√n⌋² for 2^126 <= n < 2^128: 32 bits from the reciprocal root of the top half,
// two refinements to within a unit or two, and the last units by the remainder.
RootAndRemainder RootOf128(Wide n) {
    const std::uint64_t y = ReciprocalRoot(n.hi);
    const Wide s = MultiplyWide(n.hi, y);  // √n.hi at 2^63 scale
    std::uint64_t r = std::min((s.hi << 1) | (s.lo >> 63), std::uint64_t{0xFFFFFFFF}) << 32;
    r = Refine(n, Refine(n, r, y), y);
    Wide square = MultiplyWide(r, r);
    while (n < square) {
        square = square - (Wide{r >> 63, r << 1} - Wide{0, 1});  // (r − 1)² = r² − (2r − 1)
        --r;
    }
    Wide remainder = n - square;
    // (r + 1)² <= n while the remainder is at least 2r + 1.
    while (r != kLargest && Wide{r >> 63, r << 1} < remainder) {
        remainder = remainder - Wide{r >> 63, (r << 1) | 1};
        ++r;
    }
    return {r, remainder};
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
    const auto [root, remainder] = RootOf128(n);
    // Below the root's last bit: above one half when the remainder exceeds the root (the square of
    // root + 1/2 is root² + root + 1/4), otherwise below it; nothing when the root is exact.
    std::uint64_t below = 0;
    if (!IsZero(remainder)) below = Wide{0, root} < remainder ? (std::uint64_t{1} << 63) | 1 : 1;
    return RoundToExtended(false, (scale - k) / 2 - 64, Wide{root, below}, flags);
}

}  // namespace orvanta
