/*
 * Runs the window of the yearly training-card archive. The constructor builds the three sections,
 * then binds every record field to a control through a RecordArchive, then wires Enter chains,
 * date pickers, commands and hints. At static initialisation, callbacks are registered under
 * "allenamenti" that copy a picked member or instructor into the global window. A save first runs
 * the blocking checks and the memo size warnings. It then runs a last check that only rebuilds the
 * hidden text of ticked muscle groups, which is bound to Muscoli.
 */
#include "training/frmallenamenti.h"

#include "common/email.h"
#include "core/routines.h"
#include "courses/istruttorepick.h"
#include "members/memberpick.h"
#include "platform/controls.h"
#include "platform/dialogs.h"
#include "shell/controllacodice.h"
#include "shell/frmallegacartella.h"
#include "shell/frmavvio.h"
#include "shell/frmcalendario.h"
#include "shell/frmguida.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QToolButton>

// The single global window; the pick callbacks test it for null before touching controls.
TfrmAllenamenti* frmAllenamenti = nullptr;

using namespace Qt::StringLiterals;

namespace {
// The member's data and the measures at the start; the end measures are the trainer's.
void copiaIscritto(const TIscrittoRec& r, qint64) {
    // A pick can arrive while no training window exists; in that case nothing is copied.
    if (!frmAllenamenti) return;
    TfrmAllenamenti* w = frmAllenamenti;
    // Only the member's data and the start measures are copied; the end measures keep whatever the
    // trainer typed.
    const std::pair<QLineEdit*, QString> campi[] = {
        {w->txtTesserato, campo(r.Tesserato)}, {w->txtCodFisc, campo(r.CodFisc)},
        {w->txtRecapito, campo(r.Recapito)},   {w->txtNumTessera, campo(r.NumTessera)},
        {w->txtEmail, campo(r.Email)},         {w->txtPeso, campo(r.Peso)},
        {w->txtGirovita, campo(r.Girovita)},   {w->txtFianchi, campo(r.Fianchi)},
        {w->txtTorace, campo(r.Torace)},       {w->txtAddome, campo(r.Addome)},
    };
    for (const auto& [edit, testo] : campi) edit->setText(testo);
}

void copiaIstruttore(const TIstruttoreRec& r, qint64) {
    if (frmAllenamenti) frmAllenamenti->txtIstruttore->setText(NomeIstruttore(r));
}

// The comma expression registers both pickers, left to right, while this file's statics are
// initialised; the bool exists only to force that.
const bool prese = (registerMemberPick(u"allenamenti"_s, copiaIscritto),
                    InstructorPicks::add(u"allenamenti"_s, copiaIstruttore), true);
}  // namespace

// The order matters: the sections' controls must exist before disponi lays them out and before
// dichiaraArchivio binds them.
TfrmAllenamenti::TfrmAllenamenti(QWidget* owner)
    : FinestraSezioni(owner, u"frmAllenamenti"_s, u" Gestione Quorvale Pro 3.0 - Archivio schede allenamento anno"_s) {
    creaProgramma();
    creaPartecipanti();
    creaAttivita();
    disponi({u"Dati personali"_s, {txtAllenamento, txtTesserato, txtRiscaldamento}}, "TfrmAllenamenti");
    // Created before dichiaraArchivio because it is bound to the Muscoli field; it is never shown.
    txtMuscoli = hiddenLabel(u"txtMuscoli"_s);
    dichiaraArchivio();
    collegaCampi();
    collegaComandi();
    impostaSuggerimenti();
    // Runs only after the archive and its bindings exist.
    archive->applyMaxLengths();
}

TfrmAllenamenti::~TfrmAllenamenti() = default;

// The order must match the record's flag fields and fixes the order of names in ComponiMuscoli.
std::array<QCheckBox*, 12> TfrmAllenamenti::gruppiMuscolari() const {
    return {chkAddominali, chkAdduttori, chkBicipiti,     chkFemorali, chkDorsali,  chkGlutei,
            chkPettorali,  chkPolpacci,  chkQuadricipiti, chkSpalle,   chkTrapezio, chkTricipiti};
}

