// Every architecture decodes and draws each picture to the very same pixels: fingerprints of the
// decoded bitmaps and of the drawings in their boxes, at one and at 1.25 device pixels per pixel,
// as they are on x86-64. The other architectures (big-endian s390x, ARM's NEON libjpeg, i386's
// x87) meet them in the cross tests (tools/cross-test.sh).
//
// After a deliberate change of the pictures (the generator in tools/picture_drawing), the
// failures print the new fingerprints to write here.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "figure_picture.h"
#include "picture_table.h"

namespace {

// FNV-1a over the size and the pixels.
std::uint64_t Fingerprint(const RgbBitmap& bitmap) {
    std::uint64_t hash = 0xCBF29CE484222325;
    const auto add = [&](std::uint8_t byte) { hash = (hash ^ byte) * 0x100000001B3; };
    for (const int side : {bitmap.size.width, bitmap.size.height})
        for (int shift = 0; shift < 32; shift += 8)
            add(static_cast<std::uint8_t>(side >> shift));
    for (const std::uint8_t byte : bitmap.pixels)
        add(byte);
    return hash;
}

struct Fingerprints {
    std::string_view name;
    std::uint64_t decoded, drawn, drawnAt125;
};

constexpr Fingerprints kFingerprints[] = {
    {"kvadrat", 0x12D747FDAE42DA8F, 0x9A9A632798D4F2D2, 0x21769E3759A6972E},
    {"krug", 0x55821B5D7E880D22, 0x5F63CBF3653B5DE2, 0x2771CD2B10C33ED3},
    {"para", 0x1534A9C5DFB12815, 0x3B2589685DCB535F, 0xAC5EA6EC36FFF9CC},
    {"paral", 0x44948048A5EDFF9A, 0xF23DA3327BDD7CA5, 0x86BA71C4DC949DE3},
    {"piramid", 0x585E07470C65E3AC, 0x9D34097A1CB26292, 0x8A67C8571D300036},
    {"primo", 0x2A78DACB7E46B557, 0x5D7C36025E23ADAF, 0x458B8C525461C730},
    {"romb", 0xDEFF92F942679190, 0x62E97555CB9C291F, 0x93D4359EF6D9A426},
    {"piramid2", 0x1654D468400A9E18, 0x9A965F16566AA5A3, 0x7F47CE33183D7C3F},
    {"tra", 0x9CE2A7267850705F, 0x20C4AB59E3D1478B, 0x90661D71398C8BDB},
    {"tri", 0x84BDD78F4F67EC2, 0x7FCC917FFE9D319D, 0x7D76CC98D2875BE1},
    {"cil", 0x7531797FFB707EB8, 0x64E2A267BC84C2D4, 0x1FC7EB3E5DEA04E2},
    {"kub", 0x79145C12596C761B, 0x51BE6AA3E2B4671D, 0xD54899B07785E381},
    {"okta", 0x8247120D977B9BB1, 0x314F552D092F73F9, 0x124C01B738754FDA},
};

class SamePixelsTest : public testing::TestWithParam<PictureRow> {};

TEST_P(SamePixelsTest, DecodedAndDrawnAsOnX86) {
    const PictureRow& row = GetParam();
    const Fingerprints* expected = nullptr;
    for (const Fingerprints& f : kFingerprints)
        if (f.name == row.name) expected = &f;
    ASSERT_NE(expected, nullptr) << row.name;
    FigurePicture picture(row.name);
    const PictureSize scaled{row.box.width * 5 / 4, row.box.height * 5 / 4};
    const Fingerprints actual{row.name, Fingerprint(picture.Bitmap()),
                              Fingerprint(picture.Draw(row.box)),
                              Fingerprint(picture.Draw(scaled))};
    EXPECT_TRUE(actual.decoded == expected->decoded && actual.drawn == expected->drawn &&
                actual.drawnAt125 == expected->drawnAt125)
        << std::hex << std::uppercase << "now: {\"" << row.name << "\", 0x" << actual.decoded
        << ", 0x" << actual.drawn << ", 0x" << actual.drawnAt125 << "},";
}

INSTANTIATE_TEST_SUITE_P(Pictures, SamePixelsTest, testing::ValuesIn(kPictureRows),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
