/*
 * A year's subscriptions, one card at a time. The constructor builds the controls and then
 * declares a RecordArchive that binds every record field to its control, so loading, clearing and
 * saving move data between the file and the screen. "New" and "Duplicate" read the numbering
 * settings and count the year's records to propose the next number. Saving, the e-mail draft and
 * the copy into the deadlines each run their own list of checks on what the window shows. The
 * global window pointer is what the member-pick callback fills.
 */
#include "subscriptions/frmabbonamenti.h"

#include "common/archivelayout.h"
#include "common/email.h"
#include "common/mesi.h"
#include "common/numerazione.h"
#include "core/folder.h"
#include "deadlines/scadenzarec.h"
#include "core/records.h"
#include "core/routines.h"
#include "members/frmtrovaanagrafica.h"
#include "members/memberpick.h"
#include "platform/controls.h"
#include "platform/dialogs.h"
#include "shell/controllacodice.h"
#include "shell/frmavvio.h"
#include "shell/frmcalendario.h"
#include "shell/frmguida.h"
#include "shell/frmnumerazione.h"
#include "subscriptions/frmanteprimaabbonamento.h"
#include "subscriptions/frmexpabbonamenti.h"
#include "subscriptions/frmriepannualeabb.h"
#include "subscriptions/frmriepgiornalieroabb.h"
#include "subscriptions/frmriepmensileabb.h"
#include "subscriptions/frminseriscisca.h"
#include "subscriptions/frmstampavisita.h"
#include "subscriptions/frmtrovaabbonamenti.h"

#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

// The member-pick callback reaches the window through this pointer and does nothing while it is
// null.
TfrmAbbonamenti* frmAbbonamenti = nullptr;

using namespace Qt::StringLiterals;

namespace {
using ui::Box;


// Concatenates the groups in the order given, so the checks of the first group come before those
// of the second, and so on.
std::vector<SaveCheck> unisci(std::initializer_list<std::vector<SaveCheck>> parti) {
    std::vector<SaveCheck> tutti;
    for (const auto& p : parti) tutti.insert(tutti.end(), p.begin(), p.end());
    return tutti;
}

// Built once on first use. The same key names the numbering section read by leggiNumerazione and
// goes to the numbering dialog, so both work on the same settings.
const QString& chiaveNumerazione() {
    static const QString k = u"abbonamenti"_s;
    return k;
}
}  // namespace

// The order matters. creaFinestra creates the controls that dichiaraArchivio binds. collegaCampi
// walks archive->bindings(). impostaSuggerimenti needs panInfo. FormCreate needs the archive to
// exist.
TfrmAbbonamenti::TfrmAbbonamenti(QWidget* owner) : Form(owner, u"frmAbbonamenti"_s) {
    setPlacement(Placement::Maximised);
    setWindowTitle(u" Gestione Quorvale Pro 3.0 - Archivio abbonamenti"_s);
    resize(1016, 713);
    creaFinestra();
    dichiaraArchivio();
    collegaCampi();
    collegaComandi();
    impostaSuggerimenti();
    FormCreate();
}

TfrmAbbonamenti::~TfrmAbbonamenti() = default;

