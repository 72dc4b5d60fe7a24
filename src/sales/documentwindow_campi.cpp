// How the fields of a document window take input: highlights, the Enter chain, the key filters of
// the VAT numbers and the amounts, the amounts on leaving, upper case, and the status hints.
#include "sales/documentwindow.h"

#include "core/routines.h"
#include "platform/controls.h"
#include "sales/frmtrovaservizi.h"
#include "sales/servizipick.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace {
// Every key pressed in an amount empties the totals that depend on it, before the key filter
// decides on the key: a total never shows a figure the fields no longer give.
void emptiesOnKey(QWidget* importo, std::initializer_list<QLabel*> totali) {
    onEvent(importo, [totali = std::vector<QLabel*>(totali)](QEvent* e) {
        if (e->type() == QEvent::KeyPress)
            for (QLabel* t : totali) t->clear();
        return false;
    });
}
}  // namespace

void DocumentWindow::collegaCampi() {
    setEnterChain({txtDitta, txtViaDitta, txtCapDitta, txtCittaDitta, txtProvDitta, txtIvaDitta, txtCodFiscDitta,
                   txtLibero01, txtLibero02, txtCliente, txtViaCliente, txtCapCliente, txtCittaCliente, txtProvCliente,
                   txtIvaCliente, txtCodFiscCliente, txtNote, txtNumRic, txtData, txtRiferimenti, txtPagamento,
                   txtBanca, txtAcconti, txtTassa, cmdCalcola});
    // Each page is a chain of its own that ends on the advance payments, never on the next page.
    for (size_t riga = 0; riga < 30; ++riga) {
        setEnterNext(txtDesc[riga], txtPrezzo[riga]);
        setEnterNext(txtPrezzo[riga], riga % 10 == 9 ? static_cast<QWidget*>(txtAcconti) : txtDesc[riga + 1]);
    }
    FiltroCifre(txtIvaDitta);
    FiltroCifre(txtIvaCliente);
    makeCodeField(txtCodFiscDitta);
    makeCodeField(txtCodFiscCliente);

    // The client's province, unlike the issuer's, is also upper-cased when it is left.
    makeHighlight(txtProvCliente, u"effProvCliente"_s, [p = txtProvCliente] {
        p->setEditText(UpperCase(Trim(p->currentText())));
    });
    for (const auto& b : archive->bindings()) {
        QWidget* c = b.control;
        const bool proprio = c == txtProvCliente || c == txtAcconti || c == txtTassa ||
                             std::find(txtPrezzo.begin(), txtPrezzo.end(), c) != txtPrezzo.end();
        if (c->objectName().startsWith(u"txt") && c->focusPolicy() != Qt::NoFocus && !proprio)
            makeHighlight(c, u"eff"_s + c->objectName().mid(3));
    }
}

// Tab goes through each group as Enter does: issuer, client, document, the first page, the totals
// and the flag, then the second and the third page. Tab skips the pages not shown, so on the second
// or third page the rows come right after the flag.
void DocumentWindow::ordinaTabulazione() {
    std::vector<QWidget*> ordine = {
        txtDitta, txtViaDitta, txtCapDitta, txtCittaDitta, txtProvDitta, txtIvaDitta, txtCodFiscDitta, txtLibero01,
        txtLibero02,
        txtCliente, txtViaCliente, txtCapCliente, txtCittaCliente, txtProvCliente, txtIvaCliente, txtCodFiscCliente,
        txtNote,
        txtNumRic, txtData, txtRiferimenti, txtPagamento, txtBanca,
    };
    const auto righe = [&](size_t da, size_t a) {
        for (size_t r = da; r < a; ++r) ordine.insert(ordine.end(), {txtDesc[r], txtPrezzo[r]});
    };
    righe(0, 10);
    ordine.insert(ordine.end(), {txtAcconti, txtTassa, cmdCalcola, chkSaldata});
    righe(10, 30);
    for (size_t i = 1; i < ordine.size(); ++i) setTabOrder(ordine[i - 1], ordine[i]);
}

// The amounts: the highlight and the exit rule, the filter, and the totals each key empties. The
// filters run last-installed first, so the totals are emptied before the filter swallows a key.
void DocumentWindow::collegaImporti() {
    for (QLineEdit* p : txtPrezzo) {
        makeHighlight(p, u"eff"_s + p->objectName().mid(3), [p] { NormalizzaImporto(p, QString()); });
        FiltroImporto(p);
        emptiesOnKey(p, {txtTotCorrispettivi, txtTotale});
    }
    for (QLineEdit* e : {txtAcconti, txtTassa}) {
        makeHighlight(e, u"eff"_s + e->objectName().mid(3), [e] { NormalizzaImporto(e); });
        FiltroImporto(e);
        emptiesOnKey(e, {txtTotale});
    }
}

