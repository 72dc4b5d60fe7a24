/*
 * Manages the members archive: one card per member, stored through a RecordArchive that binds
 * record fields to the window's controls and drives new, save and browse. The card is split into
 * stacked sections: two data panels and five summary panels, each with a button and an icon. Each
 * summary panel takes a tax code and a date range inside one year and opens its summary window.
 * Around the archive the window handles the member photo file named by record number, the IMC
 * calculator, e-mail drafts and attached files. The constructor's steps depend on each other, so
 * their order must stay as it is.
 */
#include "members/frmiscritti.h"

#include "shell/controllacodice.h"
#include "common/archivelayout.h"
#include "common/email.h"
#include "core/folder.h"
#include "core/routines.h"
#include "members/foto.h"
#include "members/frmimc.h"
#include "members/riepiloghi.h"
#include "platform/controls.h"
#include "platform/dialogs.h"
#include "shell/frmallegacartella.h"
#include "shell/frmavvio.h"
#include "shell/frmcalendario.h"
#include "shell/frmguida.h"
#include "shell/frmzoom.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QStyle>
#include <QToolButton>

// Read by other windows, such as the IMC calculator, which checks it for null before writing into
// txtImc.
TfrmIscritti* frmIscritti = nullptr;

using namespace Qt::StringLiterals;

namespace {
using ui::Box;

const QString& erroreFoto() {
    // Built on first use and kept; ACapo puts the advice about folder permissions on a second
    // line.
    static const QString t = QStringLiteral("Attenzione: non è stato possibile salvare la foto dell'iscritto.") +
                             ACapo() +
                             QStringLiteral("Accertarsi di possedere i privilegi di scrittura nella cartella di "
                                            "installazione del programma.");
    return t;
}
}  // namespace

TfrmIscritti::TfrmIscritti(QWidget* owner) : Form(owner, QStringLiteral("frmIscritti")) {
    setPlacement(Placement::Maximised);
    setWindowTitle(QStringLiteral(" Gestione Quorvale Pro 3.0 - Archivio Iscritti"));
    resize(1016, 713);
    // Must run before creaFinestra: the summaries refer to controls that the layout creates from
    // them.
    dichiaraRiepiloghi();
    creaFinestra();
    applicaStile();
    // Runs after the window is built, because it copies the pointers of buttons, icons and panels
    // and connects to pannelli_.
    dichiaraSezioni();
    // Needs the controls to exist; collegaCampi then walks the archive's bindings, so it must come
    // later.
    dichiaraArchivio();
    collegaCampi();
    collegaComandi();
    impostaSuggerimenti();
    // Last, because it applies the archive's length limits and needs the blank photo set before
    // mostraFoto.
    FormCreate();
}

void TfrmIscritti::dichiaraRiepiloghi() {
    // The panels name the window's own controls, which the layout then creates.
    std::vector<Riepilogo>{
        {u"Abb"_s, u"Abbonamenti"_s, u"ABBONAMENTI SOTTOSCRITTI"_s, panAbbonamenti, titAbbonamenti, txtCodFiscAbb,
         txtDataInizioAbb, txtDataFineAbb, impCodFiscAbb, impDataInizioAbb, impDataFineAbb, btnVisualizzaAbb,
         u"iscritti_abbonamenti_inizio"_s, u"iscritti_abbonamenti_fine"_s,
         u"Visualizza il riepilogo degli abbonamenti sottoscritti nell'intervallo di tempo selezionato."_s,
         MostraRiepilogo<TfrmRiepAbbonamenti>},
        {u"Ing"_s, u"Ingressi"_s, u"INGRESSI EFFETTUATI"_s, panIngressi, titIngressi, txtCodFiscIng,
         txtDataInizioIng, txtDataFineIng, impCodFiscIng, impDataInizioIng, impDataFineIng, btnVisualizzaIng,
         u"iscritti_ingressi_inizio"_s, u"iscritti_ingressi_fine"_s,
         u"Visualizza il riepilogo degli ingressi effettuati nell'intervallo di tempo selezionato."_s,
         MostraRiepilogo<TfrmRiepIngressi>},
        {u"Sca"_s, u"Scadenze"_s, u"SCADENZE E APPUNTAMENTI"_s, panScadenze, titScadenze, txtCodFiscSca,
         txtDataInizioSca, txtDataFineSca, impCodFiscSca, impDataInizioSca, impDataFineSca, btnVisualizzaSca,
         u"iscritti_scadenze_inizio"_s, u"iscritti_scadenze_fine"_s,
         u"Visualizza il riepilogo delle scadenze e degli appuntamenti relativo all'intervallo di tempo "
         u"selezionato."_s,
         MostraRiepilogo<TfrmRiepScadenze>},
        {u"Cor"_s, u"Corsi"_s, u"CORSI FREQUENTATI"_s, panCorsi, titCorsi, txtCodFiscCor, txtDataInizioCor,
         txtDataFineCor, impCodFiscCor, impDataInizioCor, impDataFineCor, btnVisualizzaCor,
         u"iscritti_corsi_inizio"_s, u"iscritti_corsi_fine"_s,
         u"Visualizza il riepilogo dei corsi frequentati nell'intervallo di tempo selezionato."_s,
         MostraRiepilogo<TfrmRiepCorsi>},
        {u"All"_s, u"Allenamenti"_s, u"SCHEDE ALLENAMENTO"_s, panAllenamenti, titAllenamenti, txtCodFiscAll,
         txtDataInizioAll, txtDataFineAll, impCodFiscAll, impDataInizioAll, impDataFineAll, btnVisualizzaAll,
         u"iscritti_allenamenti_inizio"_s, u"iscritti_allenamenti_fine"_s,
         u"Visualizza il riepilogo delle schede di allenamento relativo all'intervallo di tempo selezionato."_s,
         MostraRiepilogo<TfrmRiepAllenamenti>},
    }.swap(riepiloghi_);
}

