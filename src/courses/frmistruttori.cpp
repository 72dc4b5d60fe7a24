/*
 * Runs the instructors' register window: one instructor card whose 45 text fields and six
 * attachment labels are bound to TIstruttoreRec fields in a RecordArchive over the register file.
 * The constructor builds the controls, then the archive, then the input rules and commands that
 * use both, and FormCreate finishes with the length limits. New, save and the four navigation
 * commands go straight to the archive, and saving is gated by the checks in controlliSalvataggio.
 * Closing the window brings the start window back.
 */
#include "courses/frmistruttori.h"

#include "common/archivelayout.h"
#include "common/email.h"
#include "core/routines.h"
#include "platform/controls.h"
#include "platform/dialogs.h"
#include "shell/controllacodice.h"
#include "shell/frmallegacartella.h"
#include "shell/frmavvio.h"
#include "shell/frmguida.h"

#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

// Program-wide pointer to the register window; it starts null.
TfrmIstruttori* frmIstruttori = nullptr;

using namespace Qt::StringLiterals;

TfrmIstruttori::TfrmIstruttori(QWidget* owner) : Form(owner, u"frmIstruttori"_s) {
    setPlacement(Placement::Maximised);
    setWindowTitle(u" Gestione Quorvale Pro 3.0 - Anagrafica Istruttori"_s);
    resize(1016, 713);
    // The order matters: the archive binds the controls creaFinestra makes, collegaCampi walks the
    // archive's bindings, and FormCreate applies limits the archive holds.
    creaFinestra();
    dichiaraArchivio();
    collegaCampi();
    collegaComandi();
    impostaSuggerimenti();
    FormCreate();
}

TfrmIstruttori::~TfrmIstruttori() = default;

void TfrmIstruttori::dichiaraArchivio() {
    using R = TIstruttoreRec;
    // The archive gets the position label, the IstruttoriFile function itself rather than a file
    // name already taken, and one binding per stored field; the six lbl bindings hold the three
    // attached files and their descriptions.
    archive = std::make_unique<RecordArchive<R>>(
        lblPosizione, &IstruttoriFile,
        std::vector<FieldBinding>{
            bind(&R::Cognome, txtCognome),           bind(&R::Nome, txtNome),
            bind(&R::CodFisc, txtCodFisc),           bind(&R::Sesso, txtSesso),
            bind(&R::DataNasc, txtDataNasc),         bind(&R::ComuneNasc, txtComuneNasc),
            bind(&R::ProvNasc, txtProvNasc),         bind(&R::Iva, txtIva),
            bind(&R::Indirizzo, txtIndirizzo),       bind(&R::Cap, txtCap),
            bind(&R::ComuneRes, txtComuneRes),       bind(&R::ProvRes, txtProvRes),
            bind(&R::Stato, txtStato),               bind(&R::Familiari, txtFamiliari),
            bind(&R::Recapito, txtRecapito),         bind(&R::TelCasa, txtTelCasa),
            bind(&R::TelCel, txtTelCel),             bind(&R::TelUff, txtTelUff),
            bind(&R::Fax, txtFax),                   bind(&R::Email, txtEmail),
            bind(&R::Qualifiche, txtQualifiche),     bind(&R::Professione, txtProfessione),
            bind(&R::Iban, txtIban),                 bind(&R::Intestatario, txtIntestatario),
            bind(&R::Banca, txtBanca),               bind(&R::Carta, txtCarta),
            bind(&R::ScadeCarta, txtScadeCarta),     bind(&R::Prodotti, txtProdotti),
            bind(&R::Pagamento, txtPagamento),       bind(&R::Note, txtNote),
            bind(&R::TipoDoc, txtTipoDoc),           bind(&R::NumDoc, txtNumDoc),
            bind(&R::EnteRil, txtEnteRil),           bind(&R::DataRil, txtDataRil),
            bind(&R::DataSca, txtDataSca),           bind(&R::Codice, txtCodice),
            bind(&R::Categoria, txtCategoria),       bind(&R::Zona, txtZona),
            bind(&R::Acquisto, txtAcquisto),         bind(&R::Decorrenza, txtDecorrenza),
            bind(&R::Scadenza, txtScadenza),         bind(&R::Preavviso, txtPreavviso),
            bind(&R::Totale, txtTotale),             bind(&R::Frazionamento, txtFrazionamento),
            bind(&R::Rata, txtRata),
            bind(&R::File01, lblFile01),             bind(&R::File02, lblFile02),
            bind(&R::File03, lblFile03),             bind(&R::Desc01, lblDesc01),
            bind(&R::Desc02, lblDesc02),             bind(&R::Desc03, lblDesc03),
        },
        ArchiveTexts{});
    // txtCognome is also where the Enter chain starts and wraps back to.
    archive->firstField = txtCognome;
    // A new card starts with today as hire date and expiry, zero notice days and zero amounts in
    // the comma-decimal form. Such a card passes the date checks, since the two dates are equal,
    // and its expiry is already today.
    archive->setDefaults = [this] {
        const QString oggi = FormatoData(today());
        txtDecorrenza->setText(oggi);
        txtScadenza->setText(oggi);
        txtPreavviso->setText(u"0"_s);
        txtTotale->setText(u"0,00"_s);
        txtRata->setText(u"0,00"_s);
    };
}

