/*
 * Defines the rows of the two-copy subscription sheet and reads their values from the
 * subscriptions window. Both functions share one row list, so a row's position fixes which value
 * it receives.
 */
#include "subscriptions/schedaabbonamento.h"

#include "common/recordsheet.h"
#include "subscriptions/frmabbonamenti.h"

using namespace Qt::StringLiterals;

namespace {
// Built once and shared; ValoriSchedaAbbonamento relies on Data inizio being index 3 and Data
// scadenza index 4.
const std::vector<SheetRow>& righe() {
    static const std::vector<SheetRow> r = {
        {u"Abbonamento n."_s, u"txtNumRic"_s},
        {u"Data emissione:"_s, u"txtData"_s},
        {u"Importo in euro:"_s, u"txtImporto"_s},
        {u"Data inizio:"_s, u"txtDataRit"_s},
        {u"Data scadenza:"_s, u"txtDataRic"_s},
        {u"Descrizione abbonamento:"_s, u"txtDescrizione"_s},
        {u"N. max ingressi:"_s, u"txtIngressi"_s},
        {u"Tutore (in caso di minore):"_s, u"txtTutore"_s},
        {u"Estremi ricevuta:"_s, u"txtRicevuta"_s},
        {u"Cognome e nome Abbonato:"_s, u"txtTesserato"_s},
        {u"Codice fiscale:"_s, u"txtCodFisc"_s},
        {u"Recapito preferenziale:"_s, u"txtRecapito"_s},
        {u"Tessera n."_s, u"txtNumTessera"_s},
        {u"E-mail:"_s, u"txtEmail"_s},
        {u"Persona incaricata:"_s, u"txtIncaricato"_s},
    };
    return r;
}
}  // namespace

// The five texts are the title, the two copy captions and the two signature captions; the rows
// come from righe().
report::Report SchedaAbbonamento() {
    return TwoCopySheet(u"Scheda Abbonamento"_s,
                        {u"SCHEDA ABBONAMENTO"_s, u"COPIA PER L'ABBONATO"_s, u"COPIA PER STRUTTURA SPORTIVA"_s,
                         u"FIRMA DELL'INCARICATO:"_s, u"FIRMA DELL'ABBONATO:"_s},
                        righe(), {84, 89, 102});
}

std::vector<std::pair<QString, QString>> ValoriSchedaAbbonamento() {
    // Yields one label/value pair per row, in row order, looked up by control name.
    auto valori = valuesByName(frmAbbonamenti, righe());
    // The start and expiry rows are composed of the combos and the year fields.
    valori[3].second = joinedTexts(frmAbbonamenti, {u"txtGiornoRit"_s, u"txtMeseRit"_s, u"lblAnnoRit"_s});
    // Replaces what was read from txtDataRit and txtDataRic with the day, month and year controls
    // joined together.
    valori[4].second = joinedTexts(frmAbbonamenti, {u"txtGiornoRic"_s, u"txtMeseRic"_s, u"lblAnnoRic"_s});
    return valori;
}
