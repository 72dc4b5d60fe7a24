/*
 * Runs the deadlines-and-appointments card window. A start panel takes a four-digit year, and
 * opening it switches to the card panel on that year's file. The constructor builds the widgets,
 * binds each to a field of TScadenzaRec through a RecordArchive, and then wires fields, commands
 * and hints. The archive finds its file through a lambda over lblFile, so every command works on
 * the year last opened. Each showing returns to the start panel and counts the current year's
 * imminent deadlines to set the indicators and the alert. The lists, grids, finders and the member
 * picker open from here as modal dialogs, and several of them read this window back through
 * frmScadenzario.
 */
#include "deadlines/frmscadenzario.h"

#include "common/archivelayout.h"
#include "common/mesi.h"
#include "core/folder.h"
#include "deadlines/frmelenchiflag.h"
#include "deadlines/frmexpscadenze.h"
#include "deadlines/frmtrovascadenzario.h"
#include "deadlines/imminenza.h"
#include "deadlines/schedascadenza.h"
#include "members/frmtrovaanagrafica.h"
#include "members/memberpick.h"
#include "platform/controls.h"
#include "platform/dialogs.h"
#include "shell/controllacodice.h"
#include "shell/frmavvio.h"
#include "shell/frmguida.h"

#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

// Starts null. The member pick, the flag lists and the grids all reach this window through it.
TfrmScadenzario* frmScadenzario = nullptr;

using namespace Qt::StringLiterals;

namespace {
using ui::Box;

// The plain title is restored on every showing; the year title gets the opened year appended in
// btnApriClick.
const QString titolo = u" Gestione Quorvale Pro 3.0 - Scadenzario e Appuntamenti"_s;
const QString titoloAnno = u" Gestione Quorvale Pro 3.0 - Scadenzario e appuntamenti anno "_s;

// A step of the save that only prepares a value and never stops it.
SaveCheck passo(std::function<void()> fai) {
    // The function is moved into the test, so each step keeps its own copy once passo returns.
    return {[fai = std::move(fai)] {
                fai();
                return false;
            },
            Box::Warning, {}};
}
}  // namespace

// The order of the calls matters. The widgets must exist before dichiaraArchivio binds them, and
// collegaCampi walks archive->bindings(), so the archive must be declared before the fields are
// wired.
TfrmScadenzario::TfrmScadenzario(QWidget* owner)
    : Form(owner, u"frmScadenzario"_s), repScheda(SchedaScadenza()) {
    setPlacement(Placement::Maximised);
    setWindowTitle(titolo);
    resize(1016, 713);
    creaFinestra();
    applicaStile();
    dichiaraArchivio();
    collegaCampi();
    collegaComandi();
    impostaSuggerimenti();
    // What the window does once, when the program starts.
    archive->applyMaxLengths();
    // Four characters, matching the four-digit year that btnApriClick requires.
    txtAnno->setMaxLength(4);
    // The calendar starts on today, and the day and month grids read their date from it.
    calAppuntamenti->setSelectedDate(today());
}

TfrmScadenzario::~TfrmScadenzario() = default;

