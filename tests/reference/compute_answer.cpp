// ComputeAnswer: read the four fields in turn (a field the checked formulas read must hold a
// complete number; every field must fit a double), set the figure code, then evaluate the
// perimeter, area and volume formulas of the checked quantities in that order, each operation
// in extended and each named store rounded to a double, and format the last result.
#include <vector>

#include "model_steps.h"

namespace mpfr_reference {

namespace {

enum class Quantity { kPerimeter, kArea, kVolume };

constexpr unsigned kField1 = 1, kField2 = 2, kField3 = 4, kField4 = 8;

// The fields a formula reads; 0 where the quantity has no formula for the figure.
unsigned FieldsRead(Quantity quantity, int figure) {
    switch (quantity) {
        case Quantity::kPerimeter:
            switch (figure) {
                case 1: return kField1;
                case 2:
                case 10: return kField2;
                case 3:
                case 5: return kField2 | kField3;
                case 4:
                case 6: return kField1 | kField2 | kField3;
                default: return 0;
            }
        case Quantity::kArea:
            switch (figure) {
                case 1:
                case 9: return kField1;
                case 2: return kField2;
                case 3:
                case 5:
                case 10: return kField2 | kField3;
                case 4:
                case 6: return kField1 | kField2 | kField3;
                default: return 0;
            }
        case Quantity::kVolume:
            switch (figure) {
                case 2:
                case 10: return kField2;
                case 3:
                case 8: return kField1 | kField2 | kField3;
                case 4: return kField1 | kField2 | kField3 | kField4;
                case 7: return kField1 | kField2;
                case 9: return kField1;
                default: return 0;
            }
    }
    return 0;
}

// The constants, each derived by MPFR from its definition.
struct Constants {
    StoredDouble piApproximate;  // the double nearest 3.14
    StoredDouble piExact;        // the double nearest π
    Extended octahedronFactor;   // the 19-digit decimal of √2/3, rounded to extended

