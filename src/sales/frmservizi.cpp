/*
 * Shows the price list one record at a time from the file ServiziFile names, with fifteen line
 * edits and six attachment labels bound to TServizioRec fields. The constructor builds the
 * widgets, binds them into a RecordArchive, wires fields and commands, sets hints and finally
 * applies maximum lengths, each step using what the previous one made. Navigation and clearing go
 * straight to the archive. Saving first checks description and price, normalises stock and
 * threshold and recomputes the stock value. Stock changes go through TfrmGiacenza, which writes
 * its total back into txtGiacenza through the global frmServizi.
 */
#include "sales/frmservizi.h"

#include "common/archivelayout.h"
#include "core/folder.h"
#include "core/routines.h"
#include "platform/controls.h"
#include "platform/dialogs.h"
#include "sales/frmexpservizi.h"
#include "sales/frmgiacenza.h"
#include "sales/frmsottoscorta.h"
#include "sales/frmstampaservizi.h"
#include "sales/frmtrovaservizi.h"
#include "shell/frmallegacartella.h"
#include "shell/frmavvio.h"
#include "shell/frmguida.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

// TfrmGiacenza checks this for null before writing the new stock, and the menu's lambda also reads
// it.
TfrmServizi* frmServizi = nullptr;

using namespace Qt::StringLiterals;

// The one path behind both the archive's file function and the export grid's data.
QString ServiziFile() { return programFile(u"Magazzino.pro"_s); }

TfrmServizi::TfrmServizi(QWidget* owner) : Form(owner, u"frmServizi"_s) {
    setPlacement(Placement::Maximised);
    setWindowTitle(u" Gestione Quorvale Pro 3.0 - Tariffario Prodotti e Servizi"_s);
    resize(1016, 713);
    creaFinestra();
    // Must follow creaFinestra, whose widgets the bindings capture, and must precede every use of
    // archive, which is null until here.
    dichiaraArchivio();
    collegaCampi();
    collegaComandi();
    impostaSuggerimenti();
    // Runs last, once the archive and all its bindings exist.
    archive->applyMaxLengths();
}

TfrmServizi::~TfrmServizi() = default;

void TfrmServizi::dichiaraArchivio() {
    using R = TServizioRec;
    // The archive gets the position label, the file function and one binding per record field.
    // File access errors on save come up as warnings, while other commands keep the archive's
    // default kind.
    archive = std::make_unique<RecordArchive<R>>(
        lblPosizione, &ServiziFile,
        std::vector<FieldBinding>{
            bind(&R::Descrizione, txtDescrizione), bind(&R::Prezzo, txtPrezzo),
            bind(&R::Tipologia, txtTipologia),     bind(&R::Tempi, txtTempi),
            bind(&R::Supplementi, txtSupplementi), bind(&R::Personale, txtPersonale),
            bind(&R::Note, txtNote),               bind(&R::Marca, txtMarca),
            bind(&R::Collocazione, txtCollocazione), bind(&R::Giacenza, txtGiacenza),
            bind(&R::Sottoscorta, txtSottoscorta), bind(&R::Costo, txtCosto),
            bind(&R::Valore, txtValore),           bind(&R::Fornitore, txtFornitore),
            bind(&R::Ordine, txtOrdine),           bind(&R::File01, lblFile01),
            bind(&R::File02, lblFile02),           bind(&R::File03, lblFile03),
            bind(&R::Desc01, lblDesc01),           bind(&R::Desc02, lblDesc02),
            bind(&R::Desc03, lblDesc03),
        },
        ArchiveTexts{.accessErrorKinds = {{ArchiveCommand::Save, ui::Box::Warning}}});
    archive->firstField = txtDescrizione;
    // Amounts start at '0,00' and quantities at '0', the same texts preparaQuantita puts into
    // blank stock, threshold, cost and value fields.
    archive->setDefaults = [this] {
        for (QLineEdit* importo : {txtPrezzo, txtCosto, txtValore}) importo->setText(u"0,00"_s);
        for (QLineEdit* quantita : {txtGiacenza, txtSottoscorta}) quantita->setText(u"0"_s);
    };
}

