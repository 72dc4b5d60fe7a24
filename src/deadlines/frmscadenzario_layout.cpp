// The controls of the deadlines window and their arrangement.
#include "deadlines/frmscadenzario.h"

#include "common/archivelayout.h"
#include "platform/buttons.h"
#include "platform/controls.h"
#include "shell/look.h"

#include <QBoxLayout>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace {
// Sets the Qt object name and hands back the same pointer, so a widget can be created, named and
// stored in one expression.
template <class T>
T* named(T* w, const QString& name) {
    w->setObjectName(name);
    return w;
}
QLineEdit* edit(const QString& name) { return named(new QLineEdit, name); }
QComboBox* listCombo(const QString& name) { return named(new QComboBox, name); }

// Tool buttons are made without a parent. The svg argument is a bare file name under the
// ":/icons/" resource prefix, so "salva" becomes ":/icons/salva.svg". An empty caption is used for
// the icon-only buttons beside fields.
QToolButton* command(const QString& name, const QString& svg, const QString& caption = {}) {
    return makeCommand(nullptr, name, u":/icons/%1.svg"_s.arg(svg), caption);
}

// The role goes into the dynamic property "ruolo", which the QLabel[ruolo="..."] rules in
// applicaStile match. Only the default role "didascalia" also goes through markCaption. Every
// label wraps its words.
QLabel* text(const QString& t, const char* role = "didascalia") {
    auto* l = new QLabel(t);
    l->setProperty("ruolo", role);
    if (qstrcmp(role, "didascalia") == 0) markCaption(l);
    l->setWordWrap(true);
    return l;
}

// A plain frame tagged with ruolo="scheda", so a style rule can select it by that property.
QFrame* card() {
    auto* f = new QFrame;
    f->setProperty("ruolo", "scheda");
    return f;
}

// The icon is rendered once into a square pixmap of size by size pixels. The label shows that
// fixed pixmap and does not rescale it.
QLabel* picture(const QString& name, const QString& svg, int size) {
    auto* l = named(new QLabel, name);
    l->setPixmap(programIcon(u":/icons/%1.svg"_s.arg(svg)).pixmap(QSize(size, size)));
    l->setAlignment(Qt::AlignCenter);
    return l;
}

// A group of the card: its title, then rows of (caption, field) pairs on a grid of two pairs a row.
QGroupBox* group(const QString& title, std::initializer_list<std::pair<QString, QWidget*>> pairs, int perRow = 2) {
    auto* g = new QGroupBox(title);
    auto* grid = new QGridLayout(g);
    grid->setContentsMargins(12, 16, 12, 10);
    grid->setHorizontalSpacing(10);
    grid->setVerticalSpacing(6);
    int i = 0;
    for (const auto& [caption, field] : pairs) {
        // Each pair takes two grid columns: the caption goes in the even column and the field to
        // its right. With perRow 3, "Anno" (index 2) goes to row 0, caption column 4, field column
        // 5. With perRow 2, the tenth pair (index 9) goes to row 4, columns 2 and 3.
        const int row = i / perRow, col = (i % perRow) * 2;
        // An empty caption leaves the caption cell blank, so a checkbox or a composite widget sits
        // alone in the field column.
        if (!caption.isEmpty()) grid->addWidget(text(caption), row, col, Qt::AlignRight);
        grid->addWidget(field, row, col + 1);
        // Only field columns stretch, so the captions keep their natural width.
        grid->setColumnStretch(col + 1, 1);
        ++i;
    }
    return g;
}

// A field with the icons that work on it on its right.
QWidget* with(QWidget* field, std::initializer_list<QWidget*> beside) {
    // Zero margins let the composite line up with plain fields in the grid. Stretch 1 gives all
    // extra width to the field, so the icons stay at their own size.
    auto* w = new QWidget;
    auto* h = new QHBoxLayout(w);
    h->setContentsMargins(0, 0, 0, 0);
    h->setSpacing(4);
    h->addWidget(field, 1);
    for (QWidget* b : beside) h->addWidget(b);
    return w;
}
}  // namespace

