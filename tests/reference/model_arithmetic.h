// The arithmetic the model is built of: MPFR numbers held at the precision of an x87 extended
// (64 bits) or a double (53 bits), each operation rounded once to nearest-even within the
// extended exponent range with subnormals, stores rounded once to a double. A fault (overflow,
// invalid operation) leaves the calculation as a thrown ModelFault.
#pragma once

// <cstdint> before mpfr.h, which declares its intmax_t functions (mpfr_set_uj, mpfr_get_uj) only
// after it.
#include <cstdint>

#include <mpfr.h>

#include <climits>

#include "mpfr_reference.h"

namespace mpfr_reference {

// A significand passes through MPFR as one uintmax_t (unsigned long is 32 bits on 32-bit targets).
static_assert(sizeof(std::uintmax_t) * CHAR_BIT == 64, "uintmax_t holds a 64-bit significand");

struct ModelFault {
    Fault fault;
};

class Number {
public:
    explicit Number(mpfr_prec_t precision) { mpfr_init2(value_, precision); }
    ~Number() { mpfr_clear(value_); }
    Number(const Number&) = delete;
    Number& operator=(const Number&) = delete;

    mpfr_ptr get() { return value_; }
    mpfr_srcptr get() const { return value_; }

private:
    mpfr_t value_;
};

// A value the x87 unit holds in a register.
class Extended : public Number {
public:
    Extended() : Number(64) {}
};

// A value stored in memory as a double.
class StoredDouble : public Number {
public:
    StoredDouble() : Number(53) {}
};

// While alive, MPFR works in the x87 extended exponent range; the previous range comes back after.
class ExtendedRange {
public:
    ExtendedRange();
    ~ExtendedRange();
    ExtendedRange(const ExtendedRange&) = delete;
    ExtendedRange& operator=(const ExtendedRange&) = delete;

private:
    mpfr_exp_t savedMin_;
    mpfr_exp_t savedMax_;
};

// One extended operation each; the result goes to an Extended (operands may be any Number).
void Add(Extended& result, const Number& a, const Number& b);
void Subtract(Extended& result, const Number& a, const Number& b);
void Multiply(Extended& result, const Number& a, const Number& b);
void Divide(Extended& result, const Number& a, const Number& b);
void MultiplyBy(Extended& result, const Number& a, std::uint64_t small);  // exact constant
void DivideBy(Extended& result, const Number& a, std::uint64_t small);
void AddSmall(Extended& result, const Number& a, std::uint64_t small);
void SquareRoot(Extended& result, const Number& a);

// Rounds an extended value to a double; a finite value beyond the double range is an overflow.
void Store(StoredDouble& stored, const Number& value);

// Widening: exact.
void Assign(Number& to, const Number& from);

// An integer value below 2^64, exactly.
std::uint64_t ToUnsigned64(const Number& value);

ExtendedBits ToBits(const Number& value);
void FromBits(Extended& value, ExtendedBits bits);

}  // namespace mpfr_reference