void DocumentWindow::collegaComandi() {
    auto on = [this](QAbstractButton* b, void (DocumentWindow::*handler)()) {
        connect(b, &QAbstractButton::clicked, this, handler);
    };
    on(cmdNuovo, &DocumentWindow::cmdNuovoClick);
    on(cmdSalva, &DocumentWindow::cmdSalvaClick);
    on(cmdPrimo, &DocumentWindow::cmdPrimoClick);
    on(cmdIndietro, &DocumentWindow::cmdIndietroClick);
    on(cmdAvanti, &DocumentWindow::cmdAvantiClick);
    on(cmdUltimo, &DocumentWindow::cmdUltimoClick);
    on(cmdNumerazione, &DocumentWindow::cmdNumerazioneClick);
    on(cmdGuida, &DocumentWindow::cmdGuidaClick);
    on(cmdEsci, &DocumentWindow::cmdEsciClick);
    on(cmdCalcola, &DocumentWindow::cmdCalcolaClick);
    on(btnLogo, &DocumentWindow::btnLogoClick);
    on(btnCancDitta, &DocumentWindow::btnCancDittaClick);
    on(btnIvaDitta, &DocumentWindow::btnIvaDittaClick);
    on(btnCodFiscDitta, &DocumentWindow::btnCodFiscDittaClick);
    on(btnIvaCliente, &DocumentWindow::btnIvaClienteClick);
    on(btnCodFiscCliente, &DocumentWindow::btnCodFiscClienteClick);
    on(impDatiCliente, &DocumentWindow::impDatiClienteClick);
    on(impOggi, &DocumentWindow::impOggiClick);
    on(imgAvanti_A, &DocumentWindow::imgAvanti_AClick);
    on(imgAvanti_B, &DocumentWindow::imgAvanti_BClick);
    on(imgIndietro_B, &DocumentWindow::imgIndietro_BClick);
    on(imgIndietro_C, &DocumentWindow::imgIndietro_CClick);
    // The first page has nothing before it and the last nothing after it: those two arrows stay in
    // view, as on every page, and lead nowhere.
    for (QToolButton* b : {imgIndietro_A, imgAvanti_C}) b->unsetCursor();
    for (QToolButton* c : {cmdTrova, cmdSospese, cmdAnteprima, cmdStampa, cmdPDF, cmdEsporta}) c->setEnabled(false);
    for (QToolButton* c : impMag) c->setEnabled(false);
}

void DocumentWindow::wire(QToolButton* command, std::function<void()> handler) {
    connect(command, &QToolButton::clicked, this, std::move(handler));
    command->setEnabled(true);
}

void DocumentWindow::collegaTariffario(const QString& prefissoChiave) {
    for (size_t n = 0; n < impMag.size(); ++n) {
        const QString chiave = prefissoChiave + u"%1"_s.arg(n + 1, 2, 10, QChar(u'0'));
        QPointer<QLineEdit> desc = txtDesc[n], prezzo = txtPrezzo[n];
        ServicePicks::add(chiave, [desc, prezzo](const TServizioRec& r, qint64) {
            if (desc) desc->setText(Trim(r.Descrizione.text()));
            if (prezzo) prezzo->setText(Trim(r.Prezzo.text()));
        });
        wire(impMag[n], [this, chiave] {
            TfrmTrovaServizi dlg(this);
            dlg.lblMemory->setText(chiave);
            dlg.ShowModal();
        });
    }
}

void DocumentWindow::impostaSuggerimenti() {
    const std::pair<QWidget*, QString> comuni[] = {
        {btnCancDitta, u"Cancella i dati della Ditta emittente."_s},
        {btnCodFiscDitta, u"Controlla il codice fiscale."_s},
        {btnCodFiscCliente, u"Controlla il codice fiscale."_s},
        {btnIvaDitta, u"Controlla il numero di partita IVA."_s},
        {btnIvaCliente, u"Controlla il numero di partita IVA."_s},
        {btnLogo, u"Carica il logo della Ditta emittente."_s},
        {cmdCalcola, u"Calcola gli importi totali."_s},
        {cmdEsci, u"Esci da questa schermata di lavoro."_s},
        {cmdGuida, u"Visualizza la guida in linea."_s},
        {imgAvanti_A, u"Visualizza i prodotti e servizi successivi."_s},
        {imgAvanti_B, u"Visualizza i prodotti e servizi successivi."_s},
        {imgIndietro_B, u"Visualizza i prodotti e servizi precedenti."_s},
        {imgIndietro_C, u"Visualizza i prodotti e servizi precedenti."_s},
        {impDatiCliente, u"Importa i dati dall'archivio degli Iscritti."_s},
        {impOggi, u"Inserisci la data corrente."_s},
    };
    for (const auto& [w, hint] : comuni) setHint(w, panInfo, hint);
    for (QToolButton* m : impMag) setHint(m, panInfo, u"Importa i dati dal tariffario dei prodotti e servizi."_s);
    for (const auto& [nome, hint] : kind_.hints)
        if (auto* w = findChild<QWidget*>(nome)) setHint(w, panInfo, hint);
    // The quote and the receipt leave the status text as it is over their fields' captions, as over
    // the fields themselves.
    clearHintOffControls(this, panInfo, Captions::Controls);
}
