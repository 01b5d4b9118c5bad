// Draws the thirteen figure pictures and writes them as <name>.jpg into the given folder
// (calculator/pictures when they are to be committed). With --ppm it also writes each
// drawing before compression, <name>.ppm, for looking at.
#include <cstdio>
#include <exception>
#include <fstream>
#include <string>
#include <string_view>

#include "picture_drawing/figure_drawings.h"
#include "picture_drawing/jpeg_encoder.h"

namespace {

// Writes the optional header and then the data, replacing an existing file. A failed open or write
// leaves the stream in a failed state, so the one check after flush catches both, including bytes
// that were still buffered.
void Write(const std::string& path, const void* data, std::size_t size,
           std::string_view header = {}) {
    std::ofstream out(path, std::ios::binary);
    out.write(header.data(), static_cast<std::streamsize>(header.size()));
    out.write(static_cast<const char*>(data), static_cast<std::streamsize>(size));
    if (!out.flush()) throw std::runtime_error("cannot write " + path);
}

}  // namespace

int main(int argc, char** argv) {
    std::string folder;
    bool ppm = false;
    // The option may stand before or after the folder. An unknown option or a second folder clears
    // the folder and sets argc to 0, which ends the loop and leads to the usage message and exit
    // code 2.
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--ppm")
            ppm = true;
        else if (folder.empty() && !arg.starts_with("-"))
            folder = arg;
        else
            folder.clear(), argc = 0;
    }
    if (folder.empty()) {
        std::fprintf(stderr, "usage: %s [--ppm] OUTPUT_FOLDER\n", argv[0]);
        return 2;
    }
    // The first failure ends the run with exit code 1; pictures written before it stay in the
    // folder.
    try {
        for (const auto& figure : drawing::FigureDrawings()) {
            const std::string base = folder + "/" + std::string(figure.name);
            const drawing::Canvas canvas = drawing::DrawFigure(figure.name);
            const auto jpeg = drawing::EncodeJpeg(canvas);
            Write(base + ".jpg", jpeg.data(), jpeg.size());
            if (ppm) {
                // Binary PPM: a 640 by 480 canvas gets "P6", "640 480" and the maximum value 255
                // on three lines, followed directly by the RGB bytes.
                const std::string header = "P6\n" + std::to_string(canvas.Width()) + " " +
                                           std::to_string(canvas.Height()) + "\n255\n";
                Write(base + ".ppm", canvas.Rgb24().data(), canvas.Rgb24().size(), header);
            }
            std::printf("%s.jpg: %zu bytes\n", base.c_str(), jpeg.size());
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
