// The controls of the members window and their arrangement.
#include "members/frmiscritti.h"

#include "platform/controls.h"
#include "shell/look.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QToolButton>

namespace {
QLineEdit* edit(const char* name) {
    auto* e = new QLineEdit;
    e->setObjectName(QLatin1String(name));
    return e;
}

QComboBox* provinceCombo(const char* name) {
    auto* c = new QComboBox;
    c->setObjectName(QLatin1String(name));
    makeProvinceCombo(c);
    return c;
}

QToolButton* icon(const char* name, const QString& svg) {
    QToolButton* b = makeCommand(nullptr, QLatin1String(name), QStringLiteral(":/icons/%1.svg").arg(svg));
    b->setIconSize(QSize(22, 22));
    b->setFixedSize(30, 30);
    return b;
}

QPushButton* button(const char* name, const QString& caption) {
    auto* b = new QPushButton(caption);
    b->setObjectName(QLatin1String(name));
    b->setCursor(Qt::PointingHandCursor);
    return b;
}

// A field with its caption above it and, optionally, the icons or buttons that work on it.
QWidget* captioned(const QString& caption, QWidget* field, std::initializer_list<QWidget*> beside = {}) {
    auto* box = new QWidget;
    auto* v = new QVBoxLayout(box);
    v->setContentsMargins(3, 3, 3, 3);   // room for the focus highlight
    v->setSpacing(2);
    auto* l = new QLabel(caption);
    l->setProperty("ruolo", "didascalia");
    v->addWidget(l);
    auto* h = new QHBoxLayout;
    h->setSpacing(4);
    h->addWidget(field, 1);
    for (QWidget* w : beside) h->addWidget(w);
    v->addLayout(h);
    return box;
}

// The fields of a panel on a grid of twelve equal columns; each field spans the columns given
// beside it, so that the fields of different rows line up.
using Cell = std::pair<QWidget*, int>;
QGridLayout* grid(std::initializer_list<std::initializer_list<Cell>> rows) {
    auto* g = new QGridLayout;
    g->setContentsMargins(14, 12, 14, 12);
    g->setHorizontalSpacing(8);
    g->setVerticalSpacing(4);
    for (int c = 0; c < 12; ++c) g->setColumnStretch(c, 1);
    int r = 0;
    for (const auto& row : rows) {
        int c = 0;
        for (auto [w, span] : row) {
            if (w) g->addWidget(w, r, c, 1, span);
            c += span;
        }
        ++r;
    }
    g->setRowStretch(r, 1);
    return g;
}

// A section panel: its title band above a card holding the rows.
QWidget* sectionPanel(QWidget*& panel, QLabel*& title, const char* panelName, const char* titleName,
                      const QString& titleText, QLayout* body) {
    panel = new QWidget;
    panel->setObjectName(QLatin1String(panelName));
    auto* v = new QVBoxLayout(panel);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(0);
    title = new QLabel(titleText);
    title->setObjectName(QLatin1String(titleName));
    title->setProperty("ruolo", "titolo");
    v->addWidget(title);
    auto* card = new QFrame;
    card->setProperty("ruolo", "scheda");
    card->setLayout(body);
    v->addWidget(card, 1);
    return panel;
}

}  // namespace

void TfrmIscritti::creaComandi() {
    auto cmd = [](const char* name, const char* svg, const char* caption) {
        return makeCommand(nullptr, QLatin1String(name), QStringLiteral(":/icons/%1.svg").arg(QLatin1String(svg)),
                           QString::fromUtf8(caption));
    };
    cmdNuovo = cmd("cmdNuovo", "nuovo", "Nuovo");
    cmdSalva = cmd("cmdSalva", "salva", "Salva");
    cmdTrova = cmd("cmdTrova", "trova", "Trova");
    cmdFile = cmd("cmdFile", "allegati", "Allegati");
    cmdAnteprima = cmd("cmdAnteprima", "anteprima", "Anteprima");
    cmdStampa = cmd("cmdStampa", "stampa", "Stampa");
    cmdPrimo = cmd("cmdPrimo", "primo", "Primo");
    cmdIndietro = cmd("cmdIndietro", "indietro", "Indietro");
    cmdAvanti = cmd("cmdAvanti", "avanti", "Avanti");
    cmdUltimo = cmd("cmdUltimo", "ultimo", "Ultimo");
    cmdScadenze = cmd("cmdScadenze", "rinnovi", "Rinnovi");
    cmdEsporta = cmd("cmdEsporta", "esporta", "Esporta");
    cmdGuida = cmd("cmdGuida", "guida", "Guida");
    cmdEsci = cmd("cmdEsci", "chiudi", "Esci");
    lblPosizione = new QLabel;
    lblPosizione->setObjectName(QStringLiteral("lblPosizione"));
    lblPosizione->setAlignment(Qt::AlignCenter);
    lblPosizione->setProperty("ruolo", "posizione");
    lblPosizione->setMinimumWidth(64);
}

