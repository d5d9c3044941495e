// The bitmap header checked against the file's length: whole bitmaps of each
// layout pass, every cut through the header or the pixel data is refused
// with its reason, and bytes that are no bitmap are left to the decoder.
#include <cstdint>
#include <string>

#include <gtest/gtest.h>

#include "platform/core/bitmap_header.h"

namespace {

void Put(std::string& b, std::size_t at, std::uint32_t v, int bytes) {
    for (int k = 0; k < bytes; ++k) b[at + static_cast<std::size_t>(k)] = static_cast<char>((v >> (8 * k)) & 0xff);
}

// A bitmap of the 40-byte layout: `width` x `height` (negative: top-down)
// at `bits` per pixel, with `palette` bytes of colours before the pixels.
std::string Bitmap(std::int32_t width, std::int32_t height, int bits, std::uint32_t palette = 0,
                   std::uint32_t compression = 0, std::uint32_t declared = 0) {
    const std::uint32_t row = (static_cast<std::uint32_t>(width) * static_cast<std::uint32_t>(bits) + 31) / 32 * 4;
    const std::uint32_t rows = static_cast<std::uint32_t>(height < 0 ? -height : height);
    const std::uint32_t pixels = compression == 0 ? row * rows : declared;
    std::string b(54 + palette + pixels, '\0');
    b[0] = 'B';
    b[1] = 'M';
    Put(b, 2, static_cast<std::uint32_t>(b.size()), 4);
    Put(b, 10, 54 + palette, 4);
    Put(b, 14, 40, 4);
    Put(b, 18, static_cast<std::uint32_t>(width), 4);
    Put(b, 22, static_cast<std::uint32_t>(height), 4);
    Put(b, 26, 1, 2);
    Put(b, 28, static_cast<std::uint32_t>(bits), 2);
    Put(b, 30, compression, 4);
    Put(b, 34, declared, 4);
    return b;
}

TEST(BitmapHeader, WholeBitmapsOfEachLayoutPass) {
    std::string reason;
    EXPECT_FALSE(BitmapCutShort(Bitmap(747, 447, 24), reason)) << reason;
    EXPECT_FALSE(BitmapCutShort(Bitmap(5, -3, 24), reason)) << reason;  // top-down rows
    EXPECT_FALSE(BitmapCutShort(Bitmap(9, 4, 8, 1024), reason)) << reason;
    EXPECT_FALSE(BitmapCutShort(Bitmap(31, 2, 1, 8), reason)) << reason;
    EXPECT_FALSE(BitmapCutShort(Bitmap(9, 4, 8, 1024, 1, 60), reason)) << reason;  // run lengths, 60 bytes
    EXPECT_FALSE(BitmapCutShort(Bitmap(9, 4, 24) + "trailing", reason)) << reason;
    // The oldest layout: a 12-byte header, 16-bit width and height.
    std::string core(14 + 12 + 16, '\0');  // two rows of 8 bytes
    core[0] = 'B';
    core[1] = 'M';
    Put(core, 10, 26, 4);
    Put(core, 14, 12, 4);
    Put(core, 18, 2, 2);
    Put(core, 20, 2, 2);
    Put(core, 22, 1, 2);
    Put(core, 24, 24, 2);
    EXPECT_FALSE(BitmapCutShort(core, reason)) << reason;
    EXPECT_TRUE(BitmapCutShort(core.substr(0, core.size() - 1), reason));
}

TEST(BitmapHeader, EveryCutIsRefusedWithItsReason) {
    // The graph's picture: 747 x 447 at 24 bits, 1,003,122 bytes.
    const std::string whole = Bitmap(747, 447, 24);
    ASSERT_EQ(whole.size(), 1003122u);
    struct Cut {
        std::size_t keep;
        const char* reason;
    };
    const Cut cuts[] = {
        {500000, "Bitmap image is cut short: its pixel data hold 499946 of the 1003068 bytes its header declares"},
        {2000, "Bitmap image is cut short: its pixel data hold 1946 of the 1003068 bytes its header declares"},
        {60, "Bitmap image is cut short: its pixel data hold 6 of the 1003068 bytes its header declares"},
        {54, "Bitmap image is cut short: its pixel data hold 0 of the 1003068 bytes its header declares"},
        {1003121, "Bitmap image is cut short: its pixel data hold 1003067 of the 1003068 bytes its header declares"},
        {40, "Bitmap image is cut short: its header is incomplete"},
        {10, "Bitmap image is cut short: its header is incomplete"},
    };
    for (const Cut& c : cuts) {
        std::string reason;
        EXPECT_TRUE(BitmapCutShort(whole.substr(0, c.keep), reason)) << c.keep;
        EXPECT_EQ(reason, c.reason) << c.keep;
    }
    // Pixel data said to start beyond the end, run lengths longer than the file, a picture no file holds.
    std::string reason;
    std::string beyond = Bitmap(2, 2, 24);
    Put(beyond, 10, 1000, 4);
    EXPECT_TRUE(BitmapCutShort(beyond, reason));
    EXPECT_TRUE(BitmapCutShort(Bitmap(9, 4, 8, 1024, 1, 60).substr(0, 54 + 1024 + 59), reason));
    std::string huge = Bitmap(1, 1, 32);
    Put(huge, 18, 0x7fffffff, 4);
    Put(huge, 22, 0x7fffffff, 4);
    EXPECT_TRUE(BitmapCutShort(huge, reason));
    EXPECT_EQ(reason, "Bitmap image is not valid: its header declares a picture larger than any file");
}

TEST(BitmapHeader, BytesThatAreNoBitmapAreLeftToTheDecoder) {
    std::string reason;
    EXPECT_FALSE(BitmapCutShort("", reason));
    EXPECT_FALSE(BitmapCutShort("this is no bitmap", reason));
    EXPECT_FALSE(BitmapCutShort(std::string("\xff\xd8\xff", 3), reason));
    std::string unknown = Bitmap(2, 2, 24);
    Put(unknown, 14, 20, 4);  // no header of 20 bytes exists
    EXPECT_FALSE(BitmapCutShort(unknown, reason));
    EXPECT_EQ(reason, "");
}

}  // namespace