void TfrmAllenamenti::dichiaraArchivio() {
    using R = TAllenamentoRec;
    // Bindings follow the record layout. The file name is read from lblFile on every access, so
    // the archive follows the year currently open. The flags use bindFlag, and the attachment
    // names and descriptions are trimmed. Access errors on Save are shown in a plain box.
    archive = std::make_unique<RecordArchive<R>>(
        lblPosizione, [this] { return Trim(lblFile->text()); },
        std::vector<FieldBinding>{
            bind(&R::Allenamento, txtAllenamento),
            bind(&R::Tipologia, txtTipologia),
            bind(&R::Finalita, txtFinalita),
            bind(&R::Livello, txtLivello),
            bind(&R::Data, txtData),
            bind(&R::DataFine, txtDataFine),
            bind(&R::Dieta, txtDieta),
            bind(&R::Istruttore, txtIstruttore),
            bindFlag(&R::Addominali, chkAddominali),
            bindFlag(&R::Adduttori, chkAdduttori),
            bindFlag(&R::Bicipiti, chkBicipiti),
            bindFlag(&R::Femorali, chkFemorali),
            bindFlag(&R::Dorsali, chkDorsali),
            bindFlag(&R::Glutei, chkGlutei),
            bindFlag(&R::Pettorali, chkPettorali),
            bindFlag(&R::Polpacci, chkPolpacci),
            bindFlag(&R::Quadricipiti, chkQuadricipiti),
            bindFlag(&R::Spalle, chkSpalle),
            bindFlag(&R::Trapezio, chkTrapezio),
            bindFlag(&R::Tricipiti, chkTricipiti),
            bind(&R::Muscoli, txtMuscoli),
            bind(&R::Tesserato, txtTesserato),
            bind(&R::CodFisc, txtCodFisc),
            bind(&R::Recapito, txtRecapito),
            bind(&R::Email, txtEmail),
            bind(&R::NumTessera, txtNumTessera),
            bind(&R::Peso, txtPeso),
            bind(&R::Girovita, txtGirovita),
            bind(&R::Fianchi, txtFianchi),
            bind(&R::Torace, txtTorace),
            bind(&R::Addome, txtAddome),
            bind(&R::Peso_Fine, txtPeso_Fine),
            bind(&R::Girovita_Fine, txtGirovita_Fine),
            bind(&R::Fianchi_Fine, txtFianchi_Fine),
            bind(&R::Torace_Fine, txtTorace_Fine),
            bind(&R::Addome_Fine, txtAddome_Fine),
            bind(&R::Risultati, txtRisultati),
            bind(&R::Riscaldamento, txtRiscaldamento),
            bind(&R::Esercizi, txtEsercizi),
            bind(&R::Stretching, txtStretching),
            bind(&R::Durata, txtDurata),
            bind(&R::Tempo, txtTempo),
            bind(&R::Frequenza, txtFrequenza),
            bindTrimmed(&R::File01, lblFile01),
            bindTrimmed(&R::File02, lblFile02),
            bindTrimmed(&R::File03, lblFile03),
            bindTrimmed(&R::Desc01, lblDesc01),
            bindTrimmed(&R::Desc02, lblDesc02),
            bindTrimmed(&R::Desc03, lblDesc03),
        },
        ArchiveTexts{.accessErrorKinds = {{ArchiveCommand::Save, ui::Box::Plain}}});
    archive->firstField = txtAllenamento;
    // These four memos are not capped while typing. Their limits are checked at save by
    // avvisiCapienza instead: 2000 or 4000, that is the ZStr size minus its terminating zero.
    archive->unlimitedWhileTyped = {txtDieta, txtRiscaldamento, txtEsercizi, txtStretching};
    // Whenever the archive applies defaults, the first section (Programma) is shown.
    archive->setDefaults = [this] { sezioni->mostra(0); };
}

void TfrmAllenamenti::collegaCampi() {
    // Enter moves along each list; this one ends at the start date.
    setEnterChain({txtAllenamento, txtTipologia, txtFinalita, txtLivello, txtData});
    setEnterChain({txtIstruttore, txtAllenamento});
    // The last entry returns to txtTesserato, so Enter cycles through the personal data.
    setEnterChain({txtTesserato, txtCodFisc, txtRecapito, txtEmail, txtNumTessera, txtPeso, txtGirovita, txtFianchi,
                   txtTorace, txtAddome, txtPeso_Fine, txtGirovita_Fine, txtFianchi_Fine, txtTorace_Fine,
                   txtAddome_Fine, txtRisultati, txtTesserato});
    setEnterChain({txtDurata, txtTempo, txtFrequenza, txtRiscaldamento});
    // The calendar keys registered here must match the ones the impData and impDataFine buttons
    // pass at 568.
    for (auto [data, chiave] :
         {std::pair{txtData, u"allenamenti_data"_s}, std::pair{txtDataFine, u"allenamenti_datafine"_s}}) {
        TfrmCalendario::addTarget(chiave, data);
        // The date field itself also opens the calendar under its own key.
        makeDateEdit(data, [this, chiave] { TfrmCalendario::pick(this, chiave); });
    }
    makeCodeField(txtCodFisc);
    makeEmailField(txtEmail);
    evidenziaCampi();
    // Registers the window for the attachment dialog under the same "allenamenti" key cmdFileClick
    // uses.
    TfrmAllegaCartella::addOwner(u"allenamenti"_s, this);
}

