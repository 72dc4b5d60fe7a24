/*
 * Window for one year's course archive. It lays out three sections of controls and binds each
 * TCorsoRec field to its control through a RecordArchive that reads the file named in lblFile. The
 * date fields are linked to the calendar, and the window to the attachment dialog, by shared
 * string keys. Participants and instructors chosen in other windows arrive through callbacks
 * registered under "corsi", which write into the window held by frmCorsi. Saving runs an ordered
 * list of SaveCheck entries: some refuse the save with a message, while others only fill blank
 * fields and recompute the total collected.
 */
#include "courses/frmcorsi.h"

#include "core/routines.h"
#include "courses/istruttorepick.h"
#include "members/memberpick.h"
#include "platform/controls.h"
#include "platform/dialogs.h"
#include "shell/frmallegacartella.h"
#include "shell/frmavvio.h"
#include "shell/frmcalendario.h"
#include "shell/frmguida.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QEvent>
#include <QToolButton>

// The pick callbacks write into this window and do nothing while it is null.
TfrmCorsi* frmCorsi = nullptr;

using namespace Qt::StringLiterals;

// Both texts are read with the decimal comma, and the product is rounded to cents and padded: "12"
// × "25,5" gives 306 and so "306,00". If either text is unreadable the result is "0,00".
QString TotaleIncassato(const QString& frequentatori, const QString& quota) {
    const auto n = LeggiNumero(frequentatori), q = LeggiNumero(quota);
    if (!n || !q) return u"0,00"_s;
    return CompletaDecimali(FormatoNumero(ArrotondaDecimali(*n * *q, 2)));
}

namespace {
// A participant picked from the members: name, tax code, card and contact on one line.
QString rigaPartecipante(const TIscrittoRec& r) {
    return campo(r.Tesserato) + u", C.F. "_s + campo(r.CodFisc) + u", tessera n. "_s + campo(r.NumTessera) +
           u", tel. "_s + campo(r.Recapito);
}

// A memo holding only blanks is replaced by the new line. Otherwise the line is appended to the
// untrimmed text after a line feed.
void aggiungiPartecipante(const TIscrittoRec& r, qint64) {
    if (!frmCorsi) return;
    QPlainTextEdit* memo = frmCorsi->txtFrequentatori;
    const QString riga = rigaPartecipante(r);
    memo->setPlainText(Trim(memo->toPlainText()).isEmpty() ? riga : memo->toPlainText() + u'\n' + riga);
}

// Names are joined by ", ", the separator the Istruttori field uses between names.
void aggiungiIstruttore(const TIstruttoreRec& r, qint64) {
    if (!frmCorsi) return;
    QLineEdit* e = frmCorsi->txtIstruttori;
    e->setText(Trim(e->text()).isEmpty() ? NomeIstruttore(r) : e->text() + u", "_s + NomeIstruttore(r));
}

// The comma expression runs both registrations while this file's globals are initialised, putting
// the callbacks in place under the key "corsi".
const bool prese = (registerMemberPick(u"corsi"_s, aggiungiPartecipante),
                    InstructorPicks::add(u"corsi"_s, aggiungiIstruttore), true);
}  // namespace

// Order matters here. The three creators make the controls that disponi, dichiaraArchivio and the
// wiring steps use, and applyMaxLengths needs the archive that dichiaraArchivio makes.
TfrmCorsi::TfrmCorsi(QWidget* owner)
    : FinestraSezioni(owner, u"frmCorsi"_s, u" Gestione Quorvale Pro 3.0 - Archivio corsi anno"_s) {
    creaProgramma();
    creaPartecipanti();
    creaAttivita();
    disponi({u"Partecipanti"_s, {txtCorso, txtFrequentatori, txtEsercizi}}, "TfrmCorsi");
    dichiaraArchivio();
    collegaCampi();
    collegaComandi();
    impostaSuggerimenti();
    archive->applyMaxLengths();
}

TfrmCorsi::~TfrmCorsi() = default;

