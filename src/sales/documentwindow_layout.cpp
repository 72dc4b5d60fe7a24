// The controls of a document window and their arrangement: the command bar, the issuer, client
// and document panels, three pages of ten rows, the totals and the status text.
#include "sales/documentwindow.h"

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

namespace {
QLineEdit* edit(const QString& name) {
    auto* e = new QLineEdit;
    e->setObjectName(name);
    return e;
}

QComboBox* provinceCombo(const QString& name) {
    auto* c = new QComboBox;
    c->setObjectName(name);
    makeProvinceCombo(c);
    c->setFixedWidth(62);
    return c;
}

QToolButton* icon(const QString& name, const QString& svg) {
    QToolButton* b = makeCommand(nullptr, name, u":/icons/%1.svg"_s.arg(svg));
    b->setIconSize(QSize(20, 20));
    b->setFixedSize(28, 28);
    return b;
}

QLabel* caption(const QString& text) {
    auto* l = new QLabel(text);
    l->setProperty("ruolo", "didascalia");
    return l;
}

QLabel* valueLabel(const QString& name) {
    auto* l = new QLabel;
    l->setObjectName(name);
    l->setProperty("ruolo", "valore");
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    l->setMinimumWidth(104);
    return l;
}

// One line of a panel: its caption in the first column, then the fields, captions and icons that
// share the line, each with its stretch (0 keeps the widget's own width).
using Item = std::pair<QWidget*, int>;
void line(QGridLayout* grid, const QString& first, std::initializer_list<Item> items) {
    const int r = grid->rowCount();
    grid->addWidget(caption(first), r, 0);
    auto* h = new QHBoxLayout;
    h->setSpacing(6);
    for (auto [w, stretch] : items) h->addWidget(w, stretch);
    grid->addLayout(h, r, 1);
}

// The lines issuer and client share: street, postal code with town and province, VAT number and
// tax code with their checks.
void address(QGridLayout* g, QLineEdit* via, QLineEdit* cap, QLineEdit* citta, QComboBox* prov, QLineEdit* iva,
             QToolButton* checkIva, QLineEdit* codFisc, QToolButton* checkCodFisc) {
    cap->setFixedWidth(70);
    line(g, u"Via e numero civico:"_s, {{via, 1}});
    line(g, u"CAP:"_s, {{cap, 0}, {caption(u"Città:"_s), 0}, {citta, 1}, {caption(u"Prov."_s), 0}, {prov, 0}});
    line(g, u"Partita IVA:"_s, {{iva, 1}, {checkIva, 0}});
    line(g, u"Codice fiscale:"_s, {{codFisc, 1}, {checkCodFisc, 0}});
}

// A panel: a title band over a card holding the lines.
QWidget* panel(const QString& name, const QString& title, QGridLayout* body) {
    auto* p = new QFrame;
    p->setObjectName(name);
    p->setProperty("ruolo", "pannello");
    auto* v = new QVBoxLayout(p);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(0);
    auto* t = new QLabel(title);
    t->setProperty("ruolo", "titolo");
    v->addWidget(t);
    body->setContentsMargins(12, 8, 12, 10);
    body->setHorizontalSpacing(8);
    body->setVerticalSpacing(6);
    body->setColumnStretch(1, 1);
    v->addLayout(body);
    v->addStretch();
    return p;
}
}  // namespace

void DocumentWindow::creaFinestra() {
    creaComandi();
    lblFile = hiddenLabel(u"lblFile"_s);
    lblFile->setText(u"lblFile"_s);
    lblInizio = hiddenLabel(u"lblInizio"_s);
    lblInizio->setText(u"1"_s);
    lblSolare = hiddenLabel(u"lblSolare"_s);
    lblSolare->setText(u"ANNO"_s);

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    outer->addWidget(creaBarraComandi());

    auto* body = new QWidget;
    body->setObjectName(u"panContainer"_s);
    auto* v = new QVBoxLayout(body);
    v->setContentsMargins(14, 12, 14, 10);
    v->setSpacing(10);
    auto* panels = new QHBoxLayout;
    panels->setSpacing(10);
    panels->addWidget(creaDitta(), 4);
    panels->addWidget(creaCliente(), 4);
    panels->addWidget(creaDocumento(), 3);
    v->addLayout(panels);
    v->addWidget(creaPagine(), 1);
    v->addWidget(creaTotali());
    outer->addWidget(body, 1);

    panInfo = new QLabel(kind_.ready);
    panInfo->setObjectName(u"panInfo"_s);
    panInfo->setProperty("ruolo", "stato");
    outer->addWidget(panInfo);
}