void TfrmAbbonamenti::dichiaraArchivio() {
    // The file path is a lambda that reads lblFile at call time, so the year the menu writes into
    // lblFile after construction is the one used.
    archive = std::make_unique<RecordArchive<TAbbonamentoRec>>(
        lblPosizione, [this] { return Trim(lblFile->text()); },
        std::vector<FieldBinding>{
            bind(&TAbbonamentoRec::NumRic, txtNumRic),
            bind(&TAbbonamentoRec::Data, txtData),
            bind(&TAbbonamentoRec::GiornoRit, txtGiornoRit),
            bind(&TAbbonamentoRec::MeseRit, txtMeseRit),
            bind(&TAbbonamentoRec::AnnoRit, lblAnnoRit),
            bind(&TAbbonamentoRec::DataRit, lblDataRit),
            bind(&TAbbonamentoRec::GiornoRic, txtGiornoRic),
            bind(&TAbbonamentoRec::MeseRic, txtMeseRic),
            bind(&TAbbonamentoRec::AnnoRic, lblAnnoRic),
            bind(&TAbbonamentoRec::DataRic, lblDataRic),
            bind(&TAbbonamentoRec::Importo, txtImporto),
            bind(&TAbbonamentoRec::Descrizione, txtDescrizione),
            bind(&TAbbonamentoRec::Ingressi, txtIngressi),
            bind(&TAbbonamentoRec::Tutore, txtTutore),
            bind(&TAbbonamentoRec::Ricevuta, txtRicevuta),
            bind(&TAbbonamentoRec::Tesserato, txtTesserato),
            bind(&TAbbonamentoRec::CodFisc, txtCodFisc),
            bind(&TAbbonamentoRec::Recapito, txtRecapito),
            bind(&TAbbonamentoRec::NumTessera, txtNumTessera),
            bind(&TAbbonamentoRec::Email, txtEmail),
            bind(&TAbbonamentoRec::Incaricato, txtIncaricato),
        },
        ArchiveTexts{.savedNew = u"La scheda corrente è stata salvata in archivio."_s});
    // setDefaults gives the amount the same "0,00" that creaDati gives it.
    archive->firstField = txtGiornoRit;
    archive->setDefaults = [this] { txtImporto->setText(u"0,00"_s); };
}

// Only valid once dichiaraArchivio has created the archive, which is why the constructor calls it
// last.
void TfrmAbbonamenti::FormCreate() { archive->applyMaxLengths(); }

void TfrmAbbonamenti::collegaCampi() {
    // The four date parts become editable list combos: days from ListaGiorni, months from
    // ListaMesi.
    makeListCombo(txtGiornoRit, ListaGiorni(), ComboKeys::Editing);
    makeListCombo(txtMeseRit, ListaMesi(), ComboKeys::Editing);
    makeListCombo(txtGiornoRic, ListaGiorni(), ComboKeys::Editing);
    makeListCombo(txtMeseRic, ListaMesi(), ComboKeys::Editing);
    // Enter moves through start day, month, number and issue date. The second chain ends on the
    // deadlines button, and txtIncaricato leads back to the start day, so the card loops.
    setEnterChain({txtGiornoRit, txtMeseRit, txtNumRic, txtData});
    setEnterChain({txtImporto, txtDescrizione, txtIngressi, txtTutore, txtRicevuta, txtTesserato, txtCodFisc,
                   txtRecapito, txtNumTessera, txtEmail, txtGiornoRic, txtMeseRic, lblAnnoRic, btnInserisciSca});
    setEnterNext(txtIncaricato, txtGiornoRit);
    makeAmountField(txtImporto);
    // Only digits are accepted for the entry count and the expiry year.
    FiltroCifre(txtIngressi);
    FiltroCifre(lblAnnoRic);
    makeCodeField(txtCodFisc);
    makeEmailField(txtEmail);
    // Leaving the e-mail field trims it, so the draft and the saved record get the bare address.
    onLeave(txtEmail, [e = txtEmail] { e->setText(Trim(e->text())); });
    // The same key is registered here and passed to pick, so the calendar's choice lands in
    // txtData.
    TfrmCalendario::addTarget(u"abbonamenti_data"_s, txtData);
    makeDateEdit(txtData, [this] { TfrmCalendario::pick(this, u"abbonamenti_data"_s); });
    // Every bound control except labels gets a highlight named "eff" plus its object name from the
    // fourth character onward. For example, "txtImporto" becomes "effImporto". lblAnnoRic is an
    // edit, so it gets "effAnnoRic", while lblAnnoRit is a label and gets none.
    for (const auto& b : archive->bindings())
        if (!qobject_cast<QLabel*>(b.control)) makeHighlight(b.control, u"eff"_s + b.control->objectName().mid(3));

    // Registered under the same key that impClienteClick gives the member search, so a chosen
    // member fills the five subscriber fields. The record's second argument is ignored.
    registerMemberPick(u"abbonamenti"_s, [](const TIscrittoRec& r, qint64) {
        if (!frmAbbonamenti) return;
        frmAbbonamenti->txtTesserato->setText(campo(r.Tesserato));
        frmAbbonamenti->txtCodFisc->setText(campo(r.CodFisc));
        frmAbbonamenti->txtRecapito->setText(campo(r.Recapito));
        frmAbbonamenti->txtNumTessera->setText(campo(r.NumTessera));
        frmAbbonamenti->txtEmail->setText(campo(r.Email));
    });
}

