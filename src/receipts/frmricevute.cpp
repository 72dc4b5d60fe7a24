/*
 * The receipts archive window: a DocumentWindow configured with receipt texts and tooltips, plus
 * an import command and three summary commands. Each command opens its dialog modally on the
 * stack, and the dialog is destroyed when the modal loop returns. The search and import dialogs
 * get the key "ricevute" in lblMemory, and the monthly and quarterly summaries get the open year
 * from the hidden lblAnno.
 */
#include "receipts/frmricevute.h"

#include "core/routines.h"
#include "receipts/frmexpricevute.h"
#include "receipts/frmimportapreventivi.h"
#include "receipts/frmriepannuale.h"
#include "receipts/frmriepmensile.h"
#include "receipts/frmrieptrimestrale.h"
#include "receipts/frmstamparicevuta.h"
#include "receipts/frmtrovaricevute.h"

#include <QLabel>
#include <QToolButton>

using namespace Qt::StringLiterals;

// Global pointer read by the callbacks of the export, import and menu windows; it starts null.
TfrmRicevute* frmRicevute = nullptr;

namespace {
DocumentKind ricevuta() {
    // The fields are positional, so their order must match DocumentKind. Each tooltip pair names a
    // control by its object name.
    return {
        u"frmRicevute"_s,
        u" Gestione Quorvale Pro 3.0 - Archivio ricevute"_s,
        u"ricevute"_s,
        u"RICEVUTA"_s,
        u"Ricevuta n."_s,
        u"Saldata"_s,
        u"Sospese"_s,
        u"Pronto per archiviare una nuova ricevuta..."_s,
        u"Impostazione inizio numerazione ricevute"_s,
        u"Attenzione: per salvare la scheda è necessario indicare il numero della ricevuta."_s,
        u"Attenzione: per salvare la scheda è necessario indicare la data della ricevuta."_s,
        {
            {u"chkSaldata"_s, u"Spunta questa casella per indicare che la ricevuta è stata saldata."_s},
            {u"cmdAnteprima"_s, u"Visualizza l'anteprima di stampa della ricevuta corrente."_s},
            {u"cmdAvanti"_s, u"Visualizza la ricevuta successiva in archivio."_s},
            {u"cmdEsporta"_s, u"Esporta le ricevute in archivio in un file di Microsoft Excel."_s},
            {u"cmdImporta"_s, u"Compila la ricevuta importando i dati da un preventivo."_s},
            {u"cmdIndietro"_s, u"Visualizza la ricevuta precedente in archivio."_s},
            {u"cmdNumerazione"_s, u"Imposta il numero iniziale per la numerazione delle ricevute."_s},
            {u"cmdNuovo"_s, u"Predispone la schermata per l'emissione di una nuova ricevuta."_s},
            {u"cmdPDF"_s, u"Esporta la ricevuta corrente in formato PDF."_s},
            {u"cmdPrimo"_s, u"Visualizza la prima ricevuta in archivio."_s},
            {u"cmdRiepAnnuale"_s, u"Visualizza il riepilogo annuale delle ricevute emesse."_s},
            {u"cmdRiepMensile"_s, u"Visualizza il riepilogo mensile delle ricevute emesse."_s},
            {u"cmdRiepTrimestrale"_s, u"Visualizza il riepilogo trimestrale delle ricevute emesse."_s},
            {u"cmdSalva"_s, u"Salva o aggiorna la ricevuta corrente."_s},
            {u"cmdSospese"_s, u"Visualizza il riepilogo delle ricevute non saldate."_s},
            {u"cmdStampa"_s, u"Stampa la ricevuta corrente."_s},
            {u"cmdTrova"_s, u"Trova una ricevuta in archivio."_s},
            {u"cmdUltimo"_s, u"Visualizza l'ultima ricevuta in archivio."_s},
        },
    };
}
}  // namespace

