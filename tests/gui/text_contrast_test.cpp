// The least change of a text colour's lightness that gives it the asked contrast: the contrast is
// reached, the hue and saturation stay, a step less change falls short, and where no lightness
// reaches it the colour goes as far as it can.
#include "text_contrast.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

struct ContrastCase {
    const char* name;
    QRgb text, background;
    double ratio;
    bool changes;
};

constexpr ContrastCase kCases[] = {
    {"BlackOnWhiteStays", 0x000000, 0xFFFFFF, 4.5, false},
    {"RedOnDarkGreyLightens", 0xFF0000, 0x323232, 4.5, true},
    {"RedOnBlackStays", 0xFF0000, 0x000000, 4.5, false},
    {"DesktopBlueOnBlackLightens", 0x3A6EA5, 0x000000, 5.0, true},
    {"GreenOnQt6ctGreyLightens", 0x008000, 0x424245, 5.0, true},
    {"OrangeOnWhiteDarkens", 0xFFA500, 0xFFFFFF, 4.5, true},
    {"GreyOnWhiteDarkens", 0xAAAAAA, 0xFFFFFF, 4.5, true},
};

void PrintTo(const ContrastCase& row, std::ostream* out) { *out << row.name; }

class TextContrastTest : public testing::TestWithParam<ContrastCase> {};

TEST_P(TextContrastTest, MovesTheLightnessAsLittleAsReachesTheRatio) {
    const ContrastCase& row = GetParam();
    const QColor text(row.text), background(row.background);
    const QColor readable = WithContrast(text, background, row.ratio);
    EXPECT_GE(ContrastRatio(readable, background), row.ratio);
    if (!row.changes) {
        EXPECT_EQ(readable, text);
        return;
    }
    EXPECT_NE(readable, text);
    EXPECT_NEAR(readable.hslHueF(), text.hslHueF(), 0.01);
    EXPECT_NEAR(readable.hslSaturationF(), text.hslSaturationF(), 0.02);
    // Half a per cent of lightness back towards the design falls short.
    const float back = text.lightnessF() > readable.lightnessF() ? 0.005f : -0.005f;
    const QColor closer = QColor::fromHslF(text.hslHueF() < 0 ? 0 : text.hslHueF(),
                                           text.hslSaturationF(), readable.lightnessF() + back);
    EXPECT_LT(ContrastRatio(closer, background), row.ratio);
}

INSTANTIATE_TEST_SUITE_P(Colours, TextContrastTest, testing::ValuesIn(kCases),
                         [](const auto& row) { return std::string(row.param.name); });

TEST(TextContrast, WhereNoLightnessReachesTheRatioTheTextGoesToTheFarthestEnd) {
    // On a middle grey neither white (4.5:1) nor black (4.7:1) reaches 7:1; black comes nearest.
    EXPECT_EQ(WithContrast(QColor(0x3A6EA5), QColor(0x777777), 7.0), QColor(Qt::black));
}

TEST(TextContrast, FollowsWcag) {
    EXPECT_NEAR(ContrastRatio(Qt::black, Qt::white), 21.0, 1e-9);
    EXPECT_NEAR(ContrastRatio(QColor(0xFF0000), Qt::white), 4.0, 0.01);
    EXPECT_NEAR(ContrastRatio(QColor(0x777777), Qt::white), 4.48, 0.01);
    EXPECT_DOUBLE_EQ(ContrastRatio(QColor(0x123456), QColor(0x123456)), 1.0);
}

}  // namespace
