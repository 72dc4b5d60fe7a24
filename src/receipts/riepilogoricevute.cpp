/*
 * One summary window serves the month, the quarter and the year: the constructor builds a choice
 * panel and a list panel and shows only one, and Costruisci reads the receipt window's yearly
 * file, keeps the dated receipts whose month falls in the chosen period, lists them, and adds
 * their four amounts exactly. The period rule is nelPeriodo, the year comes from annoRiepilogo,
 * and extraLines reads the totals' labels back when the list is printed.
 */
#include "receipts/riepilogoricevute.h"

#include "core/importoesatto.h"
#include "core/recordfile.h"
#include "core/recordscan.h"
#include "core/routines.h"
#include "platform/buttons.h"
#include "platform/controls.h"
#include "receipts/frmricevute.h"
#include "sales/rigadocumento.h"
#include "shell/frmguida.h"
#include "shell/look.h"

#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>
#include <optional>
#include <vector>

using namespace Qt::StringLiterals;

namespace {
// The summary list's settings, with an empty list reported as information and wide lines.
ListWindowSettings impostazioni() {
    ListWindowSettings s = summarySettings();
    s.emptyListKind = ui::Box::Information;
    s.itemWidth = 1400;
    return s;
}

// An unnamed label keeps Qt's empty object name, as the totals' captions do.
QLabel* etichetta(QWidget* parent, const QString& name, const QString& text = {}) {
    auto* l = new QLabel(text, parent);
    if (!name.isEmpty()) l->setObjectName(name);
    return l;
}

// A sum as the summaries show it: to the fourth decimal at most, two at least, after the euro sign.
QString somma(double x) { return u"€ "_s + Trim(CompletaDecimali(FormatoNumero(ArrotondaDecimali(x, 4)))); }

// Rules keyed by object name; the totale property set in creaTotali gives the four sums a
// monospaced font.
QString stile() {
    return u"QFrame#boxSelezione { background: white; border: 1px solid #d5dbe3; border-radius: 10px; }"
           u"QLabel#titTipologia { font-size: 15px; font-weight: 700; color: #1b2a41; }"
           u"QLabel#lblAnno { font-weight: 700; color: #1d4f7c; }"
           u"QFrame#boxTotali { background: #f6f8fb; border: 1px solid #d5dbe3; border-radius: 6px; }"
           u"QFrame#boxTotali QLabel[totale=\"true\"] { font-family: 'Liberation Mono'; font-weight: 700; }"
           u"QLabel#panInfo { background: white; border: 1px solid #d5dbe3; padding: 4px 10px; }"_s;
}
}  // namespace

