/*
 * Turns JPEG bytes held in memory into a size or a full RGB bitmap. Both entry points build a
 * Decompressor and take its steps in the fixed order ReadHeader, Start, ReadRows; asking for the
 * size stops after the first. Errors, warnings and running out of bytes all end in Escape, which
 * jumps back into the step that was running, and that step throws the JpegError.
 */
#include "jpeg_decoder.h"

#include <csetjmp>
#include <cstdio>
#include <string>

#include <jerror.h>
#include <jpeglib.h>

namespace {

// base has to stay the first member: libjpeg hands back only a jpeg_error_mgr pointer, and Escape
// casts it to the whole ErrorManager.
struct ErrorManager {
    jpeg_error_mgr base;
    std::jmp_buf escape;
    char message[JMSG_LENGTH_MAX];
};

[[noreturn]] void Escape(j_common_ptr info) {
    auto* errors = reinterpret_cast<ErrorManager*>(info->err);
    (*info->err->format_message)(info, errors->message);
    std::longjmp(errors->escape, 1);
}

// Warnings (level -1) report damaged data that libjpeg would paper over; they end decoding.
// Trace messages (level 0 and up) are ignored.
void OnMessage(j_common_ptr info, int level) {
    if (level < 0) Escape(info);
}

// A source over the built-in bytes. Running out of data is an error, not the padding with a
// fake end marker that libjpeg's own sources do.
struct MemorySource {
    jpeg_source_mgr base;
    std::span<const std::uint8_t> bytes;
};

void InitSource(j_decompress_ptr) {}
void TermSource(j_decompress_ptr) {}

// The whole stream is in the buffer from the start, so a call for more bytes means it is cut
// short. The code is set by hand because Escape formats its message from msg_code.
boolean FillInputBuffer(j_decompress_ptr info) {
    info->err->msg_code = JWRN_JPEG_EOF;
    Escape(reinterpret_cast<j_common_ptr>(info));
}

void SkipInputData(j_decompress_ptr info, long count) {
    if (count <= 0) return;
    jpeg_source_mgr* source = info->src;
    // FillInputBuffer does not return, so a skip past the end never reaches the subtraction below,
    // which would wrap round.
    if (static_cast<unsigned long>(count) > source->bytes_in_buffer) FillInputBuffer(info);
    source->next_input_byte += count;
    source->bytes_in_buffer -= static_cast<std::size_t>(count);
}

// One decompressor. Every step that calls into libjpeg sets its own jump target, and no
// object with a destructor lives in those frames, so the jump back skips nothing.
class Decompressor {
public:
    explicit Decompressor(std::span<const std::uint8_t> jpeg) {
        info_.err = jpeg_std_error(&errors_.base);
        errors_.base.error_exit = Escape;
        errors_.base.emit_message = OnMessage;
        source_.base.init_source = InitSource;
        source_.base.fill_input_buffer = FillInputBuffer;
        source_.base.skip_input_data = SkipInputData;
        source_.base.resync_to_restart = jpeg_resync_to_restart;
        source_.base.term_source = TermSource;
        source_.base.next_input_byte = jpeg.data();
        source_.base.bytes_in_buffer = jpeg.size();
        source_.bytes = jpeg;
    }
    ~Decompressor() {
        if (created_) jpeg_destroy_decompress(&info_);
    }
    // info_ points into errors_ and source_, so a copy would go on using the other object's
    // members.
    Decompressor(const Decompressor&) = delete;
    Decompressor& operator=(const Decompressor&) = delete;

    PictureSize ReadHeader() {
        if (setjmp(errors_.escape)) Fail();
        // Creating clears info_ but keeps its error handler, so err is set before this call and
        // src after it.
        jpeg_create_decompress(&info_);
        created_ = true;
        info_.src = &source_.base;
        jpeg_read_header(&info_, TRUE);
        return Checked({static_cast<int>(info_.image_width), static_cast<int>(info_.image_height)});
    }

    PictureSize Start() {
        if (setjmp(errors_.escape)) Fail();
        // Reading the header fills in libjpeg's defaults, so these settings must come after it and
        // before jpeg_start_decompress.
        info_.out_color_space = JCS_RGB;
        info_.scale_num = 1;
        info_.scale_denom = 1;
        info_.quantize_colors = FALSE;
        jpeg_start_decompress(&info_);
        if (info_.output_components != 3) Fail("not a colour picture");
        return Checked(
            {static_cast<int>(info_.output_width), static_cast<int>(info_.output_height)});
    }

    void ReadRows(RgbBitmap& bitmap) {
        if (setjmp(errors_.escape)) Fail();
        while (info_.output_scanline < info_.output_height) {
            JSAMPROW row =
                bitmap.pixels.data() + bitmap.Offset(0, static_cast<int>(info_.output_scanline));
            jpeg_read_scanlines(&info_, &row, 1);
        }
        jpeg_finish_decompress(&info_);
    }

private:
    // Runs in a step's own frame once libjpeg's frames are left, so no exception passes through C
    // code. Without a reason given, the text is the one Escape formatted.
    [[noreturn]] void Fail(const char* why = nullptr) {
        throw JpegError(std::string("cannot decode the JPEG stream: ") +
                        (why ? why : errors_.message));
    }
    PictureSize Checked(PictureSize size) {
        if (size.width < 1 || size.height < 1 || size.width > kMaxPictureSide ||
            size.height > kMaxPictureSide)
            Fail("its size is out of range");
        return size;
    }

    jpeg_decompress_struct info_{};
    ErrorManager errors_{};
    MemorySource source_{};
    bool created_ = false;
};

}  // namespace

PictureSize ReadJpegSize(std::span<const std::uint8_t> jpeg) {
    Decompressor decompressor(jpeg);
    return decompressor.ReadHeader();
}

RgbBitmap DecodeJpeg(std::span<const std::uint8_t> jpeg) {
    Decompressor decompressor(jpeg);
    decompressor.ReadHeader();
    RgbBitmap bitmap;
    bitmap.size = decompressor.Start();
    // Sized between the steps, so the vector's owner is this frame and not one that is jumped
    // into. A 189 x 198 picture takes 112266 bytes.
    bitmap.pixels.resize(static_cast<std::size_t>(bitmap.size.width) * bitmap.size.height * 3);
    decompressor.ReadRows(bitmap);
    return bitmap;
}
