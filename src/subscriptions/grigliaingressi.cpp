/*
 * Builds the column list and the period grid descriptions for the entry archive. ColonneIngressi
 * binds each column to one text field of TIngressoRec through cellOf. The day, month, year, hour
 * and minute fields get no column, but GrigliaPeriodoOf::CaricaGriglia still reads the year, month
 * and day fields to filter rows. GrigliaIngressi pairs the chosen period with a getter for the
 * entries window and with one of two help texts.
 */
#include "subscriptions/grigliaingressi.h"

#include "subscriptions/frmingressi.h"

using namespace Qt::StringLiterals;

namespace {
using R = TIngressoRec;

}  // namespace

// Colonna's arguments are name, header, cell, grid width, editable and export width. For example,
// colCodFisc is 180 wide on screen and 200 in the export, while colDataRit is 150 in both because
// no export width is given.
std::vector<GridColumn<R>> ColonneIngressi() {
    // The columns appear in this order on screen and in the export; only entry time, card number
    // and person in charge are editable.
    return {
        Colonna<R>("colDataRit", "Data ingresso", cellOf(&R::DataRit), 150),
        Colonna<R>("colOraRit", "Ora ingresso", cellOf(&R::OraRit), 150, true),
        Colonna<R>("colAttivita", "Attività svolta", cellOf(&R::Attivita), 250),
        Colonna<R>("colIngressi", "Ingressi rimanenti", cellOf(&R::Ingressi), 150),
        Colonna<R>("colAttrezzature", "Attrezzature utilizzate", cellOf(&R::Attrezzature), 250),
        Colonna<R>("colTesserato", "Cognome e nome Iscritto", cellOf(&R::Tesserato), 250),
        Colonna<R>("colCodFisc", "Codice fiscale", cellOf(&R::CodFisc), 180, false, 200),
        Colonna<R>("colRecapito", "Recapito preferenziale", cellOf(&R::Recapito), 250, false, 200),
        Colonna<R>("colNumTessera", "Tessera n.", cellOf(&R::NumTessera), 200, true),
        Colonna<R>("colEmail", "E-mail", cellOf(&R::Email), 250),
        Colonna<R>("colNote", "Note", cellOf(&R::Note), 300),
        Colonna<R>("colIncaricato", "Persona incaricata", cellOf(&R::Incaricato), 250, true),
    };
}

GrigliaPeriodo GrigliaIngressi(Periodo periodo, bool esportazione) {
    // A lambda without captures converts to a plain function pointer. It reads frmIngressi only
    // when the grid loads, so it sees whatever window exists then. A null result makes
    // CaricaGriglia return without filling.
    QWidget* (*archivio)() = [] { return static_cast<QWidget*>(frmIngressi); };
    // The export grid keeps the same period and archive getter; only its help title and paragraphs
    // differ.
    if (esportazione)
        return {periodo, archivio, u"Esportazione archivio ingressi in Microsoft Excel."_s,
                {u"Il comando Esporta scrive tutti gli ingressi dell'archivio dell'anno aperto in un foglio di "
                 u"lavoro di Microsoft Excel, che può essere aperto da qualsiasi programma in grado di leggere i "
                 u"file in formato .XLS."_s,
                 u"Il file viene creato immediatamente facendo clic sull'icona di Excel: rispondendo Sì alla "
                 u"domanda che segue l'esportazione, lo si apre subito."_s,
                 u"Una volta aperto, il file può essere salvato con il nome che si preferisce."_s}};
    // The summary help covers all three periods, so the same text serves the daily, monthly and
    // yearly grids.
    return {periodo, archivio, u"Riepilogo ingressi."_s,
            {u"Questo ambiente di lavoro mostra il riepilogo degli ingressi registrati in un giorno, in un mese o "
             u"nell'intero anno, e permette di esportarlo in un foglio di lavoro di Microsoft Excel, che può essere "
             u"aperto da qualsiasi programma in grado di leggere i file in formato .XLS."_s,
             u"Le schede compaiono in ordine cronologico di data di ingresso. L'esportazione si esegue "
             u"immediatamente facendo clic sull'icona di Excel: rispondendo Sì alla domanda che segue, il file si "
             u"apre subito."_s,
             u"Una volta aperto, il file può essere salvato con il nome che si preferisce."_s}};
}
