// The controls of the subscriptions window and their arrangement.
#include "common/archivelayout.h"
#include "platform/controls.h"
#include "subscriptions/frmabbonamenti.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

using namespace archivelayout;
using namespace Qt::StringLiterals;

// Each command takes an object name, a picture and a caption. The riepilogo buttons show just G, M
// and A. The position label is created here so the bar can place it between Indietro and Avanti.
void TfrmAbbonamenti::creaComandi() {
    cmdNuovo = command("cmdNuovo", "nuovo", "Nuovo");
    cmdDuplica = command("cmdDuplica", "duplica", "Duplica");
    cmdSalva = command("cmdSalva", "salva", "Salva");
    cmdTrova = command("cmdTrova", "trova", "Trova");
    cmdAnteprima = command("cmdAnteprima", "anteprima", "Anteprima");
    cmdStampa = command("cmdStampa", "stampa", "Stampa");
    cmdPrimo = command("cmdPrimo", "primo", "Primo");
    cmdIndietro = command("cmdIndietro", "indietro", "Indietro");
    cmdAvanti = command("cmdAvanti", "avanti", "Avanti");
    cmdUltimo = command("cmdUltimo", "ultimo", "Ultimo");
    cmdRiepGiornaliero = command("cmdRiepGiornaliero", "riepgiorno", "G");
    cmdRiepMensile = command("cmdRiepMensile", "riepmese", "M");
    cmdRiepAnnuale = command("cmdRiepAnnuale", "riepanno", "A");
    cmdEsporta = command("cmdEsporta", "esporta", "Esporta");
    cmdNumerazione = command("cmdNumerazione", "numerazione", "Numerazione");
    cmdEmail = command("cmdEmail", "email", "E-mail");
    cmdGuida = command("cmdGuida", "guida", "Guida");
    cmdEsci = command("cmdEsci", "chiudi", "Esci");
    lblPosizione = positionLabel();
}

QWidget* TfrmAbbonamenti::creaDataInizio() {
    txtGiornoRit = combo("txtGiornoRit");
    txtMeseRit = combo("txtMeseRit");
    // The start year is a label showing "ANNO" until the year menu writes the archive's year. The
    // operator cannot edit it.
    lblAnnoRit = valueLabel("lblAnnoRit", u"ANNO"_s);
    impRitiro = fieldIcon("impRitiro", u"calendario"_s);
    // Widths 3, 5 and 4 fill a row of twelve columns. The today button sits beside the year.
    auto* body = grid({
        {{captioned(u"Giorno:"_s, txtGiornoRit), 3},
         {captioned(u"Mese:"_s, txtMeseRit), 5},
         {captioned(u"Anno:"_s, lblAnnoRit, {impRitiro}), 4}},
    });
    QWidget* pan;
    QLabel* tit;
    return sectionPanel(pan, tit, "panDataRit", "titDataRit", u" Data inizio abbonamento: "_s, body);
}

QWidget* TfrmAbbonamenti::creaDataScadenza() {
    txtGiornoRic = combo("txtGiornoRic");
    txtMeseRic = combo("txtMeseRic");
    // An edit rather than a label, so the expiry year can differ from the archive's.
    lblAnnoRic = edit("lblAnnoRic");
    btnInserisciSca = button("btnInserisciSca", u"Inserisci in Scadenzario"_s);
    btnInserisciSca->setIcon(programIcon(u":/icons/scadenze.svg"_s));
    auto* body = grid({
        {{captioned(u"Giorno:"_s, txtGiornoRic), 3},
         {captioned(u"Mese:"_s, txtMeseRic), 5},
         {captioned(u"Anno:"_s, lblAnnoRic), 4}},
        {{nullptr, 6}, {btnInserisciSca, 6}},
    });
    QWidget* pan;
    QLabel* tit;
    return sectionPanel(pan, tit, "panDataRic", "titDataRic", u" Data scadenza abbonamento: "_s, body);
}

