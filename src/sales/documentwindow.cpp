/*
 * Drives one document window over a yearly archive of TDocumentoRec records, for any DocumentKind.
 * The constructor builds the controls, declares the archive, then wires fields, amounts and
 * commands. dichiaraArchivio has to come before collegaCampi, which walks the archive's bindings,
 * and before applyMaxLengths. Showing the window reads the issuer from the settings file and
 * clears the form, and closing writes the issuer back. A new document takes its number from the
 * kind's numbering section and the count of records already in the archive. Saving first
 * recomputes the totals, then gives the archive a list of checks, any of which can refuse the
 * save.
 */
#include "sales/documentwindow.h"

#include "common/numerazione.h"
#include "core/clock.h"
#include "core/routines.h"
#include "members/frmtrovaanagrafica.h"
#include "members/memberpick.h"
#include "platform/controls.h"
#include "platform/dialogs.h"
#include "platform/inifile.h"
#include "sales/totali.h"
#include "shell/controllacodice.h"
#include "shell/frmavvio.h"
#include "shell/frmguida.h"
#include "shell/frmlogo.h"
#include "shell/frmnumerazione.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QStackedWidget>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace {
// The settings section that holds every key of chiaviDitta, read in FormShow and written in
// FormClose.
const QString sezioneDitta = u"Ditta Emittente"_s;
}  // namespace

DocumentWindow::DocumentWindow(const DocumentKind& kind, QWidget* owner)
    : Form(owner, kind.objectName), kind_(kind) {
    setPlacement(Placement::Maximised);
    setWindowTitle(kind_.caption);
    resize(1016, 713);
    creaFinestra();
    applicaStile();
    // The controls bound here must already exist, so this runs after creaFinestra.
    dichiaraArchivio();
    collegaCampi();
    ordinaTabulazione();
    collegaImporti();
    collegaComandi();
    impostaSuggerimenti();
    registraCliente();
    archive->applyMaxLengths();
}

DocumentWindow::~DocumentWindow() = default;