QWidget* TfrmIscritti::creaColonnaSinistra() {
    auto* column = new QWidget;
    column->setFixedWidth(212);
    auto* v = new QVBoxLayout(column);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(10);

    auto* photoBox = new QFrame;
    photoBox->setProperty("ruolo", "scheda");
    auto* pv = new QVBoxLayout(photoBox);
    pv->setContentsMargins(12, 12, 12, 10);
    imgFoto = new QLabel;
    imgFoto->setObjectName(QStringLiteral("imgFoto"));
    imgFoto->setFixedSize(157, 174);
    imgFoto->setAlignment(Qt::AlignCenter);
    imgFoto->setProperty("ruolo", "foto");
    imgBianco = new QLabel(this);
    imgBianco->setObjectName(QStringLiteral("imgBianco"));
    imgBianco->setVisible(false);
    pv->addWidget(imgFoto, 0, Qt::AlignHCenter);
    auto* tools = new QHBoxLayout;
    btnZoom = icon("btnZoom", QStringLiteral("zoom"));
    btnCancFoto = icon("btnCancFoto", QStringLiteral("cancella"));
    btnSfoglia = button("btnSfoglia", QStringLiteral("Carica foto"));
    btnSfoglia->setIcon(QIcon(QStringLiteral(":/icons/foto.svg")));
    tools->addWidget(btnZoom);
    tools->addWidget(btnCancFoto);
    tools->addWidget(btnSfoglia, 1);
    pv->addLayout(tools);
    v->addWidget(photoBox);

    auto* sections = new QFrame;
    sections->setProperty("ruolo", "scheda");
    auto* sv = new QGridLayout(sections);
    sv->setContentsMargins(10, 10, 10, 10);
    sv->setVerticalSpacing(6);
    auto section = [&](int r, QToolButton*& ico, QPushButton*& btn, const char* icoName, const char* btnName,
                       const char* svg, const char* caption) {
        ico = icon(icoName, QLatin1String(svg));
        btn = button(btnName, QString::fromUtf8(caption));
        btn->setProperty("ruolo", "sezione");
        sv->addWidget(ico, r, 0);
        sv->addWidget(btn, r, 1);
    };
    section(0, icoAnagrafica, btnAnagrafica, "icoAnagrafica", "btnAnagrafica", "iscritti", "Anagrafica");
    section(1, icoAntropometria, btnAntropometria, "icoAntropometria", "btnAntropometria", "imc", "Antropometria");
    section(2, icoAbbonamenti, btnAbbonamenti, "icoAbbonamenti", "btnAbbonamenti", "abbonamenti", "Abbonamenti");
    section(3, icoIngressi, btnIngressi, "icoIngressi", "btnIngressi", "ingressi", "Ingressi");
    section(4, icoScadenze, btnScadenze, "icoScadenze", "btnScadenze", "scadenze", "Scadenze");
    section(5, icoCorsi, btnCorsi, "icoCorsi", "btnCorsi", "corsi", "Corsi");
    section(6, icoAllenamenti, btnAllenamenti, "icoAllenamenti", "btnAllenamenti", "allenamenti", "Allenamenti");
    v->addWidget(sections);
    v->addStretch(1);
    return column;
}

