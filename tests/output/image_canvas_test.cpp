// The canvas on an image: half-open rectangles, lines without their end
// pixel, wide and dotted pens, texts on a box of the brush colour in the one
// fixed face, and pictures on disk by extension.
#include <QFontInfo>
#include <QImage>

#include <gtest/gtest.h>

#include "platform/qt/graph_picture.h"
#include "platform/qt/image_canvas.h"
#include "tests/support/temp_folder.h"

namespace {

// The box colour behind texts; its QRgb form is spelled out again where the test checks the
// pixels.
constexpr Colour kGround{250, 255, 245};
const QRgb kWhite = qRgb(255, 255, 255);

// A new canvas is opaque RGB filled white, so a white pixel in the later tests means untouched;
// the far corner is checked at width - 1, height - 1.
TEST(ImageCanvas, FreshPictureIsWhiteAndOfTheGraphSize) {
    ImageCanvas c(747, 447);
    EXPECT_EQ(c.Image().size(), QSize(747, 447));
    EXPECT_FALSE(c.Image().hasAlphaChannel());
    EXPECT_EQ(c.Image().pixel(0, 0), kWhite);
    EXPECT_EQ(c.Image().pixel(746, 446), kWhite);
}

TEST(ImageCanvas, RectanglesLeaveOutTheirRightAndBottomEdges) {
    ImageCanvas c(20, 20);
    c.SetBrushColour(kRed);
    // Arguments are left, top, right, bottom, with right and bottom left out: (2, 3, 5, 7) paints
    // x 2 to 4 and y 3 to 6, so (4, 6) is red while (5, 6) and (4, 7) stay white.
    c.FillRect(2, 3, 5, 7);
    EXPECT_EQ(c.Image().pixel(2, 3), qRgb(255, 0, 0));
    EXPECT_EQ(c.Image().pixel(4, 6), qRgb(255, 0, 0));
    EXPECT_EQ(c.Image().pixel(5, 6), kWhite);
    EXPECT_EQ(c.Image().pixel(4, 7), kWhite);
    // Empty and reversed rectangles paint nothing; one past the picture is cut.
    c.SetBrushColour(kBlue);
    // Zero width, left equal to right: nothing is painted.
    c.FillRect(10, 10, 10, 15);
    // Bottom above top: nothing is painted, rather than the rectangle being swapped round.
    c.FillRect(10, 15, 12, 10);
    EXPECT_EQ(c.Image().pixel(10, 12), kWhite);
    // Spans x -5 to 99 and y -5 to 0, clipped to the 20 x 20 picture, so only row 0 turns blue, up
    // to its last pixel x 19.
    c.FillRect(-5, -5, 100, 1);
    EXPECT_EQ(c.Image().pixel(19, 0), qRgb(0, 0, 255));
}

TEST(ImageCanvas, LinesLeaveOutTheirEndPixel) {
    ImageCanvas c(20, 20);
    c.SetPenColour(kBlue);
    c.MoveTo({2, 5});
    // From (2, 5) to (8, 5): x 2 to 7 are painted and x 8 is left out, while a one-pixel pen
    // leaves the rows above and below white.
    c.LineTo({8, 5});
    EXPECT_EQ(c.Image().pixel(2, 5), qRgb(0, 0, 255));
    EXPECT_EQ(c.Image().pixel(7, 5), qRgb(0, 0, 255));
    EXPECT_EQ(c.Image().pixel(8, 5), kWhite);
    EXPECT_EQ(c.Image().pixel(5, 4), kWhite);
    EXPECT_EQ(c.Image().pixel(5, 6), kWhite);
}

TEST(ImageCanvas, WidePenCoversThePixelBeforeTheLine) {
    ImageCanvas c(20, 20);
    c.SetPenColour(kBlue);
    // At width 2 the line covers row 4 as well as row 5 but never row 6: the extra pixel goes
    // before the line, not after it.
    c.SetPenWidth(2);
    c.MoveTo({2, 5});
    c.LineTo({8, 5});
    EXPECT_EQ(c.Image().pixel(5, 5), qRgb(0, 0, 255));
    EXPECT_EQ(c.Image().pixel(5, 4), qRgb(0, 0, 255));
    EXPECT_EQ(c.Image().pixel(5, 6), kWhite);
}

TEST(ImageCanvas, DottedPenPaintsEveryOtherPixelOneWide) {
    ImageCanvas c(20, 20);
    c.SetPenColour(kBlue);
    c.SetPenWidth(2);
    // Dotted wins over the width: only row 5 is painted, and row 4 stays white even though the
    // width is 2.
    c.SetPenStyle(PenStyle::Dotted);
    c.MoveTo({0, 5});
    c.LineTo({10, 5});
    // Pixel x is white exactly when x is odd, for x from 0 to 9; the end pixel at x 10 is not
    // checked.
    for (int x = 0; x < 10; ++x) EXPECT_EQ(c.Image().pixel(x, 5) == kWhite, x % 2 == 1) << x;
    EXPECT_EQ(c.Image().pixel(0, 4), kWhite);
}

TEST(ImageCanvas, TextStandsOnABoxOfTheBrushColour) {
    ImageCanvas c(200, 50);
    c.SetBrushColour(kGround);
    c.SetFontColour(kRed);
    c.SetFontBold(true);
    // Measured in the bold face set just before; the box drawn below must match these sizes
    // exactly.
    const std::int32_t w = c.TextWidth("Year");
    const std::int32_t h = c.TextHeight("Year");
    EXPECT_GT(w, 15);
    EXPECT_EQ(h, 13);
    // The box reaches w pixels right and h pixels down from the text origin: its far corner (10 +
    // w - 1, 10 + h - 1) is ground colour, and one pixel past either edge stays white.
    c.TextOut({10, 10}, "Year");
    const QRgb ground = qRgb(250, 255, 245);
    EXPECT_EQ(c.Image().pixel(10, 10), ground);
    EXPECT_EQ(c.Image().pixel(10 + w - 1, 10 + h - 1), ground);
    EXPECT_EQ(c.Image().pixel(10 + w, 10), kWhite);
    EXPECT_EQ(c.Image().pixel(10, 10 + h), kWhite);
    int ink = 0;
    for (int y = 10; y < 10 + h; ++y)
        for (int x = 10; x < 10 + w; ++x)
            if (c.Image().pixel(x, y) == qRgb(255, 0, 0)) ++ink;
    // More than twenty red pixels inside the box show that glyphs were drawn, without fixing their
    // shapes.
    EXPECT_GT(ink, 20);
    // Bold texts are wider than regular ones.
    c.SetFontBold(false);
    EXPECT_LT(c.TextWidth("Year"), w);
}

// QFontInfo reports the face actually resolved, so this fails if Qt substitutes another face for a
// missing one.
TEST(ImageCanvas, TheFaceIsTheInstalledDejaVuSans) {
    EXPECT_EQ(QFontInfo(GraphFont(true)).family().toStdString(), "DejaVu Sans");
    EXPECT_EQ(QFontInfo(GraphFont(false)).pixelSize(), 11);
}

TEST(GraphPicture, SavedBitmapIs24BitsAndLoadsBackPixelForPixel) {
    TempFolder tmp;
    ImageCanvas c(31, 17);
    c.SetBrushColour(kRed);
    c.FillRect(3, 3, 9, 9);
    std::string error;
    ASSERT_TRUE(SaveGraphBitmap(c.Image(), tmp.File("p.bmp"), error)) << error;
    const std::string bytes = tmp.Read("p.bmp");
    ASSERT_GT(bytes.size(), 54u);
    EXPECT_EQ(bytes.substr(0, 2), "BM");
    // A Windows bitmap's 14-byte file header and 40-byte info header make the 54 bytes; offset 28
    // holds the bits per pixel.
    EXPECT_EQ(static_cast<unsigned char>(bytes[28]), 24);
    QImage back;
    ASSERT_TRUE(LoadGraphPicture(tmp.File("p.bmp"), back, error)) << error;
    // Whatever format it loads in, converted to RGB32 it must equal the canvas picture pixel for
    // pixel.
    EXPECT_EQ(back.convertToFormat(QImage::Format_RGB32), c.Image());
}

// The alpha channel is dropped on saving: the file still has 24 bits a pixel.
TEST(GraphPicture, PicturesWithAlphaAreSavedAs24Bits) {
    TempFolder tmp;
    QImage alpha(5, 5, QImage::Format_ARGB32);
    alpha.fill(qRgba(10, 20, 30, 255));
    std::string error;
    ASSERT_TRUE(SaveGraphBitmap(alpha, tmp.File("a.bmp"), error)) << error;
    EXPECT_EQ(static_cast<unsigned char>(tmp.Read("a.bmp")[28]), 24);
}

TEST(GraphPicture, NoPictureIsRefused) {
    TempFolder tmp;
    std::string error;
    // A null image is refused, and no file is created for it.
    EXPECT_FALSE(SaveGraphBitmap(QImage(), tmp.File("n.bmp"), error));
    EXPECT_FALSE(std::filesystem::exists(tmp.File("n.bmp")));
}

TEST(GraphPicture, UnknownExtensionsAndEmptyBitmapsAreRefused) {
    TempFolder tmp;
    tmp.Write("x.gif", "GIF89a");
    tmp.Write("empty.bmp", "");
    QImage held(2, 2, QImage::Format_RGB32);
    held.fill(Qt::green);
    std::string error;
    // Format errors put the list of pictures that open after the reason.
    EXPECT_FALSE(LoadGraphPicture(tmp.File("x.gif"), held, error));
    EXPECT_EQ(error, "The picture \"" + tmp.File("x.gif") +
                         "\" could not be opened: unknown picture file extension (.gif)."
                         " The pictures that open are Windows bitmaps (.bmp) and JPEG pictures (.jpg, .jpeg).");
    EXPECT_FALSE(LoadGraphPicture(tmp.File("empty.bmp"), held, error));
    EXPECT_EQ(error, "The picture \"" + tmp.File("empty.bmp") + "\" could not be opened: bitmap image is not valid."
                     " The pictures that open are Windows bitmaps (.bmp) and JPEG pictures (.jpg, .jpeg).");
    // The held picture stays green through both refusals.
    EXPECT_EQ(held.pixel(0, 0), qRgb(0, 255, 0));
}

TEST(GraphPicture, CutBitmapsAndJpegPicturesFailInOneForm) {
    TempFolder tmp;
    ImageCanvas c(747, 447);
    std::string error;
    // 747 x 447 at 24 bits: each row of 2241 bytes is padded to 2244, and 2244 x 447 = 1003068
    // bytes of pixels; a cut at 500000 leaves 500000 - 54 = 499946 of them.
    ASSERT_TRUE(SaveGraphBitmap(c.Image(), tmp.File("whole.bmp"), error)) << error;
    const std::string whole = tmp.Read("whole.bmp");
    QImage held(2, 2, QImage::Format_RGB32);
    held.fill(Qt::green);
    tmp.Write("cut.bmp", whole.substr(0, 500000));
    EXPECT_FALSE(LoadGraphPicture(tmp.File("cut.bmp"), held, error));
    EXPECT_EQ(error, "The picture \"" + tmp.File("cut.bmp") +
                         "\" could not be opened: bitmap image is cut short, its pixel data hold 499946 of the "
                         "1003068 bytes its header declares.");
    // Only start of image and an APP0 marker, so the reason comes from the JPEG reader; only its
    // form is checked, the prefix and a non-empty reason.
    tmp.Write("cut.jpg", std::string("\xff\xd8\xff\xe0", 4));
    EXPECT_FALSE(LoadGraphPicture(tmp.File("cut.jpg"), held, error));
    const std::string jpegStart = "The picture \"" + tmp.File("cut.jpg") + "\" could not be opened: ";
    EXPECT_EQ(error.rfind(jpegStart, 0), 0u) << error;
    EXPECT_GT(error.size(), jpegStart.size());
    // libjpeg's own reason in the same form: one colon, a full stop.
    tmp.Write("text.jpg", "this is no JPEG");
    // 0x74 and 0x68 are the first two bytes of that text.
    EXPECT_FALSE(LoadGraphPicture(tmp.File("text.jpg"), held, error));
    EXPECT_EQ(error, "The picture \"" + tmp.File("text.jpg") +
                         "\" could not be opened: not a JPEG file, starts with 0x74 0x68."
                         " The pictures that open are Windows bitmaps (.bmp) and JPEG pictures (.jpg, .jpeg).");
    // A file that was never written gives the plain not-found reason, without the list of formats.
    EXPECT_FALSE(LoadGraphPicture(tmp.File("none.jpg"), held, error));
    EXPECT_EQ(error, "The picture \"" + tmp.File("none.jpg") + "\" could not be opened: file not found.");
    EXPECT_EQ(held.pixel(0, 0), qRgb(0, 255, 0));
    // The whole bitmap still opens.
    EXPECT_TRUE(LoadGraphPicture(tmp.File("whole.bmp"), held, error)) << error;
}

}  // namespace
