/*
 * Runs the window of one year's entries log: it builds the sheet's widgets, binds each one to a
 * field of TIngressoRec through a RecordArchive, and routes every command button to a handler. The
 * archive does the loading, navigation, clearing and saving, while the window adds the save
 * checks, the current date and time used as defaults, and the time string composed just before
 * each save. Members chosen in the member search arrive through a callback registered under
 * "ingressi", which writes into the window held in the global frmIngressi. Search, print, preview,
 * summaries and export open as separate dialogs or grids that are given this window or its year
 * label.
 */
#include "subscriptions/frmingressi.h"

#include "subscriptions/frmanteprimaingresso.h"
#include "subscriptions/frmexpingressi.h"
#include "subscriptions/frmriepannualeing.h"
#include "subscriptions/frmriepgiornalieroing.h"
#include "subscriptions/frmriepmensileing.h"
#include "subscriptions/frmstampaingressi.h"
#include "subscriptions/frmtrovaingressi.h"

#include "common/archivelayout.h"
#include "common/mesi.h"
#include "common/email.h"
#include "core/routines.h"
#include "members/frmtrovaanagrafica.h"
#include "members/memberpick.h"
#include "platform/controls.h"
#include "platform/dialogs.h"
#include "shell/controllacodice.h"
#include "shell/frmavvio.h"
#include "shell/frmguida.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>

// Global handle to the open window; the member-pick callback captures nothing, reaches the form
// only through this pointer and does nothing while it is null.
TfrmIngressi* frmIngressi = nullptr;

using namespace Qt::StringLiterals;
using namespace archivelayout;

namespace {
using ui::Box;

// Shared openings of the save warnings, each built once on first call; a field-specific tail is
// appended, as in perSalvare() + "l'ora di ingresso.".
const QString& perSalvare() {
    static const QString t = u"Attenzione: per salvare la scheda è necessario indicare "_s;
    return t;
}
const QString& dataValida() {
    static const QString t = u"Per poter salvare la scheda è necessario indicare una data valida."_s;
    return t;
}
// Opening of the warnings raised by the e-mail checks, completed the same way as perSalvare.
const QString& perEmail() {
    static const QString t = u"Attenzione: per inviare l'e-mail è necessario indicare "_s;
    return t;
}

// Makes a named combo filled with the given list under the editing key mode; the date and time
// fields are all built this way.
QComboBox* listCombo(const char* name, const QStringList& items) {
    QComboBox* c = combo(name);
    makeListCombo(c, items, ComboKeys::Editing);
    return c;
}
}  // namespace

// The steps run in a fixed order: creaFinestra creates every widget that dichiaraArchivio binds,
// and collegaCampi walks archive->bindings(), so running it before dichiaraArchivio would
// dereference an empty archive.
TfrmIngressi::TfrmIngressi(QWidget* owner) : Form(owner, u"frmIngressi"_s) {
    setPlacement(Placement::Maximised);
    setWindowTitle(u" Gestione Quorvale Pro 3.0 - Archivio ingressi"_s);
    resize(1016, 713);
    creaFinestra();
    setStyleSheet(archivelayout::style("TfrmIngressi"));
    dichiaraArchivio();
    collegaCampi();
    collegaComandi();
    impostaSuggerimenti();
}

TfrmIngressi::~TfrmIngressi() = default;

