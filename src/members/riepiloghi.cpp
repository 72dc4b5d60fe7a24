/*
 * Runs the per-member summaries in one list window. Five summary classes differ only in a row of
 * values and four record readers. On showing, the window reads the tax code and the two dates from
 * the members window's panel, found by the summary's suffix. It picks the yearly file from the
 * start date and has riempi read that file, where valoreDi keeps or rejects each record and adds
 * its value to the total. The header boxes, the print title, the extra printed lines and the help
 * text are all built from the same values.
 */
#include "members/riepiloghi.h"

#include "core/folder.h"
#include "core/routines.h"
#include "members/frmiscritti.h"
#include "platform/controls.h"
#include "platform/dialogs.h"
#include "shell/frmguida.h"
#include "shell/look.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {
// The interval box shows this until a summary has been made.
const QString& intervalloVuoto() {
    static const QString t = u"Dal gg/mm/aaaa al gg/mm/aaaa"_s;
    return t;
}

// The members window's control of the summary's panel: its name followed by the panel's suffix.
QString testoPannello(const QString& nome, const QString& suffisso) {
    // A missing control gives an empty text rather than a null pointer.
    const auto* e = frmIscritti->findChild<QLineEdit*>(nome + suffisso);
    return e ? e->text() : QString();
}

QString stile() {
    // The riquadro property, set in riquadro(), picks out the three header boxes. The object names
    // match the labels that creaIntestazione renames.
    return u"QFrame[riquadro=\"true\"] { background: white; border: 1px solid #d5dbe3; border-radius: 6px; }"
           u"QFrame[riquadro=\"true\"] QLabel { border: none; }"
           u"QLabel#lblTipologia, QLabel#infIntervallo, QLabel#infTotKmPercorsi { color: #4a5a6a; font-size: 11px;"
           u" font-weight: 600; }"
           u"QLabel#titTipologia, QLabel#lblIntervallo { font-size: 14px; font-weight: 700; color: #1b2a41; }"
           u"QLabel#lblTotale { font-size: 16px; font-weight: 700; color: #1d4f7c; }"_s;
}

// Pieces of the list lines: a field trimmed in n columns, or trimmed as it ends a line.
template <class F>
QString col(const F& field, int n) {
    return IncolonnaTesto(field.text(), n);
}
template <class F>
QString fine(const F& field) {
    return Trim(field.text());
}
}  // namespace

RiepilogoIscritto::RiepilogoIscritto(QWidget* owner, ValoriRiepilogo valori)
    : ListWindow(owner, valori.name, summarySettings()), valori_(std::move(valori)) {
    setPlacement(Placement::Maximised);
    setWindowTitle(valori_.caption);
    setStyleSheet(dialogStyle() + listStyle() + stile());
    // btnEsci is the base window's close button under a second name.
    btnEsci = btnChiudi;
    // Hidden labels carry the count and the file path, with the count starting at "0".
    lblConta = hiddenLabel(u"lblConta"_s);
    lblConta->setText(u"0"_s);
    lblFile = hiddenLabel(u"lblFile"_s);
    // Index 0 puts the header above everything else in the panel.
    panelLayout->insertWidget(0, creaIntestazione());
    // The band title is the caption after " - ". For example, " … - Riepilogo corsi" gives
    // "Riepilogo corsi". A caption without " - " would lose only its first two characters.
    bandedBody(this, valori_.caption.mid(valori_.caption.indexOf(u" - "_s) + 3), u"Gestione Quorvale Pro 3.0"_s)
        ->addWidget(panContainer, 1);
    connect(imgGuida, &QToolButton::clicked, this, &RiepilogoIscritto::imgGuidaClick);
}

QWidget* RiepilogoIscritto::riquadro(const QString& name, QLabel*& titolo, const QString& testoTitolo,
                                     QLabel*& valore, const QString& testoValore) {
    auto* box = new QFrame(panContainer);
    box->setObjectName(name);
    // This property is what the riquadro selectors in stile() match.
    box->setProperty("riquadro", true);
    // The labels are handed back through the reference parameters, which is how creaIntestazione
    // fills the window's label members.
    titolo = new QLabel(testoTitolo, box);
    valore = new QLabel(testoValore, box);
    valore->setTextInteractionFlags(Qt::TextSelectableByMouse);
    auto* v = new QVBoxLayout(box);
    v->setContentsMargins(14, 8, 14, 10);
    v->setSpacing(4);
    v->addWidget(titolo);
    v->addWidget(valore);
    return box;
}

