// The answer of one press of "Вычислить": field texts to stored doubles, the formula of the
// checked quantity and figure in extended arithmetic, and the answer text.
#include <bit>
#include <optional>

#include "calculation.h"
#include "calculation_faults.h"
#include "conversion_internal.h"
#include "extended_fast_paths.h"
#include "quantity.h"
#include "short_decimal.h"
#include "wide_unsigned.h"

namespace orvanta {

namespace {

constexpr double kPiApproximate = std::bit_cast<double>(0x40091EB851EB851FULL);  // 3.14
constexpr double kPiExact = std::bit_cast<double>(0x400921FB54442D18ULL);        // nearest to π
// √2/3 as the 19-digit decimal 0.4714045207910316829 rounded to extended.
constexpr Extended kOctahedronFactor = Extended::FromBits(0x3FFD, 0xF15BEEEFF7D330AF);
constexpr int kAnswerWidth = 40;
// The formulas' divisor 3 with its reciprocal (as Prepare makes it): dividing then multiplies
// instead of using the processor's slow 128-bit division.
constexpr PreparedDivisor kByThree = {FromUint64(3), ReciprocalOf(FromUint64(3).Significand())};

// The fields (bit 0: Edit1 … bit 3: Edit4) that the formula of each quantity and figure code
// reads; a code without a formula reads none.
constexpr unsigned kFieldsRead[3][11] = {
    //  0    1    2    3       4       5       6       7       8       9    10
    {0, 0b0001, 0b0010, 0b0110, 0b0111, 0b0110, 0b0111, 0, 0, 0, 0b0010},       // perimeter
    {0, 0b0001, 0b0010, 0b0110, 0b0111, 0b0110, 0b0111, 0, 0, 0b0001, 0b0110},  // area
    {0, 0, 0b0010, 0b0111, 0b1111, 0, 0, 0b0011, 0b0111, 0b0001, 0b0010},       // volume
};

unsigned FieldsRead(Quantity quantity, unsigned code) {
    return code <= 10 ? kFieldsRead[static_cast<int>(quantity)][code] : 0;
}

// A value inside a formula: each operator is one extended operation whose flags go to the press's
// accumulator, so the formulas below read as they are written down. The operators are inlined
// into each formula, where the compiler can interleave operations that do not wait for each
// other.
class Term {
public:
    Term(Extended value, ExtendedFlags& flags) : value_(value), flags_(&flags) {}
    Extended Value() const { return value_; }