QWidget* TfrmIscritti::creaAnagrafica() {
    txtTesserato = edit("txtTesserato");
    txtAttivita = edit("txtAttivita");
    txtNumTessera = edit("txtNumTessera");
    txtDataRil = edit("txtDataRil");
    txtDataScade = edit("txtDataScade");
    txtDataNasc = edit("txtDataNasc");
    txtComuneNasc = edit("txtComuneNasc");
    txtProvNasc = provinceCombo("txtProvNasc");
    txtSesso = edit("txtSesso");
    txtComuneRes = edit("txtComuneRes");
    txtProvRes = provinceCombo("txtProvRes");
    txtCapRes = edit("txtCapRes");
    txtIndirizzoRes = edit("txtIndirizzoRes");
    txtPreavviso = edit("txtPreavviso");
    txtDocumento = edit("txtDocumento");
    txtTelCasa = edit("txtTelCasa");
    txtTelUff = edit("txtTelUff");
    txtTelCel = edit("txtTelCel");
    txtFax = edit("txtFax");
    txtRecapito = edit("txtRecapito");
    txtEmail = edit("txtEmail");
    txtCodFisc = edit("txtCodFisc");
    txtPartitaIva = edit("txtPartitaIva");
    txtProfessione = edit("txtProfessione");
    txtPagamenti = edit("txtPagamenti");
    txtNote = edit("txtNote");
    chkAnnullata = new QCheckBox(QStringLiteral("Tessera annullata"));
    chkAnnullata->setObjectName(QStringLiteral("chkAnnullata"));
    cmdCodFisc = icon("cmdCodFisc", QStringLiteral("codfisc"));
    cmdPartitaIva = icon("cmdPartitaIva", QStringLiteral("partitaiva"));
    cmdEmail = icon("cmdEmail", QStringLiteral("email"));
    btnEmail = button("btnEmail", QStringLiteral("Invia avviso scadenza"));

    auto* flag = new QWidget;
    auto* fl = new QHBoxLayout(flag);
    fl->setContentsMargins(3, 8, 3, 0);
    fl->addWidget(chkAnnullata);
    auto* body = grid({
        {{captioned(QStringLiteral("Cognome e nome Iscritto:"), txtTesserato), 5},
         {captioned(QStringLiteral("Data di nascita:"), txtDataNasc), 2},
         {captioned(QStringLiteral("Comune di nascita:"), txtComuneNasc), 4},
         {captioned(QStringLiteral("Prov."), txtProvNasc), 1}},
        {{captioned(QStringLiteral("Attività o disciplina:"), txtAttivita), 5},
         {captioned(QStringLiteral("Sesso:"), txtSesso), 2},
         {captioned(QStringLiteral("Comune di residenza:"), txtComuneRes), 4},
         {captioned(QStringLiteral("Prov."), txtProvRes), 1}},
        {{captioned(QStringLiteral("Tessera n."), txtNumTessera), 5},
         {captioned(QStringLiteral("CAP:"), txtCapRes), 2},
         {captioned(QStringLiteral("Via e numero civico:"), txtIndirizzoRes), 5}},
        {{captioned(QStringLiteral("Data rilascio:"), txtDataRil), 2},
         {captioned(QStringLiteral("Data scadenza:"), txtDataScade), 2},
         {captioned(QStringLiteral("Giorni preavviso:"), txtPreavviso), 1},
         {captioned(QStringLiteral("Estremi documento di riconoscimento:"), txtDocumento), 7}},
        {{captioned(QStringLiteral("Tel. casa:"), txtTelCasa), 3},
         {captioned(QStringLiteral("Tel. ufficio:"), txtTelUff), 3},
         {captioned(QStringLiteral("Tel. cellulare:"), txtTelCel), 3},
         {captioned(QStringLiteral("Fax:"), txtFax), 3}},
        {{captioned(QStringLiteral("Recapito preferenziale:"), txtRecapito), 5},
         {captioned(QStringLiteral("E-mail:"), txtEmail, {cmdEmail, btnEmail}), 7}},
        {{captioned(QStringLiteral("Codice fiscale:"), txtCodFisc, {cmdCodFisc}), 4},
         {captioned(QStringLiteral("Partita IVA:"), txtPartitaIva, {cmdPartitaIva}), 3},
         {captioned(QStringLiteral("Professione:"), txtProfessione), 5}},
        {{captioned(QStringLiteral("Pagamenti:"), txtPagamenti), 12}},
        {{captioned(QStringLiteral("Note:"), txtNote), 12}},
        {{flag, 12}},
    });
    return sectionPanel(panAnagrafica, titAnagrafica, "panAnagrafica", "titAnagrafica",
                        QStringLiteral("DATI ANAGRAFICI"), body);
}