void TfrmIscritti::dichiaraSezioni() {
    // The two data sections have no summary dates (null start and end). The member data section
    // has an empty link word, so its title never takes the member's name.
    sezioni_ = {
        {btnAnagrafica, icoAnagrafica, panAnagrafica, titAnagrafica, u"DATI ANAGRAFICI"_s, {}, txtTesserato, nullptr,
         nullptr},
        {btnAntropometria, icoAntropometria, panAntropometria, titAntropometria,
         u"DATI ANTROPOMETRICI E ANAMNESTICI"_s, u" di "_s, txtTaglia, nullptr, nullptr},
    };
    // Link words, buttons and icons follow the order of riepiloghi_: subscriptions, entries,
    // deadlines, courses, training.
    const QString legami[] = {u" da "_s, u" da "_s, u" di "_s, u" da "_s, u" di "_s};
    QPushButton* bottoni[] = {btnAbbonamenti, btnIngressi, btnScadenze, btnCorsi, btnAllenamenti};
    QToolButton* icone[] = {icoAbbonamenti, icoIngressi, icoScadenze, icoCorsi, icoAllenamenti};
    // Assumes riepiloghi_ has exactly five entries, one for each slot of the three arrays above.
    for (size_t i = 0; i < riepiloghi_.size(); ++i) {
        const Riepilogo& r = riepiloghi_[i];
        // Summary sections go to sezioni_ indices 2 to 6, the indices the section button handlers
        // use.
        sezioni_.push_back({bottoni[i], icone[i], r.pan, r.tit, r.titolo, legami[i], r.codFisc, r.inizio, r.fine});
    }

    // The button of the section on screen stands out, whoever brought the section forward.
    auto evidenzia = [this] {
        for (const Sezione& s : sezioni_) {
            s.btn->setProperty("attiva", s.pan == pannelli_->currentWidget());
            // Polishing again makes the stylesheet pick up the changed "attiva" property at once.
            s.btn->style()->polish(s.btn);
        }
    };
    connect(pannelli_, &QStackedWidget::currentChanged, this, evidenzia);
    // Called once here, so the first panel's button is marked before any change of panel.
    evidenzia();
}

