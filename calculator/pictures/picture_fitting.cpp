#include "picture_fitting.h"

#include <bit>
#include <cstdint>
#include <cstring>

namespace {

// The fitting rule is written in double arithmetic, and its binary64 results (round to nearest,
// ties to even) are what every architecture must draw. Where a compiler keeps doubles in wider
// registers (GCC on i386, in the x87 unit) the plain expressions can round differently, so the
// rule is computed here in integers, with exactly the binary64 results, in 64-bit words only.

// A non-negative binary64 value: significand × 2^exponent, the significand 53 bits wide (or 0).
struct Binary64 {
    std::uint64_t significand = 0;
    int exponent = 0;
};

// An unsigned integer of 128 bits.
struct Wide {
    std::uint64_t high = 0, low = 0;

    unsigned Bit(int i) const {
        return static_cast<unsigned>((i < 64 ? low >> i : high >> (i - 64)) & 1);
    }
};

Wide Product(std::uint64_t a, std::uint64_t b) {
    constexpr std::uint64_t kLow32 = 0xFFFF'FFFF;
    const std::uint64_t a0 = a & kLow32, a1 = a >> 32, b0 = b & kLow32, b1 = b >> 32;
    const std::uint64_t p00 = a0 * b0, p01 = a0 * b1, p10 = a1 * b0, p11 = a1 * b1;
    const std::uint64_t middle = (p00 >> 32) + (p01 & kLow32) + (p10 & kLow32);
    return {p11 + (p01 >> 32) + (p10 >> 32) + (middle >> 32), middle << 32 | (p00 & kLow32)};
}

// n / d rounded to the nearest binary64, ties to even (0 < d < 2^63), by long division: the
// quotient's first 53 bits, one more to round by, and whether anything is left below it.
Binary64 RoundedQuotient(Wide n, std::uint64_t d) {
    if (n.high == 0 && n.low == 0) return {};
    constexpr std::uint64_t kFull = std::uint64_t{1} << 53;  // q has 53 bits and a rounding bit
    std::uint64_t q = 0, r = 0;
    int exponent = 0;
    bool sticky = false;
    const int top = n.high ? 127 - std::countl_zero(n.high) : 63 - std::countl_zero(n.low);
    for (int i = top; i >= 0; --i) {
        r = r << 1 | n.Bit(i);
        const bool bit = r >= d;
        if (bit) r -= d;
        if (q < kFull) {
            q = q << 1 | bit;
        } else {
            sticky = sticky || bit;
            ++exponent;
        }
    }
    for (; q < kFull; --exponent) {  // below 2^53: the quotient's bits after the point
        r <<= 1;
        const bool bit = r >= d;
        if (bit) r -= d;
        q = q << 1 | bit;
    }
    sticky = sticky || r != 0;
    const bool half = q & 1;
    q >>= 1;
    ++exponent;
    if (half && (sticky || (q & 1))) ++q;
    if (q == kFull) {
        q >>= 1;
        ++exponent;
    }
    return {q, exponent};
}

// The value truncated towards zero; the fitted sides are below 2^31, so it is an int.
int Truncated(Binary64 v) {
    if (v.exponent <= -64) return 0;
    return static_cast<int>(v.exponent < 0 ? v.significand >> -v.exponent
                                           : v.significand << v.exponent);
}

Binary64 Ratio(PictureSize picture) {  // width / height
    return RoundedQuotient({0, static_cast<std::uint64_t>(picture.width)},
                           static_cast<std::uint64_t>(picture.height));
}

int DividedTruncated(int side, Binary64 ratio) {  // side / ratio
    Binary64 q = RoundedQuotient({0, static_cast<std::uint64_t>(side)}, ratio.significand);
    q.exponent -= ratio.exponent;
    return Truncated(q);
}

int MultipliedTruncated(int side, Binary64 ratio) {  // side * ratio
    Binary64 p = RoundedQuotient(Product(static_cast<std::uint64_t>(side), ratio.significand), 1);
    p.exponent += ratio.exponent;
    return Truncated(p);
}

}  // namespace

PictureSize FitPicture(PictureSize picture, PictureSize box) {
    if (picture.width <= box.width && picture.height <= box.height) return picture;
    const Binary64 ratio = Ratio(picture);
    PictureSize drawn;
    if (picture.width > picture.height) {
        drawn = {box.width, DividedTruncated(box.width, ratio)};
        if (drawn.height > box.height) drawn = {MultipliedTruncated(box.height, ratio), box.height};
    } else {
        drawn = {MultipliedTruncated(box.height, ratio), box.height};
        if (drawn.width > box.width) drawn = {box.width, DividedTruncated(box.width, ratio)};
    }
    return drawn;
}

RgbBitmap StretchNearest(const RgbBitmap& source, PictureSize size) {
    RgbBitmap target{
        size, std::vector<std::uint8_t>(static_cast<std::size_t>(size.width) * size.height * 3)};
    for (int y = 0; y < size.height; ++y) {
        const int sy =
            static_cast<int>(static_cast<long long>(y) * source.size.height / size.height);
        for (int x = 0; x < size.width; ++x) {
            const int sx =
                static_cast<int>(static_cast<long long>(x) * source.size.width / size.width);
            std::memcpy(&target.pixels[target.Offset(x, y)], &source.pixels[source.Offset(sx, sy)],
                        3);
        }
    }
    return target;
}
