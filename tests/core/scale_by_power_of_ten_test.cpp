// ScaleByPowerOfTen: the powers it multiplies by, and its limits.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>

#include "calculation.h"

namespace {

// 10^k for k up to 27 is exact in extended: one rounding, like a correctly rounded parse.
TEST(ScaleByPowerOfTen, ExactPowersAgreeWithStrtold) {
    for (int k = 0; k <= 27; ++k) {
        const std::string power = "1e" + std::to_string(k);
        EXPECT_EQ(ScaleByPowerOfTen(1, k), std::strtold(power.c_str(), nullptr)) << k;
        const std::string third = "3e-" + std::to_string(k);
        EXPECT_EQ(ScaleByPowerOfTen(3, -k), std::strtold(third.c_str(), nullptr)) << -k;
    }
}

// Each table entry is nearest to its power, so a single table step is correctly rounded.
TEST(ScaleByPowerOfTen, EachTableEntryIsTheNearestExtended) {
    for (int k : {28,  29,  30,  31,  32,  64,  96,   128,  160,  192,  224,  256,  288,  320,
                  352, 384, 416, 448, 480, 512, 1024, 1536, 2048, 2560, 3072, 3584, 4096, 4608}) {
        const std::string power = "1e" + std::to_string(k);
        EXPECT_EQ(ScaleByPowerOfTen(1, k), std::strtold(power.c_str(), nullptr)) << k;
    }
}

TEST(ScaleByPowerOfTen, CombinedStepsStayWithinAFewUnitsOfTheExactPower) {
    for (int k = -4931; k <= 4931; ++k) {
        const std::string power = "1e" + std::to_string(k);
        const long double exact = std::strtold(power.c_str(), nullptr);
        const long double scaled = ScaleByPowerOfTen(1, k);
        EXPECT_LE(std::fabs(scaled - exact),
                  4 * std::fabs(exact) * std::numeric_limits<long double>::epsilon())
            << k;
    }
}

TEST(ScaleByPowerOfTen, ZeroLeavesTheValue) {
    EXPECT_EQ(ScaleByPowerOfTen(1.2345L, 0), 1.2345L);
    EXPECT_TRUE(std::signbit(ScaleByPowerOfTen(-0.0L, 300)));
}

TEST(ScaleByPowerOfTen, OverflowRaisesUnderflowIsSilent) {
    EXPECT_THROW(ScaleByPowerOfTen(1, 4933), EOverflow);
    EXPECT_THROW(ScaleByPowerOfTen(-2e4000L, 1000), EOverflow);
    EXPECT_EQ(ScaleByPowerOfTen(1, -5000), 0);
    EXPECT_GT(ScaleByPowerOfTen(1, -4940), 0);  // subnormal, no fault
}

TEST(ScaleByPowerOfTen, BeyondTheTablesReach) {
    EXPECT_THROW(ScaleByPowerOfTen(1, 5120), EOverflow);
    EXPECT_THROW(ScaleByPowerOfTen(1, std::numeric_limits<int>::max()), EOverflow);
    EXPECT_EQ(ScaleByPowerOfTen(1, -5120), 0);
    EXPECT_EQ(ScaleByPowerOfTen(1, std::numeric_limits<int>::min()), 0);
    EXPECT_EQ(ScaleByPowerOfTen(0, std::numeric_limits<int>::max()), 0);
    EXPECT_EQ(ScaleByPowerOfTen(1e-4900L, 9000),
              ScaleByPowerOfTen(ScaleByPowerOfTen(1e-4900L, 4608), 4392));
}

}  // namespace
