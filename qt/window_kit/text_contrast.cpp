/*
 * Measures how strongly two colours stand apart and, where that is too little, searches for a
 * lightness that reaches the wanted ratio. WithContrast puts each candidate through ContrastRatio,
 * which compares the RelativeLuminance of both colours; nothing is kept between calls.
 */
#include "text_contrast.h"

#include <algorithm>
#include <cmath>

namespace {

double Linear(double channel) {
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

}  // namespace

double RelativeLuminance(const QColor& colour) {
    const QColor rgb = colour.toRgb();
    return 0.2126 * Linear(rgb.redF()) + 0.7152 * Linear(rgb.greenF()) +
           0.0722 * Linear(rgb.blueF());
}

double ContrastRatio(const QColor& a, const QColor& b) {
    const double la = RelativeLuminance(a), lb = RelativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor WithContrast(const QColor& text, const QColor& background, double ratio) {
    if (ContrastRatio(text, background) >= ratio) return text;
    float hue = 0, saturation = 0, lightness = 0;
    text.toHsl().getHslF(&hue, &saturation, &lightness);
    if (hue < 0) hue = 0;  // a grey
    // As drawn: eight bits a channel.
    auto withLightness = [&](float l) {
        // The ratio is tested on the rounded colour, so rounding cannot spoil the result later.
        return QColor(QColor::fromHslF(hue, saturation, l).rgb());
    };
    const bool lighten =
        ContrastRatio(Qt::white, background) >= ContrastRatio(Qt::black, background);
    // Halving the lightnesses between one too close to the background and one far enough.
    float tooClose = lightness, farEnough = lighten ? 1.0f : 0.0f;
    if (ContrastRatio(withLightness(farEnough), background) < ratio)
        return withLightness(farEnough);
    // farEnough reaches the ratio at every step, so it is the one returned. Twenty halvings leave
    // a gap below 0.000001, much finer than an eight-bit channel.
    for (int step = 0; step < 20; ++step) {
        const float middle = (tooClose + farEnough) / 2;
        (ContrastRatio(withLightness(middle), background) >= ratio ? farEnough : tooClose) = middle;
    }
    return withLightness(farEnough);
}