void DocumentWindow::dichiaraArchivio() {
    using R = TDocumentoRec;
    // Bindings go in this order: header and party fields, the 30 descriptions, the 30 prices, then
    // the totals and the flag.
    std::vector<FieldBinding> campi = {
        bind(&R::NumRic, txtNumRic),           bind(&R::Data, txtData),
        bind(&R::Ditta, txtDitta),             bind(&R::ViaDitta, txtViaDitta),
        bind(&R::CapDitta, txtCapDitta),       bind(&R::CittaDitta, txtCittaDitta),
        bind(&R::ProvDitta, txtProvDitta),     bind(&R::IvaDitta, txtIvaDitta),
        bind(&R::CodFiscDitta, txtCodFiscDitta), bind(&R::Libero01, txtLibero01),
        bind(&R::Libero02, txtLibero02),       bind(&R::Cliente, txtCliente),
        bind(&R::ViaCliente, txtViaCliente),   bind(&R::CapCliente, txtCapCliente),
        bind(&R::CittaCliente, txtCittaCliente), bind(&R::ProvCliente, txtProvCliente),
        bind(&R::IvaCliente, txtIvaCliente),   bind(&R::CodFiscCliente, txtCodFiscCliente),
        bind(&R::Riferimenti, txtRiferimenti), bind(&R::Pagamento, txtPagamento),
        bind(&R::Banca, txtBanca),             bind(&R::Note, txtNote),
    };
    const std::array<ShortStr<55> R::*, 30> descrizioni = {
        &R::Desc01, &R::Desc02, &R::Desc03, &R::Desc04, &R::Desc05, &R::Desc06, &R::Desc07, &R::Desc08,
        &R::Desc09, &R::Desc10, &R::Desc11, &R::Desc12, &R::Desc13, &R::Desc14, &R::Desc15, &R::Desc16,
        &R::Desc17, &R::Desc18, &R::Desc19, &R::Desc20, &R::Desc21, &R::Desc22, &R::Desc23, &R::Desc24,
        &R::Desc25, &R::Desc26, &R::Desc27, &R::Desc28, &R::Desc29, &R::Desc30};
    const std::array<ShortStr<10> R::*, 30> prezzi = {
        &R::Prezzo01, &R::Prezzo02, &R::Prezzo03, &R::Prezzo04, &R::Prezzo05, &R::Prezzo06, &R::Prezzo07,
        &R::Prezzo08, &R::Prezzo09, &R::Prezzo10, &R::Prezzo11, &R::Prezzo12, &R::Prezzo13, &R::Prezzo14,
        &R::Prezzo15, &R::Prezzo16, &R::Prezzo17, &R::Prezzo18, &R::Prezzo19, &R::Prezzo20, &R::Prezzo21,
        &R::Prezzo22, &R::Prezzo23, &R::Prezzo24, &R::Prezzo25, &R::Prezzo26, &R::Prezzo27, &R::Prezzo28,
        &R::Prezzo29, &R::Prezzo30};
    // Row n of the record goes to row n of the window: i = 6 binds Desc07 to txtDesc[6], and later
    // Prezzo07 to txtPrezzo[6].
    for (size_t i = 0; i < 30; ++i) campi.push_back(bind(descrizioni[i], txtDesc[i]));
    for (size_t i = 0; i < 30; ++i) campi.push_back(bind(prezzi[i], txtPrezzo[i]));
    campi.insert(campi.end(), {bind(&R::TotCorrispettivi, txtTotCorrispettivi), bind(&R::Acconti, txtAcconti),
                               bind(&R::Tassa, txtTassa), bind(&R::Totale, txtTotale),
                               bindFlag(&R::Saldata, chkSaldata)});

    // Failures to reach the file on First and on Save are shown as warnings.
    ArchiveTexts testi{.accessErrorKinds = {{ArchiveCommand::First, ui::Box::Warning},
                                            {ArchiveCommand::Save, ui::Box::Warning}}};
    // The file path is read from lblFile and trimmed at each call, so the archive always uses the
    // path shown in the window at that moment.
    archive = std::make_unique<RecordArchive<TDocumentoRec>>(
        lblPosizione, [this] { return Trim(lblFile->text()); }, std::move(campi), std::move(testi));
    archive->firstField = txtCliente;
    // A new document starts with the issuer and the terms of the one before, or of the settings.
    for (const auto& [chiave, controllo] : chiaviDitta()) archive->keptOnClear.push_back(controllo);
    // Runs for each new blank record: advance payments set to zero, the first page of rows in
    // view, and both province combos left unselected.
    archive->setDefaults = [this] {
        txtAcconti->setText(u"0,00"_s);
        pagine_->setCurrentWidget(grpPage01);
        deselectItem(txtProvDitta);
        deselectItem(txtProvCliente);
    };
}

// The issuer and the document's defaults, each key of the settings with the control it fills.
std::vector<std::pair<QString, QWidget*>> DocumentWindow::chiaviDitta() const {
    // A pair added here is read on show, written on close and kept across clears, so its control
    // keeps its value from one new document to the next.
    return {{u"Nome"_s, txtDitta},
            {u"Indirizzo"_s, txtViaDitta},
            {u"CAP"_s, txtCapDitta},
            {u"Comune"_s, txtCittaDitta},
            {u"Provincia"_s, txtProvDitta},
            {u"Partita IVA"_s, txtIvaDitta},
            {u"Codice Fiscale"_s, txtCodFiscDitta},
            {u"Campo Libero 1"_s, txtLibero01},
            {u"Campo Libero 2"_s, txtLibero02},
            {u"Tassa"_s, txtTassa},
            {u"Pagamento"_s, txtPagamento},
            {u"Banca"_s, txtBanca}};
}

void DocumentWindow::LeggiDittaEmittente() {
    const IniFile ini(mainSettingsFile());
    for (const auto& [chiave, controllo] : chiaviDitta()) setControlText(controllo, ini.readString(sezioneDitta, chiave));
}

