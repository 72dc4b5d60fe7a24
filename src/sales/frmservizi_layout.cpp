// The controls of the price-list window and their arrangement.
#include "common/archivelayout.h"
#include "sales/frmservizi.h"

#include <QBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

using namespace archivelayout;
using namespace Qt::StringLiterals;

// Creates every toolbar command and the position label; creaFinestra calls it first because
// commandBar needs these members to exist already.
void TfrmServizi::creaComandi() {
    cmdNuovo = command("cmdNuovo", "nuovo", "Nuovo");
    cmdSalva = command("cmdSalva", "salva", "Salva");
    cmdDuplica = command("cmdDuplica", "duplica", "Duplica");
    cmdTrova = command("cmdTrova", "trova", "Trova");
    cmdPrimo = command("cmdPrimo", "primo", "Primo");
    cmdIndietro = command("cmdIndietro", "indietro", "Indietro");
    cmdAvanti = command("cmdAvanti", "avanti", "Avanti");
    cmdUltimo = command("cmdUltimo", "ultimo", "Ultimo");
    cmdFile = command("cmdFile", "allegati", "Allegati");
    cmdStampa = command("cmdStampa", "stampa", "Stampa");
    cmdEsporta = command("cmdEsporta", "esporta", "Esporta");
    cmdSottoscorta = command("cmdSottoscorta", "elenco", "S");
    cmdGuida = command("cmdGuida", "guida", "Guida");
    cmdEsci = command("cmdEsci", "chiudi", "Esci");
    lblPosizione = positionLabel();
}

// Returns the price panel. Each grid row is a list of captioned cells, each with a span, and the
// spans of every row add up to 12. On the first row the description takes 9 and the amount takes
// 3.
QWidget* TfrmServizi::creaSezioneTariffa() {
    txtDescrizione = edit("txtDescrizione");
    txtPrezzo = edit("txtPrezzo");
    txtTipologia = edit("txtTipologia");
    txtTempi = edit("txtTempi");
    txtSupplementi = edit("txtSupplementi");
    txtPersonale = edit("txtPersonale");
    txtNote = edit("txtNote");
    txtPrezzo->setAlignment(Qt::AlignRight);

    // Left uninitialised and passed to sectionPanel along with the section's object names; neither
    // is read again in this method.
    QWidget* panel;
    QLabel* title;
    return sectionPanel(panel, title, "panTariffa", "titTariffa", u"PRODOTTO O SERVIZIO"_s,
                        grid({
                            {{captioned(u"Descrizione prodotto o servizio:"_s, txtDescrizione), 9},
                             {captioned(u"Importo:"_s, txtPrezzo), 3}},
                            {{captioned(u"Tipologia:"_s, txtTipologia), 12}},
                            {{captioned(u"Tempi e orari di erogazione:"_s, txtTempi), 12}},
                            {{captioned(u"Supplementi:"_s, txtSupplementi), 12}},
                            {{captioned(u"Personale addetto:"_s, txtPersonale), 12}},
                            {{captioned(u"Note:"_s, txtNote), 12}},
                        }));
}

// Returns the warehouse panel. The +, - and "Calcola valore" buttons sit beside the edits they
// belong to, but none of them is connected here.
QWidget* TfrmServizi::creaSezioneMagazzino() {
    txtMarca = edit("txtMarca");
    txtCollocazione = edit("txtCollocazione");
    txtGiacenza = edit("txtGiacenza");
    txtSottoscorta = edit("txtSottoscorta");
    txtCosto = edit("txtCosto");
    txtValore = edit("txtValore");
    txtFornitore = edit("txtFornitore");
    txtOrdine = edit("txtOrdine");
    // Counts are centred and amounts are right-aligned, like the price on the other panel.
    for (QLineEdit* e : {txtGiacenza, txtSottoscorta}) e->setAlignment(Qt::AlignCenter);
    for (QLineEdit* e : {txtCosto, txtValore}) e->setAlignment(Qt::AlignRight);
    btnAggiungi = button("btnAggiungi", u"+"_s);
    btnSottrai = button("btnSottrai", u"-"_s);
    btnValore = button("btnValore", u"Calcola valore"_s);
    // Fixed at 34 pixels so the two one-character buttons do not take width from the stock edit.
    for (QPushButton* b : {btnAggiungi, btnSottrai}) b->setFixedWidth(34);
    // A plain caption. No member keeps it, so only its object name can reach it later.
    auto* pezzi = new QLabel(u"pezzi rimasti."_s);
    pezzi->setObjectName(u"lblPezzi"_s);

    QWidget* panel;
    QLabel* title;
    return sectionPanel(panel, title, "panMagazzino", "titMagazzino", u"MAGAZZINO"_s,
                        grid({
                            {{captioned(u"Marca e modello:"_s, txtMarca), 12}},
                            {{captioned(u"Collocazione in magazzino:"_s, txtCollocazione), 12}},
                            {{captioned(u"Giacenza:"_s, txtGiacenza, {btnAggiungi, btnSottrai}), 6},
                             {captioned(u"Avviso sottoscorta n."_s, txtSottoscorta, {pezzi}), 6}},
                            {{captioned(u"Costo:"_s, txtCosto), 6},
                             {captioned(u"Valore (costo x giacenza):"_s, txtValore, {btnValore}), 6}},
                            {{captioned(u"Fornitore:"_s, txtFornitore), 12}},
                            {{captioned(u"Modalità di ordine merce:"_s, txtOrdine), 12}},
                        }));
}

// Builds the window in this order: the commands, the bar, the two panels, the status panel, then
// the frame. After that come the hidden attachment labels, and the look is set last, once every
// named control exists.
void TfrmServizi::creaFinestra() {
    creaComandi();
    // The first list fills the bar with groups split by separators, with the record position
    // between back and forward; the second list holds only Guida and Esci.
    QFrame* bar = commandBar({cmdNuovo, cmdSalva, cmdDuplica, cmdTrova, separator(), cmdFile, cmdStampa, separator(),
                              cmdPrimo, cmdIndietro, lblPosizione, cmdAvanti, cmdUltimo, separator(), cmdEsporta,
                              cmdSottoscorta},
                             {cmdGuida, cmdEsci});

    panContainer = new QWidget;
    panContainer->setObjectName(u"panContainer"_s);
    auto* sections = new QHBoxLayout(panContainer);
    sections->setContentsMargins(10, 10, 10, 6);
    sections->setSpacing(10);
    // Both panels have stretch 1, so they share the width equally.
    sections->addWidget(creaSezioneTariffa(), 1);
    sections->addWidget(creaSezioneMagazzino(), 1);

    panInfo = statusPanel(u"Pronto per salvare una nuova scheda..."_s);
    auto* body = new QVBoxLayout;
    body->setContentsMargins(0, 0, 0, 0);
    body->addWidget(panContainer);
    // The stretch below the panels keeps them at the top when the window is taller than they are.
    body->addStretch(1);
    frame(this, bar, body, panInfo);

    // TfrmAllegaCartella finds these by name with findChild: lblFile01 to lblFile03 and lblDesc01
    // to lblDesc03. It reads them to fill its rows and writes them back on "Applica e chiudi".
    lblFile01 = hiddenLabel(u"lblFile01"_s);
    lblFile02 = hiddenLabel(u"lblFile02"_s);
    lblFile03 = hiddenLabel(u"lblFile03"_s);
    lblDesc01 = hiddenLabel(u"lblDesc01"_s);
    lblDesc02 = hiddenLabel(u"lblDesc02"_s);
    lblDesc03 = hiddenLabel(u"lblDesc03"_s);
    setLook(archivelayout::style("TfrmServizi"));
}