void TfrmAbbonamenti::collegaComandi() {
    // Connecting with this as context ties each connection to the window's lifetime.
    auto on = [this](QAbstractButton* b, void (TfrmAbbonamenti::*handler)()) {
        connect(b, &QAbstractButton::clicked, this, handler);
    };
    on(cmdNuovo, &TfrmAbbonamenti::cmdNuovoClick);
    on(cmdDuplica, &TfrmAbbonamenti::cmdDuplicaClick);
    on(cmdSalva, &TfrmAbbonamenti::cmdSalvaClick);
    on(cmdPrimo, &TfrmAbbonamenti::cmdPrimoClick);
    on(cmdIndietro, &TfrmAbbonamenti::cmdIndietroClick);
    on(cmdAvanti, &TfrmAbbonamenti::cmdAvantiClick);
    on(cmdUltimo, &TfrmAbbonamenti::cmdUltimoClick);
    on(cmdEmail, &TfrmAbbonamenti::cmdEmailClick);
    on(cmdNumerazione, &TfrmAbbonamenti::cmdNumerazioneClick);
    on(cmdGuida, &TfrmAbbonamenti::cmdGuidaClick);
    on(cmdEsci, &TfrmAbbonamenti::cmdEsciClick);
    on(impCliente, &TfrmAbbonamenti::impClienteClick);
    on(impRitiro, &TfrmAbbonamenti::impRitiroClick);
    on(btnCodFisc, &TfrmAbbonamenti::btnCodFiscClick);
    on(btnInserisciSca, &TfrmAbbonamenti::btnInserisciScaClick);
    on(cmdTrova, &TfrmAbbonamenti::cmdTrovaClick);
    on(cmdStampa, &TfrmAbbonamenti::cmdStampaClick);
    on(cmdAnteprima, &TfrmAbbonamenti::cmdAnteprimaClick);
    on(cmdRiepGiornaliero, &TfrmAbbonamenti::cmdRiepGiornalieroClick);
    on(cmdRiepMensile, &TfrmAbbonamenti::cmdRiepMensileClick);
    on(cmdRiepAnnuale, &TfrmAbbonamenti::cmdRiepAnnualeClick);
    on(cmdEsporta, &TfrmAbbonamenti::cmdEsportaClick);
}

void TfrmAbbonamenti::impostaSuggerimenti() {
    // Each hint is shown in panInfo for its control.
    const std::pair<QWidget*, QString> hints[] = {
        {cmdNumerazione, u"Imposta il numero iniziale per la numerazione degli abbonamenti."_s},
        {cmdRiepGiornaliero, u"Visualizza il riepilogo giornaliero degli abbonamenti."_s},
        {cmdRiepMensile, u"Visualizza il riepilogo mensile degli abbonamenti."_s},
        {cmdRiepAnnuale, u"Visualizza il riepilogo annuale degli abbonamenti."_s},
        {cmdGuida, helpHint},
        {cmdEmail, u"Invia all'abbonato una e-mail di conferma di sottoscrizione dell'abbonamento."_s},
        {btnCodFisc, u"Controlla il codice fiscale."_s},
        {btnInserisciSca, u"Inserisci nello Scadenzario i dati relativi al presente abbonamento per essere avvisato "
                          u"in prossimità della data di scadenza."_s},
        {impCliente, u"Importa i dati dall'archivio degli Iscritti."_s},
        {impRitiro, u"Inserisci la data corrente."_s},
        {txtData, u"Premi un tasto qualsiasi per importare una data dal calendario."_s},
    };
    for (const auto& [w, hint] : hints) setHint(w, panInfo, hint);
    // The standard archive commands get their shared hints in the same panel.
    setArchiveCommandHints(panInfo, {cmdNuovo, cmdDuplica, cmdSalva, cmdTrova, cmdAnteprima, cmdStampa, cmdPrimo,
                                     cmdIndietro, cmdAvanti, cmdUltimo, cmdEsporta, cmdEsci});
    clearHintOffControls(this, panInfo);
}

