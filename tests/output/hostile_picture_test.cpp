// A JPEG whose header declares a huge picture is refused from its header
// alone, before anything is allocated or decoded, in the form of the other
// pictures that cannot be opened, one in several scans (progressive)
// counting the coefficient buffers its decoding holds; and the bounds
// themselves.
#include <string>

#include <QBuffer>
#include <QImage>
#include <QImageWriter>

#include <gtest/gtest.h>

#include "platform/qt/graph_picture.h"
#include "platform/qt/jpeg_decoder.h"
#include "tests/output/hostile_jpeg.h"
#include "tests/support/libjpeg_pictures.h"
#include "tests/support/temp_folder.h"

namespace {

// How a picture's scans are stored.
enum class Scans { Baseline, Progressive, OneAComponent };

// A valid JPEG of 8 x 8 pixels, as Qt writes one, baseline or progressive;
// libjpeg makes the one in a scan a component.
std::string SmallJpeg(Scans scans = Scans::Baseline) {
    if (scans == Scans::OneAComponent) return ScanPerComponentJpeg();
    QImage picture(8, 8, QImage::Format_RGB888);
    picture.fill(Qt::darkCyan);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "JPG");
    writer.setProgressiveScanWrite(scans == Scans::Progressive);
    EXPECT_TRUE(writer.write(picture)) << writer.errorString().toStdString();
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

QByteArray Bytes(const std::string& s) { return QByteArray(s.data(), static_cast<qsizetype>(s.size())); }

struct HugeCase {
    const char* name;
    unsigned width, height;
    const char* reason;
    Scans scans = Scans::Baseline;
    bool forItsBuffers = false;  // its size alone is within the bounds
};

void PrintTo(const HugeCase& c, std::ostream* os) { *os << c.name; }

class HostileJpeg : public ::testing::TestWithParam<HugeCase> {};

TEST_P(HostileJpeg, IsRefusedFromItsHeaderAlone) {
    const HugeCase& c = GetParam();
    const std::string hostile = JpegDeclaring(SmallJpeg(c.scans), c.width, c.height);
    ASSERT_FALSE(hostile.empty());
    ASSERT_LT(hostile.size(), 1000u);

    // The header reader sees the declared size ...
    unsigned width = 0, height = 0;
    std::string reason;
    ASSERT_TRUE(ReadJpegSize(Bytes(hostile), width, height, reason)) << reason;
    EXPECT_EQ(width, c.width);
    EXPECT_EQ(height, c.height);
    EXPECT_EQ(PictureSizeRefusal(width, height), c.forItsBuffers ? "" : c.reason);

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
                 "its header declares 9000 x 9000 pixels, which would take more than 128 MB of memory"},
        // 81 MB of pixels and, at Qt's sampling, 61 MB of coefficients or more.
        HugeCase{"progressive_too_much_memory", 4500, 4500,
                 "its header declares a progressive picture of 4500 x 4500 pixels, which would take more than 128 "
                 "MB of memory",
                 Scans::Progressive, true},
        HugeCase{"progressive_too_long", 10001, 8, "its header declares 10001 x 8 pixels, more than 10000 pixels a side",
                 Scans::Progressive},
        HugeCase{"scan_a_component_too_much_memory", 4500, 4500,
                 "its header declares 4500 x 4500 pixels in several scans, which would take more than 128 MB of "
                 "memory",
                 Scans::OneAComponent, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PictureSizeBounds, FarBeyondAGraphAndWithinAFixedMemory) {
    EXPECT_EQ(PictureSizeRefusal(747, 447), "");
    EXPECT_EQ(PictureSizeRefusal(10000, 1), "");
    // 128 MB at 4 bytes a pixel: 10000 x 3355 fits, one more row does not.
    EXPECT_EQ(PictureSizeRefusal(10000, 3355), "");
    EXPECT_NE(PictureSizeRefusal(10000, 3356), "");
    EXPECT_NE(PictureSizeRefusal(1, 10001), "");
    // A valid picture within the bounds still decodes, whatever its scans.
    for (Scans scans : {Scans::Baseline, Scans::Progressive, Scans::OneAComponent}) {
        QImage image;
        std::string reason;
        EXPECT_TRUE(DecodeJpegBytes(Bytes(SmallJpeg(scans)), image, reason)) << reason;
        EXPECT_EQ(image.size(), QSize(8, 8));
    }
}

// A picture in several scans counts its coefficient buffers with its pixels
// (4 bytes each) against the same 128 MB; the sides' bound comes first.
TEST(PictureSizeBounds, BuffersOfAPictureInSeveralScansCount) {
    struct Case {
        unsigned width, height;
        unsigned long long buffers;
        bool progressive;
        const char* reason;
    };
    const Case cases[] = {
        // 64 MB of pixels; 4:2:0 buffers (48 MB) fit, 4:4:4 ones (96 MB) do not.
        {4000, 4000, 48000000, true, ""},
        {4000, 4000, 96000000, true,
         "its header declares a progressive picture of 4000 x 4000 pixels, which would take more than 128 MB of "
         "memory"},
        {4000, 4000, 96000000, false,
         "its header declares 4000 x 4000 pixels in several scans, which would take more than 128 MB of memory"},
        // Exactly 128 MB fits, one byte more does not.
        {4096, 4096, 64ULL << 20, true, ""},
        {4096, 4096, (64ULL << 20) + 1, true,
         "its header declares a progressive picture of 4096 x 4096 pixels, which would take more than 128 MB of "
         "memory"},
        {10001, 8, 0, true, "its header declares 10001 x 8 pixels, more than 10000 pixels a side"},
        {9000, 9000, 0, true, "its header declares 9000 x 9000 pixels, which would take more than 128 MB of memory"},
        {8, 8, ~0ULL, true,
         "its header declares a progressive picture of 8 x 8 pixels, which would take more than 128 MB of memory"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height) + ", " + std::to_string(c.buffers));
        EXPECT_EQ(PictureScansRefusal(c.width, c.height, c.buffers, c.progressive), c.reason);
    }
}

}  // namespace