// A write that throws ends the loop with an error box and a false result. FormClose ignores that
// result and closes anyway.
bool DocumentWindow::SalvaDittaEmittente() {
    IniFile ini(mainSettingsFile());
    try {
        for (const auto& [chiave, controllo] : chiaviDitta())
            ini.writeString(sezioneDitta, chiave, Trim(controlText(controllo)));
    } catch (const FileError&) {
        ui::error(AvvisoScrittura(u"Attenzione: il sistema non permette di salvare i dati della Ditta emittente."_s));
        return false;
    }
    return true;
}

void DocumentWindow::FormShow() {
    // The issuer is read before the clear; since its controls are kept on clear, the blank
    // document starts with them filled in.
    LeggiDittaEmittente();
    PulisciScheda();
}

void DocumentWindow::FormClose() {
    SalvaDittaEmittente();
    // The start window, when there is one, is shown again before this one hides.
    if (frmAvvio) frmAvvio->Show();
    Hide();
}

void DocumentWindow::PulisciScheda() { archive->clear(); }

void DocumentWindow::cmdNuovoClick() {
    const Numerazione numerazione = readNumbering(numberingSection(kind_.key));
    lblInizio->setText(numerazione.inizio);
    lblSolare->setText(numerazione.annoSolare);
    // An empty starting number in the settings counts as 1.
    if (Trim(lblInizio->text()).isEmpty()) lblInizio->setText(u"1"_s);
    qint64 documenti = 0;
    // The count comes before the clear, so a file that can't be read leaves the current document
    // on screen untouched.
    try {
        documenti = archive->count();
    } catch (const FileError&) {
        ui::error(ArchiveAccessError());
        return;
    }
    PulisciScheda();
    // The number is made from the start, the calendar-year setting, the records already in the
    // archive and today's date. An empty result leaves the form blank with an error.
    const auto numero = documentNumber({lblInizio->text(), lblSolare->text()}, documenti, today());
    if (!numero) {
        ui::error(ArchiveAccessError());
        return;
    }
    txtNumRic->setText(*numero);
    txtData->setText(FormatoData(today()));
    txtCliente->setFocus(Qt::OtherFocusReason);
}

// The totals are computed first, so a refused save still shows them up to date.
void DocumentWindow::cmdSalvaClick() {
    cmdCalcolaClick();
    archive->save(controlliSalvataggio());
}

// The checks are listed in this order: client name, number, date given, then date valid. A date
// that does not exist, such as 31/02, is refused even though the field is filled.
std::vector<SaveCheck> DocumentWindow::controlliSalvataggio() const {
    using ui::Box;
    return {
        {isBlank(txtCliente), Box::Warning,
         u"Attenzione: per salvare la scheda è necessario indicare il nome o la ragione sociale del Cliente."_s,
         txtCliente},
        {isBlank(txtNumRic), Box::Warning, kind_.missingNumber, txtNumRic},
        {isBlank(txtData), Box::Warning, kind_.missingDate, txtData},
        {[this] { return !DataValida(txtData->text()); }, Box::Warning,
         u"Attenzione: la data indicata non esiste."_s + ACapo() +
             u"Per poter salvare la scheda è necessario indicare una data valida nel formato gg/mm/anno."_s,
         txtData},
    };
}

void DocumentWindow::cmdPrimoClick() { archive->first(); }
void DocumentWindow::cmdIndietroClick() { archive->previous(); }
void DocumentWindow::cmdAvantiClick() { archive->next(); }
void DocumentWindow::cmdUltimoClick() { archive->last(); }
void DocumentWindow::cmdEsciClick() { Close(); }