void TfrmServizi::collegaCampi() {
    // txtDescrizione also ends the chain, so Enter on txtOrdine wraps back to the first field.
    setEnterChain({txtDescrizione, txtPrezzo, txtTipologia, txtTempi, txtSupplementi, txtPersonale, txtNote, txtMarca,
                   txtCollocazione, txtGiacenza, txtSottoscorta, txtCosto, txtValore, txtFornitore, txtOrdine,
                   txtDescrizione});
    // Each field's highlight name is 'eff' plus its name after the 'txt' prefix, so txtNote gives
    // 'effNote'. A renamed field must keep that pattern.
    for (QLineEdit* e : {txtDescrizione, txtTipologia, txtTempi, txtSupplementi, txtPersonale, txtNote, txtMarca,
                         txtCollocazione, txtFornitore, txtOrdine})
        makeHighlight(e, u"eff"_s + e->objectName().mid(3));
    // Amounts and quantities also get an input filter, and makeHighlight receives their
    // normaliser.
    for (QLineEdit* importo : {txtPrezzo, txtCosto, txtValore}) {
        FiltroImporto(importo);
        makeHighlight(importo, u"eff"_s + importo->objectName().mid(3), [importo] { NormalizzaImporto(importo); });
    }
    for (QLineEdit* quantita : {txtGiacenza, txtSottoscorta}) {
        FiltroCifre(quantita);
        makeHighlight(quantita, u"eff"_s + quantita->objectName().mid(3),
                      [quantita] { NormalizzaIntero(quantita, u"0"_s); });
    }
    // The key 'servizi' is the one cmdFileClick passes to attachTo.
    TfrmAllegaCartella::addOwner(u"servizi"_s, this);
}

void TfrmServizi::collegaComandi() {
    // A new command needs both its button and an entry here to respond to clicks.
    const std::pair<QAbstractButton*, void (TfrmServizi::*)()> comandi[] = {
        {cmdNuovo, &TfrmServizi::cmdNuovoClick},       {cmdSalva, &TfrmServizi::cmdSalvaClick},
        {cmdDuplica, &TfrmServizi::cmdDuplicaClick},   {cmdTrova, &TfrmServizi::cmdTrovaClick},
        {cmdPrimo, &TfrmServizi::cmdPrimoClick},       {cmdIndietro, &TfrmServizi::cmdIndietroClick},
        {cmdAvanti, &TfrmServizi::cmdAvantiClick},     {cmdUltimo, &TfrmServizi::cmdUltimoClick},
        {cmdFile, &TfrmServizi::cmdFileClick},         {cmdStampa, &TfrmServizi::cmdStampaClick},
        {cmdEsporta, &TfrmServizi::cmdEsportaClick},   {cmdSottoscorta, &TfrmServizi::cmdSottoscortaClick},
        {cmdGuida, &TfrmServizi::cmdGuidaClick},       {cmdEsci, &TfrmServizi::cmdEsciClick},
        {btnAggiungi, &TfrmServizi::btnAggiungiClick}, {btnSottrai, &TfrmServizi::btnSottraiClick},
        {btnValore, &TfrmServizi::btnValoreClick},
    };
    for (auto [b, handler] : comandi) connect(b, &QAbstractButton::clicked, this, handler);
}

void TfrmServizi::impostaSuggerimenti() {
    const std::pair<QWidget*, QString> hints[] = {
        {cmdSottoscorta, u"Visualizza l'elenco dei prodotti in esaurimento."_s},
        {cmdGuida, u"Visualizza la guida in linea."_s},
        {btnAggiungi, u"Aggiorna la giacenza aggiungendo una certa quantità."_s},
        {btnSottrai, u"Aggiorna la giacenza sottraendo una certa quantità."_s},
        {btnValore, u"Calcola il valore totale della merce in magazzino moltiplicando il costo per la giacenza."_s},
    };
    for (const auto& [w, hint] : hints) setHint(w, panInfo, hint);
    // Commands with a shared archive meaning take the standard hints; the five listed above have
    // their own.
    setArchiveCommandHints(panInfo, {cmdNuovo, cmdSalva, cmdDuplica, cmdTrova, cmdPrimo, cmdIndietro, cmdAvanti,
                                     cmdUltimo, cmdFile, cmdStampa, cmdEsporta, cmdEsci});
    clearHintOffControls(this, panInfo);
}

// Every visit starts on an empty new record.
void TfrmServizi::FormShow() { PulisciScheda(); }

// Brings the start window back, if it exists, whenever this one closes.
void TfrmServizi::FormClose() {
    if (frmAvvio) frmAvvio->Show();
}

void TfrmServizi::PulisciScheda() { archive->clear(); }

