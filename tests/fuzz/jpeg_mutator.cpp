#include "jpeg_mutator.h"

#include <algorithm>
#include <cstring>
#include <random>
#include <vector>

namespace {

struct Segment {
    std::size_t start;   // at the 0xFF of the marker
    std::size_t length;  // marker and body
    std::uint8_t marker;
};

// The marker segments up to the first scan's data (a damaged stream ends the list early).
std::vector<Segment> Segments(const std::uint8_t* data, std::size_t size) {
    std::vector<Segment> segments;
    std::size_t i = 2;
    while (i + 4 <= size && data[i] == 0xFF) {
        const std::uint8_t marker = data[i + 1];
        const std::size_t length = 2 + (static_cast<std::size_t>(data[i + 2]) << 8 | data[i + 3]);
        if (length < 4 || i + length > size) break;
        segments.push_back({i, length, marker});
        i += length;
        if (marker == 0xDA) break;
    }
    return segments;
}

bool IsFrame(std::uint8_t marker) {
    return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

void Put16(std::uint8_t* at, unsigned value) {
    at[0] = static_cast<std::uint8_t>(value >> 8);
    at[1] = static_cast<std::uint8_t>(value);
}

}  // namespace

std::size_t MutateJpegSegments(std::uint8_t* data, std::size_t size, std::size_t maxSize,
                               unsigned seed) {
    std::minstd_rand random(seed);
    const std::vector<Segment> segments = Segments(data, size);
    if (segments.empty()) return size;
    const Segment& s = segments[random() % segments.size()];
    std::uint8_t* body = data + s.start + 4;
    const std::size_t bodyLength = s.length - 4;
    static constexpr std::uint8_t kFrames[] = {0xC0, 0xC1, 0xC2, 0xC3, 0xC5, 0xC6, 0xC7,
                                               0xC9, 0xCA, 0xCB, 0xCD, 0xCE, 0xCF};
    static constexpr unsigned kSides[] = {0,  1,   2,   7,    8,    9,    15,    16,
                                          17, 255, 256, 4095, 4096, 4097, 65500, 65535};
    switch (random() % 6) {
        case 0:  // another frame type: progressive, lossless, arithmetic, 12-bit ...
            if (IsFrame(s.marker)) data[s.start + 1] = kFrames[random() % std::size(kFrames)];
            break;
        case 1:  // a frame's height or width at an edge
            if (IsFrame(s.marker) && bodyLength >= 5)
                Put16(body + 1 + 2 * (random() % 2), kSides[random() % std::size(kSides)]);
            break;
        case 2:  // one byte of a body: a count, a sampling factor, a table id, a scan parameter
            if (bodyLength > 0) {
                static constexpr std::uint8_t kBytes[] = {0,    1,    2,    3,    4,    0x0F, 0x10,
                                                          0x11, 0x22, 0x44, 0x3F, 0x40, 0x80, 0xFF};
                body[random() % bodyLength] = random() % 2 ? kBytes[random() % std::size(kBytes)]
                                                           : static_cast<std::uint8_t>(random());
            }
            break;
        case 3:  // a segment twice
            if (size + s.length <= maxSize) {
                std::memmove(data + s.start + s.length, data + s.start, size - s.start);
                size += s.length;
            }
            break;
        case 4:  // a segment left out
            std::memmove(data + s.start, data + s.start + s.length, size - s.start - s.length);
            size -= s.length;
            break;
        default:  // a restart interval before this segment
            if (size + 6 <= maxSize) {
                std::memmove(data + s.start + 6, data + s.start, size - s.start);
                const std::uint8_t dri[] = {
                    0xFF, 0xDD, 0x00, 0x04, 0x00, static_cast<std::uint8_t>(1 + random() % 8)};
                std::memcpy(data + s.start, dri, sizeof dri);
                size += 6;
            }
            break;
    }
    return size;
}