void DocumentWindow::creaComandi() {
    auto cmd = [](const char* name, const char* svg, const QString& text) {
        return makeCommand(nullptr, QLatin1String(name), u":/icons/%1.svg"_s.arg(QLatin1String(svg)), text);
    };
    cmdNuovo = cmd("cmdNuovo", "nuovo", u"Nuovo"_s);
    cmdSalva = cmd("cmdSalva", "salva", u"Salva"_s);
    cmdTrova = cmd("cmdTrova", "trova", u"Trova"_s);
    cmdSospese = cmd("cmdSospese", "sospese", u"Sospesi"_s);
    cmdAnteprima = cmd("cmdAnteprima", "anteprima", u"Anteprima"_s);
    cmdStampa = cmd("cmdStampa", "stampa", u"Stampa"_s);
    cmdPDF = cmd("cmdPDF", "pdf", u"PDF"_s);
    cmdPrimo = cmd("cmdPrimo", "primo", u"Primo"_s);
    cmdIndietro = cmd("cmdIndietro", "indietro", u"Indietro"_s);
    cmdAvanti = cmd("cmdAvanti", "avanti", u"Avanti"_s);
    cmdUltimo = cmd("cmdUltimo", "ultimo", u"Ultimo"_s);
    cmdNumerazione = cmd("cmdNumerazione", "numerazione", u"Numerazione"_s);
    cmdEsporta = cmd("cmdEsporta", "esporta", u"Esporta"_s);
    cmdGuida = cmd("cmdGuida", "guida", u"Guida"_s);
    cmdEsci = cmd("cmdEsci", "chiudi", u"Esci"_s);
    lblPosizione = new QLabel;
    lblPosizione->setObjectName(u"lblPosizione"_s);
    lblPosizione->setAlignment(Qt::AlignCenter);
    lblPosizione->setProperty("ruolo", "posizione");
    lblPosizione->setMinimumWidth(64);
}

QWidget* DocumentWindow::creaBarraComandi() {
    auto* bar = new QFrame;
    bar->setProperty("ruolo", "barra");
    barra_ = new QHBoxLayout(bar);
    barra_->setContentsMargins(10, 4, 10, 4);
    barra_->setSpacing(2);
    auto separator = [this] {
        auto* f = new QFrame;
        f->setFrameShape(QFrame::VLine);
        f->setProperty("ruolo", "separatore");
        barra_->addWidget(f);
    };
    for (QWidget* w : {cmdNuovo, cmdSalva, cmdTrova, cmdSospese}) barra_->addWidget(w);
    separator();
    for (QWidget* w : {cmdAnteprima, cmdStampa, cmdPDF}) barra_->addWidget(w);
    separator();
    for (QWidget* w : {static_cast<QWidget*>(cmdPrimo), static_cast<QWidget*>(cmdIndietro),
                       static_cast<QWidget*>(lblPosizione), static_cast<QWidget*>(cmdAvanti),
                       static_cast<QWidget*>(cmdUltimo)})
        barra_->addWidget(w);
    separator();
    for (QWidget* w : {cmdNumerazione, cmdEsporta}) barra_->addWidget(w);
    barra_->addStretch();
    for (QWidget* w : {cmdGuida, cmdEsci}) barra_->addWidget(w);
    return bar;
}

QToolButton* DocumentWindow::addCommand(const QString& name, const QString& svg, const QString& text,
                                        QToolButton* after) {
    QToolButton* c = makeCommand(nullptr, name, u":/icons/%1.svg"_s.arg(svg), text);
    barra_->insertWidget(barra_->indexOf(after) + 1, c);
    return c;
}