void TfrmServizi::cmdNuovoClick() { PulisciScheda(); }
void TfrmServizi::cmdPrimoClick() { archive->first(); }
void TfrmServizi::cmdIndietroClick() { archive->previous(); }
void TfrmServizi::cmdAvantiClick() { archive->next(); }
void TfrmServizi::cmdUltimoClick() { archive->last(); }
void TfrmServizi::cmdEsciClick() { Close(); }
void TfrmServizi::cmdGuidaClick() { showHelp(this, titoloGuida(), testoGuida()); }

// Passed to duplicate as the widgets the copy does not keep.
std::vector<QWidget*> TfrmServizi::allegati() const {
    return {lblFile01, lblFile02, lblFile03, lblDesc01, lblDesc02, lblDesc03};
}

// The copy keeps every field but its attachments, which belong to the record they were added to;
// the file is opened to be sure the copy can be saved.
void TfrmServizi::cmdDuplicaClick() {
    // A false return stops here without any message from this method.
    if (!archive->duplicate(allegati())) return;
    try {
        // The count itself is discarded; a FileError here shows the access error and skips the
        // notice.
        archive->count();
    } catch (const FileError&) {
        ui::error(ArchiveAccessError());
        return;
    }
    txtDescrizione->setFocus(Qt::OtherFocusReason);
    ui::information(DuplicateNotice());
}

// A stock or threshold that does not read stops the save before the value is computed; the price
// is stored as it stands.
void TfrmServizi::cmdSalvaClick() {
    using ui::Box;
    // Each check carries its box kind, message and field, and the description is checked before
    // the price.
    const std::vector<SaveCheck> controlli = {
        {isBlank(txtDescrizione), Box::Warning,
         u"Attenzione: per salvare la scheda è necessario indicare una descrizione del prodotto o servizio."_s,
         txtDescrizione},
        {isBlank(txtPrezzo), Box::Warning,
         u"Attenzione: per salvare la scheda è necessario indicare l'importo del prodotto o servizio."_s, txtPrezzo},
    };
    if (!passChecks(controlli)) return;
    // A quantity that does not read gets the archive's access message, shown as a warning.
    if (!preparaQuantita()) {
        ui::warning(ArchiveAccessError());
        return;
    }
    // Recomputes the value from the cost and the now whole stock, so the saved value matches them.
    btnValoreClick();
    archive->save({});
}

bool TfrmServizi::preparaQuantita() {
    const std::pair<QLineEdit*, QString> predefiniti[] = {
        {txtGiacenza, u"0"_s}, {txtSottoscorta, u"0"_s}, {txtCosto, u"0,00"_s}, {txtValore, u"0,00"_s}};
    for (const auto& [campo, testo] : predefiniti)
        if (Trim(campo->text()).isEmpty()) campo->setText(testo);
    // Both are read before either is rewritten, so a failure leaves both as typed.
    const auto giacenza = LeggiNumero(txtGiacenza->text());
    const auto sottoscorta = LeggiNumero(txtSottoscorta->text());
    if (!giacenza || !sottoscorta) return false;
    txtGiacenza->setText(FormatoNumero(ArrotondaDecimali(*giacenza, 0)));
    txtSottoscorta->setText(FormatoNumero(ArrotondaDecimali(*sottoscorta, 0)));
    return true;
}

QString ValoreMagazzino(double costo, double giacenza) {
    // The product is formatted and read back before rounding, so it is rounded from its text form,
    // and a text that does not read back counts as 0. Example: cost 1,25 and stock 4 give 5,
    // written '5,00'.
    const double prodotto = LeggiNumero(FormatoNumero(costo * giacenza)).value_or(0);
    return CompletaDecimali(FormatoNumero(ArrotondaDecimali(prodotto, 2)));
}

// A cost that does not read counts as nothing; the stock is reset only when it does not read
// itself, so a stored stock is never lost because of its cost.
void TfrmServizi::btnValoreClick() {
    if (Trim(txtValore->text()).isEmpty()) txtValore->setText(u"0,00"_s);
    const auto costo = LeggiNumero(txtCosto->text());
    const auto giacenza = LeggiNumero(txtGiacenza->text());
    // Example: a cost that does not read with stock 4 sets the cost to '0,00', keeps the stock at
    // 4 and gives the value '0,00'.
    if (!costo) txtCosto->setText(u"0,00"_s);
    if (!giacenza) txtGiacenza->setText(u"0"_s);
    txtValore->setText(ValoreMagazzino(costo.value_or(0), giacenza.value_or(0)));
}

