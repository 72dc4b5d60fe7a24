// The controls of a document window and their arrangement: the command bar, the issuer, client
// and document panels, three pages of ten rows, the totals and the status text.
#include "sales/documentwindow.h"

#include "common/archivelayout.h"
#include "platform/buttons.h"
#include "platform/controls.h"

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

using namespace Qt::StringLiterals;

using namespace archivelayout;

namespace {
// Lets callers build names with QString. The name is turned into a local 8-bit string for the
// char-based overload, which holds only for the duration of the call.
QLineEdit* edit(const QString& name) { return archivelayout::edit(qPrintable(name)); }

// A column heading of a page, given the "didascalia" role that the stylesheet selects on and
// registered through markCaption.
QLabel* caption(const QString& text) {
    auto* l = new QLabel(text);
    l->setProperty("ruolo", "didascalia");
    markCaption(l);
    return l;
}

// A computed amount shown as a label rather than an edit, so it cannot be typed into. The minimum
// of 104 pixels matches the fixed width of the price, deposit and stamp edits, so every amount
// column has the same width.
QLabel* amountLabel(const char* name) {
    auto* l = new QLabel;
    l->setObjectName(QLatin1String(name));
    l->setProperty("ruolo", "importo");
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    l->setMinimumWidth(104);
    return l;
}

// A control without a caption on the line of the captioned fields beside it.
QWidget* onFieldLine(QWidget* control) {
    // The stretch above the control pushes it to the bottom of the box. It then sits level with
    // the edit lines under the captions, not with the captions themselves.
    auto* box = new QWidget;
    auto* v = new QVBoxLayout(box);
    v->setContentsMargins(3, 3, 3, 3);
    v->addStretch(1);
    v->addWidget(control);
    return box;
}

// A panel of the window: its title band over a card holding the fields. Three panels stand side by
// side on a small screen: the fields' own margins part them, and the twelve columns of each grid
// keep little spacing of their own, which the fields that span them do not use.
QWidget* panel(const char* name, const QString& title, QGridLayout* fields) {
    // p and t start as null and are handed to sectionPanel; this function reads nothing back from
    // them and returns only the panel.
    QWidget* p = nullptr;
    QLabel* t = nullptr;
    fields->setContentsMargins(8, 6, 8, 6);
    fields->setHorizontalSpacing(2);
    return sectionPanel(p, t, name, "", title, fields);
}
}  // namespace

// The order matters. creaComandi must run before creaBarraComandi, which places the command
// buttons, and panInfo must exist before addCommand uses it for hints. The three panels share
// extra width in the proportions 4:4:3, so 110 spare pixels give 40, 40 and 30. The page stack,
// with stretch 1, takes all the spare height.
void DocumentWindow::creaFinestra() {
    creaComandi();
    // These hidden labels carry fixed starting texts that other code can read by name.
    lblFile = hiddenLabel(u"lblFile"_s);
    lblFile->setText(u"lblFile"_s);
    lblInizio = hiddenLabel(u"lblInizio"_s);
    lblInizio->setText(u"1"_s);
    lblSolare = hiddenLabel(u"lblSolare"_s);
    lblSolare->setText(u"ANNO"_s);

    auto* body = new QVBoxLayout;
    body->setContentsMargins(8, 10, 8, 8);
    body->setSpacing(8);
    auto* panels = new QHBoxLayout;
    panels->setSpacing(8);
    panels->addWidget(creaDitta(), 4);
    panels->addWidget(creaCliente(), 4);
    panels->addWidget(creaDocumento(), 3);
    body->addLayout(panels);
    body->addWidget(creaPagine(), 1);
    body->addWidget(creaTotali());
    panInfo = statusPanel(kind_.ready);
    frame(this, qobject_cast<QFrame*>(creaBarraComandi()), body, panInfo);
}