void TfrmAbbonamenti::cmdTrovaClick() {
    TfrmTrovaAbbonamenti dlg(this);
    // The search gets the same "abbonamenti" key used for the member pick.
    dlg.lblMemory->setText(u"abbonamenti"_s);
    dlg.ShowModal();
}

void TfrmAbbonamenti::cmdStampaClick() {
    TfrmStampaVisita dlg(this);
    dlg.ShowModal();
}

void TfrmAbbonamenti::cmdAnteprimaClick() {
    TfrmAnteprimaAbbonamento dlg(this);
    dlg.ShowModal();
}

// All four grids are given lblAnnoRit, the archive's year, not the card's expiry year.
void TfrmAbbonamenti::cmdRiepGiornalieroClick() { ApriGriglia<TfrmRiepGiornalieroAbb>(this, lblAnnoRit); }
void TfrmAbbonamenti::cmdRiepMensileClick() { ApriGriglia<TfrmRiepMensileAbb>(this, lblAnnoRit); }
void TfrmAbbonamenti::cmdRiepAnnualeClick() { ApriGriglia<TfrmRiepAnnualeAbb>(this, lblAnnoRit); }
void TfrmAbbonamenti::cmdEsportaClick() { ApriGriglia<TfrmExpAbbonamenti>(this, lblAnnoRit); }

// Every visit starts on an empty new card of the year the menu chose.
void TfrmAbbonamenti::FormShow() { PulisciScheda(); }

void TfrmAbbonamenti::FormClose() {
    // Closing goes back to the start window when it exists.
    if (frmAvvio) frmAvvio->Show();
}

// The two years belong to the archive the menu opened (the expiry year to the last record shown),
// not to the card being cleared.
void TfrmAbbonamenti::PulisciScheda() {
    // archive->clear() blanks every bound control, and both year controls are bound. Saving them
    // first and writing them back keeps the archive's start year and the last shown expiry year.
    const QString inizio = lblAnnoRit->text(), scadenza = lblAnnoRic->text();
    archive->clear();
    lblAnnoRit->setText(inizio);
    lblAnnoRic->setText(scadenza);
}

// Numbering

std::optional<qint64> TfrmAbbonamenti::leggiNumerazione() {
    // Any FileError, whether from the settings or the record file, shows the same access error and
    // returns nothing.
    try {
        const Numerazione n = readNumbering(numberingSection(chiaveNumerazione()));
        // A blank numbering start counts as 1.
        lblInizio->setText(Trim(n.inizio).isEmpty() ? u"1"_s : n.inizio);
        lblSolare->setText(n.annoSolare);
        // The record count of the year's file is what documentNumber builds on. The file is closed
        // before returning.
        RecordFile<TAbbonamentoRec> f(archive->filePath());
        const qint64 conta = f.count();
        f.close();
        return conta;
    } catch (const FileError&) {
        ui::error(ArchiveAccessError());
        return std::nullopt;
    }
}

std::optional<QString> TfrmAbbonamenti::numeroProposto(qint64 conta) {
    // The number comes from the start value, the calendar-year setting, the record count and
    // today's date.
    const auto numero = documentNumber({lblInizio->text(), lblSolare->text()}, conta, today());
    if (!numero) ui::error(ArchiveAccessError());
    return numero;
}