// What the window does once, when the program starts.
void TfrmIstruttori::FormCreate() {
    // The lengths from the bindings go on first; the instalment's shorter limit must follow, or
    // applyMaxLengths would overwrite it.
    archive->applyMaxLengths();
    // The instalment is typed short although its field would hold more.
    setControlMaxLength(txtRata, 15);
}

void TfrmIstruttori::collegaCampi() {
    // The chain ends on txtCognome, so Enter on the instalment goes back to the first field.
    setEnterChain({txtCognome,    txtNome,       txtCodFisc,      txtSesso,         txtDataNasc,  txtComuneNasc,
                   txtProvNasc,   txtIva,        txtIndirizzo,    txtCap,           txtComuneRes, txtProvRes,
                   txtStato,      txtFamiliari,  txtRecapito,     txtTelCasa,       txtTelCel,    txtTelUff,
                   txtFax,        txtEmail,      txtQualifiche,   txtProfessione,   txtIban,      txtIntestatario,
                   txtBanca,      txtCarta,      txtScadeCarta,   txtProdotti,      txtPagamento, txtNote,
                   txtTipoDoc,    txtNumDoc,     txtEnteRil,      txtDataRil,       txtDataSca,   txtCodice,
                   txtCategoria,  txtZona,       txtAcquisto,     txtDecorrenza,    txtScadenza,  txtPreavviso,
                   txtTotale,     txtFrazionamento, txtRata,      txtCognome});
    makeCodeField(txtCodFisc);
    makeCodeField(txtIban);
    makeEmailField(txtEmail);
    // One letter, upper-cased once the key is released.
    onEvent(txtSesso, [this](QEvent* e) {
        if (e->type() == QEvent::KeyRelease) {
            const QString t = UpperCase(Trim(txtSesso->text()));
            if (t != txtSesso->text()) txtSesso->setText(t);
        }
        return false;
    });
    for (QWidget* w : {txtIva, txtCarta, txtPreavviso}) FiltroCifre(w);
    for (QLineEdit* importo : {txtTotale, txtRata}) makeAmountField(importo);
    for (const auto& b : archive->bindings())
        if (b.control->objectName().startsWith(u"txt")) makeHighlight(b.control, u"eff"_s + b.control->objectName().mid(3));
    // Registers the window under "istruttori", the same key cmdFileClick passes to attachTo; the
    // two must match.
    TfrmAllegaCartella::addOwner(u"istruttori"_s, this);
}

void TfrmIstruttori::collegaComandi() {
    // Nineteen button-handler pairs, connected in one loop; a new command needs only a row here.
    const std::pair<QAbstractButton*, void (TfrmIstruttori::*)()> comandi[] = {
        {cmdNuovo, &TfrmIstruttori::cmdNuovoClick},       {cmdSalva, &TfrmIstruttori::cmdSalvaClick},
        {cmdTrova, &TfrmIstruttori::cmdTrovaClick},       {cmdFile, &TfrmIstruttori::cmdFileClick},
        {cmdAnteprima, &TfrmIstruttori::cmdAnteprimaClick}, {cmdStampa, &TfrmIstruttori::cmdStampaClick},
        {cmdPrimo, &TfrmIstruttori::cmdPrimoClick},       {cmdIndietro, &TfrmIstruttori::cmdIndietroClick},
        {cmdAvanti, &TfrmIstruttori::cmdAvantiClick},     {cmdUltimo, &TfrmIstruttori::cmdUltimoClick},
        {cmdEsporta, &TfrmIstruttori::cmdEsportaClick},   {cmdScaduti, &TfrmIstruttori::cmdScadutiClick},
        {cmdGuida, &TfrmIstruttori::cmdGuidaClick},       {cmdEsci, &TfrmIstruttori::cmdEsciClick},
        {btnCodFisc, &TfrmIstruttori::btnCodFiscClick},   {btnIva, &TfrmIstruttori::btnIvaClick},
        {btnEmail, &TfrmIstruttori::btnEmailClick},       {btnIban, &TfrmIstruttori::btnIbanClick},
        {btnCarta, &TfrmIstruttori::btnCartaClick},
    };
    for (auto [b, handler] : comandi) connect(b, &QAbstractButton::clicked, this, handler);
}

