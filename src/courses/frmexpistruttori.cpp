/*
 * Shows the whole instructors' register as a grid for export to Istruttori.xls. Every column is
 * made through colonna, so header, width and flag follow one pattern, and the window loads its
 * rows straight from the register file rather than from a label on another window.
 */
#include "courses/frmexpistruttori.h"

#include "courses/istruttorepick.h"
#include "shell/frmguida.h"
#include "shell/look.h"

using namespace Qt::StringLiterals;

namespace {
using R = TIstruttoreRec;

// Grid header and export header are the same text; the grid keeps the export width.
GridColumn<R> colonna(const char* name, const char* header, GridCell<R> cell, int width) {
    // The headers are decoded as UTF-8 because several carry accented letters, such as the one for
    // the payment method.
    const QString h = QString::fromUtf8(header);
    // The fifth value is false for every instructor column.
    return {QLatin1String(name), h, width, std::move(cell), false, h, width};
}

std::vector<GridColumn<R>> columns() {
    // 25 columns; the first is built by NomeIstruttore rather than from a single field, and some
    // headers do not follow their field's name: availability reads Familiari, current activities
    // read Prodotti, main qualification reads Qualifiche, so a header change must keep its reader.
    return {
        colonna("colDipendente", "Cognome e nome Istruttore", NomeIstruttore, 250),
        colonna("colCodFisc", "Codice fiscale", cellOf(&R::CodFisc), 200),
        colonna("colDataNasc", "Data di nascita", cellOf(&R::DataNasc), 200),
        colonna("colComuneNasc", "Comune / Stato estero di nascita", cellOf(&R::ComuneNasc), 250),
        colonna("colIva", "Partita IVA", cellOf(&R::Iva), 200),
        colonna("colIndirizzo", "Indirizzo di residenza", cellOf(&R::Indirizzo), 250),
        colonna("colComuneRes", "Comune di residenza", cellOf(&R::ComuneRes), 250),
        colonna("colRecapito", "Recapito preferenziale", cellOf(&R::Recapito), 250),
        colonna("colTelCasa", "Tel. casa", cellOf(&R::TelCasa), 200),
        colonna("colTelCel", "Tel. cellulare", cellOf(&R::TelCel), 200),
        colonna("colEmail", "E-mail", cellOf(&R::Email), 250),
        colonna("colCategoria", "Categoria", cellOf(&R::Categoria), 250),
        colonna("colQualifiche", "Qualifica principale", cellOf(&R::Qualifiche), 250),
        colonna("colFamiliari", "Giorni e orari disponibilità", cellOf(&R::Familiari), 300),
        colonna("colIban", "IBAN", cellOf(&R::Iban), 300),
        colonna("colIntestatario", "Intestatario C/C", cellOf(&R::Intestatario), 250),
        colonna("colPagamento", "Modalità di pagamento", cellOf(&R::Pagamento), 250),
        colonna("colProdotti", "Attività seguite attualmente", cellOf(&R::Prodotti), 300),
        colonna("colTipoDoc", "Tipo documento", cellOf(&R::TipoDoc), 250),
        colonna("colNumDoc", "Numero documento", cellOf(&R::NumDoc), 250),
        colonna("colEnteRil", "Ente rilascio", cellOf(&R::EnteRil), 250),
        colonna("colDataRil", "Data rilascio", cellOf(&R::DataRil), 200),
        colonna("colDataSca", "Data scadenza", cellOf(&R::DataSca), 200),
        colonna("colCodice", "Codice Istruttore", cellOf(&R::Codice), 250),
        colonna("colNote", "Note", cellOf(&R::Note), 300),
    };
}

GridWindowSettings settings() {
    // Title, file name and sheet title, in the same order as the courses export.
    return {u" Esporta archivio Istruttori in Microsoft Excel"_s, u"Istruttori.xls"_s, u"Riepilogo Istruttori"_s};
}
}  // namespace

TfrmExpIstruttori::TfrmExpIstruttori(QWidget* owner)
    : GridWindowOf(owner, u"frmExpIstruttori"_s, settings(), columns()) {
    setStyleSheet(dialogStyle() + gridStyle());
}

// IstruttoriFile gives the register's file directly, so this export does not read anything from
// the instructors window.
void TfrmExpIstruttori::CaricaGriglia() { fill(IstruttoriFile()); }

void TfrmExpIstruttori::cmdGuidaClick() {
    showHelp(this, u"Esportazione archivio Istruttori in Microsoft Excel."_s,
             helpText({u"Il comando Esporta scrive tutti gli istruttori in archivio in un foglio di lavoro di "
                       u"Microsoft Excel, che può essere aperto da qualsiasi programma in grado di leggere i file in "
                       u"formato .XLS."_s,
                       u"Il file viene creato immediatamente facendo clic sull'icona di Excel: rispondendo Sì alla "
                       u"domanda che segue l'esportazione, lo si apre subito."_s,
                       u"Una volta aperto, il file può essere salvato con il nome che si preferisce."_s}));
}