void TfrmIscritti::dichiaraArchivio() {
    // lblPosizione shows the current record number, and IscrittiFile gives the path of the members
    // file.
    archive = std::make_unique<RecordArchive<TIscrittoRec>>(
        lblPosizione, &IscrittiFile,
        std::vector<FieldBinding>{
            bind(&TIscrittoRec::Tesserato, txtTesserato),
            bind(&TIscrittoRec::Attivita, txtAttivita),
            bind(&TIscrittoRec::NumTessera, txtNumTessera),
            bind(&TIscrittoRec::DataRil, txtDataRil),
            bind(&TIscrittoRec::DataScade, txtDataScade),
            bind(&TIscrittoRec::DataNasc, txtDataNasc),
            bind(&TIscrittoRec::ComuneNasc, txtComuneNasc),
            bind(&TIscrittoRec::ProvNasc, txtProvNasc),
            bind(&TIscrittoRec::Sesso, txtSesso),
            bind(&TIscrittoRec::ComuneRes, txtComuneRes),
            bind(&TIscrittoRec::ProvRes, txtProvRes),
            bind(&TIscrittoRec::CapRes, txtCapRes),
            bind(&TIscrittoRec::IndirizzoRes, txtIndirizzoRes),
            bind(&TIscrittoRec::Preavviso, txtPreavviso),
            bind(&TIscrittoRec::Documento, txtDocumento),
            bind(&TIscrittoRec::TelCasa, txtTelCasa),
            bind(&TIscrittoRec::TelUff, txtTelUff),
            bind(&TIscrittoRec::TelCel, txtTelCel),
            bind(&TIscrittoRec::Fax, txtFax),
            bind(&TIscrittoRec::Recapito, txtRecapito),
            bind(&TIscrittoRec::Email, txtEmail),
            bind(&TIscrittoRec::CodFisc, txtCodFisc),
            bind(&TIscrittoRec::PartitaIva, txtPartitaIva),
            bind(&TIscrittoRec::Professione, txtProfessione),
            bind(&TIscrittoRec::Pagamenti, txtPagamenti),
            bind(&TIscrittoRec::Note, txtNote),
            bind(&TIscrittoRec::Taglia, txtTaglia),
            bind(&TIscrittoRec::Girovita, txtGirovita),
            bind(&TIscrittoRec::Fianchi, txtFianchi),
            bind(&TIscrittoRec::Frequenza, txtFrequenza),
            bind(&TIscrittoRec::Torace, txtTorace),
            bind(&TIscrittoRec::Addome, txtAddome),
            bind(&TIscrittoRec::Acutezza, txtAcutezza),
            bind(&TIscrittoRec::Braccio, txtBraccio),
            bind(&TIscrittoRec::Avambraccio, txtAvambraccio),
            bind(&TIscrittoRec::Patologie, txtPatologie),
            bind(&TIscrittoRec::Polso, txtPolso),
            bind(&TIscrittoRec::Coscia, txtCoscia),
            bind(&TIscrittoRec::Medico, txtMedico),
            bind(&TIscrittoRec::Polpaccio, txtPolpaccio),
            bind(&TIscrittoRec::Gruppo, txtGruppo),
            bind(&TIscrittoRec::Terapie, txtTerapie),
            bind(&TIscrittoRec::Raccomandazioni, txtRaccomandazioni),
            bind(&TIscrittoRec::Dieta, txtDieta),
            bind(&TIscrittoRec::Peso, txtPeso),
            bind(&TIscrittoRec::Statura, txtStatura),
            bind(&TIscrittoRec::Imc, txtImc),
            bindFlag(&TIscrittoRec::Annullata, chkAnnullata),
            bind(&TIscrittoRec::File01, lblFile01),
            bind(&TIscrittoRec::File02, lblFile02),
            bind(&TIscrittoRec::File03, lblFile03),
            bind(&TIscrittoRec::Desc01, lblDesc01),
            bind(&TIscrittoRec::Desc02, lblDesc02),
            bind(&TIscrittoRec::Desc03, lblDesc03),
        },
        ArchiveTexts{});
    // Presumably the field that gets the focus on a new or shown card; the member's name.
    archive->firstField = txtTesserato;
    // Presets for a new card: today's release date, zero days of notice, the member data section,
    // the blank photo and no photo change to save.
    archive->setDefaults = [this] {
        txtDataRil->setText(FormatoData(today()));
        txtPreavviso->setText(u"0"_s);
        mostraSezione(sezioni_.front());
        mostraFoto({});
        fotoCambiata_ = false;
    };
    // Each record shown loads its own photo, and each save then writes the photo only if it
    // changed.
    archive->afterShow = [this] { CaricaFoto(); };
    archive->afterSave = [this] { SalvaFoto(); };

}

// What the window does once, when the program starts.
void TfrmIscritti::FormCreate() {
    // Summary tax code fields are not bound to the record, so they get their limit of 16
    // separately.
    archive->applyMaxLengths();
    for (const Riepilogo& r : riepiloghi_) r.codFisc->setMaxLength(16);
    // imgBianco must hold the blank picture before mostraFoto uses it for a null image.
    imgBianco->setPixmap(FotoVuota());
    mostraFoto({});
}

TfrmIscritti::~TfrmIscritti() = default;

void TfrmIscritti::collegaCampi() {
    // The first chain stops at the release date. The second wraps back to the name and the third
    // wraps to Taglia. The expiry date is in no chain.
    setEnterChain({txtTesserato, txtAttivita, txtNumTessera, txtDataRil});
    setEnterChain({txtDataNasc, txtComuneNasc, txtProvNasc, txtSesso, txtComuneRes, txtProvRes, txtCapRes,
                   txtIndirizzoRes, txtPreavviso, txtDocumento, txtTelCasa, txtTelUff, txtTelCel, txtFax, txtRecapito,
                   txtEmail, txtCodFisc, txtPartitaIva, txtProfessione, txtPagamenti, txtNote, txtTesserato});
    setEnterChain({txtTaglia, txtGirovita, txtFianchi, txtFrequenza, txtTorace, txtAddome, txtAcutezza, txtBraccio,
                   txtAvambraccio, txtPatologie, txtPolso, txtCoscia, txtMedico, txtPolpaccio, txtGruppo, txtTerapie,
                   txtRaccomandazioni, txtDieta, txtPeso, txtStatura, txtImc, txtTaglia});
    // Days of notice, VAT number, weight and height accept digits only.
    for (QWidget* w : {txtPreavviso, txtPartitaIva, txtPeso, txtStatura}) FiltroCifre(w);
    makeCodeField(txtCodFisc);
    makeEmailField(txtEmail);
    // The dates come only from the date picker, which writes into them by their keys.
    auto dataDaCalendario = [this](QLineEdit* data, const QString& chiave) {
        // The key registers the field as a picker target; the callback opens the picker for that
        // same key.
        TfrmCalendario::addTarget(chiave, data);
        makeDateEdit(data, [this, chiave] { TfrmCalendario::pick(this, chiave); });
    };
    dataDaCalendario(txtDataRil, u"iscritti_dataril"_s);
    dataDaCalendario(txtDataScade, u"iscritti_datascade"_s);
    for (const Riepilogo& r : riepiloghi_) {
        // In each summary, Enter goes from the tax code to the start date.
        setEnterNext(r.codFisc, r.inizio);
        makeCodeField(r.codFisc);
        dataDaCalendario(r.inizio, r.chiaveInizio);
        dataDaCalendario(r.fine, r.chiaveFine);
    }
    // Registered under "iscritti", the same key cmdFileClick uses to open the attachment dialog.
    TfrmAllegaCartella::addOwner(u"iscritti"_s, this);
    // Every field shows its highlight while it has the focus.
    std::vector<QWidget*> campi;
    for (const auto& b : archive->bindings())
        if (b.control->objectName().startsWith(u"txt")) campi.push_back(b.control);
    for (const Riepilogo& r : riepiloghi_) campi.insert(campi.end(), {r.codFisc, r.inizio, r.fine});
    for (QWidget* c : campi) makeHighlight(c, u"eff"_s + c->objectName().mid(3));

    connect(txtTesserato, &QLineEdit::textChanged, this, &TfrmIscritti::txtTesseratoChange);
    connect(txtCodFisc, &QLineEdit::textChanged, this, &TfrmIscritti::txtCodFiscChange);
}

