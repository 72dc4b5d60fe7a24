/*
 * Shows the yearly archive of one document window in a grid of seventeen columns and hands it to
 * the grid window for the spreadsheet export. The kind's values give the number, total and flag
 * headers, the file and sheet names, the help texts and the window whose open file is loaded.
 */
#include "sales/documentexport.h"

#include "core/routines.h"
#include "sales/documentwindow.h"
#include "shell/frmguida.h"
#include "shell/look.h"

#include <QLabel>

using namespace Qt::StringLiterals;

namespace {
using R = TDocumentoRec;

// One column: object name, header and width, with the cell reader and the editable mark; header
// and width are passed twice in the shape GridColumn takes.
GridColumn<R> colonna(const char* name, const QString& header, GridCell<R> cell, bool editable,
                      int width) {
    return {QLatin1String(name), header, width, std::move(cell), editable, header, width};
}

// Record fields in grid order; eight columns are editable, among them date, payment, notes,
// deposits, stamp duty, total and flag.
std::vector<GridColumn<R>> columns(const DocumentExportValues& v) {
    return {
        colonna("colNumRic", v.numberHeader, cellOf(&R::NumRic), false, 180),
        colonna("colData", u"Data emissione"_s, cellOf(&R::Data), true, 180),
        colonna("colRiferimenti", u"Riferimenti"_s, cellOf(&R::Riferimenti), false, 250),
        colonna("colPagamento", u"Modalità di pagamento"_s, cellOf(&R::Pagamento), true, 250),
        colonna("colBanca", u"Banca d'appoggio"_s, cellOf(&R::Banca), false, 250),
        colonna("colCliente", u"Cognome e nome Cliente"_s, cellOf(&R::Cliente), false, 250),
        colonna("colViaCliente", u"Via e numero civico"_s, cellOf(&R::ViaCliente), false, 250),
        colonna("colCittaCliente", u"Città di residenza"_s, cellOf(&R::CittaCliente), false, 250),
        colonna("colProvCliente", u"Prov."_s, cellOf(&R::ProvCliente), true, 120),
        colonna("colIvaCliente", u"Partita IVA"_s, cellOf(&R::IvaCliente), false, 200),
        colonna("colCodFiscCliente", u"Codice fiscale"_s, cellOf(&R::CodFiscCliente), false, 200),
        colonna("colNote", u"Note"_s, cellOf(&R::Note), true, 350),
        colonna("colTotCorrispettivi", u"Tot. corrispettivi"_s, cellOf(&R::TotCorrispettivi), false, 180),
        colonna("colAcconti", u"Acconti"_s, cellOf(&R::Acconti), true, 180),
        colonna("colTassa", u"Imposta di bollo"_s, cellOf(&R::Tassa), true, 180),
        colonna("colTotale", v.totalHeader, cellOf(&R::Totale), true, 180),
        colonna("colSaldata", v.flagHeader, cellOf(&R::Saldata), true, 80),
    };
}
}  // namespace

// The dialog and grid styles are set after the grid window is built.
DocumentExport::DocumentExport(QWidget* owner, const DocumentExportValues& values)
    : GridWindowOf(owner, values.name, {values.caption, values.fileName, values.sheetName}, columns(values)),
      values_(values) {
    setStyleSheet(dialogStyle() + gridStyle());
}

// Loads the open file of the kind's window; with no window the grid is left as it is.
void DocumentExport::CaricaGriglia() {
    DocumentWindow* w = values_.window();
    if (w) fill(Trim(w->lblFile->text()));
}

// The kind's own first paragraph, then two shared ones on making and saving the spreadsheet.
QString aiutoEsportazione(const QString& primoParagrafo) {
    return helpText({primoParagrafo,
                     u"Dopo aver aperto la finestra contenente la griglia dei dati, bisogna fare clic sull'icona di "
                     u"Excel. Questa operazione crea in tempo reale un file in formato XLS contenente le schede in "
                     u"archivio, che potrà essere aperto immediatamente rispondendo affermativamente al messaggio di "
                     u"domanda che appare."_s,
                     u"A questo punto è sufficiente salvare il file sul proprio disco fisso assegnandogli un nome "
                     u"qualsiasi."_s});
}

void DocumentExport::cmdGuidaClick() {
    showHelp(this, values_.helpTitle, aiutoEsportazione(values_.helpFirstParagraph));
}
