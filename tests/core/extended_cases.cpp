/*
 * Generates pseudo-random operands for 80-bit extended arithmetic, weighted towards rounding,
 * range and special-value edges, and runs the Extended operations on them. A seed fills the
 * generator's state; Next decides how to draw for an operation, often through Operand or Pair, and
 * the resulting Case goes to Soft, which gathers value, integer and flags in an Outcome. Fold
 * mixes outcomes into a running digest, and Describe turns cases and outcomes into text. The same
 * seed and the same order of calls give the same cases, so adding, dropping or reordering a draw
 * changes the cases after it and a digest built on them.
 */
#include "extended_cases.h"

#include <bit>
#include <cinttypes>
#include <cstdio>

namespace extended_cases {

namespace {

using orvanta::ExtendedFlags;

constexpr int kBias = Extended::kBias;
constexpr std::uint64_t kTop = Extended::kIntegerBit;

// Advances x through the reference, so repeated calls on one variable give a sequence. The step is
// added before mixing, which makes a seed of 0 usable.
std::uint64_t SplitMix(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9E3779B97F4A7C15);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EB;
    return z ^ (z >> 31);
}

// k must lie between 1 and 63: with 0 the right shift would be by 64 bits, which is undefined.
std::uint64_t RotateLeft(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

// Limits an exponent to those of normal numbers, 1 to 0x7FFE. The argument is signed and wide so
// that sums below zero arrive intact: −134 becomes 1 instead of wrapping to a huge value.
std::uint16_t Clamped(long long biased) {
    return static_cast<std::uint16_t>(biased < 1 ? 1 : biased > 0x7FFE ? 0x7FFE : biased);
}

}  // namespace

const char* Name(Operation operation) {
    switch (operation) {
        case Operation::kAdd: return "Add";
        case Operation::kSubtract: return "Subtract";
        case Operation::kMultiply: return "Multiply";
        case Operation::kDivide: return "Divide";
        case Operation::kDividePrepared: return "DividePrepared";
        case Operation::kSquareRoot: return "SquareRoot";
        case Operation::kScaleByPowerOfTwo: return "ScaleByPowerOfTwo";
        case Operation::kFromUint64: return "FromUint64";
        case Operation::kFromInt64: return "FromInt64";
        case Operation::kFromDouble: return "FromDouble";
        case Operation::kToDouble: return "ToDouble";
        case Operation::kRoundToInt64: return "RoundToInt64";
        case Operation::kCompare: return "Compare";
        case Operation::kNegate: return "Negate";
        case Operation::kAbs: return "Abs";
        case Operation::kBinaryExponent: return "BinaryExponent";
    }
    return "?";
}

CaseGenerator::CaseGenerator(std::uint64_t seed) {
    // The calls advance the local copy of seed and mix four different values reversibly, so the
    // four words differ. The state thus can't be all zeros, from which the generator would never
    // move.
    for (std::uint64_t& s : state_)
        s = SplitMix(seed);
}

// xoshiro256**
std::uint64_t CaseGenerator::Bits() {
    const std::uint64_t result = RotateLeft(state_[1] * 5, 7) * 9;
    // Taken before state_[1] is changed below; the order of the steps that follow is part of the
    // generator too, as each one uses words already updated.
    const std::uint64_t t = state_[1] << 17;
    state_[2] ^= state_[0];
    state_[3] ^= state_[1];
    state_[1] ^= state_[2];
    state_[0] ^= state_[3];
    state_[2] ^= t;
    state_[3] = RotateLeft(state_[3], 45);
    return result;
}

// A significand with its integer bit set: random, short (an exact product or root is then
// likely), a run of ones or zeros, or one whose low bits sit at a rounding boundary of extended
// arithmetic or of a store to double; sometimes moved by a unit or two in the last place.
std::uint64_t CaseGenerator::Significand() {
    std::uint64_t s;
    switch (Below(8)) {
        case 0:
        case 1: s = Bits(); break;
        case 2:
        case 3: {
            // Keeps 1 to 40 bits at the top of the word and clears the rest. Two significands of
            // at most 32 bits have a product that fits 64 bits, so it needs no rounding.
            const int bits = 1 + static_cast<int>(Below(40));
            s = Bits() << (64 - bits);
            break;
        }
        case 4: s = Below(2) ? ~std::uint64_t{0} : 0; break;
        case 5: {
            // ...x 1000 0000 0000 at the double's rounding place (11 bits), or its neighbours.
            const std::uint64_t tails[] = {0x400, 0x3FF, 0x401, 0x7FF, 0x000, 0x001};
            s = Bits() & ~std::uint64_t{0x7FF};
            // A double keeps 53 of the 64 bits, so the low 11 decide its rounding: 0x400 is an
            // exact tie, and 0x3FF and 0x401 lie just below and just above it.
            s |= tails[Below(6)];
            if (OneIn(3)) s |= ~std::uint64_t{0x7FF};  // rounding carries out of 53 bits
            break;
        }
        // Shifts right, then left, leaving random bits between zeros. The result may be 0; the
        // integer bit set at the end still makes it a valid significand.
        case 6: s = Bits() >> Below(64) << Below(64); break;
        default:
            s = Bits();
            s |= ~std::uint64_t{0} << (32 + Below(32));
            break;
    }
    // Adds −2 to 2 in wrapping unsigned arithmetic. All ones plus 1 becomes 0, which the next line
    // turns into the lowest significand.
    if (OneIn(4)) s += Below(5) - 2;
    return s | kTop;
}

// A biased exponent: anywhere, near 1 (values near 1), near the extended range's ends, or near
// the double range's ends and its subnormals.
std::uint16_t CaseGenerator::Exponent() {
    // From −70 to 70, a little more than the 64 bits of a significand. It is drawn before the
    // switch, so a case that ignores it uses up the draw all the same.
    const long long spread = static_cast<long long>(Below(141)) - 70;
    switch (Below(8)) {
        case 0: return static_cast<std::uint16_t>(1 + Below(0x7FFE));
        case 1:
        case 2: return Clamped(kBias + spread);
        case 3: return Clamped(1 + static_cast<long long>(Below(80)));
        case 4: return Clamped(0x7FFE - static_cast<long long>(Below(80)));
        case 5: return Clamped(kBias - 1022 + spread);
        case 6: return Clamped(kBias - 1074 + spread);
        default: return Clamped(kBias + 1023 + spread / 16);
    }
}

Extended CaseGenerator::Finite(std::uint16_t biasedExponent) {
    const std::uint16_t sign = Below(2) ? Extended::kSignBit : 0;
    return Extended::FromBits(sign | biasedExponent, Significand());
}

Extended CaseGenerator::Operand() {
    const std::uint16_t sign = Below(2) ? Extended::kSignBit : 0;
    // Out of 100 rolls, 4 give zeros, 4 infinities, 5 NaNs, 3 encodings without the integer bit
    // and 10 values with a zero exponent field. The remaining 74 are normal numbers.
    const std::uint64_t roll = Below(100);
    if (roll < 4) return Extended::Zero(sign != 0);
    if (roll < 8) return Extended::Infinity(sign != 0);
    if (roll < 13) {
        // A NaN: quiet or signalling (a signalling one needs a nonzero payload below the quiet
        // bit).
        std::uint64_t payload = OneIn(4) ? Below(4) << Below(62) : Bits();
        payload &= ~(kTop | Extended::kQuietBit);
        if (Below(2)) payload |= Extended::kQuietBit;
        // With the top exponent, the integer bit alone means infinity, so an empty payload is
        // replaced by 1 to keep this a NaN.
        if (payload == 0) payload = 1;
        return Extended::FromBits(sign | Extended::kMaxExponent, kTop | payload);
    }
    if (roll < 16) {
        // Unnormals, pseudo-infinities and pseudo-NaNs: a nonzero exponent without the integer bit.
        const std::uint16_t exponent = OneIn(2) ? Extended::kMaxExponent : Exponent();
        return Extended::FromBits(sign | exponent, (Bits() >> Below(64)) & ~kTop);
    }
    if (roll < 26) {
        // A shift of at least 1 clears the integer bit, which makes the value a denormal. A zero
        // result is raised to 1, since zeros have their own share above.
        std::uint64_t s = Bits() >> (1 + Below(63));
        if (s == 0) s = 1;
        if (roll < 19) s |= kTop;  // a pseudo-denormal
        return Extended::FromBits(sign, s);
    }
    return Finite(Exponent());
}

// Values that round to doubles at the edges: just above the largest double, near the smallest
// normal, among the subnormals and below the smallest one.
Extended CaseGenerator::NearDoubleEdges() {
    const long long spread = static_cast<long long>(Below(7)) - 3;
    long long biased;
    switch (Below(4)) {
        case 0: biased = kBias + 1023 + spread; break;
        case 1: biased = kBias - 1022 + spread; break;
        // Goes up to 59 steps below the smallest normal exponent. Doubles have subnormals for only
        // 52 steps, so the deepest values fall below all of them.
        case 2: biased = kBias - 1022 - static_cast<long long>(Below(60)); break;
        default: biased = kBias - 1074 - 3 + spread; break;
    }
    return Finite(Clamped(biased));
}

// Values from a fraction to beyond 2^63, with halves and near-halves.
Extended CaseGenerator::NearIntegers() {
    const long long biased = kBias - 3 + static_cast<long long>(Below(70));
    Extended x = Finite(Clamped(biased));
    if (OneIn(3)) {
        // An exact half: integer bits, then 1, then zeros.
        const int fractionBits = static_cast<int>(kBias + 63 - biased);
        // Outside 1 to 63 there is no half to set inside the word, and a shift by 64 would be
        // undefined. For a value from 2 up to 4, fractionBits is 62: two integer bits stay and bit
        // 61 is set, which gives 2.5 or 3.5.
        if (fractionBits > 0 && fractionBits < 64) {
            std::uint64_t s = x.Significand() >> fractionBits << fractionBits;
            s |= std::uint64_t{1} << (fractionBits - 1);
            x = Extended::FromBits(x.SignExponent(), s | kTop);
        }
    }
    return x;
}

std::uint64_t CaseGenerator::DoubleBits() {
    const std::uint64_t sign = Below(2) ? std::uint64_t{1} << 63 : 0;
    // The shift by 12 leaves the 52 fraction bits of a double; up to 51 more now and then produce
    // small fractions, and with them very small subnormals.
    std::uint64_t fraction = Bits() >> (12 + (OneIn(3) ? Below(52) : 0));
    switch (Below(8)) {
        case 0: return sign;                                 // zero
        case 1: return sign | (std::uint64_t{0x7FF} << 52);  // infinity
        case 2:                                              // NaN
            // A zero fraction with the top exponent would be an infinity, so it gets a small
            // nonzero value.
            if (fraction == 0) fraction = 1 + Below(3);
            return sign | (std::uint64_t{0x7FF} << 52) | fraction;
        case 3:
        case 4: return sign | fraction;  // subnormal (or zero)
        default: return sign | (static_cast<std::uint64_t>(1 + Below(0x7FE)) << 52) | fraction;
    }
}

Case CaseGenerator::Pair(Operation operation) {
    Case c{Operand(), Operand()};
    if (OneIn(16)) {
        // b with a's significand: NaNs of equal payloads, ±0 and ±∞ against each other.
        std::uint64_t s = c.a.Significand();
        if (c.a.IsNaN() && OneIn(2)) s ^= Extended::kQuietBit;
        // Flipping the quiet bit can leave just the integer bit, which would encode infinity; the
        // lowest bit keeps b a NaN.
        if (s == Extended::kIntegerBit && c.a.IsNaN()) s |= 1;
        c.b = Extended::FromBits(
            static_cast<std::uint16_t>(c.a.BiasedExponent() | (Below(2) ? Extended::kSignBit : 0)),
            s);
        return c;
    }
    // The cases below place b relative to a's exponent, which is meaningful only for a normal a. A
    // third of the other pairs stay independent as well.
    if (!c.a.IsFinite() || c.a.IsZero() || c.a.IsDenormal() || OneIn(3)) return c;
    const long long ea = c.a.BiasedExponent();
    const long long spread = static_cast<long long>(Below(141)) - 70;
    switch (operation) {
        case Operation::kAdd:
        case Operation::kSubtract:
        case Operation::kCompare:
            if (OneIn(6)) {
                // The same magnitude, or a unit apart: cancellation, x − x, equality.
                const std::uint64_t s = c.a.Significand() + (OneIn(2) ? 0 : Below(3) - 1);
                c.b = Extended::FromBits(
                    static_cast<std::uint16_t>((Below(2) ? Extended::kSignBit : 0) | ea), s | kTop);
            } else {
                // Within 70 binary places of a, so b ranges from overlapping a fully to reaching
                // only its rounding.
                c.b = Finite(Clamped(ea + spread));
            }
            break;
        case Operation::kMultiply:
        case Operation::kDivide:
        case Operation::kDividePrepared: {
            // A result near the top of the range, near the smallest normal, or deep below it.
            const long long targets[] = {0x7FFE + spread / 32, 1 + spread, -64 + spread,
                                         kBias + spread};
            const long long target = targets[Below(4)];
            // Solves for b's exponent: a product has about ea + eb − kBias, a quotient ea − eb +
            // kBias. With ea = kBias + 10 and target kBias, b gets kBias − 10 for a product and
            // kBias + 10 for a quotient. The significands can still move the result by one.
            const long long eb =
                operation == Operation::kMultiply ? target - ea + kBias : ea - target + kBias;
            c.b = Finite(Clamped(eb));
            if (operation == Operation::kDividePrepared && OneIn(4)) {
                // The formulas' divisors: a power of two (a half) or 3 × 2^k, often 2 or 3 itself.
                const std::uint64_t s = OneIn(2) ? kTop : kTop | (kTop >> 1);
                c.b = Extended::FromBits(
                    static_cast<std::uint16_t>((c.b.SignExponent() & Extended::kSignBit) |
                                               (OneIn(2) ? kBias + 1 : c.b.BiasedExponent())),
                    s);
            }
            break;
        }
        default: break;
    }
    return c;
}

Case CaseGenerator::Next(Operation operation) {
    switch (operation) {
        case Operation::kAdd:
        case Operation::kSubtract:
        case Operation::kMultiply:
        case Operation::kDivide:
        case Operation::kDividePrepared:
        case Operation::kCompare: return Pair(operation);
        case Operation::kSquareRoot:
            if (OneIn(3)) {
                // An exact square (a root of at most 32 bits), sometimes a unit off.
                const std::uint64_t root = (Bits() >> (32 + Below(32))) | 1;
                std::uint64_t square = root * root;
                const int shift = std::countl_zero(square);
                square = (square << shift) + (OneIn(3) ? Below(3) - 1 : 0);
                const long long exponent = kBias + static_cast<long long>(Below(2001)) - 1000;
                return {Extended::FromBits(Clamped(exponent), square | kTop), {}};
            }
            return {Operand(), {}};
        case Operation::kScaleByPowerOfTwo: {
            // Over 2, times 2 or times 4 (integer is k + 1), and b as the x87 takes it: 2, 2, 4.
            const std::uint64_t k1 = OneIn(3) ? 0 : 2 + Below(2);
            const Extended b = orvanta::FromUint64(k1 == 0 ? 2 : std::uint64_t{1} << (k1 - 1));
            return {Operand(), b, k1};
        }
        case Operation::kFromUint64:
        // The random shift spreads the values over all bit lengths instead of nearly always
        // filling the top bits. As a signed number, only an unshifted one can be negative.
        case Operation::kFromInt64: return {{}, {}, Bits() >> Below(64)};
        case Operation::kFromDouble: return {{}, {}, DoubleBits()};
        case Operation::kToDouble: return {OneIn(2) ? NearDoubleEdges() : Operand(), {}};
        case Operation::kRoundToInt64: return {OneIn(2) ? NearIntegers() : Operand(), {}};
        case Operation::kNegate:
        case Operation::kAbs: return {Operand(), {}};
        case Operation::kBinaryExponent:
            // Draws again until the value is finite and not zero, the only kind this operation is
            // given.
            for (;;) {
                const Extended x = Operand();
                if (x.IsFinite() && !x.IsZero()) return {x, {}};
            }
    }
    return {};
}

Outcome Soft(Operation operation, const Case& c) {
    // Fresh for each call, so the bits stored at the end belong to this one operation and not to
    // an earlier case.
    ExtendedFlags flags;
    Outcome out;
    switch (operation) {
        case Operation::kAdd: out.value = orvanta::Add(c.a, c.b, flags); break;
        case Operation::kSubtract: out.value = orvanta::Subtract(c.a, c.b, flags); break;
        case Operation::kMultiply: out.value = orvanta::Multiply(c.a, c.b, flags); break;
        case Operation::kDivide: out.value = orvanta::Divide(c.a, c.b, flags); break;
        case Operation::kDividePrepared:
            out.value = orvanta::Divide(c.a, orvanta::Prepare(c.b), flags);
            break;
        case Operation::kSquareRoot: out.value = orvanta::SquareRoot(c.a, flags); break;
        case Operation::kScaleByPowerOfTwo:
            // The case stores k + 1 to keep the field unsigned: 0, 2 and 3 become −1, 1 and 2,
            // which means halving, doubling and multiplying by four.
            out.value = orvanta::ScaleByPowerOfTwo(c.a, static_cast<int>(c.integer) - 1, flags);
            break;
        case Operation::kFromUint64: out.value = orvanta::FromUint64(c.integer); break;
        case Operation::kFromInt64:
            out.value = orvanta::FromInt64(static_cast<std::int64_t>(c.integer));
            break;
        case Operation::kFromDouble: out.value = orvanta::FromDoubleBits(c.integer, flags); break;
        case Operation::kToDouble: out.integer = orvanta::ToDoubleBits(c.a, flags); break;
        case Operation::kRoundToInt64:
            // Signed results share the unsigned field by conversion, so −1 is stored as 64 one
            // bits.
            out.integer = static_cast<std::uint64_t>(orvanta::RoundToInt64(c.a, flags));
            break;
        case Operation::kCompare:
            out.integer = static_cast<std::uint64_t>(orvanta::Compare(c.a, c.b, flags));
            break;
        case Operation::kNegate: out.value = orvanta::Negate(c.a); break;
        case Operation::kAbs: out.value = orvanta::Abs(c.a); break;
        case Operation::kBinaryExponent:
            out.integer = static_cast<std::uint64_t>(orvanta::BinaryExponent(c.a));
            break;
    }
    out.flags = flags.Bits();
    return out;
}

// The digest comes in by value, so the caller has to pass each result on to the next call. Every
// byte is mixed in by xor and then multiplication, which makes the order of outcomes count.
std::uint64_t Fold(std::uint64_t digest, const Outcome& outcome) {
    const auto fold = [&digest](std::uint64_t value, int bytes) {
        for (int i = 0; i < bytes; ++i) {
            // Bytes are taken by shifting, lowest first, so the digest doesn't depend on the
            // host's byte order.
            digest ^= (value >> (8 * i)) & 0xFF;
            digest *= 0x100000001B3;
        }
    };
    fold(outcome.value.SignExponent(), 2);
    fold(outcome.value.Significand(), 8);
    fold(outcome.integer, 8);
    fold(outcome.flags, 1);
    return digest;
}

std::string Describe(Extended x) {
    char text[32];
    // Four digits, a colon and sixteen digits take 22 characters with the terminator, so the
    // buffer is large enough. The raw bits tell apart encodings that a decimal value would merge,
    // such as NaN payloads.
    std::snprintf(text, sizeof text, "%04X:%016" PRIX64, x.SignExponent(), x.Significand());
    return text;
}

std::string Describe(Operation operation, const Case& c) {
    char integer[24];
    std::snprintf(integer, sizeof integer, "%016" PRIX64, c.integer);
    std::string text = Name(operation);
    text += " a=" + Describe(c.a) + " b=" + Describe(c.b) + " integer=" + integer;
    return text;
}

std::string Describe(const Outcome& outcome) {
    char rest[48];
    std::snprintf(rest, sizeof rest, " integer=%016" PRIX64 " flags=%02X", outcome.integer,
                  outcome.flags);
    return Describe(outcome.value) + rest;
}

}  // namespace extended_cases