// Every price text, empty ones included, goes to CalcolaTotali in row order together with the
// advance and the tax. The advance and tax fields are overwritten with what it returns for them.
void DocumentWindow::cmdCalcolaClick() {
    QStringList prezzi;
    for (const QLineEdit* p : txtPrezzo) prezzi << p->text();
    const TotaliDocumento t = CalcolaTotali(prezzi, txtAcconti->text(), txtTassa->text());
    txtAcconti->setText(t.acconti);
    txtTotCorrispettivi->setText(t.totCorrispettivi);
    txtTassa->setText(t.tassa);
    txtTotale->setText(t.totale);
}

// The dialog learns which numbering section to edit from lblMemory. It is set to the kind's key,
// the same key cmdNuovoClick reads.
void DocumentWindow::cmdNumerazioneClick() {
    TfrmNumerazione dlg(this);
    dlg.lblMemory->setText(kind_.key);
    dlg.setWindowTitle(kind_.numberingCaption);
    dlg.ShowModal();
}

void DocumentWindow::btnLogoClick() {
    TfrmLogo dlg(this);
    dlg.ShowModal();
}

void DocumentWindow::cmdGuidaClick() { showHelp(this, titoloGuida(), testoGuida()); }

void DocumentWindow::btnCancDittaClick() {
    // Clears only the issuer's identity; tax, payment and bank, also kept in the settings, keep
    // their values.
    for (QWidget* c : std::initializer_list<QWidget*>{txtDitta, txtViaDitta, txtCapDitta, txtCittaDitta, txtProvDitta,
                                                      txtIvaDitta, txtCodFiscDitta, txtLibero01, txtLibero02})
        setControlText(c, QString());
    txtDitta->setFocus(Qt::OtherFocusReason);
}

void DocumentWindow::btnIvaDittaClick() { ControllaPartitaIva(this, txtIvaDitta); }
void DocumentWindow::btnCodFiscDittaClick() { ControllaCodice(this, txtCodFiscDitta); }
void DocumentWindow::btnIvaClienteClick() { ControllaPartitaIva(this, txtIvaCliente); }
void DocumentWindow::btnCodFiscClienteClick() { ControllaCodice(this, txtCodFiscCliente); }

// The kind's key in lblMemory is the key under which registraCliente is listening, so a picked
// member lands in this window.
void DocumentWindow::impDatiClienteClick() {
    TfrmTrovaAnagrafica dlg(this);
    dlg.lblMemory->setText(kind_.key);
    dlg.ShowModal();
}

void DocumentWindow::impOggiClick() { txtData->setText(FormatoData(today())); }

// Pages

void DocumentWindow::mostraPagina(QWidget* pagina, QLineEdit* focus) {
    // The page must be shown before the focus moves, since a control on a hidden page can't take
    // focus.
    pagine_->setCurrentWidget(pagina);
    focus->setFocus(Qt::OtherFocusReason);
}

// Each page holds ten rows: page 2 starts at txtDesc[10] (row 11) and page 3 at txtDesc[20] (row
// 21).
void DocumentWindow::imgAvanti_AClick() { mostraPagina(grpPage02, txtDesc[10]); }
void DocumentWindow::imgAvanti_BClick() { mostraPagina(grpPage03, txtDesc[20]); }
void DocumentWindow::imgIndietro_BClick() { mostraPagina(grpPage01, txtDesc[0]); }
void DocumentWindow::imgIndietro_CClick() { mostraPagina(grpPage02, txtDesc[10]); }

// The member picker writes the client's data into the window under the kind's key; the window
// may be gone by then (the program is closing), and then nothing is written.
void DocumentWindow::registraCliente() {
    registerMemberPick(kind_.key, [w = QPointer<DocumentWindow>(this)](const TIscrittoRec& r, qint64) {
        if (w) w->mostraCliente(r);
    });
}

// The client fields take the member's residence data. The province goes through setControlText
// because it is a combo, not a line edit.
void DocumentWindow::mostraCliente(const TIscrittoRec& r) {
    txtCliente->setText(campo(r.Tesserato));
    txtViaCliente->setText(campo(r.IndirizzoRes));
    txtCapCliente->setText(campo(r.CapRes));
    txtCittaCliente->setText(campo(r.ComuneRes));
    setControlText(txtProvCliente, campo(r.ProvRes));
    txtCodFiscCliente->setText(campo(r.CodFisc));
    txtIvaCliente->setText(campo(r.PartitaIva));
}

