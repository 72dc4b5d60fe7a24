#pragma once
// The print command of every chart window.
#include <QString>
#include <optional>

class QWidget;
namespace chart { class Chart; }

// The copy count typed for a print: a blank answer, or one with anything but the digits 0 to 9,
// is one copy; digits that do not fit a whole number give none.
std::optional<int> CopieDaStampare(const QString& answer);

// Asks whether to print and how many copies, presets that count in the print dialog, and prints
// the chart once per copy the dialog holds, on landscape pages. A count of 0 prints nothing; a
// print that fails after the dialog gives the print error notice.
void StampaGrafico(QWidget* owner, const chart::Chart& chart);