void TfrmIngressi::creaFinestra() {
    cmdNuovo = command("cmdNuovo", "nuovo", "Nuovo");
    cmdDuplica = command("cmdDuplica", "duplica", "Duplica");
    cmdSalva = command("cmdSalva", "salva", "Salva");
    cmdTrova = command("cmdTrova", "trova", "Trova");
    cmdAnteprima = command("cmdAnteprima", "anteprima", "Anteprima");
    cmdStampa = command("cmdStampa", "stampa", "Stampa");
    cmdPrimo = command("cmdPrimo", "primo", "Primo");
    cmdIndietro = command("cmdIndietro", "indietro", "Indietro");
    cmdAvanti = command("cmdAvanti", "avanti", "Avanti");
    cmdUltimo = command("cmdUltimo", "ultimo", "Ultimo");
    cmdRiepGiornaliero = command("cmdRiepGiornaliero", "riepgiorno", "G");
    cmdRiepMensile = command("cmdRiepMensile", "riepmese", "M");
    cmdRiepAnnuale = command("cmdRiepAnnuale", "riepanno", "A");
    cmdEsporta = command("cmdEsporta", "esporta", "Esporta");
    cmdGuida = command("cmdGuida", "guida", "Guida");
    cmdEsci = command("cmdEsci", "chiudi", "Esci");
    // The position label sits between Indietro and Avanti in the bar and is also handed to the
    // archive as its first argument.
    lblPosizione = positionLabel();
    QFrame* bar = commandBar({cmdNuovo, cmdDuplica, cmdSalva, cmdTrova, separator(), cmdAnteprima, cmdStampa,
                              separator(), cmdPrimo, cmdIndietro, lblPosizione, cmdAvanti, cmdUltimo, separator(),
                              cmdRiepGiornaliero, cmdRiepMensile, cmdRiepAnnuale, separator(), cmdEsporta},
                             {cmdGuida, cmdEsci});

    auto* body = new QHBoxLayout;
    body->setContentsMargins(10, 10, 10, 6);
    body->addWidget(creaScheda(), 1);
    panInfo = statusPanel(u"Pronto per stampare una nuova scheda..."_s);
    frame(this, bar, body, panInfo);

    // Invisible labels that still carry record data: lblFile holds the archive path, and
    // lblDataRit and lblOraRit hold the composed date and time bound to DataRit and OraRit.
    lblFile = hiddenLabel(u"lblFile"_s);
    lblDataRit = hiddenLabel(u"lblDataRit"_s);
    lblOraRit = hiddenLabel(u"lblOraRit"_s);
}

QWidget* TfrmIngressi::creaScheda() {
    txtGiornoRit = listCombo("txtGiornoRit", ListaGiorni());
    txtMeseRit = listCombo("txtMeseRit", ListaMesi());
    txtOreRit = listCombo("txtOreRit", ListaOre());
    txtMinutiRit = listCombo("txtMinutiRit", ListaMinuti());
    txtAttivita = edit("txtAttivita");
    txtIngressi = edit("txtIngressi");
    txtAttrezzature = edit("txtAttrezzature");
    txtTesserato = edit("txtTesserato");
    txtCodFisc = edit("txtCodFisc", WholeValue::TaxCode);
    txtRecapito = edit("txtRecapito");
    txtNumTessera = edit("txtNumTessera");
    txtEmail = edit("txtEmail");
    txtNote = edit("txtNote");
    txtIncaricato = edit("txtIncaricato");
    lblAnnoRit = valueLabel("lblAnnoRit", u"ANNO"_s);
    impRitiro = fieldIcon("impRitiro", u"calendario"_s);
    impOraRit = fieldIcon("impOraRit", u"ora"_s);
    impCliente = fieldIcon("impCliente", u"importa"_s);
    btnCodFisc = fieldIcon("btnCodFisc", u"codfisc"_s);
    cmdEmail = fieldIcon("cmdEmail", u"email"_s);

    // The date and the time of the entry stand in two groups of their own, as the subscription
    // window's dates do; every field there is captioned, so the four lists stand on one line.
    QWidget* panData = nullptr;
    // The same titolo pointer receives each section's caption label in turn; only panData, panOra
    // and dati keep their own widgets.
    QWidget* panOra = nullptr;
    QLabel* titolo = nullptr;
    // The relative widths 3, 5 and 4 give the month list the widest of the three cells.
    QWidget* data = sectionPanel(panData, titolo, "panDataRit", "titDataRit", u" Data ingresso: "_s,
                                 grid({{{captioned(u"Giorno:"_s, txtGiornoRit), 3},
                                        {captioned(u"Mese:"_s, txtMeseRit), 5},
                                        {captioned(u"Anno:"_s, lblAnnoRit, {impRitiro}), 4}}}));
    // The ":" after the hour list reads the two lists as a time.
    auto* duePunti = new QLabel(u":"_s);
    duePunti->setObjectName(u"lblDuePuntiRit"_s);
    duePunti->setProperty("ruolo", "valore");
    duePunti->setAlignment(Qt::AlignCenter);
    QWidget* ora = sectionPanel(panOra, titolo, "panOraRit", "titOraRit", u" Ora ingresso: "_s,
                                grid({{{captioned(u"Ore:"_s, txtOreRit, {duePunti}), 6},
                                       {captioned(u"Minuti:"_s, txtMinutiRit, {impOraRit}), 6}}}));

    QWidget* dati = nullptr;
    // Each row lists cells with relative widths; the first five rows add up to 12, and the
    // incaricato row has a single cell of 7.
    auto* rows = grid({
        {{captioned(u"Attività svolta:"_s, txtAttivita), 9}, {captioned(u"Ingressi rimanenti:"_s, txtIngressi), 3}},
        {{captioned(u"Attrezzature utilizzate:"_s, txtAttrezzature), 12}},
        {{captioned(u"Cognome e nome Iscritto:"_s, txtTesserato, {impCliente}), 7},
         {captioned(u"Codice fiscale:"_s, txtCodFisc, {btnCodFisc}), 5}},
        {{captioned(u"Recapito preferenziale:"_s, txtRecapito), 4},
         {captioned(u"Tessera n."_s, txtNumTessera), 3},
         {captioned(u"E-mail:"_s, txtEmail, {cmdEmail}), 5}},
        {{captioned(u"Note:"_s, txtNote), 12}},
        {{captioned(u"Persona incaricata:"_s, txtIncaricato), 7}},
    });
    QWidget* scheda = sectionPanel(dati, titolo, "panDati", "titIngresso", u"ISCRITTO E ATTIVITÀ"_s, rows);

    auto* container = new QWidget;
    container->setObjectName(u"panContainer"_s);
    auto* colonna = new QVBoxLayout(container);
    colonna->setContentsMargins(0, 0, 0, 0);
    colonna->setSpacing(10);
    // The date and time groups share the first row in a 3 to 2 ratio, and the record panel below
    // takes all the remaining height through its stretch of 1.
    auto* primaRiga = new QHBoxLayout;
    primaRiga->setSpacing(10);
    primaRiga->addWidget(data, 3);
    primaRiga->addWidget(ora, 2);
    colonna->addLayout(primaRiga);
    colonna->addWidget(scheda, 1);
    return container;
}