    [[gnu::always_inline]] friend Term operator+(Term a, Term b) {
        return a.With(AddInline(a.value_, b.value_, *a.flags_));
    }
    [[gnu::always_inline]] friend Term operator-(Term a, Term b) {
        return a.With(SubtractInline(a.value_, b.value_, *a.flags_));
    }
    [[gnu::always_inline]] friend Term operator*(Term a, Term b) {
        return a.With(MultiplyInline(a.value_, b.value_, *a.flags_));
    }
    friend Term operator/(Term a, Term b) { return a.With(Divide(a.value_, b.value_, *a.flags_)); }
    // The exact constants 2, 3 and 4: doubling and halving move the exponent alone.
    [[gnu::always_inline]] friend Term operator*(std::uint64_t k, Term b) { return b * k; }
    [[gnu::always_inline]] friend Term operator*(Term a, std::uint64_t k) {
        if (k == 2 || k == 4)
            return a.With(ScaleByPowerOfTwoInline(a.value_, k == 2 ? 1 : 2, *a.flags_));
        return a * a.With(FromUint64(k));
    }
    [[gnu::always_inline]] friend Term operator/(Term a, std::uint64_t k) {
        if (k == 2) return a.With(ScaleByPowerOfTwoInline(a.value_, -1, *a.flags_));
        if (k == 3) return a.With(DivideInline(a.value_, kByThree, *a.flags_));
        return a / a.With(FromUint64(k));
    }
    friend Term Sqrt(Term a) { return a.With(SquareRoot(a.value_, *a.flags_)); }

private:
    Term With(Extended value) const { return {value, *flags_}; }
    Extended value_;
    ExtendedFlags* flags_;
};

// One press's arithmetic: the stored doubles widened into terms, and terms stored as doubles.
class Press {
public:
    Extended Widen(double x) { return FromDouble(x, flags_); }
    Term L(double x) { return {Widen(x), flags_}; }
    Term L(Extended x) { return {x, flags_}; }
    double Store(Term t) { return orvanta::Store(t.Value(), flags_); }
    ExtendedFlags& Flags() { return flags_; }

private:
    ExtendedFlags flags_;
};

struct Fields {
    double x1, x2, x3, x4;
};

// Heron's formula: s stored, then the area under the root with that stored s, stored.
// Each double is widened once: widening is exact, so the terms are the same.
double HeronArea(Press& p, const Fields& f) {
    const Term a = p.L(f.x1), b = p.L(f.x2), c = p.L(f.x3);
    const Term s = p.L(p.Store(((a + b) + c) / 2));
    return p.Store(Sqrt((((s - a) * s) * (s - b)) * (s - c)));
}

std::optional<double> Perimeter(Press& p, unsigned code, const Fields& f, double pi) {
    switch (code) {
        case 1: return p.Store((2 * p.L(pi)) * p.L(f.x1));
        case 2: return p.Store(4 * p.L(f.x2));
        case 3:
        case 5: return p.Store((2 * p.L(f.x2)) + (2 * p.L(f.x3)));
        case 4: return p.Store((p.L(f.x1) + p.L(f.x2)) + p.L(f.x3));
        case 6: return p.Store((p.L(f.x1) + p.L(f.x2)) + (p.L(f.x3) * 2));
        case 10: return p.Store(4 * p.L(f.x2));
        default: return std::nullopt;
    }
}

std::optional<double> Area(Press& p, unsigned code, const Fields& f, double pi) {
    switch (code) {
        case 1: return p.Store((p.L(f.x1) * p.L(f.x1)) * p.L(pi));
        case 2: return p.Store(p.L(f.x2) * p.L(f.x2));
        case 3:
        case 5:
        case 10: return p.Store(p.L(f.x2) * p.L(f.x3));
        case 4: return HeronArea(p, f);
        case 6: return p.Store(((p.L(f.x1) + p.L(f.x2)) * p.L(f.x3)) / 2);
        case 9: return p.Store((p.L(f.x1) * p.L(f.x1)) * (4 * p.L(pi)));
        default: return std::nullopt;
    }
}

std::optional<double> Volume(Press& p, unsigned code, Fields f, double pi) {
    switch (code) {
        case 2: return p.Store((p.L(f.x2) * p.L(f.x2)) * p.L(f.x2));
        case 3: return p.Store((p.L(f.x1) * p.L(f.x2)) * p.L(f.x3));
        case 4: {
            const double area = HeronArea(p, f);
            return p.Store((p.L(f.x4) * p.L(area)) / 3);
        }
        case 7: return p.Store(((p.L(f.x1) * p.L(f.x1)) * p.L(pi)) * p.L(f.x2));
        case 8:
            f.x3 = p.Store(p.L(f.x3) / 3);
            f.x4 = p.Store(Sqrt(p.L(f.x1) * p.L(f.x2)) + (p.L(f.x1) + p.L(f.x2)));
            return p.Store(p.L(f.x3) * p.L(f.x4));
        case 9: return p.Store(((((4 * p.L(pi)) * p.L(f.x1)) * p.L(f.x1)) * p.L(f.x1)) / 3);
        case 10: return p.Store(((p.L(f.x2) * p.L(f.x2)) * p.L(f.x2)) * p.L(kOctahedronFactor));
        default: return std::nullopt;
    }
}

// One field: its text to a stored double. Bad syntax stops only a field the formula reads.
double ReadField(Press& p, const std::string& text, int field, bool read) {
    if (Extended value; ScanShortDecimal(text, value, p.Flags())) return p.Store(p.L(value));
    const ScannedNumber scanned = ScanNumber(text);
    if (!scanned.complete && read) throw EConvertError(field, text);
    if (scanned.overflowed) throw EOverflow();
    return p.Store(p.L(scanned.value));
}

}  // namespace

}  // namespace orvanta

std::string ComputeAnswer(const std::array<std::string, 4>& texts, bool r1Checked, bool nChecked,
                          bool prChecked, bool plChecked, bool obChecked, std::uint8_t& figure) {
    using namespace orvanta;
    Press p;

    // The figure the formula will see: step 2 below makes it the circle when r1 is checked.
    const unsigned code = r1Checked ? 1u : figure;
    const unsigned read = (prChecked ? FieldsRead(Quantity::Perimeter, code) : 0) |
                          (plChecked ? FieldsRead(Quantity::Area, code) : 0) |
                          (obChecked ? FieldsRead(Quantity::Volume, code) : 0);
    Fields f;
    f.x1 = ReadField(p, texts[0], 1, read & 0b0001);
    f.x2 = ReadField(p, texts[1], 2, read & 0b0010);
    f.x3 = ReadField(p, texts[2], 3, read & 0b0100);
    f.x4 = ReadField(p, texts[3], 4, read & 0b1000);

    if (r1Checked) figure = 1;
    const double pi = nChecked ? kPiApproximate : kPiExact;
    const int decimals = nChecked ? 10 : 35;

    std::optional<double> result;
    if (prChecked)
        if (auto perimeter = Perimeter(p, figure, f, pi)) result = perimeter;
    if (plChecked)
        if (auto area = Area(p, figure, f, pi)) result = area;
    if (obChecked)
        if (auto volume = Volume(p, figure, f, pi)) result = volume;
    // No formula for this quantity and figure: there is no answer to show.
    if (!result) throw EInvalidOp();
    return FormatNumber(p.Widen(*result), kAnswerWidth, decimals);
}