void TfrmScadenzario::dichiaraArchivio() {
    using R = TScadenzaRec;
    // Until a year is opened lblFile is empty, so the archive's file path is empty too.
    archive = std::make_unique<RecordArchive<R>>(
        lblPosizione, [this] { return Trim(lblFile->text()); },
        std::vector<FieldBinding>{
            bind(&R::Giorno, txtGiorno),           bind(&R::Mese, txtMese),
            bind(&R::Anno, lblAnno),               bind(&R::Data, lblData),
            bind(&R::OreApp, txtOreApp),           bind(&R::MinutiApp, txtMinutiApp),
            bind(&R::Ora, lblOra),                 bind(&R::Avviso, txtAvviso),
            bind(&R::Pagatore, txtPagatore),       bind(&R::CodFisc, txtCodFisc),
            bind(&R::NumTessera, txtNumTessera),   bind(&R::Carica, txtCarica),
            bind(&R::TelCel, txtTelCel),           bind(&R::Recapito, txtRecapito),
            bind(&R::Anticipi, txtAnticipi),       bind(&R::Complessivo, txtComplessivo),
            bind(&R::Rateazione, txtRateazione),   bind(&R::Beneficiario, txtBeneficiario),
            bind(&R::Dettagli, txtDettagli),       bind(&R::Officina, txtOfficina),
            bind(&R::Costo, txtCosto),             bind(&R::Contatto, txtContatto),
            bind(&R::Note, txtNote),               bindFlag(&R::DaConfermare, chkDaConfermare),
            bindFlag(&R::Effettuata, chkEffettuata),
        },
        ArchiveTexts{.savedNew = u"La scheda corrente è stata salvata in archivio."_s});
    // The year, date and time labels keep what the last record shown or saved gave them.
    archive->keptOnClear = {lblAnno, lblData, lblOra};
    // The control that the archive treats as the card's first field.
    archive->firstField = txtGiorno;
    // The same defaults that the save's first step puts back: no combo selection, hour and minutes
    // "00", and cost "0,00".
    archive->setDefaults = [this] {
        for (QComboBox* c : combo()) deselectItem(c);
        txtOreApp->setEditText(u"00"_s);
        txtMinutiApp->setEditText(u"00"_s);
        txtCosto->setText(u"0,00"_s);
    };
    // The member picker fills the member's fields and leaves the record number as it is.
    registerMemberPick(u"scadenzario"_s, [](const TIscrittoRec& r, qint64) {
        // A pick arriving while the deadlines window does not exist is dropped.
        if (!frmScadenzario) return;
        // Six member fields are copied: the member's Tesserato becomes the payer and Attivita the
        // activity; nothing else on the card changes.
        const std::pair<QLineEdit*, QString> campi[] = {
            {frmScadenzario->txtPagatore, campo(r.Tesserato)}, {frmScadenzario->txtCodFisc, campo(r.CodFisc)},
            {frmScadenzario->txtNumTessera, campo(r.NumTessera)}, {frmScadenzario->txtCarica, campo(r.Attivita)},
            {frmScadenzario->txtTelCel, campo(r.TelCel)},        {frmScadenzario->txtRecapito, campo(r.Recapito)},
        };
        for (auto [edit, testo] : campi) edit->setText(testo);
    });
}

void TfrmScadenzario::collegaCampi() {
    // ChooseOnly combos for day, month, hour and minutes keep those fields to the listed values.
    makeListCombo(txtGiorno, ListaGiorni(), ComboKeys::ChooseOnly);
    makeListCombo(txtMese, ListaMesi(), ComboKeys::ChooseOnly);
    makeListCombo(txtOreApp, ListaOre(), ComboKeys::ChooseOnly);
    makeListCombo(txtMinutiApp, ListaMinuti(), ComboKeys::ChooseOnly);
    txtOreApp->setEditText(u"00"_s);
    txtMinutiApp->setEditText(u"00"_s);
    // The chain ends with txtGiorno again, so Enter on the notes wraps around to the day.
    setEnterChain({txtGiorno, txtMese, txtOreApp, txtMinutiApp, txtAvviso, txtPagatore, txtCodFisc, txtNumTessera,
                   txtCarica, txtTelCel, txtRecapito, txtAnticipi, txtComplessivo, txtRateazione, txtBeneficiario,
                   txtDettagli, txtOfficina, txtCosto, txtContatto, txtNote, txtGiorno});
    // The notice and the year take digits only.
    FiltroCifre(txtAvviso);
    FiltroCifre(txtAnno);
    // Enter in the year field goes to the open button.
    setEnterNext(txtAnno, btnApri);
    makeAmountField(txtCosto);
    makeCodeField(txtCodFisc);
    // Only controls named "txt…" get a highlight, named from the rest of their name: txtGiorno
    // gets "effGiorno". The lbl and chk controls are skipped.
    for (const auto& b : archive->bindings())
        if (b.control->objectName().startsWith(u"txt")) makeHighlight(b.control, u"eff"_s + b.control->objectName().mid(3));
}

