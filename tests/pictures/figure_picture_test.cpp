// A picture reads only its header when made, decodes on its first drawing and never again,
// and a damaged stream gives a JpegError naming the picture instead of ending the process.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "embedded_pictures.h"
#include "figure_picture.h"
#include "jpeg_decoder.h"
#include "picture_fitting.h"

namespace {

TEST(FigurePictureTest, ReadsTheSizeWithoutDecoding) {
    const long before = FigurePicture::TotalDecodeCount();
    FigurePicture picture("krug");
    EXPECT_EQ(picture.Size(), (PictureSize{186, 173}));
    EXPECT_FALSE(picture.IsDecoded());
    EXPECT_EQ(picture.DecodeCount(), 0);
    EXPECT_EQ(FigurePicture::TotalDecodeCount(), before);
}

TEST(FigurePictureTest, DecodesOnceOnTheFirstDrawingAndKeepsTheBitmap) {
    FigurePicture picture("tri");
    const RgbBitmap first = picture.Draw({121, 121});
    EXPECT_EQ(first.size, (PictureSize{115, 121}));
    EXPECT_TRUE(picture.IsDecoded());
    const std::uint8_t* kept = picture.Bitmap().pixels.data();
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(picture.Draw({121, 121}).pixels, first.pixels);
    EXPECT_EQ(picture.Bitmap().pixels.data(), kept);
    EXPECT_EQ(picture.DecodeCount(), 1);
}

TEST(FigurePictureTest, OnlyDrawnPicturesAreDecoded) {
    const long before = FigurePicture::TotalDecodeCount();
    std::vector<FigurePicture> all;
    for (const EmbeddedPicture& p : EmbeddedPictures())
        all.emplace_back(p.name);
    all[1].Draw({121, 121});
    all[1].Draw({121, 121});
    all[6].Draw({105, 121});
    for (std::size_t i = 0; i < all.size(); ++i)
        EXPECT_EQ(all[i].DecodeCount(), i == 1 || i == 6 ? 1 : 0) << all[i].Name();
    EXPECT_EQ(FigurePicture::TotalDecodeCount(), before + 2);
}

TEST(FigurePictureTest, DrawingFitsIntoTheBoxFromTheKeptBitmap) {
    FigurePicture picture("krug");
    const RgbBitmap drawn = picture.Draw({121, 121});
    ASSERT_EQ(drawn.size, (PictureSize{121, 112}));
    // Target row 60, column 30 come from source row 60 * 173 / 112 = 92, column 30 * 186 / 121
    // = 46.
    EXPECT_EQ(drawn.At(30, 60), picture.Bitmap().At(46, 92));
}

// A window with twice the pixels asks for its box in device pixels: the picture is fitted from
// the decoded bitmap (here at its own size, never enlarged), kept per size, and decoded once.
TEST(FigurePictureTest, KeepsOneFittedCopyPerDeviceSizeFromTheDecodedBitmap) {
    FigurePicture picture("krug");
    const RgbBitmap& single = picture.Drawn({121, 121});
    const RgbBitmap& twice = picture.Drawn({242, 242});
    const RgbBitmap& oneAndHalf = picture.Drawn({182, 182});
    EXPECT_EQ(single.size, (PictureSize{121, 112}));
    EXPECT_EQ(twice.size, (PictureSize{186, 173}));
    EXPECT_EQ(twice.pixels, picture.Bitmap().pixels);
    EXPECT_EQ(oneAndHalf.size, (PictureSize{182, 169}));
    EXPECT_EQ(oneAndHalf.pixels, StretchNearest(picture.Bitmap(), {182, 169}).pixels);
    EXPECT_EQ(&picture.Drawn({121, 121}), &single);
    EXPECT_EQ(&picture.Drawn({242, 242}), &twice);
    EXPECT_EQ(single.pixels, picture.Draw({121, 121}).pixels);
    EXPECT_EQ(picture.DecodeCount(), 1);
}

TEST(FigurePictureTest, UnknownNameIsRefused) {
    EXPECT_THROW(FigurePicture("sphere"), std::out_of_range);
}

std::vector<std::uint8_t> Krug() {
    const auto bytes = EmbeddedPictureBytes("krug");
    return {bytes.begin(), bytes.end()};
}

// Krug with its frame header (SOF0) made into `marker` claiming `width` x `height`.
std::vector<std::uint8_t> KrugClaiming(std::uint8_t marker, int width, int height) {
    auto b = Krug();
    for (std::size_t i = 0; i + 8 < b.size(); ++i)
        if (b[i] == 0xFF && b[i + 1] == 0xC0) {
            b[i + 1] = marker;
            b[i + 5] = static_cast<std::uint8_t>(height >> 8);
            b[i + 6] = static_cast<std::uint8_t>(height);
            b[i + 7] = static_cast<std::uint8_t>(width >> 8);
            b[i + 8] = static_cast<std::uint8_t>(width);
            break;
        }
    return b;
}

struct Damage {
    const char* name;
    std::vector<std::uint8_t> (*make)();
    bool headerReadable;  // the damage lies in the image data
    const char* message;  // part of the error text
};

const Damage kDamages[] = {
    {"Empty", [] { return std::vector<std::uint8_t>{}; }, false, "Premature end"},
    {"NotAJpeg", [] { return std::vector<std::uint8_t>(500, 0x42); }, false, "Not a JPEG file"},
    {"CutInTheHeader",
     [] {
         auto b = Krug();
         b.resize(100);
         return b;
     },
     false, "Premature end"},
    {"CutInTheImageData",
     [] {
         auto b = Krug();
         b.resize(b.size() / 2);
         return b;
     },
     true, "Premature end"},
    {"EndMarkerMissing",
     [] {
         auto b = Krug();
         b.resize(b.size() - 2);
         return b;
     },
     true, "Premature end"},
    {"GarbageInTheImageData",
     [] {
         auto b = Krug();
         for (std::size_t i = b.size() / 2; i < b.size() / 2 + 64; ++i)
             b[i] = 0xFF;
         return b;
     },
     true, ""},
    // Noise that libjpeg only warns about ("Corrupt JPEG data"): it would draw a picture.
    {"NoiseInTheImageData",
     [] {
         auto b = Krug();
         std::uint32_t noise = 12345;
         for (std::size_t i = b.size() * 2 / 3; i < b.size() * 2 / 3 + 16; ++i) {
             noise = noise * 1103515245u + 12345u;
             b[i] = static_cast<std::uint8_t>((noise >> 16) % 0xFF);  // never a marker's 0xFF
         }
         return b;
     },
     true, "Corrupt JPEG data"},
    {"ZeroWidth",
     [] {
         auto b = Krug();
         for (std::size_t i = 0; i + 8 < b.size(); ++i)
             if (b[i] == 0xFF && b[i + 1] == 0xC0) {
                 b[i + 7] = 0;
                 b[i + 8] = 0;
                 break;
             }
         return b;
     },
     false, ""},
    // Sizes beyond the limit are refused by the header alone, before anything is allocated for
    // the picture (a progressive one would have libjpeg ask for whole-image buffers first).
    {"ClaimsAHugePicture", [] { return KrugClaiming(0xC0, 60000, 60000); }, false,
     "its size is out of range"},
    {"ClaimsAHugeProgressivePicture", [] { return KrugClaiming(0xC2, 60000, 60000); }, false,
     "its size is out of range"},
    {"OneColumnOverTheLimit", [] { return KrugClaiming(0xC0, kMaxPictureSide + 1, 16); }, false,
     "its size is out of range"},
};

void PrintTo(const Damage& d, std::ostream* out) { *out << d.name; }

class DamagedStreamTest : public testing::TestWithParam<Damage> {};

TEST_P(DamagedStreamTest, GivesAJpegErrorNotACrash) {
    const std::vector<std::uint8_t> bytes = GetParam().make();
    auto decode = [&] {
        FigurePicture picture("krug", bytes);
        picture.Draw({121, 121});
    };
    try {
        decode();
        FAIL() << "no error";
    } catch (const JpegError& error) {
        const std::string text = error.what();
        EXPECT_NE(text.find("Picture \"krug\""), std::string::npos) << text;
        EXPECT_NE(text.find(GetParam().message), std::string::npos) << text;
    }
    if (GetParam().headerReadable) {
        FigurePicture picture("krug", bytes);
        EXPECT_EQ(picture.Size(), (PictureSize{186, 173}));
        EXPECT_THROW(picture.Bitmap(), JpegError);
        EXPECT_FALSE(picture.IsDecoded());
    } else {
        EXPECT_THROW(ReadJpegSize(bytes), JpegError);
    }
}

INSTANTIATE_TEST_SUITE_P(Streams, DamagedStreamTest, testing::ValuesIn(kDamages),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