QWidget* TfrmIscritti::creaAntropometria() {
    txtTaglia = edit("txtTaglia");
    txtGirovita = edit("txtGirovita");
    txtFianchi = edit("txtFianchi");
    txtFrequenza = edit("txtFrequenza");
    txtTorace = edit("txtTorace");
    txtAddome = edit("txtAddome");
    txtAcutezza = edit("txtAcutezza");
    txtBraccio = edit("txtBraccio");
    txtAvambraccio = edit("txtAvambraccio");
    txtPatologie = edit("txtPatologie");
    txtPolso = edit("txtPolso");
    txtCoscia = edit("txtCoscia");
    txtMedico = edit("txtMedico");
    txtPolpaccio = edit("txtPolpaccio");
    txtGruppo = edit("txtGruppo");
    txtTerapie = edit("txtTerapie");
    txtRaccomandazioni = edit("txtRaccomandazioni");
    txtDieta = edit("txtDieta");
    txtPeso = edit("txtPeso");
    txtStatura = edit("txtStatura");
    txtImc = edit("txtImc");
    btnCalcolaImc = button("btnCalcolaImc", QStringLiteral("Calcola I.M.C."));
    btnCalcolaImc->setIcon(QIcon(QStringLiteral(":/icons/imc.svg")));

    auto* body = grid({
        {{captioned(QStringLiteral("Taglia corporea:"), txtTaglia), 6},
         {captioned(QStringLiteral("Giro vita:"), txtGirovita), 3},
         {captioned(QStringLiteral("Fianchi:"), txtFianchi), 3}},
        {{captioned(QStringLiteral("Frequenza cardiaca:"), txtFrequenza), 6},
         {captioned(QStringLiteral("Torace:"), txtTorace), 3},
         {captioned(QStringLiteral("Addome:"), txtAddome), 3}},
        {{captioned(QStringLiteral("Acutezza visiva in decimi:"), txtAcutezza), 6},
         {captioned(QStringLiteral("Braccio:"), txtBraccio), 3},
         {captioned(QStringLiteral("Avambraccio:"), txtAvambraccio), 3}},
        {{captioned(QStringLiteral("Patologie:"), txtPatologie), 6},
         {captioned(QStringLiteral("Polso:"), txtPolso), 3},
         {captioned(QStringLiteral("Coscia:"), txtCoscia), 3}},
        {{captioned(QStringLiteral("Medico di base:"), txtMedico), 6},
         {captioned(QStringLiteral("Polpaccio:"), txtPolpaccio), 3},
         {captioned(QStringLiteral("Gruppo sanguigno:"), txtGruppo), 3}},
        {{captioned(QStringLiteral("Terapie e farmaci assunti:"), txtTerapie), 12}},
        {{captioned(QStringLiteral("Raccomandazioni mediche:"), txtRaccomandazioni), 12}},
        {{captioned(QStringLiteral("Dieta seguita:"), txtDieta), 12}},
        {{captioned(QStringLiteral("Peso in kg:"), txtPeso), 3},
         {captioned(QStringLiteral("Statura in cm:"), txtStatura), 3},
         {captioned(QStringLiteral("I.M.C.:"), txtImc, {btnCalcolaImc}), 6}},
    });
    return sectionPanel(panAntropometria, titAntropometria, "panAntropometria", "titAntropometria",
                        QStringLiteral("DATI ANTROPOMETRICI E ANAMNESTICI"), body);
}

QWidget* TfrmIscritti::creaRiepilogo(const Riepilogo& r) {
    const QByteArray s = r.suffisso.toLatin1();
    auto name = [&s](const char* base) { return QByteArray(base) + s; };
    r.codFisc = edit(name("txtCodFisc"));
    r.inizio = edit(name("txtDataInizio"));
    r.fine = edit(name("txtDataFine"));
    r.impCodFisc = icon(name("impCodFisc"), QStringLiteral("codfisc"));
    r.impInizio = icon(name("impDataInizio"), QStringLiteral("calendario"));
    r.impFine = icon(name("impDataFine"), QStringLiteral("calendario"));
    r.visualizza = button(name("btnVisualizza"), QStringLiteral("Visualizza riepilogo"));
    r.visualizza->setIcon(QIcon(QStringLiteral(":/icons/riepilogo.svg")));
    auto* go = new QWidget;
    auto* gl = new QHBoxLayout(go);
    gl->setContentsMargins(3, 10, 3, 0);
    gl->addWidget(r.visualizza);
    gl->addStretch(1);
    auto* body = grid({
        {{captioned(QStringLiteral("Codice fiscale Iscritto:"), r.codFisc, {r.impCodFisc}), 4}},
        {{captioned(QStringLiteral("Data inizio intervallo:"), r.inizio, {r.impInizio}), 2},
         {captioned(QStringLiteral("Data fine intervallo:"), r.fine, {r.impFine}), 2}},
        {{go, 4}},
    });
    const QByteArray section = r.sezione.toLatin1();
    return sectionPanel(r.pan, r.tit, ("pan" + section).constData(), ("tit" + section).constData(), r.titolo, body);
}