void TfrmCorsi::dichiaraArchivio() {
    using R = TCorsoRec;
    // The file name is read from lblFile at each use, so the archive follows the year shown. The
    // six attachment names and descriptions are bound trimmed; every other field is bound as
    // typed.
    archive = std::make_unique<RecordArchive<R>>(
        lblPosizione, [this] { return Trim(lblFile->text()); },
        std::vector<FieldBinding>{
            bind(&R::Corso, txtCorso),
            bind(&R::Tipologia, txtTipologia),
            bind(&R::Finalita, txtFinalita),
            bind(&R::Livello, txtLivello),
            bind(&R::Data, txtData),
            bind(&R::DataFine, txtDataFine),
            bind(&R::Orario, txtOrario),
            bind(&R::Requisiti, txtRequisiti),
            bind(&R::Lezioni, txtLezioni),
            bind(&R::Responsabile, txtResponsabile),
            bind(&R::Frequentatori, txtFrequentatori),
            bind(&R::TotFrequentatori, txtTotFrequentatori),
            bind(&R::Quota, txtQuota),
            bind(&R::TotIncassato, txtTotIncassato),
            bind(&R::Istruttori, txtIstruttori),
            bind(&R::Esercizi, txtEsercizi),
            bind(&R::Attrezzi, txtAttrezzi),
            bindTrimmed(&R::File01, lblFile01),
            bindTrimmed(&R::File02, lblFile02),
            bindTrimmed(&R::File03, lblFile03),
            bindTrimmed(&R::Desc01, lblDesc01),
            bindTrimmed(&R::Desc02, lblDesc02),
            bindTrimmed(&R::Desc03, lblDesc03),
        },
        ArchiveTexts{.accessErrorKinds = {{ArchiveCommand::Save, ui::Box::Plain}}});
    archive->firstField = txtCorso;
    // These five memo fields are not capped while typed. Their limits, one less than the record
    // sizes (2000 for ZStr<2001>), are checked at save by avvisiCapienza.
    archive->unlimitedWhileTyped = {txtOrario, txtRequisiti, txtFrequentatori, txtEsercizi, txtAttrezzi};
    // A new record starts with zero counters, zero amounts and the first section shown.
    archive->setDefaults = [this] {
        txtLezioni->setText(u"0"_s);
        txtTotFrequentatori->setText(u"0"_s);
        txtQuota->setText(u"0,00"_s);
        txtTotIncassato->setText(u"0,00"_s);
        sezioni->mostra(0);
    };
}

void TfrmCorsi::collegaCampi() {
    setEnterChain({txtCorso, txtTipologia, txtFinalita, txtLivello, txtData});
    setEnterChain({txtLezioni, txtResponsabile, txtCorso});
    setEnterChain({txtTotFrequentatori, txtQuota, btnCalcola});
    setEnterChain({txtTotIncassato, txtIstruttori, txtFrequentatori});
    // These keys join each date edit to the calendar. The buttons wired in collegaComandi pick
    // with the same keys, so the two places must stay equal.
    for (auto [data, chiave] : {std::pair{txtData, u"corsi_data"_s}, std::pair{txtDataFine, u"corsi_datafine"_s}}) {
        TfrmCalendario::addTarget(chiave, data);
        makeDateEdit(data, [this, chiave] { TfrmCalendario::pick(this, chiave); });
    }
    // A count left blank becomes "0" when the field is left, the same value the defaults give.
    for (QLineEdit* numero : {txtLezioni, txtTotFrequentatori}) {
        FiltroCifre(numero);
        onLeave(numero, [numero] {
            if (Trim(numero->text()).isEmpty()) numero->setText(u"0"_s);
        });
    }
    for (QLineEdit* importo : {txtQuota, txtTotIncassato}) makeAmountField(importo);
    evidenziaCampi();
    // Registers this window under the key that cmdFileClick passes to attachTo.
    TfrmAllegaCartella::addOwner(u"corsi"_s, this);
}

void TfrmCorsi::collegaComandi() {
    connect(btnCalcola, &QPushButton::clicked, this, &TfrmCorsi::btnCalcolaClick);
    connect(impIscritti, &QToolButton::clicked, this, &TfrmCorsi::impIscrittiClick);
    connect(impIstruttori, &QToolButton::clicked, this, &TfrmCorsi::impIstruttoriClick);
    connect(impData, &QToolButton::clicked, this, [this] { TfrmCalendario::pick(this, u"corsi_data"_s); });
    connect(impDataFine, &QToolButton::clicked, this, [this] { TfrmCalendario::pick(this, u"corsi_datafine"_s); });
}

void TfrmCorsi::impostaSuggerimenti() {
    const QString calendario = u"Importa una data dal calendario."_s;
    const QString tasto = u"Premi un tasto qualsiasi per importare una data dal calendario."_s;
    suggerimenti(u"Visualizza il riepilogo dei corsi attivi."_s,
                 {u"Visualizza la sezione relativa al programma del corso."_s,
                  u"Visualizza la sezione relativa ai partecipanti al corso."_s,
                  u"Visualizza la sezione relativa alle attività del corso."_s});
    const std::pair<QWidget*, QString> hints[] = {
        {btnCalcola, u"Calcola il totale incassato moltiplicando il numero complessivo dei frequentatori per la quota "
                     u"partecipativa."_s},
        {cmdGuida, helpHint},
        {impData, calendario},
        {impDataFine, calendario},
        {txtData, tasto},
        {txtDataFine, tasto},
        {impIscritti, u"Importa i dati dall'Archivio Iscritti."_s},
        {impIstruttori, u"Importa i dati dall'Archivio Istruttori."_s},
    };
    for (const auto& [w, hint] : hints) setHint(w, panInfo, hint);
    clearHintOffControls(this, panInfo);
}

// Closing brings back the start window when one exists.
void TfrmCorsi::FormClose() {
    if (frmAvvio) frmAvvio->Show();
}

