// The fitting rule: never enlarged, ratio in double, branch by the picture's own shape,
// truncation; and the stretch that keeps whole rows and columns.
#include <gtest/gtest.h>

#include <cfloat>
#include <random>
#include <string>

#include "picture_fitting.h"
#include "picture_table.h"

namespace {

class WindowPictureFitTest : public testing::TestWithParam<PictureRow> {};

TEST_P(WindowPictureFitTest, DrawnSizeIsTheTablesDrawnColumn) {
    EXPECT_EQ(FitPicture(GetParam().picture, GetParam().box), GetParam().drawn);
}

INSTANTIATE_TEST_SUITE_P(Pictures, WindowPictureFitTest, testing::ValuesIn(kPictureRows),
                         [](const auto& info) { return std::string(info.param.name); });

struct FitCase {
    const char* name;
    PictureSize picture, box, drawn;
};

constexpr FitCase kFitCases[] = {
    {"SmallerThanBoxKeepsItsSize", {60, 40}, {121, 121}, {60, 40}},
    {"ExactlyTheBoxKeepsItsSize", {121, 97}, {121, 97}, {121, 97}},
    {"WiderOnlyInWidthShrinks", {130, 20}, {121, 121}, {121, 18}},
    {"WideTooTallAfterWidthFitTakesBoxHeight", {200, 190}, {121, 50}, {52, 50}},
    {"TallTooWideAfterHeightFitTakesBoxWidth", {100, 120}, {50, 121}, {50, 60}},
    {"BranchIsThePicturesShapeWide", {225, 224}, {121, 121}, {121, 120}},
    {"BranchIsThePicturesShapeTall", {224, 225}, {121, 121}, {120, 121}},
    {"SquareTakesTheTallBranch", {300, 300}, {121, 60}, {60, 60}},
    // 121 / (132 / 120.0) is 109.99999999999999 in double: truncation gives 109.
    {"RatioInDoubleThenTruncated", {132, 120}, {121, 121}, {121, 109}},
    {"TriHeightFitTruncates115Point5", {189, 198}, {121, 121}, {115, 121}},
    // Where the double rule and exact fractions part: 121 * (62 / 242.0) is 30.999999999999996,
    // and 49 * (2 / 98.0) is 0.9999999999999999 where 49 * 2 / 98 is 1.
    {"DoubleRuleBelowTheExactFraction", {62, 242}, {121, 121}, {30, 121}},
    {"DoubleRuleDownToNothing", {2, 98}, {1000, 49}, {0, 49}},
    {"DoubleRuleBelowTheExactFractionWide", {242, 54}, {121, 121}, {121, 26}},
    // Where the ratio kept in x87 extended precision would give one pixel less: in double,
    // 121 * (126 / 242.0) is exactly 63.
    {"ExactlyWholeInDouble", {126, 242}, {121, 121}, {63, 121}},
};

void PrintTo(const FitCase& c, std::ostream* out) { *out << c.name; }

class FitRuleTest : public testing::TestWithParam<FitCase> {};

TEST_P(FitRuleTest, Fits) {
    EXPECT_EQ(FitPicture(GetParam().picture, GetParam().box), GetParam().drawn);
}

INSTANTIATE_TEST_SUITE_P(EdgeCases, FitRuleTest, testing::ValuesIn(kFitCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The rule as the design writes it, in plain double arithmetic. It serves as the reference only
// where doubles are computed as IEEE binary64 (FLT_EVAL_METHOD 0), not in x87 registers.
PictureSize FitInDoubles(PictureSize picture, PictureSize box) {
    if (picture.width <= box.width && picture.height <= box.height) return picture;
    const double ratio = static_cast<double>(picture.width) / picture.height;
    if (picture.width > picture.height) {
        const PictureSize drawn{box.width, static_cast<int>(box.width / ratio)};
        return drawn.height > box.height
                   ? PictureSize{static_cast<int>(box.height * ratio), box.height}
                   : drawn;
    }
    const PictureSize drawn{static_cast<int>(box.height * ratio), box.height};
    return drawn.width > box.width ? PictureSize{box.width, static_cast<int>(box.width / ratio)}
                                   : drawn;
}

bool DoublesAreBinary64() { return FLT_EVAL_METHOD == 0; }

TEST(FitInBinary64Test, EqualsTheDoubleRuleForEverySmallSize) {
    if (!DoublesAreBinary64()) GTEST_SKIP() << "doubles are computed in wider registers here";
    constexpr int kSide = 40;  // pictures and boxes of 1 to 40 pixels each way: 2.6 million
    int mismatches = 0;
    for (int w = 1; w <= kSide; ++w)
        for (int h = 1; h <= kSide; ++h)
            for (int cw = 1; cw <= kSide; ++cw)
                for (int ch = 1; ch <= kSide; ++ch) {
                    const PictureSize picture{w, h}, box{cw, ch};
                    if (FitPicture(picture, box) != FitInDoubles(picture, box) && ++mismatches <= 5)
                        ADD_FAILURE() << w << " x " << h << " in " << cw << " x " << ch;
                }
    EXPECT_EQ(mismatches, 0);
}

TEST(FitInBinary64Test, EqualsTheDoubleRuleForRandomSizes) {
    if (!DoublesAreBinary64()) GTEST_SKIP() << "doubles are computed in wider registers here";
    std::mt19937 random(20240601);
    std::uniform_int_distribution<int> side(1, 4096), boxSide(0, 1024);
    int mismatches = 0;
    for (int i = 0; i < 1'000'000; ++i) {
        const PictureSize picture{side(random), side(random)},
            box{boxSide(random), boxSide(random)};
        if (FitPicture(picture, box) != FitInDoubles(picture, box) && ++mismatches <= 5)
            ADD_FAILURE() << testing::PrintToString(picture) << " in "
                          << testing::PrintToString(box);
    }
    EXPECT_EQ(mismatches, 0);
}

// A bitmap whose every pixel tells where it came from: red = x, green = y.
RgbBitmap Coordinates(int width, int height) {
    RgbBitmap b{{width, height},
                std::vector<std::uint8_t>(static_cast<std::size_t>(width) * height * 3)};
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            b.pixels[b.Offset(x, y)] = static_cast<std::uint8_t>(x);
            b.pixels[b.Offset(x, y) + 1] = static_cast<std::uint8_t>(y);
        }
    return b;
}

TEST(StretchNearestTest, KeepsWholeRowsAndColumnsWithoutMixing) {
    const RgbBitmap out = StretchNearest(Coordinates(186, 173), {121, 112});
    ASSERT_EQ(out.size, (PictureSize{121, 112}));
    for (int y = 0; y < 112; ++y)
        for (int x = 0; x < 121; ++x) {
            ASSERT_EQ(out.At(x, y).r, x * 186 / 121) << x << "," << y;
            ASSERT_EQ(out.At(x, y).g, y * 173 / 112) << x << "," << y;
        }
    EXPECT_EQ(out.At(120, 111), (Rgb24{184, 171, 0}));
}

TEST(StretchNearestTest, SameSizeIsACopy) {
    const RgbBitmap in = Coordinates(60, 40);
    EXPECT_EQ(StretchNearest(in, in.size).pixels, in.pixels);
}

}  // namespace
