// The four basic operations: exact special cases first, then an exact (or sticky) integer result
// rounded once by RoundToExtended.
#include "extended_arithmetic.h"

#include "extended_fast_paths.h"
#include "extended_rounding.h"

namespace orvanta {

namespace {

// Two normal numbers: the common case, which none of the special cases concern.
bool BothNormal(Extended a, Extended b) {
    const auto normal = [](Extended x) {
        return x.BiasedExponent() - 1u < Extended::kMaxExponent - 1u &&
               (x.Significand() & Extended::kIntegerBit);
    };
    return normal(a) && normal(b);
}

void NoteDenormals(Extended a, Extended b, ExtendedFlags& flags) {
    if (a.IsDenormal() || b.IsDenormal()) flags.Raise(ExtendedFlags::kDenormal);
}

// A finite operand's significand and scale with its integer bit at the top (denormals shifted up).
struct Normalised {
    std::uint64_t significand;
    int scale;
};

Normalised Normalise(Extended x) {
    const int shift = std::countl_zero(x.Significand());
    return {x.Significand() << shift, Scale(x) - shift};
}

// |a| < |b| for finite operands: denormals share the smallest normals' scale, and at a larger
// scale the integer bit is set, so scale and then significand order the magnitudes.
bool SmallerMagnitude(Extended a, Extended b) {
    if (Scale(a) != Scale(b)) return Scale(a) < Scale(b);
    return a.Significand() < b.Significand();
}

}  // namespace

Extended Add(Extended a, Extended b, ExtendedFlags& flags) {
    if (Extended result; TryAddNormals(a, b, flags, result)) return result;
    if (!BothNormal(a, b)) [[unlikely]] {
        if (IsSpecialOperand(a) || IsSpecialOperand(b)) return SpecialOperandResult(a, b, flags);
        NoteDenormals(a, b, flags);
        if (a.IsInfinity() || b.IsInfinity()) {
            if (a.IsInfinity() && b.IsInfinity() && a.Negative() != b.Negative())
                return InvalidOperation(flags);
            return a.IsInfinity() ? a : b;
        }
    }
    if (SmallerMagnitude(a, b)) std::swap(a, b);
    const int distance = Scale(a) - Scale(b);
    // Both significands with 63 bits of room below them; b aligned to a, its lost bits sticky.
    const Wide larger{a.Significand() >> 1, a.Significand() << 63};
    const Wide smaller =
        ShiftRightSticky(Wide{b.Significand() >> 1, b.Significand() << 63}, distance);
    const bool subtract = a.Negative() != b.Negative();
    const Wide sum = subtract ? larger - smaller : larger + smaller;
    if (IsZero(sum)) return Extended::Zero(!subtract && a.Negative());  // x − x is +0
    return RoundToExtended(a.Negative(), Scale(a) - 63, sum, flags);
}

Extended Subtract(Extended a, Extended b, ExtendedFlags& flags) {
    // A NaN operand comes back as it is, not with its sign changed.
    if (IsSpecialOperand(a) || IsSpecialOperand(b)) return SpecialOperandResult(a, b, flags);
    return Add(a, Negate(b), flags);
}

Extended Multiply(Extended a, Extended b, ExtendedFlags& flags) {
    if (Extended result; TryMultiplyNormals(a, b, flags, result)) return result;
    const bool negative = a.Negative() != b.Negative();
    if (!BothNormal(a, b)) [[unlikely]] {
        if (IsSpecialOperand(a) || IsSpecialOperand(b)) return SpecialOperandResult(a, b, flags);
        if ((a.IsInfinity() && b.IsZero()) || (a.IsZero() && b.IsInfinity()))
            return InvalidOperation(flags);
        NoteDenormals(a, b, flags);
        if (a.IsInfinity() || b.IsInfinity()) return Extended::Infinity(negative);
        if (a.IsZero() || b.IsZero()) return Extended::Zero(negative);
    }
    const Wide product = MultiplyWide(a.Significand(), b.Significand());
    return RoundToExtended(negative, Scale(a) + Scale(b), product, flags);
}

Extended ScaleByPowerOfTwo(Extended a, int k, ExtendedFlags& flags) {
    if (Extended result; TryScaleNormal(a, k, result)) return result;
    // A half is exact, so a × 1/2 is a / 2 rounded the same way, with the same flags.
    return Multiply(
        a,
        Extended::FromBits(static_cast<std::uint16_t>(Extended::kBias + k), Extended::kIntegerBit),
        flags);
}

namespace {

// a / b with the significands' division left to `divide` (n, d, remainder) → quotient, for a d
// with its top bit set and n.hi < d.
template <typename DivideSignificands>
Extended DivideWith(Extended a, Extended b, ExtendedFlags& flags, DivideSignificands divide) {
    const bool negative = a.Negative() != b.Negative();
    if (!BothNormal(a, b)) [[unlikely]] {
        if (IsSpecialOperand(a) || IsSpecialOperand(b)) return SpecialOperandResult(a, b, flags);
        if ((a.IsInfinity() && b.IsInfinity()) || (a.IsZero() && b.IsZero()))
            return InvalidOperation(flags);
        if (b.IsZero() && !a.IsInfinity()) {
            flags.Raise(ExtendedFlags::kZeroDivide);  // a denormal dividend is not reported then
            return Extended::Infinity(negative);
        }
        NoteDenormals(a, b, flags);
        if (a.IsInfinity()) return Extended::Infinity(negative);
        if (b.IsInfinity()) return Extended::Zero(negative);
        if (a.IsZero()) return Extended::Zero(negative);
    }

    const Normalised n = Normalise(a), d = Normalise(b);
    // A quotient of 65 bits, then a sticky bit for a nonzero remainder.
    Wide quotient;
    std::uint64_t remainder;
    if (n.significand >= d.significand) {
        // n / d in [1, 2): 2^64 plus the 64 fraction bits of (n − d) / d.
        const std::uint64_t fraction =
            divide(Wide{n.significand - d.significand, 0}, d.significand, remainder);
        quotient = {1, fraction};
    } else {
        // n / d in (1/2, 1): 64 bits, then one more from the remainder.
        const std::uint64_t q = divide(Wide{n.significand, 0}, d.significand, remainder);
        const bool nextBit = remainder >= d.significand - remainder;
        remainder = nextBit ? remainder - (d.significand - remainder) : remainder << 1;
        quotient = {q >> 63, (q << 1) | nextBit};
    }
    const int scale = n.scale - d.scale - (n.significand >= d.significand ? 64 : 65);
    // A normal quotient is rounded here at once: its 64 bits, the next bit and the remainder.
    const std::uint64_t kept = (quotient.hi << 63) | (quotient.lo >> 1);
    const bool half = (quotient.lo & 1) != 0;
    const bool exact = !half && remainder == 0;
    const int biased = scale + 64 + Extended::kBias;
    if (biased >= 1 && biased < Extended::kMaxExponent - 1) {
        const bool up = half && (remainder != 0 || (kept & 1));
        if (!exact) flags.Raise(ExtendedFlags::kInexact);
        const std::uint64_t rounded = kept + up;
        // A carry out of 64 bits leaves 2^64: the significand 2^63 one exponent higher.
        const int carry = rounded == 0 ? 1 : 0;
        return Extended::FromBits(
            static_cast<std::uint16_t>((negative ? Extended::kSignBit : 0) | (biased + carry)),
            carry ? Extended::kIntegerBit : rounded);
    }
    Wide withSticky = ShiftLeft(quotient, 1);
    withSticky.lo |= remainder != 0;
    return RoundToExtended(negative, scale - 1, withSticky, flags);
}

}  // namespace

Extended Divide(Extended a, Extended b, ExtendedFlags& flags) {
    return DivideWith(a, b, flags, [](Wide n, std::uint64_t d, std::uint64_t& remainder) {
        return DivideWide(n, d, remainder);
    });
}

PreparedDivisor Prepare(Extended divisor) {
    const std::uint64_t d = divisor.Significand();
    return {divisor, (d & Extended::kIntegerBit) ? ReciprocalOf(d) : 0};
}

Extended Divide(Extended a, const PreparedDivisor& b, ExtendedFlags& flags) {
    if (!(b.value.Significand() & Extended::kIntegerBit)) return Divide(a, b.value, flags);
    // By a power of two (the formulas' halves), a quotient that stays normal only moves the
    // exponent: exact, without flags.
    if (b.value.Significand() == Extended::kIntegerBit && BothNormal(a, b.value)) {
        const int biased = a.BiasedExponent() - (b.value.BiasedExponent() - Extended::kBias);
        if (biased >= 1 && biased < Extended::kMaxExponent) {
            const bool negative = a.Negative() != b.value.Negative();
            return Extended::FromBits(
                static_cast<std::uint16_t>((negative ? Extended::kSignBit : 0) | biased),
                a.Significand());
        }
    }
    if (Extended result; TryDividePrepared(a, b, flags, result)) return result;
    return DivideWith(a, b.value, flags, [&b](Wide n, std::uint64_t d, std::uint64_t& remainder) {
        return DivideWide(n, d, b.reciprocal, remainder);
    });
}

}  // namespace orvanta
