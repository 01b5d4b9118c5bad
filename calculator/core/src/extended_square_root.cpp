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

// 1 / √x at 2^32 scale for x = m / 2^62 in [1, 4), from m's top 10 bits: 768 intervals of width
// 2^-8, each with the line through its ends lowered by half its gap to the curve at the middle,
// which keeps within 2^-20.4 of it. Each line is its start and its drop across the interval.
struct RootLine {
    std::uint32_t start, drop;
};

constexpr std::array<RootLine, 768> kRootLines = [] {
    // 2^32 / √x, to within two units, at the ends x = (i + 256) / 256 and the middles.
    const auto end = [](std::uint64_t i) {
        return 2 * RootOf(((std::uint64_t{1} << 63) / (i + 256)) << 7);
    };
    const auto middle = [](std::uint64_t i) {
        return 2 * RootOf(((std::uint64_t{1} << 63) / (2 * i + 513)) << 8);
    };
    std::array<RootLine, 768> lines{};
    for (std::uint64_t i = 0; i < lines.size(); ++i) {
        const std::uint64_t halfGap = ((end(i) + end(i + 1)) / 2 - middle(i)) / 2;
        lines[i] = {static_cast<std::uint32_t>(end(i) - halfGap),
                    static_cast<std::uint32_t>(end(i) - end(i + 1))};
    }
    return lines;
}();

// About 2^63 / √m for 2^62 <= m < 2^64, below 2^32, within 2^-20.4: the line of m's interval.
std::uint64_t ReciprocalRootEstimate(std::uint64_t m) {
    const RootLine line = kRootLines[(m >> 54) - 256];
    const std::uint64_t along = (m >> 22) & 0xFFFFFFFF;  // where m lies in its interval, 2^32 scale
    return line.start - ((line.drop * along) >> 32);
}

constexpr std::uint64_t kLargest = ~std::uint64_t{0};

// a + b, or the largest value where that would not fit: a root's estimate near 2^64.
std::uint64_t AddSaturating(std::uint64_t a, std::uint64_t b) {
    return b > kLargest - a ? kLargest : a + b;
}

// About 2^95 / √m within 2^-40, from the estimate y of 2^63 / √m: one Newton step at 64 bits,
// y + y (1 − m y² / 2^126) / 2.
std::uint64_t ReciprocalRoot(std::uint64_t m, std::uint64_t y) {
    constexpr std::uint64_t kOne = std::uint64_t{1} << 62;  // 2^126 / 2^64
    const Wide product = MultiplyWide(m, y * y);            // about 2^126
    const bool below = product.hi < kOne;
    // |2^126 − m y²| / 2^64, rounded down
    const std::uint64_t gap = below ? kOne - product.hi - (product.lo != 0) : product.hi - kOne;
    const Wide step = MultiplyWide(y, gap);
    const std::uint64_t move = (step.hi << 33) | (step.lo >> 31);
    const std::uint64_t start = y << 32;
    return below ? AddSaturating(start, move) : start - move;
}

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

// Two Newton steps for the root, each x := x + (n − x²) / 2x with 1 / 2x from a reciprocal root.
// The first, on the top half with the line's estimate alone, needs only 64-bit products and
// reaches 2^-40; meanwhile one step makes the reciprocal root good to 2^-40 too. The second, on all
// of n, is kept with 64 bits of fraction, which settles the rounding unless the fraction lies near
// 0 or one half. The steps wait on six multiplications, one after another.
RootAndRest RootOf128(Wide n) {
    const std::uint64_t y = ReciprocalRootEstimate(n.hi);  // 2^63 / √n.hi, within 2^-20.4
    const std::uint64_t r32 = std::min(((n.hi >> 32) * y) >> 31, std::uint64_t{0xFFFFFFFF});
    // √n.hi ≈ r32 + (n.hi − r32²) / 2 r32, and 2^32 / 2 r32 ≈ y / 2^32.
    const std::uint64_t square32 = r32 * r32;
    const bool below32 = square32 <= n.hi;
    const Wide step32 = MultiplyWide(below32 ? n.hi - square32 : square32 - n.hi, y);
    const std::uint64_t move32 = (step32.hi << 32) | (step32.lo >> 32);
    std::uint64_t r = r32 << 32;
    r = below32 ? AddSaturating(r, move32) : r - std::min(move32, r);
    const std::uint64_t y64 = ReciprocalRoot(n.hi, y);  // 2^95 / √n.hi, within 2^-40

    // Now within 2^25 units: n − r² is below 2^96, and (n − r²) / 2r = (n − r²) y64 / 2^128.
    const Wide square = MultiplyWide(r, r);
    const bool below = !(n < square);
    const Wide error = below ? n - square : square - n;
    if (error.hi >> 32) return ExactRoot(n, r);
    const Wide step = MultiplyWide((error.hi << 32) | (error.lo >> 32), y64);  // move × 2^96
    const std::uint64_t whole = step.hi >> 32, fraction = (step.hi << 32) | (step.lo >> 32);
    std::uint64_t root = below ? r + whole : r - whole - (fraction != 0);
    const std::uint64_t rest = below ? fraction : 0 - fraction;
    // The estimate is within about 2^-15 of √n; a margin of 2^-12 each side of 0 and of one half.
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
