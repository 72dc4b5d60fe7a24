// The controls of the members window and their arrangement.
#include "members/frmiscritti.h"

#include "platform/controls.h"
#include "common/archivelayout.h"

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

using namespace archivelayout;

namespace {
QToolButton* icon(const char* name, const QString& svg) { return fieldIcon(name, svg); }
}  // namespace

// Must run before creaFinestra builds the command bar, because commandBar takes these members as
// they are at that moment.
void TfrmIscritti::creaComandi() {
    // Each call passes the object name, the icon name and the caption, in that order, and the
    // object names repeat the member names.
    auto cmd = command;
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
    // It is created together with the commands because creaFinestra places it in the bar between
    // cmdIndietro and cmdAvanti.
    lblPosizione = positionLabel();
}

// Builds the fixed-width column to the left of the panels: a card with the photo and its tools,
// then a card with one icon and one button per section, then a stretch.
QWidget* TfrmIscritti::creaColonnaSinistra() {
    auto* column = new QWidget;
    // A fixed width keeps the column from growing, so the middle row built in creaFinestra hands
    // all spare width to the panels, which get stretch factor 1 there.
    column->setFixedWidth(212);
    auto* v = new QVBoxLayout(column);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(10);

    auto* photoBox = new QFrame;
    // A dynamic property rather than an object name, so several widgets can carry the same value,
    // and Qt style sheets can select widgets by such a property.
    photoBox->setProperty("ruolo", "scheda");
    auto* pv = new QVBoxLayout(photoBox);
    pv->setContentsMargins(12, 12, 12, 10);
    imgFoto = new QLabel;
    imgFoto->setObjectName(QStringLiteral("imgFoto"));
    // The photo area keeps 157 by 174 pixels whatever it shows, so showing a photo never changes
    // the column's layout.
    imgFoto->setFixedSize(157, 174);
    imgFoto->setAlignment(Qt::AlignCenter);
    imgFoto->setProperty("ruolo", "foto");
    // Parented to the window but added to no layout and hidden, so it takes no space, and unlike
    // imgFoto it is not part of the photo card.
    imgBianco = new QLabel(this);
    imgBianco->setObjectName(QStringLiteral("imgBianco"));
    imgBianco->setVisible(false);
    pv->addWidget(imgFoto, 0, Qt::AlignHCenter);
    auto* tools = new QHBoxLayout;
    btnZoom = icon("btnZoom", QStringLiteral("zoom"));
    btnCancFoto = icon("btnCancFoto", QStringLiteral("cancella"));
    btnSfoglia = button("btnSfoglia", QStringLiteral("Carica foto"));
    btnSfoglia->setIcon(programIcon(QStringLiteral(":/icons/foto.svg")));
    tools->addWidget(btnZoom);
    tools->addWidget(btnCancFoto);
    // Stretch factor 1 gives the browse button whatever row width the two icon buttons leave.
    tools->addWidget(btnSfoglia, 1);
    pv->addLayout(tools);
    v->addWidget(photoBox);

    auto* sections = new QFrame;
    sections->setProperty("ruolo", "scheda");
    auto* sv = new QGridLayout(sections);
    sv->setContentsMargins(10, 10, 10, 10);
    sv->setVerticalSpacing(6);
    // Creates one icon and one button, stores them in the members passed by reference, and puts
    // them in row r, with the icon in column 0 and the button in column 1.
    auto section = [&](int r, QToolButton*& ico, QPushButton*& btn, const char* icoName, const char* btnName,
                       const char* svg, const char* caption) {
        ico = icon(icoName, QLatin1String(svg));
        btn = button(btnName, QString::fromUtf8(caption));
        btn->setProperty("ruolo", "sezione");
        sv->addWidget(ico, r, 0);
        sv->addWidget(btn, r, 1);
    };
    // Rows 0 to 6 set the on-screen order of the sections, and it is the row number, not the call
    // order, that decides each position.
    section(0, icoAnagrafica, btnAnagrafica, "icoAnagrafica", "btnAnagrafica", "iscritti", "Anagrafica");
    section(1, icoAntropometria, btnAntropometria, "icoAntropometria", "btnAntropometria", "imc", "Antropometria");
    section(2, icoAbbonamenti, btnAbbonamenti, "icoAbbonamenti", "btnAbbonamenti", "abbonamenti", "Abbonamenti");
    section(3, icoIngressi, btnIngressi, "icoIngressi", "btnIngressi", "ingressi", "Ingressi");
    section(4, icoScadenze, btnScadenze, "icoScadenze", "btnScadenze", "scadenze", "Scadenze");
    section(5, icoCorsi, btnCorsi, "icoCorsi", "btnCorsi", "corsi", "Corsi");
    section(6, icoAllenamenti, btnAllenamenti, "icoAllenamenti", "btnAllenamenti", "allenamenti", "Allenamenti");
    v->addWidget(sections);
    // The stretch takes the column's leftover height, keeping both cards packed at the top.
    v->addStretch(1);
    return column;
}