void TfrmAbbonamenti::proponi(const QString& numero) {
    txtNumRic->setText(numero);
    txtData->setText(FormatoData(today()));
    txtGiornoRit->setFocus(Qt::OtherFocusReason);
}

// Numbering is read before the card is cleared, so an unreadable file leaves the current card
// untouched. A failure after clearing leaves an empty card with no number.
void TfrmAbbonamenti::cmdNuovoClick() {
    const auto conta = leggiNumerazione();
    if (!conta) return;
    PulisciScheda();
    if (const auto numero = numeroProposto(*conta)) proponi(*numero);
}

// The card shown becomes a new one with the same data, a new number and new dates to choose. The
// number comes first: when it cannot be made, the card keeps the dates it shows.
void TfrmAbbonamenti::cmdDuplicaClick() {
    // Nothing else happens if the archive refuses to duplicate.
    if (!archive->duplicate()) return;
    const auto conta = leggiNumerazione();
    if (!conta) return;
    const auto numero = numeroProposto(*conta);
    if (!numero) return;
    // Only the day and month of both dates are blanked. The years stay, since those controls are
    // kept as they are.
    for (QComboBox* c : {txtGiornoRit, txtMeseRit, txtGiornoRic, txtMeseRic}) setControlText(c, QString());
    proponi(*numero);
    // The notice comes only after the new number and date are in place.
    ui::information(DuplicateNotice());
}

void TfrmAbbonamenti::cmdNumerazioneClick() {
    TfrmNumerazione dlg(this);
    dlg.lblMemory->setText(chiaveNumerazione());
    dlg.setWindowTitle(u"Impostazione inizio numerazione abbonamenti"_s);
    dlg.ShowModal();
}

// Saving

std::vector<SaveCheck> TfrmAbbonamenti::controlliSalvataggio() const {
    const QString salvare = u"Attenzione: per salvare la scheda è necessario indicare "_s;
    const QString dataValida = u"Per poter salvare la scheda è necessario indicare una data valida."_s;
    // Combines the month-list warning with the valid-date sentence, each on its own line.
    const QString cascata = u"Attenzione: selezionare il mese dal menu a cascata."_s + ACapo() + dataValida;
    // Fields are checked in this order: the start date and number, then the subscriber checks
    // shared with the deadlines, then month validity, a four-character expiry year and the
    // existence of both composed dates. Here the year check counts only characters.
    return unisci({
        {
            {isBlank(txtGiornoRit), Box::Warning, salvare + u"il giorno della data di inizio abbonamento."_s,
             txtGiornoRit},
            {isShorterThan(txtGiornoRit, 2), Box::Warning,
             salvare + u"il giorno della data di inizio abbonamento usando due cifre."_s, txtGiornoRit},
            {isBlank(txtMeseRit), Box::Warning, salvare + u"il mese della data di inizio abbonamento."_s, txtMeseRit},
            {isBlank(txtNumRic), Box::Warning, salvare + u"il numero di abbonamento."_s, txtNumRic},
            {isBlank(txtData), Box::Warning, salvare + u"la data di emissione dell'abbonamento."_s, txtData},
        },
        controlliAbbonato(salvare),
        {
            ControlloMese(txtMeseRit, cascata),
            ControlloMese(txtMeseRic, cascata),
            {[this] { return lblAnnoRic->text().size() != 4; }, Box::Warning,
             u"Attenzione: indicare l'anno di scadenza abbonamento utilizzando quattro cifre."_s, lblAnnoRic},
            ControlloDataComposta({txtGiornoRit, txtMeseRit, lblAnnoRit, lblDataRit}, DataInesistente(dataValida)),
            ControlloDataComposta({txtGiornoRic, txtMeseRic, lblAnnoRic, lblDataRic}, DataInesistente(dataValida)),
        },
    });
}

