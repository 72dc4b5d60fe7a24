/*
 * Builds the price-list export window on GridWindowOf over service records. A column table pairs
 * each record field with its grid column and its spreadsheet column. The settings give the
 * caption, the workbook name and a title. CaricaGriglia fills the grid from the price-list file,
 * and the help button explains the export.
 */
#include "sales/frmexpservizi.h"

#include "sales/documentexport.h"
#include "shell/frmguida.h"
#include "shell/look.h"

using namespace Qt::StringLiterals;

namespace {
using R = TServizioRec;

// The spreadsheet has headers and widths of its own for some columns.
std::vector<GridColumn<R>> columns() {
    // Each entry holds the object name, the grid header and width, the field accessor, an edit
    // flag set only on price and notes, and the spreadsheet header and width. So the price shows
    // as 'Prezzo' at 120 in the grid but as 'Importo' at 200 in the sheet.
    return {
        {u"colDescrizione"_s, u"Descrizione prodotto o servizio"_s, 300, cellOf(&R::Descrizione), false,
         u"Descrizione prodotto o servizio"_s, 300},
        {u"colPrezzo"_s, u"Prezzo"_s, 120, cellOf(&R::Prezzo), true, u"Importo"_s, 200},
        {u"colTipologia"_s, u"Tipologia"_s, 200, cellOf(&R::Tipologia), false, u"Tipologia"_s, 250},
        {u"colTempi"_s, u"Tempi e orari di erogazione"_s, 300, cellOf(&R::Tempi), false,
         u"Tempi e orari di erogazione:"_s, 300},
        {u"colSupplementi"_s, u"Supplementi"_s, 300, cellOf(&R::Supplementi), false, u"Supplementi"_s, 300},
        {u"colPersonale"_s, u"Personale addetto"_s, 300, cellOf(&R::Personale), false, u"Personale addetto"_s, 300},
        {u"colNote"_s, u"Note"_s, 300, cellOf(&R::Note), true, u"Note"_s, 300},
        {u"colMarca"_s, u"Marca e modello"_s, 250, cellOf(&R::Marca), false, u"Marca e modello"_s, 250},
        {u"colCollocazione"_s, u"Collocazione in magazzino"_s, 250, cellOf(&R::Collocazione), false,
         u"Collocazione in magazzino"_s, 250},
        {u"colGiacenza"_s, u"Giacenza"_s, 180, cellOf(&R::Giacenza), false, u"Giacenza"_s, 200},
        {u"colCosto"_s, u"Costo"_s, 120, cellOf(&R::Costo), false, u"Costo"_s, 200},
        {u"colValore"_s, u"Valore (costo x giacenza)"_s, 180, cellOf(&R::Valore), false,
         u"Valore (costo x giacenza)"_s, 220},
        {u"colFornitore"_s, u"Fornitore"_s, 250, cellOf(&R::Fornitore), false, u"Fornitore"_s, 250},
        {u"colOrdine"_s, u"Modalità ordine merce"_s, 300, cellOf(&R::Ordine), false, u"Modalità ordine merce"_s, 300},
    };
}

GridWindowSettings settings() {
    return {u" Esporta tariffario prodotti e servizi in Microsoft Excel"_s, u"Magazzino.xls"_s,
            u"Tariffario Prodotti e Servizi"_s};
}
}  // namespace

// Applied after the base constructor has already built the grid and its columns.
TfrmExpServizi::TfrmExpServizi(QWidget* owner) : GridWindowOf(owner, u"frmExpServizi"_s, settings(), columns()) {
    setStyleSheet(dialogStyle() + gridStyle());
}

// ServiziFile is the same file TfrmServizi's archive reads and writes, so the grid shows the
// records as last saved there.
void TfrmExpServizi::CaricaGriglia() { fill(ServiziFile()); }

void TfrmExpServizi::cmdGuidaClick() {
    showHelp(this, u"Esportazione tariffario prodotti e servizi in Microsoft Excel."_s,
             aiutoEsportazione(u"Il pulsante Esporta archivio consente di esportare il tariffario dei prodotti e "
                               u"servizi in un foglio di lavoro di Microsoft Excel, che potrà essere aperto con "
                               u"qualsiasi software in grado di gestire i file in formato XLS (ad esempio, con Open "
                               u"Office, Libre Office o Microsoft Office)."_s));
}