void DocumentWindow::creaComandi() {
    // Each command gets an object name, an icon key and a caption.
    cmdNuovo = command("cmdNuovo", "nuovo", "Nuovo");
    cmdSalva = command("cmdSalva", "salva", "Salva");
    cmdTrova = command("cmdTrova", "trova", "Trova");
    // The pending-documents command is built directly, because its caption comes from the document
    // kind rather than being fixed.
    cmdSospese = makeCommand(nullptr, u"cmdSospese"_s, u":/icons/sospese.svg"_s, kind_.pendingCaption);
    cmdAnteprima = command("cmdAnteprima", "anteprima", "Anteprima");
    cmdStampa = command("cmdStampa", "stampa", "Stampa");
    cmdPDF = command("cmdPDF", "pdf", "PDF");
    cmdPrimo = command("cmdPrimo", "primo", "Primo");
    cmdIndietro = command("cmdIndietro", "indietro", "Indietro");
    cmdAvanti = command("cmdAvanti", "avanti", "Avanti");
    cmdUltimo = command("cmdUltimo", "ultimo", "Ultimo");
    cmdNumerazione = command("cmdNumerazione", "numerazione", "Numerazione");
    cmdEsporta = command("cmdEsporta", "esporta", "Esporta");
    cmdGuida = command("cmdGuida", "guida", "Guida");
    cmdEsci = command("cmdEsci", "chiudi", "Esci");
    lblPosizione = positionLabel();
}

QWidget* DocumentWindow::creaBarraComandi() {
    // The first list is the main row in order, with separators and the position label between the
    // back and forward arrows. The second list holds only help and exit.
    QFrame* bar = commandBar({cmdNuovo, cmdSalva, cmdTrova, cmdSospese, separator(), cmdAnteprima, cmdStampa, cmdPDF,
                              separator(), cmdPrimo, cmdIndietro, lblPosizione, cmdAvanti, cmdUltimo, separator(),
                              cmdNumerazione, cmdEsporta},
                             {cmdGuida, cmdEsci});
    // The layout is kept so that addCommand can insert buttons later. qobject_cast gives null if
    // the bar's layout is not a horizontal box.
    barra_ = qobject_cast<QHBoxLayout*>(bar->layout());
    return bar;
}

// Places a new command just after `after` in the bar. QBoxLayout::indexOf returns -1 for a widget
// it does not hold, so an unknown `after` puts the command first. Each entry of kind_.hints whose
// name equals the command's name sets a hint shown in panInfo. The call needs creaFinestra to have
// run, since it uses barra_ and panInfo.
QToolButton* DocumentWindow::addCommand(const QString& name, const QString& svg, const QString& text,
                                        QToolButton* after) {
    QToolButton* c = makeCommand(nullptr, name, u":/icons/%1.svg"_s.arg(svg), text);
    barra_->insertWidget(barra_->indexOf(after) + 1, c);
    for (const auto& [nome, hint] : kind_.hints)
        if (nome == name) setHint(c, panInfo, hint);
    return c;
}

QWidget* DocumentWindow::creaDitta() {
    txtDitta = edit(u"txtDitta"_s);
    txtViaDitta = edit(u"txtViaDitta"_s);
    txtCapDitta = edit(u"txtCapDitta"_s);
    txtCittaDitta = edit(u"txtCittaDitta"_s);
    txtProvDitta = provinceCombo("txtProvDitta");
    txtIvaDitta = archivelayout::edit("txtIvaDitta", WholeValue::VatNumber);
    txtCodFiscDitta = archivelayout::edit("txtCodFiscDitta", WholeValue::TaxCode);
    txtLibero01 = edit(u"txtLibero01"_s);
    txtLibero02 = edit(u"txtLibero02"_s);
    btnLogo = fieldIcon("btnLogo", u"logo"_s);
    btnCancDitta = fieldIcon("btnCancDitta", u"cancella"_s);
    btnIvaDitta = fieldIcon("btnIvaDitta", u"partitaiva"_s);
    btnCodFiscDitta = fieldIcon("btnCodFiscDitta", u"codfisc"_s);
    // Each row's spans add up to the twelve grid columns: 12, 12, 3+7+2, 6+6 and 6+6.
    panDitta = panel("panDitta", u"DITTA EMITTENTE"_s,
                 grid({{{captioned(u"Ditta emittente:"_s, txtDitta, {btnLogo, btnCancDitta}), 12}},
                       {{captioned(u"Via e numero civico:"_s, txtViaDitta), 12}},
                       {{captioned(u"CAP:"_s, txtCapDitta), 3},
                        {captioned(u"Città:"_s, txtCittaDitta), 7},
                        {captioned(u"Prov."_s, txtProvDitta), 2}},
                       // The two codes stand one above the other, each beside a free field, and their
                       // check icons after their captions: side by side, or with the icons beside them,
                       // they would not leave the three panels room on a small screen for the bank line.
                       {{captioned(u"Partita IVA:"_s, txtIvaDitta, {btnIvaDitta}, IconsAt::Caption), 6},
                        {captioned(u"Campo libero 1:"_s, txtLibero01, {}, IconsAt::Caption), 6}},
                       {{captioned(u"Codice fiscale:"_s, txtCodFiscDitta, {btnCodFiscDitta}, IconsAt::Caption), 6},
                        {captioned(u"Campo libero 2:"_s, txtLibero02, {}, IconsAt::Caption), 6}}}));
    return panDitta;
}