QWidget* DocumentWindow::creaDitta() {
    txtDitta = edit(u"txtDitta"_s);
    txtViaDitta = edit(u"txtViaDitta"_s);
    txtCapDitta = edit(u"txtCapDitta"_s);
    txtCittaDitta = edit(u"txtCittaDitta"_s);
    txtProvDitta = provinceCombo(u"txtProvDitta"_s);
    txtIvaDitta = edit(u"txtIvaDitta"_s);
    txtCodFiscDitta = edit(u"txtCodFiscDitta"_s);
    txtLibero01 = edit(u"txtLibero01"_s);
    txtLibero02 = edit(u"txtLibero02"_s);
    btnLogo = icon(u"btnLogo"_s, u"logo"_s);
    btnCancDitta = icon(u"btnCancDitta"_s, u"cancella"_s);
    btnIvaDitta = icon(u"btnIvaDitta"_s, u"partitaiva"_s);
    btnCodFiscDitta = icon(u"btnCodFiscDitta"_s, u"codfisc"_s);

    auto* g = new QGridLayout;
    line(g, u"Ditta emittente:"_s, {{txtDitta, 1}, {btnLogo, 0}, {btnCancDitta, 0}});
    address(g, txtViaDitta, txtCapDitta, txtCittaDitta, txtProvDitta, txtIvaDitta, btnIvaDitta, txtCodFiscDitta,
            btnCodFiscDitta);
    line(g, u"Campo libero 1:"_s, {{txtLibero01, 1}});
    line(g, u"Campo libero 2:"_s, {{txtLibero02, 1}});
    return panDitta = panel(u"panDitta"_s, u"DITTA EMITTENTE"_s, g);
}

QWidget* DocumentWindow::creaCliente() {
    txtCliente = edit(u"txtCliente"_s);
    txtViaCliente = edit(u"txtViaCliente"_s);
    txtCapCliente = edit(u"txtCapCliente"_s);
    txtCittaCliente = edit(u"txtCittaCliente"_s);
    txtProvCliente = provinceCombo(u"txtProvCliente"_s);
    txtIvaCliente = edit(u"txtIvaCliente"_s);
    txtCodFiscCliente = edit(u"txtCodFiscCliente"_s);
    txtNote = edit(u"txtNote"_s);
    impDatiCliente = icon(u"impDatiCliente"_s, u"importa"_s);
    btnIvaCliente = icon(u"btnIvaCliente"_s, u"partitaiva"_s);
    btnCodFiscCliente = icon(u"btnCodFiscCliente"_s, u"codfisc"_s);

    auto* g = new QGridLayout;
    const int r = g->rowCount();
    g->addWidget(caption(u"Cognome e nome o ragione sociale Cliente:"_s), r, 0, 1, 2);
    auto* nome = new QHBoxLayout;
    nome->setSpacing(6);
    nome->addWidget(txtCliente, 1);
    nome->addWidget(impDatiCliente);
    g->addLayout(nome, r + 1, 0, 1, 2);
    address(g, txtViaCliente, txtCapCliente, txtCittaCliente, txtProvCliente, txtIvaCliente, btnIvaCliente,
            txtCodFiscCliente, btnCodFiscCliente);
    line(g, u"Note:"_s, {{txtNote, 1}});
    return panCliente = panel(u"panCliente"_s, u"CLIENTE"_s, g);
}