void TfrmScadenzario::collegaComandi() {
    // Connects each button's click to a handler of this window, with this window as the receiver.
    auto on = [this](QAbstractButton* b, void (TfrmScadenzario::*handler)()) {
        connect(b, &QAbstractButton::clicked, this, handler);
    };
    on(btnApri, &TfrmScadenzario::btnApriClick);
    on(btnOK, &TfrmScadenzario::btnOKClick);
    on(btnGiorno, &TfrmScadenzario::btnGiornoClick);
    on(btnMese, &TfrmScadenzario::btnMeseClick);
    on(imgGuida, &TfrmScadenzario::imgGuidaClick);
    on(imgEsci, &TfrmScadenzario::imgEsciClick);
    on(cmdNuovo, &TfrmScadenzario::cmdNuovoClick);
    on(cmdSalva, &TfrmScadenzario::cmdSalvaClick);
    on(cmdDuplica, &TfrmScadenzario::cmdDuplicaClick);
    on(cmdPrimo, &TfrmScadenzario::cmdPrimoClick);
    on(cmdIndietro, &TfrmScadenzario::cmdIndietroClick);
    on(cmdAvanti, &TfrmScadenzario::cmdAvantiClick);
    on(cmdUltimo, &TfrmScadenzario::cmdUltimoClick);
    on(cmdTrova, &TfrmScadenzario::cmdTrovaClick);
    on(cmdStampa, &TfrmScadenzario::cmdStampaClick);
    on(cmdImporta, &TfrmScadenzario::cmdImportaClick);
    on(cmdEsporta, &TfrmScadenzario::cmdEsportaClick);
    on(cmdDaConfermare, &TfrmScadenzario::cmdDaConfermareClick);
    on(cmdDaEffettuare, &TfrmScadenzario::cmdDaEffettuareClick);
    on(cmdEffettuate, &TfrmScadenzario::cmdEffettuateClick);
    // The help button and the help image share one handler.
    on(cmdGuida, &TfrmScadenzario::imgGuidaClick);
    on(cmdEsci, &TfrmScadenzario::cmdEsciClick);
    on(impPag, &TfrmScadenzario::impPagClick);
    on(btnCodFisc, &TfrmScadenzario::btnCodFiscClick);
}

void TfrmScadenzario::impostaSuggerimenti() {
    // cmdImporta's hint speaks of the print preview because its handler shows the card's preview.
    const std::pair<QWidget*, QString> hints[] = {
        {cmdImporta, u"Visualizza l'anteprima di stampa."_s},
        {cmdDaConfermare, u"Visualizza l'elenco degli appuntamenti in attesa di conferma."_s},
        {cmdDaEffettuare, u"Visualizza il riepilogo dei pagamenti da effettuare, sia scaduti che non."_s},
        {cmdEffettuate, u"Visualizza il riepilogo storico dei pagamenti effettuati."_s},
        {cmdGuida, helpHint},
        {impPag, u"Importa i dati dall'archivio degli iscritti."_s},
        {btnCodFisc, u"Controlla il codice fiscale."_s},
        {chkDaConfermare, u"Spunta questa casella per annotare che l'appuntamento è in attesa di conferma."_s},
        {chkEffettuata, u"Spunta questa casella per annotare che il pagamento è stata effettuato."_s},
    };
    // Each hint is shown in panInfo.
    for (const auto& [w, hint] : hints) setHint(w, panInfo, hint);
    // The standard archive commands get their shared hints.
    setArchiveCommandHints(panInfo, {cmdNuovo, cmdSalva, cmdDuplica, cmdPrimo, cmdIndietro, cmdAvanti, cmdUltimo,
                                     cmdTrova, cmdStampa, cmdEsporta, cmdEsci});
    // Clears panInfo when the pointer leaves the hinted controls.
    clearHintOffControls(this, panInfo);
}