QWidget* DocumentWindow::creaCliente() {
    txtCliente = edit(u"txtCliente"_s);
    txtViaCliente = edit(u"txtViaCliente"_s);
    txtCapCliente = edit(u"txtCapCliente"_s);
    txtCittaCliente = edit(u"txtCittaCliente"_s);
    txtProvCliente = provinceCombo("txtProvCliente");
    txtIvaCliente = archivelayout::edit("txtIvaCliente", WholeValue::VatNumber);
    txtCodFiscCliente = archivelayout::edit("txtCodFiscCliente", WholeValue::TaxCode);
    txtNote = edit(u"txtNote"_s);
    impDatiCliente = fieldIcon("impDatiCliente", u"importa"_s);
    btnIvaCliente = fieldIcon("btnIvaCliente", u"partitaiva"_s);
    btnCodFiscCliente = fieldIcon("btnCodFiscCliente", u"codfisc"_s);
    // Laid out like the issuer's panel, but the two codes share one row and the notes take a full
    // last row.
    panCliente = panel("panCliente", u"CLIENTE"_s,
                 grid({{{captioned(u"Cognome e nome o ragione sociale Cliente:"_s, txtCliente, {impDatiCliente}), 12}},
                       {{captioned(u"Via e numero civico:"_s, txtViaCliente), 12}},
                       {{captioned(u"CAP:"_s, txtCapCliente), 3},
                        {captioned(u"Città:"_s, txtCittaCliente), 7},
                        {captioned(u"Prov."_s, txtProvCliente), 2}},
                       {{captioned(u"Partita IVA:"_s, txtIvaCliente, {btnIvaCliente}, IconsAt::Caption), 6},
                        {captioned(u"Codice fiscale:"_s, txtCodFiscCliente, {btnCodFiscCliente}, IconsAt::Caption), 6}},
                       {{captioned(u"Note:"_s, txtNote), 12}}}));
    return panCliente;
}

QWidget* DocumentWindow::creaDocumento() {
    txtNumRic = edit(u"txtNumRic"_s);
    txtData = archivelayout::edit("txtData", WholeValue::Date);
    txtRiferimenti = edit(u"txtRiferimenti"_s);
    txtPagamento = edit(u"txtPagamento"_s);
    txtBanca = archivelayout::edit("txtBanca", WholeValue::BankLine);
    impOggi = fieldIcon("impOggi", u"calendario"_s);
    // The "numero" role makes this field bold through the rule added in applicaStile.
    txtNumRic->setProperty("ruolo", "numero");
    // The panel title and the caption of the number come from the document kind, so one layout
    // serves each kind.
    panNumRicevuta = panel("panNumRicevuta", kind_.panelTitle,
                 grid({{{captioned(kind_.numberCaption, txtNumRic), 6},
                        {captioned(u"Data emissione:"_s, txtData, {impOggi}), 6}},
                       {{captioned(u"Riferimenti:"_s, txtRiferimenti), 12}},
                       {{captioned(u"Modalità di pagamento:"_s, txtPagamento), 12}},
                       {{captioned(u"Banca d'appoggio:"_s, txtBanca), 12}}}));
    return panNumRicevuta;
}