void TfrmIscritti::collegaComandi() {
    // Connects a button's click to a member handler of this window.
    auto on = [this](QAbstractButton* b, void (TfrmIscritti::*handler)()) {
        connect(b, &QAbstractButton::clicked, this, handler);
    };
    on(cmdNuovo, &TfrmIscritti::cmdNuovoClick);
    on(cmdSalva, &TfrmIscritti::cmdSalvaClick);
    on(cmdPrimo, &TfrmIscritti::cmdPrimoClick);
    on(cmdIndietro, &TfrmIscritti::cmdIndietroClick);
    on(cmdAvanti, &TfrmIscritti::cmdAvantiClick);
    on(cmdUltimo, &TfrmIscritti::cmdUltimoClick);
    on(cmdEsci, &TfrmIscritti::cmdEsciClick);
    on(cmdTrova, &TfrmIscritti::cmdTrovaClick);
    on(cmdStampa, &TfrmIscritti::cmdStampaClick);
    on(cmdAnteprima, &TfrmIscritti::cmdAnteprimaClick);
    on(cmdScadenze, &TfrmIscritti::cmdScadenzeClick);
    on(cmdEsporta, &TfrmIscritti::cmdEsportaClick);
    on(cmdEmail, &TfrmIscritti::cmdEmailClick);
    on(btnEmail, &TfrmIscritti::btnEmailClick);
    on(btnCalcolaImc, &TfrmIscritti::btnCalcolaImcClick);
    on(btnSfoglia, &TfrmIscritti::btnSfogliaClick);
    on(btnCancFoto, &TfrmIscritti::btnCancFotoClick);
    on(btnZoom, &TfrmIscritti::btnZoomClick);
    on(cmdFile, &TfrmIscritti::cmdFileClick);
    on(cmdGuida, &TfrmIscritti::cmdGuidaClick);
    on(cmdCodFisc, &TfrmIscritti::cmdCodFiscClick);
    on(cmdPartitaIva, &TfrmIscritti::cmdPartitaIvaClick);
    const std::pair<QAbstractButton*, void (TfrmIscritti::*)()> sezioni[] = {
        {btnAnagrafica, &TfrmIscritti::btnAnagraficaClick},       {icoAnagrafica, &TfrmIscritti::btnAnagraficaClick},
        {btnAntropometria, &TfrmIscritti::btnAntropometriaClick}, {icoAntropometria, &TfrmIscritti::btnAntropometriaClick},
        {btnAbbonamenti, &TfrmIscritti::btnAbbonamentiClick},     {icoAbbonamenti, &TfrmIscritti::btnAbbonamentiClick},
        {btnIngressi, &TfrmIscritti::btnIngressiClick},           {icoIngressi, &TfrmIscritti::btnIngressiClick},
        {btnScadenze, &TfrmIscritti::btnScadenzeClick},           {icoScadenze, &TfrmIscritti::btnScadenzeClick},
        {btnCorsi, &TfrmIscritti::btnCorsiClick},                 {icoCorsi, &TfrmIscritti::btnCorsiClick},
        {btnAllenamenti, &TfrmIscritti::btnAllenamentiClick},     {icoAllenamenti, &TfrmIscritti::btnAllenamentiClick},
    };
    // Each section button and its icon share one handler.
    for (auto [b, handler] : sezioni) on(b, handler);
    for (const Riepilogo& r : riepiloghi_) {
        // The suffix and widget pointers are copied into each lambda, so each connection acts on
        // its own summary.
        connect(r.visualizza, &QPushButton::clicked, this, [this, s = r.suffisso] { btnVisualizzaClick(s); });
        connect(r.impCodFisc, &QToolButton::clicked, this, [this, e = r.codFisc] { ControllaCodice(this, e); });
        // These keys are the ones collegaCampi registered with the picker, so the chosen date
        // lands in the right field.
        connect(r.impInizio, &QToolButton::clicked, this, [this, k = r.chiaveInizio] { TfrmCalendario::pick(this, k); });
        connect(r.impFine, &QToolButton::clicked, this, [this, k = r.chiaveFine] { TfrmCalendario::pick(this, k); });
    }
}

