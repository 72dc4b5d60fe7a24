#pragma once
// The totals of a quote or a receipt: the sum of its row amounts, the stamp duty added and the
// advance payments subtracted give the amount due. No VAT, no quantities, no discounts.
#include <QString>
#include <QStringList>

// The texts the totals leave in the window.
struct TotaliDocumento {
    QString totCorrispettivi;
    QString acconti;   // "0,00" when it was blank, otherwise as it was
    QString tassa;
    QString totale;
};

// From the thirty row amounts, the advance payments and the stamp duty as the window shows them
// (a blank amount counts as zero). A text that is not a number gives "0,00" in the three totals.
TotaliDocumento CalcolaTotali(const QStringList& prezzi, const QString& acconti, const QString& tassa);
