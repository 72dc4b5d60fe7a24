/*
 * Shows the open courses file as a grid ready for the spreadsheet export. columns reads one
 * TCorsoRec field per column, settings names the window title, the file Corsi.xls and the sheet's
 * title, and the window fills itself from the file named on the courses window. The help text
 * explains the export to the user.
 */
#include "courses/frmexpcorsi.h"

#include "courses/frmcorsi.h"
#include "shell/frmguida.h"
#include "shell/look.h"

#include <QLabel>

namespace {
using R = TCorsoRec;

std::vector<GridColumn<R>> columns() {
    // Each entry gives object name, grid header, grid width, cell reader, a flag, export header
    // and export width; headers and widths match in every column, and the flag is false only for
    // Finalità, Livello and the two dates.
    return {
        {"colCorso", "Nome corso", 250, cellOf(&R::Corso), true, "Nome corso", 250},
        {"colTipologia", "Tipologia", 250, cellOf(&R::Tipologia), true, "Tipologia", 250},
        {"colFinalita", "Finalità", 250, cellOf(&R::Finalita), false, "Finalità", 250},
        {"colLivello", "Livello", 250, cellOf(&R::Livello), false, "Livello", 250},
        {"colData", "Data inizio", 150, cellOf(&R::Data), false, "Data inizio", 150},
        {"colDataFine", "Data fine", 150, cellOf(&R::DataFine), false, "Data fine", 150},
        {"colLezioni", "N. lezioni", 150, cellOf(&R::Lezioni), true, "N. lezioni", 150},
        {"colResponsabile", "Responsabile", 250, cellOf(&R::Responsabile), true, "Responsabile", 250},
        {"colTotFrequentatori", "Totale frequentatori", 150, cellOf(&R::TotFrequentatori), true,
         "Totale frequentatori", 150},
        {"colQuota", "Quota partecipativa", 150, cellOf(&R::Quota), true, "Quota partecipativa", 150},
        {"colTotIncassato", "Totale incassato", 150, cellOf(&R::TotIncassato), true, "Totale incassato", 150},
        {"colIstruttori", "Istruttori assegnati al corso", 300, cellOf(&R::Istruttori), true,
         "Istruttori assegnati al corso", 300},
    };
}

GridWindowSettings settings() {
    return {QStringLiteral(" Esporta archivio corsi in Microsoft Excel"), QStringLiteral("Corsi.xls"),
            QStringLiteral("Riepilogo Corsi")};
}
}  // namespace

TfrmExpCorsi::TfrmExpCorsi(QWidget* owner) : GridWindowOf(owner, QStringLiteral("frmExpCorsi"), settings(), columns()) {
    setStyleSheet(dialogStyle() + gridStyle());
}

// Reads the file whose name the courses window shows, trimmed of surrounding spaces, so frmCorsi
// must already exist when the grid is loaded.
void TfrmExpCorsi::CaricaGriglia() { fill(Trim(frmCorsi->lblFile->text())); }

void TfrmExpCorsi::cmdGuidaClick() {
    showHelp(this, QStringLiteral("Esportazione archivio corsi in Microsoft Excel."),
             helpText({QStringLiteral("Il comando Esporta scrive l'archivio dei corsi in un file di Microsoft Excel, "
                                      "che può essere aperto da qualsiasi programma in grado di leggere i file in "
                                      "formato .XLS."),
                       QStringLiteral("Aperta la griglia, basta fare clic sull'icona di Excel: il file viene creato "
                                      "immediatamente e, rispondendo Sì alla domanda che segue, lo si apre subito."),
                       QStringLiteral("Una volta aperto, il file può essere salvato con il nome che si preferisce.")}));
}
