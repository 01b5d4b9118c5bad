// The fitting rule: never enlarged, ratio in double, branch by the picture's own shape,
// truncation; and the stretch that keeps whole rows and columns.
#include <gtest/gtest.h>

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
};

void PrintTo(const FitCase& c, std::ostream* out) { *out << c.name; }

class FitRuleTest : public testing::TestWithParam<FitCase> {};

TEST_P(FitRuleTest, Fits) {
    EXPECT_EQ(FitPicture(GetParam().picture, GetParam().box), GetParam().drawn);
}

INSTANTIATE_TEST_SUITE_P(EdgeCases, FitRuleTest, testing::ValuesIn(kFitCases),
                         [](const auto& info) { return std::string(info.param.name); });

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