QWidget* TfrmAbbonamenti::creaDati() {
    txtNumRic = edit("txtNumRic");
    txtData = edit("txtData", WholeValue::Date);
    txtImporto = edit("txtImporto");
    txtDescrizione = edit("txtDescrizione");
    txtIngressi = edit("txtIngressi");
    txtTutore = edit("txtTutore");
    txtRicevuta = edit("txtRicevuta");
    txtTesserato = edit("txtTesserato");
    txtCodFisc = edit("txtCodFisc", WholeValue::TaxCode);
    txtRecapito = edit("txtRecapito");
    txtNumTessera = edit("txtNumTessera");
    txtEmail = edit("txtEmail");
    txtIncaricato = edit("txtIncaricato");
    // The same starting amount that setDefaults restores when the card is cleared.
    txtImporto->setText(u"0,00"_s);
    impCliente = fieldIcon("impCliente", u"importa"_s);
    btnCodFisc = fieldIcon("btnCodFisc", u"codfisc"_s);
    // Every row fills twelve columns. The import icon sits by the subscriber name and the check
    // icon by the tax code.
    auto* body = grid({
        {{captioned(u"Abbonamento n."_s, txtNumRic), 3},
         {captioned(u"Data emissione:"_s, txtData), 3},
         {captioned(u"Importo in euro:"_s, txtImporto), 3},
         {captioned(u"Numero max ingressi:"_s, txtIngressi), 3}},
        {{captioned(u"Descrizione abbonamento:"_s, txtDescrizione), 12}},
        {{captioned(u"Tutore (in caso di minore):"_s, txtTutore), 12}},
        {{captioned(u"Estremi ricevuta:"_s, txtRicevuta), 12}},
        {{captioned(u"Cognome e nome Abbonato:"_s, txtTesserato, {impCliente}), 7},
         {captioned(u"Codice fiscale:"_s, txtCodFisc, {btnCodFisc}), 5}},
        {{captioned(u"Recapito preferenziale:"_s, txtRecapito), 4},
         {captioned(u"Tessera n."_s, txtNumTessera), 3},
         {captioned(u"E-mail:"_s, txtEmail), 5}},
        {{captioned(u"Persona incaricata:"_s, txtIncaricato), 12}},
    });
    QWidget* pan;
    QLabel* tit;
    return sectionPanel(pan, tit, "panDati", "titDati", u"DATI ABBONAMENTO"_s, body);
}

void TfrmAbbonamenti::creaFinestra() {
    // The commands must exist before the bar can list them. Guida and Esci form the bar's second
    // group.
    creaComandi();
    QFrame* bar = commandBar({cmdNuovo, cmdDuplica, cmdSalva, cmdTrova, separator(), cmdAnteprima, cmdStampa,
                              separator(), cmdPrimo, cmdIndietro, lblPosizione, cmdAvanti, cmdUltimo, separator(),
                              cmdRiepGiornaliero, cmdRiepMensile, cmdRiepAnnuale, cmdEsporta, separator(),
                              cmdNumerazione, cmdEmail},
                             {cmdGuida, cmdEsci});

    auto* date = new QVBoxLayout;
    date->setSpacing(10);
    date->addWidget(creaDataInizio());
    date->addWidget(creaDataScadenza());
    date->addStretch(1);
    auto* body = new QHBoxLayout;
    body->setContentsMargins(10, 10, 10, 6);
    body->setSpacing(10);
    // Data and dates share the width three to two. The stretch keeps both date panels at the top.
    body->addWidget(creaDati(), 3);
    body->addLayout(date, 2);

    panInfo = statusPanel(u"Pronto per stampare una nuova scheda..."_s);
    frame(this, bar, body, panInfo);
    setStyleSheet(archivelayout::style("TfrmAbbonamenti"));

    // These hidden labels are created after the frame and carry state. lblFile is the path the
    // archive reads. lblDataRit and lblDataRic hold the composed dates bound to the record.
    // lblInizio starts at 1, the same fallback leggiNumerazione uses, and lblSolare starts at
    // "ANNO".
    lblFile = hiddenLabel(u"lblFile"_s);
    lblDataRit = hiddenLabel(u"lblDataRit"_s);
    lblDataRic = hiddenLabel(u"lblDataRic"_s);
    lblInizio = hiddenLabel(u"lblInizio"_s);
    lblInizio->setText(u"1"_s);
    lblSolare = hiddenLabel(u"lblSolare"_s);
    lblSolare->setText(u"ANNO"_s);
}
