// The design's scaling at resolutions other than 96 pixels per inch: the form font by dpi / 96,
// positions, sizes and the controls' own fonts by the measured text height / 13.
#include "design_scaling.h"

#include <gtest/gtest.h>

namespace {

TEST(MulDivRounded, RoundsHalfAwayFromZeroInEverySign) {
    EXPECT_EQ(MulDivRounded(3, 1, 2), 2);    // 1.5
    EXPECT_EQ(MulDivRounded(-3, 1, 2), -2);  // -1.5
    EXPECT_EQ(MulDivRounded(3, -1, 2), -2);
    EXPECT_EQ(MulDivRounded(3, 1, -2), -2);
    EXPECT_EQ(MulDivRounded(-3, -1, -2), -2);
    EXPECT_EQ(MulDivRounded(5, 1, 4), 1);  // 1.25
    EXPECT_EQ(MulDivRounded(7, 1, 4), 2);  // 1.75
    // The product does not overflow an int on the way.
    EXPECT_EQ(MulDivRounded(2'000'000'000, 3, 4), 1'500'000'000);
}

struct FontCase {
    const char* name;
    int dpi;
    int expected;
};

class FormFont : public testing::TestWithParam<FontCase> {};

TEST_P(FormFont, ScalesByTheResolution) {
    EXPECT_EQ(FormFontHeightAt(GetParam().dpi), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Dpi, FormFont,
                         testing::Values(FontCase{"Design96", 96, -11}, FontCase{"At120", 120, -14},
                                         FontCase{"At144", 144, -17}, FontCase{"At192", 192, -22},
                                         FontCase{"At72", 72, -8}),
                         [](const auto& info) { return info.param.name; });

TEST(DesignScale, At96NothingChangesWhateverTheFontMeasures) {
    // A substitute font may measure 14 pixels where the design's measured 13.
    const DesignScale scale = DesignScaleFor(96, 14);
    EXPECT_EQ(scale, DesignScale{});
    for (int length : {0, 1, 146, 609, 320})
        EXPECT_EQ(ScaleLength(length, scale), length);
    for (int height : {-11, -13, -16})
        EXPECT_EQ(ScaleOwnFontHeight(height, scale), height);
}

TEST(DesignScale, LengthsFollowTheMeasuredTextHeightNotTheResolution) {
    // At 192 dpi a font of -22 pixels that measures 27 makes the window 27/13 of its design,
    // a little more than twice.
    const DesignScale scale = DesignScaleFor(192, 27);
    EXPECT_EQ(ScaleLength(609, scale), 1265);
    EXPECT_EQ(ScaleLength(320, scale), 665);  // 664.6
    EXPECT_EQ(ScaleLength(121, scale), 251);  // 251.3
    EXPECT_EQ(ScaleLength(0, scale), 0);
    EXPECT_EQ(ScaleLength(26, DesignScaleFor(192, 26)), 52);  // exactly twice
}

struct OwnFontCase {
    const char* name;
    int designHeight;
    DesignScale scale;
    int expected;
};

class OwnFont : public testing::TestWithParam<OwnFontCase> {};

TEST_P(OwnFont, ScalesItsPointSize) {
    EXPECT_EQ(ScaleOwnFontHeight(GetParam().designHeight, GetParam().scale), GetParam().expected);
}

// 8 pt (-11), 10 pt (-13) and 12 pt (-16): the point size is scaled and rounded, then turned
// back into pixels, so a font can land a pixel away from height * textHeight / 13.
INSTANTIATE_TEST_SUITE_P(
    Fonts, OwnFont,
    testing::Values(OwnFontCase{"Red8At192", -11, {192, 26}, -21},       // 16 pt
                    OwnFontCase{"Red10At192", -13, {192, 26}, -27},      // 20 pt
                    OwnFontCase{"Red12At192", -16, {192, 26}, -32},      // 24 pt
                    OwnFontCase{"Red12At192Tall", -16, {192, 27}, -33},  // 24.9 -> 25 pt
                    OwnFontCase{"Red8At120", -11, {120, 16}, -13},       // 9.8 -> 10 pt
                    OwnFontCase{"Red12At144", -16, {144, 20}, -24},      // 18.46 -> 18 pt
                    OwnFontCase{"SameTextHeightKeepsIt", -16, {120, 13}, -16}),
    [](const auto& info) { return info.param.name; });

}  // namespace