// Builds the archive that maps each bound control to a TIngressoRec field; the file path comes
// from a lambda over lblFile, so whatever path is in the label when the archive calls it is the
// one used.
void TfrmIngressi::dichiaraArchivio() {
    ArchiveTexts texts;
    // Only the message for a newly saved record is set; every other text keeps the ArchiveTexts
    // default.
    texts.savedNew = u"La scheda corrente è stata salvata in archivio."_s;
    archive = std::make_unique<RecordArchive<TIngressoRec>>(
        lblPosizione, [this] { return Trim(lblFile->text()); },
        std::vector<FieldBinding>{
            bind(&TIngressoRec::GiornoRit, txtGiornoRit),
            bind(&TIngressoRec::MeseRit, txtMeseRit),
            bind(&TIngressoRec::AnnoRit, lblAnnoRit),
            bind(&TIngressoRec::DataRit, lblDataRit),
            bind(&TIngressoRec::OreRit, txtOreRit),
            bind(&TIngressoRec::MinutiRit, txtMinutiRit),
            bind(&TIngressoRec::OraRit, lblOraRit),
            bind(&TIngressoRec::Attivita, txtAttivita),
            bind(&TIngressoRec::Ingressi, txtIngressi),
            bind(&TIngressoRec::Attrezzature, txtAttrezzature),
            bind(&TIngressoRec::Tesserato, txtTesserato),
            bind(&TIngressoRec::CodFisc, txtCodFisc),
            bind(&TIngressoRec::Recapito, txtRecapito),
            bind(&TIngressoRec::NumTessera, txtNumTessera),
            bind(&TIngressoRec::Email, txtEmail),
            bind(&TIngressoRec::Note, txtNote),
            bind(&TIngressoRec::Incaricato, txtIncaricato),
        },
        texts);
    archive->firstField = txtGiornoRit;
    // The year, date and time labels belong to the open archive and to the last record shown.
    archive->keptOnClear = {lblAnnoRit, lblDataRit, lblOraRit};
    // For a fresh sheet the archive can fill in today's date and the current time through the same
    // code as the calendar and clock icons.
    archive->setDefaults = [this] {
        impRitiroClick();
        impOraRitClick();
    };
    archive->applyMaxLengths();
}