// Every visit starts from the start panel on the current year, and looks for imminent deadlines.
void TfrmScadenzario::FormShow() {
    setWindowTitle(titolo);
    panAvvio->show();
    panContainer->hide();
    txtAnno->setText(QString::number(today().year()));
    txtAnno->setFocus(Qt::OtherFocusReason);
    // The check always uses the current year's file, whatever year is opened afterwards.
    ControllaScadenze();
}

// Closing resets the panels, so the next showing starts on the year prompt either way.
void TfrmScadenzario::FormClose() {
    panAvvio->show();
    panContainer->hide();
    // Stops any alert still playing.
    MediaPlayer.stop();
    if (frmAvvio) frmAvvio->Show();
}

// Counts the current year's imminent deadlines and sets the indicators and the OK button from the
// count.
void TfrmScadenzario::ControllaScadenze() {
    int imminenti = 0;
    try {
        // ScadenzeFile takes the year as text, here built from today's date.
        imminenti = ContaImminenti(ScadenzeFile(QString::number(today().year())), today());
    } catch (const FileError&) {
        // On a file error the indicators, the OK button and the sound keep whatever state they
        // had.
        ui::error(ArchiveAccessError());
        return;
    }
    // Exactly one of the two images is shown. The OK button, which opens the imminent grid, is
    // enabled only when it would list something.
    imgPresenti->setVisible(imminenti > 0);
    imgAssenti->setVisible(imminenti == 0);
    btnOK->setEnabled(imminenti > 0);
    // The alert is read from the program folder and plays only when there is at least one imminent
    // deadline.
    if (imminenti > 0) MediaPlayer.play(programFile(u"Avviso.mp3"_s));
}

// The file is opened by the first command that needs it.
void TfrmScadenzario::btnApriClick() {
    const QString anno = txtAnno->text();
    // A year such as "24" is refused and the focus goes back to the year field.
    if (!isFourDigitYear(anno)) {
        ui::warning(u"Attenzione: indicare l'anno solare utilizzando quattro cifre."_s);
        txtAnno->setFocus(Qt::OtherFocusReason);
        return;
    }
    // From here on the archive, the flag lists and the archive grid all read the year's file
    // through this label.
    lblFile->setText(ScadenzeFile(anno));
    // The record's Anno is bound to this label, which the clear keeps, so every saved card takes
    // the opened year.
    lblAnno->setText(anno);
    setWindowTitle(titoloAnno + anno);
    panAvvio->hide();
    panContainer->show();
    // Starts the year on an empty card.
    PulisciScheda();
}

void TfrmScadenzario::PulisciScheda() { archive->clear(); }

// The steps run in list order. The first prepares the combos and the cost, the field checks
// follow, the time label is composed only once the hour and minutes have passed, and the composed
// date is checked last.
std::vector<SaveCheck> TfrmScadenzario::controlliSalvataggio() const {
    const QString salvare = u"Attenzione: per salvare la scheda è necessario indicare "_s;
    return {
        passo([this] {
            for (QComboBox* c : combo()) deselectItem(c);
            // A blank cost is saved as "0,00" rather than empty.
            if (Trim(txtCosto->text()).isEmpty()) txtCosto->setText(u"0,00"_s);
        }),
        {isBlank(txtGiorno), Box::Warning, salvare + u"il giorno della scadenza."_s, txtGiorno},
        {isShorterThan(txtGiorno, 2), Box::Warning, salvare + u"il giorno della scadenza usando due cifre."_s,
         txtGiorno},
        {isBlank(txtMese), Box::Warning, salvare + u"il mese della scadenza."_s, txtMese},
        {isBlank(txtOreApp), Box::Warning, salvare + u"l'ora dell'appuntamento."_s, txtOreApp},
        {isBlank(txtMinutiApp), Box::Warning, salvare + u"i minuti dell'ora dell'appuntamento."_s, txtMinutiApp},
        {isShorterThan(txtOreApp, 2), Box::Warning, salvare + u"l'ora dell'appuntamento usando due cifre."_s,
         txtOreApp},
        {isShorterThan(txtMinutiApp, 2), Box::Warning,
         salvare + u"i minuti dell'ora dell'appuntamento usando due cifre."_s, txtMinutiApp},
        {isBlank(txtAvviso), Box::Warning, salvare + u"i giorni di preavviso."_s, txtAvviso},
        {isBlank(txtPagatore), Box::Warning, salvare + u"il nome dell'iscritto."_s, txtPagatore},
        {isBlank(txtCodFisc), Box::Warning, salvare + u"il codice fiscale dell'iscritto."_s, txtCodFisc},
        {isBlank(txtDettagli), Box::Warning, salvare + u"la causale della scadenza."_s, txtDettagli},
        passo([this] { lblOra->setText(Trim(txtOreApp->currentText()) + u':' + Trim(txtMinutiApp->currentText())); }),
        ControlloMese(txtMese, u"Attenzione: selezionare il mese dal menu a cascata."_s + ACapo() +
                                   u"Per poter salvare la scheda è necessario indicare una data valida."_s),
        ControlloDataComposta({txtGiorno, txtMese, lblAnno, lblData},
                              DataInesistente(u"Per poter salvare la scheda è necessario indicare una data valida."_s)),
    };
}

