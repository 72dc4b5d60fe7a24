#pragma once
// The card report of the print and preview dialogs, filled from the card window.
#include "platform/report.h"

#include <QImage>
#include <QMarginsF>

// The report definition: one A4 portrait page with the card 10 mm from the page's origin.
report::Report TesserinoReport();
// Copies the card window's texts and pictures into the report's eleven objects.
void CompilaTesserino(report::Report& rep);
// Where the page's origin lies: the paper corner moved by the left and top margins, in millimetres.
void MarginiTesserino(report::Report& rep, double topMm, double leftMm);
// The picture of the print and preview dialogs: a sheet with the card in its corner.
QImage IllustrazioneTesserino(bool withMargins);
