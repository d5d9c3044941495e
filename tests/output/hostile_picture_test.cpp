// A JPEG whose header declares a huge picture is refused from its header
// alone, before anything is allocated or decoded, in the form of the other
// pictures that cannot be opened; and the bounds themselves.
#include <string>

#include <QBuffer>
#include <QImage>

#include <gtest/gtest.h>

#include "platform/qt/graph_picture.h"
#include "platform/qt/jpeg_decoder.h"
#include "tests/output/hostile_jpeg.h"
#include "tests/support/temp_folder.h"

namespace {

// A valid JPEG of 8 x 8 pixels, as Qt writes one.
std::string SmallJpeg() {
    QImage picture(8, 8, QImage::Format_RGB888);
    picture.fill(Qt::darkCyan);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    EXPECT_TRUE(picture.save(&buffer, "JPG"));
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

QByteArray Bytes(const std::string& s) { return QByteArray(s.data(), static_cast<qsizetype>(s.size())); }

struct HugeCase {
    const char* name;
    unsigned width, height;
    const char* reason;
};

void PrintTo(const HugeCase& c, std::ostream* os) { *os << c.name; }

class HostileJpeg : public ::testing::TestWithParam<HugeCase> {};

TEST_P(HostileJpeg, IsRefusedFromItsHeaderAlone) {
    const HugeCase& c = GetParam();
    const std::string hostile = JpegDeclaring(SmallJpeg(), c.width, c.height);
    ASSERT_FALSE(hostile.empty());
    ASSERT_LT(hostile.size(), 1000u);

    // The header reader sees the declared size ...
    unsigned width = 0, height = 0;
    std::string reason;
    ASSERT_TRUE(ReadJpegSize(Bytes(hostile), width, height, reason)) << reason;
    EXPECT_EQ(width, c.width);
    EXPECT_EQ(height, c.height);
    EXPECT_EQ(PictureSizeRefusal(width, height), c.reason);

    // ... and the decoder gives that refusal, with no picture: it stopped at the header.
    QImage image(2, 2, QImage::Format_RGB888);
    EXPECT_FALSE(DecodeJpegBytes(Bytes(hostile), image, reason));
    EXPECT_EQ(reason, c.reason);
    EXPECT_TRUE(image.isNull());

    // Open graph's message, the picture held unchanged.
    TempFolder tmp;
    tmp.Write("huge.jpg", hostile);
    QImage held(2, 2, QImage::Format_RGB32);
    held.fill(Qt::green);
    std::string error;
    EXPECT_FALSE(LoadGraphPicture(tmp.File("huge.jpg"), held, error));
    EXPECT_EQ(error, "The picture \"" + tmp.File("huge.jpg") + "\" could not be opened: " + c.reason + ".");
    EXPECT_EQ(held.pixel(0, 0), qRgb(0, 255, 0));
}

INSTANTIATE_TEST_SUITE_P(
    Sizes, HostileJpeg,
    ::testing::Values(
        HugeCase{"thirty_thousand_square", 30000, 30000,
                 "its header declares 30000 x 30000 pixels, more than 10000 pixels a side"},
        HugeCase{"sixty_five_thousand_square", 65000, 65000,
                 "its header declares 65000 x 65000 pixels, more than 10000 pixels a side"},
        HugeCase{"one_long_side", 10001, 8, "its header declares 10001 x 8 pixels, more than 10000 pixels a side"},
        HugeCase{"too_much_memory", 9000, 9000,
                 "its header declares 9000 x 9000 pixels, which would take more than 128 MB of memory"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PictureSizeBounds, FarBeyondAGraphAndWithinAFixedMemory) {
    EXPECT_EQ(PictureSizeRefusal(747, 447), "");
    EXPECT_EQ(PictureSizeRefusal(10000, 1), "");
    // 128 MB at 4 bytes a pixel: 10000 x 3355 fits, one more row does not.
    EXPECT_EQ(PictureSizeRefusal(10000, 3355), "");
    EXPECT_NE(PictureSizeRefusal(10000, 3356), "");
    EXPECT_NE(PictureSizeRefusal(1, 10001), "");
    // A valid picture within the bounds still decodes.
    QImage image;
    std::string reason;
    EXPECT_TRUE(DecodeJpegBytes(Bytes(SmallJpeg()), image, reason)) << reason;
    EXPECT_EQ(image.size(), QSize(8, 8));
}

}  // namespace
