// The thirteen figure pictures of the calculator, each a short list of strokes and letters
// in the picture's own pixel coordinates.
#pragma once

#include <array>
#include <string_view>

#include "canvas.h"

namespace drawing {

struct FigureDrawing {
    std::string_view name;  // the image control that shows it
    int width, height;
    void (*draw)(Canvas&);
};

const std::array<FigureDrawing, 13>& FigureDrawings();

// Throws std::invalid_argument for an unknown name.
Canvas DrawFigure(std::string_view name);

}  // namespace drawing