// The checks that stop the save, then the steps that only prepare what is stored.
std::vector<SaveCheck> TfrmCorsi::controlliSalvataggio() {
    using ui::Box;
    const QString salvare = u"Attenzione: per salvare la scheda è necessario indicare "_s;
    // With anno as the trimmed year label, a start date typed as "d/m" without its year fails the
    // year check, because its last four characters are not the year.
    const QString anno = Trim(lblAnno->text());
    std::vector<SaveCheck> c = {
        {isBlank(txtCorso), Box::Warning, salvare + u"il nome del corso."_s, txtCorso, panProgramma},
        {isBlank(txtData), Box::Warning, salvare + u"la data di inizio corso."_s, txtData, panProgramma},
        {isBlank(txtDataFine), Box::Warning, salvare + u"la data di fine corso."_s, txtDataFine, panProgramma},
        // The start date is not read as a date: its last four characters must be the archive's year.
        {[this, anno] { return txtData->text().right(4) != anno; }, Box::Warning,
         u"Attenzione: si sta lavorando nell'archivio dell'anno "_s + anno + u"."_s + ACapo() +
             u"Selezionare una data di inizio corso nello stesso anno solare."_s,
         txtData, panProgramma},
        {[this] {
             // Because it returns false, this entry never refuses the save. It only writes "0"
             // into blank counts and "0,00" into blank amounts, so those fields are not stored
             // empty.
             for (QLineEdit* n : {txtLezioni, txtTotFrequentatori})
                 if (Trim(n->text()).isEmpty()) n->setText(u"0"_s);
             for (QLineEdit* a : {txtQuota, txtTotIncassato})
                 if (Trim(a->text()).isEmpty()) a->setText(u"0,00"_s);
             return false;
         },
         Box::Warning, {}},
    };
    // Each limit is the capacity of the record field less its terminating zero, such as 4000 for
    // the ZStr<4001> of Frequentatori. Each entry also names the section that holds the field.
    for (SaveCheck& avviso : avvisiCapienza({{txtOrario, u"Orario lezioni"_s, 2000, panProgramma},
                                              {txtRequisiti, u"Requisiti richiesti"_s, 1000, panProgramma},
                                              {txtFrequentatori, u"Frequentatori"_s, 4000, panPartecipanti},
                                              {txtEsercizi, u"Esercizi"_s, 4000, panAttivita},
                                              {txtAttrezzi, u"Attrezzi e strutture"_s, 4000, panAttivita}}))
        c.push_back(std::move(avviso));
    // Last, the total is recomputed from the values about to be saved, so a total typed by hand is
    // replaced.
    c.push_back({[this] {
                     btnCalcolaClick();
                     return false;
                 },
                 Box::Warning, {}});
    return c;
}

// The checks are rebuilt on every save, so each one captures the current lblAnno.
void TfrmCorsi::cmdSalvaClick() { archive->save(controlliSalvataggio()); }

// Blank inputs are filled first so the fields show the values being multiplied; TotaleIncassato
// would give "0,00" for blanks anyway.
void TfrmCorsi::btnCalcolaClick() {
    if (Trim(txtTotFrequentatori->text()).isEmpty()) txtTotFrequentatori->setText(u"0"_s);
    if (Trim(txtQuota->text()).isEmpty()) txtQuota->setText(u"0,00"_s);
    txtTotIncassato->setText(TotaleIncassato(txtTotFrequentatori->text(), txtQuota->text()));
}

// The dialog copies chosen files at once; the names reach the record when it is saved.
void TfrmCorsi::cmdFileClick() { TfrmAllegaCartella::attachTo(this, u"corsi"_s); }

void TfrmCorsi::cmdGuidaClick() { showHelp(this, titoloGuida(), testoGuida()); }

// The title and the help text are each built once, on the first call, and shared afterwards.
const QString& TfrmCorsi::titoloGuida() {
    static const QString t = u"Applicazione Corsi Organizzati."_s;
    return t;
}

const QString& TfrmCorsi::testoGuida() {
    static const QString t = helpText({
        u"La scheda di ciascun corso è divisa in tre sezioni: Programma (nome, tipologia, finalità, livello, date, "
        u"orario delle lezioni, requisiti, numero di lezioni e responsabile), Partecipanti (frequentatori, quota, "
        u"incasso e istruttori) e Attività (esercizi, attrezzi e strutture)."_s,
        u"I frequentatori si importano dall'archivio degli iscritti con la freccia rossa a destra dell'elenco dei "
        u"partecipanti, gli istruttori dall'archivio degli istruttori; il pulsante Calcola moltiplica il numero dei "
        u"frequentatori per la quota partecipativa e scrive il totale incassato."_s,
        u"Il comando Salva inserisce in archivio la scheda nuova o registra le modifiche alla scheda corrente; la "
        u"scheda può essere esportata in formato RTF."_s,
        u"Alla scheda si possono allegare fino a tre file con il comando Allegati."_s,
        u"Il comando Duplica prepara una nuova scheda con i dati della scheda corrente, da modificare e salvare."_s,
        u"Il comando Trova cerca le schede con uno o più filtri, Attivi mostra il riepilogo dei corsi non ancora "
        u"terminati, Esporta scrive l'archivio dell'anno in un file di Microsoft Excel; dal menu dei corsi si apre il "
        u"grafico statistico degli incassi mensili."_s,
    });
    return t;
}
