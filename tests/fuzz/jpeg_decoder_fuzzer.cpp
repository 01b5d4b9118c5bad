// libFuzzer target: the picture decoder over arbitrary bytes. Every stream gives a picture or a
// JpegError; never a crash, a hang or an exit. A picture is as large as its header says, within
// the size limit, and draws into the image control's box.
#include <cstddef>
#include <cstdint>
#include <span>

#include "figure_picture.h"
#include "jpeg_decoder.h"
#include "jpeg_mutator.h"

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t maxSize);

// Half the mutations are libFuzzer's own, half go to the marker segments.
extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size,
                                               std::size_t maxSize, unsigned seed) {
    if (seed % 2) return LLVMFuzzerMutate(data, size, maxSize);
    return MutateJpegSegments(data, size, maxSize, seed / 2);
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::uint8_t> jpeg(data, size);
    bool headerRead = false;
    PictureSize header;
    try {
        header = ReadJpegSize(jpeg);
        headerRead = true;
    } catch (const JpegError&) {
    }
    try {
        const RgbBitmap bitmap = DecodeJpeg(jpeg);
        if (!headerRead || bitmap.size != header)
            __builtin_trap();  // decoded, but not as large as its header says
        if (bitmap.size.width < 1 || bitmap.size.height < 1 ||
            bitmap.size.width > kMaxPictureSide || bitmap.size.height > kMaxPictureSide ||
            bitmap.pixels.size() !=
                static_cast<std::size_t>(bitmap.size.width) * bitmap.size.height * 3)
            __builtin_trap();

        FigurePicture picture("fuzz", jpeg);
        const RgbBitmap drawn = picture.Draw({121, 121});
        if (drawn.size.width > 121 || drawn.size.height > 121 ||
            drawn.pixels.size() !=
                static_cast<std::size_t>(drawn.size.width) * drawn.size.height * 3)
            __builtin_trap();
    } catch (const JpegError&) {
    }
    return 0;
}
