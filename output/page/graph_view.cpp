// See graph: the group in hand drawn on a fresh picture of the Graphics page.
// The drawing works on a copy of the group; the decisions on missing data,
// and on values and labels the graph cannot take, come before anything is
// drawn, so a graph not made leaves the picture, the page and Save graph as
// they were.
#include <QPixmap>

#include "dataset/datamod.h"
#include "mainwindow/main_form.h"
#include "output/core/graph_drawing.h"
#include "output/core/group_in_hand.h"
#include "platform/core/decimal_separator.h"
#include "platform/core/services.h"
#include "platform/qt/image_canvas.h"

void TMainForm::ViewGraph_ButtonClick() {
    GroupReady = true;
    DrawGraph();
    if (!GraphNotMade) {
        SaltImage2->hide();
        PageControl1->setCurrentWidget(Graphics_TabSheet);
    }
    GraphNotMade = false;
}

void TMainForm::DrawGraph() {
    GraphNotMade = false;
    GraphGroup group = CopyGroupInHand(DataMod, SeriesPresent);
    if (!GraphHasData(group)) {
        GraphNotMade = true;
        ShowMessage(kNoGraphDataMessage);
        return;
    }
    // Every drawing on a fresh bitmap, also after a picture of another kind
    // or size was opened.
    ImageCanvas canvas(kGraphWidth, kGraphHeight);
    try {
        DrawGraphPicture(group, GraphScale, canvas, DecimalSeparator());
    } catch (const GraphRefusedError& e) {
        // Refused before anything was drawn: the picture stays as it was.
        GraphNotMade = true;
        ShowMessage(e.what());
        return;
    }
    // Durations of 0 (a group of year 0 only) stay filled in in the group's time frame.
    for (int season = 1; season <= group.Ns; ++season) DataMod.GroupTs[season] = group.Ts[season];

    GraphPicture = canvas.Image();
    GraphPictureOpened = false;
    GraphImage->setPixmap(QPixmap::fromImage(GraphPicture));
    GraphImage->show();
    GraphSave->setEnabled(true);
    ShowSymbolsButton->setEnabled(true);
}
