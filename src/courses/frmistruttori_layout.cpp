// The controls of the instructors window and their arrangement.
#include "common/archivelayout.h"
#include "platform/controls.h"
#include "courses/frmistruttori.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

using namespace archivelayout;

// Makes the fourteen command buttons. creaFinestra calls this first, because commandBar takes the
// pointers set here.
void TfrmIstruttori::creaComandi() {
    cmdNuovo = command("cmdNuovo", "nuovo", "Nuovo");
    cmdSalva = command("cmdSalva", "salva", "Salva");
    cmdTrova = command("cmdTrova", "trova", "Trova");
    cmdFile = command("cmdFile", "allegati", "Allegati");
    cmdAnteprima = command("cmdAnteprima", "anteprima", "Anteprima");
    cmdStampa = command("cmdStampa", "stampa", "Stampa");
    cmdPrimo = command("cmdPrimo", "primo", "Primo");
    cmdIndietro = command("cmdIndietro", "indietro", "Indietro");
    cmdAvanti = command("cmdAvanti", "avanti", "Avanti");
    cmdUltimo = command("cmdUltimo", "ultimo", "Ultimo");
    cmdEsporta = command("cmdEsporta", "esporta", "Esporta");
    cmdScaduti = command("cmdScaduti", "rinnovi", "Contratti");
    cmdGuida = command("cmdGuida", "guida", "Guida");
    cmdEsci = command("cmdEsci", "chiudi", "Esci");
    lblPosizione = positionLabel();
}