    Constants() {
        const ExtendedRange range;
        mpfr_set_str(piApproximate.get(), "3.14", 10, MPFR_RNDN);
        mpfr_const_pi(piExact.get(), MPFR_RNDN);
        mpfr_set_str(octahedronFactor.get(), "0.4714045207910316829", 10, MPFR_RNDN);
    }
};

const Constants& TheConstants() {
    static const Constants constants;
    return constants;
}

using Fields = StoredDouble[4];

// s := ((x1 + x2) + x3) / 2, stored; area := √((((s − x1) × s) × (s − x2)) × (s − x3)), stored.
void Heron(StoredDouble& area, const Fields& x) {
    Extended t, u;
    StoredDouble s;
    Add(t, x[0], x[1]);
    Add(t, t, x[2]);
    DivideBy(t, t, 2);
    Store(s, t);
    Subtract(t, s, x[0]);
    Multiply(t, t, s);
    Subtract(u, s, x[1]);
    Multiply(t, t, u);
    Subtract(u, s, x[2]);
    Multiply(t, t, u);
    SquareRoot(t, t);
    Store(area, t);
}

void Perimeter(StoredDouble& result, int figure, const Fields& x, const StoredDouble& pi) {
    Extended t, u;
    switch (figure) {
        case 1:  // (2 × pi) × x1
            MultiplyBy(t, pi, 2);
            Multiply(t, t, x[0]);
            break;
        case 2:
        case 10:  // 4 × x2
            MultiplyBy(t, x[1], 4);
            break;
        case 3:
        case 5:  // (2 × x2) + (2 × x3)
            MultiplyBy(t, x[1], 2);
            MultiplyBy(u, x[2], 2);
            Add(t, t, u);
            break;
        case 4:  // (x1 + x2) + x3
            Add(t, x[0], x[1]);
            Add(t, t, x[2]);
            break;
        case 6:  // (x1 + x2) + (x3 × 2)
            Add(t, x[0], x[1]);
            MultiplyBy(u, x[2], 2);
            Add(t, t, u);
            break;
    }
    Store(result, t);
}

void Area(StoredDouble& result, int figure, const Fields& x, const StoredDouble& pi) {
    Extended t, u;
    switch (figure) {
        case 1:  // (x1 × x1) × pi
            Multiply(t, x[0], x[0]);
            Multiply(t, t, pi);
            break;
        case 2:  // x2 × x2
            Multiply(t, x[1], x[1]);
            break;
        case 3:
        case 5:
        case 10:  // x2 × x3
            Multiply(t, x[1], x[2]);
            break;
        case 4: Heron(result, x); return;
        case 6:  // ((x1 + x2) × x3) / 2
            Add(t, x[0], x[1]);
            Multiply(t, t, x[2]);
            DivideBy(t, t, 2);
            break;
        case 9:  // (x1 × x1) × (4 × pi)
            Multiply(t, x[0], x[0]);
            MultiplyBy(u, pi, 4);
            Multiply(t, t, u);
            break;
    }
    Store(result, t);
}

void Volume(StoredDouble& result, int figure, Fields& x, const StoredDouble& pi) {
    Extended t, u;
    switch (figure) {
        case 2:  // (x2 × x2) × x2
            Multiply(t, x[1], x[1]);
            Multiply(t, t, x[1]);
            break;
        case 3:  // (x1 × x2) × x3
            Multiply(t, x[0], x[1]);
            Multiply(t, t, x[2]);
            break;
        case 4: {  // A := Heron, stored; (x4 × A) / 3
            StoredDouble area;
            Heron(area, x);
            Multiply(t, x[3], area);
            DivideBy(t, t, 3);
            break;
        }
        case 7:  // ((x1 × x1) × pi) × x2
            Multiply(t, x[0], x[0]);
            Multiply(t, t, pi);
            Multiply(t, t, x[1]);
            break;
        case 8:  // x3 := x3 / 3, stored; x4 := √(x1 × x2) + (x1 + x2), stored; x3 × x4
            DivideBy(t, x[2], 3);
            Store(x[2], t);
            Multiply(t, x[0], x[1]);
            SquareRoot(t, t);
            Add(u, x[0], x[1]);
            Add(t, t, u);
            Store(x[3], t);
            Multiply(t, x[2], x[3]);
            break;
        case 9:  // ((((4 × pi) × x1) × x1) × x1) / 3
            MultiplyBy(t, pi, 4);
            Multiply(t, t, x[0]);
            Multiply(t, t, x[0]);
            Multiply(t, t, x[0]);
            DivideBy(t, t, 3);
            break;
        case 10:  // ((x2 × x2) × x2) × OctahedronFactor
            Multiply(t, x[1], x[1]);
            Multiply(t, t, x[1]);
            Multiply(t, t, TheConstants().octahedronFactor);
            break;
    }
    Store(result, t);
}

}  // namespace

AnswerOutcome ComputeAnswer(const std::array<std::string, 4>& texts, bool r1Checked, bool nChecked,
                            bool prChecked, bool plChecked, bool obChecked, std::uint8_t figure) {
    const ExtendedRange range;
    const Constants& constants = TheConstants();
    const int code = r1Checked ? 1 : figure;

    std::vector<Quantity> formulas;
    unsigned read = 0;
    const std::pair<bool, Quantity> checked[] = {{prChecked, Quantity::kPerimeter},
                                                 {plChecked, Quantity::kArea},
                                                 {obChecked, Quantity::kVolume}};
    for (const auto& [isChecked, quantity] : checked) {
        if (isChecked && FieldsRead(quantity, code) != 0) {
            formulas.push_back(quantity);
            read |= FieldsRead(quantity, code);
        }
    }

    Fields x;
    for (int i = 0; i < 4; ++i) {
        if ((read & (1u << i)) != 0 && !IsCompleteNumber(texts[static_cast<std::size_t>(i)]))
            return {Fault::kConvertError, {}, i + 1, figure};
        try {
            Extended value;
            TextToExtended(value, texts[static_cast<std::size_t>(i)]);
            Store(x[i], value);
        } catch (const ModelFault& fault) {
            return {fault.fault, {}, 0, figure};
        }
    }
    const std::uint8_t figureAfter = static_cast<std::uint8_t>(code);
    if (formulas.empty()) return {Fault::kInvalidOp, {}, 0, figureAfter};

    const StoredDouble& pi = nChecked ? constants.piApproximate : constants.piExact;
    const int decimals = nChecked ? 10 : 35;
    StoredDouble result;
    try {
        for (const Quantity quantity : formulas) {
            switch (quantity) {
                case Quantity::kPerimeter: Perimeter(result, code, x, pi); break;
                case Quantity::kArea: Area(result, code, x, pi); break;
                case Quantity::kVolume: Volume(result, code, x, pi); break;
            }
        }
    } catch (const ModelFault& fault) {
        return {fault.fault, {}, 0, figureAfter};
    }
    return {Fault::kNone, FormatExtended(result, 40, decimals), 0, figureAfter};
}

}  // namespace mpfr_reference
