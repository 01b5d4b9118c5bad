// One figure picture as its image control holds it: the header is read when it is made
// (that gives the size), the pixels are decoded the first time it is drawn and then kept.
#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "rgb_bitmap.h"

class FigurePicture {
public:
    // The built-in picture of that name. Throws std::out_of_range for an unknown name and
    // JpegError if its header cannot be read.
    explicit FigurePicture(std::string_view name);
    // Any JPEG stream; the bytes must outlive the picture.
    FigurePicture(std::string_view name, std::span<const std::uint8_t> jpeg);

    const std::string& Name() const { return name_; }
    PictureSize Size() const { return size_; }
    bool IsDecoded() const { return bitmap_.has_value(); }

    // The full-size bitmap; decodes on the first call. Throws JpegError naming the picture.
    const RgbBitmap& Bitmap();
    // The picture as drawn in a box of that size: fitted and stretched from the kept bitmap.
    RgbBitmap Draw(PictureSize box);
    // The same, kept per box size: the first call for a size stretches, later ones return the
    // kept copy. A window draws into its box's device pixels, so a screen with another pixel
    // ratio gets a copy of its own, fitted from the decoded picture, never from another copy.
    const RgbBitmap& Drawn(PictureSize box);

    // How often this picture, and all pictures together, ran the decoder.
    int DecodeCount() const { return decodeCount_; }
    static long TotalDecodeCount() { return totalDecodeCount_; }

private:
    std::string name_;
    std::span<const std::uint8_t> jpeg_;
    PictureSize size_;
    std::optional<RgbBitmap> bitmap_;
    std::deque<std::pair<PictureSize, RgbBitmap>> drawn_;  // by box size; adding keeps references
    int decodeCount_ = 0;
    static inline long totalDecodeCount_ = 0;
};
