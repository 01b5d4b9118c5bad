/*
 * Carries out one arithmetic case with x87 instructions and returns what the unit produced, as a
 * reference to compare with. Run turns the operands into ten-byte memory images, and a switch
 * picks the inline assembly for the operation, which resets the unit, loads, executes, stores and
 * pops so that the register stack ends empty. The asm blocks share the locals `result` and
 * `status`; after the switch these become the outcome's value and flags, except for operations
 * whose answer is an integer and is written straight to the outcome.
 */
#include "x87_oracle.h"

#include <cstdint>

namespace x87_oracle {

namespace {

using extended_cases::Case;
using extended_cases::Operation;
using extended_cases::Outcome;
using orvanta::Extended;

// The ten bytes of an extended value in memory, as FLD and FSTP m80 read and write them.
struct [[gnu::packed]] TenBytes {
    // The field order is the memory layout: significand in bytes 0 to 7, sign and exponent in
    // bytes 8 and 9. Packing keeps the size at ten bytes instead of padding it to the alignment of
    // the 64-bit field.
    std::uint64_t significand;
    std::uint16_t signExponent;
};

TenBytes Bytes(Extended x) { return {x.Significand(), x.SignExponent()}; }
Extended Value(TenBytes t) { return Extended::FromBits(t.signExponent, t.significand); }

// The six exception flags are the low bits of the status word; the mask drops the stack fault, the
// condition codes and the stack top above them.
constexpr std::uint8_t kExceptionFlags = 0x3F;

// st0 := a, st1 := b, then the instruction on st0 and st1, the result stored from st0.
#define X87_BINARY(instruction)                                     \
    asm volatile("fninit\n\tfldt %[b]\n\tfldt %[a]\n\t" instruction \
                 "\n\tfnstsw %[sw]\n\tfstpt %[r]\n\tfstp %%st(0)"   \
                 : [r] "=m"(result), [sw] "=m"(status)              \
                 : [a] "m"(a), [b] "m"(b)                           \
                 : "st", "st(1)", "memory")

// st0 := a, the instruction, the result stored from st0.
#define X87_UNARY(instruction)                                                          \
    asm volatile("fninit\n\tfldt %[a]\n\t" instruction "\n\tfnstsw %[sw]\n\tfstpt %[r]" \
                 : [r] "=m"(result), [sw] "=m"(status)                                  \
                 : [a] "m"(a)                                                           \
                 : "st", "memory")

}  // namespace

Outcome Run(Operation operation, const Case& c) {
    // The two macros refer to `a`, `b`, `result` and `status` by name, so these locals must keep
    // their names and stay in memory for the "m" constraints.
    const TenBytes a = Bytes(c.a), b = Bytes(c.b);
    TenBytes result{};
    std::uint16_t status = 0;
    Outcome out;
    switch (operation) {
        case Operation::kAdd: X87_BINARY("fadd %%st(1), %%st"); break;
        case Operation::kSubtract: X87_BINARY("fsub %%st(1), %%st"); break;
        case Operation::kMultiply: X87_BINARY("fmul %%st(1), %%st"); break;
        // A prepared division is held to the same quotient and flags as a plain one, so both share
        // the instruction.
        case Operation::kDivide:
        case Operation::kDividePrepared: X87_BINARY("fdiv %%st(1), %%st"); break;
        case Operation::kSquareRoot: X87_UNARY("fsqrt"); break;
        // The factor arrives as a value in `b`; `c.integer` only chooses the direction, 0 to
        // divide by it and anything else to multiply.
        case Operation::kScaleByPowerOfTwo:
            if (c.integer == 0)
                X87_BINARY("fdiv %%st(1), %%st");
            else
                X87_BINARY("fmul %%st(1), %%st");
            break;
        case Operation::kNegate: X87_UNARY("fchs"); break;
        case Operation::kAbs: X87_UNARY("fabs"); break;
        case Operation::kFromInt64:
            asm volatile("fninit\n\tfildll %[n]\n\tfnstsw %[sw]\n\tfstpt %[r]"
                         : [r] "=m"(result), [sw] "=m"(status)
                         : [n] "m"(c.integer)
                         : "st", "memory");
            break;
        case Operation::kFromUint64: {
            // FILD takes signed integers: from 2^63 on, load n − 2^64 and add 2^64 (exact).
            const TenBytes twoTo64{Extended::kIntegerBit, Extended::kBias + 64};
            // For n = 2^63 the signed load reads -2^63, and adding 2^64 gives 2^63 back. The sum
            // fits 64 bits, so the addition sets no precision flag that the operation compared
            // would lack.
            if (c.integer >> 63)
                asm volatile(
                    "fninit\n\tfldt %[c]\n\tfildll %[n]\n\tfadd %%st(1), %%st\n\t"
                    "fnstsw %[sw]\n\tfstpt %[r]\n\tfstp %%st(0)"
                    : [r] "=m"(result), [sw] "=m"(status)
                    : [n] "m"(c.integer), [c] "m"(twoTo64)
                    : "st", "st(1)", "memory");
            else
                asm volatile("fninit\n\tfildll %[n]\n\tfnstsw %[sw]\n\tfstpt %[r]"
                             : [r] "=m"(result), [sw] "=m"(status)
                             : [n] "m"(c.integer)
                             : "st", "memory");
            break;
        }
        // `c.integer` holds the bits of the double. Widening is exact, but the load can still
        // raise a flag, for a signalling NaN or a subnormal double.
        case Operation::kFromDouble:
            asm volatile("fninit\n\tfldl %[d]\n\tfnstsw %[sw]\n\tfstpt %[r]"
                         : [r] "=m"(result), [sw] "=m"(status)
                         : [d] "m"(c.integer)
                         : "st", "memory");
            break;
        // The status is read after the store, the reverse of the arithmetic cases, because here
        // the store does the rounding and raises the flags.
        case Operation::kToDouble:
            asm volatile("fninit\n\tfldt %[a]\n\tfstpl %[d]\n\tfnstsw %[sw]"
                         : [d] "=m"(out.integer), [sw] "=m"(status)
                         : [a] "m"(a)
                         : "st", "memory");
            break;
        // FISTP rounds by the mode FNINIT set, to nearest with ties to even, so 2.5 gives 2. A NaN
        // or a value out of range stores the lowest int64 and raises invalid.
        case Operation::kRoundToInt64:
            asm volatile("fninit\n\tfldt %[a]\n\tfistpll %[n]\n\tfnstsw %[sw]"
                         : [n] "=m"(out.integer), [sw] "=m"(status)
                         : [a] "m"(a)
                         : "st", "memory");
            break;
        case Operation::kCompare: {
            unsigned char zero, parity, carry;
            asm volatile(
                "fninit\n\tfldt %[b]\n\tfldt %[a]\n\tfcomi %%st(1), %%st\n\t"
                "setz %[z]\n\tsetp %[p]\n\tsetc %[c]\n\t"
                "fnstsw %[sw]\n\tfstp %%st(0)\n\tfstp %%st(0)"
                : [z] "=q"(zero), [p] "=q"(parity), [c] "=q"(carry), [sw] "=m"(status)
                : [a] "m"(a), [b] "m"(b)
                : "st", "st(1)", "cc", "memory");
            orvanta::Ordering ordering = orvanta::Ordering::kGreater;
            // FCOMI sets the zero, parity and carry flags together for an unordered pair, so
            // parity has to be tested first; otherwise a NaN would count as equal. With all three
            // clear, a is greater.
            if (parity)
                ordering = orvanta::Ordering::kUnordered;
            else if (zero)
                ordering = orvanta::Ordering::kEqual;
            else if (carry)
                ordering = orvanta::Ordering::kLess;
            out.integer = static_cast<std::uint64_t>(ordering);
            break;
        }
        case Operation::kBinaryExponent: {
            // FXTRACT leaves the exponent in st1 under the significand; the flags it raises for
            // denormals are not part of the operation compared.
            std::int32_t exponent;
            // For 8 FXTRACT leaves significand 1 on top of exponent 3; popping the top lets FISTP
            // store the 3.
            asm volatile("fninit\n\tfldt %[a]\n\tfxtract\n\tfstp %%st(0)\n\tfistpl %[e]"
                         : [e] "=m"(exponent)
                         : [a] "m"(a)
                         : "st", "st(1)", "memory");
            out.integer = static_cast<std::uint64_t>(static_cast<std::int64_t>(exponent));
            status = 0;
            break;
        }
    }
    // These four have already put their answer in `out.integer`. `result` holds nothing for them,
    // so `out.value` keeps its initial state.
    if (operation != Operation::kToDouble && operation != Operation::kRoundToInt64 &&
        operation != Operation::kCompare && operation != Operation::kBinaryExponent)
        out.value = Value(result);
    out.flags = static_cast<std::uint8_t>(status & kExceptionFlags);
    return out;
}

}  // namespace x87_oracle