// Creates and stores every start-panel member, so these pointers are valid only after this runs.
// creaFinestra calls it before creaScheda.
QWidget* TfrmScadenzario::creaAvvio() {
    panAvvio = named(new QWidget, u"panAvvio"_s);
    txtAnno = edit(u"txtAnno"_s);
    txtAnno->setFixedWidth(90);
    btnApri = makeButton(nullptr, u"btnApri"_s, u"Apri"_s);
    calAppuntamenti = named(new QCalendarWidget, u"calAppuntamenti"_s);
    calAppuntamenti->setGridVisible(true);
    calAppuntamenti->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    styleCalendar(calAppuntamenti);
    btnGiorno = command(u"btnGiorno"_s, u"giorno"_s, u"Scadenze del giorno"_s);
    btnMese = command(u"btnMese"_s, u"mese"_s, u"Scadenze del mese"_s);
    imgPresenti = picture(u"imgPresenti"_s, u"presenti"_s, 96);
    imgAssenti = picture(u"imgAssenti"_s, u"assenti"_s, 96);
    // The two pictures share one spot in the notice card. At start only imgAssenti is visible
    // until something shows imgPresenti.
    imgPresenti->hide();
    btnOK = makeButton(nullptr, u"btnOK"_s, u"OK"_s);
    imgGuida = command(u"imgGuida"_s, u"guida"_s, u"Guida"_s);
    imgEsci = command(u"imgEsci"_s, u"chiudi"_s, u"Esci"_s);
    // lblFile is a hidden label whose trimmed text the search window reads as the path of the file
    // to scan. "FilePath" is only its starting text.
    lblFile = hiddenLabel(u"lblFile"_s);
    lblFile->setText(u"FilePath"_s);

    auto* anno = card();
    auto* av = new QVBoxLayout(anno);
    av->setContentsMargins(18, 14, 18, 14);
    av->addWidget(text(u"ARCHIVIO ANNUALE"_s, "titolino"));
    av->addWidget(text(u"Indicare l'anno solare e premere Apri."_s));
    auto* ah = new QHBoxLayout;
    ah->addWidget(txtAnno);
    ah->addWidget(btnApri);
    ah->addStretch(1);
    av->addLayout(ah);
    av->addWidget(text(u"Accedi all'archivio annuale per inserire o modificare le scadenze."_s, "nota"));

    auto* avviso = card();
    auto* iv = new QHBoxLayout(avviso);
    iv->setContentsMargins(18, 14, 18, 14);
    iv->addWidget(imgPresenti);
    iv->addWidget(imgAssenti);
    auto* ivt = new QVBoxLayout;
    ivt->addWidget(text(u"SCADENZE IMMINENTI"_s, "titolino"));
    ivt->addWidget(text(u"Premere OK per ottenere l'elenco delle scadenze."_s));
    auto* ok = new QHBoxLayout;
    ok->addWidget(btnOK);
    ok->addStretch(1);
    ivt->addLayout(ok);
    ivt->addWidget(text(u"Visualizza le scadenze imminenti."_s, "nota"));
    iv->addLayout(ivt, 1);

    auto* calendario = card();
    auto* cv = new QVBoxLayout(calendario);
    cv->setContentsMargins(18, 14, 18, 14);
    cv->addWidget(text(u"CALENDARIO APPUNTAMENTI"_s, "titolino"));
    cv->addWidget(calAppuntamenti, 1);
    auto* ch = new QHBoxLayout;
    ch->addStretch(1);
    ch->addWidget(btnGiorno);
    ch->addWidget(btnMese);
    ch->addStretch(1);
    cv->addLayout(ch);

    auto* left = new QVBoxLayout;
    left->setSpacing(14);
    left->addWidget(anno);
    left->addWidget(avviso);
    left->addStretch(1);
    auto* exits = new QHBoxLayout;
    exits->addStretch(1);
    exits->addWidget(imgGuida);
    exits->addWidget(imgEsci);
    left->addLayout(exits);

    // The side stretches centre the content. The left column and the calendar card share the width
    // 4 to 5.
    auto* h = new QHBoxLayout(panAvvio);
    h->setContentsMargins(40, 30, 40, 30);
    h->setSpacing(20);
    h->addStretch(1);
    h->addLayout(left, 4);
    h->addWidget(calendario, 5);
    h->addStretch(1);
    return panAvvio;
}

