/*
 * Produces random texts, presses, extended values and scale exponents, weighted towards the places
 * where parsing, rounding or range decisions change. Digit builders feed Number, whose result is
 * decorated or corrupted into field texts, and those fill the presses. Extended values are made as
 * bit patterns, partly by reading generated decimals with the reference. Tables of edge cases are
 * mixed with free draws, so both known boundaries and unplanned inputs turn up.
 */
#include "differential_inputs.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <iterator>

namespace differential {

// The last column is a mask of the fields the formula reads, lowest bit first: 0b0110 means
// texts[1] and texts[2]. PairPress relies on it to choose between usable and mostly broken texts.
const FormulaPair kFormulaPairs[22] = {
    {"CirclePerimeter", Quantity::kPerimeter, 1, 0b0001},
    {"SquarePerimeter", Quantity::kPerimeter, 2, 0b0010},
    {"RectanglePerimeter", Quantity::kPerimeter, 3, 0b0110},
    {"TrianglePerimeter", Quantity::kPerimeter, 4, 0b0111},
    {"ParallelogramPerimeter", Quantity::kPerimeter, 5, 0b0110},
    {"TrapezoidPerimeter", Quantity::kPerimeter, 6, 0b0111},
    {"RhombusPerimeter", Quantity::kPerimeter, 10, 0b0010},
    {"CircleArea", Quantity::kArea, 1, 0b0001},
    {"SquareArea", Quantity::kArea, 2, 0b0010},
    {"RectangleArea", Quantity::kArea, 3, 0b0110},
    {"TriangleArea", Quantity::kArea, 4, 0b0111},
    {"ParallelogramArea", Quantity::kArea, 5, 0b0110},
    {"TrapezoidArea", Quantity::kArea, 6, 0b0111},
    {"BallArea", Quantity::kArea, 9, 0b0001},
    {"RhombusArea", Quantity::kArea, 10, 0b0110},
    {"Cube", Quantity::kVolume, 2, 0b0010},
    {"RectangularBox", Quantity::kVolume, 3, 0b0111},
    {"Pyramid", Quantity::kVolume, 4, 0b1111},
    {"Cylinder", Quantity::kVolume, 7, 0b0011},
    {"TruncatedPyramid", Quantity::kVolume, 8, 0b0111},
    {"BallVolume", Quantity::kVolume, 9, 0b0001},
    {"Octahedron", Quantity::kVolume, 10, 0b0010},
};

namespace {

using mpfr_reference::ExtendedBits;

// Leading digits of the values at the edges: the largest extended and double, the smallest
// normal and subnormal of both, 2^120, 2^24, and plain runs.
const char* const kEdgeMantissas[] = {
    "118973149535723176502", "17976931348623157081", "22250738585072014",    "49406564584124654",
    "33621031431120935063",  "36451995318824746025", "13292279957849158729", "16777216",
    "99999999999999999999",  "10000000000000000000", "18446744073709551615", "31415926535897932",
};

// Powers of ten for NearMagnitude. 307, 308 and -307 to -324 surround the ends of double's range,
// and squaring a value near 10^154 or cubing one near 10^103 arrives at the upper end as well.
const int kFieldMagnitudes[] = {0,    1,    5,    6,    7,    8,    11,   12,   16,  17,
                                18,   35,   36,   37,   59,   60,   102,  103,  153, 154,
                                307,  308,  -1,   -5,   -10,  -11,  -12,  -60,  -61, -103,
                                -154, -161, -162, -307, -308, -309, -320, -323, -324};
// The same for extended, whose largest value is about 1.19e4932, smallest normal 3.36e-4932 and
// smallest subnormal 3.65e-4951.
const int kExtendedMagnitudes[] = {4930,  4931,  4932,  4933,  -4931, -4932, -4933,
                                   -4945, -4950, -4951, -4952, 5119,  5120,  -5119,
                                   -5120, 308,   309,   -324,  36};
// Targets for the exponent minus the count of fraction digits, as WithExponentSum builds it.
const long long kExponentSums[] = {5119, 5120, 5121,  -5119, -5120, -5121, 4931,
                                   4932, 4933, -4950, -4951, -4952, -4970, -4990,
                                   0,    -1,   -28,   -32,   -33};

// Several entries come in pairs around a boundary. Half the smallest double subnormal lies between
// 2.4703282292062327e-324 and 2.4703282292062328e-324, so the first rounds to zero and the second
// does not. The two 1.82…e-4951 texts do the same for extended, and the 37-digit integers are
// 2^120 and one less.
const char* const kSpecials[] = {"0",
                                 "-0",
                                 "-0.0",
                                 "+0e999",
                                 ".",
                                 "-.",
                                 "e5",
                                 "-E5",
                                 ",",
                                 "0,0",
                                 "1e4932",
                                 "12e4931",
                                 "1.18973149535723176502e4932",
                                 "1.18973149535723176508e4932",
                                 "1.7976931348623157e308",
                                 "1.7976931348623158e308",
                                 "1.797693134862315807e308",
                                 "1.7976931348623159e308",
                                 "4.9406564584124654e-324",
                                 "2.4703282292062327e-324",
                                 "2.4703282292062328e-324",
                                 "3.6451995318824746e-4951",
                                 "1.8225997659412373e-4951",
                                 "1.8225997659412374e-4951",
                                 "1329227995784915872903807060280344576",
                                 "1329227995784915872903807060280344575",
                                 "16777216",
                                 "0.1",
                                 "0.2",
                                 "0.3",
                                 "1e-5120",
                                 "1e5120",
                                 "0e5120",
                                 "1e-5119",
                                 "9e5119",
                                 "18446744073709551617",
                                 "0.99999999995",
                                 "9.99999999995",
                                 "99.999999999951"};

// The array contains a null byte, so its length must come from sizeof, not strlen; users subtract
// one to leave out the terminator.
const char kJunkBytes[] = "0123456789.,eE+- x\t\0\xD0\xB9";

template <typename T, std::size_t N>
const T& OneOf(std::mt19937_64& random, const T (&items)[N]) {
    // The remainder favours the early items by a negligible amount, as the tables are tiny beside
    // 2^64. Repeating an item in a table raises its weight.
    return items[random() % N];
}

}  // namespace

// Leading zeros are allowed, so 007 can come out; a count of 0 gives an empty string.
std::string InputGenerator::Digits(std::size_t count) {
    std::string digits(count, '0');
    for (char& c : digits)
        c = static_cast<char>('0' + Pick(10));
    return digits;
}

// The first digit is never zero, so the caller knows the magnitude of the result. The count must
// be at least 1: at 0 one digit would still be chosen and the subtraction in the last line would
// wrap.
std::string InputGenerator::SignificantDigits(std::size_t count) {
    std::string digits = OneIn(4) ? std::string(OneOf(random_, kEdgeMantissas)) : "";
    // Cutting a longer edge value keeps its leading digits: at count 5, 16777216 becomes 16777.
    if (digits.size() > count) digits.resize(count);
    if (digits.empty()) digits = static_cast<char>('1' + Pick(9));
    return digits + Digits(count - digits.size());
}

// 1234 with 2 integer digits gives 12.34, and with 0 gives .1234. When no digits are left for the
// fraction the text is an integer, sometimes with a bare point at its end.
std::string InputGenerator::WithPoint(const std::string& digits, std::size_t integerDigits) {
    if (integerDigits >= digits.size()) return OneIn(8) ? digits + "." : digits;
    return digits.substr(0, integerDigits) + "." + digits.substr(integerDigits);
}

namespace {

// The remainders by 2, 3 and 5 choose the letter, the plus sign and the leading zeros
// independently, so styles 0 to 29 cover every combination. Style 0 with exponent 7 gives e+007,
// style 7 gives E7.
std::string ExponentText(long long exponent, unsigned style) {
    std::string text = style % 2 == 0 ? "e" : "E";
    if (exponent < 0)
        text += "-";
    else if (style % 3 == 0)
        text += "+";
    if (style % 5 == 0) text += "00";
    // The sign is already written, so the zeros fall between it and the digits, as in e-005.
    return text + std::to_string(exponent < 0 ? -exponent : exponent);
}

}  // namespace

// d.ddd × 10^magnitude with 1 to 20 significant digits (now and then 150 to 250), the point
// anywhere and the exponent making up the rest.
std::string InputGenerator::NearMagnitude(int magnitude) {
    const std::size_t length = OneIn(10) ? 150 + Pick(101) : 1 + Pick(20);
    const std::string digits = SignificantDigits(length);
    const std::size_t integerDigits = Pick(static_cast<unsigned>(length) + 1);
    long long exponent;
    std::string mantissa;
    if (integerDigits == 0) {
        const unsigned zeros = Pick(4);
        mantissa = (OneIn(2) ? "0." : ".") + std::string(zeros, '0') + digits;
        // One step for the point and one for each zero: at magnitude 5, .00123 needs exponent 5 +
        // 1 + 2 = 8, since 0.00123e8 is 1.23e5.
        exponent = magnitude + 1 + zeros;
    } else {
        mantissa = WithPoint(digits, integerDigits);
        // With two integer digits at magnitude 5, 12.34 gets exponent 4, which is 1.234e5.
        exponent = magnitude - static_cast<long long>(integerDigits - 1);
    }
    return exponent == 0 && OneIn(2) ? mantissa : mantissa + ExponentText(exponent, Pick(30));
}

// Digits whose exponent minus fraction digits is exactly `sum`: at the ±5120 rule, long
// mantissas show whether the scaling or the rule decides.
std::string InputGenerator::WithExponentSum(long long sum) {
    const bool atTheRule = sum >= 5119 || sum <= -5119;
    const std::size_t length =
        (atTheRule && OneIn(3)) || OneIn(10) ? 150 + Pick(101) : 1 + Pick(25);
    // A one followed by zeros is an exact power of ten, so only the exponent and the length
    // matter.
    const std::string digits =
        OneIn(3) ? "1" + std::string(length - 1, '0') : SignificantDigits(length);
    const std::size_t integerDigits = Pick(static_cast<unsigned>(length) + 1);
    const long long fractionDigits = static_cast<long long>(length - integerDigits);
    // Adding the fraction digits cancels what a reader subtracts for them: sum 5120 with three
    // fraction digits is written with exponent 5123.
    return WithPoint(digits, integerDigits) + ExponentText(sum + fractionDigits, Pick(30));
}

std::string InputGenerator::PrintedDouble(int lowExponent, int highExponent) {
    const int exponent =
        lowExponent + static_cast<int>(Pick(static_cast<unsigned>(highExponent - lowExponent + 1)));
    // The shift leaves 52 random bits, so the significand lies in [1, 2) and is exact, like a
    // normal double's. With an exponent of at most 1023 the value stays finite.
    const double significand = 1.0 + static_cast<double>(random_() >> 12) * 0x1p-52;
    // Taking 1 away drops the leading bit, which gives smaller values and possibly zero.
    const double value = std::ldexp(OneIn(20) ? significand - 1.0 : significand, exponent);
    char text[64];
    // 17 digits identify a double uniquely; fewer give a rounded neighbour. With one digit the
    // largest doubles print as 2e+308, which is beyond double's range.
    std::snprintf(text, sizeof text, "%.*g", OneIn(3) ? 1 + static_cast<int>(Pick(17)) : 17, value);
    return text;
}

// Decimals that carry when rounded at the tenth place: 0.99999999995, 2.00000000005, …
std::string InputGenerator::Carry() {
    static const char* const kIntegers[] = {"0",       "9",        "99", "2", "999999",
                                            "1677721", "16777215", "0",  "1"};
    std::string integer = OneIn(4) ? SignificantDigits(1 + Pick(8)) : OneOf(random_, kIntegers);
    static const char kRuns[] = {'9', '9', '0', '4'};
    // A run of 8 to 12 digits puts the tenth place inside the run or just after it. Ten nines and
    // a 5 after "0." make rounding to ten places carry through to the integer part.
    const std::string run(8 + Pick(5), OneOf(random_, kRuns));
    static const char kLast[] = {'4', '5', '5', '6'};
    std::string text = integer + "." + run + OneOf(random_, kLast) + Digits(Pick(7));
    // A small negative exponent moves the run, so the digits being rounded are no longer those at
    // the tenth written place.
    if (OneIn(6)) text += ExponentText(-static_cast<long long>(Pick(3)), Pick(30));
    return text;
}

std::string InputGenerator::Special() { return OneOf(random_, kSpecials); }

// The thresholds are cumulative percentages. Field numbers lean towards short decimals and doubles
// of moderate size, while the other range spends 45 of 100 draws on extreme magnitudes and
// exponent sums.
std::string InputGenerator::Number(Range range) {
    const unsigned roll = Pick(100);
    if (range == Range::kField) {
        if (roll < 30) return WithPoint(Digits(1 + Pick(6)), 1 + Pick(6));
        if (roll < 50) return PrintedDouble(-70, 70);
        if (roll < 58) return PrintedDouble(-1074, 1023);
        if (roll < 68) return WithPoint(SignificantDigits(10 + Pick(16)), Pick(26));
        if (roll < 80)
            return NearMagnitude(OneIn(3) ? static_cast<int>(Pick(661)) - 330
                                          : OneOf(random_, kFieldMagnitudes));
        if (roll < 88) return Carry();
        if (roll < 95) return Special();
        return WithExponentSum(OneOf(random_, kExponentSums));
    }
    if (roll < 15) return WithPoint(Digits(1 + Pick(6)), 1 + Pick(6));
    if (roll < 25) return PrintedDouble(-1074, 1023);
    if (roll < 35) return WithPoint(SignificantDigits(10 + Pick(16)), Pick(26));
    if (roll < 60)
        return NearMagnitude(OneIn(3) ? static_cast<int>(Pick(10401)) - 5200
                                      : OneOf(random_, kExtendedMagnitudes));
    if (roll < 80)
        return WithExponentSum(OneIn(4) ? static_cast<long long>(Pick(10401)) - 5200
                                        : OneOf(random_, kExponentSums));
    if (roll < 90) return Carry();
    return Special();
}

std::string InputGenerator::Decorated(std::string number) {
    // The sign goes on before the blanks, so blanks stay outside the number and this test sees its
    // real first character. A text that already has a sign does not get a second one.
    if (number[0] != '-' && number[0] != '+') {
        if (OneIn(6))
            number = "-" + number;
        else if (OneIn(12))
            number = "+" + number;
    }
    if (OneIn(6)) std::replace(number.begin(), number.end(), '.', ',');
    if (OneIn(8)) number = Blanks(1 + Pick(3)) + number;
    if (OneIn(8)) number += Blanks(1 + Pick(3));
    return number;
}

// Spaces, now and then a tab (as a pasted spreadsheet cell brings).
std::string InputGenerator::Blanks(unsigned count) {
    std::string blanks;
    for (; count > 0; --count)
        blanks += OneIn(4) ? '\t' : ' ';
    return blanks;
}

std::string InputGenerator::Junk() {
    std::string junk;
    for (unsigned i = 1 + Pick(8); i > 0; --i)
        junk += kJunkBytes[Pick(sizeof kJunkBytes - 1)];
    return junk;
}

// Mostly a partial number: the scan stops somewhere inside it.
std::string InputGenerator::Corrupted(std::string text) {
    // The position may equal the length, which makes the insertions append.
    const std::size_t at = Pick(static_cast<unsigned>(text.size()) + 1);
    const char junk = kJunkBytes[Pick(sizeof kJunkBytes - 1)];
    switch (Pick(6)) {
        case 0: return text.insert(at, 1, junk);
        case 1:
            // At the end there is no character to replace, so the text stays whole.
            if (at < text.size()) text[at] = junk;
            return text;
        case 2: return text.substr(0, at);
        case 3: return text + Junk();
        case 4: return text.insert(at, 1, ' ');
        default: return text.insert(at, OneIn(2) ? "." : "e");
    }
}

std::string InputGenerator::NumberText() { return Decorated(Number(Range::kAny)); }

std::string InputGenerator::AnyText() {
    const unsigned roll = Pick(10);
    if (roll < 5) return NumberText();
    if (roll < 8) return Corrupted(NumberText());
    if (roll < 9) return Junk();
    return std::string(Pick(3), ' ');
}

// Read fields are mostly valid, since one bad text can end a press before any arithmetic: for a
// formula with four fields, all four take the first branch in about 0.85^4 = 52% of presses.
// Unread fields are mostly empty or damaged, so a side that read one by mistake would tend to fail
// and show up as a mismatch.
std::string InputGenerator::FieldText(bool read) {
    const unsigned roll = Pick(100);
    if (read) {
        if (roll < 85) return Decorated(Number(Range::kField));
        if (roll < 90) return Corrupted(Decorated(Number(Range::kField)));
        if (roll < 94) return std::string(Pick(3), ' ');
        if (roll < 97) return NumberText();
        return AnyText();
    }
    if (roll < 35) return Decorated(Number(Range::kField));
    if (roll < 60) return Corrupted(Decorated(Number(Range::kField)));
    if (roll < 85) return "";
    if (roll < 95) return Junk();
    return NumberText();
}

// Writes an integer count of last-place units as a decimal without going through floating point.
// For 5 units and 3 decimals, three zeros are put in front to make 0005, and the point then gives
// 0.005.
std::string InputGenerator::TriangleSide(std::uint64_t units, int decimals) {
    std::string digits = std::to_string(units);
    if (decimals == 0) return digits;
    if (digits.size() <= static_cast<std::size_t>(decimals))
        digits.insert(0, static_cast<std::size_t>(decimals) + 1 - digits.size(), '0');
    return digits.insert(digits.size() - static_cast<std::size_t>(decimals), ".");
}

// Sides a and b with c = a + b + a few units of the last place: degenerate, barely possible
// and barely impossible triangles, such as 0.1, 0.2, 0.3.
void InputGenerator::TriangleSides(PressInputs& press) {
    const int decimals = static_cast<int>(Pick(7));
    std::uint64_t scale = 1;
    for (unsigned i = Pick(9); i > 0; --i)
        scale *= 10;
    // The scale is at most 10^8, so a and b are between 1 and 10^9 and their sum is far from
    // overflowing.
    const std::uint64_t a = 1 + random_() % (scale * 10);
    const std::uint64_t b = 1 + random_() % (scale * 10);
    static const int kDeltas[] = {-1, 0, 0, 1, 2};
    // A delta of -1 wraps to the largest unsigned value, and the addition wraps back to a + b - 1.
    // As a + b is at least 2, c is never zero.
    const std::uint64_t c = a + b + static_cast<std::uint64_t>(OneOf(random_, kDeltas));
    std::array<std::string, 3> sides = {TriangleSide(a, decimals), TriangleSide(b, decimals),
                                        TriangleSide(c, decimals)};
    // Shuffled so that the longest side can land in any of the three fields.
    std::shuffle(sides.begin(), sides.end(), random_);
    std::copy(sides.begin(), sides.end(), press.texts.begin());
}

PressInputs InputGenerator::PairPress(const FormulaPair& pair) {
    PressInputs press;
    // Exactly one of the three quantity flags is set, unlike in AnyPress.
    press.pr = pair.quantity == Quantity::kPerimeter;
    press.pl = pair.quantity == Quantity::kArea;
    press.ob = pair.quantity == Quantity::kVolume;
    press.n = OneIn(2);
    press.figure = pair.figure;
    if (pair.figure == 1) {  // the circle: r1 checked, the code 0 at start or a stale one
        press.r1 = true;
        press.figure = OneIn(3) ? 0 : OneIn(6) ? static_cast<std::uint8_t>(Pick(13)) : 1;
    }
    for (unsigned i = 0; i < 4; ++i)
        press.texts[i] = FieldText((pair.fieldsRead >> i & 1) != 0);
    // Must follow the loop, which would otherwise overwrite the matched sides. The fourth text
    // keeps its value from the loop.
    if (pair.figure == 4 && OneIn(3)) TriangleSides(press);
    return press;
}

// PairPress supplies the flags and the figure, then all four texts are replaced: numbers in the
// fields read, nothing in the rest. Values are about 2^41 at most, so even a product of four is
// far inside double's range and the comparison turns on the last digits, not on parse errors or
// overflow.
PressInputs InputGenerator::RoundingPress(const FormulaPair& pair) {
    PressInputs press = PairPress(pair);
    for (unsigned i = 0; i < 4; ++i) {
        if ((pair.fieldsRead >> i & 1) == 0)
            press.texts[i] = "";
        else if (Pick(4) != 0)
            press.texts[i] = PrintedDouble(-40, 40);
        else
            press.texts[i] = WithPoint(SignificantDigits(10 + Pick(16)), 1 + Pick(10));
    }
    return press;
}

PressInputs InputGenerator::AnyPress() {
    PressInputs press;
    // 0 to 12 includes codes with no row in kFormulaPairs, namely 0, 11 and 12; now and then any
    // byte is used.
    press.figure =
        OneIn(20) ? static_cast<std::uint8_t>(random_()) : static_cast<std::uint8_t>(Pick(13));
    press.r1 = OneIn(4);
    press.n = OneIn(2);
    // Drawn separately, so none or several of the quantity flags may be set together.
    press.pr = OneIn(2);
    press.pl = OneIn(2);
    press.ob = OneIn(2);
    for (std::string& text : press.texts)
        text = OneIn(2) ? FieldText(OneIn(2)) : AnyText();
    return press;
}

namespace {

// The finite double of these bits widened to extended, exactly, with the given sign.
ExtendedBits Widened(std::uint64_t doubleBits, std::uint16_t sign) {
    const int exponent = static_cast<int>(doubleBits >> 52 & 0x7FF);
    std::uint64_t fraction = doubleBits & ((1ULL << 52) - 1);
    // Zero must leave here, because the normalising loop below would never find a leading bit.
    if (exponent == 0 && fraction == 0) return {sign, 0};
    // Changes the exponent bias from double's 1023 to extended's 16383, so 1.0 goes from 1023 to
    // 16383.
    int biased = exponent - 1023 + 16383;
    if (exponent == 0) {  // subnormal: normalised, as extended has the range for it
        // Subnormal doubles share the exponent of biased 1, here 15361. Each shift lowers it by
        // one: the smallest needs 52 shifts and ends at 15309, which is 2^-1074.
        biased = 1 - 1023 + 16383;
        while (!(fraction >> 52)) {
            fraction <<= 1;
            --biased;
        }
    }
    // Extended stores its leading bit, so a normal double's implied one is added; after
    // normalising it is already set. The shift by 11 takes 53 bits to the top of 64.
    return {static_cast<std::uint16_t>(sign | biased), (fraction | 1ULL << 52) << 11};
}

}  // namespace

ExtendedBits InputGenerator::ExtendedValue() {
    const std::uint16_t sign = OneIn(2) ? 0x8000 : 0;
    const std::uint64_t bits = random_();
    const unsigned roll = Pick(100);
    if (roll < 20) {  // any extended, subnormals included
        // At most 0x7FFE, as 0x7FFF is kept for infinities and NaNs.
        const std::uint16_t biased = static_cast<std::uint16_t>(Pick(0x7FFF));
        return {static_cast<std::uint16_t>(sign | biased),
                biased == 0 ? bits >> 1 : bits | 1ULL << 63};
    }
    if (roll < 40) {  // a double widened: what ComputeAnswer formats
        // The mask clears the sign and the lowest exponent bit, so the exponent field is even and
        // at most 0x7FE: a finite double. The sign comes separately.
        return Widened(bits & 0x7FEFFFFFFFFFFFFFULL, sign);
    }
    if (roll < 65) {  // a decimal text's value: powers of ten, carries, long decimals
        const mpfr_reference::NumberOutcome number =
            mpfr_reference::TextToNumber(Number(Range::kAny));
        if (number.fault == mpfr_reference::Fault::kNone)
            return {static_cast<std::uint16_t>(number.value.signExponent | sign),
                    number.value.significand};
        // Text the reference rejects or finds too large becomes a signed zero.
        return {sign, 0};
    }
    if (roll < 80) {  // a few units from 10^k
        // Runs from -4951 to 4932, the powers of ten extended can hold.
        const int k = static_cast<int>(Pick(9884)) - 4951;
        ExtendedBits power = mpfr_reference::TextToNumber("1e" + std::to_string(k)).value;
        const std::uint64_t units = Pick(4);
        // Subtracting is allowed only if the top bit survives it, or the pattern would stop being
        // a normal number. Subnormal powers therefore stay unchanged.
        if (power.significand >= (1ULL << 63) + units)
            power.significand += OneIn(2) ? units : 0 - units;
        return {static_cast<std::uint16_t>(power.signExponent | sign), power.significand};
    }
    if (roll < 90) {  // around 2^120 and the binary powers of the scaling loop
        const int exponent =
            OneIn(2) ? 119 + static_cast<int>(Pick(3)) : static_cast<int>(Pick(16384));
        // Either a power of two or up to two units above it, or the last few values before the
        // next one.
        const std::uint64_t significand = OneIn(2) ? (1ULL << 63) + Pick(3) : ~0ULL - Pick(3);
        return {static_cast<std::uint16_t>(sign | (16383 + exponent)), significand};
    }
    // Zero, infinity, the largest finite value, the smallest subnormal, the smallest normal, the
    // largest subnormal, 1, 10 and 2^119. Ten is 1.25 × 2^3, hence 0x3FFF + 3 and the significand
    // 0xA000000000000000.
    static const ExtendedBits kSpecialValues[] = {{0, 0},
                                                  {0x7FFF, 1ULL << 63},
                                                  {0x7FFE, ~0ULL},
                                                  {0, 1},
                                                  {1, 1ULL << 63},
                                                  {0, (1ULL << 63) - 1},
                                                  {0x3FFF, 1ULL << 63},
                                                  {0x4002, 0xA000000000000000ULL},
                                                  {0x4076, 1ULL << 63}};
    const ExtendedBits special = OneOf(random_, kSpecialValues);
    return {static_cast<std::uint16_t>(special.signExponent | sign), special.significand};
}

int InputGenerator::ScaleExponent() {
    const unsigned roll = Pick(10);
    // From -5119 to 5119; the next branch keeps to -64 to 64, where few scaling steps are needed.
    if (roll < 7) return static_cast<int>(Pick(10239)) - 5119;
    if (roll < 9) return static_cast<int>(Pick(129)) - 64;
    // INT_MIN has no positive counterpart in int, so it tests how the sign of the exponent is
    // handled.
    static const int kEdges[] = {5119, 5120,  5121, -5119, -5120, -5121, 9000,    -9000,
                                 4608, -4608, 4932, -4932, 4951,  -4951, INT_MAX, INT_MIN};
    return OneOf(random_, kEdges);
}

// A value whose product with 10^k lands anywhere in the extended range, mostly near its ends.
ExtendedBits InputGenerator::ValueToScale(int k) {
    if (OneIn(10)) return ExtendedValue();
    // The binary exponent wanted for the product: either anywhere from -16450 to 16449, just past
    // both ends, or within 4 of the largest exponent 16383 or the smallest subnormal's -16445.
    const long long landing =
        OneIn(2) ? static_cast<long long>(Pick(32900)) - 16450
                 : (OneIn(2) ? 16383 : -16445) + static_cast<long long>(Pick(9)) - 4;
    // Multiplying by 10^k adds k × log2(10) to the binary exponent. The clamp keeps INT_MAX and
    // INT_MIN from giving a huge shift.
    const double shift = std::clamp(static_cast<double>(k), -20000.0, 20000.0) * 3.321928094887362;
    // For k = 100 and landing 0 the shift rounds to 332 and the biased exponent is 16051. The
    // clamp keeps the operand normal and finite, so for a very large k the product misses its
    // target and runs out of range.
    const long long biased = std::clamp(landing - std::llround(shift) + 16383, 1LL, 0x7FFELL);
    return {static_cast<std::uint16_t>((OneIn(2) ? 0x8000 : 0) | biased), random_() | 1ULL << 63};
}

}  // namespace differential