void TfrmIngressi::collegaCampi() {
    // Enter moves along the fields in sheet order; the chain ends on txtGiornoRit again, so Enter
    // in txtIncaricato goes back to the day.
    setEnterChain({txtGiornoRit, txtMeseRit, txtOreRit, txtMinutiRit, txtAttivita, txtIngressi, txtAttrezzature,
                   txtTesserato, txtCodFisc, txtRecapito, txtNumTessera, txtEmail, txtNote, txtIncaricato,
                   txtGiornoRit});
    // The remaining entries field accepts digits only.
    FiltroCifre(txtIngressi);
    makeCodeField(txtCodFisc);
    makeEmailField(txtEmail);
    // The lambda captures the field pointer by value, so it needs no this; surrounding spaces are
    // dropped as soon as focus leaves the field.
    onLeave(txtEmail, [e = txtEmail] { e->setText(Trim(e->text())); });
    // Each bound control whose name starts with "txt" gets a highlight whose name swaps that
    // prefix for "eff", e.g. txtNote gives effNote; the lbl labels get none.
    for (const auto& b : archive->bindings())
        if (b.control->objectName().startsWith(u"txt"))
            makeHighlight(b.control, u"eff"_s + b.control->objectName().mid(3));

    // The member search opened from impClienteClick carries the same "ingressi" text; the chosen
    // member's five contact fields overwrite the sheet's, and the qint64 argument is ignored.
    registerMemberPick(u"ingressi"_s, [](const TIscrittoRec& r, qint64) {
        if (!frmIngressi) return;
        frmIngressi->txtTesserato->setText(campo(r.Tesserato));
        frmIngressi->txtCodFisc->setText(campo(r.CodFisc));
        frmIngressi->txtRecapito->setText(campo(r.Recapito));
        frmIngressi->txtNumTessera->setText(campo(r.NumTessera));
        frmIngressi->txtEmail->setText(campo(r.Email));
    });
}

void TfrmIngressi::collegaComandi() {
    // Pairs each button with its handler; the loop below connects clicked for all of them, so a
    // new command needs only a new entry here.
    const std::pair<QAbstractButton*, void (TfrmIngressi::*)()> comandi[] = {
        {cmdNuovo, &TfrmIngressi::cmdNuovoClick},       {cmdDuplica, &TfrmIngressi::cmdDuplicaClick},
        {cmdSalva, &TfrmIngressi::cmdSalvaClick},       {cmdPrimo, &TfrmIngressi::cmdPrimoClick},
        {cmdIndietro, &TfrmIngressi::cmdIndietroClick}, {cmdAvanti, &TfrmIngressi::cmdAvantiClick},
        {cmdUltimo, &TfrmIngressi::cmdUltimoClick},     {cmdEmail, &TfrmIngressi::cmdEmailClick},
        {cmdGuida, &TfrmIngressi::cmdGuidaClick},       {cmdEsci, &TfrmIngressi::cmdEsciClick},
        {impCliente, &TfrmIngressi::impClienteClick},   {impRitiro, &TfrmIngressi::impRitiroClick},
        {impOraRit, &TfrmIngressi::impOraRitClick},     {btnCodFisc, &TfrmIngressi::btnCodFiscClick},
        {cmdStampa, &TfrmIngressi::cmdStampaClick},     {cmdAnteprima, &TfrmIngressi::cmdAnteprimaClick},
        {cmdTrova, &TfrmIngressi::cmdTrovaClick},
        {cmdRiepGiornaliero, &TfrmIngressi::cmdRiepGiornalieroClick},
        {cmdRiepMensile, &TfrmIngressi::cmdRiepMensileClick},
        {cmdRiepAnnuale, &TfrmIngressi::cmdRiepAnnualeClick},
        {cmdEsporta, &TfrmIngressi::cmdEsportaClick},
    };
    for (auto [b, handler] : comandi) connect(b, &QAbstractButton::clicked, this, handler);
}

