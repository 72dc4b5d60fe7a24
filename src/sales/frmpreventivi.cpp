/*
 * Specialises DocumentWindow for quotes. preventivo supplies the kind's texts in a fixed order,
 * from window name and caption to the save warnings and button hints. The constructor wires the
 * six quote-only commands, each opening its dialog modally over this window, and calls
 * collegaTariffario with the 'pre_' prefix.
 */
#include "sales/frmpreventivi.h"

#include "sales/frmexppreventivi.h"
#include "sales/frmstampapreventivo.h"
#include "sales/frmtrovapreventivi.h"

using namespace Qt::StringLiterals;

// Read at call time by the lambdas in the quote export and in the menu, so both see the window as
// it is then.
TfrmPreventivi* frmPreventivi = nullptr;

namespace {
DocumentKind preventivo() {
    // DocumentKind is filled by position, so swapping two strings silently swaps their roles. The
    // last list pairs widget object names with hint texts.
    return {
        u"frmPreventivi"_s,
        u" Gestione Quorvale Pro 3.0 - Archivio preventivi"_s,
        u"preventivi"_s,
        u"PREVENTIVO"_s,
        u"Preventivo n."_s,
        u"In sospeso"_s,
        u"Sospesi"_s,
        u"Pronto per archiviare un nuovo preventivo..."_s,
        u"Impostazione inizio numerazione preventivi"_s,
        u"Attenzione: per salvare la scheda è necessario indicare il numero del preventivo."_s,
        u"Attenzione: per salvare la scheda è necessario indicare la data del preventivo."_s,
        {
            {u"chkSaldata"_s, u"Spunta questa casella per indicare che il preventivo è in sospeso."_s},
            {u"cmdAnteprima"_s, u"Visualizza l'anteprima di stampa del preventivo corrente."_s},
            {u"cmdAvanti"_s, u"Visualizza il preventivo successivo in archivio."_s},
            {u"cmdEsporta"_s, u"Esporta i preventivi in archivio in un file di Microsoft Excel."_s},
            {u"cmdIndietro"_s, u"Visualizza il preventivo precedente in archivio."_s},
            {u"cmdNumerazione"_s, u"Imposta il numero iniziale per la numerazione dei preventivi."_s},
            {u"cmdNuovo"_s, u"Predispone la schermata per l'emissione di un nuovo preventivo."_s},
            {u"cmdPDF"_s, u"Esporta il preventivo corrente in formato PDF."_s},
            {u"cmdPrimo"_s, u"Visualizza il primo preventivo in archivio."_s},
            {u"cmdSalva"_s, u"Salva o aggiorna il preventivo corrente."_s},
            {u"cmdSospese"_s, u"Visualizza il riepilogo dei preventivi in sospeso."_s},
            {u"cmdStampa"_s, u"Stampa il preventivo corrente."_s},
            {u"cmdTrova"_s, u"Trova un preventivo in archivio."_s},
            {u"cmdUltimo"_s, u"Visualizza l'ultimo preventivo in archivio."_s},
        },
    };
}
}  // namespace

TfrmPreventivi::TfrmPreventivi(QWidget* owner) : DocumentWindow(preventivo(), owner) {
    // Handlers are wired here only for the commands specific to quotes; the hint list also names
    // commands that are not wired in this file.
    wire(cmdTrova, [this] { cmdTrovaClick(); });
    wire(cmdSospese, [this] { cmdSospeseClick(); });
    wire(cmdAnteprima, [this] { cmdAnteprimaClick(); });
    wire(cmdStampa, [this] { cmdStampaClick(); });
    wire(cmdPDF, [this] { cmdPDFClick(); });
    wire(cmdEsporta, [this] { cmdEsportaClick(); });
    collegaTariffario(u"pre_"_s);
}

void TfrmPreventivi::cmdTrovaClick() {
    // Each dialog lives on the stack for one click; ShowModal blocks until it closes.
    TfrmTrovaPreventivi dlg(this);
    // This is the same label TfrmServizi fills with 'servizi' before its own search.
    dlg.lblMemory->setText(u"preventivi"_s);
    dlg.ShowModal();
}

void TfrmPreventivi::cmdSospeseClick() {
    TfrmSospesePrev dlg(this);
    dlg.ShowModal();
}

void TfrmPreventivi::cmdAnteprimaClick() {
    TfrmAnteprimaPreventivo dlg(this);
    dlg.ShowModal();
}

void TfrmPreventivi::cmdStampaClick() {
    TfrmStampaPreventivo dlg(this);
    dlg.ShowModal();
}

void TfrmPreventivi::cmdPDFClick() {
    TfrmPDF_Preventivo dlg(this);
    dlg.ShowModal();
}

void TfrmPreventivi::cmdEsportaClick() {
    TfrmExpPreventivi dlg(this);
    dlg.ShowModal();
}
