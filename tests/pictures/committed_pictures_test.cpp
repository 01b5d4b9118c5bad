// The committed pictures are exactly what the generator draws and encodes today. The
// generator uses its own bitmap font and integer rasteriser, so no machine's fonts or
// smoothing enter the bytes; only a libjpeg whose encoder gave different bytes would differ.
#include <gtest/gtest.h>

#include <vector>

#include "embedded_pictures.h"
#include "picture_drawing/figure_drawings.h"
#include "picture_drawing/jpeg_encoder.h"

namespace drawing {
void PrintTo(const FigureDrawing& d, std::ostream* out) { *out << d.name; }
}  // namespace drawing

namespace {

class CommittedPictureTest : public testing::TestWithParam<drawing::FigureDrawing> {};

TEST_P(CommittedPictureTest, EqualsWhatTheGeneratorMakes) {
    const auto committed = EmbeddedPictureBytes(GetParam().name);
    const auto generated = drawing::EncodeJpeg(drawing::DrawFigure(GetParam().name));
    EXPECT_EQ(std::vector<std::uint8_t>(committed.begin(), committed.end()), generated)
        << "rerun the generator: cmake --build <build> --target draw_pictures";
}

INSTANTIATE_TEST_SUITE_P(Pictures, CommittedPictureTest,
                         testing::ValuesIn(drawing::FigureDrawings()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(GeneratorTest, DrawsTheSameBitmapEveryTime) {
    for (const auto& figure : drawing::FigureDrawings())
        EXPECT_EQ(drawing::DrawFigure(figure.name).Rgb24(),
                  drawing::DrawFigure(figure.name).Rgb24())
            << figure.name;
    EXPECT_THROW(drawing::DrawFigure("sphere"), std::invalid_argument);
}

}  // namespace