QWidget* RiepilogoIscritto::creaIntestazione() {
    auto* riga = new QWidget(panContainer);
    auto* h = new QHBoxLayout(riga);
    h->setContentsMargins(0, 0, 0, 6);
    h->setSpacing(10);
    // The stretch factors 5, 3 and 2 split the header's width among the member, interval and total
    // boxes.
    h->addWidget(riquadro(u"boxTipologia"_s, lblTipologia, u"Iscritto selezionato :"_s, titTipologia, u"- - -"_s), 5);
    h->addWidget(riquadro(u"boxIntervallo"_s, infIntervallo, u"Intervallo selezionato :"_s, lblIntervallo,
                          intervalloVuoto()),
                 3);
    // The starting total matches the mode: "0,00" when amounts are summed, "0" when lines are
    // counted.
    h->addWidget(riquadro(u"boxTotale"_s, infTotKmPercorsi, valori_.titoloTotale, lblTotale,
                          valori_.somma ? u"0,00"_s : u"0"_s),
                 2);
    imgGuida = makeCommand(riga, u"imgGuida"_s, u":/icons/guida.svg"_s);
    h->addWidget(imgGuida, 0, Qt::AlignTop);
    // The labels are named only after creation, so the stylesheet's #lblTipologia-style selectors
    // match them from here on.
    lblTipologia->setObjectName(u"lblTipologia"_s);
    titTipologia->setObjectName(u"titTipologia"_s);
    infIntervallo->setObjectName(u"infIntervallo"_s);
    lblIntervallo->setObjectName(u"lblIntervallo"_s);
    infTotKmPercorsi->setObjectName(u"infTotKmPercorsi"_s);
    lblTotale->setObjectName(u"lblTotale"_s);
    return riga;
}

std::optional<double> RiepilogoIscritto::valoreDi(const Selezione& s, const QString& membro, const QString& data,
                                                  const QString& importo) const {
    // The match is a substring test on the lower-cased member text. A code therefore matches
    // anywhere in a multi-line participant list. Because the code is not trimmed, a trailing space
    // can make it match nothing.
    if (s.dato && !membro.toLower().contains(s.codice)) return std::nullopt;
    const auto giorno = LeggiData(Trim(data));
    // Both ends of the interval are inclusive. With 01/01 to 31/03, a record dated 31/03 is kept.
    // A missing or unreadable date, on either the record or the interval, excludes the record.
    if (!giorno || !s.inizio || !s.fine || *giorno < *s.inizio || *giorno > *s.fine) return std::nullopt;
    // In count mode each kept record adds 1, whatever its amount.
    if (!valori_.somma) return 1.0;
    return LeggiNumero(importo);
}

// The whole summary is made here, once: a fresh window for every opening.
void RiepilogoIscritto::FormShow() {
    const QString& s = valori_.suffisso;
    const QString codice = testoPannello(u"txtCodFisc"_s, s);
    const QString dal = testoPannello(u"txtDataInizio"_s, s), al = testoPannello(u"txtDataFine"_s, s);
    titTipologia->setText(Trim(frmIscritti->txtTesserato->text()) + u"  C.F. "_s + Trim(codice));
    lblConta->setText(Trim(codice).isEmpty() ? u"0"_s : u"1"_s);
    // Only the start date picks the file. For example, "01/02/2024" gives the 2024 file with the
    // summary's extension, and the end date's year is never looked at.
    lblFile->setText(yearlyFile(UltimiCaratteri(dal, 4), valori_.estensione));
    const QString path = Trim(lblFile->text());
    // A year that is not four digits names no file: nothing is opened and nothing listed.
    const Selezione sel{codice.toLower(), !Trim(codice).isEmpty(), LeggiData(Trim(dal)), LeggiData(Trim(al))};
    const std::optional<double> totale = path.isEmpty() ? std::optional<double>(0) : riempi(path, sel);
    // On a read failure, the list is emptied and the earlier interval and total stay as they were,
    // because the method returns before updating them.
    if (!totale) {
        clearLines();
        ui::message(u"Attenzione: il file di archivio non risulta accessibile."_s);
        return;
    }
    mostraTotale(*totale);
    lblIntervallo->setText(u"Dal   "_s + Trim(dal) + u"   al   "_s + Trim(al));
    // Focus goes to the find box once the summary is listed.
    txtTrova->setFocus();
}

// A sum keeps every decimal it has (no rounding) and at least two.
void RiepilogoIscritto::mostraTotale(double totale) {
    // In count mode, the total passed in is ignored and the number of listed lines is shown
    // instead.
    if (valori_.somma)
        lblTotale->setText(u"€ "_s + Trim(CompletaDecimali(FormatoNumero(totale))));
    else
        lblTotale->setText(QString::number(lineCount()));
}