void TfrmIscritti::impostaSuggerimenti() {
    const std::pair<QWidget*, QString> hints[] = {
        {cmdNuovo, u"Predispone la schermata per l'inserimento di una nuova scheda."_s},
        {cmdScadenze, u"Visualizza l'elenco delle tessere in attesa di rinnovo."_s},
        {cmdGuida, u"Visualizza la pagina della guida sensibile al contesto."_s},
        {btnSfoglia, u"Carica la foto dell'iscritto."_s},
        {btnZoom, u"Visualizza la foto a tutto schermo."_s},
        {btnCancFoto, u"Cancella la foto corrente."_s},
        {btnAnagrafica, u"Visualizza i dati anagrafici."_s},
        {icoAnagrafica, u"Visualizza i dati anagrafici."_s},
        {btnAntropometria, u"Visualizza i dati antropometrici e anamnestici."_s},
        {icoAntropometria, u"Visualizza i dati antropometrici e anamnestici."_s},
        {btnAbbonamenti, u"Visualizza gli abbonamenti sottoscritti in un anno solare."_s},
        {icoAbbonamenti, u"Visualizza gli abbonamenti sottoscritti in un anno solare."_s},
        {btnIngressi, u"Visualizza gli ingressi in quorvale registrati in un anno solare."_s},
        {icoIngressi, u"Visualizza gli ingressi in quorvale registrati in un anno solare."_s},
        {btnScadenze, u"Visualizza le scadenze e gli appuntamenti registrati in un anno solare."_s},
        {icoScadenze, u"Visualizza le scadenze e gli appuntamenti registrati in un anno solare."_s},
        {btnCorsi, u"Visualizza i corsi frequentati in un anno solare."_s},
        {icoCorsi, u"Visualizza i corsi frequentati in un anno solare."_s},
        {btnAllenamenti, u"Visualizza le schede di allenamento utilizzate in un anno solare."_s},
        {icoAllenamenti, u"Visualizza le schede di allenamento utilizzate in un anno solare."_s},
        {cmdCodFisc, u"Controlla il codice fiscale."_s},
        {cmdPartitaIva, u"Controlla il numero di partita IVA."_s},
        {cmdEmail, u"Invia una e-mail all'indirizzo indicato."_s},
        {btnEmail, u"Invia e-mail con avviso scadenza."_s},
        {chkAnnullata, u"Contrassegna la tessera come annullata per escluderla dai risultati di ricerca."_s},
        {btnCalcolaImc, u"Calcola l'indice di massa corporea in base ai valori indicati."_s},
        {txtDataRil, u"Premi un tasto qualsiasi per importare una data dal calendario."_s},
        {txtDataScade, u"Premi un tasto qualsiasi per importare una data dal calendario."_s},
    };
    // Every hint goes to the panInfo panel.
    for (const auto& [w, hint] : hints) setHint(w, panInfo, hint);
    setArchiveCommandHints(panInfo, {cmdSalva, cmdTrova, cmdFile, cmdAnteprima, cmdStampa, cmdPrimo, cmdIndietro,
                                     cmdAvanti, cmdUltimo, cmdEsporta, cmdEsci});
    clearHintOffControls(this, panInfo);
    // Summary controls get their hints from the summary table instead of the list above.
    for (const Riepilogo& r : riepiloghi_) {
        setHint(r.impCodFisc, panInfo, u"Controlla il codice fiscale."_s);
        for (QWidget* d : {r.inizio, r.fine})
            setHint(d, panInfo, u"Premi un tasto qualsiasi per importare una data dal calendario."_s);
        for (QWidget* i : {r.impInizio, r.impFine}) setHint(i, panInfo, u"Importa una data dal calendario."_s);
        setHint(r.visualizza, panInfo, r.hint);
    }
}

// Every visit to the archive starts on an empty new card.
void TfrmIscritti::FormShow() { PulisciScheda(); }

void TfrmIscritti::FormClose() {
    // Brings the start window back when the archive closes, if that window exists.
    if (frmAvvio) frmAvvio->Show();
}

void TfrmIscritti::PulisciScheda() { archive->clear(); }

void TfrmIscritti::cmdNuovoClick() { PulisciScheda(); }
// Each check holds a condition as a callable (the lambda in controlliRiepilogo uses the same
// slot), a box style, a message, a field to focus and a panel to bring forward.
void TfrmIscritti::cmdSalvaClick() { archive->save(controlliSalvataggio()); }
void TfrmIscritti::cmdPrimoClick() { archive->first(); }
void TfrmIscritti::cmdIndietroClick() { archive->previous(); }
void TfrmIscritti::cmdAvantiClick() { archive->next(); }
void TfrmIscritti::cmdUltimoClick() { archive->last(); }
void TfrmIscritti::cmdEsciClick() { Close(); }

void TfrmIscritti::cmdGuidaClick() { showHelp(this, titoloGuida(), testoGuida()); }

// The dialog copies chosen files at once; the names reach the record when the card is saved.
void TfrmIscritti::cmdFileClick() { TfrmAllegaCartella::attachTo(this, u"iscritti"_s); }

void TfrmIscritti::cmdCodFiscClick() { ControllaCodice(this, txtCodFisc); }
void TfrmIscritti::cmdPartitaIvaClick() { ControllaPartitaIva(this, txtPartitaIva); }

