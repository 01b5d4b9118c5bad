// ScaleByPowerOfTen: the powers it multiplies by, and its limits.
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "calculation.h"
#include "exact_decimal.h"
#include "extended_values.h"

namespace {

using namespace extended_values;
using exact_decimal::WithinHalfUnits;

// 10^k for k up to 27 is exact in extended: one rounding, to the nearest.
TEST(ScaleByPowerOfTen, ExactPowersGiveTheNearest) {
    // The largest power is 27 because 5^27 is about 7.5 × 10^18 and fits a 64-bit significand,
    // while 5^28 does not.
    for (int k = 0; k <= 27; ++k) {
        EXPECT_TRUE(WithinHalfUnits(ScaleByPowerOfTen(Ext(1), k), 1, k, 1)) << k;
        // 10^-k has no finite binary form, so multiplying by a rounded 10^-k would round twice and
        // could miss the nearest value.
        EXPECT_TRUE(WithinHalfUnits(ScaleByPowerOfTen(Ext(3), -k), 3, -k, 1)) << -k;
    }
}

// Each table entry is nearest to its power, so a single table step is correctly rounded.
TEST(ScaleByPowerOfTen, EachTableEntryIsTheNearestExtended) {
    // The largest entries of the three groups add up to 4608 + 480 + 31 = 5119, one below the 5120
    // tested further down.
    for (int k : {28,  29,  30,  31,  32,  64,  96,   128,  160,  192,  224,  256,  288,  320,
                  352, 384, 416, 448, 480, 512, 1024, 1536, 2048, 2560, 3072, 3584, 4096, 4608})
        EXPECT_TRUE(WithinHalfUnits(ScaleByPowerOfTen(Ext(1), k), 1, k, 1)) << k;
}

TEST(ScaleByPowerOfTen, CombinedStepsStayWithinAFewUnitsOfTheExactPower) {
    // Steps of 7 in the middle and of 1 near both ends, where the range runs out. The 8 half units
    // allow an error of four units in the last place.
    for (int k = -4931; k <= 4931; k += (k > -4900 && k < 4900 ? 7 : 1))
        EXPECT_TRUE(WithinHalfUnits(ScaleByPowerOfTen(Ext(1), k), 1, k, 8)) << k;
}

TEST(ScaleByPowerOfTen, ZeroLeavesTheValue) {
    EXPECT_EQ(ScaleByPowerOfTen(Decimal("1.2345"), 0), Decimal("1.2345"));
    EXPECT_EQ(ScaleByPowerOfTen(Ext(-0.0), 300), Ext(-0.0));
}

TEST(ScaleByPowerOfTen, OverflowRaisesUnderflowIsSilent) {
    EXPECT_THROW(ScaleByPowerOfTen(Ext(1), 4933), EOverflow);
    EXPECT_THROW(ScaleByPowerOfTen(Decimal("-2e4000"), 1000), EOverflow);
    // 1e-5000 lies below the smallest subnormal, about 3.6e-4951, so it rounds to zero; 1e-4940
    // lies above it but under the normal range.
    EXPECT_EQ(ScaleByPowerOfTen(Ext(1), -5000), Ext(0));
    EXPECT_TRUE(ScaleByPowerOfTen(Ext(1), -4940).IsDenormal());  // subnormal, no fault
}

TEST(ScaleByPowerOfTen, BeyondTheTablesReach) {
    EXPECT_THROW(ScaleByPowerOfTen(Ext(1), 5120), EOverflow);
    EXPECT_THROW(ScaleByPowerOfTen(Ext(1), std::numeric_limits<int>::max()), EOverflow);
    EXPECT_EQ(ScaleByPowerOfTen(Ext(1), -5120), Ext(0));
    // The lowest int has no positive counterpart, so negating the exponent as an int would
    // overflow.
    EXPECT_EQ(ScaleByPowerOfTen(Ext(1), std::numeric_limits<int>::min()), Ext(0));
    EXPECT_EQ(ScaleByPowerOfTen(Ext(0), std::numeric_limits<int>::max()), Ext(0));
    // 10^9000 is out of range by itself, yet 1e-4900 × 10^9000 = 1e4100 is not. The scaling has to
    // go in parts, here 4608 + 4392 = 9000, and must match two separate calls bit for bit.
    EXPECT_EQ(ScaleByPowerOfTen(Decimal("1e-4900"), 9000),
              ScaleByPowerOfTen(ScaleByPowerOfTen(Decimal("1e-4900"), 4608), 4392));
}

TEST(ScaleByPowerOfTen, ASignallingNaNIsAnInvalidOperation) {
    EXPECT_THROW(ScaleByPowerOfTen(Extended::FromBits(0x7FFF, 0x8000000000000001), 3), EInvalidOp);
    EXPECT_EQ(ScaleByPowerOfTen(kQuietNaN, 3), kQuietNaN);
}

}  // namespace