// What a subscription needs for the archive and for the deadlines alike: amount, description,
// subscriber and an expiry day and month.
std::vector<SaveCheck> TfrmAbbonamenti::controlliAbbonato(const QString& salvare) const {
    // The caller supplies the prefix, so the same list speaks of the archive when saving and of
    // the deadlines when inserting.
    return {
        {isBlank(txtImporto), Box::Warning, salvare + u"l'importo in euro dell'abbonamento."_s, txtImporto},
        {isBlank(txtDescrizione), Box::Warning, salvare + u"la descrizione dell'abbonamento."_s, txtDescrizione},
        {isBlank(txtTesserato), Box::Warning, salvare + u"il nome dell'abbonato."_s, txtTesserato},
        {isBlank(txtCodFisc), Box::Warning, salvare + u"il codice fiscale dell'abbonato."_s, txtCodFisc},
        {isBlank(txtGiornoRic), Box::Warning, salvare + u"il giorno della data di scadenza abbonamento."_s,
         txtGiornoRic},
        {isShorterThan(txtGiornoRic, 2), Box::Warning,
         salvare + u"il giorno della data di scadenza abbonamento usando due cifre."_s, txtGiornoRic},
        {isBlank(txtMeseRic), Box::Warning, salvare + u"il mese della data di scadenza abbonamento."_s, txtMeseRic},
    };
}

void TfrmAbbonamenti::cmdSalvaClick() {
    // The combo selections are cleared before the checks run and the archive saves.
    for (QComboBox* c : {txtGiornoRit, txtMeseRit, txtGiornoRic, txtMeseRic}) deselectItem(c);
    archive->save(controlliSalvataggio());
}

// Navigation and the commands on the card

void TfrmAbbonamenti::cmdPrimoClick() { archive->first(); }
void TfrmAbbonamenti::cmdIndietroClick() { archive->previous(); }
void TfrmAbbonamenti::cmdAvantiClick() { archive->next(); }
void TfrmAbbonamenti::cmdUltimoClick() { archive->last(); }
// Close runs FormClose, which shows the start window again.
void TfrmAbbonamenti::cmdEsciClick() { Close(); }
// The topic is the same static text the year menu uses.
void TfrmAbbonamenti::cmdGuidaClick() { showHelp(this, titoloGuida(), testoGuida()); }
void TfrmAbbonamenti::btnCodFiscClick() { ControllaCodice(this, txtCodFisc); }

void TfrmAbbonamenti::impClienteClick() {
    TfrmTrovaAnagrafica dlg(this);
    dlg.lblMemory->setText(u"abbonamenti"_s);
    dlg.ShowModal();
}

// The start year stays the archive's.
void TfrmAbbonamenti::impRitiroClick() {
    // Only the day and month are set. For example, 5 March gives "05" and NomeMese(3). The
    // two-digit day passes the isShorterThan(…, 2) check.
    const QDate oggi = today();
    setControlText(txtGiornoRit, oggi.toString(u"dd"_s));
    setControlText(txtMeseRit, NomeMese(oggi.month()));
}

// E-mail

std::vector<SaveCheck> TfrmAbbonamenti::controlliEmail() const {
    const QString inviare = u"Attenzione: per inviare l'e-mail è necessario indicare "_s;
    // The draft needs the subscriber's name, card number, both dates' day and month, the
    // description and the address. Amount and tax code are not required here.
    return {
        {isBlank(txtTesserato), Box::Warning, inviare + u"cognome e nome dell'abbonato."_s, txtTesserato},
        {isBlank(txtNumTessera), Box::Warning, inviare + u"il numero di tessera."_s, txtNumTessera},
        {isBlank(txtGiornoRit), Box::Warning, inviare + u"il giorno della data di inizio abbonamento."_s, txtGiornoRit},
        {isBlank(txtMeseRit), Box::Warning, inviare + u"il mese della data di inizio abbonamento."_s, txtMeseRit},
        {isBlank(txtGiornoRic), Box::Warning, inviare + u"il giorno della data di scadenza abbonamento."_s,
         txtGiornoRic},
        {isBlank(txtMeseRic), Box::Warning, inviare + u"il mese della data di scadenza abbonamento."_s, txtMeseRic},
        {isBlank(txtDescrizione), Box::Warning, inviare + u"la descrizione dell'abbonamento."_s, txtDescrizione},
        {isBlank(txtEmail), Box::Warning, inviare + u"l'indirizzo e-mail dell'Iscritto."_s, txtEmail},
    };
}