std::vector<SaveCheck> TfrmIscritti::controlliSalvataggio() const {
    // The trimmed dates are read once, when the list is built, and only go into the messages.
    const QString ril = Trim(txtDataRil->text()), sca = Trim(txtDataScade->text());
    const QString dataValida =
        ACapo() + u"Per poter salvare la scheda è necessario indicare una data valida nel formato gg/mm/aaaa."_s;
    // Blank fields are listed before date validity, and validity before the order of the two
    // dates. The order check names no field, since neither date alone is wrong.
    return {
        {isBlank(txtTesserato), Box::Warning,
         u"Attenzione: per salvare la scheda è necessario indicare il nome dell'Iscritto."_s, txtTesserato,
         panAnagrafica},
        {isBlank(txtDataRil), Box::Warning,
         u"Attenzione: per salvare la scheda è necessario indicare la data di rilascio del tesserino."_s, txtDataRil,
         panAnagrafica},
        {isBlank(txtDataScade), Box::Warning,
         u"Attenzione: per salvare la scheda è necessario indicare la data di scadenza del tesserino."_s,
         txtDataScade, panAnagrafica},
        {isNotADate(txtDataRil), Box::Plain,
         u"Attenzione: la data di rilascio della tessera "_s + ril + u" non esiste."_s + dataValida, txtDataRil,
         panAnagrafica},
        {isNotADate(txtDataScade), Box::Plain,
         u"Attenzione: la data di scadenza della tessera "_s + sca + u" non esiste."_s + dataValida, txtDataScade,
         panAnagrafica},
        {isLaterThan(txtDataRil, txtDataScade), Box::Plain,
         u"Attenzione: la data di scadenza ("_s + sca + u") non può essere anteriore a quella di rilascio della "
         u"tessera ("_s + ril + u")."_s + ACapo() +
             u"Per poter salvare la scheda è necessario indicare un intervallo di tempo valido."_s,
         nullptr, panAnagrafica},
        {isBlank(txtPreavviso), Box::Warning,
         u"Attenzione: per salvare la scheda è necessario indicare i giorni di preavviso."_s, txtPreavviso,
         panAnagrafica},
        {isBlank(txtCodFisc), Box::Warning,
         u"Attenzione: per salvare la scheda è necessario indicare il codice fiscale dell'Iscritto."_s, txtCodFisc,
         panAnagrafica},
    };
}

// Sections

void TfrmIscritti::mostraSezione(const Sezione& s) {
    pannelli_->setCurrentWidget(s.pan);
    // Only summary sections have dates; each time one is shown, its range starts empty.
    if (s.inizio) {
        s.inizio->clear();
        s.fine->clear();
    }
    s.focus->setFocus(Qt::OtherFocusReason);
}

void TfrmIscritti::btnAnagraficaClick() { mostraSezione(sezioni_[0]); }
void TfrmIscritti::btnAntropometriaClick() { mostraSezione(sezioni_[1]); }
void TfrmIscritti::btnAbbonamentiClick() { mostraSezione(sezioni_[2]); }
void TfrmIscritti::btnIngressiClick() { mostraSezione(sezioni_[3]); }
void TfrmIscritti::btnScadenzeClick() { mostraSezione(sezioni_[4]); }
void TfrmIscritti::btnCorsiClick() { mostraSezione(sezioni_[5]); }
void TfrmIscritti::btnAllenamentiClick() { mostraSezione(sezioni_[6]); }

// The member's name follows into the section titles, so each panel says whose data it shows.
void TfrmIscritti::txtTesseratoChange() {
    // Sections with a link word show their title followed by the word and the name in capitals,
    // such as "ABBONAMENTI SOTTOSCRITTI da " plus the name. An empty name brings back the bare
    // title.
    const QString nome = UpperCase(Trim(txtTesserato->text()));
    for (const Sezione& s : sezioni_)
        if (!s.legame.isEmpty()) s.tit->setText(nome.isEmpty() ? s.titolo : s.titolo + s.legame + nome);
}

// Opening a member's card prepares all five summaries for that member.
void TfrmIscritti::txtCodFiscChange() {
    const QString codice = UpperCase(Trim(txtCodFisc->text()));
    // Every change to the code, typed or loaded, is copied in capitals to all five summary fields.
    for (const Riepilogo& r : riepiloghi_) r.codFisc->setText(codice);
}

// E-mail

void TfrmIscritti::cmdEmailClick() {
    // Only the trimmed text is tested, but the untrimmed text is passed on.
    if (Trim(txtEmail->text()).isEmpty()) {
        ui::warning(u"Attenzione: indicare l'indirizzo e-mail dell'iscritto."_s);
        txtEmail->setFocus(Qt::OtherFocusReason);
        return;
    }
    ComponiEmail(txtEmail->text());
}