// The dialog starts with the current stock as both stock and total and a quantity of 0, so
// applying it unchanged writes the same stock back. The caption decides whether it adds or
// subtracts.
void TfrmServizi::correggiGiacenza(const QString& didascalia) {
    // A blank stock becomes 0 first, so the dialog never starts from an empty field.
    if (Trim(txtGiacenza->text()).isEmpty()) txtGiacenza->setText(u"0"_s);
    TfrmGiacenza dlg(this);
    dlg.lblAggiunta->setText(didascalia);
    dlg.txtGiacenza->setText(Trim(txtGiacenza->text()));
    dlg.txtAggiunta->setText(u"0"_s);
    dlg.txtTotale->setText(Trim(txtGiacenza->text()));
    dlg.ShowModal();
}

// Each passes the shared caption text that TfrmGiacenza compares against.
void TfrmServizi::btnAggiungiClick() { correggiGiacenza(TfrmGiacenza::aggiungere()); }
void TfrmServizi::btnSottraiClick() { correggiGiacenza(TfrmGiacenza::sottrarre()); }

// The dialog copies chosen files at once; the names reach the record when it is saved.
void TfrmServizi::cmdFileClick() { TfrmAllegaCartella::attachTo(this, u"servizi"_s); }

void TfrmServizi::cmdTrovaClick() {
    TfrmTrovaServizi dlg(this);
    // 'servizi' goes into lblMemory, just as TfrmPreventivi sets 'preventivi' for its own search.
    dlg.lblMemory->setText(u"servizi"_s);
    dlg.ShowModal();
}

// Like the other command dialogs, built on the stack and shown modally for one click.
void TfrmServizi::cmdSottoscortaClick() {
    TfrmSottoscorta dlg(this);
    dlg.ShowModal();
}

void TfrmServizi::cmdEsportaClick() {
    TfrmExpServizi dlg(this);
    dlg.ShowModal();
}

void TfrmServizi::cmdStampaClick() {
    TfrmStampaServizi dlg(this);
    dlg.ShowModal();
}

// Built once, on first call, and shared with cmdGuidaClick.
const QString& TfrmServizi::titoloGuida() {
    static const QString t = u"Applicazione Tariffario Prodotti e Servizi."_s;
    return t;
}

const QString& TfrmServizi::testoGuida() {
    // helpText runs only the first time testoGuida is called. The five paragraphs cover purpose,
    // entry, duplicates, stock, and search with attachments.
    static const QString t = helpText({
        u"L'applicazione Tariffario Prodotti e Servizi ha lo scopo principale di facilitare la compilazione dei "
        u"preventivi e delle ricevute, dal momento che le voci registrate in questo ambiente possono essere "
        u"richiamate, appunto, nei preventivi e nelle ricevute da rilasciare ai clienti della propria quorvale. Di "
        u"ogni prodotto e servizio si può indicare una descrizione, l'importo in euro, la tipologia, i tempi e gli "
        u"orari di erogazione, i supplementi e il personale addetto. Nel caso dei prodotti presenti in magazzino, è "
        u"possibile registrare la marca e il modello, la collocazione sullo scaffale, la giacenza, il costo, il "
        u"valore (costo x giacenza), gli estremi del fornitore e le modalità di ordine della merce."_s,
        u"Per inserire una nuova scheda in archivio, bisogna premere il pulsante Nuovo, compilare i campi di testo che "
        u"interessano e premere Salva. Per modificare una scheda già in archivio, basta visualizzarla nella "
        u"schermata di lavoro utilizzando la funzione di ricerca o le frecce di scorrimento dei record, aggiornare i "
        u"dati e premere Salva."_s,
        u"La funzione Duplica è particolarmente utile se si vuole registrare diverse tariffe applicate allo stesso "
        u"prodotto o servizio nei vari periodi dell'anno."_s,
        u"Appositi pulsanti consentono di aggiornare la giacenza in magazzino aggiungendo o sottraendo una certa "
        u"quantità. Il campo Avviso sottoscorta consente di indicare a che numero minimo di pezzi disponibili si vuole "
        u"essere avvisati per effettuare un nuovo ordinativo della merce. Per visualizzare l'elenco dei prodotti "
        u"sottoscorta basta fare clic sul pulsante con la lettera S."_s,
        u"La funzione Trova consente di trovare un prodotto o servizio in archivio anche usando più filtri di ricerca "
        u"contemporaneamente. E' inoltre possibile allegare alla scheda di ciascuna tariffa fino a tre file di "
        u"qualsiasi genere. La scheda di ciascuna tariffa può essere stampata su carta mentre l'intero tariffario può "
        u"essere esportato in un foglio di Excel."_s,
    });
    return t;
}
