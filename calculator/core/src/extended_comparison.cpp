// Ordering extended values, and their binary exponent.
#include <bit>

#include "extended_arithmetic.h"
#include "extended_rounding.h"

namespace orvanta {

Ordering Compare(Extended a, Extended b, ExtendedFlags& flags) {
    if (IsSpecialOperand(a) || IsSpecialOperand(b)) {
        flags.Raise(ExtendedFlags::kInvalid);
        return Ordering::kUnordered;
    }
    if (a.IsDenormal() || b.IsDenormal()) flags.Raise(ExtendedFlags::kDenormal);
    if (a.IsZero() && b.IsZero()) return Ordering::kEqual;
    if (a.Negative() != b.Negative()) return a.Negative() ? Ordering::kLess : Ordering::kGreater;
    // Same sign: order the magnitudes by scale, then significand (infinities have the largest
    // scale; denormals share the smallest normals' scale).
    Ordering magnitude = Ordering::kEqual;
    if (Scale(a) != Scale(b))
        magnitude = Scale(a) < Scale(b) ? Ordering::kLess : Ordering::kGreater;
    else if (a.Significand() != b.Significand())
        magnitude = a.Significand() < b.Significand() ? Ordering::kLess : Ordering::kGreater;
    if (!a.Negative() || magnitude == Ordering::kEqual) return magnitude;
    return magnitude == Ordering::kLess ? Ordering::kGreater : Ordering::kLess;
}

int BinaryExponent(Extended x) { return Scale(x) + 63 - std::countl_zero(x.Significand()); }

}  // namespace orvanta