std::vector<SaveCheck> TfrmIscritti::controlliAvviso() const {
    // No panel is given, so a failed check only focuses its field.
    return {
        {isBlank(txtTesserato), Box::Warning,
         u"Attenzione: per inviare l'avviso è necessario indicare cognome e nome dell'iscritto."_s, txtTesserato},
        {isBlank(txtNumTessera), Box::Warning,
         u"Attenzione: per inviare l'avviso è necessario indicare il numero della tessera."_s, txtNumTessera},
        {isBlank(txtDataRil), Box::Warning,
         u"Attenzione: per inviare l'avviso è necessario indicare la data di rilascio del tesserino."_s, txtDataRil},
        {isBlank(txtDataScade), Box::Warning,
         u"Attenzione: per inviare l'avviso è necessario indicare la data di scadenza del tesserino."_s,
         txtDataScade},
        {isBlank(txtEmail), Box::Warning,
         u"Attenzione: per inviare l'avviso è necessario indicare l'indirizzo e-mail dell'iscritto."_s, txtEmail},
    };
}

// The draft uses what the window shows: the card need not be saved first.
void TfrmIscritti::btnEmailClick() {
    // Any failed check stops here, before the draft is built.
    if (!passChecks(controlliAvviso())) return;
    const QString corpo = u"Gentile Sig. "_s + Trim(txtTesserato->text()) +
                          u", con la presente le ricordiamo che la sua tessera n. "_s + Trim(txtNumTessera->text()) +
                          u", rilasciata in data "_s + Trim(txtDataRil->text()) + u" e con scadenza in data "_s +
                          Trim(txtDataScade->text()) +
                          u", ha bisogno di essere rinnovata. Pertanto, la preghiamo di recarsi con cortese "
                          u"sollecitudine presso i nostri uffici per provvedere al rinnovo. In attesa di un suo "
                          u"riscontro, le porgiamo cordiali saluti."_s;
    ComponiEmail(txtEmail->text(), u"Rinnovo tessera"_s, corpo);
}

// Summaries

std::vector<SaveCheck> TfrmIscritti::controlliRiepilogo(const Riepilogo& r) const {
    // The dates are read once, when the list is built, and only go into the messages.
    const QString inizio = Trim(r.inizio->text()), fine = Trim(r.fine->text());
    const QString dataValida =
        ACapo() + u"Per poter visualizzare il riepilogo è necessario indicare una data valida."_s;
    return {
        {isBlank(r.codFisc), Box::Warning,
         u"Attenzione: indicare il codice fiscale dell'iscritto."_s + ACapo() +
             u"Se il nominativo è in archivio, è possibile richiamarlo utilizzando il pulsante Trova."_s,
         r.codFisc},
        {isBlank(r.inizio), Box::Warning, u"Attenzione: indicare la data di inizio intervallo."_s, r.inizio},
        {isBlank(r.fine), Box::Warning, u"Attenzione: indicare la data di fine intervallo."_s, r.fine},
        {isNotADate(r.inizio), Box::Plain,
         u"Attenzione: la data "_s + inizio + u" di inizio intervallo non esiste."_s + dataValida, r.inizio},
        {isNotADate(r.fine), Box::Plain,
         u"Attenzione: la data "_s + fine + u" di fine intervallo non esiste."_s + dataValida, r.fine},
        {isLaterThan(r.inizio, r.fine), Box::Plain,
         u"Attenzione: la data di fine intervallo ("_s + fine +
             u") non può essere anteriore a quella di inizio intervallo ("_s + inizio + u")."_s + ACapo() +
             u"Per poter visualizzare il riepilogo è necessario indicare un intervallo di tempo valido."_s,
         nullptr},
        {[inizio, fine] { return UltimiCaratteri(inizio, 4) != UltimiCaratteri(fine, 4); }, Box::Warning,
         u"Attenzione: l'intervallo di tempo deve essere selezionato all'interno dello stesso anno solare."_s,
         r.inizio},
    };
}

void TfrmIscritti::btnVisualizzaClick(const QString& suffisso) {
    for (const Riepilogo& r : riepiloghi_)
        if (r.suffisso == suffisso && passChecks(controlliRiepilogo(r))) r.mostra(this);
}

// Body-mass index

void TfrmIscritti::btnCalcolaImcClick() {
    // The calculator starts with the card's weight and height, and sends its result back through
    // the frmIscritti pointer.
    TfrmImc dlg(this);
    dlg.txtPeso->setText(Trim(txtPeso->text()));
    dlg.txtStatura->setText(Trim(txtStatura->text()));
    dlg.ShowModal();
}

// Photo. The file is named by the record number, which a member keeps for good. It is written only
// when the operator changed or cleared the picture, so a photo that merely failed to load is
// never replaced by the blank picture.

QString TfrmIscritti::nomeFoto() const { return NomeFoto(lblPosizione->text()); }