QWidget* DocumentWindow::creaPagine() {
    // Pages are added in order, so stack index 0 shows rows 1–10, index 1 rows 11–20 and index 2
    // rows 21–30.
    pagine_ = new QStackedWidget;
    grpPage01 = creaPagina(0);
    grpPage02 = creaPagina(1);
    grpPage03 = creaPagina(2);
    for (QWidget* p : {grpPage01, grpPage02, grpPage03}) pagine_->addWidget(p);
    return pagine_;
}

// A page: a band with the arrows and the title, then its ten rows in two columns of five.
QWidget* DocumentWindow::creaPagina(int pagina) {
    // pagina must be 0, 1 or 2: the letter becomes A, B or C, and that letter is the suffix of the
    // arrow names.
    const QString lettera = QString(QChar(u'A' + pagina));
    auto* page = new QFrame;
    // The page number is padded to two digits, so page 0 is named grpPage01.
    page->setObjectName(u"grpPage%1"_s.arg(pagina + 1, 2, 10, QLatin1Char('0')));
    page->setProperty("ruolo", "scheda");
    auto* v = new QVBoxLayout(page);
    v->setContentsMargins(0, 0, 0, 8);
    v->setSpacing(4);

    auto* band = new QFrame;
    band->setProperty("ruolo", "banda");
    auto* h = new QHBoxLayout(band);
    h->setContentsMargins(8, 2, 8, 2);
    QToolButton* indietro = makeCommand(nullptr, u"imgIndietro_"_s + lettera, u":/icons/indietro.svg"_s);
    QToolButton* avanti = makeCommand(nullptr, u"imgAvanti_"_s + lettera, u":/icons/avanti.svg"_s);
    for (QToolButton* b : {indietro, avanti}) b->setIconSize(QSize(22, 22));
    // The first title is named differently from the other two, and each page keeps the name its
    // index selects.
    const char* titoli[] = {"titProdotti_A", "imgProdotti_B", "imgProdotti_C"};
    // For pagina 1 this reads "righe 11 - 20".
    auto* titolo = new QLabel(u"PRODOTTI E SERVIZI  ·  righe %1 - %2"_s.arg(pagina * 10 + 1).arg(pagina * 10 + 10));
    titolo->setObjectName(QLatin1String(titoli[pagina]));
    titolo->setProperty("ruolo", "titolopagina");
    countAsBackground(titolo);
    h->addWidget(indietro);
    h->addWidget(titolo, 1, Qt::AlignCenter);
    h->addWidget(avanti);
    v->addWidget(band);
    (pagina == 0 ? imgIndietro_A : pagina == 1 ? imgIndietro_B : imgIndietro_C) = indietro;
    (pagina == 0 ? imgAvanti_A : pagina == 1 ? imgAvanti_B : imgAvanti_C) = avanti;

    auto* columns = new QHBoxLayout;
    columns->setContentsMargins(12, 0, 12, 0);
    columns->setSpacing(28);
    for (int colonna = 0; colonna < 2; ++colonna) {
        auto* g = new QGridLayout;
        g->setHorizontalSpacing(6);
        g->setVerticalSpacing(4);
        // The description column takes all the spare width. The number, amount and icon columns
        // keep their natural or fixed widths.
        g->setColumnStretch(1, 1);
        g->addWidget(caption(u"Descrizione:"_s), 0, 1);
        g->addWidget(caption(u"Importo:"_s), 0, 2);
        for (int i = 0; i < 5; ++i) {
            // Example: pagina 2, colonna 1, i 3 gives 20 + 5 + 3 = 28. The field names then use
            // the two-digit 29, as in txtDesc29, and the arrays are indexed 0 to 29.
            const int riga = pagina * 10 + colonna * 5 + i;   // zero-based
            const QString nn = u"%1"_s.arg(riga + 1, 2, 10, QLatin1Char('0'));
            auto* numero = new QLabel(u"%1."_s.arg(riga + 1));
            numero->setProperty("ruolo", "numeroriga");
            numero->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            txtDesc[size_t(riga)] = edit(u"txtDesc"_s + nn);
            txtPrezzo[size_t(riga)] = edit(u"txtPrezzo"_s + nn);
            txtPrezzo[size_t(riga)]->setFixedWidth(104);
            txtPrezzo[size_t(riga)]->setAlignment(Qt::AlignRight);
            impMag[size_t(riga)] = fieldIcon(qPrintable(u"impMag"_s + nn), u"tariffario"_s);
            // Grid row 0 holds the headings, so item i goes in row i + 1. Column 0 is the number,
            // 1 the description, 2 the price and 3 the price-list icon.
            g->addWidget(numero, i + 1, 0);
            g->addWidget(txtDesc[size_t(riga)], i + 1, 1);
            g->addWidget(txtPrezzo[size_t(riga)], i + 1, 2);
            g->addWidget(impMag[size_t(riga)], i + 1, 3);
        }
        columns->addLayout(g, 1);
    }
    v->addLayout(columns);
    v->addStretch();
    return page;
}