void TfrmIngressi::impostaSuggerimenti() {
    const std::pair<QWidget*, QString> suggerimenti[] = {
        {cmdRiepGiornaliero, u"Visualizza il riepilogo giornaliero degli ingressi."_s},
        {cmdRiepMensile, u"Visualizza il riepilogo mensile degli ingressi."_s},
        {cmdRiepAnnuale, u"Visualizza il riepilogo annuale degli ingressi."_s},
        {cmdGuida, helpHint},
        {cmdEmail, u"Invia all'Iscritto una e-mail di conferma registrazione dell'ingresso in quorvale."_s},
        {impCliente, u"Importa i dati dall'archivio degli Iscritti."_s},
        {impRitiro, u"Inserisci la data corrente."_s},
        {impOraRit, u"Inserisci l'ora corrente."_s},
        {btnCodFisc, u"Controlla il codice fiscale."_s},
    };
    // Custom hints go to panInfo, and the shared archive commands get their standard hints in one
    // call.
    for (const auto& [c, testo] : suggerimenti) setHint(c, panInfo, testo);
    setArchiveCommandHints(panInfo, {cmdNuovo, cmdDuplica, cmdSalva, cmdTrova, cmdAnteprima, cmdStampa, cmdPrimo,
                                     cmdIndietro, cmdAvanti, cmdUltimo, cmdEsporta, cmdEsci});
    clearHintOffControls(this, panInfo);
}

// Every time the window is shown, the sheet starts empty.
void TfrmIngressi::FormShow() { PulisciScheda(); }

// Closing brings back the start window when one exists.
void TfrmIngressi::FormClose() {
    if (frmAvvio) frmAvvio->Show();
}

// Combo selections are dropped before the archive clears the bound fields; the archive leaves the
// year, date and time labels as they are.
void TfrmIngressi::PulisciScheda() {
    nessunaVoceScelta();
    archive->clear();
}

void TfrmIngressi::nessunaVoceScelta() {
    for (QComboBox* c : {txtGiornoRit, txtMeseRit, txtOreRit, txtMinutiRit}) deselectItem(c);
}

void TfrmIngressi::cmdNuovoClick() { PulisciScheda(); }

// The entry shown becomes a new one with the same data and a moment still to choose.
void TfrmIngressi::cmdDuplicaClick() {
    // The four date and time combos are handed to the archive with the copy; when it returns
    // false, no focus move or notice follows.
    if (!archive->duplicate({txtGiornoRit, txtMeseRit, txtOreRit, txtMinutiRit})) return;
    txtGiornoRit->setFocus(Qt::OtherFocusReason);
    ui::information(DuplicateNotice());
}

// Checks follow the order the sheet is filled: the day blank and then too short, so "5" fails the
// two-digit test while "05" passes; then month, hour and minutes, activity, member and tax code.
// The last two require the month to come from the list, and the day, month, year and date label
// together to give an existing date.
std::vector<SaveCheck> TfrmIngressi::controlliSalvataggio() const {
    return {
        {isBlank(txtGiornoRit), Box::Warning, perSalvare() + u"il giorno della data di ingresso."_s, txtGiornoRit},
        {isShorterThan(txtGiornoRit, 2), Box::Warning,
         perSalvare() + u"il giorno della data di ingresso usando due cifre."_s, txtGiornoRit},
        {isBlank(txtMeseRit), Box::Warning, perSalvare() + u"il mese della data di ingresso."_s, txtMeseRit},
        {isBlank(txtOreRit), Box::Warning, perSalvare() + u"l'ora di ingresso."_s, txtOreRit},
        {isBlank(txtMinutiRit), Box::Warning, perSalvare() + u"i minuti dell'ora di ingresso."_s, txtMinutiRit},
        {isShorterThan(txtOreRit, 2), Box::Warning, perSalvare() + u"l'ora di ingresso usando due cifre."_s,
         txtOreRit},
        {isShorterThan(txtMinutiRit, 2), Box::Warning,
         perSalvare() + u"i minuti dell'ora di ingresso usando due cifre."_s, txtMinutiRit},
        {isBlank(txtAttivita), Box::Warning, perSalvare() + u"l'attività svolta dall'Iscritto."_s, txtAttivita},
        {isBlank(txtTesserato), Box::Warning, perSalvare() + u"il nome dell'Iscritto."_s, txtTesserato},
        {isBlank(txtCodFisc), Box::Warning, perSalvare() + u"il codice fiscale dell'Iscritto."_s, txtCodFisc},
        ControlloMese(txtMeseRit, u"Attenzione: selezionare il mese dal menu a cascata."_s + ACapo() + dataValida()),
        ControlloDataComposta({txtGiornoRit, txtMeseRit, lblAnnoRit, lblDataRit}, DataInesistente(dataValida())),
    };
}

