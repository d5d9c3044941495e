// The libjpeg decoder: good pictures come back pixel-true in RGB order (CMYK
// and YCCK ones as their inks show), and every kind of bad input (missing,
// empty, not a JPEG, truncated, damaged) comes back as an error with a
// message, never as an exit or a half picture.
#include "platform/qt/jpeg_decoder.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QColor>
#include <QFile>
#include <QImage>
#include <cstdlib>
#include <string>

#include "tests/support/libjpeg_pictures.h"
#include "tests/support/temp_folder.h"

namespace {

// A picture with four coloured quarters and an odd width, so that a swapped
// channel order or a wrong row stride shows up in the decoded pixels.
QImage QuartersPicture() {
    QImage picture(37, 23, QImage::Format_RGB888);
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const bool right = x >= picture.width() / 2;
            const bool lower = y >= picture.height() / 2;
            QColor colour = !lower ? (right ? QColor(220, 30, 30) : QColor(30, 200, 40))
                                   : (right ? QColor(30, 40, 210) : QColor(240, 240, 240));
            picture.setPixelColor(x, y, colour);
        }
    }
    return picture;
}

QByteArray EncodeJpeg(const QImage& picture) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    EXPECT_TRUE(picture.save(&buffer, "JPG", 100));
    return bytes;
}

std::string AsString(const QByteArray& bytes) { return std::string(bytes.constData(), bytes.size()); }

// Compares a decoded pixel with the colour painted there; JPEG is lossy, so
// a few units of difference are expected, a swapped channel is not.
void ExpectNear(const QImage& image, int x, int y, QColor expected) {
    const QColor got = image.pixelColor(x, y);
    EXPECT_NEAR(got.red(), expected.red(), 12) << "at " << x << "," << y;
    EXPECT_NEAR(got.green(), expected.green(), 12) << "at " << x << "," << y;
    EXPECT_NEAR(got.blue(), expected.blue(), 12) << "at " << x << "," << y;
}

void ExpectQuarters(const QImage& image) {
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.format(), QImage::Format_RGB888);
    ASSERT_EQ(image.width(), 37);
    ASSERT_EQ(image.height(), 23);
    ExpectNear(image, 3, 3, QColor(30, 200, 40));
    ExpectNear(image, 33, 3, QColor(220, 30, 30));
    ExpectNear(image, 3, 19, QColor(240, 240, 240));
    ExpectNear(image, 33, 19, QColor(30, 40, 210));
}

}  // namespace

TEST(JpegDecoder, DecodesAGoodFileInRgbOrder) {
    TempFolder folder;
    folder.Write("good.jpg", AsString(EncodeJpeg(QuartersPicture())));
    QImage image;
    std::string error = "stale";
    ASSERT_TRUE(DecodeJpegFile(folder.File("good.jpg"), image, error)) << error;
    EXPECT_TRUE(error.empty());
    ExpectQuarters(image);
}

TEST(JpegDecoder, DecodesTheSameBytesFromMemory) {
    QImage image;
    std::string error;
    ASSERT_TRUE(DecodeJpegData(EncodeJpeg(QuartersPicture()), image, error)) << error;
    ExpectQuarters(image);
}

TEST(JpegDecoder, DecodesAGreyPictureAsRgb) {
    QImage grey = QuartersPicture().convertToFormat(QImage::Format_Grayscale8);
    QImage image;
    std::string error;
    ASSERT_TRUE(DecodeJpegData(EncodeJpeg(grey), image, error)) << error;
    EXPECT_EQ(image.format(), QImage::Format_RGB888);
    const QColor corner = image.pixelColor(3, 3);
    EXPECT_EQ(corner.red(), corner.green());
    EXPECT_EQ(corner.green(), corner.blue());
}

