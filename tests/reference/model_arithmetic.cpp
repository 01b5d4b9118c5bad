/*
 * Carries out x87 extended arithmetic on MPFR numbers. An operation clears MPFR's flags, makes one
 * MPFR call rounded to nearest, and hands the ternary value to Finish, which rounds subnormals and
 * turns flags into a thrown ModelFault. The exponent limits are MPFR state shared by these
 * functions, so an ExtendedRange must be alive around the operations for overflow and subnormals
 * to fall where the x87 format has them. Store switches to the double limits for a moment, while
 * ToBits and FromBits translate between numbers and the format's sign, exponent and significand
 * fields.
 */
#include "model_arithmetic.h"

#include <cstdio>

namespace mpfr_reference {

namespace {

// MPFR exponents (value = 0.1xxx × 2^exponent): the x87 extended format reaches down to the
// subnormal 2^−16445 and up to below 2^16384, a double from 2^−1074 to below 2^1024.
constexpr mpfr_exp_t kExtendedMin = -16444;
// MPFR mantissas lie in [1/2, 1), so 2^16384 would need exponent 16385 and overflows.
constexpr mpfr_exp_t kExtendedMax = 16384;
constexpr mpfr_exp_t kDoubleMin = -1073;
constexpr mpfr_exp_t kDoubleMax = 1024;

// The ternary value tells on which side of the exact result the first rounding fell;
// mpfr_subnormalize needs it to round a tiny result as if only once. Underflow is no fault: the
// result becomes a subnormal or zero. The result is already overwritten when this throws.
void Finish(Extended& result, int ternary) {
    mpfr_subnormalize(result.get(), ternary, MPFR_RNDN);
    if (mpfr_nanflag_p()) throw ModelFault{Fault::kInvalidOp};
    if (mpfr_overflow_p()) throw ModelFault{Fault::kOverflow};
}

// An integer below 2^64, held exactly.
class Exactly : public Number {
public:
    // 64 bits of precision hold any std::uint64_t, so this conversion never rounds.
    explicit Exactly(std::uint64_t value) : Number(64) { mpfr_set_uj(get(), value, MPFR_RNDN); }
};

}  // namespace

ExtendedRange::ExtendedRange() : savedMin_(mpfr_get_emin()), savedMax_(mpfr_get_emax()) {
    mpfr_set_emin(kExtendedMin);
    mpfr_set_emax(kExtendedMax);
}

ExtendedRange::~ExtendedRange() {
    mpfr_set_emin(savedMin_);
    mpfr_set_emax(savedMax_);
}

void Add(Extended& result, const Number& a, const Number& b) {
    // MPFR flags are sticky: without clearing them, an earlier overflow or NaN would be reported
    // as a fault of this operation.
    mpfr_clear_flags();
    Finish(result, mpfr_add(result.get(), a.get(), b.get(), MPFR_RNDN));
}

void Subtract(Extended& result, const Number& a, const Number& b) {
    mpfr_clear_flags();
    Finish(result, mpfr_sub(result.get(), a.get(), b.get(), MPFR_RNDN));
}

void Multiply(Extended& result, const Number& a, const Number& b) {
    mpfr_clear_flags();
    Finish(result, mpfr_mul(result.get(), a.get(), b.get(), MPFR_RNDN));
}

void Divide(Extended& result, const Number& a, const Number& b) {
    mpfr_clear_flags();
    Finish(result, mpfr_div(result.get(), a.get(), b.get(), MPFR_RNDN));
}

// A constant wider than an unsigned long (32 bits on 32-bit targets) goes in as an exact 64-bit
// number; the operation still rounds once.
void MultiplyBy(Extended& result, const Number& a, std::uint64_t small) {
    // Never taken where unsigned long has 64 bits; elsewhere it keeps the cast below from cutting
    // off high bits.
    if (small > ULONG_MAX) return Multiply(result, a, Exactly(small));
    mpfr_clear_flags();
    Finish(result,
           mpfr_mul_ui(result.get(), a.get(), static_cast<unsigned long>(small), MPFR_RNDN));
}

void DivideBy(Extended& result, const Number& a, std::uint64_t small) {
    if (small > ULONG_MAX) return Divide(result, a, Exactly(small));
    mpfr_clear_flags();
    Finish(result,
           mpfr_div_ui(result.get(), a.get(), static_cast<unsigned long>(small), MPFR_RNDN));
}

void AddSmall(Extended& result, const Number& a, std::uint64_t small) {
    if (small > ULONG_MAX) return Add(result, a, Exactly(small));
    mpfr_clear_flags();
    Finish(result,
           mpfr_add_ui(result.get(), a.get(), static_cast<unsigned long>(small), MPFR_RNDN));
}

void SquareRoot(Extended& result, const Number& a) {
    mpfr_clear_flags();
    Finish(result, mpfr_sqrt(result.get(), a.get(), MPFR_RNDN));
}

void Store(StoredDouble& stored, const Number& value) {
    // Round once to 53 bits in the double range: the ternary value carries the first rounding's
    // direction into the subnormal rounding, so no double rounding happens.
    const mpfr_exp_t min = mpfr_get_emin();
    const mpfr_exp_t max = mpfr_get_emax();
    mpfr_set_emin(kDoubleMin);
    mpfr_set_emax(kDoubleMax);
    mpfr_clear_flags();
    int ternary = mpfr_set(stored.get(), value.get(), MPFR_RNDN);
    // mpfr_set may leave an exponent outside the new limits, since the source was made under wider
    // ones. This call applies them: 2^1024 has MPFR exponent 1025, above 1024, and raises the
    // overflow flag.
    ternary = mpfr_check_range(stored.get(), ternary, MPFR_RNDN);
    mpfr_subnormalize(stored.get(), ternary, MPFR_RNDN);
    const bool overflow = mpfr_overflow_p() != 0;
    // The caller's limits return before the throw, so a fault does not leave later operations in
    // the double range.
    mpfr_set_emin(min);
    mpfr_set_emax(max);
    if (overflow) throw ModelFault{Fault::kOverflow};
}

void Assign(Number& to, const Number& from) { mpfr_set(to.get(), from.get(), MPFR_RNDN); }

// Expects an integer; a fraction would be rounded to nearest-even, 2.5 to 2.
std::uint64_t ToUnsigned64(const Number& value) {
    return static_cast<std::uint64_t>(mpfr_get_uj(value.get(), MPFR_RNDN));
}

// Scales |value| to an integer that is the significand itself. For 1 the exponent is 0, so the
// integer is 2^63 and the biased exponent 16383, giving 0x3FFF:8000000000000000. Below 2^−16382
// the scale stays fixed at 2^16445 and the biased exponent is 0, so the smallest subnormal gives
// significand 1.
ExtendedBits ToBits(const Number& value) {
    const std::uint16_t sign = mpfr_signbit(value.get()) ? 0x8000 : 0;
    if (mpfr_nan_p(value.get()))
        return {static_cast<std::uint16_t>(sign | 0x7FFF), 0xC000000000000000ULL};
    if (mpfr_inf_p(value.get()))
        return {static_cast<std::uint16_t>(sign | 0x7FFF), 0x8000000000000000ULL};
    if (mpfr_zero_p(value.get())) return {sign, 0};
    const long exponent = mpfr_get_exp(value.get()) - 1;  // 2^exponent <= |value| < 2^(exponent+1)
    const bool normal = exponent >= -16382;
    Extended integer;
    mpfr_abs(integer.get(), value.get(), MPFR_RNDN);
    mpfr_mul_2si(integer.get(), integer.get(), normal ? 63 - exponent : 16382 + 63, MPFR_RNDN);
    const std::uint16_t biased = normal ? static_cast<std::uint16_t>(exponent + 16383) : 0;
    return {static_cast<std::uint16_t>(sign | biased), ToUnsigned64(integer)};
}

void FromBits(Extended& value, ExtendedBits bits) {
    const bool negative = (bits.signExponent & 0x8000) != 0;
    const int biased = bits.signExponent & 0x7FFF;
    if (biased == 0x7FFF) {
        // The shift drops the explicit integer bit, so only the fraction bits tell infinity from
        // NaN.
        if ((bits.significand << 1) == 0)
            mpfr_set_inf(value.get(), negative ? -1 : 1);
        else
            mpfr_set_nan(value.get());
        return;
    }
    if (bits.significand == 0) {
        mpfr_set_zero(value.get(), negative ? -1 : 1);
        return;
    }
    mpfr_set_uj(value.get(), bits.significand, MPFR_RNDN);
    // Biased exponent 0 scales like 1, because subnormals share the exponent of the smallest
    // normals: significand 1 then becomes 2^(1 − 16383 − 63) = 2^−16445.
    mpfr_mul_2si(value.get(), value.get(), (biased == 0 ? 1 : biased) - 16383 - 63, MPFR_RNDN);
    if (negative) mpfr_neg(value.get(), value.get(), MPFR_RNDN);
}

std::string Describe(ExtendedBits value) {
    char hex[40];
    std::snprintf(hex, sizeof hex, "0x%04X:%016llX", value.signExponent,
                  static_cast<unsigned long long>(value.significand));
    const ExtendedRange range;
    Extended number;
    FromBits(number, value);
    char decimal[64];
    mpfr_snprintf(decimal, sizeof decimal, "%.18Re", number.get());
    return std::string(hex) + " (" + decimal + ")";
}

const char* FaultName(Fault fault) {
    switch (fault) {
        case Fault::kNone: return "no fault";
        case Fault::kOverflow: return "EOverflow";
        case Fault::kInvalidOp: return "EInvalidOp";
        case Fault::kConvertError: return "EConvertError";
    }
    return "?";
}

}  // namespace mpfr_reference