void TfrmAllenamenti::collegaComandi() {
    connect(impIscritto, &QToolButton::clicked, this, &TfrmAllenamenti::impIscrittoClick);
    connect(impIstruttore, &QToolButton::clicked, this, &TfrmAllenamenti::impIstruttoreClick);
    connect(btnCodFisc, &QToolButton::clicked, this, &TfrmAllenamenti::btnCodFiscClick);
    connect(cmdEmail, &QToolButton::clicked, this, &TfrmAllenamenti::cmdEmailClick);
    connect(impData, &QToolButton::clicked, this, [this] { TfrmCalendario::pick(this, u"allenamenti_data"_s); });
    connect(impDataFine, &QToolButton::clicked, this,
            [this] { TfrmCalendario::pick(this, u"allenamenti_datafine"_s); });
}

void TfrmAllenamenti::impostaSuggerimenti() {
    // The three section hints follow the sections' order: programme, personal data, activities.
    suggerimenti(u"Visualizza il riepilogo degli allenamenti attivi."_s,
                 {u"Visualizza la sezione relativa al programma di allenamento."_s,
                  u"Visualizza la sezione relativa ai dati personali dell'Iscritto."_s,
                  u"Visualizza la sezione relativa alle attività dell'allenamento."_s});
    const QString calendario = u"Importa una data dal calendario."_s;
    const QString tasto = u"Premi un tasto qualsiasi per importare una data dal calendario."_s;
    const std::pair<QWidget*, QString> hints[] = {
        {cmdGuida, helpHint},
        {btnCodFisc, u"Controlla il codice fiscale."_s},
        {cmdEmail, u"Invia una e-mail all'indirizzo indicato."_s},
        {impData, calendario},
        {impDataFine, calendario},
        {txtData, tasto},
        {txtDataFine, tasto},
        {impIscritto, u"Importa i dati dall'Archivio Iscritti."_s},
        {impIstruttore, u"Importa i dati dall'Anagrafica Istruttori."_s},
    };
    // Each hint is shown in panInfo for its widget.
    for (const auto& [w, hint] : hints) setHint(w, panInfo, hint);
    // Clears panInfo when the pointer is over no hinted control.
    clearHintOffControls(this, panInfo);
}

void TfrmAllenamenti::FormClose() {
    // Closing this window brings the start window back, if one exists.
    if (frmAvvio) frmAvvio->Show();
}

// Joins the texts of the ticked boxes in record order, one blank apart. For example, with only
// boxes reading "Bicipiti" and "Spalle" ticked, the result is "Bicipiti Spalle". With no box
// ticked, the text is empty.
void TfrmAllenamenti::ComponiMuscoli() {
    QStringList nomi;
    for (QCheckBox* c : gruppiMuscolari())
        if (c->isChecked()) nomi << c->text();
    txtMuscoli->setText(nomi.join(u' '));
}