QWidget* DocumentWindow::creaDocumento() {
    txtNumRic = edit(u"txtNumRic"_s);
    txtData = edit(u"txtData"_s);
    txtRiferimenti = edit(u"txtRiferimenti"_s);
    txtPagamento = edit(u"txtPagamento"_s);
    txtBanca = edit(u"txtBanca"_s);
    impOggi = icon(u"impOggi"_s, u"calendario"_s);
    txtNumRic->setProperty("ruolo", "numero");

    auto* g = new QGridLayout;
    line(g, kind_.numberCaption, {{txtNumRic, 1}});
    line(g, u"Data emissione:"_s, {{txtData, 1}, {impOggi, 0}});
    line(g, u"Riferimenti:"_s, {{txtRiferimenti, 1}});
    line(g, u"Modalità di pagamento:"_s, {{txtPagamento, 1}});
    line(g, u"Banca d'appoggio:"_s, {{txtBanca, 1}});
    return panNumRicevuta = panel(u"panNumRicevuta"_s, kind_.panelTitle, g);
}

QWidget* DocumentWindow::creaPagine() {
    pagine_ = new QStackedWidget;
    grpPage01 = creaPagina(0);
    grpPage02 = creaPagina(1);
    grpPage03 = creaPagina(2);
    for (QWidget* p : {grpPage01, grpPage02, grpPage03}) pagine_->addWidget(p);
    return pagine_;
}