// Both texts are built once on first call and shared by every document window, whatever its kind.
const QString& DocumentWindow::titoloGuida() {
    static const QString t = u"Applicazioni Emissione Preventivi ed Emissione Ricevute."_s;
    return t;
}

const QString& DocumentWindow::testoGuida() {
    static const QString t = helpText({
        u"Con l'applicazione Emissione Preventivi di Gestione Quorvale Pro 3.0 è possibile comunicare al Cliente "
        u"i costi da sostenere prima che si iscriva a un corso o acquisti articoli sportivi. All'occorrenza, un "
        u"preventivo può diventare una ricevuta importandone i dati nell'applicazione Emissione Ricevute."_s,
        u"L'applicazione Emissione Ricevute permette di rilasciare ai Clienti le ricevute dei servizi e dei "
        u"prodotti venduti, stampate in duplice copia su un foglio A4 oppure salvate come file PDF."_s,
        u"I dati del Cliente possono essere importati dall'archivio degli Iscritti con il pulsante a forma di "
        u"freccia verde posto a destra del nome del Cliente."_s,
        u"Le righe dei prodotti e dei servizi possono essere importate dal tariffario con i pulsanti posti a "
        u"destra di ciascuna riga."_s,
        u"Le ricevute sono pensate per prodotti e servizi esenti da IVA: di esse sono disponibili i grafici "
        u"mensili degli incassi e i riepiloghi annuali, trimestrali e mensili. In calce a ogni ricevuta viene "
        u"stampata la dicitura di esenzione."_s,
        u"Sui documenti è possibile stampare un logo personalizzato e far partire la numerazione automatica da un "
        u"numero a scelta. I campi Acconti e Imposta di bollo servono a sottrarre gli acconti già versati e ad "
        u"aggiungere l'imposta di bollo, dovuta sulle ricevute di importo superiore alla soglia di legge; sulla "
        u"copia del Cliente è riservato lo spazio per la marca da bollo. Il totale viene calcolato "
        u"automaticamente: gli importi si indicano in euro con un massimo di quattro decimali e il totale è "
        u"arrotondato al centesimo."_s,
        u"I dati della Ditta emittente vengono salvati automaticamente alla chiusura della schermata e riproposti "
        u"alla successiva apertura."_s,
        u"Per emettere un documento premere Nuovo, compilare i campi e premere Salva; per correggerlo, "
        u"richiamarlo dall'archivio, apportare le modifiche e premere di nuovo Salva. Il numero proposto conta i "
        u"documenti già presenti in archivio a partire da 1; con il comando di impostazione della numerazione è "
        u"possibile partire da un numero più alto."_s,
        u"La numerazione è progressiva e può essere seguita dall'anno di emissione (1/2016, 2/2016 e, l'anno "
        u"successivo, 1/2017)."_s,
        u"Del Cliente è necessario indicare la partita IVA oppure il codice fiscale; è possibile indicarli "
        u"entrambi."_s,
        u"La casella Saldata delle ricevute permette di ottenere l'elenco delle ricevute non saldate; la casella "
        u"In sospeso dei preventivi permette di ottenere l'elenco dei preventivi in sospeso."_s,
        u"La ricerca consente di combinare più criteri contemporaneamente. Delle ricevute sono disponibili i "
        u"riepiloghi mensile, trimestrale e annuale (pulsanti M, T e A). Ogni documento può essere visualizzato "
        u"in anteprima, stampato in duplice copia su un foglio A4 o salvato in formato PDF, e l'intero archivio "
        u"può essere esportato in un file di Microsoft Excel."_s,
        u"Le statistiche delle ricevute mostrano i grafici mensili degli incassi di un anno solare, a torta oppure "
        u"a barre tridimensionali, con i totali arrotondati all'euro."_s,
    });
    return t;
}
