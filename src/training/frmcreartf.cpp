/*
 * Builds RTF sheets from the live controls of the course window or the training-card window,
 * unsaved edits included. righeCorso and righeAllenamento turn a window's controls into label,
 * control and closing-piece rows; DocumentoRTF joins header, title, date, rule and those rows into
 * bytes; scriviScheda asks, writes the bytes to a fixed file in the program folder and offers to
 * open it. TfrmCreaRTF is the asking dialog: apri puts the window's key in the hidden lblMemory
 * and shows it modally, and btnStampaClick picks the sheet by that key.
 */
#include "training/frmcreartf.h"

#include "common/dialogframe.h"
#include "core/clock.h"
#include "core/folder.h"
#include "core/routines.h"
#include "core/win1252.h"
#include "courses/frmcorsi.h"
#include "platform/buttons.h"
#include "platform/controls.h"
#include "platform/dialogs.h"
#include "platform/savefile.h"
#include "platform/shell.h"
#include "shell/look.h"
#include "training/frmallenamenti.h"

#include <QBoxLayout>
#include <QDate>
#include <QLabel>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace {
// A value as the document holds it: RTF's own characters escaped, each line a paragraph.
QByteArray valoreRTF(const QWidget* controllo) {
    // Backslashes are escaped before braces, or the backslash added for "{" would itself be
    // doubled: "a{b" becomes "a\{b". "\r\n" is folded to "\n" before lone "\r" is, so "x\r\ny"
    // gives one "\par " and not two. The text then goes to Windows-1252, the code page the header
    // declares.
    QString t = Trim(controlText(controllo));
    t.replace(u"\\"_s, u"\\\\"_s).replace(u"{"_s, u"\\{"_s).replace(u"}"_s, u"\\}"_s);
    t.replace(u"\r\n"_s, u"\n"_s).replace(u'\r', u'\n').replace(u"\n"_s, u"\\par "_s);
    return toWin1252(t);
}

// Rows appear in the document in this order. The vector only points at the window's controls,
// whose text is read later in DocumentoRTF, so it is used while the window exists. Labels without
// "\b" rely on the row before: "Finalit\'e0:" is bold because Tipologia closes with "\b\par",
// "Totale frequentatori:" because Frequentatori closes with "\par \b". The hex escape is needed
// because labels are written as raw bytes, not converted.
std::vector<RigaRTF> righeCorso(const TfrmCorsi& w) {
    return {
        {R"(\par \pard\nowidctlpar\qj Nome corso:)", w.txtCorso, R"(\par)"},
        {R"(\par \b Tipologia:)", w.txtTipologia, R"(\b\par)"},
        {R"(\par Finalit\'e0:)", w.txtFinalita, R"(\par)"},
        {R"(\par \b Livello:)", w.txtLivello, R"(\par)"},
        {R"(\par \b Data inizio:)", w.txtData, R"(\par)"},
        {R"(\par \b Data fine:)", w.txtDataFine, R"(\par)"},
        {R"(\par \b Orario lezioni:)", w.txtOrario, R"(\par)"},
        {R"(\par \b Requisiti richiesti:)", w.txtRequisiti, R"(\par)"},
        {R"(\par \b N. lezioni:)", w.txtLezioni, R"(\par)"},
        {R"(\par \b Responsabile:)", w.txtResponsabile, R"(\par)"},
        {R"(\par \b Frequentatori:)", w.txtFrequentatori, R"(\par \b)"},
        {R"(\par Totale frequentatori:)", w.txtTotFrequentatori, R"(\par)"},
        {R"(\par \b Quota partecipativa:)", w.txtQuota, R"(\par)"},
        {R"(\par \b Totale incassato:)", w.txtTotIncassato, R"(\par)"},
        {R"(\par \b Istruttori assegnati al corso:)", w.txtIstruttori, R"(\par)"},
        {R"(\par \b Esercizi:)", w.txtEsercizi, R"(\par)"},
        {R"(\par \b Attrezzi e strutture:)", w.txtAttrezzi, R"(\b\f1\fs24)"},
    };
}