// A page: a band with the arrows and the title, then its ten rows in two columns of five.
QWidget* DocumentWindow::creaPagina(int pagina) {
    const QString lettera = QString(QChar(u'A' + pagina));
    auto* page = new QFrame;
    page->setObjectName(u"grpPage%1"_s.arg(pagina + 1, 2, 10, QLatin1Char('0')));
    page->setProperty("ruolo", "pannello");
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
    const char* titoli[] = {"titProdotti_A", "imgProdotti_B", "imgProdotti_C"};
    auto* titolo = new QLabel(u"PRODOTTI E SERVIZI  ·  righe %1 - %2"_s.arg(pagina * 10 + 1).arg(pagina * 10 + 10));
    titolo->setObjectName(QLatin1String(titoli[pagina]));
    titolo->setProperty("ruolo", "titolopagina");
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
        g->setColumnStretch(1, 1);
        g->addWidget(caption(u"Descrizione:"_s), 0, 1);
        g->addWidget(caption(u"Importo:"_s), 0, 2);
        for (int i = 0; i < 5; ++i) {
            const int riga = pagina * 10 + colonna * 5 + i;   // zero-based
            const QString nn = u"%1"_s.arg(riga + 1, 2, 10, QLatin1Char('0'));
            auto* numero = new QLabel(u"%1."_s.arg(riga + 1));
            numero->setProperty("ruolo", "numeroriga");
            numero->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            txtDesc[size_t(riga)] = edit(u"txtDesc"_s + nn);
            txtPrezzo[size_t(riga)] = edit(u"txtPrezzo"_s + nn);
            txtPrezzo[size_t(riga)]->setFixedWidth(104);
            txtPrezzo[size_t(riga)]->setAlignment(Qt::AlignRight);
            impMag[size_t(riga)] = icon(u"impMag"_s + nn, u"tariffario"_s);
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

QWidget* DocumentWindow::creaTotali() {
    auto* bar = new QFrame;
    bar->setObjectName(u"bkgTotFattura"_s);
    bar->setProperty("ruolo", "totali");
    auto* h = new QHBoxLayout(bar);
    h->setContentsMargins(14, 8, 14, 8);
    h->setSpacing(8);
    txtTotCorrispettivi = valueLabel(u"txtTotCorrispettivi"_s);
    txtAcconti = edit(u"txtAcconti"_s);
    txtTassa = edit(u"txtTassa"_s);
    for (QLineEdit* e : {txtAcconti, txtTassa}) {
        e->setFixedWidth(104);
        e->setAlignment(Qt::AlignRight);
    }
    cmdCalcola = makeButton(nullptr, u"cmdCalcola"_s, u"CALCOLA >>"_s);
    txtTotale = valueLabel(u"txtTotale"_s);
    txtTotale->setProperty("ruolo", "totale");
    chkSaldata = new QCheckBox(kind_.flagCaption);
    chkSaldata->setObjectName(u"chkSaldata"_s);

    h->addWidget(caption(u"Tot. corrispettivi:"_s));
    h->addWidget(txtTotCorrispettivi);
    h->addSpacing(16);
    h->addWidget(caption(u"Acconti:"_s));
    h->addWidget(txtAcconti);
    h->addSpacing(16);
    h->addWidget(caption(u"Imposta di bollo:"_s));
    h->addWidget(txtTassa);
    h->addSpacing(16);
    h->addWidget(cmdCalcola);
    h->addSpacing(8);
    h->addWidget(caption(u"TOTALE:"_s));
    h->addWidget(txtTotale);
    h->addStretch();
    h->addWidget(chkSaldata);
    return bar;
}

void DocumentWindow::applicaStile() {
    setStyleSheet(QStringLiteral(R"(
        DocumentWindow { background: #eef1f5; }
        QFrame[ruolo="barra"] { background: #ffffff; border-bottom: 1px solid #d5dbe3; }
        QFrame[ruolo="separatore"] { color: #d5dbe3; margin: 6px 4px; }
        QToolButton { font-size: 11px; color: #2b3a4a; padding: 2px 4px; border-radius: 4px; }
        QToolButton:hover { background: #e3ecf7; }
        QToolButton:disabled { color: #a9b3c0; }
        QLabel[ruolo="posizione"] { font-weight: bold; font-size: 15px; color: #2a62c6;
                                   background: #f3f6fa; border: 1px solid #cfd8e3; border-radius: 4px;
                                   padding: 4px 8px; margin: 8px 4px; }
        QFrame[ruolo="pannello"] { background: #ffffff; border: 1px solid #d5dbe3; border-radius: 6px; }
        QLabel[ruolo="titolo"] { background: #2a62c6; color: #ffffff; font-weight: bold; font-size: 12px;
                                 padding: 6px 12px; border: none; border-top-left-radius: 6px;
                                 border-top-right-radius: 6px; }
        QFrame[ruolo="banda"] { background: #f3f6fa; border: none; border-bottom: 1px solid #e1e6ee;
                                border-top-left-radius: 6px; border-top-right-radius: 6px; }
        QLabel[ruolo="titolopagina"] { color: #2a62c6; font-weight: bold; font-size: 12px; border: none;
                                       background: transparent; }
        QLabel[ruolo="didascalia"] { color: #4a5a6a; font-size: 11px; background: transparent; border: none; }
        QLabel[ruolo="numeroriga"] { color: #7a8797; font-size: 11px; background: transparent; border: none;
                                     min-width: 22px; }
        QLabel[ruolo="valore"] { background: #f6f8fb; border: 1px solid #c3ccd7; border-radius: 3px;
                                 padding: 3px 6px; min-height: 18px; }
        QLabel[ruolo="totale"] { background: #eaf1fd; border: 1px solid #2a62c6; border-radius: 3px;
                                 padding: 3px 6px; min-height: 18px; font-weight: bold; color: #1b2a41; }
        QFrame[ruolo="totali"] { background: #ffffff; border: 1px solid #d5dbe3; border-radius: 6px; }
        QLabel[ruolo="stato"] { background: #ffffff; border-top: 1px solid #d5dbe3; color: #3a4a5a;
                                padding: 5px 10px; }
        QLineEdit { background: #ffffff; border: 1px solid #c3ccd7; border-radius: 3px;
                    padding: 3px 5px; min-height: 18px; }
        QLineEdit[ruolo="numero"] { font-weight: bold; }
        QComboBox { background: #ffffff; border: 1px solid #c3ccd7; border-radius: 3px; padding: 2px 5px;
                    min-height: 20px; }
        QPushButton { background: #2a62c6; color: #ffffff; border: 1px solid #2a62c6; border-radius: 4px;
                      padding: 5px 14px; font-weight: bold; }
        QPushButton:hover { background: #3570d8; }
        QCheckBox { background: transparent; spacing: 8px; font-weight: bold; color: #2b3a4a; }
        QCheckBox::indicator { width: 14px; height: 14px; border: 1px solid #8a97a6; border-radius: 3px;
                               background: #ffffff; }
        QCheckBox::indicator:checked { background: #2a62c6; border-color: #2a62c6; }
    )"));
}