// Creates every control of the registry panel first and only then lays them out, because grid and
// captioned take the controls' pointers as they are at the call.
QWidget* TfrmIscritti::creaAnagrafica() {
    txtTesserato = edit("txtTesserato");
    txtAttivita = edit("txtAttivita");
    txtNumTessera = edit("txtNumTessera");
    // The three dates are created with WholeValue::Date, and the tax code and VAT number below get
    // kinds of their own, unlike the plain fields.
    txtDataRil = edit("txtDataRil", WholeValue::Date);
    txtDataScade = edit("txtDataScade", WholeValue::Date);
    txtDataNasc = edit("txtDataNasc", WholeValue::Date);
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
    txtCodFisc = edit("txtCodFisc", WholeValue::TaxCode);
    txtPartitaIva = edit("txtPartitaIva", WholeValue::VatNumber);
    txtProfessione = edit("txtProfessione");
    txtPagamenti = edit("txtPagamenti");
    txtNote = edit("txtNote");
    chkAnnullata = new QCheckBox(QStringLiteral("Tessera annullata"));
    chkAnnullata->setObjectName(QStringLiteral("chkAnnullata"));
    cmdCodFisc = icon("cmdCodFisc", QStringLiteral("codfisc"));
    cmdPartitaIva = icon("cmdPartitaIva", QStringLiteral("partitaiva"));
    cmdEmail = icon("cmdEmail", QStringLiteral("email"));
    btnEmail = button("btnEmail", QStringLiteral("Invia avviso scadenza"));

    // The checkbox sits in its own widget so it can take a grid row like the captioned fields, and
    // the 8-pixel top margin separates it from the notes above.
    auto* flag = new QWidget;
    auto* fl = new QHBoxLayout(flag);
    fl->setContentsMargins(3, 8, 3, 0);
    fl->addWidget(chkAnnullata);
    // Each inner list is one grid row and each entry pairs a widget with its span; every row here
    // adds up to 12, for example 5+2+4+1 in the first and 2+2+1+7 in the fourth, and a third
    // argument to captioned adds widgets beside the field, like the two e-mail controls.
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
    // Wraps the grid in a titled panel, passing the panAnagrafica and titAnagrafica members with
    // their object names and the heading.
    return sectionPanel(panAnagrafica, titAnagrafica, "panAnagrafica", "titAnagrafica",
                        QStringLiteral("DATI ANAGRAFICI"), body);
}

// Follows the same pattern as creaAnagrafica: it creates the anthropometric and medical-history
// fields, then places them in a grid inside a titled panel.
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
    btnCalcolaImc->setIcon(programIcon(QStringLiteral(":/icons/imc.svg")));

    // The measurement rows split 6+3+3 and the free-text rows take the full 12, while the last row
    // gives weight and height 3 each and the index with its button 6.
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