// Each total with its caption above it, as the panels show their fields, so that the whole line
// fits a small screen.
QWidget* DocumentWindow::creaTotali() {
    auto* bar = new QFrame;
    bar->setObjectName(u"bkgTotFattura"_s);
    bar->setProperty("ruolo", "scheda");
    auto* h = new QHBoxLayout(bar);
    h->setContentsMargins(11, 4, 11, 4);
    h->setSpacing(12);
    txtTotCorrispettivi = amountLabel("txtTotCorrispettivi");
    txtAcconti = edit(u"txtAcconti"_s);
    txtTassa = edit(u"txtTassa"_s);
    for (QLineEdit* e : {txtAcconti, txtTassa}) {
        e->setFixedWidth(104);
        e->setAlignment(Qt::AlignRight);
    }
    cmdCalcola = makeButton(nullptr, u"cmdCalcola"_s, u"CALCOLA >>"_s);
    txtTotale = amountLabel("txtTotale");
    chkSaldata = new QCheckBox(kind_.flagCaption);
    chkSaldata->setObjectName(u"chkSaldata"_s);

    h->addWidget(captioned(u"Tot. corrispettivi:"_s, txtTotCorrispettivi));
    h->addWidget(captioned(u"Acconti:"_s, txtAcconti));
    h->addWidget(captioned(u"Imposta di bollo:"_s, txtTassa));
    // The button and the check box have no caption, so onFieldLine drops them to the level of the
    // captioned values.
    h->addWidget(onFieldLine(cmdCalcola));
    h->addWidget(captioned(u"TOTALE:"_s, txtTotale));
    h->addStretch(1);   // room to spare goes between the totals and the flag
    h->addWidget(onFieldLine(chkSaldata));
    return bar;
}

// The archive look, and what only a document shows: the page bands, the row numbers, the totals.
void DocumentWindow::applicaStile() {
    setLook(archivelayout::style("DocumentWindow") + QStringLiteral(R"(
        QToolButton:disabled { color: #a9b3c0; }
        QLabel[ruolo="titolo"] { padding: 6px 12px; font-size: 12px; }
        QFrame[ruolo="banda"] { background: #f3f6fa; border: none; border-bottom: 1px solid #e1e6ee;
                                border-top-left-radius: 6px; border-top-right-radius: 6px; }
        QLabel[ruolo="titolopagina"] { color: #2a62c6; font-weight: bold; font-size: 12px; border: none;
                                       background: transparent; }
        QLabel[ruolo="numeroriga"] { color: #7a8797; font-size: 11px; background: transparent; border: none;
                                     min-width: 22px; }
        QLabel[ruolo="importo"] { background: #f6f8fb; border: 1px solid #c3ccd7; border-radius: 3px;
                                  padding: 3px 6px; min-height: 18px; }
        QLabel#txtTotale { background: #eaf1fd; border: 1px solid #2a62c6; font-weight: bold; color: #1b2a41; }
        QLineEdit[ruolo="numero"] { font-weight: bold; }
        QComboBox { background: #ffffff; border: 1px solid #c3ccd7; border-radius: 3px; padding: 2px 5px;
                    min-height: 20px; }
        QPushButton#cmdCalcola { background: #2a62c6; color: #ffffff; border-color: #2a62c6; font-weight: bold;
                                 padding: 5px 14px; }
        QPushButton#cmdCalcola:hover { background: #3570d8; }
        QCheckBox { font-weight: bold; color: #2b3a4a; }
    )"));
}
