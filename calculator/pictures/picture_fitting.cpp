#include "picture_fitting.h"

#include <cstring>

PictureSize FitPicture(PictureSize picture, PictureSize box) {
    if (picture.width <= box.width && picture.height <= box.height) return picture;
    const double ratio = static_cast<double>(picture.width) / picture.height;
    PictureSize drawn;
    if (picture.width > picture.height) {
        drawn = {box.width, static_cast<int>(box.width / ratio)};
        if (drawn.height > box.height) drawn = {static_cast<int>(box.height * ratio), box.height};
    } else {
        drawn = {static_cast<int>(box.height * ratio), box.height};
        if (drawn.width > box.width) drawn = {box.width, static_cast<int>(box.width / ratio)};
    }
    return drawn;
}

RgbBitmap StretchNearest(const RgbBitmap& source, PictureSize size) {
    RgbBitmap target{
        size, std::vector<std::uint8_t>(static_cast<std::size_t>(size.width) * size.height * 3)};
    for (int y = 0; y < size.height; ++y) {
        const int sy =
            static_cast<int>(static_cast<long long>(y) * source.size.height / size.height);
        for (int x = 0; x < size.width; ++x) {
            const int sx =
                static_cast<int>(static_cast<long long>(x) * source.size.width / size.width);
            std::memcpy(&target.pixels[target.Offset(x, y)], &source.pixels[source.Offset(sx, sy)],
                        3);
        }
    }
    return target;
}
