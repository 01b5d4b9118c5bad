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

// 1 / √x at 2^32 scale for x = m / 2^62 in [1, 4), from m's top 9 bits: 384 intervals of width
// 2^-7, each with the line through its ends lowered by half its gap to the curve at the middle,
// which keeps within 2^-18 of it. Each line is its start and its drop across the interval.
struct RootLine {
    std::uint32_t start, drop;
};

constexpr std::array<RootLine, 384> kRootLines = [] {
    // 2^32 / √x, to within two units, at the ends x = (i + 128) / 128 and the middles.
    const auto end = [](std::uint64_t i) {
        return 2 * RootOf(((std::uint64_t{1} << 63) / (i + 128)) << 6);
    };
    const auto middle = [](std::uint64_t i) {
        return 2 * RootOf(((std::uint64_t{1} << 63) / (2 * i + 257)) << 7);
    };
    std::array<RootLine, 384> lines{};
    for (std::uint64_t i = 0; i < lines.size(); ++i) {
        const std::uint64_t halfGap = ((end(i) + end(i + 1)) / 2 - middle(i)) / 2;
        lines[i] = {static_cast<std::uint32_t>(end(i) - halfGap),
                    static_cast<std::uint32_t>(end(i) - end(i + 1))};
    }
    return lines;
}();

// About 2^63 / √m for 2^62 <= m < 2^64 (relative error below 2^-30), below 2^32: the line's
// estimate and one Newton step y := y (3 − x y²) / 2.
std::uint64_t ReciprocalRoot(std::uint64_t m) {
    const RootLine line = kRootLines[(m >> 55) - 128];
    const std::uint64_t along = (m >> 23) & 0xFFFFFFFF;  // where m lies in its interval, 2^32 scale
    const std::uint64_t y1 = line.start - ((line.drop * along) >> 32);  // 2^32 scale
    const Wide t = MultiplyWide((y1 * y1) >> 32, m);
    const std::uint64_t u1 = (t.hi << 32) | (t.lo >> 32);  // x y1² at 2^62 scale
    const Wide y2 = MultiplyWide(y1, (std::uint64_t{3} << 62) - u1);
    return std::min((y2.hi << 1) | (y2.lo >> 63), std::uint64_t{0xFFFFFFFF});
}

constexpr std::uint64_t kLargest = ~std::uint64_t{0};

// ⌊√n⌋ for 2^126 <= n < 2^128, with whether the rest of the root is zero, below one half or above
// it (a root is never exactly halfway between two integers).
struct RootAndRest {
    std::uint64_t root;
    bool inexact;
    bool aboveHalf;
};

// The exact answer from an estimate within a unit or so: the remainder n − r² decides.
RootAndRest ExactRoot(Wide n, std::uint64_t r) {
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
    // The square of r + 1/2 is r² + r + 1/4.
    return {r, !IsZero(remainder), Wide{0, r} < remainder};
}

// 32 bits from the reciprocal root of the top half; 64 by a Newton step on the top half alone,
// whose square needs only a 64-bit product; then one more step on all of n, kept with 64 bits of
// fraction, which settles the rounding unless the fraction lies near 0 or one half.
RootAndRest RootOf128(Wide n) {
    const std::uint64_t y = ReciprocalRoot(n.hi);  // 2^63 / √n.hi, within 2^-30
    const std::uint64_t r32 = std::min(((n.hi >> 32) * y) >> 31, std::uint64_t{0xFFFFFFFF});
    // √n.hi ≈ r32 + (n.hi − r32²) / 2 r32, and 2^32 / 2 r32 ≈ y / 2^32.
    const std::uint64_t square32 = r32 * r32;
    const bool below32 = square32 <= n.hi;
    const Wide step32 = MultiplyWide(below32 ? n.hi - square32 : square32 - n.hi, y);
    const std::uint64_t move32 = (step32.hi << 32) | (step32.lo >> 32);
    std::uint64_t r = r32 << 32;
    r = below32 ? (move32 > kLargest - r ? kLargest : r + move32) : r - std::min(move32, r);

    // Now within a few hundred units: n − r² is below 2^80, and (n − r²) / 2r = (n − r²) y / 2^96.
    const Wide square = MultiplyWide(r, r);
    const bool below = !(n < square);
    const Wide error = below ? n - square : square - n;
    if (error.hi >> 16) return ExactRoot(n, r);
    const Wide step = MultiplyWide((error.hi << 48) | (error.lo >> 16), y);  // move × 2^80
    const std::uint64_t whole = step.hi >> 16, fraction = (step.hi << 48) | (step.lo >> 16);
    std::uint64_t root = below ? r + whole : r - whole - (fraction != 0);
    const std::uint64_t rest = below ? fraction : 0 - fraction;
    // The estimate is within about 2^-20 of √n; a margin of 2^-12 each side of 0 and of one half.
    constexpr std::uint64_t kMargin = std::uint64_t{1} << 52, kHalf = std::uint64_t{1} << 63;
    if ((rest - kMargin) < kHalf - 2 * kMargin || (rest - kHalf - kMargin) < kHalf - 2 * kMargin)
        return {root, true, rest > kHalf};
    return ExactRoot(n, root + (rest >> 63 && root != kLargest));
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
    auto [root, inexact, aboveHalf] = RootOf128(n);
    // √ of any finite value is normal; rounding up never carries out of 64 bits, since
    // n <= 2^128 − 2^64 keeps √n below 2^64 − 1/2.
    if (inexact) flags.Raise(ExtendedFlags::kInexact);
    root += aboveHalf;
    return Extended::FromBits(static_cast<std::uint16_t>((scale - k) / 2 + 63 + Extended::kBias),
                              root);
}

}  // namespace orvanta