QWidget* TfrmScadenzario::creaComandi() {
    cmdNuovo = command(u"cmdNuovo"_s, u"nuovo"_s, u"Nuovo"_s);
    cmdSalva = command(u"cmdSalva"_s, u"salva"_s, u"Salva"_s);
    cmdDuplica = command(u"cmdDuplica"_s, u"duplica"_s, u"Duplica"_s);
    cmdTrova = command(u"cmdTrova"_s, u"trova"_s, u"Trova"_s);
    // cmdImporta carries the "Anteprima" caption and icon.
    cmdImporta = command(u"cmdImporta"_s, u"anteprima"_s, u"Anteprima"_s);
    cmdStampa = command(u"cmdStampa"_s, u"stampa"_s, u"Stampa"_s);
    cmdPrimo = command(u"cmdPrimo"_s, u"primo"_s, u"Primo"_s);
    cmdIndietro = command(u"cmdIndietro"_s, u"indietro"_s, u"Indietro"_s);
    cmdAvanti = command(u"cmdAvanti"_s, u"avanti"_s, u"Avanti"_s);
    cmdUltimo = command(u"cmdUltimo"_s, u"ultimo"_s, u"Ultimo"_s);
    cmdDaConfermare = command(u"cmdDaConfermare"_s, u"daconfermare"_s, u"Da confermare"_s);
    cmdDaEffettuare = command(u"cmdDaEffettuare"_s, u"daeffettuare"_s, u"Da pagare"_s);
    cmdEffettuate = command(u"cmdEffettuate"_s, u"effettuate"_s, u"Pagati"_s);
    cmdEsporta = command(u"cmdEsporta"_s, u"esporta"_s, u"Esporta"_s);
    cmdGuida = command(u"cmdGuida"_s, u"guida"_s, u"Guida"_s);
    cmdEsci = command(u"cmdEsci"_s, u"chiudi"_s, u"Esci"_s);
    // The position label sits between Indietro and Avanti in the bar.
    lblPosizione = archivelayout::positionLabel();
    using archivelayout::separator;
    // The first list is the main sequence in display order, with separators between the groups.
    // Help and exit are passed as a separate second list.
    return archivelayout::commandBar({cmdNuovo, cmdSalva, cmdDuplica, cmdTrova, separator(), cmdImporta, cmdStampa,
                                      separator(), cmdPrimo, cmdIndietro, lblPosizione, cmdAvanti, cmdUltimo,
                                      separator(), cmdDaConfermare, cmdDaEffettuare, cmdEffettuate, separator(),
                                      cmdEsporta},
                                     {cmdGuida, cmdEsci});
}

QWidget* TfrmScadenzario::creaScheda() {
    txtGiorno = listCombo(u"txtGiorno"_s);
    txtMese = listCombo(u"txtMese"_s);
    txtOreApp = listCombo(u"txtOreApp"_s);
    txtMinutiApp = listCombo(u"txtMinutiApp"_s);
    // The pairs bind references to the member pointers, so the loop below assigns each member and
    // gives it the object name spelled the same as the member.
    const std::pair<QLineEdit*&, const char*> edits[] = {
        {txtAvviso, "txtAvviso"},       {txtPagatore, "txtPagatore"},         {txtCodFisc, "txtCodFisc"},
        {txtNumTessera, "txtNumTessera"}, {txtCarica, "txtCarica"},           {txtTelCel, "txtTelCel"},
        {txtRecapito, "txtRecapito"},   {txtAnticipi, "txtAnticipi"},         {txtComplessivo, "txtComplessivo"},
        {txtRateazione, "txtRateazione"}, {txtBeneficiario, "txtBeneficiario"}, {txtDettagli, "txtDettagli"},
        {txtOfficina, "txtOfficina"},   {txtCosto, "txtCosto"},               {txtContatto, "txtContatto"},
        {txtNote, "txtNote"},
    };
    for (auto& [e, n] : edits) e = edit(QLatin1String(n));
    // The cost field starts at "0,00", with a comma as the decimal mark.
    txtCosto->setText(u"0,00"_s);
    txtAvviso->setFixedWidth(60);
    chkDaConfermare = named(new QCheckBox(u"Appuntamento da confermare"_s), u"chkDaConfermare"_s);
    chkEffettuata = named(new QCheckBox(u"Pagamento effettuato"_s), u"chkEffettuata"_s);
    impPag = command(u"impPag"_s, u"iscritti"_s);
    btnCodFisc = command(u"btnCodFisc"_s, u"codfisc"_s);
    // The two icon-only buttons get a fixed 30 by 30 size with 22 pixel icons, so they stay small
    // beside their fields.
    for (QToolButton* t : {impPag, btnCodFisc}) {
        t->setIconSize(QSize(22, 22));
        t->setFixedSize(30, 30);
    }
    // The "anno" role selects the bold rule in applicaStile.
    lblAnno = named(new QLabel(u"ANNO"_s), u"lblAnno"_s);
    lblAnno->setProperty("ruolo", "anno");
    // lblData and lblOra are hidden labels. They take no place in the layout.
    lblData = hiddenLabel(u"lblData"_s);
    lblOra = hiddenLabel(u"lblOra"_s);

    auto* avviso = new QWidget;
    auto* ah = new QHBoxLayout(avviso);
    ah->setContentsMargins(0, 0, 0, 0);
    ah->addWidget(text(u"Avvisa n."_s));
    ah->addWidget(txtAvviso);
    ah->addWidget(text(u"giorni prima della scadenza."_s));
    ah->addStretch(1);

    auto* quando = new QHBoxLayout;
    // Three pairs a row put Giorno, Mese and Anno on one line. The date, time and notice groups
    // share the row 3 to 2 to 2.
    quando->addWidget(group(u" Data scadenza: "_s, {{u"Giorno:"_s, txtGiorno}, {u"Mese:"_s, txtMese},
                                                     {u"Anno:"_s, lblAnno}}, 3), 3);
    quando->addWidget(group(u" Ora appuntamento: "_s, {{u"Ore:"_s, txtOreApp}, {u"Minuti:"_s, txtMinutiApp}}), 2);
    // A single uncaptioned pair, so the sentence "Avvisa n. … giorni prima della scadenza." fills
    // the group on its own.
    auto* preavviso = group(u" Preavviso: "_s, {{QString(), avviso}}, 1);
    quando->addWidget(preavviso, 2);

    // The captions are the only link between what the user sees and the member behind it. For
    // example, txtAnticipi is under "Persona da incontrare:", txtComplessivo under "Luogo
    // appuntamento:" and txtRateazione under "Durata prevista:". chkDaConfermare, the tenth pair,
    // ends up in the right-hand field column of the fifth row.
    auto* chi = group(u" Iscritto e appuntamento: "_s,
                      {{u"Cognome e nome Iscritto:"_s, with(txtPagatore, {impPag})},
                       {u"Codice fiscale:"_s, with(txtCodFisc, {btnCodFisc})},
                       {u"Tessera n."_s, txtNumTessera},
                       {u"Attività o disciplina:"_s, txtCarica},
                       {u"Tel. cellulare:"_s, txtTelCel},
                       {u"Recapito preferenziale:"_s, txtRecapito},
                       {u"Persona da incontrare:"_s, txtAnticipi},
                       {u"Luogo appuntamento:"_s, txtComplessivo},
                       {u"Durata prevista:"_s, txtRateazione},
                       {QString(), chkDaConfermare}});
    // Six pairs at two a row give three rows, and chkEffettuata (index 5) takes row 2, column 3.
    // txtContatto is under "Estremi ricevuta:" and txtOfficina under "Modalità di pagamento:".
    auto* pagamento = group(u" Pagamento: "_s,
                            {{u"Beneficiario pagamento:"_s, txtBeneficiario},
                             {u"Importo in euro:"_s, txtCosto},
                             {u"Causale scadenza:"_s, txtDettagli},
                             {u"Estremi ricevuta:"_s, txtContatto},
                             {u"Modalità di pagamento:"_s, txtOfficina},
                             {QString(), chkEffettuata}});
    auto* note = group(u" Note: "_s, {{u"Note:"_s, txtNote}}, 1);

    auto* body = card();
    auto* v = new QVBoxLayout(body);
    v->setContentsMargins(14, 12, 14, 12);
    v->setSpacing(10);
    v->addLayout(quando);
    v->addWidget(chi);
    v->addWidget(pagamento);
    v->addWidget(note);
    v->addStretch(1);

    // The status panel starts with the message for a new, empty card.
    panInfo = archivelayout::statusPanel(u"Pronto per archiviare una nuova scheda..."_s);

    // The record panel stacks, top to bottom: the command bar, an accent line, the card body,
    // which takes the extra height, and the status panel.
    panContainer = named(new QWidget, u"panContainer"_s);
    auto* pv = new QVBoxLayout(panContainer);
    pv->setContentsMargins(0, 0, 0, 0);
    pv->setSpacing(0);
    pv->addWidget(creaComandi());
    pv->addWidget(accentLine(panContainer));
    auto* middle = new QVBoxLayout;
    middle->setContentsMargins(16, 12, 16, 10);
    middle->addWidget(body, 1);
    pv->addLayout(middle, 1);
    pv->addWidget(panInfo);
    return panContainer;
}

