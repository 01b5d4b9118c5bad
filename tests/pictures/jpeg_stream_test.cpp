// Every built-in picture is stored in one JPEG form: JFIF 1.01 at 96 x 96 dpi and no other
// APPn or comment, baseline SOF0 with Y 2 x 2 and Cb, Cr 1 x 1, the example quantisation
// tables scaled to quality 75, the standard Huffman tables, one scan, no restart interval.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <utility>
#include <vector>

#include "embedded_pictures.h"
#include "jpeg_markers.h"
#include "picture_table.h"

namespace {

// The example tables of the JPEG standard (ITU T.81 Annex K.1), in natural order.
constexpr std::array<int, 64> kLuminance{
    16, 11, 10, 16, 24,  40,  51,  61,  12, 12, 14, 19, 26,  58,  60,  55,
    14, 13, 16, 24, 40,  57,  69,  56,  14, 17, 22, 29, 51,  87,  80,  62,
    18, 22, 37, 56, 68,  109, 103, 77,  24, 35, 55, 64, 81,  104, 113, 92,
    49, 64, 78, 87, 103, 121, 120, 101, 72, 92, 95, 98, 112, 100, 103, 99};
// Eight entries make a row here too, although the lines break elsewhere. Only some of the top-left
// 4 x 4 entries differ from 99, which scales to (99 * 50 + 50) / 100 = 50.
constexpr std::array<int, 64> kChrominance{
    17, 18, 24, 47, 99, 99, 99, 99, 18, 21, 26, 66, 99, 99, 99, 99, 24, 26, 56, 99, 99, 99,
    99, 99, 47, 66, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99,
    99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99};

// libjpeg's quality scaling: quality 75 gives the factor 200 - 2 * 75 = 50 percent, rounded,
// kept within 1..255.
int ScaledTo75(int base) { return std::clamp((base * 50 + 50) / 100, 1, 255); }

// Natural index of each position in zig-zag order, derived by walking the anti-diagonals.
std::array<int, 64> ZigZag() {
    std::array<int, 64> order{};
    int k = 0;
    // Row plus column runs from 0 to 7 + 7 = 14, one pass for each anti-diagonal.
    for (int sum = 0; sum < 15; ++sum) {
        for (int i = 0; i <= sum; ++i) {
            // Even diagonals climb from the bottom left, odd ones descend from the top right. Sum
            // 1 gives indices 1, 8 and sum 2 gives 16, 9, 2.
            const int row = sum % 2 ? i : sum - i, column = sum - row;
            // Past sum 7 the diagonals stick out of the block. Cells outside it must not advance
            // k, so that it ends at exactly 64: sum 8 skips row 8 and starts at row 7, column 1,
            // index 57.
            if (row < 8 && column < 8) order[k++] = row * 8 + column;
        }
    }
    return order;
}

// The values are listed in order of code length, so the counts in bits say which length each
// value's code has. The counts must add up to the number of values.
struct HuffmanTable {
    std::vector<int> bits;  // codes of each length 1..16
    std::vector<int> values;
};

// Both ends are included: Range(0, 11) gives 12 values.
std::vector<int> Range(int from, int to) {
    std::vector<int> v;
    for (int i = from; i <= to; ++i)
        v.push_back(i);
    return v;
}

std::vector<int> Join(std::vector<int> head, const std::vector<std::vector<int>>& tails) {
    for (const auto& t : tails)
        head.insert(head.end(), t.begin(), t.end());
    return head;
}

// The standard tables of Annex K.3, keyed by (class, id): class 0 DC, 1 AC; id 0 luminance,
// 1 chrominance. The AC value lists end in runs that are written as ranges.
std::map<std::pair<int, int>, HuffmanTable> StandardHuffmanTables() {
    std::map<std::pair<int, int>, HuffmanTable> t;
    t[{0, 0}] = {{0, 1, 5, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0}, Range(0, 11)};
    t[{0, 1}] = {{0, 3, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0}, Range(0, 11)};
    // The counts add up to 37 codes of up to 15 bits and 0x7d = 125 of 16 bits, 162 in all. The
    // values match: 57 written singly and 105 in the ranges.
    t[{1, 0}] = {
        {0, 2, 1, 3, 3, 2, 4, 3, 5, 5, 4, 4, 0, 0, 1, 0x7d},
        Join({0x01, 0x02, 0x03, 0x00, 0x04, 0x11, 0x05, 0x12, 0x21, 0x31, 0x41, 0x06,
              0x13, 0x51, 0x61, 0x07, 0x22, 0x71, 0x14, 0x32, 0x81, 0x91, 0xa1, 0x08,
              0x23, 0x42, 0xb1, 0xc1, 0x15, 0x52, 0xd1, 0xf0, 0x24, 0x33, 0x62, 0x72,
              0x82, 0x09, 0x0a, 0x16, 0x17, 0x18, 0x19, 0x1a, 0x25, 0x26, 0x27, 0x28,
              0x29, 0x2a, 0x34, 0x35, 0x36, 0x37, 0x38, 0x39, 0x3a},
             {Range(0x43, 0x4a), Range(0x53, 0x5a), Range(0x63, 0x6a), Range(0x73, 0x7a),
              Range(0x83, 0x8a), Range(0x92, 0x9a), Range(0xa2, 0xaa), Range(0xb2, 0xba),
              Range(0xc2, 0xca), Range(0xd2, 0xda), Range(0xe1, 0xea), Range(0xf1, 0xfa)})};
    // Again 162 codes, here 43 + 0x77 = 119, for 58 single values and 104 in ranges. The ranges
    // start where the single values leave off, so 0xe1 and 0xf1 stand in the list above them.
    t[{1, 1}] = {
        {0, 2, 1, 2, 4, 4, 3, 4, 7, 5, 4, 4, 0, 1, 2, 0x77},
        Join({0x00, 0x01, 0x02, 0x03, 0x11, 0x04, 0x05, 0x21, 0x31, 0x06, 0x12, 0x41,
              0x51, 0x07, 0x61, 0x71, 0x13, 0x22, 0x32, 0x81, 0x08, 0x14, 0x42, 0x91,
              0xa1, 0xb1, 0xc1, 0x09, 0x23, 0x33, 0x52, 0xf0, 0x15, 0x62, 0x72, 0xd1,
              0x0a, 0x16, 0x24, 0x34, 0xe1, 0x25, 0xf1, 0x17, 0x18, 0x19, 0x1a, 0x26,
              0x27, 0x28, 0x29, 0x2a, 0x35, 0x36, 0x37, 0x38, 0x39, 0x3a},
             {Range(0x43, 0x4a), Range(0x53, 0x5a), Range(0x63, 0x6a), Range(0x73, 0x7a),
              Range(0x82, 0x8a), Range(0x92, 0x9a), Range(0xa2, 0xaa), Range(0xb2, 0xba),
              Range(0xc2, 0xca), Range(0xd2, 0xda), Range(0xe2, 0xea), Range(0xf2, 0xfa)})};
    return t;
}

// JPEG stores 16-bit numbers high byte first: bytes 0, 186 give 186. The caller must have checked
// that at + 1 lies within b.
int Word(std::span<const std::uint8_t> b, std::size_t at) { return b[at] << 8 | b[at + 1]; }

// Checks the reference tables themselves, without any picture, so that a slip in typing them shows
// here and not only as a mismatch in the pictures.
TEST(StandardHuffmanTablesTest, EachListsAsManyValuesAsItsCodeCountsSay) {
    for (const auto& [key, table] : StandardHuffmanTables()) {
        int codes = 0;
        for (int n : table.bits)
            codes += n;
        EXPECT_EQ(codes, static_cast<int>(table.values.size())) << key.first << "/" << key.second;
    }
}

class JpegStreamTest : public testing::TestWithParam<PictureRow> {
protected:
    // Split anew for each test; if SplitJpeg throws, GoogleTest reports that test as failed. The
    // layout holds views and not copies, so the bytes must outlive it.
    JpegLayout layout = SplitJpeg(EmbeddedPictureBytes(GetParam().name));
    // Returns the matching segments in stream order, or none at all, so callers assert the count
    // before they index the result.
    std::vector<JpegSegment> With(std::uint8_t marker) const {
        std::vector<JpegSegment> found;
        for (const auto& s : layout.segments)
            if (s.marker == marker) found.push_back(s);
        return found;
    }
};

TEST_P(JpegStreamTest, HoldsOnlyTheExpectedSegmentsAndOneScan) {
    for (const auto& s : layout.segments) {
        const bool allowed = s.marker == 0xE0 || s.marker == 0xDB || s.marker == 0xC0 ||
                             s.marker == 0xC4 || s.marker == 0xDA;
        // The marker is widened to int because a std::uint8_t would print as a character and not
        // as hex digits.
        EXPECT_TRUE(allowed) << "segment FF" << std::hex
                             << int{s.marker};  // no COM, DRI, other APPn/SOFn
    }
    // There is always a first segment, since SplitJpeg either throws or returns a list that ends
    // with SOS.
    EXPECT_EQ(layout.segments.front().marker, 0xE0);
    EXPECT_EQ(With(0xDA).size(), 1u);
    EXPECT_EQ(With(0xC0).size(), 1u);
    // This is what rules out a second scan: SplitJpeg reads no segments after the first SOS, and
    // any other marker following the scan data leaves the flag false, as do bytes after EOI.
    EXPECT_TRUE(layout.endsWithEoi);
    EXPECT_GT(layout.scanData.size(), 100u);
}

TEST_P(JpegStreamTest, IsJfif101At96Dpi) {
    const auto app0 = With(0xE0);
    ASSERT_EQ(app0.size(), 1u);
    // After the zero-terminated name come the version bytes 1, 1, unit 1 for dots per inch, both
    // densities as two-byte numbers and a thumbnail of 0 x 0.
    const std::vector<std::uint8_t> expected{'J', 'F', 'I', 'F', 0, 1, 1, 1, 0, 96, 0, 96, 0, 0};
    EXPECT_EQ(std::vector<std::uint8_t>(app0[0].body.begin(), app0[0].body.end()), expected);
}

TEST_P(JpegStreamTest, IsBaselineYCbCrWithLumaSampledTwoByTwo) {
    const auto sof = With(0xC0);
    ASSERT_EQ(sof.size(), 1u);
    const auto b = sof[0].body;
    // Six fixed bytes and three for each of the three components: 6 + 3 * 3 = 15. The reads below
    // rely on it.
    ASSERT_EQ(b.size(), 15u);
    EXPECT_EQ(b[0], 8);  // bits per sample
    // The frame header gives the height before the width.
    EXPECT_EQ(Word(b, 1), GetParam().picture.height);
    EXPECT_EQ(Word(b, 3), GetParam().picture.width);
    // The component count, then for each its id, sampling factors (horizontal in the high four
    // bits) and quantisation table: Y uses table 0, Cb and Cr share table 1.
    const std::vector<std::uint8_t> components{3, 1, 0x22, 0, 2, 0x11, 1, 3, 0x11, 1};
    EXPECT_EQ(std::vector<std::uint8_t>(b.begin() + 5, b.end()), components);
}

TEST_P(JpegStreamTest, QuantisesWithTheExampleTablesAtQuality75) {
    std::map<int, std::array<int, 64>> tables;  // id -> natural order
    const auto zigzag = ZigZag();
    for (const auto& dqt : With(0xDB)) {
        // One segment may carry several tables of 65 bytes, an id byte and 64 entries, so one
        // segment of 130 bytes passes as well as two of 65.
        for (std::size_t i = 0; i < dqt.body.size(); i += 65) {
            ASSERT_LE(i + 65, dqt.body.size());
            ASSERT_EQ(dqt.body[i] >> 4, 0) << "8-bit precision";
            std::array<int, 64> natural{};
            // The stream lists entries in zig-zag order: the one at k = 2 belongs at natural index
            // 8, row 1, column 0.
            for (int k = 0; k < 64; ++k)
                natural[zigzag[k]] = dqt.body[i + 1 + k];
            tables[dqt.body[i] & 15] = natural;
        }
    }
    ASSERT_EQ(tables.size(), 2u);
    for (int k = 0; k < 64; ++k) {
        // A base of 16 must be stored as (16 * 50 + 50) / 100 = 8. If id 0 or 1 were absent,
        // operator[] would supply a table of zeros, which fails because ScaledTo75 never gives
        // less than 1.
        EXPECT_EQ(tables[0][k], ScaledTo75(kLuminance[k])) << "luminance " << k;
        EXPECT_EQ(tables[1][k], ScaledTo75(kChrominance[k])) << "chrominance " << k;
    }
}

TEST_P(JpegStreamTest, CodesWithTheStandardHuffmanTables) {
    std::map<std::pair<int, int>, HuffmanTable> tables;
    for (const auto& dht : With(0xC4)) {
        std::size_t i = 0;
        while (i < dht.body.size()) {
            HuffmanTable t;
            int count = 0;
            // emplace_back returns the element just added, so each length count is stored and
            // summed in one step.
            for (int n = 0; n < 16; ++n)
                count += t.bits.emplace_back(dht.body[i + 1 + n]);
            // A table takes 1 byte for class and id, 16 for the counts and one for each value: 17
            // + 12 = 29 bytes for a standard DC table. The values must fit before they are copied.
            ASSERT_LE(i + 17 + count, dht.body.size());
            t.values.assign(dht.body.begin() + i + 17, dht.body.begin() + i + 17 + count);
            // The high four bits are the class and the low four the id, so 0x11 becomes the key
            // (1, 1).
            tables[{dht.body[i] >> 4, dht.body[i] & 15}] = t;
            i += 17 + count;
        }
    }
    const auto standard = StandardHuffmanTables();
    // With equal counts, an unexpected table means a standard one is missing; its lookup below
    // then yields an empty table and fails.
    ASSERT_EQ(tables.size(), standard.size());
    for (const auto& [key, table] : standard) {
        EXPECT_EQ(tables[key].bits, table.bits) << key.first << "/" << key.second;
        EXPECT_EQ(tables[key].values, table.values) << key.first << "/" << key.second;
    }
}

TEST_P(JpegStreamTest, ScansAllThreeComponentsAtOnceWithoutRestartMarkers) {
    const auto sos = With(0xDA);
    ASSERT_EQ(sos.size(), 1u);
    // Y codes with DC and AC tables 0, Cb and Cr with tables 1 (0x11). The closing 0, 63, 0 covers
    // all coefficients in one pass, as a baseline scan must.
    const std::vector<std::uint8_t> header{3, 1, 0x00, 2, 0x11, 3, 0x11, 0, 63, 0};
    EXPECT_EQ(std::vector<std::uint8_t>(sos[0].body.begin(), sos[0].body.end()), header);
    // The scan ends only at EOI: SplitJpeg stops at the first marker, which would be an RSTn.
    EXPECT_TRUE(layout.endsWithEoi);
}

// The picture's name becomes part of the test's name, so names in kPictureRows must be unique and
// hold only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Pictures, JpegStreamTest, testing::ValuesIn(kPictureRows),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(EmbeddedPicturesTest, HoldsTheThirteenInWindowOrder) {
    const auto pictures = EmbeddedPictures();
    // Must stop here on a mismatch, since the loop indexes both lists by the same i.
    ASSERT_EQ(pictures.size(), kPictureRows.size());
    for (std::size_t i = 0; i < pictures.size(); ++i)
        EXPECT_EQ(pictures[i].name, kPictureRows[i].name);
    // A name outside the table must throw, not return empty bytes.
    EXPECT_THROW(EmbeddedPictureBytes("sphere"), std::out_of_range);
}

}  // namespace