// Builds one summary panel from a Riepilogo entry: a tax-code field, two date fields each with an
// icon button, and a view button, all named after the entry's suffisso and sezione.
QWidget* TfrmIscritti::creaRiepilogo(const Riepilogo& r) {
    // The suffix is converted once, and every object name is a base name plus this suffix, so an
    // entry with suffix Abb gets txtCodFiscAbb, txtDataInizioAbb and btnVisualizzaAbb.
    const QByteArray s = r.suffisso.toLatin1();
    auto name = [&s](const char* base) { return QByteArray(base) + s; };
    r.codFisc = edit(name("txtCodFisc"));
    r.inizio = edit(name("txtDataInizio"));
    r.fine = edit(name("txtDataFine"));
    r.impCodFisc = icon(name("impCodFisc"), QStringLiteral("codfisc"));
    r.impInizio = icon(name("impDataInizio"), QStringLiteral("calendario"));
    r.impFine = icon(name("impDataFine"), QStringLiteral("calendario"));
    r.visualizza = button(name("btnVisualizza"), QStringLiteral("Visualizza riepilogo"));
    r.visualizza->setIcon(programIcon(QStringLiteral(":/icons/riepilogo.svg")));
    // The view button sits in its own widget, kept to the left by the stretch after it, with a
    // 10-pixel top margin.
    auto* go = new QWidget;
    auto* gl = new QHBoxLayout(go);
    gl->setContentsMargins(3, 10, 3, 0);
    gl->addWidget(r.visualizza);
    gl->addStretch(1);
    // This grid is narrower than the other panels: each row adds up to 4, with the two dates
    // taking 2 each.
    auto* body = grid({
        {{captioned(QStringLiteral("Codice fiscale Iscritto:"), r.codFisc, {r.impCodFisc}), 4}},
        {{captioned(QStringLiteral("Data inizio intervallo:"), r.inizio, {r.impInizio}), 2},
         {captioned(QStringLiteral("Data fine intervallo:"), r.fine, {r.impFine}), 2}},
        {{go, 4}},
    });
    // Panel and title names are pan and tit plus sezione, and the temporary byte arrays behind
    // constData last until sectionPanel returns because they live to the end of the statement.
    const QByteArray section = r.sezione.toLatin1();
    return sectionPanel(r.pan, r.tit, ("pan" + section).constData(), ("tit" + section).constData(), r.titolo, body);
}

// Builds the whole window: commands first, because the bar reads them, then the stacked panels,
// the left column, the status panel, and the frame that joins them.
void TfrmIscritti::creaFinestra() {
    creaComandi();
    // The separators split the main list into groups, and cmdGuida and cmdEsci come in a second
    // list of their own.
    QFrame* bar = commandBar({cmdNuovo, cmdSalva, cmdTrova, separator(), cmdFile, separator(), cmdAnteprima,
                              cmdStampa, separator(), cmdPrimo, cmdIndietro, lblPosizione, cmdAvanti, cmdUltimo,
                              separator(), cmdScadenze, separator(), cmdEsporta},
                             {cmdGuida, cmdEsci});

    // The order in which panels are added fixes the stack indices: registry is 0, anthropometry 1,
    // and each summary follows at 2, 3 and onward in the order of riepiloghi_.
    pannelli_ = new QStackedWidget;
    pannelli_->addWidget(creaAnagrafica());
    pannelli_->addWidget(creaAntropometria());
    for (auto& r : riepiloghi_) pannelli_->addWidget(creaRiepilogo(r));

    auto* middle = new QHBoxLayout;
    middle->setContentsMargins(10, 10, 10, 6);
    middle->setSpacing(10);
    middle->addWidget(creaColonnaSinistra());
    middle->addWidget(pannelli_, 1);

    panInfo = statusPanel(QStringLiteral("Pronto per archiviare una nuova scheda..."));
    frame(this, bar, middle, panInfo);

    lblFile01 = hiddenLabel(QStringLiteral("lblFile01"));
    lblFile02 = hiddenLabel(QStringLiteral("lblFile02"));
    lblFile03 = hiddenLabel(QStringLiteral("lblFile03"));
    lblDesc01 = hiddenLabel(QStringLiteral("lblDesc01"));
    lblDesc02 = hiddenLabel(QStringLiteral("lblDesc02"));
    lblDesc03 = hiddenLabel(QStringLiteral("lblDesc03"));
}

// The look comes from archivelayout::style, keyed by the class name TfrmIscritti.
void TfrmIscritti::applicaStile() { setLook(archivelayout::style("TfrmIscritti")); }