// The time is stored as the combos show it, never as it was loaded.
void TfrmIngressi::cmdSalvaClick() {
    // Selections are dropped and the time string is rebuilt from the combo texts, e.g. "09" and
    // "05" give "09:05" in lblOraRit, before the archive runs the checks and writes.
    nessunaVoceScelta();
    lblOraRit->setText(Trim(txtOreRit->currentText()) + u':' + Trim(txtMinutiRit->currentText()));
    archive->save(controlliSalvataggio());
}

void TfrmIngressi::cmdPrimoClick() { archive->first(); }
void TfrmIngressi::cmdIndietroClick() { archive->previous(); }
void TfrmIngressi::cmdAvantiClick() { archive->next(); }
void TfrmIngressi::cmdUltimoClick() { archive->last(); }
void TfrmIngressi::cmdEsciClick() { Close(); }

// The e-mail needs the card number and the address but not the tax code, since the message quotes
// the card and is sent to that address.
std::vector<SaveCheck> TfrmIngressi::controlliEmail() const {
    return {
        {isBlank(txtTesserato), Box::Warning, perEmail() + u"cognome e nome dell'Iscritto."_s, txtTesserato},
        {isBlank(txtNumTessera), Box::Warning, perEmail() + u"il numero di tessera."_s, txtNumTessera},
        {isBlank(txtGiornoRit), Box::Warning, perEmail() + u"il giorno della data di ingresso."_s, txtGiornoRit},
        {isBlank(txtMeseRit), Box::Warning, perEmail() + u"il mese della data di ingresso."_s, txtMeseRit},
        {isBlank(txtOreRit), Box::Warning, perEmail() + u"l'ora di ingresso."_s, txtOreRit},
        {isBlank(txtMinutiRit), Box::Warning, perEmail() + u"i minuti primi dell'ora di ingresso."_s, txtMinutiRit},
        {isBlank(txtAttivita), Box::Warning, perEmail() + u"l'attività svolta dall'Iscritto."_s, txtAttivita},
        {isBlank(txtEmail), Box::Warning, perEmail() + u"l'indirizzo e-mail dell'Iscritto."_s, txtEmail},
    };
}

void TfrmIngressi::cmdEmailClick() {
    if (!passChecks(controlliEmail())) return;
    // Combo texts go in untrimmed while the line edits are trimmed; the date reads as day, month
    // and year separated by spaces, and the time as hours:minutes.
    const QString corpo =
        u"Gentile Sig. "_s + Trim(txtTesserato->text()) +
        u", con la presente le confermiamo la corretta registrazione del suo ingresso in quorvale avvenuto in data "_s +
        txtGiornoRit->currentText() + u' ' + txtMeseRit->currentText() + u' ' + lblAnnoRit->text() + u" alle ore "_s +
        txtOreRit->currentText() + u':' + txtMinutiRit->currentText() + u" esibendo la sua tessera n. "_s +
        Trim(txtNumTessera->text()) + u" per svolgere l'attività di "_s + Trim(txtAttivita->text()) +
        u". Ringraziandola per la preferenza accordataci, le porgiamo cordiali saluti."_s;
    ComponiEmail(Trim(txtEmail->text()), u"Conferma registrazione ingresso in quorvale"_s, corpo);
}

void TfrmIngressi::cmdTrovaClick() {
    // Runs the entry search modally; the dialog lives on the stack and is destroyed when ShowModal
    // returns.
    TfrmTrovaIngressi dlg(this);
    dlg.lblMemory->setText(u"ingressi"_s);
    dlg.ShowModal();
}

void TfrmIngressi::cmdStampaClick() {
    TfrmStampaIngressi dlg(this);
    dlg.ShowModal();
}

void TfrmIngressi::cmdAnteprimaClick() {
    TfrmAnteprimaIngresso dlg(this);
    dlg.ShowModal();
}

