// Inputs for the differential test, from a seeded generator aimed at the hard places of the
// calculation: long decimals and carries, exponents at the limits of the double and extended
// ranges and of the ±5120 rule, values around 2^120, signed zeros, underflow, impossible and
// degenerate triangles, partial numbers and junk, commas and spaces.
#pragma once

#include <array>
#include <cstdint>
#include <ostream>
#include <random>
#include <string>

#include "mpfr_reference.h"

namespace differential {

struct PressInputs {
    std::array<std::string, 4> texts;
    bool r1 = false;
    bool n = true;
    bool pr = false;
    bool pl = false;
    bool ob = false;
    std::uint8_t figure = 0;
};

enum class Quantity { kPerimeter, kArea, kVolume };

// One pair of quantity and figure code that the window can ask for.
struct FormulaPair {
    const char* name;
    Quantity quantity;
    std::uint8_t figure;
    unsigned fieldsRead;  // bit 0: Edit1 … bit 3: Edit4
};

extern const FormulaPair kFormulaPairs[22];

inline void PrintTo(const FormulaPair& pair, std::ostream* os) { *os << pair.name; }

class InputGenerator {
public:
    explicit InputGenerator(std::uint64_t seed) : random_(seed) {}

    std::string NumberText();  // a complete number, any magnitude
    std::string AnyText();     // numbers, partial numbers and junk
    mpfr_reference::ExtendedBits ExtendedValue();
    int ScaleExponent();
    mpfr_reference::ExtendedBits ValueToScale(int k);  // lands near the extended range after × 10^k
    PressInputs PairPress(const FormulaPair& pair);
    // Plain numbers with many significant bits in the fields the formula reads, the others
    // empty: every case reaches the final rounding to a double.
    PressInputs RoundingPress(const FormulaPair& pair);
    PressInputs AnyPress();  // any figure code, r1 and quantities in any combination

    unsigned Pick(unsigned n) { return static_cast<unsigned>(random_() % n); }
    bool OneIn(unsigned n) { return Pick(n) == 0; }

private:
    enum class Range { kField, kAny };
    std::string Number(Range range);
    std::string FieldText(bool read);
    std::string Digits(std::size_t count);
    std::string SignificantDigits(std::size_t count);
    std::string WithPoint(const std::string& digits, std::size_t integerDigits);
    std::string NearMagnitude(int magnitude);
    std::string WithExponentSum(long long sum);
    std::string PrintedDouble(int lowExponent, int highExponent);
    std::string Carry();
    std::string Special();
    std::string TriangleSide(std::uint64_t units, int decimals);
    void TriangleSides(PressInputs& press);
    std::string Decorated(std::string number);
    std::string Blanks(unsigned count);
    std::string Corrupted(std::string text);
    std::string Junk();

    std::mt19937_64 random_;
};

}  // namespace differential