// The draft uses what the window shows: the card need not be saved first.
void TfrmAbbonamenti::cmdEmailClick() {
    // The combos contribute their current text. Each date is its day, month and year joined by
    // spaces, with the year taken from the year controls.
    if (!passChecks(controlliEmail())) return;
    const QString corpo =
        u"Gentile Sig. "_s + Trim(txtTesserato->text()) +
        u", con la presente le confermiamo la sottoscrizione del suo abbonamento per "_s +
        Trim(txtDescrizione->text()) + u", abbinato alla sua tessera n. "_s + Trim(txtNumTessera->text()) +
        u". L'abbonamento è valido a partire dal "_s + txtGiornoRit->currentText() + u' ' +
        txtMeseRit->currentText() + u' ' + lblAnnoRit->text() + u" e scade in data "_s +
        txtGiornoRic->currentText() + u' ' + txtMeseRic->currentText() + u' ' + lblAnnoRic->text() +
        u". Ringraziandola per la preferenza accordataci, le porgiamo cordiali saluti."_s;
    // The address is trimmed again, even though leaving the field already trims it.
    ComponiEmail(Trim(txtEmail->text()), u"Conferma sottoscrizione abbonamento"_s, corpo);
}

// The expiry into the deadlines

std::vector<SaveCheck> TfrmAbbonamenti::controlliScadenzario() const {
    // Uses a different sentence from the archive's, naming the deadlines.
    const QString dataValida =
        u"Per poter salvare la scheda nello Scadenzario è necessario indicare una data valida."_s;
    return unisci({
        {
            {isBlank(lblPosizione), Box::Warning,
             u"Attenzione: per inserire i dati nello Scadenzario è prima necessario salvare in archivio la scheda "
             u"dell'abbonamento."_s,
             txtGiornoRit},
        },
        controlliAbbonato(u"Attenzione: per salvare la scheda nello Scadenzario è necessario indicare "_s),
        {
            ControlloMese(txtMeseRic,
                          u"Attenzione: selezionare il mese dal menu a cascata."_s + ACapo() + dataValida),
            // The year names the deadlines file: four digits, nothing else.
            {[this] { return !isFourDigitYear(lblAnnoRic->text()); }, Box::Warning,
             u"Attenzione: indicare l'anno di scadenza abbonamento utilizzando quattro cifre."_s, lblAnnoRic},
            ControlloDataComposta({txtGiornoRic, txtMeseRic, lblAnnoRic, lblDataRic}, DataInesistente(dataValida)),
        },
    });
}

// What the screen shows goes to the deadlines, saved or edited since.
void TfrmAbbonamenti::btnInserisciScaClick() {
    // Nothing opens unless every check passes.
    if (!passChecks(controlliScadenzario())) return;
    // The trimmed expiry year picks the deadlines file and titles the dialog.
    const QString anno = Trim(lblAnnoRic->text());
    TfrmInserisciSca dlg(this);
    dlg.lblFile->setText(ScadenzeFile(anno));
    dlg.lblScadenzario->setText(u"Scadenzario anno "_s + anno);
    // The payer comes from the subscriber, the details from the description, the cost from the
    // amount and the contact from the receipt field.
    const std::pair<QLineEdit*, const QWidget*> campi[] = {
        {dlg.txtGiorno, txtGiornoRic},   {dlg.txtMese, txtMeseRic},         {dlg.lblAnno, lblAnnoRic},
        {dlg.txtPagatore, txtTesserato}, {dlg.txtCodFisc, txtCodFisc},      {dlg.txtNumTessera, txtNumTessera},
        {dlg.txtRecapito, txtRecapito},  {dlg.txtDettagli, txtDescrizione}, {dlg.txtCosto, txtImporto},
        {dlg.txtContatto, txtRicevuta},
    };
    // Each value is read from its control and trimmed. Comboboxes and edits both go through
    // controlText.
    for (auto [campo, origine] : campi) campo->setText(Trim(controlText(origine)));
    dlg.ShowModal();
}