RiepilogoRicevute::RiepilogoRicevute(QWidget* owner, RiepilogoValues values)
    : ListWindow(owner, values.name, impostazioni()), values_(std::move(values)) {
    setPlacement(Placement::Maximised);
    setWindowTitle(values_.caption);
    setStyleSheet(dialogStyle() + listStyle() + stile());
    // btnEsci is the list window's btnChiudi under a second name.
    btnEsci = btnChiudi;
    int rigo = 0;
    // Each instruction label of the list panel gets a numbered name in child order: the third
    // becomes lblRigo03.
    for (QLabel* l : panContainer->findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
        if (l->property("instruction").toBool()) l->setObjectName(u"lblRigo%1"_s.arg(++rigo, 2, 10, QLatin1Char('0')));
    // The title row goes above everything and the totals right below the list, before panInfo is
    // appended.
    panelLayout->insertWidget(0, creaTitolo());
    panelLayout->insertWidget(panelLayout->indexOf(lstRecords) + 1, creaTotali());
    panInfo = etichetta(panContainer, u"panInfo"_s, u"Il presente riepilogo contiene 0 ricevute."_s);
    panelLayout->addWidget(panInfo);

    // The panel not wanted is hidden, the other left as it is: showing a panel of a window not yet
    // shown would lay it out for nothing.
    creaSelezione();
    (values_.periodo == RiepilogoValues::Periodo::Anno ? panSelezione : panContainer)->hide();
    // The band's title is the caption after " - ": Riepilogo mensile ricevute emesse for the
    // monthly window.
    QVBoxLayout* body = bandedBody(this, values_.caption.mid(values_.caption.indexOf(u" - "_s) + 3),
                                   u"Gestione Quorvale Pro 3.0"_s);
    body->addWidget(panSelezione, 1);
    body->addWidget(panContainer, 1);
}

// Builds the choice panel: the instruction on one row across five columns, then the year, the
// period combo, Visualizza and the two icons. The year summary gets an empty combo.
QWidget* RiepilogoRicevute::creaSelezione() {
    panSelezione = new QWidget(this);
    panSelezione->setObjectName(u"panSelezione"_s);
    auto* box = new QFrame(panSelezione);
    box->setObjectName(u"boxSelezione"_s);
    lblApri = etichetta(box, u"lblApri"_s, values_.istruzione);
    // For month and quarter, annoRiepilogo reads the year from this label, which starts as ANNO.
    lblAnno = etichetta(box, u"lblAnno"_s, u"ANNO"_s);
    cboSelezione = new QComboBox(box);
    cboSelezione->setObjectName(u"cboSelezione"_s);
    cboSelezione->addItems(values_.voci);
    cboSelezione->setMinimumWidth(260);
    btnVisualizza = makeButton(box, u"btnVisualizza"_s, u"Visualizza"_s);
    icoGuida = makeCommand(box, u"icoGuida"_s, u":/icons/guida.svg"_s);
    icoEsci = makeCommand(box, u"icoEsci"_s, u":/icons/esci.svg"_s);
    auto* g = new QGridLayout(box);
    g->setContentsMargins(24, 18, 24, 18);
    g->setHorizontalSpacing(12);
    g->addWidget(lblApri, 0, 0, 1, 5);
    g->addWidget(etichetta(box, {}, u"Anno:"_s), 1, 0);
    g->addWidget(lblAnno, 1, 1);
    g->addWidget(cboSelezione, 1, 2);
    g->addWidget(btnVisualizza, 1, 3);
    auto* icone = new QHBoxLayout;
    icone->addWidget(icoGuida);
    icone->addWidget(icoEsci);
    g->addLayout(icone, 1, 4);
    auto* centro = new QGridLayout(panSelezione);
    centro->addWidget(box, 0, 0, Qt::AlignCenter);
    connect(btnVisualizza, &QPushButton::clicked, this, &RiepilogoRicevute::btnVisualizzaClick);
    connect(icoGuida, &QToolButton::clicked, this, &RiepilogoRicevute::imgGuidaClick);
    connect(icoEsci, &QToolButton::clicked, this, &RiepilogoRicevute::icoEsciClick);
    return panSelezione;
}

QWidget* RiepilogoRicevute::creaTitolo() {
    auto* riga = new QWidget(panContainer);
    lblTipologia = etichetta(riga, u"lblTipologia"_s, u"Tipologia riepilogo:"_s);
    titTipologia = etichetta(riga, u"titTipologia"_s, values_.titoloIniziale);
    imgGuida = makeCommand(riga, u"imgGuida"_s, u":/icons/guida.svg"_s);
    auto* h = new QHBoxLayout(riga);
    h->setContentsMargins(0, 0, 0, 0);
    h->addWidget(lblTipologia);
    h->addWidget(titTipologia, 1);
    h->addWidget(imgGuida);
    connect(imgGuida, &QToolButton::clicked, this, &RiepilogoRicevute::imgGuidaClick);
    return riga;
}

// Four sums, each a caption followed by a stretched value column: columns 0-1, 2-3, 4-5, 6-7.
// Their order is that of the sums in Costruisci and mostraTotali, whatever the label names.
QWidget* RiepilogoRicevute::creaTotali() {
    auto* box = new QFrame(panContainer);
    box->setObjectName(u"boxTotali"_s);
    auto* g = new QGridLayout(box);
    g->setContentsMargins(14, 8, 14, 8);
    const std::pair<QLabel**, std::pair<QString, QString>> totali[] = {
        {&lblTotImponibile, {u"lblTotImponibile"_s, u"TOTALE CORRISPETTIVI:"_s}},
        {&lblTotImposta, {u"lblTotImposta"_s, u"Totale acconti:"_s}},
        {&lblTotEsente, {u"lblTotEsente"_s, u"Totale imposta di bollo:"_s}},
        {&lblTotale, {u"lblTotale"_s, u"Totale saldato:"_s}},
    };
    int colonna = 0;
    for (const auto& [label, testi] : totali) {
        *label = etichetta(box, testi.first, u"0,00"_s);
        (*label)->setProperty("totale", true);
        g->addWidget(etichetta(box, {}, testi.second), 0, colonna);
        g->addWidget(*label, 0, colonna + 1);
        g->setColumnStretch(colonna + 1, 1);
        colonna += 2;
    }
    return box;
}

// Each show starts from the first period; the year's empty combo is left alone.
void RiepilogoRicevute::FormShow() {
    if (cboSelezione->count() > 0) cboSelezione->setCurrentIndex(0);
}

// The listed lines are dropped on close.
void RiepilogoRicevute::FormClose() { clearLines(); }

// The year summary takes the year from the receipt window, empty without one; the others take it
// from their own label.
QString RiepilogoRicevute::annoRiepilogo() const {
    if (values_.periodo != RiepilogoValues::Periodo::Anno) return Trim(lblAnno->text());
    return frmRicevute ? Trim(frmRicevute->lblAnno->text()) : QString();
}

// The period choice is the combo's zero-based index; a receipt of another year is always out.
bool RiepilogoRicevute::nelPeriodo(const MeseAnno& p, const QString& anno, int scelta) const {
    if (p.anno != anno) return false;
    switch (values_.periodo) {
    case RiepilogoValues::Periodo::Mese: return p.mese == scelta + 1;
    // Month 0 is kept out because (0 - 1) / 3 truncates to 0 and would match the first quarter;
    // month 8 gives 7 / 3 = 2, the third.
    case RiepilogoValues::Periodo::Trimestre: return p.mese != 0 && (p.mese - 1) / 3 == scelta;
    case RiepilogoValues::Periodo::Anno: return true;
    }
    // Reached only for a period value outside the three cases.
    return false;
}

// File order, paid or not; a receipt whose amounts do not all read is neither listed nor summed,
// and the others still are. The title follows any dated receipt, listed or not. A large year is
// read in parts at once, each listing and summing its own receipts.
void RiepilogoRicevute::Costruisci() {
    resetFind();
    // Totals go back to 0,00 first, so a failed read leaves zeros and not the last build's sums.
    for (QLabel* l : {lblTotImponibile, lblTotImposta, lblTotEsente, lblTotale}) l->setText(u"0,00"_s);
    const QString anno = annoRiepilogo();
    const QString path = frmRicevute ? Trim(frmRicevute->lblFile->text()) : QString();
    const QByteArray prefisso = prefissoRicevuta.toUtf8();
    // The year summary's combo is empty, so this is -1 there, unused because nelPeriodo accepts
    // the whole year.
    const int scelta = cboSelezione->currentIndex();
    // Each part keeps its own lines, sums and dated flag, so parts read at once share nothing.
    struct Parte {
        ListPart righe;
        std::array<ImportoEsatto, 4> somme{};
        bool datata = false;
    };
    std::vector<Parte> parti;
    beginFill();
    const auto leggi = [&](Parte& parte, const TDocumentoRec& r, qint64 index) {
        const QByteArrayView data = TrimView(r.Data.bytes());
        // A receipt with no date is skipped and does not count as dated.
        if (data.isEmpty()) return;
        parte.datata = true;
        if (!nelPeriodo(MeseAnnoDiCampo(data), anno, scelta)) return;
        // All four amounts are read before any is added, so one unreadable amount leaves every sum
        // untouched.
        const std::array<std::optional<ImportoEsatto>, 4> importi = {
            LeggiImportoEsattoCampo(r.TotCorrispettivi.bytes()), LeggiImportoEsattoCampo(r.Acconti.bytes()),
            LeggiImportoEsattoCampo(r.Tassa.bytes()), LeggiImportoEsattoCampo(r.Totale.bytes())};
        for (const auto& i : importi)
            if (!i) return;
        parte.righe.addWrittenLine(index, [&](LineWriter& w) { ScriviRigaDocumento(w, r, prefisso); });
        for (size_t i = 0; i < parte.somme.size(); ++i) parte.somme[i] += *importi[i];
    };
    const RecordScanResult letto = scanFileInParts<TDocumentoRec>(path, parti, true, leggi);
    // The parts' sums are whole numbers: joined in any order they give the exact total of the
    // receipts in file order, the same on every number of cores.
    std::array<ImportoEsatto, 4> somme{};
    bool datata = false;
    // Only the parts read are joined, first to last, so the lines keep file order.
    for (size_t p = 0; p < letto.partsRead; ++p) {
        addLines(std::move(parti[p].righe));
        for (size_t i = 0; i < somme.size(); ++i) somme[i] += parti[p].somme[i];
        datata = datata || parti[p].datata;
    }
    endFill();
    // On failure the error is shown and the title, count and panels stay as they were.
    if (letto.failed) {
        ui::error(ArchiveAccessError());
        return;
    }
    if (datata) {
        // The year's empty combo adds nothing, so the title is titolo and the year; a quarter
        // adds, for example, aprile, maggio, giugno.
        const QString periodo = cboSelezione->currentText().toLower();
        titTipologia->setText(values_.titolo + (periodo.isEmpty() ? QString() : Trim(periodo) + u" "_s) + anno);
    }
    // Each exact sum becomes a double only here, rounded to four decimals.
    mostraTotali({ImportoArrotondato4(somme[0]), ImportoArrotondato4(somme[1]), ImportoArrotondato4(somme[2]),
                  ImportoArrotondato4(somme[3])});
    panInfo->setText(u"Il presente riepilogo contiene %1 ricevute."_s.arg(lineCount()));
    // For the year summary the list panel was never hidden, so only month and quarter show it
    // here.
    panSelezione->hide();
    if (panContainer->isHidden()) panContainer->show();
    setFindFocus();
}

// Writes the four rounded sums into the labels, in the order of creaTotali.
void RiepilogoRicevute::mostraTotali(const std::array<double, 4>& somme) {
    const std::array<QLabel*, 4> totali = {lblTotImponibile, lblTotImposta, lblTotEsente, lblTotale};
    for (size_t i = 0; i < totali.size(); ++i) totali[i]->setText(somma(somme[i]));
}

// The printed title repeats the one on screen.
QString RiepilogoRicevute::reportTitle() const { return u"Tipologia riepilogo: "_s + Trim(titTipologia->text()); }

// Extra lines of the printed report, copied from the totals' labels, so the printout shows what
// the screen shows.
QStringList RiepilogoRicevute::extraLines() const {
    return {u"--------------------------"_s,
            u"TOT. CORRISPETTIVI:     "_s + Trim(lblTotImponibile->text()),
            u"Tot. acconti:           "_s + Trim(lblTotImposta->text()),
            u"Tot. imposta di bollo:  "_s + Trim(lblTotEsente->text()),
            u"Totale saldato:         "_s + Trim(lblTotale->text())};
}

// Help for all three summaries: the buttons M, T and A, choosing a period, finding a receipt and
// printing.
void RiepilogoRicevute::imgGuidaClick() {
    showHelp(
        this, u"Riepiloghi ricevute emesse."_s,
        helpText({u"Gestione Quorvale Pro 3.0 consente di ottenere i riepiloghi mensili, trimestrali e annuali delle "
                  u"ricevute emesse utilizzando i pulsanti contraddistinti, rispettivamente, dalle lettere M, T e A."_s,
                  u"Dopo aver premuto il pulsante relativo alla tipologia di riepilogo prescelta, bisogna selezionare "
                  u"un mese o un trimestre all'interno dell'archivio annuale aperto dall'utente. Ovviamente, se si "
                  u"vuole ottenere il riepilogo di tutte le ricevute emesse nell'anno solare non bisognerà effettuare "
                  u"nessuna selezione. A questo punto, facendo clic sul pulsante Visualizza, si ottiene l'elenco "
                  u"completo di tutte le ricevute emesse nell'intervallo di tempo selezionato con in calce il totale "
                  u"complessivo dei corrispettivi incassati, degli acconti ricevuti e dell'imposta di bollo versata."_s,
                  u"Per rintracciare una certa ricevuta nell'elenco del riepilogo si può utilizzare la funzione di "
                  u"ricerca presente in cima alla schermata di lavoro. A tal fine, si può, ad esempio, indicare il "
                  u"nome del cliente e premere il pulsante Trova. Così facendo, la prima ricevuta in elenco riferita "
                  u"al cliente indicato apparirà selezionata nella parte visibile dell'elenco. Per spostarsi sulla "
                  u"ricevuta successiva intestata allo stesso cliente, basterà fare nuovamente clic sul pulsante "
                  u"Trova."_s,
                  u"Il pulsante Stampa riepilogo permette di ottenere su carta il riepilogo visualizzato in quel "
                  u"momento."_s}));
}