TfrmRicevute::TfrmRicevute(QWidget* owner) : DocumentWindow(ricevuta(), owner) {
    // A hidden holder of the year passed to the monthly and quarterly summaries; until it is set,
    // it reads its own name.
    lblAnno = hiddenLabel(u"lblAnno"_s);
    lblAnno->setText(u"lblAnno"_s);
    // The fourth argument names a command that already exists, so the order of these calls
    // matters: each summary command refers to the one made just before it.
    cmdImporta = addCommand(u"cmdImporta"_s, u"importa"_s, u"Importa"_s, cmdSospese);
    cmdRiepMensile = addCommand(u"cmdRiepMensile"_s, u"riepmese"_s, u"M"_s, cmdEsporta);
    cmdRiepTrimestrale = addCommand(u"cmdRiepTrimestrale"_s, u"rieptrimestre"_s, u"T"_s, cmdRiepMensile);
    cmdRiepAnnuale = addCommand(u"cmdRiepAnnuale"_s, u"riepanno"_s, u"A"_s, cmdRiepTrimestrale);
    // Handlers are wired only after all commands exist, including those made by the base class.
    wire(cmdTrova, [this] { cmdTrovaClick(); });
    wire(cmdSospese, [this] { cmdSospeseClick(); });
    wire(cmdImporta, [this] { cmdImportaClick(); });
    wire(cmdAnteprima, [this] { cmdAnteprimaClick(); });
    wire(cmdStampa, [this] { cmdStampaClick(); });
    wire(cmdPDF, [this] { cmdPDFClick(); });
    wire(cmdEsporta, [this] { cmdEsportaClick(); });
    wire(cmdRiepMensile, [this] { cmdRiepMensileClick(); });
    wire(cmdRiepTrimestrale, [this] { cmdRiepTrimestraleClick(); });
    wire(cmdRiepAnnuale, [this] { cmdRiepAnnualeClick(); });
    collegaTariffario(u"ric_"_s);
}

void TfrmRicevute::cmdTrovaClick() {
    TfrmTrovaRicevute dlg(this);
    // The search dialog is given the same archive key as the import dialog.
    dlg.lblMemory->setText(u"ricevute"_s);
    dlg.ShowModal();
}

void TfrmRicevute::cmdSospeseClick() {
    TfrmSospese dlg(this);
    dlg.ShowModal();
}

void TfrmRicevute::cmdImportaClick() {
    TfrmImportaPreventivi dlg(this);
    // lstRecordsDblClick copies a quote in only when this text matches its key, "ricevute".
    dlg.lblMemory->setText(u"ricevute"_s);
    dlg.ShowModal();
}

void TfrmRicevute::cmdAnteprimaClick() {
    TfrmAnteprimaRicevuta dlg(this);
    dlg.ShowModal();
}

void TfrmRicevute::cmdStampaClick() {
    TfrmStampaRicevuta dlg(this);
    dlg.ShowModal();
}

void TfrmRicevute::cmdPDFClick() {
    TfrmPDF_Ricevuta dlg(this);
    dlg.ShowModal();
}

void TfrmRicevute::cmdEsportaClick() {
    TfrmExpRicevute dlg(this);
    dlg.ShowModal();
}

void TfrmRicevute::cmdRiepMensileClick() {
    TfrmRiepMensile dlg(this);
    // The year is passed as trimmed text taken from the hidden label.
    dlg.lblAnno->setText(Trim(lblAnno->text()));
    dlg.ShowModal();
}

void TfrmRicevute::cmdRiepTrimestraleClick() {
    TfrmRiepTrimestrale dlg(this);
    dlg.lblAnno->setText(Trim(lblAnno->text()));
    dlg.ShowModal();
}

// The yearly summary reads the open year itself, while it is made.
void TfrmRicevute::cmdRiepAnnualeClick() {
    TfrmRiepAnnuale dlg(this);
    dlg.ShowModal();
}