// The checks that stop the save, the memo warnings, then the muscle groups' text.
std::vector<SaveCheck> TfrmAllenamenti::controlliSalvataggio() {
    using ui::Box;
    const QString salvare = u"Attenzione: per salvare la scheda è necessario indicare "_s;
    // Read on each save, so the check follows the year currently open.
    const QString anno = Trim(lblAnno->text());
    // Each check pairs its failing condition with a box kind, a message, the control concerned and
    // the section that holds it.
    std::vector<SaveCheck> c = {
        {isBlank(txtAllenamento), Box::Warning, salvare + u"il nome dell'allenamento."_s, txtAllenamento,
         panProgramma},
        {isBlank(txtData), Box::Warning, salvare + u"la data di inizio allenamento."_s, txtData, panProgramma},
        {isBlank(txtDataFine), Box::Warning, salvare + u"la data di fine allenamento."_s, txtDataFine, panProgramma},
        // The start date is not read as a date: its last four characters must be the archive's year.
        {[this, anno] { return txtData->text().right(4) != anno; }, Box::Warning,
         u"Attenzione: si sta lavorando nell'archivio dell'anno "_s + anno + u"."_s + ACapo() +
             u"Selezionare una data di inizio allenamento nello stesso anno solare."_s,
         txtData, panProgramma},
        {isBlank(txtTesserato), Box::Warning, salvare + u"il nome dell'Iscritto."_s, txtTesserato, panPartecipanti},
        {isBlank(txtCodFisc), Box::Warning, salvare + u"il codice fiscale dell'Iscritto."_s, txtCodFisc,
         panPartecipanti},
    };
    // The capacity warnings go after the blocking checks, one per memo.
    for (SaveCheck& avviso : avvisiCapienza({{txtDieta, u"Dieta"_s, 2000, panProgramma},
                                              {txtRiscaldamento, u"Riscaldamento"_s, 2000, panAttivita},
                                              {txtEsercizi, u"Esercizi"_s, 4000, panAttivita},
                                              {txtStretching, u"Stretching"_s, 2000, panAttivita}}))
        c.push_back(std::move(avviso));
    // This entry never fails. It sits in the check list so that Muscoli is rebuilt from the boxes
    // when the record is saved, rather than on each tick.
    c.push_back({[this] {
                     ComponiMuscoli();
                     return false;
                 },
                 Box::Warning, {}});
    return c;
}

// A fresh list is built on each save, so every closure reads the current fields.
void TfrmAllenamenti::cmdSalvaClick() { archive->save(controlliSalvataggio()); }

// The dialog copies chosen files at once; the names reach the record when it is saved.
void TfrmAllenamenti::cmdFileClick() { TfrmAllegaCartella::attachTo(this, u"allenamenti"_s); }

// Hands the tax-code field to the shared code checker.
void TfrmAllenamenti::btnCodFiscClick() { ControllaCodice(this, txtCodFisc); }

void TfrmAllenamenti::cmdEmailClick() {
    // An email is composed only when the address is not blank; otherwise the warning names the
    // field.
    if (passChecks({{isBlank(txtEmail), ui::Box::Warning, u"Attenzione: indicare l'indirizzo e-mail dell'Iscritto."_s,
                     txtEmail}}))
        ComponiEmail(txtEmail->text());
}

void TfrmAllenamenti::cmdGuidaClick() { showHelp(this, titoloGuida(), testoGuida()); }

// Static and built once on first use, so every instance shares the same title.
const QString& TfrmAllenamenti::titoloGuida() {
    static const QString t = u"Applicazione Schede Allenamento."_s;
    return t;
}

const QString& TfrmAllenamenti::testoGuida() {
    // The paragraphs are turned into help text once, on the first call, and reused afterwards.
    static const QString t = helpText({
        u"In questo ambiente si registrano i programmi di allenamento personalizzati di ciascun Iscritto. La scheda "
        u"è divisa in tre sezioni, che si visualizzano con i pulsanti a sinistra."_s,
        u"La sezione Programma raccoglie i dati del programma: nome, tipologia, finalità, livello, date di inizio e "
        u"di fine, istruttore, i gruppi muscolari interessati (fino a dodici) e la dieta consigliata."_s,
        u"La sezione Dati personali raccoglie i dati dell'Iscritto con le misure a inizio e a fine allenamento; i "
        u"dati e le misure iniziali si importano dall'Archivio Iscritti con l'apposita icona."_s,
        u"La sezione Attività raccoglie il riscaldamento, gli esercizi, lo stretching, la durata totale, il tempo di "
        u"recupero e la frequenza dell'allenamento."_s,
        u"Il comando Scheda RTF esporta la scheda corrente in un documento in formato RTF, da stampare e consegnare "
        u"all'Iscritto."_s,
        u"Alla scheda si possono allegare fino a tre file con il comando Allegati."_s,
        u"Il comando Duplica prepara una nuova scheda con i dati della scheda corrente, da modificare e salvare."_s,
        u"Il comando Trova cerca le schede con uno o più filtri insieme, Attivi mostra il riepilogo degli "
        u"allenamenti non ancora terminati, Esporta scrive l'archivio dell'anno in un file di Microsoft Excel."_s,
        u"Dal menu delle schede di allenamento si apre il grafico statistico delle schede registrate mese per mese."_s,
    });
    return t;
}