// Each grid is given the window and the year label of the open archive.
void TfrmIngressi::cmdRiepGiornalieroClick() { ApriGriglia<TfrmRiepGiornalieroIng>(this, lblAnnoRit); }
void TfrmIngressi::cmdRiepMensileClick() { ApriGriglia<TfrmRiepMensileIng>(this, lblAnnoRit); }
void TfrmIngressi::cmdRiepAnnualeClick() { ApriGriglia<TfrmRiepAnnualeIng>(this, lblAnnoRit); }
void TfrmIngressi::cmdEsportaClick() { ApriGriglia<TfrmExpIngressi>(this, lblAnnoRit); }

// A two-digit day matches the two-digit save check; the month comes from ListaMesi by zero-based
// index, so month 3 reads entry 2.
void TfrmIngressi::impRitiroClick() {
    const QDate oggi = today();
    txtGiornoRit->setEditText(oggi.toString(u"dd"_s));
    txtMeseRit->setEditText(ListaMesi().at(oggi.month() - 1));
}

// HH gives a 24-hour, zero-padded hour, e.g. 9:05 in the morning becomes "09" and "05", which pass
// both two-digit checks.
void TfrmIngressi::impOraRitClick() {
    const QTime ora = now().time();
    txtOreRit->setEditText(ora.toString(u"HH"_s));
    txtMinutiRit->setEditText(ora.toString(u"mm"_s));
}

void TfrmIngressi::impClienteClick() {
    // Tagged "ingressi", the same key registered for the member-pick callback in collegaCampi.
    TfrmTrovaAnagrafica dlg(this);
    dlg.lblMemory->setText(u"ingressi"_s);
    dlg.ShowModal();
}

// The tax code is checked only on demand; saving requires just that it is not blank.
void TfrmIngressi::btnCodFiscClick() { ControllaCodice(this, txtCodFisc); }

void TfrmIngressi::cmdGuidaClick() { showHelp(this, TitoloAiutoIngressi(), helpText(AiutoIngressi())); }

// Built once and returned by reference.
const QString& TitoloAiutoIngressi() {
    static const QString t = u"Applicazione Registrazione Ingressi."_s;
    return t;
}

// Each string is one help paragraph, passed through helpText by cmdGuidaClick.
QStringList AiutoIngressi() {
    return {
                 u"L'archivio degli ingressi tiene traccia di ogni singolo ingresso degli Iscritti nel centro sportivo e "
                 u"permette di seguire con un grafico l'andamento mensile degli ingressi."_s,
                 u"Per registrare un ingresso digitare l'anno nel menu degli ingressi e premere Apri: la data e "
                 u"l'ora sono già compilate con il momento attuale e si possono modificare. Indicare l'attività "
                 u"svolta, gli ingressi rimanenti, le attrezzature utilizzate, i dati dell'Iscritto (cognome e nome, "
                 u"codice fiscale, recapito preferenziale, numero di tessera, e-mail), le note e la persona "
                 u"incaricata, quindi premere Salva."_s,
                 u"I dati dell'Iscritto si compilano in un solo passo importandoli dall'archivio degli Iscritti con "
                 u"l'icona a freccia rossa accanto al nome."_s,
                 u"Con Duplica si registra un nuovo ingresso partendo da uno già in archivio: basta scegliere la "
                 u"nuova data e la nuova ora e premere Salva."_s,
                 u"La scheda dell'ingresso si stampa in due copie su un unico foglio A4, una per ciascuna delle due "
                 u"firme; Anteprima ne mostra l'anteprima di stampa."_s,
                 u"Il comando e-mail prepara un messaggio che conferma all'Iscritto la registrazione del suo "
                 u"ingresso."_s,
                 u"Trova cerca le schede usando più filtri contemporaneamente, per esempio gli ingressi di un "
                 u"Iscritto in un mese oppure gli ingressi di una certa attività."_s,
                 u"I pulsanti G, M e A mostrano i riepiloghi giornaliero, mensile e annuale degli ingressi; Esporta "
                 u"salva l'archivio dell'anno in un foglio di calcolo."_s,
                 u"Dal menu degli ingressi si apre il grafico mensile degli ingressi, a torta oppure a barre "
                 u"tridimensionali."_s,
             };
}