// Lines are cleared on close, so nothing is left behind in the window.
void RiepilogoIscritto::FormClose() { clearLines(); }

QStringList RiepilogoIscritto::extraLines() const {
    // These lines are added after the list when it is printed: a separator, then the interval and
    // the total, each with its column prefix.
    return {u"- - - - - - - - - - - - - - - -"_s, valori_.prefissoIntervallo + Trim(lblIntervallo->text()),
            valori_.prefissoTotale + Trim(lblTotale->text())};
}

// The printed title is followed by the member's name and tax code, as shown in the header box.
QString RiepilogoIscritto::reportTitle() const { return valori_.titoloStampa + Trim(titTipologia->text()); }

void RiepilogoIscritto::btnStampaClick() {
    // An empty summary is never printed, and a full one is printed only after the user confirms.
    if (lineCount() == 0) {
        ui::warning(u"Operazione di stampa non applicabile: il riepilogo non contiene nessun dato."_s);
        return;
    }
    if (ui::question(u"Si vuole stampare il presente riepilogo?"_s)) ListWindow::btnStampaClick();
}

void RiepilogoIscritto::imgGuidaClick() {
    const ValoriRiepilogo& v = valori_;
    // The help paragraphs are filled from the summary's values, so each summary gets its own
    // wording from one text.
    showHelp(this, v.argomento,
             helpText({u"Il riepilogo elenca "_s + v.elenco +
                           u" dell'iscritto selezionato nell'intervallo di tempo indicato, una riga per ciascuna "
                           u"scheda, con il totale in fondo. Si apre dalla sezione "_s +
                           v.sezione + u" dell'archivio iscritti."_s,
                       u"Il riepilogo serve soltanto per la consultazione: le schede si inseriscono e si "
                       u"modificano nell'"_s +
                           v.archivio + u"."_s,
                       u"Per ottenerlo, indicare il codice fiscale dell'iscritto e un intervallo di tempo compreso "
                       u"in un solo anno solare, quindi premere il pulsante \"Visualizza riepilogo\"."_s,
                       u"Se prima si apre la scheda dell'iscritto nell'archivio iscritti, il codice fiscale viene "
                       u"riportato da solo nella sezione del riepilogo."_s}));
}

// The summaries

TfrmRiepScadenze::TfrmRiepScadenze(QWidget* owner)
    : RiepilogoIscrittoOf(
          owner,
          {u"frmRiepScadenze"_s, u" Gestione Quorvale Pro 3.0 - Riepilogo Scadenze e Appuntamenti"_s, u"Sca"_s,
           u".sca"_s, true, u"TOTALE PAGATO :"_s, u"Scadenze e appuntamenti dell'Iscritto "_s,
           u"INTERVALLO SELEZIONATO :      "_s, u"TOTALE PAGATO :               "_s,
           u"Riepilogo Scadenze e Appuntamenti."_s, u"le scadenze e gli appuntamenti"_s, u"archivio scadenze"_s,
           u"Scadenze"_s},
          {[](const TScadenzaRec& r) { return r.CodFisc.text(); }, [](const TScadenzaRec& r) { return r.Data.text(); },
           [](const TScadenzaRec& r) { return r.Costo.text(); },
           [](const TScadenzaRec& r) {
               // The values follow ValoriRiepilogo's field order. The line pads each field to a
               // fixed width, so the columns line up, and leaves the amount, trimmed, at the end.
               return col(r.Dettagli, 48) + u"  Data: "_s + col(r.Data, 10) + u"  Ora: "_s + col(r.Ora, 5) +
                      u"  Durata: "_s + col(r.Rateazione, 15) + u"  A:  "_s + col(r.Beneficiario, 30) + u"  € "_s +
                      fine(r.Costo);
           }}) {}

TfrmRiepAbbonamenti::TfrmRiepAbbonamenti(QWidget* owner)
    : RiepilogoIscrittoOf(
          owner,
          {u"frmRiepAbbonamenti"_s, u" Gestione Quorvale Pro 3.0 - Riepilogo abbonamenti"_s, u"Abb"_s, u".abb"_s,
           true, u"TOTALE PAGATO :"_s, u"Abbonamenti dell'Iscritto "_s, u"INTERVALLO SELEZIONATO :      "_s,
           u"TOTALE PAGATO :               "_s, u"Riepilogo Abbonamenti."_s,
           u"gli abbonamenti sottoscritti (secondo la data di emissione)"_s, u"archivio abbonamenti"_s,
           u"Abbonamenti"_s},
          {[](const TAbbonamentoRec& r) { return r.CodFisc.text(); },
           [](const TAbbonamentoRec& r) { return r.Data.text(); },   // the emission, not the start
           [](const TAbbonamentoRec& r) { return r.Importo.text(); },
           [](const TAbbonamentoRec& r) {
               // The number and emission date are joined first and then padded together to 26
               // columns.
               return IncolonnaTesto(u"Abb. n. "_s + fine(r.NumRic) + u" del "_s + fine(r.Data), 26) + u"  Dal: "_s +
                      col(r.DataRit, 10) + u"  Al: "_s + col(r.DataRic, 10) + u"  "_s + col(r.Descrizione, 40) +
                      u"  Ingressi max n. "_s + col(r.Ingressi, 4) + u"  € "_s + fine(r.Importo);
           }}) {}