// Both panels go in one vertical layout with equal stretch. panContainer is set by creaScheda, so
// the hide must come after that call. Only the start panel shows at first.
void TfrmScadenzario::creaFinestra() {
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(0);
    v->addWidget(creaAvvio(), 1);
    v->addWidget(creaScheda(), 1);
    panContainer->hide();
}

// The local rules are appended after the shared archive style, so on equal selectors they are the
// ones that take effect. The QLabel[ruolo] selectors depend on the property values set by text()
// and creaScheda.
void TfrmScadenzario::applicaStile() {
    setLook(archivelayout::style("TfrmScadenzario") + uR"(
        QGroupBox { font-weight: bold; color: #2a62c6; border: 1px solid #d5dbe3; border-radius: 5px;
                    margin-top: 8px; background: #fbfcfe; }
        QGroupBox::title { subcontrol-origin: margin; left: 10px; padding: 0 4px; }
        QLabel[ruolo="titolino"] { color: #2a62c6; font-weight: bold; font-size: 13px; background: transparent; }
        QLabel[ruolo="nota"] { color: #6a7a8a; font-size: 11px; font-style: italic; background: transparent; }
        QLabel[ruolo="anno"] { font-weight: bold; color: #1b2a41; background: transparent; }
        QComboBox { background: #ffffff; border: 1px solid #c3ccd7; border-radius: 3px; padding: 3px 5px;
                    min-height: 18px; }
        QPushButton:disabled { color: #9aa5b1; }
    )"_s);
}