// Four-ink pictures come back as the RGB their inks show, whether libjpeg
// stored them as CMYK or as YCCK, inverted under an Adobe marker or not.
TEST(JpegDecoder, DecodesCmykAndYcckPicturesAsTheirInksShow) {
    struct Case {
        const char* name;
        J_COLOR_SPACE stored;
        bool adobeMarker;
    };
    const Case cases[] = {
        {"CMYK with an Adobe marker", JCS_CMYK, true},
        {"YCCK with an Adobe marker", JCS_YCCK, true},
        {"CMYK without a marker", JCS_CMYK, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string jpeg = InkPatchesJpeg(c.stored, c.adobeMarker);
        ASSERT_FALSE(jpeg.empty());
        QImage image;
        std::string error;
        ASSERT_TRUE(DecodeJpegData(QByteArray(jpeg.data(), static_cast<qsizetype>(jpeg.size())), image, error))
            << error;
        EXPECT_EQ(image.format(), QImage::Format_RGB888);
        ASSERT_EQ(image.width(), static_cast<int>(InkPatches().size()) * kInkPatchWidth + 3);
        ASSERT_EQ(image.height(), kInkPatchHeight);
        for (std::size_t i = 0; i < InkPatches().size(); ++i) {
            const InkPatch& p = InkPatches()[i];
            SCOPED_TRACE(p.name);
            ExpectNear(image, InkPicturePatchCentre(i), kInkPatchHeight / 2, QColor(p.r, p.g, p.b));
        }
        // The odd columns past the last whole block are white too.
        ExpectNear(image, image.width() - 1, kInkPatchHeight / 2, QColor(255, 255, 255));
    }
}

TEST(JpegDecoder, DecodesTheCommittedFigure) {
    const std::string path = std::string(KORVANE_SOURCE_DIR) + "/resources/water_balance.jpg";
    QImage image;
    std::string error;
    ASSERT_TRUE(DecodeJpegFile(path, image, error)) << error;
    EXPECT_GT(image.width(), 100);
    EXPECT_GT(image.height(), 100);
}

TEST(JpegDecoder, MissingFileIsAnErrorNamingTheFile) {
    TempFolder folder;
    QImage image(5, 5, QImage::Format_RGB888);
    std::string error;
    EXPECT_FALSE(DecodeJpegFile(folder.File("absent.jpg"), image, error));
    EXPECT_TRUE(image.isNull());
    EXPECT_NE(error.find("absent.jpg"), std::string::npos) << error;
    EXPECT_NE(error.find("File not found"), std::string::npos) << error;
}

TEST(JpegDecoder, FolderInPlaceOfTheFileIsAnError) {
    TempFolder folder;
    QImage image;
    std::string error;
    EXPECT_FALSE(DecodeJpegFile(folder.Path(), image, error));
    EXPECT_TRUE(image.isNull());
    EXPECT_FALSE(error.empty());
}

// Each kind of bad content, from a file and from memory: an error with a text,
// a null picture, and nothing written to standard error by libjpeg.
TEST(JpegDecoder, BadContentIsAnErrorNotAnExit) {
    const QByteArray good = EncodeJpeg(QuartersPicture());
    QByteArray damaged = good;
    // Overwrite the middle of the compressed data (past the headers) with noise.
    std::srand(7);
    for (int i = damaged.size() / 2; i < damaged.size() - 2; ++i) damaged[i] = char(std::rand() & 0xff);

    struct Case {
        const char* name;
        QByteArray bytes;
    };
    const Case cases[] = {
        {"empty", QByteArray()},
        {"text", QByteArray("Year  Season  Dw\r\n1 1 0.95\r\n")},
        {"bitmap header", QByteArray("BM\x36\x00\x00\x00\x00\x00", 8)},
        {"start marker only", good.left(2)},
        {"cut in the headers", good.left(60)},
        {"cut in the picture data", good.left(good.size() / 2)},
        {"without its end marker", good.left(good.size() - 2)},
        {"noise in the picture data", damaged},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        folder.Write("bad.jpg", AsString(c.bytes));
        QImage image;
        std::string error;
        testing::internal::CaptureStderr();
        const bool fromFile = DecodeJpegFile(folder.File("bad.jpg"), image, error);
        const bool fileNull = image.isNull();
        const std::string fileError = error;
        const bool fromMemory = DecodeJpegData(c.bytes, image, error);
        const std::string printed = testing::internal::GetCapturedStderr();
        EXPECT_FALSE(fromFile);
        EXPECT_TRUE(fileNull);
        EXPECT_NE(fileError.find("could not be read"), std::string::npos) << fileError;
        EXPECT_FALSE(fromMemory);
        EXPECT_TRUE(image.isNull());
        EXPECT_FALSE(error.empty());
        EXPECT_EQ(printed, "");
    }
}

TEST(JpegDecoder, AfterAFailureTheNextGoodPictureDecodes) {
    QImage image;
    std::string error;
    EXPECT_FALSE(DecodeJpegData(QByteArray("not a picture"), image, error));
    ASSERT_TRUE(DecodeJpegData(EncodeJpeg(QuartersPicture()), image, error)) << error;
    ExpectQuarters(image);
}

TEST(JpegDecoder, MissingResourceIsAnError) {
    QImage image;
    std::string error;
    EXPECT_FALSE(DecodeJpegResource(":/korvane/no_such_picture.jpg", image, error));
    EXPECT_TRUE(image.isNull());
    EXPECT_NE(error.find("no_such_picture.jpg"), std::string::npos) << error;
}