// The whole list goes to the archive, which stops at a failing check.
void TfrmScadenzario::cmdSalvaClick() { archive->save(controlliSalvataggio()); }

void TfrmScadenzario::svuotaData() {
    // The index is reset first and the edit text then cleared, so the day and month combos show
    // nothing at all.
    txtGiorno->setCurrentIndex(-1);
    txtGiorno->setEditText(QString());
    txtMese->setCurrentIndex(-1);
    txtMese->setEditText(QString());
    // Hour and minutes go back to "00" rather than blank, as setDefaults does.
    txtOreApp->setEditText(u"00"_s);
    txtMinutiApp->setEditText(u"00"_s);
    for (QComboBox* c : combo()) deselectItem(c);
    txtGiorno->setFocus(Qt::OtherFocusReason);
}

// A copy of a stored card for a repeated deadline: everything but its date and time.
void TfrmScadenzario::cmdDuplicaClick() {
    // If the archive does not duplicate the card, nothing else happens.
    if (!archive->duplicate()) return;
    try {
        // Opens and then closes the year's file. On a FileError the duplicated card keeps its date
        // and the notice is not shown.
        RecordFile<TScadenzaRec>(archive->filePath()).close();
    } catch (const FileError&) {
        ui::error(ArchiveAccessError());
        return;
    }
    // Clears only the date and time, then focuses the day for the new date.
    svuotaData();
    ui::information(DuplicateNotice());
}

void TfrmScadenzario::cmdPrimoClick() { archive->first(); }
void TfrmScadenzario::cmdIndietroClick() { archive->previous(); }
void TfrmScadenzario::cmdAvantiClick() { archive->next(); }
void TfrmScadenzario::cmdUltimoClick() { archive->last(); }

void TfrmScadenzario::cmdTrovaClick() {
    // The finder is modal and lives only for this call.
    TfrmTrovaScadenzario dlg(this);
    // The key that tells the finder which window its pick is for.
    dlg.lblMemory->setText(u"Scadenzario"_s);
    dlg.ShowModal();
}

void TfrmScadenzario::impPagClick() {
    TfrmTrovaAnagrafica dlg(this);
    // Lowercase, matching the key registered in dichiaraArchivio.
    dlg.lblMemory->setText(u"scadenzario"_s);
    dlg.ShowModal();
}

void TfrmScadenzario::btnCodFiscClick() { ControllaCodice(this, txtCodFisc); }

void TfrmScadenzario::cmdStampaClick() {
    // Print and preview fill the same report, differing only in the anteprima flag.
    RiempiScheda(false);
    report::print(repScheda, this);
}

void TfrmScadenzario::cmdImportaClick() {
    RiempiScheda(true);
    report::preview(repScheda, this);
}

