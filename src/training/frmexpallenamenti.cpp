/*
 * Shows the open year's training cards in an export grid and writes them to a spreadsheet file.
 * columns() maps each record field to a column, giving its name, grid caption and width, its cell
 * reader, a flag, then the caption and width used in the file; settings() gives the window
 * caption, output file name and report title. The GridWindowOf base does the showing and writing,
 * and CaricaGriglia points it at the archive named in the training-card window.
 */
#include "training/frmexpallenamenti.h"

#include "shell/frmguida.h"
#include "shell/look.h"
#include "training/frmallenamenti.h"

#include <QLabel>

namespace {
using R = TAllenamentoRec;

// Diet, activities, e-mail, card number, flags and attachments stay out of the grid.
std::vector<GridColumn<R>> columns() {
    // Columns appear in this order, in the grid and in the file; most repeat the grid caption and
    // width for the file.
    return {
        {"colAllenamento", "Nome allenamento", 250, cellOf(&R::Allenamento), true, "Nome allenamento", 250},
        {"colTipologia", "Tipologia", 250, cellOf(&R::Tipologia), true, "Tipologia", 250},
        {"colFinalita", "Finalità", 250, cellOf(&R::Finalita), false, "Finalità", 250},
        {"colLivello", "Livello", 250, cellOf(&R::Livello), false, "Livello", 250},
        {"colData", "Data inizio", 150, cellOf(&R::Data), false, "Data inizio", 150},
        {"colDataFine", "Data fine", 150, cellOf(&R::DataFine), false, "Data fine", 150},
        {"colIstruttore", "Istruttore", 250, cellOf(&R::Istruttore), true, "Istruttore", 250},
        {"colMuscoli", "Gruppi muscolari interessati", 350, cellOf(&R::Muscoli), true, "Gruppi muscolari interessati",
         350},
        {"colTesserato", "Cognome e nome Iscritto", 250, cellOf(&R::Tesserato), true, "Cognome e nome Iscritto", 250},
        {"colCodFisc", "Codice fiscale", 200, cellOf(&R::CodFisc), true, "Codice fiscale", 200},
        {"colRecapito", "Recapito preferenziale", 200, cellOf(&R::Recapito), true, "Recapito preferenziale", 200},
        {"colPeso", "Peso (inizio)", 150, cellOf(&R::Peso), true, "Peso (inizio)", 150},
        {"colGirovita", "Giro vita (inizio)", 150, cellOf(&R::Girovita), true, "Giro vita (inizio)", 150},
        {"colFianchi", "Fianchi (inizio)", 150, cellOf(&R::Fianchi), true, "Fianchi (inizio)", 150},
        {"colTorace", "Torace (inizio)", 150, cellOf(&R::Torace), true, "Torace (inizio)", 150},
        {"colAddome", "Addome (inizio)", 150, cellOf(&R::Addome), true, "Addome (inizio)", 150},
        {"colPeso_Fine", "Peso (fine)", 150, cellOf(&R::Peso_Fine), true, "Peso (fine)", 150},
        {"colGirovita_Fine", "Giro vita (fine)", 150, cellOf(&R::Girovita_Fine), true, "Giro vita (fine)", 150},
        {"colFianchi_Fine", "Fianchi (fine)", 150, cellOf(&R::Fianchi_Fine), true, "Fianchi (fine)", 150},
        {"colTorace_Fine", "Torace (fine)", 150, cellOf(&R::Torace_Fine), true, "Torace (fine)", 150},
        {"colAddome_Fine", "Addome (fine)", 150, cellOf(&R::Addome_Fine), true, "Addome (fine)", 150},
        // The grid and the file head this column differently.
        {"colRisultati", "Altri risultati raggiunti", 300, cellOf(&R::Risultati), true, "Altri risultati conseguiti",
         300},
        {"colDurata", "Durata totale", 250, cellOf(&R::Durata), true, "Durata totale", 250},
        {"colTempo", "Tempo recupero", 250, cellOf(&R::Tempo), true, "Tempo recupero", 250},
        {"colFrequenza", "Frequenza", 250, cellOf(&R::Frequenza), true, "Frequenza", 250},
    };
}

// The output name is fixed, so each export rewrites "Allenamenti.xls".
GridWindowSettings settings() {
    return {QStringLiteral(" Esporta archivio schede allenamento in Microsoft Excel"),
            QStringLiteral("Allenamenti.xls"), QStringLiteral("Riepilogo Schede Allenamento")};
}
}  // namespace

TfrmExpAllenamenti::TfrmExpAllenamenti(QWidget* owner)
    : GridWindowOf(owner, QStringLiteral("frmExpAllenamenti"), settings(), columns()) {
    setStyleSheet(dialogStyle() + gridStyle());
}

// The archive path is read from the training-card window's lblFile, trimmed; the dialog is opened
// from that window's export command, so the window exists while the grid is filled.
void TfrmExpAllenamenti::CaricaGriglia() { fill(Trim(frmAllenamenti->lblFile->text())); }

// The help describes the export button, the file's creation and the question offering to open it.
void TfrmExpAllenamenti::cmdGuidaClick() {
    showHelp(this, QStringLiteral("Esportazione archivio schede di allenamento in Microsoft Excel."),
             helpText({QStringLiteral("Il comando Esporta scrive l'archivio delle schede di allenamento in un file di "
                                      "Microsoft Excel, che può essere aperto da qualsiasi programma in grado di "
                                      "leggere i file in formato .XLS."),
                       QStringLiteral("Aperta la griglia, basta fare clic sull'icona di Excel: il file viene creato "
                                      "immediatamente e, rispondendo Sì alla domanda che segue, lo si apre subito."),
                       QStringLiteral("Una volta aperto, il file può essere salvato con il nome che si preferisce.")}));
}
