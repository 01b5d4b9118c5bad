#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "figure_picture.h"
#include "form_definition.h"

namespace {

struct ImageBox {
    std::string_view name;
    PictureSize box;
};

// The window's image controls with their boxes, from the window design.
std::vector<ImageBox> ImageBoxes() {
    std::vector<ImageBox> boxes;
    for (const ControlDefinition& c : MainFormControls())
        if (c.kind == ControlKind::Image) boxes.push_back({c.name, {c.width, c.height}});
    return boxes;
}

// First drawing of one picture: header, decode, fit and stretch.
void BM_FirstDrawing(benchmark::State& state, ImageBox image) {
    for (auto _ : state) {
        FigurePicture picture(image.name);
        benchmark::DoNotOptimize(picture.Draw(image.box));
    }
}

void BM_FirstDrawingOfAllThirteen(benchmark::State& state) {
    const auto boxes = ImageBoxes();
    for (auto _ : state)
        for (const ImageBox& image : boxes) {
            FigurePicture picture(image.name);
            benchmark::DoNotOptimize(picture.Draw(image.box));
        }
}
BENCHMARK(BM_FirstDrawingOfAllThirteen)->Unit(benchmark::kMicrosecond);

// A repaint after the first: stretch from the kept bitmap only.
void BM_RepaintOfKrug(benchmark::State& state) {
    FigurePicture picture("krug");
    picture.Bitmap();
    for (auto _ : state)
        benchmark::DoNotOptimize(picture.Draw({121, 121}));
}
BENCHMARK(BM_RepaintOfKrug)->Unit(benchmark::kMicrosecond);

// What the pictures add to building the window: thirteen header reads, no decoding.
void BM_HeadersOfAllThirteen(benchmark::State& state) {
    const auto boxes = ImageBoxes();
    for (auto _ : state)
        for (const ImageBox& image : boxes)
            benchmark::DoNotOptimize(FigurePicture(image.name).Size());
}
BENCHMARK(BM_HeadersOfAllThirteen)->Unit(benchmark::kMicrosecond);

const bool kRegistered = [] {
    for (const ImageBox& image : ImageBoxes())
        benchmark::RegisterBenchmark(("BM_FirstDrawing/" + std::string(image.name)).c_str(),
                                     BM_FirstDrawing, image)
            ->Unit(benchmark::kMicrosecond);
    return true;
}();

}  // namespace
