// The answer of one press of "Вычислить": field texts to stored doubles, the formula of the
// checked quantity and figure in extended arithmetic, and the answer text.
#include <bit>
#include <cmath>
#include <optional>

#include "calculation.h"
#include "conversion_internal.h"
#include "floating_point_status.h"
#include "quantity.h"

namespace orvanta {

namespace {

using fpu::Store;

constexpr double kPiApproximate = std::bit_cast<double>(0x40091EB851EB851FULL);  // 3.14
constexpr double kPiExact = std::bit_cast<double>(0x400921FB54442D18ULL);        // nearest to π
// √2/3 as the 19-digit decimal 0.4714045207910316829 rounded to extended.
constexpr long double kOctahedronFactor = 0xF15BEEEFF7D330AFp-65L;
constexpr int kAnswerWidth = 40;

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

struct Fields {
    double x1, x2, x3, x4;
};

long double L(double x) { return x; }

double Sqrt(long double x) { return Store(std::sqrt(x)); }

// Heron's formula: s stored, then the area under the root with that stored s, stored.
double HeronArea(const Fields& f) {
    const double s = Store(((L(f.x1) + L(f.x2)) + L(f.x3)) / 2);
    return Sqrt((((L(s) - L(f.x1)) * L(s)) * (L(s) - L(f.x2))) * (L(s) - L(f.x3)));
}

std::optional<double> Perimeter(unsigned code, const Fields& f, double pi) {
    switch (code) {
        case 1: return Store((2 * L(pi)) * L(f.x1));
        case 2: return Store(4 * L(f.x2));
        case 3:
        case 5: return Store((2 * L(f.x2)) + (2 * L(f.x3)));
        case 4: return Store((L(f.x1) + L(f.x2)) + L(f.x3));
        case 6: return Store((L(f.x1) + L(f.x2)) + (L(f.x3) * 2));
        case 10: return Store(4 * L(f.x2));
        default: return std::nullopt;
    }
}

std::optional<double> Area(unsigned code, const Fields& f, double pi) {
    switch (code) {
        case 1: return Store((L(f.x1) * L(f.x1)) * L(pi));
        case 2: return Store(L(f.x2) * L(f.x2));
        case 3:
        case 5:
        case 10: return Store(L(f.x2) * L(f.x3));
        case 4: return HeronArea(f);
        case 6: return Store(((L(f.x1) + L(f.x2)) * L(f.x3)) / 2);
        case 9: return Store((L(f.x1) * L(f.x1)) * (4 * L(pi)));
        default: return std::nullopt;
    }
}

std::optional<double> Volume(unsigned code, Fields f, double pi) {
    switch (code) {
        case 2: return Store((L(f.x2) * L(f.x2)) * L(f.x2));
        case 3: return Store((L(f.x1) * L(f.x2)) * L(f.x3));
        case 4: {
            const double area = HeronArea(f);
            return Store((L(f.x4) * L(area)) / 3);
        }
        case 7: return Store(((L(f.x1) * L(f.x1)) * L(pi)) * L(f.x2));
        case 8:
            f.x3 = Store(L(f.x3) / 3);
            f.x4 = Store(std::sqrt(L(f.x1) * L(f.x2)) + (L(f.x1) + L(f.x2)));
            return Store(L(f.x3) * L(f.x4));
        case 9: return Store(((((4 * L(pi)) * L(f.x1)) * L(f.x1)) * L(f.x1)) / 3);
        case 10: return Store(((L(f.x2) * L(f.x2)) * L(f.x2)) * kOctahedronFactor);
        default: return std::nullopt;
    }
}

// One field: its text to a stored double. Bad syntax stops only a field the formula reads.
double ReadField(const std::string& text, int field, bool read) {
    const ScannedNumber scanned = ScanNumber(text);
    if (!scanned.complete && read) throw EConvertError(field, text);
    if (scanned.overflowed) throw EOverflow();
    return Store(scanned.value);
}

}  // namespace

}  // namespace orvanta

std::string ComputeAnswer(const std::array<std::string, 4>& texts, bool r1Checked, bool nChecked,
                          bool prChecked, bool plChecked, bool obChecked, std::uint8_t& figure) {
    using namespace orvanta;
    fpu::CalculationScope scope;

    // The figure the formula will see: step 2 below makes it the circle when r1 is checked.
    const unsigned code = r1Checked ? 1u : figure;
    const unsigned read = (prChecked ? FieldsRead(Quantity::Perimeter, code) : 0) |
                          (plChecked ? FieldsRead(Quantity::Area, code) : 0) |
                          (obChecked ? FieldsRead(Quantity::Volume, code) : 0);
    Fields f;
    f.x1 = ReadField(texts[0], 1, read & 0b0001);
    f.x2 = ReadField(texts[1], 2, read & 0b0010);
    f.x3 = ReadField(texts[2], 3, read & 0b0100);
    f.x4 = ReadField(texts[3], 4, read & 0b1000);

    if (r1Checked) figure = 1;
    const double pi = nChecked ? kPiApproximate : kPiExact;
    const int decimals = nChecked ? 10 : 35;

    std::optional<double> result;
    if (prChecked)
        if (auto perimeter = Perimeter(figure, f, pi)) result = perimeter;
    if (plChecked)
        if (auto area = Area(figure, f, pi)) result = area;
    if (obChecked)
        if (auto volume = Volume(figure, f, pi)) result = volume;
    // No formula for this quantity and figure: there is no answer to show.
    if (!result) throw EInvalidOp();
    return FormatNumber(*result, kAnswerWidth, decimals);
}