// txtMuscoli is read as it stands; the window's RTF command calls ComponiMuscoli before opening
// the dialog, so it matches the ticked boxes. "E-mail:" is bold through Recapito's closing "\par
// \b"; the last row's closing piece switches font and size before the document is closed.
std::vector<RigaRTF> righeAllenamento(const TfrmAllenamenti& w) {
    return {
        {R"(\par \pard\nowidctlpar\qj Nome allenamento:)", w.txtAllenamento, R"(\par)"},
        {R"(\par \b Tipologia:)", w.txtTipologia, R"(\b\par)"},
        {R"(\par Finalit\'e0:)", w.txtFinalita, R"(\par)"},
        {R"(\par \b Livello:)", w.txtLivello, R"(\par)"},
        {R"(\par \b Data inizio:)", w.txtData, R"(\par)"},
        {R"(\par \b Data fine:)", w.txtDataFine, R"(\par)"},
        {R"(\par \b Gruppi muscolari interessati:)", w.txtMuscoli, R"(\par)"},
        {R"(\par \b Istruttore:)", w.txtIstruttore, R"(\par)"},
        {R"(\par \b Cognome e nome Iscritto:)", w.txtTesserato, R"(\par)"},
        {R"(\par \b Codice fiscale:)", w.txtCodFisc, R"(\par)"},
        {R"(\par \b Recapito preferenziale:)", w.txtRecapito, R"(\par \b)"},
        {R"(\par E-mail:)", w.txtEmail, R"(\par)"},
        {R"(\par \b Numero tessera:)", w.txtNumTessera, R"(\par)"},
        {R"(\par \b Peso in kg (inizio):)", w.txtPeso, R"(\par)"},
        {R"(\par \b Giro vita (inizio):)", w.txtGirovita, R"(\par)"},
        {R"(\par \b Fianchi (inizio):)", w.txtFianchi, R"(\par)"},
        {R"(\par \b Torace (inizio):)", w.txtTorace, R"(\par)"},
        {R"(\par \b Addome (inizio):)", w.txtAddome, R"(\par)"},
        {R"(\par \b Peso in kg (fine):)", w.txtPeso_Fine, R"(\par)"},
        {R"(\par \b Giro vita (fine):)", w.txtGirovita_Fine, R"(\par)"},
        {R"(\par \b Fianchi (fine):)", w.txtFianchi_Fine, R"(\par)"},
        {R"(\par \b Torace (fine):)", w.txtTorace_Fine, R"(\par)"},
        {R"(\par \b Addome (fine):)", w.txtAddome_Fine, R"(\par)"},
        {R"(\par \b Altri risultati conseguiti:)", w.txtRisultati, R"(\par)"},
        {R"(\par \b Riscaldamento:)", w.txtRiscaldamento, R"(\par)"},
        {R"(\par \b Esercizi:)", w.txtEsercizi, R"(\par)"},
        {R"(\par \b Stretching:)", w.txtStretching, R"(\par)"},
        {R"(\par \b Durata totale:)", w.txtDurata, R"(\par)"},
        {R"(\par \b Tempo per recupero:)", w.txtTempo, R"(\par)"},
        {R"(\par \b Frequenza:)", w.txtFrequenza, R"(\b\f1\fs24)"},
    };
}

// The sheet is put in place only when every byte was written: a failure leaves the previous one.
void scriviScheda(const QString& file, const QString& titolo, const std::vector<RigaRTF>& righe) {
    // Declining returns before anything is touched on disk.
    if (!ui::question(u"Questa procedura esporterà la scheda corrente in un documento in formato RTF.\r\n\r\n"
                      u"Si conferma la creazione del file?"_s))
        return;
    // The file name is fixed, so each export of the same kind replaces the last sheet in the
    // program folder.
    const QString path = programFile(file);
    if (!writeWholeFile(path, DocumentoRTF(titolo, righe, today()))) {
        ui::message(u"Attenzione: il sistema non permette di esportare i dati."_s + ACapo() +
                    u"Accertarsi che il documento non sia già aperto."_s);
        return;
    }
    // The path is quoted so a folder name with spaces stays one argument to the open command.
    if (ui::question(u"Il file RTF è stato creato con successo.\r\n\r\nSi vuole aprire il documento?"_s))
        TMisc::Open(u'"' + path + u'"');
}
}  // namespace

