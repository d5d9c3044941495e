// A picture of the Output tab after a run, after input errors and with the
// warning window, saved for a look by eye (tests/support/screenshots.h); the test itself checks that the text is painted in the memo.
#include <QImage>
#include <QPixmap>

#include "tests/mainwindow/road_fixture.h"
#include "tests/support/screenshots.h"

namespace {

using OutputPagePictureTest = RoadTest;

// The share of pixels of the memo's viewport that differ from its background.
double InkShare(const QImage& image) {
    const QRgb background = image.pixel(image.width() - 2, image.height() - 2);
    int ink = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != background) ++ink;
    return static_cast<double>(ink) / (image.width() * image.height());
}

void Save(QWidget* widget, const char* name) { SaveShot(widget, name); }

TEST_F(OutputPagePictureTest, ResultTextIsPaintedOnTheOutputTab) {
    OpenInput(Example("rice_and_wells.inp"));
    services.Answer({true});
    SaveRun(Data("picture"));
    ASSERT_EQ(CurrentPage(), MainForm->Output_TabSheet);
    QApplication::processEvents();
    Save(MainForm, "output_tab_after_run");
    Save(WarningForm, "warning_window");
    const QImage memo = MainForm->Output_Memo->viewport()->grab().toImage();
    EXPECT_GT(InkShare(memo), 0.01);
    // The memo sits below the buttons and inside the page.
    const QRect page = MainForm->Output_TabSheet->rect();
    EXPECT_TRUE(page.contains(MainForm->Output_Memo->geometry())) << page.width() << "x" << page.height();
    for (QPushButton* b : {MainForm->OutputFile_Button, MainForm->OutputSymbols_Button}) {
        EXPECT_TRUE(page.contains(b->geometry()));
        EXPECT_FALSE(b->geometry().intersects(MainForm->Output_Memo->geometry()));
    }
}

TEST_F(OutputPagePictureTest, ErrorListIsPaintedOnTheOutputTab) {
    OpenInput(Example("annual_no_drains.inp"));
    MainForm->Edit16_1->setText("0.05");
    services.Answer({true});
    SaveRun(Data("errors"));
    QApplication::processEvents();
    Save(MainForm, "output_tab_input_errors");
    EXPECT_GT(InkShare(MainForm->Output_Memo->viewport()->grab().toImage()), 0.002);
}

TEST_F(OutputPagePictureTest, CartoonWhileNothingIsLoaded) {
    MainForm->PageControl1->setCurrentWidget(MainForm->Output_TabSheet);
    QApplication::processEvents();
    Save(MainForm, "output_tab_empty");
    EXPECT_FALSE(MainForm->SaltImage1->pixmap().isNull());
    EXPECT_TRUE(MainForm->Output_TabSheet->rect().contains(MainForm->SaltImage1->geometry()));
}

}  // namespace