void TfrmIstruttori::impostaSuggerimenti() {
    // Only these seven buttons get their own hint text; the twelve archive commands passed below
    // get the shared ones, so all nineteen connected buttons have one.
    const std::pair<QWidget*, QString> hints[] = {
        {cmdScaduti, u"Visualizza il riepilogo dei contratti in scadenza o scaduti."_s},
        {cmdGuida, u"Visualizza la guida in linea."_s},
        {btnCodFisc, u"Controlla il codice fiscale."_s},
        {btnIva, u"Controlla il numero di partita IVA."_s},
        {btnEmail, u"Invia una e-mail all'indirizzo indicato."_s},
        {btnIban, u"Controlla l'IBAN."_s},
        {btnCarta, u"Controlla il numero di carta di credito."_s},
    };
    for (const auto& [w, hint] : hints) setHint(w, panInfo, hint);
    setArchiveCommandHints(panInfo, {cmdNuovo, cmdSalva, cmdTrova, cmdFile, cmdAnteprima, cmdStampa, cmdPrimo,
                                     cmdIndietro, cmdAvanti, cmdUltimo, cmdEsporta, cmdEsci});
    clearHintOffControls(this, panInfo);
}

// Every visit to the register starts on an empty new record.
void TfrmIstruttori::FormShow() { PulisciScheda(); }

void TfrmIstruttori::FormClose() {
    // The start window is shown again only if it exists.
    if (frmAvvio) frmAvvio->Show();
}

// The one reset used both when the window shows and by New.
void TfrmIstruttori::PulisciScheda() { archive->clear(); }

// New only clears the card, as opening the window does; nothing is written until Save.
void TfrmIstruttori::cmdNuovoClick() { PulisciScheda(); }
// save receives the whole list of checks, built fresh from the fields at the moment of the click.
void TfrmIstruttori::cmdSalvaClick() { archive->save(controlliSalvataggio()); }
void TfrmIstruttori::cmdPrimoClick() { archive->first(); }
void TfrmIstruttori::cmdIndietroClick() { archive->previous(); }
void TfrmIstruttori::cmdAvantiClick() { archive->next(); }
void TfrmIstruttori::cmdUltimoClick() { archive->last(); }
void TfrmIstruttori::cmdEsciClick() { Close(); }
void TfrmIstruttori::cmdGuidaClick() { showHelp(this, titoloGuida(), testoGuida()); }

// The list holds the blank checks for surname, name, hire date and expiry, then the existence of
// each date, the range, and last the notice-days blank check. Date messages quote the trimmed
// text, so a date that does not exist is shown as the user typed it.
std::vector<SaveCheck> TfrmIstruttori::controlliSalvataggio() const {
    using ui::Box;
    const QString decorrenza = Trim(txtDecorrenza->text()), scadenza = Trim(txtScadenza->text());
    // Shared tail for both existence messages, on a new line after them.
    const QString dataValida =
        ACapo() + u"Per poter salvare la scheda è necessario indicare una data valida nel formato gg/mm/aaaa."_s;
    // The range entry has no field to focus, since either date may be the wrong one; a hire date
    // later than the expiry fails it. Blank entries use a warning box and the date entries a plain
    // one.
    return {
        {isBlank(txtCognome), Box::Warning,
         u"Attenzione: per salvare la scheda è necessario indicare il cognome dell'istruttore."_s, txtCognome},
        {isBlank(txtNome), Box::Warning,
         u"Attenzione: per salvare la scheda è necessario indicare il nome dell'istruttore."_s, txtNome},
        {isBlank(txtDecorrenza), Box::Warning,
         u"Attenzione: per salvare la scheda è necessario indicare la data di assunzione dell'istruttore."_s,
         txtDecorrenza},
        {isBlank(txtScadenza), Box::Warning,
         u"Attenzione: per salvare la scheda è necessario indicare la data di scadenza del contratto."_s,
         txtScadenza},
        {isNotADate(txtDecorrenza), Box::Plain,
         u"Attenzione: la data di decorrenza "_s + decorrenza + u" non esiste."_s + dataValida, txtDecorrenza},
        {isNotADate(txtScadenza), Box::Plain,
         u"Attenzione: la data di scadenza "_s + scadenza + u" non esiste."_s + dataValida, txtScadenza},
        {isLaterThan(txtDecorrenza, txtScadenza), Box::Plain,
         u"Attenzione: la data di scadenza del contratto ("_s + scadenza +
             u") non può essere anteriore a quella di assunzione ("_s + decorrenza + u")."_s + ACapo() +
             u"Per poter salvare la scheda è necessario indicare un intervallo di tempo valido."_s,
         nullptr},
        {isBlank(txtPreavviso), Box::Warning,
         u"Attenzione: per salvare la scheda è necessario indicare i giorni di preavviso."_s, txtPreavviso},
    };
}