// Creates the 30 personal, contact and payment edits and the five check icons, then places each
// icon beside its field through captioned. The edits for tax code, birth date, VAT number and IBAN
// get a WholeValue kind; txtScadeCarta is a plain edit, unlike the date fields.
QWidget* TfrmIstruttori::creaSezioneAnagrafica() {
    txtCognome = edit("txtCognome");
    txtNome = edit("txtNome");
    txtCodFisc = edit("txtCodFisc", WholeValue::TaxCode);
    txtSesso = edit("txtSesso");
    txtDataNasc = edit("txtDataNasc", WholeValue::Date);
    txtComuneNasc = edit("txtComuneNasc");
    txtProvNasc = provinceCombo("txtProvNasc");
    txtIva = edit("txtIva", WholeValue::VatNumber);
    txtIndirizzo = edit("txtIndirizzo");
    txtCap = edit("txtCap");
    txtComuneRes = edit("txtComuneRes");
    txtProvRes = provinceCombo("txtProvRes");
    txtStato = edit("txtStato");
    txtFamiliari = edit("txtFamiliari");
    txtRecapito = edit("txtRecapito");
    txtTelCasa = edit("txtTelCasa");
    txtTelCel = edit("txtTelCel");
    txtTelUff = edit("txtTelUff");
    txtFax = edit("txtFax");
    txtEmail = edit("txtEmail");
    txtQualifiche = edit("txtQualifiche");
    txtProfessione = edit("txtProfessione");
    txtIban = edit("txtIban", WholeValue::Iban);
    txtIntestatario = edit("txtIntestatario");
    txtBanca = edit("txtBanca");
    txtCarta = edit("txtCarta");
    txtScadeCarta = edit("txtScadeCarta");
    txtProdotti = edit("txtProdotti");
    txtPagamento = edit("txtPagamento");
    txtNote = edit("txtNote");
    btnCodFisc = fieldIcon("btnCodFisc", QStringLiteral("codfisc"));
    btnIva = fieldIcon("btnIva", QStringLiteral("partitaiva"));
    btnEmail = fieldIcon("btnEmail", QStringLiteral("email"));
    btnIban = fieldIcon("btnIban", QStringLiteral("iban"));
    btnCarta = fieldIcon("btnCarta", QStringLiteral("carta"));

    // The number after each cell is its width, and every row adds up to 12: for example 5+4+3 for
    // surname, name and tax code, and 1+2+4+2+3 for the birth row. Several captions differ from
    // their member names (txtFamiliari, txtProfessione, txtProdotti), and the print sheet and the
    // search filters keep the same pairings.
    QGridLayout* fields = grid({
        {{captioned(QStringLiteral("Cognome:"), txtCognome), 5},
         {captioned(QStringLiteral("Nome:"), txtNome), 4},
         {captioned(QStringLiteral("Codice fiscale:"), txtCodFisc, {btnCodFisc}), 3}},
        {{captioned(QStringLiteral("Sesso:"), txtSesso), 1},
         {captioned(QStringLiteral("Data di nascita:"), txtDataNasc), 2},
         {captioned(QStringLiteral("Comune di nascita:"), txtComuneNasc), 4},
         {captioned(QStringLiteral("Prov."), txtProvNasc), 2},
         {captioned(QStringLiteral("Partita IVA:"), txtIva, {btnIva}), 3}},
        {{captioned(QStringLiteral("Via e numero civico:"), txtIndirizzo), 5},
         {captioned(QStringLiteral("CAP:"), txtCap), 2},
         {captioned(QStringLiteral("Comune di residenza:"), txtComuneRes), 3},
         {captioned(QStringLiteral("Prov."), txtProvRes), 2}},
        {{captioned(QStringLiteral("Stato civile:"), txtStato), 4},
         {captioned(QStringLiteral("Giorni e orari disponibilità:"), txtFamiliari), 8}},
        {{captioned(QStringLiteral("Recapito preferenziale:"), txtRecapito), 4},
         {captioned(QStringLiteral("Tel. casa:"), txtTelCasa), 4},
         {captioned(QStringLiteral("Tel. cellulare:"), txtTelCel), 4}},
        {{captioned(QStringLiteral("Tel. ufficio:"), txtTelUff), 4},
         {captioned(QStringLiteral("Fax:"), txtFax), 4},
         {captioned(QStringLiteral("E-mail:"), txtEmail, {btnEmail}), 4}},
        {{captioned(QStringLiteral("Qualifica principale:"), txtQualifiche), 7},
         {captioned(QStringLiteral("Altri titoli:"), txtProfessione), 5}},
        {{captioned(QStringLiteral("IBAN:"), txtIban, {btnIban}), 7},
         {captioned(QStringLiteral("Intestatario C/C:"), txtIntestatario), 5}},
        {{captioned(QStringLiteral("Banca:"), txtBanca), 5},
         {captioned(QStringLiteral("Carta di credito n."), txtCarta, {btnCarta}), 5},
         {captioned(QStringLiteral("Scadenza:"), txtScadeCarta), 2}},
        {{captioned(QStringLiteral("Attività seguite attualmente:"), txtProdotti), 6},
         {captioned(QStringLiteral("Modalità di pagamento:"), txtPagamento), 6}},
        {{captioned(QStringLiteral("Note:"), txtNote), 12}},
    });
    // Eleven rows of fields under the command bar: closer rows keep the last one and the status text on
    // a 768-line screen.
    fields->setVerticalSpacing(2);
    // Neither local is stored in a member; the returned widget is what creaFinestra puts into the
    // window.
    QWidget* panel;
    QLabel* title;
    return sectionPanel(panel, title, "panAnagrafica", "titAnagrafica",
                        QStringLiteral("DATI ANAGRAFICI, RECAPITI E PAGAMENTI"), fields);
}