void TfrmScadenzario::RiempiScheda(bool anteprima) {
    // The orientation is set to portrait on every fill.
    repScheda.orientation = report::Orientation::Portrait;
    RiempiSchedaScadenza(repScheda, *this, anteprima);
}

namespace {
template <class Window>
void mostra(TfrmScadenzario* owner) {
    Window dlg(owner);
    dlg.ShowModal();
}
}  // namespace

void TfrmScadenzario::btnOKClick() { mostra<TfrmExpImminenti>(this); }
void TfrmScadenzario::btnGiornoClick() { mostra<TfrmExpGiornaliere>(this); }
void TfrmScadenzario::btnMeseClick() { mostra<TfrmExpMensili>(this); }
void TfrmScadenzario::cmdEsportaClick() { mostra<TfrmExpScadenzario>(this); }
// The three flag lists: cmdDaEffettuare opens TfrmConfermati and cmdEffettuate opens
// TfrmNonConfermati.
void TfrmScadenzario::cmdDaConfermareClick() { mostra<TfrmDaConfermare>(this); }
void TfrmScadenzario::cmdDaEffettuareClick() { mostra<TfrmConfermati>(this); }
void TfrmScadenzario::cmdEffettuateClick() { mostra<TfrmNonConfermati>(this); }

void TfrmScadenzario::imgGuidaClick() { showHelp(this, titoloGuida(), testoGuida()); }

// Built on first use and shared by both help commands.
const QString& TfrmScadenzario::titoloGuida() {
    static const QString t = u"Scadenzario e Appuntamenti."_s;
    return t;
}

const QString& TfrmScadenzario::testoGuida() {
    // The paragraphs are joined by helpText once, on the first call.
    static const QString t = helpText({
        u"Lo scadenzario raccoglie, giorno per giorno, mese per mese e anno per anno, le scadenze e gli appuntamenti: "
        u"pagamenti da effettuare, scadenze di abbonamenti o di certificati medici, appuntamenti con gli iscritti. "
        u"All'avvicinarsi della data il programma avvisa l'operatore. Il pulsante accanto al nome dell'iscritto "
        u"importa i suoi dati dall'archivio degli iscritti. Ogni giorno può contenere un numero qualsiasi di "
        u"scadenze, elencate in ordine di data e di ora, e per ognuna si indicano i giorni di preavviso."_s,
        u"Per inserire una nuova scheda premere \"Nuovo\", compilare i campi e premere \"Salva\". Per salvare sono "
        u"necessari la data e l'ora, i giorni di preavviso, il nome e il codice fiscale dell'iscritto e la causale "
        u"della scadenza."_s,
        u"Per le scadenze che si ripetono, il pulsante \"Duplica\" prepara una nuova scheda con tutti i dati della "
        u"scheda corrente tranne la data e l'ora: basta indicare la nuova data e premere \"Salva\"."_s,
        u"Quando si apre lo scadenzario, se qualche scadenza è entrata nel periodo di preavviso, un'immagine e un "
        u"avviso sonoro lo segnalano; il pulsante \"OK\" mostra l'elenco delle scadenze imminenti. Il calendario "
        u"mostra le scadenze del giorno o del mese scelto."_s,
        u"La casella \"Appuntamento da confermare\" segna gli appuntamenti in attesa di conferma; il loro elenco "
        u"mostra per ciascuno la causale, la data, l'ora, l'iscritto, il beneficiario e l'importo."_s,
        u"Quando un pagamento è stato effettuato, spuntare \"Pagamento effettuato\". L'elenco dei pagamenti da "
        u"effettuare permette di trovare una scheda per nome, richiamarla, spuntare la casella e salvarla."_s,
        u"Ogni giorno può avere un numero qualsiasi di scadenze, mostrate in ordine cronologico; lo storico dei "
        u"pagamenti effettuati è utile come riepilogo di fine anno."_s,
        u"La ricerca avanzata permette di usare più criteri contemporaneamente, e l'intero archivio può essere "
        u"esportato in un file di Microsoft Excel."_s,
    });
    return t;
}
