// Splits a JPEG stream into its marker segments, for checking how the pictures are stored.
#pragma once

#include <cstdint>
#include <span>
#include <stdexcept>
#include <vector>

struct JpegSegment {
    std::uint8_t marker;                 // the byte after 0xFF
    std::span<const std::uint8_t> body;  // after the length field
};

struct JpegLayout {
    std::vector<JpegSegment> segments;       // from the one after SOI up to and including SOS
    std::span<const std::uint8_t> scanData;  // after SOS up to EOI, byte stuffing included
    bool endsWithEoi = false;
};

inline JpegLayout SplitJpeg(std::span<const std::uint8_t> s) {
    if (s.size() < 4 || s[0] != 0xFF || s[1] != 0xD8) throw std::runtime_error("no SOI");
    JpegLayout layout;
    std::size_t i = 2;
    while (true) {
        if (i + 4 > s.size() || s[i] != 0xFF) throw std::runtime_error("bad marker");
        const std::uint8_t marker = s[i + 1];
        const std::size_t length = static_cast<std::size_t>(s[i + 2]) << 8 | s[i + 3];
        if (length < 2 || i + 2 + length > s.size()) throw std::runtime_error("bad length");
        layout.segments.push_back({marker, s.subspan(i + 4, length - 2)});
        i += 2 + length;
        if (marker == 0xDA) break;
    }
    // The scan runs to the first marker that is not a stuffed zero byte.
    std::size_t end = i;
    while (end + 1 < s.size() && !(s[end] == 0xFF && s[end + 1] != 0x00))
        ++end;
    layout.scanData = s.subspan(i, end - i);
    layout.endsWithEoi = end + 2 == s.size() && s[end] == 0xFF && s[end + 1] == 0xD9;
    return layout;
}
