/*
 * Compresses a canvas to JPEG in memory and turns libjpeg's fatal errors into a C++ exception.
 * EncodeJpeg owns the error state and the output pointer, while Compress makes the library calls.
 * On an error OnError stores the message and jumps back into Compress, which returns false, and
 * EncodeJpeg then throws.
 */
#include "jpeg_encoder.h"

#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string>

#include <jpeglib.h>

namespace drawing {
namespace {

struct ErrorManager {
    // Must stay the first member: libjpeg holds a pointer to it, which OnError casts back to the
    // whole struct.
    jpeg_error_mgr base;
    std::jmp_buf escape;
    char message[JMSG_LENGTH_MAX];
};

// libjpeg requires that this handler does not return; its default one ends the process.
[[noreturn]] void OnError(j_common_ptr info) {
    auto* errors = reinterpret_cast<ErrorManager*>(info->err);
    (*info->err->format_message)(info, errors->message);
    std::longjmp(errors->escape, 1);
}

// Runs the compressor. No object with a destructor lives in this frame, so leaving it by
// longjmp is sound; libjpeg's own memory goes with jpeg_destroy_compress.
bool Compress(const Canvas& canvas, ErrorManager& errors, unsigned char** out,
              unsigned long* size) {
    jpeg_compress_struct info;
    info.err = jpeg_std_error(&errors.base);
    // Set after jpeg_std_error, which fills in the default handlers. The jump target below must be
    // ready before the first call that can fail.
    errors.base.error_exit = OnError;
    if (setjmp(errors.escape)) {
        jpeg_destroy_compress(&info);
        return false;
    }
    jpeg_create_compress(&info);
    jpeg_mem_dest(&info, out, size);
    info.image_width = static_cast<JDIMENSION>(canvas.Width());
    info.image_height = static_cast<JDIMENSION>(canvas.Height());
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    // Needs the input colour space set above, and resets the settings below, so those must follow
    // it.
    jpeg_set_defaults(&info);  // YCbCr, Y 2 x 2 and Cb, Cr 1 x 1, standard Huffman tables
    // TRUE limits the quantisation values to 255, as baseline JPEG requires.
    jpeg_set_quality(&info, 75, TRUE);
    info.optimize_coding = FALSE;
    info.restart_interval = 0;
    info.restart_in_rows = 0;
    info.dct_method = JDCT_ISLOW;
    info.write_JFIF_header = TRUE;
    info.JFIF_major_version = 1;
    info.JFIF_minor_version = 1;
    info.density_unit = 1;  // dots per inch
    info.X_density = 96;
    info.Y_density = 96;
    info.write_Adobe_marker = FALSE;
    jpeg_start_compress(&info, TRUE);
    const auto* pixels = canvas.Rgb24().data();
    while (info.next_scanline < info.image_height) {
        // Rows are packed without padding: in a canvas 225 wide, row 2 starts at byte 2 * 225 * 3
        // = 1350. The const_cast only suits the library's signature; the call itself advances
        // next_scanline.
        auto* row = const_cast<JSAMPLE*>(pixels + static_cast<std::size_t>(info.next_scanline) *
                                                      canvas.Width() * 3);
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    return true;
}

}  // namespace

std::vector<std::uint8_t> EncodeJpeg(const Canvas& canvas) {
    ErrorManager errors{};
    unsigned char* out = nullptr;
    unsigned long size = 0;
    const bool done = Compress(canvas, errors, &out, &size);
    std::vector<std::uint8_t> bytes;
    if (done) bytes.assign(out, out + size);
    // jpeg_mem_dest allocates with malloc, hence free, which also accepts null. It comes before
    // the throw so that the failure path releases the buffer too.
    std::free(out);
    if (!done) throw std::runtime_error(std::string("JPEG encoding failed: ") + errors.message);
    return bytes;
}

}  // namespace drawing