// Checks and drafts: each dialog is prefilled and writes nothing back.
void TfrmIstruttori::btnCodFiscClick() { ControllaCodice(this, txtCodFisc); }
void TfrmIstruttori::btnIvaClick() { ControllaPartitaIva(this, txtIva); }
// A blank address still opens a draft, to be completed in the mail program.
void TfrmIstruttori::btnEmailClick() { ComponiEmail(txtEmail->text()); }

// The dialog copies chosen files at once; the names reach the record when it is saved.
void TfrmIstruttori::cmdFileClick() { TfrmAllegaCartella::attachTo(this, u"istruttori"_s); }

// Help topic

const QString& TfrmIstruttori::titoloGuida() {
    // Built once on first call and kept for the program's life, so the returned reference stays
    // valid.
    static const QString t = u"Applicazione Anagrafica Istruttori."_s;
    return t;
}

const QString& TfrmIstruttori::testoGuida() {
    // helpText joins the seven paragraphs once, on first call; they list the same mandatory fields
    // as controlliSalvataggio (surname, name, hire date, expiry and notice days), so the two must
    // change together.
    static const QString t = helpText({
        u"L'anagrafica istruttori raccoglie in un unico archivio tutti gli istruttori che collaborano con la "
        u"struttura: dati anagrafici, recapiti telefonici ed e-mail, coordinate bancarie e carta di credito, "
        u"documento di riconoscimento, qualifica, categoria e livello professionale, attività seguite e giorni e "
        u"orari di disponibilità."_s,
        u"Per ogni istruttore si registrano i dati del contratto in corso: tipo di contratto, data di assunzione, "
        u"prossima scadenza, compenso totale, frazionamento e importo della rata. I giorni di preavviso indicano "
        u"quanti giorni prima della scadenza il contratto deve essere segnalato per il rinnovo."_s,
        u"Il pulsante dei contratti visualizza e stampa il riepilogo dei contratti in scadenza o già scaduti: vi "
        u"compaiono gli istruttori per i quali è stato raggiunto il periodo di preavviso; un doppio clic su una "
        u"voce richiama la scheda dell'istruttore."_s,
        u"Alla scheda si possono allegare fino a tre file esterni di qualsiasi tipo, per esempio la copia del "
        u"contratto, di un attestato o di un documento, ciascuno con una descrizione; il pulsante \"Apri\" li "
        u"visualizza."_s,
        u"Per inserire una nuova scheda premere \"Nuovo\", compilare i campi e premere \"Salva\"; cognome, nome, data "
        u"di assunzione, prossima scadenza e giorni di preavviso sono obbligatori. Per modificare una scheda, "
        u"richiamarla scorrendo l'archivio con i pulsanti di navigazione o con la ricerca, apportare le modifiche e "
        u"premere \"Salva\"."_s,
        u"I pulsanti accanto ai campi controllano il codice fiscale, la partita IVA, l'IBAN e il numero della carta "
        u"di credito; il pulsante accanto all'indirizzo e-mail prepara un nuovo messaggio per l'istruttore nel "
        u"programma di posta elettronica."_s,
        u"La ricerca trova le schede anche con parole parziali e può usare più filtri insieme, per esempio la "
        u"categoria e un'attività seguita. L'intero archivio può essere esportato in un file di Microsoft Excel e "
        u"ogni scheda può essere visualizzata in anteprima o stampata."_s,
    });
    return t;
}
