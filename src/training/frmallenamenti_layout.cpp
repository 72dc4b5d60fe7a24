// The controls of the training-card window and their arrangement.
#include "common/archivelayout.h"
#include "platform/controls.h"
#include "training/frmallenamenti.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QToolButton>

using namespace archivelayout;
using namespace Qt::StringLiterals;

namespace {
// A box of the grid of the twelve muscle groups.
QCheckBox* gruppo(const char* name, const QString& caption) {
    // The object name is the member's own name, which can differ from the caption: "chkFemorali"
    // shows "Bicipiti femorali".
    auto* c = new QCheckBox(caption);
    c->setObjectName(QLatin1String(name));
    return c;
}

// The five measures of one moment, side by side under their group's caption.
QWidget* misure(const QString& titolo, std::array<QLineEdit*, 5> campi) {
    // The five fields get equal spans, so each moment's measures share its row evenly; the inner
    // grid's margins are zeroed so the fields sit flush inside their captioned box.
    auto* box = new QWidget;
    // campi is read by position: index 0 is weight, then waist, hips, chest, abdomen, so callers
    // must pass their fields in that order or they get the wrong captions.
    QGridLayout* g = grid({{{captioned(u"Peso in kg:"_s, campi[0]), 2},
                            {captioned(u"Giro vita:"_s, campi[1]), 2},
                            {captioned(u"Fianchi:"_s, campi[2]), 2},
                            {captioned(u"Torace:"_s, campi[3]), 2},
                            {captioned(u"Addome:"_s, campi[4]), 2}}});
    g->setContentsMargins(0, 0, 0, 0);
    box->setLayout(g);
    return captioned(titolo, box);
}
}  // namespace

// Every control of the section is created first, then sectionPanel builds panProgramma and its
// title label from the grid of captioned rows.
void TfrmAllenamenti::creaProgramma() {
    txtAllenamento = edit("txtAllenamento");
    txtTipologia = edit("txtTipologia");
    txtFinalita = edit("txtFinalita");
    txtLivello = edit("txtLivello");
    txtData = edit("txtData", WholeValue::Date);
    txtDataFine = edit("txtDataFine", WholeValue::Date);
    // Each calendar icon is laid out inside its date field's cell, beside txtData and txtDataFine.
    impData = fieldIcon("impData", u"calendario"_s);
    impDataFine = fieldIcon("impDataFine", u"calendario"_s);
    chkAddominali = gruppo("chkAddominali", u"Addominali"_s);
    chkAdduttori = gruppo("chkAdduttori", u"Adduttori"_s);
    chkBicipiti = gruppo("chkBicipiti", u"Bicipiti"_s);
    chkFemorali = gruppo("chkFemorali", u"Bicipiti femorali"_s);
    chkDorsali = gruppo("chkDorsali", u"Dorsali"_s);
    chkGlutei = gruppo("chkGlutei", u"Glutei"_s);
    chkPettorali = gruppo("chkPettorali", u"Pettorali"_s);
    chkPolpacci = gruppo("chkPolpacci", u"Polpacci"_s);
    chkQuadricipiti = gruppo("chkQuadricipiti", u"Quadricipiti"_s);
    chkSpalle = gruppo("chkSpalle", u"Spalle"_s);
    chkTrapezio = gruppo("chkTrapezio", u"Trapezio"_s);
    chkTricipiti = gruppo("chkTricipiti", u"Tricipiti"_s);
    txtDieta = memoSezione("txtDieta");
    txtIstruttore = edit("txtIstruttore");
    impIstruttore = fieldIcon("impIstruttore", u"importa"_s);

    // The muscle-group boxes go into one container so the whole block takes a single full-width
    // cell of the section grid.
    auto* gruppi = new QWidget;
    auto* g = new QGridLayout(gruppi);
    g->setContentsMargins(0, 2, 0, 2);
    g->setVerticalSpacing(6);
    const auto boxes = gruppiMuscolari();
    // The grid's order and content come from gruppiMuscolari, not from the assignments above;
    // index i goes to row i/6, column i%6, so index 7 lands at row 1, column 1 and twelve boxes
    // fill two rows of six.
    for (int i = 0; i < int(boxes.size()); ++i) g->addWidget(boxes[size_t(i)], i / 6, i % 6);

    QLabel* titolo;
    // Rows give name and goal 8 of the width and type and level 4; the two dates take 3 each,
    // leaving the rest of their row empty.
    sectionPanel(panProgramma, titolo, "panProgramma", "titProgramma", u"PROGRAMMA DI ALLENAMENTO"_s,
                 grid({
                     {{captioned(u"Nome allenamento:"_s, txtAllenamento), 8},
                      {captioned(u"Tipologia:"_s, txtTipologia), 4}},
                     {{captioned(u"Finalità:"_s, txtFinalita), 8}, {captioned(u"Livello:"_s, txtLivello), 4}},
                     {{captioned(u"Data inizio:"_s, txtData, {impData}), 3},
                      {captioned(u"Data fine:"_s, txtDataFine, {impDataFine}), 3}},
                     {{captioned(u"Gruppi muscolari interessati:"_s, gruppi), 12}},
                     {{captioned(u"Dieta:"_s, txtDieta), 12}},
                     {{captioned(u"Istruttore:"_s, txtIstruttore, {impIstruttore}), 8}},
                 }));
}

