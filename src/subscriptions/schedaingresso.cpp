/*
 * Defines the rows of the two-copy entry sheet and reads their values from the entries window,
 * patching the date and time rows by position.
 */
#include "subscriptions/schedaingresso.h"

#include "common/recordsheet.h"
#include "subscriptions/frmingressi.h"

using namespace Qt::StringLiterals;

namespace {
// Built once and shared; ValoriSchedaIngresso relies on the date being index 0 and the time index
// 1.
const std::vector<SheetRow>& righe() {
    static const std::vector<SheetRow> r = {
        {u"Data ingresso:"_s, u"txtDataRit"_s},
        {u"Ora ingresso:"_s, u"txtOraRit"_s},
        {u"Attività svolta:"_s, u"txtAttivita"_s},
        {u"Ingressi rimanenti:"_s, u"txtIngressi"_s},
        {u"Attrezzature utilizzate:"_s, u"txtAttrezzature"_s},
        {u"Cognome e nome Iscritto:"_s, u"txtTesserato"_s},
        {u"Codice fiscale:"_s, u"txtCodFisc"_s},
        {u"Recapito preferenziale:"_s, u"txtRecapito"_s},
        {u"Tessera n."_s, u"txtNumTessera"_s},
        {u"E-mail:"_s, u"txtEmail"_s},
        {u"Note:"_s, u"txtNote"_s},
        {u"Persona incaricata:"_s, u"txtIncaricato"_s},
    };
    return r;
}
}  // namespace

report::Report SchedaIngresso() {
    return TwoCopySheet(u"Scheda Ingresso"_s,
                        {u"SCHEDA INGRESSO IN QUORVALE"_s, u"COPIA PER L'ISCRITTO"_s, u"COPIA PER STRUTTURA SPORTIVA"_s,
                         u"FIRMA DELL'INCARICATO:"_s, u"FIRMA DELL'ABBONATO:"_s},
                        righe(), {71, 74, 95});
}

std::vector<std::pair<QString, QString>> ValoriSchedaIngresso() {
    // One label/value pair per row, in row order, looked up by control name in the entries window.
    auto valori = valuesByName(frmIngressi, righe());
    // The date and time rows are composed of the combos and the year label.
    valori[0].second = joinedTexts(frmIngressi, {u"txtGiornoRit"_s, u"txtMeseRit"_s, u"lblAnnoRit"_s});
    // Hours and minutes are joined with a colon as read, so "09" and "05" give "09:05".
    valori[1].second = joinedTexts(frmIngressi, {u"txtOreRit"_s}) + u':' + joinedTexts(frmIngressi, {u"txtMinutiRit"_s});
    return valori;
}
