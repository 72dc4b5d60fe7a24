/*
 * Shows the members archive in a grid for export to a spreadsheet. It is a GridWindowOf over
 * TIscrittoRec with 25 column definitions, filled from the members file. Each column takes its
 * cell from one record field or joins several fields, such as birth town with province. Only the
 * fields listed here reach the export; the other record fields, such as the anthropometric and
 * medical data apart from weight and height, are left out.
 */
#include "members/frmexpanagrafica.h"

#include "shell/frmguida.h"
#include "shell/look.h"

namespace {
using R = TIscrittoRec;

// The order of the entries is the order of the columns. The cellJoining entries combine their
// fields in the order given: for residence, postal code, then town, then province.
std::vector<GridColumn<R>> columns() {
    return {
        {"colTesserato", "Cognome e nome Iscritto", 200, cellOf(&R::Tesserato), false, "Cognome e nome Iscritto", 250},
        {"colAttivita", "Attività o disciplina", 200, cellOf(&R::Attivita), false, "Attività o disciplina", 250},
        {"colNumTessera", "Tessera n.", 200, cellOf(&R::NumTessera), false, "Tessera n.", 250},
        {"colDataRil", "Data di rilascio", 200, cellOf(&R::DataRil), true, "Data di rilascio", 200},
        {"colDataScade", "Data di scadenza", 200, cellOf(&R::DataScade), true, "Data di scadenza", 200},
        {"colDataNasc", "Data di nascita", 150, cellOf(&R::DataNasc), false, "Data di nascita", 200},
        {"colComuneNasc", "Comune di nascita", 250,
         cellJoining(&R::ComuneNasc, &R::ProvNasc), false, "Comune di nascita", 250},
        {"colSesso", "Sesso", 60, cellOf(&R::Sesso), false, "Sesso", 100},
        {"colComuneRes", "Comune di residenza", 250,
         cellJoining(&R::CapRes, &R::ComuneRes, &R::ProvRes), false,
         "Comune di residenza", 250},
        {"colIndirizzoRes", "Via e numero civico", 250, cellOf(&R::IndirizzoRes), true, "Via e numero civico", 300},
        {"colDocumento", "Estremi documento di riconoscimento", 250, cellOf(&R::Documento), false,
         "Estremi documento di riconoscimento", 300},
        {"colTelCasa", "Tel. casa", 200, cellOf(&R::TelCasa), false, "Tel. casa", 200},
        {"colTelUff", "Tel. ufficio", 200, cellOf(&R::TelUff), false, "Tel. ufficio", 200},
        {"colTelCel", "Tel. cellulare", 200, cellOf(&R::TelCel), true, "Tel. cellulare", 200},
        {"colFax", "Fax", 200, cellOf(&R::Fax), false, "Fax", 200},
        {"colRecapito", "Recapito preferenziale", 250, cellOf(&R::Recapito), false, "Recapito preferenziale", 250},
        {"colEmail", "E-mail", 250, cellOf(&R::Email), false, "E-mail", 250},
        {"colCodFisc", "Codice fiscale", 200, cellOf(&R::CodFisc), true, "Codice fiscale", 250},
        {"colPartitaIva", "Partita IVA", 200, cellOf(&R::PartitaIva), false, "Partita IVA", 250},
        {"colProfessione", "Professione", 250, cellOf(&R::Professione), true, "Professione", 250},
        {"colPagamenti", "Pagamenti", 300, cellOf(&R::Pagamenti), true, "Pagamenti", 350},
        {"colPeso", "Peso in kg", 180, cellOf(&R::Peso), true, "Peso in kg", 180},
        {"colStatura", "Statura in cm", 180, cellOf(&R::Statura), true, "Statura in cm", 180},
        {"colNote", "Note", 300, cellOf(&R::Note), true, "Note", 350},
        {"colAnnullata", "Tessera annullata", 120, cellOf(&R::Annullata), true, "Tessera annullata", 150},
    };
}

// Window title, file name and sheet title, in the order GridWindowSettings takes them.
GridWindowSettings settings() {
    return {QStringLiteral(" Esporta archivio anagrafico dei Soci in Microsoft Excel"), QStringLiteral("Iscritti.xls"),
            QStringLiteral("Riepilogo Anagrafica Iscritti")};
}
}  // namespace

TfrmExpAnagrafica::TfrmExpAnagrafica(QWidget* owner)
    : GridWindowOf(owner, QStringLiteral("frmExpAnagrafica"), settings(), columns()) {
    // The grid style is added after the dialog style, so its rules come later in the sheet.
    setStyleSheet(dialogStyle() + gridStyle());
}

// Rows come from the members file, so only cards already saved appear, not unsaved edits in the
// members window.
void TfrmExpAnagrafica::CaricaGriglia() { fill(IscrittiFile()); }

void TfrmExpAnagrafica::cmdGuidaClick() {
    // Three help paragraphs, joined by helpText: what the export writes, how the file opens right
    // after export, and how to save it under another name.
    showHelp(this, QStringLiteral("Esportazione archivio anagrafico degli Iscritti in Microsoft Excel."),
             helpText({QStringLiteral("Il comando Esporta scrive le schede degli iscritti in archivio in un file di "
                                      "Microsoft Excel, che può essere aperto da qualsiasi programma in grado di "
                                      "leggere i file in formato .XLS."),
                       QStringLiteral("Il file viene creato immediatamente ed è contrassegnato dall'icona di Excel: "
                                      "rispondendo Sì alla domanda che segue l'esportazione, lo si apre subito."),
                       QStringLiteral("Una volta aperto, il file può essere salvato con il nome che si preferisce.")}));
}
