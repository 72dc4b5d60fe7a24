// The controls of the courses window and their arrangement.
#include "common/archivelayout.h"
#include "courses/frmcorsi.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QToolButton>

using namespace archivelayout;

namespace {
QPlainTextEdit* memo(const char* name) {
    auto* m = new QPlainTextEdit;
    m->setObjectName(QLatin1String(name));
    m->setTabChangesFocus(true);
    return m;
}

// The section's button inside the rectangle that shows which section is active.
QWidget* sfondo(const char* name, QPushButton* btn) {
    auto* bkg = new QFrame;
    bkg->setObjectName(QLatin1String(name));
    auto* l = new QHBoxLayout(bkg);
    l->setContentsMargins(4, 4, 4, 4);
    l->addWidget(btn);
    return bkg;
}
}  // namespace

void TfrmCorsi::creaComandi() {
    cmdNuovo = command("cmdNuovo", "nuovo", "Nuovo");
    cmdSalva = command("cmdSalva", "salva", "Salva");
    cmdDuplica = command("cmdDuplica", "duplica", "Duplica");
    cmdTrova = command("cmdTrova", "trova", "Trova");
    cmdAttivi = command("cmdAttivi", "elenco", "Attivi");
    cmdRTF = command("cmdRTF", "anteprima", "Scheda RTF");
    cmdFile = command("cmdFile", "allegati", "Allegati");
    cmdPrimo = command("cmdPrimo", "primo", "Primo");
    cmdIndietro = command("cmdIndietro", "indietro", "Indietro");
    cmdAvanti = command("cmdAvanti", "avanti", "Avanti");
    cmdUltimo = command("cmdUltimo", "ultimo", "Ultimo");
    cmdEsporta = command("cmdEsporta", "esporta", "Esporta");
    cmdGuida = command("cmdGuida", "guida", "Guida");
    cmdEsci = command("cmdEsci", "chiudi", "Esci");
    lblPosizione = positionLabel();
}

QWidget* TfrmCorsi::creaColonnaSezioni() {
    auto* column = new QFrame;
    column->setProperty("ruolo", "scheda");
    column->setFixedWidth(212);
    auto* g = new QGridLayout(column);
    g->setContentsMargins(10, 10, 10, 10);
    g->setVerticalSpacing(6);
    auto sezione = [&](int r, QToolButton*& ico, QPushButton*& btn, QWidget*& bkg, const char* icoName,
                       const char* btnName, const char* bkgName, const char* svg, const char* caption) {
        ico = fieldIcon(icoName, QLatin1String(svg));
        btn = button(btnName, QString::fromUtf8(caption));
        btn->setProperty("ruolo", "sezione");
        bkg = sfondo(bkgName, btn);
        g->addWidget(ico, r, 0);
        g->addWidget(bkg, r, 1);
    };
    sezione(0, icoProgramma, btnProgramma, bkgProgramma, "icoProgramma", "btnProgramma", "bkgProgramma", "corsi",
            "Programma");
    sezione(1, icoPartecipanti, btnPartecipanti, bkgPartecipanti, "icoPartecipanti", "btnPartecipanti",
            "bkgPartecipanti", "iscritti", "Partecipanti");
    sezione(2, icoAttivita, btnAttivita, bkgAttivita, "icoAttivita", "btnAttivita", "bkgAttivita", "allenamenti",
            "Attività");
    g->setRowStretch(3, 1);
    return column;
}

