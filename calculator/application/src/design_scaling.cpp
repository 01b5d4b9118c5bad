/*
 * Scales design-time lengths and font heights in integers, by the ratio of measured to design text
 * height.
 */
#include "design_scaling.h"

#include <cstdint>
#include <cstdlib>

int MulDivRounded(int a, int b, int c) {
    const std::int64_t product = static_cast<std::int64_t>(a) * b;
    // Half the divisor is added before truncating, so halves round away from zero: -5 × 1 / 2
    // gives (5 + 1) / 2 = 3, then -3; c must not be 0.
    const std::int64_t magnitude = (std::llabs(product) + std::llabs(c) / 2) / std::llabs(c);
    return static_cast<int>((product < 0) != (c < 0) ? -magnitude : magnitude);
}

int FormFontHeightAt(int dpi) { return MulDivRounded(kDesignFormFontHeight, dpi, kDesignDpi); }

DesignScale DesignScaleFor(int dpi, int measuredTextHeight) {
    if (dpi == kDesignDpi) return {};
    return {dpi, measuredTextHeight};
}

int ScaleLength(int designPixels, DesignScale scale) {
    if (scale.textHeight == kDesignTextHeight) return designPixels;
    return MulDivRounded(designPixels, scale.textHeight, kDesignTextHeight);
}

int ScaleOwnFontHeight(int designHeight, DesignScale scale) {
    if (scale.textHeight == kDesignTextHeight) return designHeight;
    // Rounds to whole points before and after scaling, so the result can differ from
    // ScaleLength's.
    const int points = MulDivRounded(designHeight, 72, kDesignDpi);
    const int scaledPoints = MulDivRounded(points, scale.textHeight, kDesignTextHeight);
    return MulDivRounded(scaledPoints, kDesignDpi, 72);
}