// Creates the 15 document and contract edits. Together with the 30 of the personal section they
// make up all 45 record fields. Four of them are date edits.
QWidget* TfrmIstruttori::creaSezioneContratto() {
    txtTipoDoc = edit("txtTipoDoc");
    txtNumDoc = edit("txtNumDoc");
    txtEnteRil = edit("txtEnteRil");
    txtDataRil = edit("txtDataRil", WholeValue::Date);
    txtDataSca = edit("txtDataSca", WholeValue::Date);
    txtCodice = edit("txtCodice");
    txtCategoria = edit("txtCategoria");
    txtZona = edit("txtZona");
    txtAcquisto = edit("txtAcquisto");
    txtDecorrenza = edit("txtDecorrenza", WholeValue::Date);
    txtScadenza = edit("txtScadenza", WholeValue::Date);
    txtPreavviso = edit("txtPreavviso");
    txtTotale = edit("txtTotale");
    txtFrazionamento = edit("txtFrazionamento");
    txtRata = edit("txtRata");

    // Every row is either one full-width cell of 12 or two halves of 6. txtZona is captioned
    // "Livello" and txtAcquisto "Tipo contratto", as they are in the print sheet.
    QWidget* panel;
    QLabel* title;
    return sectionPanel(
        panel, title, "panContratto", "titContratto", QStringLiteral("DOCUMENTO, QUALIFICA E CONTRATTO"),
        grid({
            {{captioned(QStringLiteral("Tipo di documento:"), txtTipoDoc), 12}},
            {{captioned(QStringLiteral("Numero:"), txtNumDoc), 12}},
            {{captioned(QStringLiteral("Ente di rilascio:"), txtEnteRil), 12}},
            {{captioned(QStringLiteral("Data di rilascio:"), txtDataRil), 6},
             {captioned(QStringLiteral("Data di scadenza:"), txtDataSca), 6}},
            {{captioned(QStringLiteral("Codice Istruttore:"), txtCodice), 6},
             {captioned(QStringLiteral("Categoria:"), txtCategoria), 6}},
            {{captioned(QStringLiteral("Livello:"), txtZona), 12}},
            {{captioned(QStringLiteral("Tipo contratto:"), txtAcquisto), 12}},
            {{captioned(QStringLiteral("Data assunzione:"), txtDecorrenza), 6},
             {captioned(QStringLiteral("Prossima scadenza:"), txtScadenza), 6}},
            {{captioned(QStringLiteral("Giorni di preavviso:"), txtPreavviso), 6},
             {captioned(QStringLiteral("Compenso totale: €"), txtTotale), 6}},
            {{captioned(QStringLiteral("Frazionamento:"), txtFrazionamento), 6},
             {captioned(QStringLiteral("Importo rata: €"), txtRata), 6}},
        }));
}

// The order is fixed: creaComandi must set the button pointers before commandBar uses them. Both
// section builders run inside addWidget, so every field pointer is set before frame assembles the
// window and before the hidden labels are made.
void TfrmIstruttori::creaFinestra() {
    creaComandi();
    QFrame* bar = commandBar({cmdNuovo, cmdSalva, cmdTrova, separator(), cmdFile, separator(), cmdAnteprima, cmdStampa,
                              separator(), cmdPrimo, cmdIndietro, lblPosizione, cmdAvanti, cmdUltimo, separator(),
                              cmdEsporta, cmdScaduti},
                             {cmdGuida, cmdEsci});

    // panContainer adds margins of 10 on three sides and 6 at the bottom around panRecord.
    panContainer = new QWidget;
    panContainer->setObjectName(QStringLiteral("panContainer"));
    panRecord = new QWidget;
    panRecord->setObjectName(QStringLiteral("panRecord"));
    auto* sections = new QHBoxLayout(panRecord);
    sections->setContentsMargins(0, 0, 0, 0);
    sections->setSpacing(10);
    // Stretch factors 3 and 1 give the personal section three parts of the spare width for each
    // part given to the contract section.
    sections->addWidget(creaSezioneAnagrafica(), 3);
    sections->addWidget(creaSezioneContratto(), 1);
    auto* middle = new QVBoxLayout(panContainer);
    middle->setContentsMargins(10, 10, 10, 6);
    middle->addWidget(panRecord);

    // The status panel starts with the text for a blank new record.
    panInfo = statusPanel(QStringLiteral("Pronto per salvare una nuova scheda..."));
    auto* body = new QVBoxLayout;
    body->setContentsMargins(0, 0, 0, 0);
    body->addWidget(panContainer);
    // frame puts the bar on top, the body in the middle and panInfo at the bottom of this window.
    frame(this, bar, body, panInfo);

    lblFile01 = hiddenLabel(QStringLiteral("lblFile01"));
    lblFile02 = hiddenLabel(QStringLiteral("lblFile02"));
    lblFile03 = hiddenLabel(QStringLiteral("lblFile03"));
    lblDesc01 = hiddenLabel(QStringLiteral("lblDesc01"));
    lblDesc02 = hiddenLabel(QStringLiteral("lblDesc02"));
    lblDesc03 = hiddenLabel(QStringLiteral("lblDesc03"));
    // The style is looked up by this class's name.
    setLook(archivelayout::style("TfrmIstruttori"));
}
