/*
 * Defines the printed member sheet and fills it from the members window. One row list gives each
 * caption and the name of the control whose text becomes its value. SchedaIscritto turns that list
 * into the report layout, and valoriSchedaIscritto reads the texts from frmIscritti whenever the
 * print dialog asks for the sheet values. The birth and residence rows print the text of more than
 * one control.
 */
#include "members/frmstampaiscritto.h"

#include "members/frmiscritti.h"
#include "shell/look.h"

namespace {
// Caption and value memo of each row, top to bottom; each value memo is named like the control
// of the members window whose text it prints.
const std::vector<SheetRow>& rows() {
    // Built once on the first call and returned by reference, so SchedaIscritto and
    // valoriSchedaIscritto work from the same rows in the same order; txtCapRes, txtProvNasc and
    // txtProvRes have no row of their own and reach the sheet only through the joins in
    // valoriSchedaIscritto.
    static const std::vector<SheetRow> list = {
        {QStringLiteral("Cognome e nome Iscritto:"), QStringLiteral("txtTesserato")},
        {QStringLiteral("Attività o disciplina:"), QStringLiteral("txtAttivita")},
        {QStringLiteral("Tessera n."), QStringLiteral("txtNumTessera")},
        {QStringLiteral("Data di rilascio:"), QStringLiteral("txtDataRil")},
        {QStringLiteral("Data di scadenza:"), QStringLiteral("txtDataScade")},
        {QStringLiteral("Data di nascita:"), QStringLiteral("txtDataNasc")},
        {QStringLiteral("Comune di nascita:"), QStringLiteral("txtComuneNasc")},
        {QStringLiteral("Sesso:"), QStringLiteral("txtSesso")},
        {QStringLiteral("Comune di residenza:"), QStringLiteral("txtComuneRes")},
        {QStringLiteral("Indirizzo di residenza:"), QStringLiteral("txtIndirizzoRes")},
        {QStringLiteral("Documento di riconoscimento:"), QStringLiteral("txtDocumento")},
        {QStringLiteral("Tel. casa:"), QStringLiteral("txtTelCasa")},
        {QStringLiteral("Tel. ufficio:"), QStringLiteral("txtTelUff")},
        {QStringLiteral("Tel cellulare:"), QStringLiteral("txtTelCel")},
        {QStringLiteral("Fax:"), QStringLiteral("txtFax")},
        {QStringLiteral("Recapito preferenziale:"), QStringLiteral("txtRecapito")},
        {QStringLiteral("E-mail:"), QStringLiteral("txtEmail")},
        {QStringLiteral("Codice fiscale:"), QStringLiteral("txtCodFisc")},
        {QStringLiteral("Partita IVA:"), QStringLiteral("txtPartitaIva")},
        {QStringLiteral("Professione:"), QStringLiteral("txtProfessione")},
        {QStringLiteral("Pagamenti:"), QStringLiteral("txtPagamenti")},
        {QStringLiteral("Note:"), QStringLiteral("txtNote")},
        {QStringLiteral("Taglia corporea:"), QStringLiteral("txtTaglia")},
        {QStringLiteral("Giro vita:"), QStringLiteral("txtGirovita")},
        {QStringLiteral("Fianchi:"), QStringLiteral("txtFianchi")},
        {QStringLiteral("Frequenza cardiaca:"), QStringLiteral("txtFrequenza")},
        {QStringLiteral("Torace:"), QStringLiteral("txtTorace")},
        {QStringLiteral("Addome:"), QStringLiteral("txtAddome")},
        {QStringLiteral("Acutezza visiva in decimi:"), QStringLiteral("txtAcutezza")},
        {QStringLiteral("Braccio:"), QStringLiteral("txtBraccio")},
        {QStringLiteral("Avambraccio:"), QStringLiteral("txtAvambraccio")},
        {QStringLiteral("Patologie:"), QStringLiteral("txtPatologie")},
        {QStringLiteral("Polso:"), QStringLiteral("txtPolso")},
        {QStringLiteral("Coscia:"), QStringLiteral("txtCoscia")},
        {QStringLiteral("Medico di base:"), QStringLiteral("txtMedico")},
        {QStringLiteral("Polpaccio:"), QStringLiteral("txtPolpaccio")},
        {QStringLiteral("Gruppo sanguigno:"), QStringLiteral("txtGruppo")},
        {QStringLiteral("Terapie e farmaci assunti:"), QStringLiteral("txtTerapie")},
        {QStringLiteral("Raccomandazioni mediche:"), QStringLiteral("txtRaccomandazioni")},
        {QStringLiteral("Dieta seguita:"), QStringLiteral("txtDieta")},
        {QStringLiteral("Peso in kg:"), QStringLiteral("txtPeso")},
        {QStringLiteral("Statura in cm:"), QStringLiteral("txtStatura")},
        {QStringLiteral("Indice di massa corporea:"), QStringLiteral("txtImc")},
    };
    return list;
}
}  // namespace

// Pairs the report's name and heading with the rows; the values are supplied separately through
// valoriSchedaIscritto.
report::Report SchedaIscritto() {
    return RecordSheet(QStringLiteral("Scheda Iscritto"), QStringLiteral("SCHEDA INFORMATIVA ISCRITTO"), rows());
}

// valuesByName gives one pair per row, the memo name and its text, read from the control of the
// same name in frmIscritti; the loop then replaces two of those texts.
std::vector<std::pair<QString, QString>> valoriSchedaIscritto() {
    auto values = valuesByName(frmIscritti, rows());
    // The birth town with its province, the residence with postal code and province: empty parts keep their blanks.
    for (auto& [memo, text] : values) {
        // Matching on the memo keeps each row in its place: the birth row prints town then
        // province, and the residence row postal code, town and province, in the listed order.
        if (memo == u"txtComuneNasc")
            text = joinedTexts(frmIscritti, {QStringLiteral("txtComuneNasc"), QStringLiteral("txtProvNasc")});
        else if (memo == u"txtComuneRes")
            text = joinedTexts(frmIscritti, {QStringLiteral("txtCapRes"), QStringLiteral("txtComuneRes"),
                                              QStringLiteral("txtProvRes")});
    }
    return values;
}

// The dialog is set up for printing with the sheet layout, and the values are read only when
// SheetDialog calls sheetValues, so they reflect the members window at that time.
TfrmStampaIscritto::TfrmStampaIscritto(QWidget* owner)
    : SheetDialog(owner, QStringLiteral("frmStampaIscritto"), Output::Print, SchedaIscritto()) {}
