/*
 * Turns an embedded JPEG into bitmaps fitted to a requested box. The constructor reads only the
 * size, the first Bitmap call decodes, and Drawn keeps one scaled result per box size for reuse.
 */
#include "figure_picture.h"

#include "embedded_pictures.h"
#include "jpeg_decoder.h"
#include "picture_fitting.h"

namespace {

[[noreturn]] void Rethrow(const std::string& name, const JpegError& error) {
    throw JpegError("Picture \"" + name + "\": " + error.what());
}

}  // namespace

FigurePicture::FigurePicture(std::string_view name)
    : FigurePicture(name, EmbeddedPictureBytes(name)) {}

FigurePicture::FigurePicture(std::string_view name, std::span<const std::uint8_t> jpeg)
    : name_(name), jpeg_(jpeg) {
    try {
        size_ = ReadJpegSize(jpeg_);
    } catch (const JpegError& error) {
        Rethrow(name_, error);
    }
}

const RgbBitmap& FigurePicture::Bitmap() {
    if (!bitmap_) {
        // Counted before decoding, so a failed attempt counts too; bitmap_ then stays empty and
        // the next call tries again.
        ++decodeCount_;
        ++totalDecodeCount_;
        try {
            bitmap_ = DecodeJpeg(jpeg_);
        } catch (const JpegError& error) {
            Rethrow(name_, error);
        }
    }
    return *bitmap_;
}

RgbBitmap FigurePicture::Draw(PictureSize box) {
    return StretchNearest(Bitmap(), FitPicture(size_, box));
}

const RgbBitmap& FigurePicture::Drawn(PictureSize box) {
    for (const auto& [size, bitmap] : drawn_)
        if (size == box) return bitmap;
    return drawn_.emplace_back(box, Draw(box)).second;
}