void TfrmIscritti::creaFinestra() {
    creaComandi();
    QWidget* bar = commandBar(this,
                              {cmdNuovo, cmdSalva, cmdTrova, nullptr, cmdFile, nullptr, cmdAnteprima, cmdStampa, nullptr,
                               cmdPrimo, cmdIndietro, lblPosizione, cmdAvanti, cmdUltimo, nullptr, cmdScadenze, nullptr,
                               cmdEsporta},
                              {cmdGuida, cmdEsci});

    pannelli_ = new QStackedWidget;
    pannelli_->addWidget(creaAnagrafica());
    pannelli_->addWidget(creaAntropometria());
    for (auto& r : riepiloghi_) pannelli_->addWidget(creaRiepilogo(r));

    auto* middle = new QHBoxLayout;
    middle->setContentsMargins(10, 10, 10, 6);
    middle->setSpacing(10);
    middle->addWidget(creaColonnaSinistra());
    middle->addWidget(pannelli_, 1);

    panInfo = new QLabel(QStringLiteral("Pronto per archiviare una nuova scheda..."));
    panInfo->setObjectName(QStringLiteral("panInfo"));
    panInfo->setProperty("ruolo", "stato");

    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(0);
    v->addWidget(bar);
    v->addLayout(middle, 1);
    v->addWidget(panInfo);

    lblFile01 = hiddenLabel(QStringLiteral("lblFile01"));
    lblFile02 = hiddenLabel(QStringLiteral("lblFile02"));
    lblFile03 = hiddenLabel(QStringLiteral("lblFile03"));
    lblDesc01 = hiddenLabel(QStringLiteral("lblDesc01"));
    lblDesc02 = hiddenLabel(QStringLiteral("lblDesc02"));
    lblDesc03 = hiddenLabel(QStringLiteral("lblDesc03"));
}

void TfrmIscritti::applicaStile() {
    setStyleSheet(archiveStyle() + QStringLiteral(R"(
        TfrmIscritti { background: #eef1f5; }
        QLabel[ruolo="posizione"] { font-weight: bold; font-size: 15px; color: #2a62c6;
                                   background: #f3f6fa; border: 1px solid #cfd8e3; border-radius: 4px;
                                   padding: 4px 8px; margin: 8px 4px; }
        QFrame[ruolo="scheda"] { background: #ffffff; border: 1px solid #d5dbe3; border-radius: 6px; }
        QLabel[ruolo="titolo"] { background: #2a62c6; color: #ffffff; font-weight: bold; font-size: 13px;
                                 padding: 8px 14px; border-top-left-radius: 6px; border-top-right-radius: 6px; }
        QLabel[ruolo="didascalia"] { color: #4a5a6a; font-size: 11px; background: transparent; border: none; }
        QLabel[ruolo="foto"] { background: #f3f6fa; border: 1px solid #cfd8e3; }
        QPushButton { background: #f3f6fa; border: 1px solid #c3ccd7; border-radius: 4px; padding: 5px 12px; }
        QPushButton:hover { background: #e3ecf7; border-color: #8fb0d4; }
        QPushButton[ruolo="sezione"] { text-align: left; padding: 6px 10px; }
        QPushButton[ruolo="sezione"][attiva="true"] { background: #2a62c6; border-color: #2a62c6; color: #ffffff;
                                                     font-weight: bold; }
        QCheckBox { background: transparent; spacing: 8px; }
        QCheckBox::indicator { width: 14px; height: 14px; border: 1px solid #8a97a6; border-radius: 3px;
                               background: #ffffff; }
        QCheckBox::indicator:checked { background: #2a62c6; border-color: #2a62c6; }

    )"));
}
