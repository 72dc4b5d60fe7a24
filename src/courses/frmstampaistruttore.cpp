/*
 * Defines the instructor sheet and the values printed on it. rows() pairs each caption with a memo
 * name, and valoriSchedaIstruttore reads the text of the control with that name from
 * frmIstruttori. It then overwrites the three joined memos with texts built from composti(). Both
 * dialogs build the same report, differ in object name and Output, and fetch their values through
 * sheetValues, so the sheet shows the window's current content.
 */
#include "courses/frmstampaistruttore.h"

#include "courses/frmistruttori.h"
#include "shell/look.h"

using namespace Qt::StringLiterals;

namespace {
// Caption and value memo of each row, top to bottom; each value memo is named like the control of
// the instructors window whose text it prints, except the three that join two controls.
const std::vector<SheetRow>& rows() {
    // Rows print in this order, which differs from the window in places: office phone comes before
    // mobile. txtPreavviso has no row, and the provinces and the first name reach the sheet only
    // through the joined memos.
    static const std::vector<SheetRow> list = {
        {u"Cognome e nome:"_s, u"txtIstruttore"_s},
        {u"Codice fiscale:"_s, u"txtCodFisc"_s},
        {u"Sesso:"_s, u"txtSesso"_s},
        {u"Data di nascita:"_s, u"txtDataNasc"_s},
        {u"Comune di nascita:"_s, u"txtComuneNasc"_s},
        {u"Partita IVA:"_s, u"txtIva"_s},
        {u"Via e numero civico:"_s, u"txtIndirizzo"_s},
        {u"CAP:"_s, u"txtCap"_s},
        {u"Comune di residenza:"_s, u"txtComuneRes"_s},
        {u"Stato civile:"_s, u"txtStato"_s},
        {u"Giorni e orari disponibilità:"_s, u"txtFamiliari"_s},
        {u"Recapito preferenziale:"_s, u"txtRecapito"_s},
        {u"Tel. casa:"_s, u"txtTelCasa"_s},
        {u"Tel. ufficio:"_s, u"txtTelUff"_s},
        {u"Tel cellulare:"_s, u"txtTelCel"_s},
        {u"Fax:"_s, u"txtFax"_s},
        {u"E-mail:"_s, u"txtEmail"_s},
        {u"Qualifica principale:"_s, u"txtQualifiche"_s},
        {u"Altri titoli:"_s, u"txtProfessione"_s},
        {u"IBAN:"_s, u"txtIban"_s},
        {u"Intestatario C/C:"_s, u"txtIntestatario"_s},
        {u"Banca:"_s, u"txtBanca"_s},
        {u"Carta di credito n."_s, u"txtCarta"_s},
        {u"Scadenza carta di credito:"_s, u"txtScadeCarta"_s},
        {u"Attività seguite attualmente:"_s, u"txtProdotti"_s},
        {u"Modalità di pagamento:"_s, u"txtPagamento"_s},
        {u"Note:"_s, u"txtNote"_s},
        {u"Tipo documento:"_s, u"txtTipoDoc"_s},
        {u"Numero documento:"_s, u"txtNumDoc"_s},
        {u"Ente di rilascio:"_s, u"txtEnteRil"_s},
        {u"Data di rilascio:"_s, u"txtDataRil"_s},
        {u"Data di scadenza:"_s, u"txtDataSca"_s},
        {u"Codice Istruttore:"_s, u"txtCodice"_s},
        {u"Categoria:"_s, u"txtCategoria"_s},
        {u"Livello:"_s, u"txtZona"_s},
        {u"Tipo di contratto:"_s, u"txtAcquisto"_s},
        {u"Data assunzione:"_s, u"txtDecorrenza"_s},
        {u"Prossima scadenza:"_s, u"txtScadenza"_s},
        {u"Compenso totale: €"_s, u"txtTotale"_s},
        {u"Frazionamento:"_s, u"txtFrazionamento"_s},
        {u"Importo rata: €"_s, u"txtRata"_s},
    };
    return list;
}

// The memos that print two controls of the window joined by a blank; empty parts keep their blank.
const std::vector<std::pair<QString, QStringList>>& composti() {
    static const std::vector<std::pair<QString, QStringList>> list = {
        {u"txtIstruttore"_s, {u"txtCognome"_s, u"txtNome"_s}},
        {u"txtComuneNasc"_s, {u"txtComuneNasc"_s, u"txtProvNasc"_s}},
        {u"txtComuneRes"_s, {u"txtComuneRes"_s, u"txtProvRes"_s}},
    };
    return list;
}

}  // namespace

// The report is built anew on each call; each dialog constructor calls this once.
report::Report SchedaIstruttore() {
    return RecordSheet(u"Scheda Istruttore"_s, u"SCHEDA INFORMATIVA ISTRUTTORE"_s, rows());
}

std::vector<std::pair<QString, QString>> valoriSchedaIstruttore() {
    auto values = valuesByName(frmIstruttori, rows());
    // Each value is checked against all three joined memos. txtComuneNasc and txtComuneRes are
    // first read from their own control alone, then replaced by the joined text.
    for (auto& [memo, text] : values)
        for (const auto& [nome, controlli] : composti())
            if (memo == nome) text = joinedTexts(frmIstruttori, controlli);
    return values;
}

// Same sheet as the preview; Output::Print sends it to the printer instead.
TfrmStampaIstruttore::TfrmStampaIstruttore(QWidget* owner)
    : SheetDialog(owner, u"frmStampaIstruttore"_s, Output::Print, SchedaIstruttore()) {}

TfrmAnteprimaIstruttore::TfrmAnteprimaIstruttore(QWidget* owner)
    : SheetDialog(owner, u"frmAnteprimaIstruttore"_s, Output::Preview, SchedaIstruttore()) {}