QWidget* TfrmCorsi::creaProgramma() {
    txtCorso = edit("txtCorso");
    txtTipologia = edit("txtTipologia");
    txtFinalita = edit("txtFinalita");
    txtLivello = edit("txtLivello");
    txtData = edit("txtData");
    txtDataFine = edit("txtDataFine");
    txtOrario = memo("txtOrario");
    txtRequisiti = memo("txtRequisiti");
    txtLezioni = edit("txtLezioni");
    txtLezioni->setAlignment(Qt::AlignCenter);
    txtResponsabile = edit("txtResponsabile");
    impData = fieldIcon("impData", QStringLiteral("calendario"));
    impDataFine = fieldIcon("impDataFine", QStringLiteral("calendario"));
    QLabel* titolo;
    return sectionPanel(panProgramma, titolo, "panProgramma", "titProgramma", QStringLiteral("PROGRAMMA DEL CORSO"),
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

QWidget* TfrmCorsi::creaPartecipanti() {
    txtFrequentatori = memo("txtFrequentatori");
    txtTotFrequentatori = edit("txtTotFrequentatori");
    txtTotFrequentatori->setAlignment(Qt::AlignCenter);
    txtQuota = edit("txtQuota");
    txtQuota->setAlignment(Qt::AlignRight);
    txtTotIncassato = edit("txtTotIncassato");
    txtTotIncassato->setAlignment(Qt::AlignRight);
    txtIstruttori = edit("txtIstruttori");
    impIscritti = fieldIcon("impIscritti", QStringLiteral("importa"));
    impIstruttori = fieldIcon("impIstruttori", QStringLiteral("importa"));
    btnCalcola = button("btnCalcola", QStringLiteral("Calcola >>"));
    QLabel* titolo;
    return sectionPanel(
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

QWidget* TfrmCorsi::creaAttivita() {
    txtEsercizi = memo("txtEsercizi");
    txtAttrezzi = memo("txtAttrezzi");
    QLabel* titolo;
    return sectionPanel(panAttivita, titolo, "panAttivita", "titAttivita", QStringLiteral("ATTIVITÀ DEL CORSO"),
                        grid({
                            {{captioned(QStringLiteral("Esercizi:"), txtEsercizi), 12}},
                            {{captioned(QStringLiteral("Attrezzi e strutture:"), txtAttrezzi), 12}},
                        }));
}

void TfrmCorsi::creaFinestra() {
    creaComandi();
    QFrame* bar = commandBar({cmdNuovo, cmdSalva, cmdDuplica, cmdTrova, separator(), cmdAttivi, cmdRTF, cmdFile,
                              separator(), cmdPrimo, cmdIndietro, lblPosizione, cmdAvanti, cmdUltimo, separator(),
                              cmdEsporta},
                             {cmdGuida, cmdEsci});
    QWidget* colonna = creaColonnaSezioni();
    auto* pannelli = new QStackedWidget;
    creaProgramma();
    creaPartecipanti();
    creaAttivita();
    sezioni = std::make_unique<Sezioni>(
        pannelli, std::vector<Sezione>{{btnProgramma, icoProgramma, panProgramma, bkgProgramma, txtCorso},
                                       {btnPartecipanti, icoPartecipanti, panPartecipanti, bkgPartecipanti,
                                        txtFrequentatori},
                                       {btnAttivita, icoAttivita, panAttivita, bkgAttivita, txtEsercizi}});
    auto* middle = new QHBoxLayout;
    middle->setContentsMargins(10, 10, 10, 6);
    middle->setSpacing(10);
    middle->addWidget(colonna);
    middle->addWidget(pannelli, 1);

    panInfo = statusPanel(QStringLiteral("Pronto per archiviare una nuova scheda..."));
    frame(this, bar, middle, panInfo);

    lblFile = hiddenLabel(QStringLiteral("lblFile"));
    lblAnno = hiddenLabel(QStringLiteral("lblAnno"));
    lblFile01 = hiddenLabel(QStringLiteral("lblFile01"));
    lblFile02 = hiddenLabel(QStringLiteral("lblFile02"));
    lblFile03 = hiddenLabel(QStringLiteral("lblFile03"));
    lblDesc01 = hiddenLabel(QStringLiteral("lblDesc01"));
    lblDesc02 = hiddenLabel(QStringLiteral("lblDesc02"));
    lblDesc03 = hiddenLabel(QStringLiteral("lblDesc03"));
    setStyleSheet(archivelayout::style("TfrmCorsi"));
}