// Builds the member's details and both sets of measures before sectionPanel assembles
// panPartecipanti.
void TfrmAllenamenti::creaPartecipanti() {
    txtTesserato = edit("txtTesserato");
    txtCodFisc = edit("txtCodFisc", WholeValue::TaxCode);
    txtRecapito = edit("txtRecapito");
    txtEmail = edit("txtEmail");
    txtNumTessera = edit("txtNumTessera");
    // The start and end measures are created in the same order that misure labels them, weight
    // first and abdomen last.
    txtPeso = edit("txtPeso");
    txtGirovita = edit("txtGirovita");
    txtFianchi = edit("txtFianchi");
    txtTorace = edit("txtTorace");
    txtAddome = edit("txtAddome");
    txtPeso_Fine = edit("txtPeso_Fine");
    txtGirovita_Fine = edit("txtGirovita_Fine");
    txtFianchi_Fine = edit("txtFianchi_Fine");
    txtTorace_Fine = edit("txtTorace_Fine");
    txtAddome_Fine = edit("txtAddome_Fine");
    txtRisultati = edit("txtRisultati");
    // The import, tax-code and e-mail icons are placed inside the cells of the member name, tax
    // code and e-mail fields.
    impIscritto = fieldIcon("impIscritto", u"importa"_s);
    btnCodFisc = fieldIcon("btnCodFisc", u"codfisc"_s);
    cmdEmail = fieldIcon("cmdEmail", u"email"_s);
    QLabel* titolo;
    sectionPanel(panPartecipanti, titolo, "panPartecipanti", "titPartecipanti", u"DATI PERSONALI DELL'ISCRITTO"_s,
                 grid({
                     {{captioned(u"Cognome e nome Iscritto:"_s, txtTesserato, {impIscritto}), 5},
                      {captioned(u"Codice fiscale:"_s, txtCodFisc, {btnCodFisc}), 4},
                      {captioned(u"Recapito preferenziale:"_s, txtRecapito), 3}},
                     {{captioned(u"E-mail:"_s, txtEmail, {cmdEmail}), 5},
                      {captioned(u"Tessera n."_s, txtNumTessera), 4}},
                     {{misure(u"Valori a inizio allenamento"_s, {txtPeso, txtGirovita, txtFianchi, txtTorace, txtAddome}),
                       12}},
                     {{misure(u"Valori a fine allenamento"_s,
                              {txtPeso_Fine, txtGirovita_Fine, txtFianchi_Fine, txtTorace_Fine, txtAddome_Fine}),
                       12}},
                     {{captioned(u"Altri risultati conseguiti:"_s, txtRisultati), 12}},
                 }));
}

// The three activity texts are multi-line sections, each on a full row; duration, recovery time
// and frequency share the last row at 4 each.
void TfrmAllenamenti::creaAttivita() {
    txtRiscaldamento = memoSezione("txtRiscaldamento");
    txtEsercizi = memoSezione("txtEsercizi");
    txtStretching = memoSezione("txtStretching");
    txtDurata = edit("txtDurata");
    txtTempo = edit("txtTempo");
    txtFrequenza = edit("txtFrequenza");
    QLabel* titolo;
    sectionPanel(panAttivita, titolo, "panAttivita", "titAttivita", u"ATTIVITÀ DELL'ALLENAMENTO"_s,
                 grid({
                     {{captioned(u"Riscaldamento:"_s, txtRiscaldamento), 12}},
                     {{captioned(u"Esercizi:"_s, txtEsercizi), 12}},
                     {{captioned(u"Stretching:"_s, txtStretching), 12}},
                     {{captioned(u"Durata totale:"_s, txtDurata), 4},
                      {captioned(u"Tempo recupero:"_s, txtTempo), 4},
                      {captioned(u"Frequenza:"_s, txtFrequenza), 4}},
                 }));
}
