// The controls of the courses window and their arrangement.
#include "common/archivelayout.h"
#include "platform/controls.h"
#include "courses/frmcorsi.h"
#include "common/finestrasezioni.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>

using namespace archivelayout;

// Builds the programme section: each field is created and stored in its member before the grid is
// put together, because the grid only places controls that already exist. Each grid row spans 12
// columns, here 8+4, 8+4, 3+3+2+4, then two full-width memos.
void TfrmCorsi::creaProgramma() {
    txtCorso = edit("txtCorso");
    txtTipologia = edit("txtTipologia");
    txtFinalita = edit("txtFinalita");
    txtLivello = edit("txtLivello");
    // The two dates are made as date edits, and each later gets its calendar icon beside it in the
    // same captioned cell.
    txtData = edit("txtData", WholeValue::Date);
    txtDataFine = edit("txtDataFine", WholeValue::Date);
    txtOrario = memoSezione("txtOrario");
    txtRequisiti = memoSezione("txtRequisiti");
    txtLezioni = edit("txtLezioni");
    // The lesson count is centred, like the participants' total in the next section.
    txtLezioni->setAlignment(Qt::AlignCenter);
    txtResponsabile = edit("txtResponsabile");
    impData = fieldIcon("impData", QStringLiteral("calendario"));
    impDataFine = fieldIcon("impDataFine", QStringLiteral("calendario"));
    QLabel* titolo;
    // sectionPanel fills panProgramma under its title text; titolo is not read again here.
    sectionPanel(panProgramma, titolo, "panProgramma", "titProgramma", QStringLiteral("PROGRAMMA DEL CORSO"),
                        grid({
                            {{captioned(QStringLiteral("Nome corso:"), txtCorso), 8},
                             {captioned(QStringLiteral("Tipologia:"), txtTipologia), 4}},
                            {{captioned(QStringLiteral("Finalità:"), txtFinalita), 8},
                             {captioned(QStringLiteral("Livello:"), txtLivello), 4}},
                            {{captioned(QStringLiteral("Data inizio:"), txtData, {impData}), 3},
                             {captioned(QStringLiteral("Data fine:"), txtDataFine, {impDataFine}), 3},
                             {captioned(QStringLiteral("N. lezioni:"), txtLezioni), 2},
                             {captioned(QStringLiteral("Responsabile:"), txtResponsabile), 4}},
                            {{captioned(QStringLiteral("Orario lezioni:"), txtOrario), 12}},
                            {{captioned(QStringLiteral("Requisiti richiesti:"), txtRequisiti), 12}},
                        }));
}

// Builds the participants section; its row of four cells (3+3+3+3) puts the calculate button
// between the fee and the takings, with an empty caption so it lines up with the captioned fields.
void TfrmCorsi::creaPartecipanti() {
    txtFrequentatori = memoSezione("txtFrequentatori");
    txtTotFrequentatori = edit("txtTotFrequentatori");
    txtTotFrequentatori->setAlignment(Qt::AlignCenter);
    txtQuota = edit("txtQuota");
    // Fee and takings are amounts, so both are right-aligned, while the participants' total is
    // centred.
    txtQuota->setAlignment(Qt::AlignRight);
    txtTotIncassato = edit("txtTotIncassato");
    txtTotIncassato->setAlignment(Qt::AlignRight);
    txtIstruttori = edit("txtIstruttori");
    // Both icons use the same picture; impIscritti sits on the participants memo and impIstruttori
    // on the instructors field.
    impIscritti = fieldIcon("impIscritti", QStringLiteral("importa"));
    impIstruttori = fieldIcon("impIstruttori", QStringLiteral("importa"));
    btnCalcola = button("btnCalcola", QStringLiteral("Calcola >>"));
    QLabel* titolo;
    sectionPanel(
        panPartecipanti, titolo, "panPartecipanti", "titPartecipanti", QStringLiteral("PARTECIPANTI AL CORSO"),
        grid({
            {{captioned(QStringLiteral("Frequentatori (cognome e nome, codice fiscale, numero tessera, recapito "
                                       "preferenziale):"),
                        txtFrequentatori, {impIscritti}),
              12}},
            {{captioned(QStringLiteral("Totale frequentatori:"), txtTotFrequentatori), 3},
             {captioned(QStringLiteral("Quota partecipativa:"), txtQuota), 3},
             {captioned(QString(), btnCalcola), 3},
             {captioned(QStringLiteral("Totale incassato:"), txtTotIncassato), 3}},
            {{captioned(QStringLiteral("Istruttori assegnati al corso:"), txtIstruttori, {impIstruttori}), 12}},
        }));
}

// Builds the activities section: two memos, each on a full row of 12.
void TfrmCorsi::creaAttivita() {
    txtEsercizi = memoSezione("txtEsercizi");
    txtAttrezzi = memoSezione("txtAttrezzi");
    QLabel* titolo;
    sectionPanel(panAttivita, titolo, "panAttivita", "titAttivita", QStringLiteral("ATTIVITÀ DEL CORSO"),
                        grid({
                            {{captioned(QStringLiteral("Esercizi:"), txtEsercizi), 12}},
                            {{captioned(QStringLiteral("Attrezzi e strutture:"), txtAttrezzi), 12}},
                        }));
}