void TfrmIscritti::mostraFoto(const QImage& img) {
    foto_ = img;
    // A null image shows the blank picture; a real one is scaled to the frame, keeping its aspect
    // ratio.
    if (img.isNull())
        imgFoto->setPixmap(imgBianco->pixmap());
    else
        imgFoto->setPixmap(
            QPixmap::fromImage(img).scaled(imgFoto->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

void TfrmIscritti::CaricaFoto() {
    // A missing or unreadable file gives a null image and the blank picture. The flag is reset, so
    // the blank picture is never written over that file.
    mostraFoto(LeggiImmagine(nomeFoto()));
    fotoCambiata_ = false;
}

void TfrmIscritti::SalvaFoto() {
    if (!fotoCambiata_) return;
    // A cleared photo is written as the blank picture, not removed.
    const QImage img = foto_.isNull() ? imgBianco->pixmap().toImage() : foto_;
    if (!SalvaImmagine(img, nomeFoto())) {
        // The flag stays set on failure, so the next save tries to write the photo again.
        ui::error(erroreFoto());
        return;
    }
    fotoCambiata_ = false;
}

void TfrmIscritti::btnSfogliaClick() {
    const QString file = ScegliImmagine(this);
    // Cancelling the chooser leaves the photo and the flag as they were.
    if (file.isEmpty()) return;
    const QImage img = LeggiImmagine(file);
    mostraFoto(img);
    // A file that is not a picture shows the blank picture but undoes nothing: a photo that was
    // shown stays on disk, and a clear or a new photo chosen before is saved as the blank.
    if (!img.isNull()) fotoCambiata_ = true;
}

void TfrmIscritti::btnZoomClick() {
    TfrmZoom dlg(this);
    // The full-size image, not the scaled frame copy, or the blank picture when there is no photo.
    dlg.imgFoto->setPixmap(foto_.isNull() ? imgBianco->pixmap() : QPixmap::fromImage(foto_));
    dlg.ShowModal();
}

void TfrmIscritti::btnCancFotoClick() {
    mostraFoto({});
    // Marked as changed, so the next save writes the blank picture in place of the photo file.
    fotoCambiata_ = true;
}

// Help topic

const QString& TfrmIscritti::titoloGuida() {
    // Built once and kept for the window's lifetime.
    static const QString t = u"Applicazione Archivio Iscritti."_s;
    return t;
}

const QString& TfrmIscritti::testoGuida() {
    // Paragraphs joined by helpText once, on first use, and reused for every help request.
    static const QString t = helpText({
        u"L'archivio iscritti raccoglie i dati anagrafici di ogni iscritto e le sue caratteristiche fisiche e "
        u"antropometriche (taglia corporea, statura, peso in kg, giro vita, fianchi, torace, addome, indice di massa "
        u"corporea e così via), insieme ai dati medici: medico di base, frequenza cardiaca, patologie, gruppo "
        u"sanguigno, acutezza visiva in decimi, terapie e farmaci assunti, dieta seguita e ulteriori "
        u"raccomandazioni."_s,
        u"Dalla scheda dell'iscritto è possibile ottenere il riepilogo degli abbonamenti, degli ingressi, delle "
        u"scadenze o appuntamenti, dei corsi e delle schede di allenamento: aprire la scheda dell'iscritto, indicare "
        u"un intervallo di tempo compreso in un solo anno solare e premere \"Visualizza riepilogo\"."_s,
        u"Per ogni iscritto si registrano il numero della tessera, la data di rilascio e la data di scadenza. È "
        u"possibile associare alla scheda una foto in formato Jpeg o Bitmap, adattata alla cornice; l'icona della "
        u"lente la mostra a tutto schermo."_s,
        u"Alla scheda si possono allegare file esterni di qualsiasi tipo, per esempio la scansione di un certificato "
        u"medico o di un documento di riconoscimento, ciascuno con una descrizione; il pulsante \"Apri\" li "
        u"visualizza."_s,
        u"Per ogni tessera si indicano i giorni di preavviso prima della scadenza; il pulsante con l'icona "
        u"dell'orologio visualizza e stampa l'elenco di tutte le tessere in attesa di rinnovo."_s,
        u"Il pulsante \"Invia avviso scadenza\" prepara una e-mail con un testo già pronto, per esempio: \"Gentile "
        u"Sig. Rossi Mario, con la presente le ricordiamo che la sua tessera n. 125, rilasciata in data 01/09/2023 e "
        u"con scadenza in data 31/08/2024, ha bisogno di essere rinnovata...\"; prima dell'invio il testo può essere "
        u"completato a piacere."_s,
        u"Se un iscritto non rinnova la tessera, basta spuntare \"Tessera annullata\": la scheda non compare più nei "
        u"risultati di ricerca, ma resta visibile nell'esportazione in Microsoft Excel e scorrendo l'archivio scheda "
        u"per scheda."_s,
        u"Per inserire una nuova scheda premere \"Nuovo\", compilare i campi, caricare la foto se si desidera e "
        u"premere \"Salva\"; il nome, il codice fiscale, la data di rilascio e la data di scadenza sono obbligatori. "
        u"Per modificare una scheda, richiamarla scorrendo l'archivio o con la ricerca, apportare le modifiche e "
        u"premere \"Salva\"."_s,
        u"La ricerca può usare uno o più filtri insieme, per esempio per trovare tutti gli iscritti residenti in un "
        u"comune, con pagamenti in sospeso o con particolari annotazioni."_s,
        u"Il pulsante \"Calcola I.M.C.\" calcola l'indice di massa corporea in base al peso in kg, alla statura in "
        u"cm e al sesso; il valore ottenuto può essere salvato nella scheda antropometrica."_s,
        u"Ogni scheda può essere visualizzata in anteprima o stampata; l'intero archivio può essere esportato in un "
        u"file di Microsoft Excel."_s,
    });
    return t;
}