// Without an amount reader, riempi passes an empty amount, which count mode never reads.
TfrmRiepIngressi::TfrmRiepIngressi(QWidget* owner)
    : RiepilogoIscrittoOf(
          owner,
          {u"frmRiepIngressi"_s, u" Gestione Quorvale Pro 3.0 - Riepilogo ingressi"_s, u"Ing"_s, u".ing"_s, false,
           u"TOTALE INGRESSI :"_s, u"Ingressi dell'Iscritto "_s, u"INTERVALLO SELEZIONATO :      "_s,
           u"TOTALE INGRESSI :             "_s, u"Riepilogo Ingressi."_s, u"gli ingressi registrati"_s,
           u"archivio ingressi"_s, u"Ingressi"_s},
          {[](const TIngressoRec& r) { return r.CodFisc.text(); }, [](const TIngressoRec& r) { return r.DataRit.text(); },
           nullptr,
           [](const TIngressoRec& r) {
               return u"Data: "_s + col(r.DataRit, 10) + u"  Ora: "_s + col(r.OraRit, 5) + u"  "_s +
                      col(r.Attivita, 40) + u"  Ingressi rim. "_s + col(r.Ingressi, 4) + u"  Note: "_s + fine(r.Note);
           }}) {}

// The tax code is sought among the course's participants, so one course can appear in the summary
// of each member who attended it.
TfrmRiepCorsi::TfrmRiepCorsi(QWidget* owner)
    : RiepilogoIscrittoOf(
          owner,
          {u"frmRiepCorsi"_s, u" Gestione Quorvale Pro 3.0 - Riepilogo corsi"_s, u"Cor"_s, u".cor"_s, true,
           u"TOTALE PAGATO :"_s, u"Corsi frequentati dall'Iscritto "_s, u"INTERVALLO SELEZIONATO :      "_s,
           u"TOTALE PAGATO :               "_s, u"Riepilogo Corsi."_s,
           u"i corsi frequentati (secondo la data di inizio del corso)"_s, u"archivio corsi"_s, u"Corsi"_s},
          {[](const TCorsoRec& r) { return r.Frequentatori.text(); },   // the participants, one a line
           [](const TCorsoRec& r) { return r.Data.text(); }, [](const TCorsoRec& r) { return r.Quota.text(); },
           [](const TCorsoRec& r) {
               return col(r.Corso, 43) + u"  Tipo: "_s + col(r.Tipologia, 30) + u"  Da: "_s + col(r.Data, 10) +
                      u"  A: "_s + col(r.DataFine, 10) + u"  N. lezioni: "_s + col(r.Lezioni, 4) + u"  Quota: € "_s +
                      fine(r.Quota);
           }}) {}

// Training sheets are counted rather than summed, so this summary also has no amount reader.
TfrmRiepAllenamenti::TfrmRiepAllenamenti(QWidget* owner)
    : RiepilogoIscrittoOf(
          owner,
          {u"frmRiepAllenamenti"_s, u" Gestione Quorvale Pro 3.0 - Riepilogo Schede Allenamento"_s, u"All"_s,
           u".all"_s, false, u"TOTALE SCHEDE ALLENAMENTO :"_s, u"Schede di allenamento di "_s,
           u"INTERVALLO SELEZIONATO :        "_s, u"TOTALE SCHEDE ALLENAMENTO :     "_s,
           u"Riepilogo Schede Allenamento."_s, u"le schede di allenamento (secondo la data di inizio della scheda)"_s,
           u"archivio schede allenamento"_s, u"Allenamenti"_s},
          {[](const TAllenamentoRec& r) { return r.CodFisc.text(); },
           [](const TAllenamentoRec& r) { return r.Data.text(); }, nullptr,
           [](const TAllenamentoRec& r) {
               return col(r.Allenamento, 40) + u"  Tipo: "_s + col(r.Tipologia, 30) + u"  Da: "_s + col(r.Data, 10) +
                      u"  A: "_s + col(r.DataFine, 10) + u"  Istruttore: "_s + fine(r.Istruttore);
           }}) {}
