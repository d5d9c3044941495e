#pragma once
// The pictures of the windows, each drawn from scratch with QPainter.
#include <QImage>

// The water-balance block diagram of the Figure tab (720 x 450): the four
// reservoirs and the flows between them, labelled with the input symbols.
QImage DrawWaterBalanceFigure();

// The logo of the Intro tab (120 x 120): water and land, soil and plant.
QImage DrawLogo();

// The cartoon shown on the Output tab while nothing is loaded (260 x 200).
QImage DrawOutputCartoon();

// The cartoon shown on the Graphics tab while no graph is drawn (260 x 200).
QImage DrawGraphicsCartoon();