// Each row contributes label, a paragraph, bold off, the escaped value, then its closing piece;
// with no rows only the heading part and the final paragraph remain. The date is day, month and
// year zero-padded and slash-separated, so day 5 of month 3 shows as "05/03/" followed by the
// four-digit year.
QByteArray DocumentoRTF(const QString& titolo, const std::vector<RigaRTF>& righe, const QDate& creazione) {
    QByteArray d = R"({\rtf1\ansi\ansicpg1252\deff0\deflang1040{\fonttbl{\f0\fswiss\fprq2\fcharset0 Verdana;})"
                   R"({\f1\fnil Verdana;}}{\colortbl ;\red0\green0\blue0;})";
    d += R"(\viewkind4\uc1\pard\nowidctlpar\qc\cf1\b\f0\fs24 )" + toWin1252(titolo);
    d += R"(\par \fs16 (Data creazione documento: \b0 )" + creazione.toString(u"dd"_s).toLatin1() + '/' +
         creazione.toString(u"MM"_s).toLatin1() + '/' + creazione.toString(u"yyyy"_s).toLatin1() + R"(\b ))";
    // A line of 48 underscores serves as the rule under the heading.
    d += R"(\par \fs24 )" + QByteArray(48, '_');
    d += R"(\par \pard\nowidctlpar\fs20)";
    for (const RigaRTF& r : righe) d += QByteArray(r.etichetta) + R"(\par \b0 )" + valoreRTF(r.controllo) + r.dopo;
    // The final brace closes the group opened by "{\rtf1" at the start.
    d += R"(\par })";
    return d;
}

// With no course window open nothing happens, not even the question.
void ScriviSchedaCorso() {
    if (frmCorsi) scriviScheda(u"Scheda_Corso.rtf"_s, u"SCHEDA RIEPILOGATIVA CORSO"_s, righeCorso(*frmCorsi));
}

void ScriviSchedaAllenamento() {
    if (frmAllenamenti)
        scriviScheda(u"Scheda_Allenamento.rtf"_s, u"SCHEDA DI ALLENAMENTO"_s, righeAllenamento(*frmAllenamenti));
}

TfrmCreaRTF::TfrmCreaRTF(QWidget* owner) : Form(owner, u"frmCreaRTF"_s) {
    setPlacement(Placement::CentredOnOwner);
    setWindowTitle(u" Esporta scheda in RTF"_s);
    setStyleSheet(dialogStyle());
    auto* shpSfondo = new QWidget(this);
    shpSfondo->setObjectName(u"shpSfondo"_s);
    shpSfondo->setStyleSheet(u"#shpSfondo { background: #ffffff; }"_s);
    const DialogFrame frame = dialogFrame(this);
    frame.body->setContentsMargins(0, 0, 0, 0);
    frame.body->addWidget(shpSfondo, 1);
    auto* body = new QHBoxLayout(shpSfondo);
    body->setContentsMargins(20, 16, 20, 16);
    body->setSpacing(16);
    body->addWidget(picture(shpSfondo, u"imgEsporta01"_s, u":/icons/anteprima.svg"_s, 64), 0, Qt::AlignCenter);
    btnAnnulla = makeButton(this, u"btnAnnulla"_s, u"Annulla"_s);
    btnStampa = makeButton(this, u"btnStampa"_s, u"Esporta e stampa"_s);
    for (QPushButton* b : {btnAnnulla, btnStampa}) b->setCursor(Qt::PointingHandCursor);
    setDialogButtons(frame, {btnStampa}, btnAnnulla);
    setTabOrder(btnAnnulla, btnStampa);
    // The label's starting text matches neither key, so until apri or a caller sets it, the export
    // button does nothing.
    lblMemory = hiddenLabel(u"lblMemory"_s);
    lblMemory->setText(u"lblMemory"_s);
    setFixedSize(420, 230);
    connect(btnStampa, &QPushButton::clicked, this, &TfrmCreaRTF::btnStampaClick);
    connect(btnAnnulla, &QPushButton::clicked, this, &TfrmCreaRTF::btnAnnullaClick);
}

// Any key other than "corsi" or "allenamenti" returns and leaves the dialog open; for the two
// known keys the dialog closes whatever the user answered or however the write went.
void TfrmCreaRTF::btnStampaClick() {
    const QString chiave = Trim(lblMemory->text());
    if (chiave == u"corsi")
        ScriviSchedaCorso();
    else if (chiave == u"allenamenti")
        ScriviSchedaAllenamento();
    else
        return;
    Close();
}

// The dialog lives on the stack and is destroyed once ShowModal returns.
void TfrmCreaRTF::apri(QWidget* owner, const QString& chiave) {
    TfrmCreaRTF dlg(owner);
    dlg.lblMemory->setText(chiave);
    dlg.ShowModal();
}