// Help topic, shared with the year menu

const QString& TfrmAbbonamenti::titoloGuida() {
    // Built once; the year menu shows the same title.
    static const QString t = u"Applicazione Sottoscrizione Abbonamenti."_s;
    return t;
}

const QString& TfrmAbbonamenti::testoGuida() {
    // The paragraphs are combined once, on the first call.
    static const QString t = helpText({
        u"L'applicazione Sottoscrizione Abbonamenti registra gli abbonamenti sottoscritti dagli Iscritti e "
        u"permette di visualizzare i grafici statistici degli incassi percepiti. A ogni abbonamento sono "
        u"assegnati un numero progressivo e una data di emissione, che l'operatore può comunque modificare."_s,
        u"Per registrare un nuovo abbonamento indicare l'anno di riferimento (il programma propone l'anno in "
        u"corso) e premere \"Nuovo\"; indicare quindi la data di inizio e la data di scadenza, l'importo in euro, "
        u"una breve frase descrittiva, il numero massimo di ingressi consentiti, i dati del tutore in caso di "
        u"minore, gli estremi della ricevuta rilasciata, i dati dell'abbonato (cognome e nome, codice fiscale, "
        u"recapito preferenziale, numero di tessera ed e-mail) e il nome della persona incaricata, infine "
        u"premere \"Salva\"."_s,
        u"I dati dell'abbonato possono essere importati in un solo passaggio dall'archivio degli Iscritti, "
        u"premendo l'icona con la freccia rossa posta accanto al campo del nome."_s,
        u"Per registrare il rinnovo di un abbonamento basta richiamare la scheda precedente e premere "
        u"\"Duplica\": il programma propone un nuovo numero e la data odierna; modificare le date di inizio e di "
        u"scadenza e premere \"Salva\"."_s,
        u"Ogni abbonamento può essere stampato in duplice copia su un unico foglio A4, una per la firma "
        u"dell'abbonato e una per quella dell'operatore, oppure visualizzato in anteprima di stampa."_s,
        u"Il pulsante con l'icona della busta prepara per l'abbonato una e-mail di conferma della sottoscrizione, "
        u"con un testo già pronto che può essere completato prima dell'invio."_s,
        u"Il pulsante \"Inserisci in Scadenzario\" registra la scadenza dell'abbonamento nell'archivio delle "
        u"scadenze, per essere avvisati quando la data si avvicina."_s,
        u"La ricerca può usare più filtri insieme, per esempio per trovare tutti gli abbonamenti sottoscritti in "
        u"una certa data, da un certo abbonato o con un determinato tutore."_s,
        u"I pulsanti G, M e A visualizzano il riepilogo giornaliero, mensile e annuale degli abbonamenti; "
        u"l'intero archivio dell'anno può essere esportato in un file di Microsoft Excel."_s,
        u"Il grafico statistico mostra gli incassi mensili degli abbonamenti sottoscritti nell'anno scelto."_s,
        u"Il grafico può essere visualizzato a torta oppure a barre tridimensionali; i totali sono arrotondati "
        u"all'euro."_s,
        u"Per aprire il grafico indicare l'anno desiderato e premere \"Apri\"."_s,
        u"Il grafico a barre riporta dodici barre, una per ciascun mese dell'anno."_s,
        u"Un pulsante permette di passare dalle barre alla torta e viceversa; il grafico può essere stampato "
        u"insieme agli importi di ciascun mese."_s,
    });
    return t;
}
